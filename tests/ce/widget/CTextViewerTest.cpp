#include "ViewFixture.h"

#include "ce/text/CRichString.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/widget/CCodeEditPainter.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

using viewtest::paintedBy;
using viewtest::ViewFixture;

const QRgb white = qRgb(255, 255, 255);
const QRgb band = qRgb(0xEA, 0xEA, 0xEF);
const QRgb bandInverted = qRgb(0xEA ^ 0xFF, 0xEA ^ 0xFF, 0xEF ^ 0xFF);

class ViewerPixels : public ViewFixture
{
protected:
    QImage grab() { return viewer()->grab().toImage(); }
    QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
    // The top-left pixel of a cell: never covered by a glyph.
    QPoint cellCorner(unsigned line, unsigned character) const
    {
        return QPoint(converter()->xFromPosition(line, character),
                      converter()->yFromPosition(line, character));
    }
};

TEST_F(ViewerPixels, CurrentLineBandFollowsTheCursor)
{
    setText(L"one\ntwo\nthree");
    model->doMoveTextCursor(2, 1, 0);
    viewer()->hideCursor();
    const QImage image = grab();
    const int right = viewer()->width() - 1;
    EXPECT_EQ(at(image, right, lh() + 1), band);
    EXPECT_EQ(at(image, right, 1), white);
    EXPECT_EQ(at(image, right, 2 * lh() + 1), white);
}

TEST_F(ViewerPixels, SelectionPaintsDarkBlueBehindWhiteText)
{
    setText(L"abcdef\n");
    model->doSelectText(1, 2, 1, 4, 0, 0);
    model->doMoveTextCursor(2, 1, 0); // on the second line: the band stays off line 1's cells
    viewer()->hideCursor();
    const QImage image = grab();
    const QRgb blue = QColor(Qt::darkBlue).rgb();
    EXPECT_EQ(at(image, cellCorner(1, 2).x(), cellCorner(1, 2).y()), blue);
    EXPECT_EQ(at(image, cellCorner(1, 3).x() + cw() - 1, cellCorner(1, 3).y()), blue);
    // Outside the selection: the band (cursor row) or white, never blue.
    EXPECT_NE(at(image, cellCorner(1, 1).x(), cellCorner(1, 1).y()), blue);
    EXPECT_NE(at(image, cellCorner(1, 4).x(), cellCorner(1, 4).y()), blue);
    // Some pixel inside the selected cells is the white of the selected text.
    bool whiteText = false;
    for (int x = cellCorner(1, 2).x(); x < cellCorner(1, 4).x(); ++x)
        for (int y = 0; y < lh(); ++y)
            whiteText = whiteText || at(image, x, y) == white;
    EXPECT_TRUE(whiteText);
}

TEST_F(ViewerPixels, CaretShapes)
{
    setText(L"ab\n");
    model->doMoveTextCursor(1, 3, 0); // the line end, on the band
    viewer()->showCursor();
    const QPoint c = cellCorner(1, 3);
    const int mid = c.y() + lh() / 2 + 1;

    // Insert mode: a 2-pixel bar inverts the band.
    QImage image = grab();
    EXPECT_EQ(at(image, c.x(), mid), bandInverted);
    EXPECT_EQ(at(image, c.x() + 1, mid), bandInverted);
    EXPECT_EQ(at(image, c.x() + 2, mid), band);

    // Overwrite mode: the whole cell.
    model->doSetMode(ce::CTextCursor::Overwrite);
    image = grab();
    EXPECT_EQ(at(image, c.x() + cw() - 1, c.y() + lh() - 1), bandInverted);

    // During a drag over the viewer: a 3-pixel frame, hollow inside.
    model->doSetDragAndDrop(true);
    image = grab();
    EXPECT_EQ(at(image, c.x(), mid), bandInverted);
    EXPECT_EQ(at(image, c.x() + 1, mid), band);
    EXPECT_EQ(at(image, c.x() + 2, mid), bandInverted);
    model->doSetDragAndDrop(false);

    // Hidden: nothing inverted.
    viewer()->hideCursor();
    image = grab();
    EXPECT_EQ(at(image, c.x(), mid), band);
}

TEST_F(ViewerPixels, CaretIsHalfHighInVirtualSpace)
{
    setText(L"ab");
    model->doSetVirtualSpaces(true);
    model->doMoveTextCursor(1, 6, 0);
    viewer()->showCursor();
    const QPoint c = cellCorner(1, 6);
    const QImage image = grab();
    EXPECT_EQ(at(image, c.x(), c.y() + 1), bandInverted);
    EXPECT_EQ(at(image, c.x(), c.y() + lh() - 2), band);
}

TEST_F(ViewerPixels, MatchingBracketGetsAGreyFrameWhileTheCaretShows)
{
    setText(L"(ab)");
    model->doMoveTextCursor(1, 1, 0);
    const ce::CPositionInText b = model->getCursor().getBracketPosition();
    ASSERT_EQ(b.line, 1u);
    ASSERT_EQ(b.column, 4u);
    const QPoint corner = cellCorner(1, 4);
    viewer()->showCursor();
    EXPECT_EQ(at(grab(), corner.x(), corner.y()), QColor(0xA0, 0xA0, 0xA0).rgb());
    viewer()->hideCursor();
    EXPECT_EQ(at(grab(), corner.x(), corner.y()), band);
}

TEST_F(ViewerPixels, PaintingHighlightsOnlyTheRowsShown)
{
    std::wstring text;
    for (int i = 1; i <= 200; ++i)
        text += L"line\n";
    setText(text);
    ce::CTextDocument& document = model->getDocument();
    for (unsigned n = 1; n <= document.getLinesCount(); ++n)
        document.getLine(n).setDirty(true);
    grab();
    const unsigned shown = unsigned(viewer()->height() / lh()) + 1;
    EXPECT_FALSE(document.getLine(1).isDirty());
    EXPECT_FALSE(document.getLine(shown - 1).isDirty());
    EXPECT_TRUE(document.getLine(shown + 2).isDirty());
    EXPECT_TRUE(document.getLine(200).isDirty());
}

// Select all moves the cursor, and so the view, to the last line; a Delete
// that follows at once brings the view back. Neither may work out the
// highlighting of the lines in between, which are never shown.
TEST_F(ViewerPixels, SelectAllHighlightsNoLineBeforeItIsPainted)
{
    std::wstring text;
    for (int i = 1; i <= 2000; ++i)
        text += L"line\n";
    setText(text);
    grab();
    ce::CTextDocument& document = model->getDocument();
    model->doSelectText(0, 0, 0, 0, 8, 0);
    EXPECT_GT(viewer()->getFirstRow(), 1900u);
    EXPECT_EQ(document.getLine(1000).getState(), ce::CRichString::StateUnknown);
    model->doDeleteText(0, 0, 0, 0, 0, 1);
    QApplication::processEvents();
    EXPECT_EQ(document.getLinesCount(), 1u);
    EXPECT_EQ(viewer()->getFirstRow(), 1u);
}

// The segment walk: a, tab, b with tab size 4 puts b at column 4 (0-based),
// and the arrow of a shown tab is centred in its three-column gap.
TEST_F(ViewerPixels, TabsAdvanceToTheNextStop)
{
    setText(L"a\tb");
    ce::CCodeEditPainter painter(model.get(), converter());
    QImage image(200, 40, QImage::Format_RGB32);
    QPainter p(&image);
    unsigned column = 0;
    const QString text = QStringLiteral("a\tb");
    const int drawn = painter.drawSegment(p, 0, 0, text, column, 0, 3);
    EXPECT_EQ(column, 5u);
    EXPECT_EQ(drawn, 5 * cw());
    column = 1;
    EXPECT_EQ(painter.drawSegment(p, 0, 0, text, column, 1, 1), 3 * cw());
    EXPECT_EQ(column, 4u);
}

} // namespace

namespace {

// A word drawn in one piece must still put its last letter in its own cell,
// whatever fractional advance the font has; so must a run drawn across its
// spaces.
TEST_F(ViewerPixels, LongWordsStayOnTheGrid)
{
    // As long a word as the viewer shows whole; below it letters and spaces.
    const int n = std::min(40, viewer()->width() / cw() - 4);
    std::wstring spaced;
    for (int i = 0; i < n; ++i)
        spaced += (n - 1 - i) % 2 == 0 ? L'm' : L' ';
    setText(std::wstring(static_cast<std::size_t>(n), L'm') + L"\n" + spaced + L"\n");
    model->doMoveTextCursor(3, 1, 0);
    viewer()->hideCursor();
    const QImage image = grab();
    for (int row = 0; row < 2; ++row) {
        auto inkBetween = [&](int x0, int x1) {
            for (int x = std::max(0, x0); x < x1 && x < image.width(); ++x)
                for (int y = row * lh(); y < (row + 1) * lh(); ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        EXPECT_TRUE(inkBetween((n - 1) * cw(), n * cw())) << row;
        EXPECT_FALSE(inkBetween(n * cw() + 1, (n + 4) * cw())) << row;
    }
}

} // namespace

namespace {

TEST_F(ViewFixture, CaretBlinksOnlyWithTheFocusAndAFlashTime)
{
    viewer()->showCursor();
    viewer()->flashCursorTimerDone();
    EXPECT_FALSE(viewer()->isCursorShown());
    viewer()->flashCursorTimerDone();
    EXPECT_TRUE(viewer()->isCursorShown());
    // A cursor move shows the caret at once.
    viewer()->hideCursor();
    model->doMoveTextCursor(1, 1, 0);
    EXPECT_TRUE(viewer()->isCursorShown());
    // Losing the focus hides it.
    window->activateWindow();
    viewer()->setFocus();
    QApplication::processEvents();
    auto* other = new QWidget(window.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(viewer()->isCursorShown());
}

} // namespace

namespace {

// A keyword run in its style's colour; a selection in the middle of the run
// splits it into the colour, white on dark blue, and the colour again.
TEST_F(ViewerPixels, StyleRunsAndASelectionInsideOne)
{
    auto* keyword = new ce::CTextStyle(L"keyword");
    keyword->setFont(model->getMainStyle().getFont());
    keyword->setColor(QColor(Qt::red));
    model->addStyle(L"keyword", keyword);
    model->addSHKeywords(L"keyword", L"architecture", true);
    setText(L"architecture x\n");
    model->doMoveTextCursor(2, 1, 0);
    viewer()->hideCursor();

    auto colours = [&](const QImage& image, unsigned first, unsigned last) {
        QSet<QRgb> found;
        for (int x = cellCorner(1, first).x(); x < cellCorner(1, last + 1).x(); ++x)
            for (int y = 0; y < lh(); ++y)
                found.insert(at(image, x, y));
        return found;
    };
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = QColor(Qt::darkBlue).rgb();
    QImage image = grab();
    EXPECT_TRUE(colours(image, 1, 12).contains(red));
    EXPECT_FALSE(colours(image, 14, 14).contains(red)); // x is plain text

    model->doSelectText(1, 5, 1, 9, 0, 0);
    model->doMoveTextCursor(2, 1, 0);
    image = grab();
    const QSet<QRgb> before = colours(image, 1, 4);
    const QSet<QRgb> inside = colours(image, 5, 8);
    const QSet<QRgb> after = colours(image, 9, 12);
    EXPECT_TRUE(before.contains(red));
    EXPECT_FALSE(before.contains(blue));
    EXPECT_TRUE(inside.contains(blue));
    EXPECT_TRUE(inside.contains(white));
    EXPECT_FALSE(inside.contains(red));
    EXPECT_TRUE(after.contains(red));
    EXPECT_FALSE(after.contains(blue));
}

} // namespace

namespace {

TEST_F(ViewerPixels, InvisibleCharactersShowInGrey)
{
    setText(L"a\tb c\n");
    model->doMoveTextCursor(2, 1, 0);
    viewer()->hideCursor();
    auto greyIn = [&](const QImage& image, unsigned character) {
        const int x0 = converter()->xFromPosition(1, character);
        const int x1 = converter()->xFromPosition(1, character + 1);
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < lh(); ++y)
                if (qGray(at(image, x, y)) < 200)
                    return true;
        return false;
    };
    QImage image = grab();
    EXPECT_FALSE(greyIn(image, 2)); // the tab
    EXPECT_FALSE(greyIn(image, 4)); // the space
    model->doSetShowInvisible(true);
    image = grab();
    EXPECT_TRUE(greyIn(image, 2));
    EXPECT_TRUE(greyIn(image, 4));
    // The arrow sits in the middle of the tab's three cells, not in the first.
    const int first = converter()->xFromPosition(1, 2);
    bool inkInFirstCell = false;
    for (int x = first; x < first + cw() / 2; ++x)
        for (int y = 0; y < lh(); ++y)
            inkInFirstCell = inkInFirstCell || qGray(at(image, x, y)) < 200;
    EXPECT_FALSE(inkInFirstCell);
}

} // namespace

namespace {

// Every character takes its cell, whatever advance the font gives it (a
// carriage return none, NUL a box): the text after a control character
// stands where the caret, the selection and the mouse put it. A control
// character shows nothing, like a space, and with the invisible marks shown
// a grey mark in its own cell.
TEST_F(ViewerPixels, ControlCharactersTakeTheirCells)
{
    // One row a character, then "mm"; below them the same with a space.
    const char controls[] = {'\r', '\0', '\x01', '\x0c', '\x1b', '\x7f', '\x85', '\x9c'};
    std::string text;
    for (char c : controls)
        text += std::string(1, c) + "mm\n";
    text += " mm\n";
    setText(ce::string2wstring(text));
    const unsigned reference = sizeof controls + 1;
    ASSERT_EQ(model->getDocument().getLinesCount(), reference + 1);
    model->doMoveTextCursor(reference + 1, 1, 0); // the band on the empty last row
    viewer()->hideCursor();
    const QRgb grey = qRgb(0xA0, 0xA0, 0xA0);
    auto cells = [&](const QImage& image, unsigned line, unsigned character, int count) {
        const QPoint corner = cellCorner(line, character);
        return image.copy(corner.x(), corner.y(), count * cw(), lh());
    };
    auto contains = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xFF000000u) == colour)
                    return true;
        return false;
    };
    for (bool show : {false, true}) {
        SCOPED_TRACE(show ? "shown" : "hidden");
        model->doSetShowInvisible(show);
        const QImage image = grab();
        const QImage letters = cells(image, reference, 2, 2);
        ASSERT_TRUE(contains(letters, qRgb(0, 0, 0)));
        for (unsigned line = 1; line < reference; ++line) {
            SCOPED_TRACE(int(static_cast<unsigned char>(controls[line - 1])));
            EXPECT_EQ(cells(image, line, 2, 2), letters);
            if (show)
                EXPECT_TRUE(contains(cells(image, line, 1, 1), grey));
            else
                EXPECT_EQ(cells(image, line, 1, 1), cells(image, reference, 1, 1));
        }
    }
}

} // namespace

namespace {

TEST_F(ViewFixture, AKeystrokeRepaintsOnlyTheRowsItChanged)
{
    std::wstring text;
    for (int i = 0; i < 40; ++i)
        text += L"some text\n";
    setText(text);
    model->doMoveTextCursor(3, 5, 0);
    QTest::qWait(20);

    const QRegion painted = paintedBy(viewer(), [this] {
        model->doInsertText(L"x", 3, 5, 0);
        model->doMoveTextCursor(3, 6, 0);
    });

    const QRect row3(0, 2 * lh(), viewer()->width(), lh());
    EXPECT_TRUE(painted.contains(row3));
    EXPECT_EQ(painted.boundingRect().top(), row3.top());
    EXPECT_EQ(painted.boundingRect().bottom(), row3.bottom());
}

TEST_F(ViewFixture, ANewLineRepaintsTheRowsBelowIt)
{
    std::wstring text;
    for (int i = 0; i < 40; ++i)
        text += L"some text\n";
    setText(text);
    model->doMoveTextCursor(3, 5, 0);
    QTest::qWait(20);
    const QRegion painted = paintedBy(viewer(), [this] { model->doInsertText(L"\n", 3, 5, 0); });
    // Every row from the split line down shows something else now; the
    // rows above it do not change (the rows below repeat the same text, so
    // only rows 3 and 4 and the last differ).
    EXPECT_TRUE(painted.contains(QRect(0, 2 * lh(), viewer()->width(), 2 * lh())));
    EXPECT_FALSE(painted.intersects(QRect(0, 0, viewer()->width(), 2 * lh())));
}

} // namespace

namespace {

// A completion pop-up takes the focus and gives it back: that must not
// repaint every row, only the caret's band.
TEST_F(ViewFixture, AFocusChangeRepaintsOnlyTheCaretBand)
{
    std::wstring text;
    for (int i = 0; i < 40; ++i)
        text += L"some text\n";
    setText(text);
    model->doMoveTextCursor(3, 5, 0);
    auto* other = new QWidget(window.get());
    other->setGeometry(0, 0, 1, 1);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    window->activateWindow();
    viewer()->setFocus();
    QTest::qWait(20);
    ASSERT_TRUE(viewer()->hasFocus());

    const QRect row3(0, 2 * lh(), viewer()->width(), lh());
    const QRegion out = paintedBy(viewer(), [other] { other->setFocus(); });
    ASSERT_FALSE(viewer()->hasFocus());
    EXPECT_FALSE(out.isEmpty());
    EXPECT_TRUE(row3.contains(out.boundingRect())) << out.boundingRect().height();
    const QRegion in = paintedBy(viewer(), [this] { viewer()->setFocus(); });
    ASSERT_TRUE(viewer()->hasFocus());
    EXPECT_TRUE(row3.contains(in.boundingRect())) << in.boundingRect().height();
}

} // namespace
