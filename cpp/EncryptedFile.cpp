#include "cpp/EncryptedFile.h"

#include "cpp/FileSystem.h"
#include "cpp/ModulePaths.h"
#include "cpp/SafeSave.h"
#include "platform/PosixFiles.h"

#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace cpp {

namespace {

std::uint32_t scramblerStart = defaultScramblerStart;

// Deflate never expands data more than this many times (258-byte matches
// coded in about 2 bits), so a longer length in a trailer is damage.
constexpr std::uint64_t maxInflateRatio = 1032;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

std::unique_ptr<Bytef, FreeDeleter> allocateBuffer(std::size_t size)
{
    std::unique_ptr<Bytef, FreeDeleter> buffer(
        static_cast<Bytef*>(std::malloc(size > 0 ? size : 1)));
    if (!buffer)
        throw std::runtime_error("Not enough memory.");
    return buffer;
}

[[noreturn]] void throwFileError(const std::string& what, const std::string& name, int error)
{
    throw std::runtime_error(platform::fileErrorText(what, name, error));
}

} // namespace

std::uint32_t getScramblerStart()
{
    return scramblerStart;
}

void setScramblerStart(std::uint32_t start)
{
    scramblerStart = start;
}

std::string compressText(const std::string& text)
{
    const std::size_t n = text.size();
    if (n > UINT32_MAX)
        throw std::runtime_error("Not enough memory."); // the length field has 32 bits
    uLongf destLen = compressBound(static_cast<uLong>(n));
    auto buffer = allocateBuffer(destLen);
    if (compress(buffer.get(), &destLen, reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uLong>(n)) != Z_OK)
        return std::string();
    std::string data(reinterpret_cast<const char*>(buffer.get()), destLen);
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<char>((static_cast<std::uint32_t>(n) >> shift) & 0xFFu));
    return data;
}

std::string uncompressText(const std::string& data)
{
    if (data.size() < 4)
        throw std::runtime_error("Decompressing error.");
    const std::size_t streamSize = data.size() - 4;
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | static_cast<unsigned char>(data[streamSize + i]);
    if (length > streamSize * maxInflateRatio)
        throw std::runtime_error("Decompressing error.");
    auto buffer = allocateBuffer(length);
    uLongf destLen = length;
    if (uncompress(buffer.get(), &destLen, reinterpret_cast<const Bytef*>(data.data()),
                   static_cast<uLong>(streamSize)) != Z_OK)
        throw std::runtime_error("Decompressing error.");
    return std::string(reinterpret_cast<const char*>(buffer.get()), destLen);
}

void writeEncryptedFile(const boost::filesystem::path& path, const std::string& text)
{
    std::string data = compressText(text);
    if (data.empty())
        throw std::runtime_error("Compressing error.");
    scrambleBytes(data.begin(), data.end());

    const std::string name = nativePath(path);
    const SaveResult saved = saveFileSafely(name, data);
    if (saved.stage != SaveStage::Done)
        throwFileError("", name, saved.error);
}

void readEncryptedFile(const boost::filesystem::path& path, std::string& out)
{
    // Read, not mapped: a file cut short by another process while it is
    // read must not fault this one.
    const std::string name = nativePath(path);
    std::string data;
    if (!platform::readWholeFile(name, data)) {
        const int error = errno;
        throwFileError(isExistingFile(path) ? "" : "File doesn't exist", name, error);
    }
    if (data.size() < 4)
        throw std::runtime_error("Decompressing error.");
    scrambleBytes(data.begin(), data.end());
    out = uncompressText(data);
}

} // namespace cpp
