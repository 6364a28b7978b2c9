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
#include <string>
#include <utility>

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

using Buffer = std::unique_ptr<Bytef, FreeDeleter>;

const char* const notEnoughMemory = "Not enough memory.";

Buffer allocateBuffer(std::size_t size)
{
    return Buffer(static_cast<Bytef*>(std::malloc(size > 0 ? size : 1)));
}

// Why a text could not be coded: the error's leading text (all that
// compressText and uncompressText, which have no file, report) and the
// reason that follows the file's name.
struct Failure
{
    const char* what = nullptr; // nullptr: no failure
    std::string reason;
};

Failure failure(const char* what, std::string reason)
{
    Failure f;
    f.what = what;
    f.reason = std::move(reason);
    return f;
}

Failure outOfMemory()
{
    return failure(notEnoughMemory, platform::errorText(ENOMEM));
}

// The zlib stream of the text followed by its length.
Failure compressInto(const std::string& text, std::string& data)
{
    const std::size_t n = text.size();
    if (n > UINT32_MAX) // the length field has 32 bits
        return failure(notEnoughMemory, platform::errorText(EFBIG));
    uLongf destLen = compressBound(static_cast<uLong>(n));
    Buffer buffer = allocateBuffer(destLen);
    if (!buffer)
        return outOfMemory();
    const int result = compress(buffer.get(), &destLen, reinterpret_cast<const Bytef*>(text.data()),
                                static_cast<uLong>(n));
    if (result == Z_MEM_ERROR)
        return failure("Compressing error.", platform::errorText(ENOMEM));
    if (result != Z_OK)
        return failure("Compressing error.", zError(result));
    data.assign(reinterpret_cast<const char*>(buffer.get()), destLen);
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<char>((static_cast<std::uint32_t>(n) >> shift) & 0xFFu));
    return Failure();
}

// The text of a zlib stream followed by its length.
Failure uncompressInto(const std::string& data, std::string& text)
{
    const char* const error = "Decompressing error.";
    if (data.size() < 4)
        return failure(error, "too short to be an encrypted file");
    const std::size_t streamSize = data.size() - 4;
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | static_cast<unsigned char>(data[streamSize + i]);
    const char* const wrongLength = "its length field does not match its data";
    if (length > streamSize * maxInflateRatio)
        return failure(error, wrongLength);
    Buffer buffer = allocateBuffer(length);
    if (!buffer)
        return outOfMemory();
    uLongf destLen = length;
    switch (uncompress(buffer.get(), &destLen, reinterpret_cast<const Bytef*>(data.data()),
                       static_cast<uLong>(streamSize))) {
    case Z_OK:
        break;
    case Z_MEM_ERROR:
        return outOfMemory();
    case Z_BUF_ERROR: // the text does not fit the length
        return failure(error, wrongLength);
    default:
        return failure(error, "the compressed data is damaged");
    }
    text.assign(reinterpret_cast<const char*>(buffer.get()), destLen);
    return Failure();
}

[[noreturn]] void throwFileError(const std::string& what, const std::string& name, int error)
{
    throw std::runtime_error(platform::fileErrorText(what, name, error));
}

// Throws a failure of coding a file's text, naming the file.
void check(const Failure& f, const std::string& name)
{
    if (f.what != nullptr)
        throw std::runtime_error(std::string(f.what) + ": " + name + ": " + f.reason);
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
    std::string data;
    const Failure f = compressInto(text, data);
    if (f.what == notEnoughMemory)
        throw std::runtime_error(f.what);
    return data; // "" when zlib failed
}

std::string uncompressText(const std::string& data)
{
    std::string text;
    const Failure f = uncompressInto(data, text);
    if (f.what != nullptr)
        throw std::runtime_error(f.what);
    return text;
}

void writeEncryptedFile(const boost::filesystem::path& path, const std::string& text)
{
    const std::string name = nativePath(path);
    std::string data;
    check(compressInto(text, data), name);
    scrambleBytes(data.begin(), data.end());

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
    // An empty file is the empty text: what a new file holds, and what a
    // writer that could not compress left behind.
    if (data.empty()) {
        out.clear();
        return;
    }
    scrambleBytes(data.begin(), data.end());
    std::string text;
    check(uncompressInto(data, text), name);
    out.swap(text);
}

} // namespace cpp
