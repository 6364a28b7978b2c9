// A colour without the toolkit, and its names.
//
// A colour is three components meant to lie in 0..255; (-1, -1, -1) is the
// default colour, named "default": no colour of its own, the context's
// applies. Names come from a fixed table of 80 colours with the X11 colour
// database's values; other colours are written as "r, g, b".
#pragma once

#include "ce/CodeEditExport.h"

#include <cstdint>
#include <string>

namespace cpp {

class CODEEDIT_EXPORT KColor
{
public:
    constexpr KColor() = default;
    constexpr KColor(std::int32_t red, std::int32_t green, std::int32_t blue)
        : red(red), green(green), blue(blue)
    {
    }

    bool operator==(const KColor& o) const
    {
        return red == o.red && green == o.green && blue == o.blue;
    }
    bool operator!=(const KColor& o) const { return !(*this == o); }

    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

// Lexicographic on (red, green, blue).
CODEEDIT_EXPORT bool operator<(const KColor& a, const KColor& b);

// The same order as a function object, for ordered containers.
struct CODEEDIT_EXPORT KColorLess
{
    bool operator()(const KColor& a, const KColor& b) const { return a < b; }
};

// (-1, -1, -1).
CODEEDIT_EXPORT extern const KColor defaultColor;

struct KColorName
{
    const char* name;
    std::int32_t red, green, blue;
};

// The 80 named colours.
CODEEDIT_EXPORT extern const KColorName colorNames[80];

// The table's name, "default" for the default colour, else the three
// components as "r, g, b" (no range check).
CODEEDIT_EXPORT std::string colorToName(const KColor& color);

// Reads a name (exact letter case, after leading blanks), "default", or
// three whole numbers 0..255 separated by commas. Returns false and leaves
// color untouched for anything else.
CODEEDIT_EXPORT bool nameToColor(KColor& color, const std::string& text);

} // namespace cpp
