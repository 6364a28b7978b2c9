/*
 * Checks how positions order, how text moves between bytes, wide strings and QString, and the
 * small string helpers: case change, split, unsigned parsing and file extensions. It also checks
 * how a CRichString keeps its state, dirty flag and style runs as its text and flags change.
 */
#include "ce/text/CPositionInText.h"
#include "ce/text/CRichString.h"
#include "ce/text/TextConversions.h"

#include <QString>
#include <gtest/gtest.h>

using namespace ce;

TEST(PositionInText, OrderIsLineThenColumn)
{
    EXPECT_EQ(CPositionInText(), CPositionInText(1, 1));
    EXPECT_TRUE(CPositionInText(2, 1) > CPositionInText(1, 40));
    EXPECT_TRUE(CPositionInText(3, 5) <= CPositionInText(3, 5));
    EXPECT_FALSE(CPositionInText(3, 5) < CPositionInText(3, 5));
    EXPECT_TRUE(CPositionInText(3, 4) < CPositionInText(3, 5));
}

// Each of the 256 bytes must widen to one unit and come back unchanged.
TEST(TextConversions, EveryByteRoundTripsThroughWide)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::wstring wide = string2wstring(all);
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b) {
        // Bytes from 0x80 up get 0xFF00 added: byte 0xE9 becomes 0xFFE9, a value that fits in 16
        // bits.
        const unsigned expected = b < 0x80 ? unsigned(b) : 0xFF00u | unsigned(b);
        EXPECT_EQ(unsigned(wide[b]), expected) << "byte " << b; // 16 bits, never 0xFFFFFFxx
    }
    EXPECT_EQ(wstring2string(wide), all);
}

TEST(TextConversions, WideToNarrowKeepsLowByte)
{
    // Narrowing keeps only the low byte: 0x0141 becomes 0x41, 'A'.
    EXPECT_EQ(wstring2string(std::wstring(1, wchar_t(0x0141))), "A");
    EXPECT_EQ(string2wstring("\xFF"), std::wstring(1, wchar_t(0xFFFF)));
}

TEST(TextConversions, QStringBothWays)
{
    // U+00E9 lives in the document as 0xFFE9 and comes back as U+00E9.
    EXPECT_EQ(QString2wstring(QString(QChar(0xE9))), std::wstring(1, wchar_t(0xFFE9)));
    EXPECT_EQ(wstring2QString(std::wstring(1, wchar_t(0xFFE9))), QString(QChar(0xE9)));
    // A character above U+00FF becomes '?', never a NUL in the user's file.
    EXPECT_EQ(QString2wstring(QString(QChar(0x20AC))), L"?");
    // A NUL (or a character whose low byte is 0) does not cut the text short.
    std::wstring withNul = L"ab";
    // 0x0100 has a low byte of 0, yet the QString still holds all four characters.
    withNul += wchar_t(0x0100);
    withNul += L'z';
    const QString q = wstring2QString(withNul);
    ASSERT_EQ(q.size(), 4);
    EXPECT_EQ(q.at(3), QChar('z'));
    // An embedded NUL coming from a QString is kept as a unit, so three characters stay three.
    EXPECT_EQ(QString2wstring(QString::fromLatin1("a\0b", 3)).size(), 3u);
}

// Bytes from 0x80 up are left as they are, whichever way the case changes.
TEST(TextConversions, CaseOfHighBytesIsSafe)
{
    EXPECT_EQ(toUpper("aBc\xE9"), "ABC\xE9");
    EXPECT_EQ(toLower("AbC\xC9"), "abc\xC9");
}

TEST(TextConversions, Split)
{
    struct Case { std::string text; std::vector<std::string> pieces; };
    // An empty text gives no pieces, each separator adds a piece even when the piece is empty, and
    // reading stops at a NUL.
    const Case cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"10,20,30", {"10", "20", "30"}},
        {std::string("a,b\0,c", 6), {"a", "b"}}, // ends at an embedded NUL
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.text, ','), c.pieces) << c.text;
}

TEST(TextConversions, String2Unsigned)
{
    struct Case { const char* text; bool ok; unsigned value; };
    // On failure the output keeps its prior 7; signs, leading blanks, trailing junk and values
    // above 4294967295 are all refused.
    const Case cases[] = {
        {"12", true, 12}, {"0", true, 0}, {"4294967295", true, 4294967295u},
        {"1x", false, 7}, {"", false, 7}, {"-1", false, 7}, {" 1", false, 7},
        {"+1", false, 7}, {"4294967296", false, 7},
    };
    for (const Case& c : cases) {
        unsigned v = 7;
        EXPECT_EQ(string2unsigned(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(TextConversions, GetExtension)
{
    // The extension follows the last dot; no dot or a dot at the end gives an empty extension.
    EXPECT_EQ(getExtension("a.b.vhd"), "vhd");
    EXPECT_EQ(getExtension("makefile"), "");
    EXPECT_EQ(getExtension("name."), "");
}

TEST(RichString, StateAndDirtyRules)
{
    // A new line starts dirty with state -2 and one run covering all 3 characters.
    CRichString line(L"abc", nullptr);
    EXPECT_EQ(line.getState(), -2);
    EXPECT_TRUE(line.isDirty());
    ASSERT_EQ(line.getStyles().size(), 1u);
    EXPECT_EQ(line.getStyles()[0].first, 3u);

    // setText replaces the runs, even added ones, with a single run as long as the new text.
    line.getStyles().emplace_back(2, nullptr);
    line.setText(L"hello");
    ASSERT_EQ(line.getStyles().size(), 1u);
    EXPECT_EQ(line.getStyles()[0].first, 5u);
    EXPECT_TRUE(line.isDirty());

    // Clearing the dirty flag leaves the state alone, while setting it resets the state to -2.
    line.setDirty(false);
    EXPECT_EQ(line.getState(), -2);
    line.setState(-1);
    line.setDirty(false);
    EXPECT_EQ(line.getState(), -1); // clearing keeps the state
    line.setDirty(true);
    EXPECT_EQ(line.getState(), -2);

    line.getStyles().clear();
    line.setText(L"xy"); // an empty run list gets a run again
    ASSERT_EQ(line.getStyles().size(), 1u);
    EXPECT_EQ(line.getStyles()[0].first, 2u);
}
