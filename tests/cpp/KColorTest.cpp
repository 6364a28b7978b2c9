/*
 * Checks the colour table and the two-way conversion between KColor values and their texts. A
 * table row maps to its name, (-1, -1, -1) maps to "default", and any other colour maps to decimal
 * "r, g, b" text, which nameToColor parses back. The table test stores colours in a std::set, so
 * it relies on KColor's ordering, which the last test pins down.
 */
#include "cpp/KColor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using cpp::KColor;

TEST(KColor, TableHasUniqueNamesAndColours)
{
    std::set<std::string> names;
    std::set<KColor> colours;
    for (const auto& row : cpp::colorNames) {
        names.insert(row.name);
        colours.insert(KColor(row.red, row.green, row.blue));
    }
    // Both sets drop duplicates, so a repeated name or a repeated colour would bring its count
    // below the 80 table rows.
    EXPECT_EQ(names.size(), 80u);
    EXPECT_EQ(colours.size(), 80u);
    EXPECT_EQ(std::string(cpp::colorNames[0].name), "Black");
    EXPECT_EQ(std::string(cpp::colorNames[79].name), "Dark Grey");
}

TEST(KColor, ColourToName)
{
    struct Case
    {
        KColor color;
        const char* name;
    };
    // A colour with no table row falls back to number text, even outside 0..255, as (300, 0, 0)
    // shows.
    const Case cases[] = {
        {{255, 0, 0}, "Red"},
        {{-1, -1, -1}, "default"},
        {{1, 2, 3}, "1, 2, 3"},
        {{300, 0, 0}, "300, 0, 0"},
        // Grey rows step by 20, whatever the name says.
        {{120, 120, 120}, "Gray55"},
        // X11's maroon, not the SVG one (128, 0, 0).
        {{176, 48, 96}, "Maroon"},
        {{0, 255, 0}, "Green"},
        {{106, 90, 205}, "Slate Blue"},
        {{198, 195, 198}, "Light Grey"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cpp::colorToName(c.color), c.name);
}

TEST(KColor, NameToColour)
{
    struct Case
    {
        const char* text;
        bool ok;
        KColor color;
    };
    // Every case starts from (7, 7, 7), so a failed parse can be seen to leave the colour
    // untouched. Names match case-sensitively and allow leading blanks but not trailing ones.
    // Numbers allow blanks around each comma, must each be 0..255, and must be exactly three.
    const KColor untouched(7, 7, 7);
    const Case cases[] = {
        {"Red", true, {255, 0, 0}},         {"   Red", true, {255, 0, 0}},
        {"red", false, untouched},          {"Red ", false, untouched},
        {"default", true, {-1, -1, -1}},    {"Gray55", true, {120, 120, 120}},
        {"Orange Red", true, {255, 69, 0}}, {" 10 , 20 , 30 ", true, {10, 20, 30}},
        {"0,0,255", true, {0, 0, 255}},     {"256, 0, 0", false, untouched},
        {"-1, 0, 0", false, untouched},     {"1, 2", false, untouched},
        {"1, 2, 3,", false, untouched},     {"1, 2x, 3", false, untouched},
        {"1, , 3", false, untouched},       {"", false, untouched},
        {"12abc", false, untouched},
    };
    for (const auto& c : cases) {
        KColor color = untouched;
        EXPECT_EQ(cpp::nameToColor(color, c.text), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(color, c.color) << "'" << c.text << "'";
    }
}

TEST(KColor, EveryNameAndNumberTextReadsBack)
{
    for (const auto& row : cpp::colorNames) {
        KColor color;
        ASSERT_TRUE(cpp::nameToColor(color, row.name)) << row.name;
        EXPECT_EQ(color, KColor(row.red, row.green, row.blue)) << row.name;
        EXPECT_EQ(cpp::colorToName(color), row.name);
    }
    // A colour outside the table goes through its "12, 34, 56" text and back unchanged.
    KColor back;
    ASSERT_TRUE(cpp::nameToColor(back, cpp::colorToName(KColor(12, 34, 56))));
    EXPECT_EQ(back, KColor(12, 34, 56));
}

TEST(KColor, Comparisons)
{
    // Colours order by red, then green, then blue, so (0, 5, 9) comes before (1, 0, 0) and the
    // default (-1, -1, -1) comes before black.
    EXPECT_TRUE(KColor(0, 5, 9) < KColor(1, 0, 0));
    EXPECT_TRUE(KColor(-1, -1, -1) < KColor(0, 0, 0));
    EXPECT_FALSE(KColor(1, 2, 3) < KColor(1, 2, 3));
    EXPECT_NE(KColor(1, 2, 3), KColor(1, 2, 4));
    EXPECT_EQ(KColor(), KColor(0, 0, 0));
    EXPECT_EQ(cpp::defaultColor, KColor(-1, -1, -1));
}
