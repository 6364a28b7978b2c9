/*
 * Implements the wide, narrow and Qt text conversions one character at a time through widenChar
 * and narrowChar, and the narrow-string helpers: case change, splitting, decimal parsing and
 * extension lookup.
 */
#include "ce/text/TextConversions.h"

#include "cpp/StringHelpers.h"

#include <QString>

#include <cstring>
#include <limits>

namespace ce {

std::string wstring2string(const std::wstring& text)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = narrowChar(text[i]);
    return out;
}

std::wstring string2wstring(const std::string& text)
{
    return string2wstring(text.data(), text.size());
}

std::wstring string2wstring(const char* data, std::size_t size)
{
    std::wstring out(size, L'\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = widenChar(data[i]);
    return out;
}

QString wstring2QString(const std::wstring& text)
{
    // Going through the narrow form keeps only each character's low byte, so a sign-extended
    // 0xFFE9 reaches Qt as U+00E9.
    const std::string bytes = wstring2string(text);
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::wstring QString2wstring(const QString& text)
{
    std::wstring out(static_cast<std::size_t>(text.size()), L'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // A character in U+0080-U+00FF is stored sign-extended, so U+00E9 becomes 0xFFE9, and
        // wstring2QString turns it back into U+00E9.
        out[static_cast<std::size_t>(i)] = widenChar(u > 0xFF ? '?' : static_cast<char>(u));
    }
    return out;
}

std::string toUpper(const std::string& text)
{
    return cpp::toUpper(text);
}

std::string toLower(const std::string& text)
{
    return cpp::toLower(text);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    // The text is read through c_str(), so an embedded NUL ends it like the terminator does. With
    // ',' as separator, "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    const char* p = text.c_str();
    if (*p == '\0')
        return pieces;
    const char* start = p;
    for (;; ++p) {
        if (*p == separator || *p == '\0') {
            pieces.emplace_back(start, p);
            if (*p == '\0')
                break;
            start = p + 1;
        }
    }
    return pieces;
}

bool string2unsigned(const std::string& text, unsigned& value)
{
    if (text.empty())
        return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
        // The sum is kept in unsigned long long and checked after each digit, so an overflow fails
        // before value is written. With a 32-bit unsigned, "4294967296" fails at its last digit.
        if (v > std::numeric_limits<unsigned>::max())
            return false;
    }
    value = static_cast<unsigned>(v);
    return true;
}

std::string getExtension(const std::string& fileName)
{
    const std::string::size_type dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return fileName.substr(dot + 1);
}

} // namespace ce
