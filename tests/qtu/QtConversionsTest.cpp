/*
 * Checks the qtu conversions between toolkit types, the library's K types, text, byte arrays and
 * streams. The fromString readers return false on bad input and leave the target as it was, so
 * every target is preset to a known value and checked again after a failed read.
 */
#include "qtu/QtConversions.h"
#include "cpp/StringHelpers.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(QtConversions, RectAndPointTextRoundTrips)
{
    EXPECT_EQ(qtu::toString(QRect(10, 20, 30, 40)), "10,20,30,40");
    EXPECT_EQ(qtu::toString(QPoint(-3, 7)), "-3,7");
    // Each row gives the input text, the expected result and the rectangle expected afterwards;
    // failing rows expect the preset QRect(1, 2, 3, 4).
    const struct
    {
        const char* text;
        bool ok;
        QRect rect;
    } rects[] = {
        {"10,20,30,40", true, QRect(10, 20, 30, 40)},
        {"10;20;30;40", true, QRect(10, 20, 30, 40)},
        {" 10 , 20 , 30 , 40 trailing", true, QRect(10, 20, 30, 40)},
        {"-5,-6,0,0", true, QRect(-5, -6, 0, 0)},
        {"10,20,30", false, QRect(1, 2, 3, 4)},
        {"", false, QRect(1, 2, 3, 4)},
        {"a,b,c,d", false, QRect(1, 2, 3, 4)},
    };
    // Commas and semicolons both separate fields, and blanks and text after the fourth number are
    // accepted; three numbers, empty text or non-numbers fail.
    for (const auto& c : rects) {
        QRect rect(1, 2, 3, 4);
        EXPECT_EQ(qtu::fromString(rect, c.text), c.ok) << c.text;
        EXPECT_EQ(rect, c.rect) << c.text;
    }
    QPoint point(9, 9);
    EXPECT_TRUE(qtu::fromString(point, qtu::toString(QPoint(-3, 7))));
    EXPECT_EQ(point, QPoint(-3, 7));
    // A single number is too few for a point, so the point keeps (-3, 7).
    EXPECT_FALSE(qtu::fromString(point, "12"));
    EXPECT_EQ(point, QPoint(-3, 7));
}

TEST(QtConversions, FontDescriptionText)
{
    // The fields are written in argument order: family, size, four flags as 1 or 0, and the last
    // number.
    const cpp::KFontDescription font("Courier", 12, true, false, true, false, 50);
    EXPECT_EQ(qtu::toString(font), "Courier,12,1,0,1,0,50");

    cpp::KFontDescription back;
    ASSERT_TRUE(qtu::fromString(back, qtu::toString(font)));
    EXPECT_EQ(qtu::toString(back), "Courier,12,1,0,1,0,50");

    // Family and size alone: the flags stay as they were.
    cpp::KFontDescription partial("Old", 8, true, true, false, true, 70);
    ASSERT_TRUE(qtu::fromString(partial, "Courier,10"));
    EXPECT_EQ(qtu::toString(partial), "Courier,10,1,1,0,1,70");
    // Flags read whole, relative fields missing: only the flags change.
    ASSERT_TRUE(qtu::fromString(partial, "Arial,9,0,0,1"));
    EXPECT_EQ(qtu::toString(partial), "Arial,9,0,0,1,1,70");

    cpp::KFontDescription untouched("Keep", 11, false, false, false, false, 50);
    EXPECT_FALSE(qtu::fromString(untouched, "no comma here"));
    EXPECT_FALSE(qtu::fromString(untouched, "Family,notanumber"));
    // Neither failure, a missing comma or a size that is not a number, changes any field of the
    // description.
    EXPECT_EQ(qtu::toString(untouched), "Keep,11,0,0,0,0,50");
}

TEST(QtConversions, ToolkitFonts)
{
    const QFont font =
        qtu::toQFont(cpp::KFontDescription("Courier", 14, true, true, true, false, 50));
    EXPECT_EQ(font.family(), "Courier");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    // Relative size: 50 % of 10,000 micrometres is 14 points.
    const cpp::KFontDescription relative("Courier", 12, false, false, false, true, 50);
    // Without a second argument the stored size 12 comes back even though the fourth flag is set.
    EXPECT_EQ(qtu::fontPointSize(relative), 12);
    EXPECT_EQ(qtu::fontPointSize(relative, 10000), 14);
    EXPECT_EQ(qtu::toQFont(relative, 10000).pointSize(), 14);
    // The generic families name a real family, in any letter case.
    for (const char* generic : {"FIXED", "fixed", "NonFixed"}) {
        const std::string family =
            qtu::fontFamily(cpp::KFontDescription(generic, 12, false, false, false, false, 50));
        EXPECT_FALSE(family.empty()) << generic;
        // The comparison ignores case, so getting the generic name itself back would fail.
        EXPECT_NE(cpp::toUpper(family), cpp::toUpper(generic)) << generic;
    }
}

TEST(QtConversions, GeometryAndColours)
{
    const cpp::KRect rect(0, 5, 10, 20);
    const QRect q = qtu::toQRect(rect);
    EXPECT_EQ(q.topLeft(), QPoint(0, 5));
    // KRect holds two corners, not a size: bottomRight is (10, 20), so the QRect covers 11 by 16
    // pixels, because Qt counts the bottom-right pixel as inside.
    EXPECT_EQ(q.bottomRight(), QPoint(10, 20));
    EXPECT_EQ(qtu::toKRect(q), rect);
    EXPECT_EQ(qtu::toKPoint(qtu::toQPoint(cpp::KPoint(-1, 2))), cpp::KPoint(-1, 2));

    EXPECT_EQ(qtu::toQColor(cpp::KColor(255, 128, 0)), QColor(255, 128, 0));
    // The default colour converts to an invalid QColor, not to black.
    EXPECT_FALSE(qtu::toQColor(cpp::defaultColor).isValid());
    EXPECT_EQ(qtu::toKColor(QColor(1, 2, 3)), qtu::makeColor(1, 2, 3));
    // Each component becomes 255 minus itself: 0, 100 and 255 turn into 255, 155 and 0.
    EXPECT_EQ(qtu::invertColor(QColor(0, 100, 255)), QColor(255, 155, 0));
}

TEST(QtConversions, ByteArraysAndLists)
{
    const std::string bytes("a\xFF"
                            "b",
                            3);
    EXPECT_EQ(qtu::toByteArray(bytes), QByteArray("a\xFF"
                                                  "b"));
    std::string text = "old";
    // An embedded NUL makes the conversion fail and the string keeps "old"; a byte above 127 is
    // accepted as it is.
    EXPECT_FALSE(qtu::fromByteArray(text, QByteArray("a\0b", 3)));
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(qtu::fromByteArray(text, QByteArray("new\xE9")));
    EXPECT_EQ(text, "new\xE9");

    std::stringstream stream;
    stream << "streamed";
    EXPECT_EQ(qtu::toByteArray(stream), QByteArray("streamed"));
    // The stream receives the bytes, so reading two ints gives 12 and 34, which sum to 46.
    ASSERT_TRUE(qtu::fromByteArray(stream, QByteArray("12 34")));
    int a = 0, b = 0;
    stream >> a >> b;
    EXPECT_EQ(a + b, 46);

    const QStringList list = qtu::toQStringList({"x", "", std::string("\xE9")});
    // The byte 0xE9 becomes the single character U+00E9, and the empty string stays an empty
    // entry.
    EXPECT_EQ(list, (QStringList{"x", "", QString(QChar(0xE9))}));
}

TEST(QtConversions, StreamOutput)
{
    std::ostringstream os;
    os << QSize(3, 4) << '|' << QPoint(5, 6) << '|' << QRect(QPoint(1, 2), QPoint(7, 8));
    // The rectangle prints as its two corners, 1 2 and 7 8, not as a width and height.
    EXPECT_EQ(os.str(), "3 4|5 6|1 2 7 8");
}
