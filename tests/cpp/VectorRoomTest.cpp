#include "cpp/VectorRoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A vector filled at its exact size (a file's lines, the rows' widths) must
// not move every element on the first insertion after it, nor double.
struct RoomCase
{
    std::size_t size;  // filled at exactly this capacity
    std::size_t k;     // room asked for
    std::size_t least; // capacity at least
    std::size_t most;  // and at most
};

const RoomCase roomCases[] = {
    {0, 64000, 65000, 65000},     // a load: a sixty-fourth to spare
    {64000, 1, 72000, 72000},     // a full vector grows by an eighth
    {64000, 20000, 84312, 84312}, // by what is asked when that is more
    {0, 0, 0, 0},                 // nothing asked, nothing reserved
};

TEST(VectorRoomTest, MakesRoomOnceWithSomeToSpare)
{
    for (const RoomCase& c : roomCases) {
        std::vector<unsigned> v;
        v.reserve(c.size);
        v.resize(c.size);
        v.shrink_to_fit();
        cpp::makeRoom(v, c.k);
        EXPECT_GE(v.capacity(), c.least) << c.size << " + " << c.k;
        EXPECT_LE(v.capacity(), c.most) << c.size << " + " << c.k;
    }
}

TEST(VectorRoomTest, RoomLeftIsNotReservedAgain)
{
    std::vector<unsigned> v(1000);
    cpp::makeRoom(v, 1);
    const unsigned* data = v.data();
    const std::size_t capacity = v.capacity();
    for (std::size_t i = 1000; i < capacity; ++i) {
        cpp::makeRoom(v, 1);
        v.push_back(0);
    }
    EXPECT_EQ(data, v.data());
    EXPECT_EQ(capacity, v.capacity());
}

} // namespace
