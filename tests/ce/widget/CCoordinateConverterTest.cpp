#include "ce/widget/CCoordinateConverter.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextStyle.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

class ConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 20 lines; line 1 is a, tab, b (tab size 4).
        std::wstring text = L"a\tb";
        for (int i = 2; i <= 20; ++i)
            text += L"\nline";
        model.doInsertText(text, 1, 1, 0);
    }
    ce::CCodeEditModel model;
};

TEST_F(ConverterTest, MeasuresTheModelsFontOnce)
{
    const QFont& font = model.getMainStyle().getFont();
    const QFontMetrics metrics(font);
    ce::CCoordinateConverter converter(&model);
    EXPECT_EQ(converter.getCharWidth(), unsigned(metrics.horizontalAdvance(QLatin1String("a"))));
    EXPECT_EQ(converter.getLineHeight(), unsigned(metrics.height()));
    // The grid is a fixed-pitch one: offscreen, "Courier" falls back to a
    // monospaced family.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_GT(converter.getCharWidth(), 0u);
}

// x and y in cells, scaled to the real metrics.
struct XCase
{
    unsigned firstColumn, line, character;
    int cells;
};
const XCase xCases[] = {
    {1, 1, 1, 0},  // a
    {1, 1, 2, 1},  // the tab starts right after it
    {1, 1, 3, 4},  // b after the tab stop
    {1, 1, 4, 5},  // the line end
    {1, 1, 6, 7},  // two characters into virtual space
    {3, 1, 1, -2}, // left of the visible area
    {3, 1, 3, 2},  {1, 2, 5, 4},
};

TEST_F(ConverterTest, XFromPositionCountsDisplayColumns)
{
    ce::CCoordinateConverter converter(&model);
    const int cw = static_cast<int>(converter.getCharWidth());
    for (const XCase& c : xCases) {
        converter.setFirstColumn(c.firstColumn);
        EXPECT_EQ(converter.xFromPosition(c.line, c.character), c.cells * cw)
            << "first column " << c.firstColumn << " at " << c.line << ":" << c.character;
    }
}

TEST_F(ConverterTest, YFromPositionIsRelativeToTheFirstRow)
{
    ce::CCoordinateConverter converter(&model);
    const int lh = static_cast<int>(converter.getLineHeight());
    EXPECT_EQ(converter.yFromPosition(3, 1), 2 * lh);
    converter.setFirstRow(5);
    EXPECT_EQ(converter.yFromPosition(3, 1), -2 * lh);
    EXPECT_EQ(converter.yFromPosition(5, 7), 0);
}

struct LineCase
{
    double rows; // y in line heights
    unsigned line;
};
const LineCase lineCases[] = {
    {0.0, 5},    {0.5, 5},  {1.0, 6},
    {3.9, 8},    {-2.5, 3}, // above the area: rows before the first one
    {-6.25, 5},             // a computed row below 1 gives the first visible row
    {100.0, 20},            // below the last row: the last line
};

TEST_F(ConverterTest, LineFromYClampsToTheRows)
{
    ce::CCoordinateConverter converter(&model);
    converter.setFirstRow(5);
    const double lh = converter.getLineHeight();
    for (const LineCase& c : lineCases)
        EXPECT_EQ(converter.lineFromY(static_cast<int>(c.rows * lh)), c.line) << "y " << c.rows;
}

TEST_F(ConverterTest, CharacterFromPointMapsCellsToCharacters)
{
    ce::CCoordinateConverter converter(&model);
    const int cw = static_cast<int>(converter.getCharWidth());
    EXPECT_EQ(converter.characterFromPoint(0, 0), 1u);
    EXPECT_EQ(converter.characterFromPoint(cw - 1, 0), 1u);
    // Inside the tab's span the tab itself.
    EXPECT_EQ(converter.characterFromPoint(2 * cw + 1, 0), 2u);
    EXPECT_EQ(converter.characterFromPoint(4 * cw, 0), 3u);
    // Beyond the end, as if the line went on with blanks.
    EXPECT_EQ(converter.characterFromPoint(7 * cw, 0), 6u);
    // Left of the text area the column is raised to the first one.
    EXPECT_EQ(converter.characterFromPoint(-5 * cw, 0), converter.characterFromPoint(0, 0));
    converter.setFirstColumn(3);
    EXPECT_EQ(converter.characterFromPoint(0, static_cast<int>(converter.getLineHeight())), 3u);
}

} // namespace
