/*
 * Translates between KColor values and display text. On first use, a fixed table of 80 named
 * colours plus a "default" entry with all components -1 becomes two lookup maps, one by colour and
 * one by name. colorToName gives a table name, or else the three components joined by ", ".
 * nameToColor reads either a name or three comma-separated numbers from 0 to 255.
 */
#include "cpp/KColor.h"

#include "cpp/StringHelpers.h"

#include <boost/lexical_cast.hpp>

#include <cctype>
#include <map>
#include <tuple>
#include <vector>

namespace cpp {

// Its components of -1 lie outside 0 to 255, so nameToColor can produce it only through the name
// "default".
const KColor defaultColor(-1, -1, -1);

namespace {
const char defaultName[] = "default";
}

// The grey rows step by 20 whatever their names say; the rows from Yellow to
// Slate Blue carry the X11 colour database's values.
const KColorName colorNames[80] = {
    {"Black", 0, 0, 0},
    {"Gray10", 20, 20, 20},
    {"Gray20", 40, 40, 40},
    {"Gray30", 60, 60, 60},
    {"Gray40", 80, 80, 80},
    {"Gray50", 100, 100, 100},
    {"Gray55", 120, 120, 120},
    {"Gray60", 140, 140, 140},
    {"Gray65", 160, 160, 160},
    {"Gray70", 180, 180, 180},
    {"Gray75", 200, 200, 200},
    {"Gray80", 220, 220, 220},
    {"Gray90", 240, 240, 240},
    {"White", 255, 255, 255},
    {"Yellow", 255, 255, 0},
    {"Gold", 255, 215, 0},
    {"Khaki", 240, 230, 140},
    {"Wheat", 245, 222, 179},
    {"Tan", 210, 180, 140},
    {"Goldenrod", 218, 165, 32},
    {"Orange", 255, 165, 0},
    {"Coral", 255, 127, 80},
    {"Salmon", 250, 128, 114},
    {"Orange Red", 255, 69, 0},
    {"Red", 255, 0, 0},
    {"Indian Red", 205, 92, 92},
    {"Firebrick", 178, 34, 34},
    {"Brown", 165, 42, 42},
    {"Sienna", 160, 82, 45},
    {"Maroon", 176, 48, 96},
    {"Medium Violet Red", 199, 21, 133},
    {"Violet Red", 208, 32, 144},
    {"Pink", 255, 192, 203},
    {"Green", 0, 255, 0},
    {"Spring Green", 0, 255, 127},
    {"Medium Spring Green", 0, 250, 154},
    {"Green Yellow", 173, 255, 47},
    {"Pale Green", 152, 251, 152},
    {"Yellow Green", 154, 205, 50},
    {"Lime Green", 50, 205, 50},
    {"Medium Sea Green", 60, 179, 113},
    {"Sea Green", 46, 139, 87},
    {"Forest Green", 34, 139, 34},
    {"Olive Drab", 107, 142, 35},
    {"Dark Olive Green", 85, 107, 47},
    {"Dark Green", 0, 100, 0},
    {"Dark Slate Gray", 47, 79, 79},
    {"Cadet Blue", 95, 158, 160},
    {"Medium Aquamarine", 102, 205, 170},
    {"Aquamarine", 127, 255, 212},
    {"Turquoise", 64, 224, 208},
    {"Cyan", 0, 255, 255},
    {"Blue", 0, 0, 255},
    {"Medium Blue", 0, 0, 205},
    {"Medium Slate Blue", 123, 104, 238},
    {"Cornflower Blue", 100, 149, 237},
    {"Sky Blue", 135, 206, 235},
    {"Light Blue", 173, 216, 230},
    {"Light Steel Blue", 176, 196, 222},
    {"Steel Blue", 70, 130, 180},
    {"Dark Slate Blue", 72, 61, 139},
    {"Navy", 0, 0, 128},
    {"Midnight Blue", 25, 25, 112},
    {"Dark Orchid", 153, 50, 204},
    {"Medium Orchid", 186, 85, 211},
    {"Orchid", 218, 112, 214},
    {"Magenta", 255, 0, 255},
    {"Violet", 238, 130, 238},
    {"Plum", 221, 160, 221},
    {"Thistle", 216, 191, 216},
    {"Blue Violet", 138, 43, 226},
    {"Slate Blue", 106, 90, 205},
    {"Dark Red", 132, 0, 0},
    {"Dark Cyan", 0, 130, 132},
    {"Dark Magenta", 132, 0, 132},
    {"Dark Blue", 0, 0, 132},
    {"Mid Green", 0, 130, 0},
    {"Mid Brown", 132, 130, 0},
    {"Light Grey", 198, 195, 198},
    {"Dark Grey", 132, 130, 132},
};

bool operator<(const KColor& a, const KColor& b)
{
    // Orders by red, then green, then blue, comparing the components as a tuple.
    return std::tie(a.red, a.green, a.blue) < std::tie(b.red, b.green, b.blue);
}

namespace {

// Built on first use and kept for the life of the process.
const std::map<KColor, std::string, KColorLess>& namesByColor()
{
    static const std::map<KColor, std::string, KColorLess> map = [] {
        std::map<KColor, std::string, KColorLess> m;
        for (const KColorName& row : colorNames)
            m[KColor(row.red, row.green, row.blue)] = row.name;
        // Added after the table so that defaultColor reads "default" rather than "-1, -1, -1".
        m[defaultColor] = defaultName;
        return m;
    }();
    return map;
}

const std::map<std::string, KColor>& colorsByName()
{
    static const std::map<std::string, KColor> map = [] {
        std::map<std::string, KColor> m;
        for (const KColorName& row : colorNames)
            m[row.name] = KColor(row.red, row.green, row.blue);
        m[defaultName] = defaultColor;
        return m;
    }();
    return map;
}

// A whole number and nothing else, or false.
bool readWholeNumber(const std::string& text, int& value)
{
    try {
        // lexical_cast needs the whole text to be the number, so " 12" and "12abc" both fail;
        // callers trim first.
        value = boost::lexical_cast<int>(text);
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

} // namespace

std::string colorToName(const KColor& color)
{
    const auto& names = namesByColor();
    const auto it = names.find(color);
    if (it != names.end())
        return it->second;
    return toString(color.red) + ", " + toString(color.green) + ", " + toString(color.blue);
}

bool nameToColor(KColor& color, const std::string& text)
{
    // Only leading blanks are removed, so "Red " with a trailing blank is not found.
    const std::string name = trimLeft(text);
    // A first letter selects the name lookup, and a failed lookup ends there; anything else must
    // be three numbers.
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const auto& colors = colorsByName();
        const auto it = colors.find(name);
        if (it == colors.end())
            return false;
        color = it->second;
        return true;
    }

    std::vector<std::string> parts;
    // Needs exactly three comma-separated parts: " 255, 128 ,0" trims to 255, 128 and 0, while
    // "255,0" and "1,2,3,4" fail.
    if (split(parts, text, ',') != 3)
        return false;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // Read as unsigned, a negative value is above 255 as well.
        if (!readWholeNumber(trim(parts[i]), values[i]) ||
            static_cast<std::uint32_t>(values[i]) > 255)
            return false;
    }
    // color is assigned only after all three values pass, so a failed read leaves it as it was.
    color = KColor(values[0], values[1], values[2]);
    return true;
}

} // namespace cpp
