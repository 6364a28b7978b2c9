#include "cpp/VectorRoom.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// An element that counts how often a vector moves or copies it.
struct Counted
{
    static std::size_t moves;
    Counted() = default;
    Counted(const Counted&) { ++moves; }
    Counted(Counted&&) noexcept { ++moves; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) = default;
};
std::size_t Counted::moves = 0;

// What the per-line vectors rely on: after makeRoom(k) the next k elements
// go in without a reallocation; capacity never shrinks; and growing one
// element at a time, from empty or from a vector filled at its exact size
// (a file's lines), costs moves in proportion to the elements added, not
// one reallocation of the whole vector per insertion.
TEST(VectorRoomTest, RoomForKMoreNeverShrinksAndGrowthIsAmortised)
{
    for (std::size_t initial : {std::size_t(0), std::size_t(1), std::size_t(5000)}) {
        SCOPED_TRACE(initial);
        std::vector<Counted> v(initial);
        v.shrink_to_fit();
        Counted::moves = 0;
        const std::size_t appended = 20000;
        const std::size_t bound = 10 * (initial + appended);
        for (std::size_t i = 0; i < appended && Counted::moves <= bound; ++i) {
            const std::size_t capacity = v.capacity();
            cpp::makeRoom(v, 1);
            ASSERT_GE(v.capacity(), capacity);
            ASSERT_GE(v.capacity(), v.size() + 1);
            const Counted* data = v.data();
            v.emplace_back();
            ASSERT_EQ(data, v.data()); // the room asked for was there
        }
        EXPECT_LE(Counted::moves, bound);
    }

    for (std::size_t k : {std::size_t(0), std::size_t(1), std::size_t(1000), std::size_t(70000)}) {
        SCOPED_TRACE(k);
        std::vector<Counted> v(64000);
        v.shrink_to_fit();
        const std::size_t capacity = v.capacity();
        cpp::makeRoom(v, k);
        EXPECT_GE(v.capacity(), capacity);
        EXPECT_GE(v.capacity(), v.size() + k);
        const Counted* data = v.data();
        v.resize(v.size() + k);
        EXPECT_EQ(data, v.data());
    }
}

} // namespace
