/*
 * Pins down KFontDescription's defaults, its style-bit value, its ordering, and its size and
 * family helpers. The ordering compares point size first, with relative sizes after absolute ones,
 * then style bits, then family, and it ignores sizePercent.
 */
#include "cpp/KFontDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using cpp::KFontDescription;

TEST(KFontDescription, DefaultsAndStyleBits)
{
    const KFontDescription f;
    EXPECT_EQ(f.getFamily(), "");
    EXPECT_EQ(f.getPointSize(), 12);
    EXPECT_FALSE(f.isBold() || f.isItalic() || f.isUnderline() || f.isRelativeSize());
    EXPECT_EQ(f.getSizePercent(), 50);
    EXPECT_EQ(f.getStyleBits(), 0);

    // Bold plus relative size gives 18 and all four flags give 30; below, bold plus italic gives
    // 6.
    EXPECT_EQ(KFontDescription("A", 10, true, false, false, true, 50).getStyleBits(), 18);
    EXPECT_EQ(KFontDescription("A", 10, true, true, true, true, 50).getStyleBits(), 30);

    KFontDescription g("Courier", 9, false, true, false, false, 40);
    g.setBold(true);
    g.setPointSize(11);
    KFontDescription& same = g;
    g = same; // self-assignment keeps every field
    EXPECT_EQ(g.getFamily(), "Courier");
    EXPECT_EQ(g.getPointSize(), 11);
    EXPECT_EQ(g.getStyleBits(), 6);
}

TEST(KFontDescription, Ordering)
{
    using F = KFontDescription;
    // Size first, relative sizes after every absolute size below 65536.
    EXPECT_TRUE(F("a", 10, false, false, false, false, 50) <
                F("a", 11, false, false, false, false, 50));
    EXPECT_TRUE(F("z", 60000, true, true, true, false, 50) <
                F("a", 1, false, false, false, true, 50));
    // Then style bits, then family with letter case counting.
    EXPECT_TRUE(F("z", 10, false, false, false, false, 50) <
                F("a", 10, true, false, false, false, 50));
    // Families compare by character code, so upper-case "Zeta" comes before lower-case "alpha".
    EXPECT_TRUE(F("Zeta", 10, false, false, false, false, 50) <
                F("alpha", 10, false, false, false, false, 50));
    // sizePercent takes no part: equivalent both ways.
    const F p(F("a", 10, false, false, false, true, 10));
    const F q(F("a", 10, false, false, false, true, 90));
    EXPECT_FALSE(p < q);
    EXPECT_FALSE(q < p);
    // The largest sizes do not wrap round to the front.
    EXPECT_TRUE(F("a", 1, false, false, false, false, 50) <
                F("a", 2147483647, false, false, false, true, 50));
}

TEST(KFontDescription, EffectiveSizeAndGenericFamilies)
{
    KFontDescription f("x", 9, false, false, false, true, 50);
    EXPECT_EQ(f.getEffectivePointSize(10000), 14);           // round(5000 * 72 / 25400)
    // 50 percent of 2000000000 is 1000000000, and 1000000000 * 72 / 25400 rounds to 2834646. The
    // product, 72000000000, does not fit in a 32-bit int.
    EXPECT_EQ(f.getEffectivePointSize(2000000000), 2834646); // no overflow in the product
    f.setRelativeSize(false);
    EXPECT_EQ(f.getEffectivePointSize(10000), 9);

    for (const char* name : {"FIXED", "fixed", "Fixed"})
        EXPECT_TRUE(KFontDescription(name, 1, 0, 0, 0, 0, 50).isFixedFamily()) << name;
    EXPECT_TRUE(KFontDescription("NonFixed", 1, 0, 0, 0, 0, 50).isNonFixedFamily());
    EXPECT_FALSE(KFontDescription("Courier", 1, 0, 0, 0, 0, 50).isFixedFamily());
    // "NONFIXED" is not the fixed family, whatever its letter case.
    EXPECT_FALSE(KFontDescription("NONFIXED", 1, 0, 0, 0, 0, 50).isFixedFamily());
}
