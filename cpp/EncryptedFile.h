// The encrypted-text file format: the zlib stream of the text, its length as
// 4 little-endian bytes, the whole scrambled byte by byte. The transform takes
// no key and hides the text only from a plain look at the file.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <iterator>
#include <string>

namespace cpp {

// The scrambler's start value is a constant of the file format (files and
// clipboard payloads written with another value read back as garbage); it is
// a setting only so that the value lives in one place.
constexpr std::uint32_t defaultScramblerStart = 0x6D4A91C3u;
CODEEDIT_EXPORT std::uint32_t getScramblerStart();
CODEEDIT_EXPORT void setScramblerStart(std::uint32_t start);

// Scrambles the bytes of [first, last) in place; scrambling twice restores
// them. Each call starts the keystream afresh: k = start, then for each byte
// b ^= (k * k) >> 12 and k = k * 69069 + 1, all modulo 2^32.
template <class Iterator> void scrambleBytes(Iterator first, Iterator last, std::uint32_t start)
{
    std::uint32_t k = start;
    for (; first != last; ++first) {
        using Byte = typename std::iterator_traits<Iterator>::value_type;
        const auto key = static_cast<unsigned char>((k * k) >> 12);
        *first = static_cast<Byte>(static_cast<unsigned char>(*first) ^ key);
        k = k * 69069u + 1u;
    }
}

template <class Iterator> void scrambleBytes(Iterator first, Iterator last)
{
    scrambleBytes(first, last, getScramblerStart());
}

// Writes the file through a temporary file in the same folder that replaces
// the target only once every byte is written: a failure throws
// std::runtime_error ("<file>: <the system's reason>", "Compressing error.:
// <file>: <reason>" or "Not enough memory.: <file>: <reason>") and leaves the
// old file as it was.
CODEEDIT_EXPORT void writeEncryptedFile(const boost::filesystem::path& path,
                                        const std::string& text);

// Assigns the file's text to out; an empty file holds the empty text. out
// is untouched when it throws ("File doesn't exist: <file>: <reason>",
// "<file>: <reason>" for a file that is there but cannot be read,
// "Decompressing error.: <file>: <reason>" for one that is damaged or not
// encrypted, "Not enough memory.: <file>: <reason>").
CODEEDIT_EXPORT void readEncryptedFile(const boost::filesystem::path& path, std::string& out);

// The zlib stream of the text (default level) and its 4-byte length; "" when
// zlib fails. Throws "Not enough memory.".
CODEEDIT_EXPORT std::string compressText(const std::string& text);

// The text of a zlib stream followed by its 4-byte length. Throws
// "Decompressing error." for a damaged stream, a wrong length or data too
// short to hold a length, "Not enough memory." when no buffer can hold the
// text.
CODEEDIT_EXPORT std::string uncompressText(const std::string& data);

} // namespace cpp
