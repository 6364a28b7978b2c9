#include "cpp/KByteReader.h"

#include "platform/PosixFiles.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace cpp {

namespace {

constexpr int blockSize = 8192;
constexpr int pushBackSize = 1024;

} // namespace

struct KByteReader::Impl
{
    std::string name;
    std::FILE* file = nullptr;
    char buffer[blockSize];
    int position = 0;
    int count = 0;
    int line = 1;
    char pushBack[pushBackSize];
    int pushed = 0;

    void readBlock()
    {
        position = 0;
        count = static_cast<int>(std::fread(buffer, 1, blockSize, file));
        if (count < blockSize && std::ferror(file))
            throw std::runtime_error(name + ": " + platform::errorText(errno));
    }
};

KByteReader::KByteReader(const std::string& name) : d(new Impl)
{
    d->name = name;
    d->file = std::fopen(name.c_str(), "rb");
    if (d->file == nullptr)
        throw std::runtime_error(name + ": " + platform::errorText(errno));
    try {
        d->readBlock();
    } catch (...) {
        std::fclose(d->file);
        throw;
    }
}

KByteReader::~KByteReader()
{
    std::fclose(d->file);
}

char KByteReader::get()
{
    if (d->pushed > 0)
        return d->pushBack[--d->pushed];
    if (d->position >= d->count) {
        // The next block is read only when a byte is wanted from it, so the
        // last byte of a file that fills its blocks exactly is returned too.
        if (d->count < blockSize)
            throw std::runtime_error("Unexpected end of file");
        d->readBlock();
        if (d->count == 0) {
            d->count = blockSize; // the same answer at every later call
            d->position = blockSize;
            throw std::runtime_error("End of file");
        }
    }
    const char c = d->buffer[d->position++];
    if (c == '\n')
        ++d->line;
    return c;
}

void KByteReader::unget(char c)
{
    if (d->pushed >= pushBackSize)
        throw std::runtime_error("Too many characters given back");
    d->pushBack[d->pushed++] = c;
}

int KByteReader::getLine() const
{
    return d->line;
}

const std::string& KByteReader::getName() const
{
    return d->name;
}

} // namespace cpp
