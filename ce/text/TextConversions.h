// Conversions between narrow, wide and Qt text, and a few narrow-string
// helpers.
//
// Wide text holds 16-bit code units in wchar_t. A byte becomes a wide
// character by sign extension to 16 bits (0xE9 -> 0xFFE9) and a wide
// character becomes a byte by keeping its low 8 bits, so any byte string
// survives the trip there and back. Every conversion goes through
// widenChar/narrowChar.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QString;

namespace ce {

// Byte -> 16-bit wide character (sign-extended: 0x80-0xFF give 0xFF80-0xFFFF).
inline wchar_t widenChar(char c)
{
    return static_cast<wchar_t>(
        static_cast<unsigned short>(static_cast<short>(static_cast<signed char>(c))));
}

// Wide character -> its low byte.
inline char narrowChar(wchar_t c)
{
    return static_cast<char>(static_cast<unsigned char>(static_cast<unsigned>(c) & 0xFFu));
}

// Whether a wide character lies outside the 16-bit code units the text
// holds (a host's wchar_t may hold one, or a negative value).
inline bool beyondCodeUnits(wchar_t c)
{
    return static_cast<std::uint32_t>(c) > 0xFFFFu;
}

// A wide character beyond 16 bits becomes '?', as a Qt character beyond
// Latin-1 does in QString2wstring: the text holds 16-bit code units only,
// and the highlighter compares those.
inline void keepCodeUnits(std::wstring& text)
{
    // Such characters are rare: a read first, which compiles to a vector
    // loop, spares a file's load most of the cost of the writing loop.
    std::uint32_t beyond = 0;
    for (wchar_t c : text)
        beyond |= static_cast<std::uint32_t>(c) >> 16;
    if (beyond)
        for (wchar_t& c : text)
            if (beyondCodeUnits(c))
                c = L'?';
}

// Letter case of the plain ASCII letters; every other character, bytes
// above 0x7F (held sign-extended) included, stays as it is.
inline wchar_t upperAscii(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}
inline wchar_t lowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

CODEEDIT_EXPORT std::string wstring2string(const std::wstring& text);
CODEEDIT_EXPORT std::wstring string2wstring(const std::string& text);
// The same for size bytes at data.
CODEEDIT_EXPORT std::wstring string2wstring(const char* data, std::size_t size);

// Document text to Qt: each character's low byte, read as Latin-1; the whole
// text by its length (an embedded NUL does not end it).
CODEEDIT_EXPORT QString wstring2QString(const std::wstring& text);
// Qt text to document text: each character's Latin-1 byte, sign-extended;
// a character above U+00FF becomes '?'.
CODEEDIT_EXPORT std::wstring QString2wstring(const QString& text);

CODEEDIT_EXPORT std::string toUpper(const std::string& text);
CODEEDIT_EXPORT std::string toLower(const std::string& text);

// The pieces between separators, empty ones included; the text ends at an
// embedded NUL; an empty text gives no pieces.
CODEEDIT_EXPORT std::vector<std::string> split(const std::string& text, char separator);

// Plain decimal digits only; on failure the value is left untouched.
CODEEDIT_EXPORT bool string2unsigned(const std::string& text, unsigned& value);

// The text after the last '.', or empty when there is none.
CODEEDIT_EXPORT std::string getExtension(const std::string& fileName);

} // namespace ce
