/*
 * Tests the line-number gutter of the code view on top of the shared view fixture. The cases cover
 * the row-range helper gutterRows, the gutter width as the line count gains digits, the numbers
 * shown after scrolling, which rows are repainted after edits, and how a press on a number is
 * forwarded. Drawn rows are checked by comparing bands grabbed from the gutter with bands painted
 * separately in the expected font and colours. After each edit, events are processed so that any
 * resize or repaint has happened before the check.
 */
#include "ViewFixture.h"

#include "ce/text/CTextDocument.h"
#include "ce/widget/CLinesViewer.h"
#include "ce/widget/GutterPainting.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTest>

namespace {

using viewtest::linesOf;
using viewtest::PaintSpy;
using viewtest::ViewFixture;

class LinesGutter : public ViewFixture
{
protected:
    ce::CLinesViewer* gutter() const { return view->getLinesViewer(); }

    // The band of one gutter row as the gutter shows it, without the
    // separator column.
    QImage shownBand(int index)
    {
        const QImage all = gutter()->grab().toImage();
        // The rightmost column is the separator and is left out, so only the number's band of that
        // row is compared.
        return all.copy(0, index * lh(), gutter()->width() - 1, lh())
            .convertToFormat(QImage::Format_RGB32);
    }
    // The band a number should give: dark cyan, right-aligned before a
    // margin of 5 pixels, vertically centred, on white.
    QImage expectedBand(unsigned number)
    {
        // Painting at the gutter's device pixel ratio gives this image the same pixel size as the
        // grabbed one, so the two compare pixel for pixel.
        const qreal dpr = gutter()->devicePixelRatioF();
        QImage image(QSize(gutter()->width(), lh()) * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        p.setFont(gutter()->font());
        p.fillRect(0, 0, gutter()->width(), lh(), Qt::white);
        p.setPen(QColor(Qt::darkCyan));
        p.drawText(QRect(0, 0, gutter()->width() - 5, lh()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(number));
        p.end();
        return image.copy(0, 0, gutter()->width() - 1, lh());
    }
};

TEST(GutterRows, ExposedRectangleToRows)
{
    struct Case
    {
        int top, height;
        unsigned first, lineHeight, count;
        unsigned expectFirst, expectLast;
    };
    // The last row is capped by the count. For example, top 32 and height 16 with rows of 16 from
    // first row 30 give rows 32 to 33. A first row of 120 with only 100 lines leaves the first row
    // above the last, so there is nothing to paint.
    const Case cases[] = {
        {0, 160, 1, 16, 100, 1, 11}, // a partial row below counts
        {0, 160, 1, 16, 5, 1, 5},    // cut at the row count
        {0, 150, 1, 16, 100, 1, 11}, // height not a multiple of the row
        {32, 16, 30, 16, 100, 32, 33}, {0, 160, 120, 16, 100, 120, 100}, // nothing left to number
    };
    for (const Case& c : cases) {
        const std::pair<unsigned, unsigned> rows =
            ce::gutterRows(c.top, c.height, c.first, c.lineHeight, c.count);
        EXPECT_EQ(rows.first, c.expectFirst) << c.top << " " << c.height << " " << c.first;
        EXPECT_EQ(rows.second, c.expectLast) << c.top << " " << c.height << " " << c.first;
    }
}

TEST_F(LinesGutter, WidthFollowsTheDigitsOfTheLineCount)
{
    // One digit's width is the step from a one-digit to a two-digit count, and each further digit
    // must add exactly that step.
    const int digit = gutter()->widthForLines(10) - gutter()->widthForLines(9);
    ASSERT_GT(digit, 0);
    EXPECT_EQ(gutter()->widthForLines(99), gutter()->widthForLines(10));
    EXPECT_EQ(gutter()->widthForLines(1000000), gutter()->widthForLines(1) + 6 * digit);

    struct Step
    {
        int lines;
        int digits;
    };
    const Step steps[] = {{1, 1}, {9, 1}, {10, 2}, {100, 3}, {1000, 4}, {12, 2}};
    for (const Step& step : steps) {
        const unsigned last = model->getDocument().getLinesCount();
        // Deletes up to one past the end of the last line, so each step starts from exactly
        // step.lines lines.
        model->doDeleteText(1, 1, last, model->doGetLine(last).size() + 1, 0, 0);
        model->doInsertText(linesOf(step.lines), 1, 1, 0);
        QApplication::processEvents();
        EXPECT_EQ(gutter()->width(), gutter()->widthForLines(1) + (step.digits - 1) * digit)
            << step.lines;
        // The text starts right of the gutter.
        EXPECT_EQ(viewer()->x(), gutter()->x() + gutter()->width()) << step.lines;
    }
}

TEST_F(LinesGutter, ShowsTheNumbersOfTheVisibleRowsAfterScrolling)
{
    setText(linesOf(100));
    EXPECT_TRUE(shownBand(0) == expectedBand(1));
    EXPECT_TRUE(shownBand(2) == expectedBand(3));

    view->getVerticalScrollBar()->setValue(30);
    QApplication::processEvents();
    EXPECT_EQ(gutter()->getFirstRow(), 30u);
    EXPECT_TRUE(shownBand(0) == expectedBand(30));
    EXPECT_FALSE(shownBand(0) == expectedBand(1));
    EXPECT_TRUE(shownBand(1) == expectedBand(31));

    // The cursor brought into view from far below scrolls the gutter too.
    model->doMoveTextCursor(100, 1, 0);
    QApplication::processEvents();
    const int shown = viewer()->height() / lh();
    // The cursor line becomes the bottom full row, so with 20 rows shown the first row is 81 and
    // row 19 shows 100.
    EXPECT_EQ(gutter()->getFirstRow(), static_cast<unsigned>(100 - shown + 1));
    EXPECT_TRUE(shownBand(shown - 1) == expectedBand(100));
}

TEST_F(LinesGutter, RepaintsOnlyTheNumbersThatChanged)
{
    setText(linesOf(5));
    model->doMoveTextCursor(3, 2, 0);
    // Lets the paints left over from setting the text and moving the cursor finish, so the spy
    // records only the edits below.
    QTest::qWait(20);
    PaintSpy spy;
    gutter()->installEventFilter(&spy);

    // Typing inside a line changes no number.
    model->doInsertText(L"x", 3, 2, 0);
    QApplication::processEvents();
    EXPECT_TRUE(spy.painted.isEmpty());

    // A new line numbers one more row, below the others.
    model->doInsertText(L"\n", 3, 1, 0);
    QApplication::processEvents();
    // Five lines became six, so the only row repainted is the new sixth one.
    EXPECT_EQ(spy.painted.boundingRect(), QRect(0, 5 * lh(), gutter()->width(), lh()));

    // Its removal clears that row again.
    spy.painted = QRegion();
    model->doDeleteText(3, 1, 4, 1, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(spy.painted.boundingRect(), QRect(0, 5 * lh(), gutter()->width(), lh()));
    gutter()->removeEventFilter(&spy);
    const QImage cleared = shownBand(5);
    // Forcing full alpha makes the test ignore the alpha channel, and every pixel of the emptied
    // row must be white.
    for (int y = 0; y < cleared.height(); ++y)
        for (int x = 0; x < cleared.width(); ++x)
            ASSERT_EQ(cleared.pixel(x, y) | 0xFF000000u, qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(LinesGutter, APressOnANumberGoesToTheLineAsAPressInTheText)
{
    setText(linesOf(10));
    controler->calls.clear();
    const QPoint at(gutter()->width() / 2, 2 * lh() + lh() / 2);
    QTest::mousePress(gutter(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(gutter(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_FALSE(controler->calls.empty());
    EXPECT_EQ(controler->calls.front(), "moveTo 3 1 0 0");
}

} // namespace
