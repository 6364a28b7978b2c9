#include "ViewFixture.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkerProperty.h"
#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CMarkersViewer.h"

#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

namespace {

using viewtest::linesOf;
using viewtest::paintedBy;
using viewtest::ViewFixture;

const QRgb darkRed = QColor(Qt::darkRed).rgb();
const QRgb cyan = QColor(Qt::cyan).rgb();
const QRgb yellow = QColor(Qt::yellow).rgb();
const QRgb green = QColor(Qt::green).rgb();
const QRgb white = qRgb(255, 255, 255);

class MarkersGutter : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        setText(linesOf(40));
        background = gutter()->palette().color(QPalette::Active, QPalette::Window).rgb();
    }

    ce::CMarkersViewer* gutter() const { return view->getMarkersViewer(); }
    QImage image() { return gutter()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The square a symbol of the visible row (0 at the top) is drawn in.
    QRect square(int row) const { return QRect(2, row * lh() + 2, lh() - 2, lh() - 2); }
    QRgb at(const QImage& i, QPoint p) const { return i.pixel(p) | 0xFF000000u; }
    bool has(const QImage& i, int row, QRgb colour) const
    {
        for (int y = row * lh(); y < (row + 1) * lh(); ++y)
            for (int x = 0; x < gutter()->width() - 1; ++x)
                if (at(i, QPoint(x, y)) == colour)
                    return true;
        return false;
    }
    void addTodo(unsigned line, const std::string& toolTip)
    {
        auto* marker = new ce::CMarker(ce::MARKER_TODO);
        marker->setUnsigned(ce::PROPERTY_LINE_NUMBER, line);
        if (!toolTip.empty())
            marker->setString(ce::PROPERTY_TOOLTIP, toolTip);
        model->getMarkers().add(marker);
    }
    // Asks for the tool tip at the middle of a visible row; its text, or
    // empty when none shows.
    QString tipAt(int row)
    {
        const QPoint at(gutter()->width() / 2, row * lh() + lh() / 2);
        QHelpEvent help(QEvent::ToolTip, at, gutter()->mapToGlobal(at));
        QApplication::sendEvent(gutter(), &help);
        QApplication::processEvents();
        // A line without markers refuses the event (a tip shown before may
        // still be fading out).
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QRgb background = 0;
};

TEST_F(MarkersGutter, DrawsEachKindItsSymbol)
{
    model->doInsertBreakpoint(1, "", ce::BREAKPOINT_ENABLED);
    model->doInsertBreakpoint(2, "", ce::BREAKPOINT_DISABLED);
    model->doInsertBreakpoint(3, "", ce::BREAKPOINT_INVALID);
    model->doInsertBookmark(4, "");
    model->doShowExecutedLine(5);
    model->doShowTraceLine(6);
    addTodo(7, "");
    model->doInsertBookmark(8, "");
    model->doInsertBreakpoint(8, "", ce::BREAKPOINT_ENABLED);
    // Disabled and invalid at once.
    auto* both = new ce::CMarker(ce::MARKER_BREAKPOINT);
    both->setUnsigned(ce::PROPERTY_LINE_NUMBER, 9);
    both->setBool(ce::PROPERTY_DISABLED, true);
    both->setBool(ce::PROPERTY_INVALID, true);
    model->getMarkers().add(both);
    QApplication::processEvents();
    const QImage i = image();

    const QPoint mid(square(0).width() / 2, square(0).height() / 2);
    // Enabled: a filled dark red circle.
    EXPECT_EQ(at(i, square(0).topLeft() + mid), darkRed);
    // Disabled: only its outline.
    EXPECT_EQ(at(i, square(1).topLeft() + mid), background);
    EXPECT_TRUE(has(i, 1, darkRed));
    // Invalid: a white "?" on the filled circle.
    EXPECT_TRUE(has(i, 2, darkRed));
    EXPECT_TRUE(has(i, 2, white));
    EXPECT_FALSE(has(i, 0, white));
    // Bookmark: a cyan square.
    EXPECT_EQ(at(i, square(3).topLeft() + mid), cyan);
    // Executed line: a yellow arrow; its shaft is left of the middle.
    EXPECT_EQ(at(i, square(4).topLeft() + QPoint(2, mid.y())), yellow);
    EXPECT_EQ(at(i, square(4).topLeft() + QPoint(1, 1)), background);
    // Trace line: a green triangle, pointing right.
    EXPECT_EQ(at(i, square(5).topLeft() + QPoint(2, mid.y())), green);
    EXPECT_EQ(at(i, square(5).topRight() + QPoint(-1, 2)), background);
    // A kind without a symbol leaves the row as it was.
    EXPECT_TRUE(i.copy(0, 6 * lh(), gutter()->width() - 1, lh()) ==
                i.copy(0, 10 * lh(), gutter()->width() - 1, lh()));
    // The breakpoint (lower priority, later in the list) lies over the
    // bookmark; the square's corners stay cyan.
    EXPECT_EQ(at(i, square(7).topLeft() + mid), darkRed);
    EXPECT_EQ(at(i, square(7).topLeft() + QPoint(1, 1)), cyan);
    // Disabled and invalid: the outline and a white "?", no filling.
    EXPECT_TRUE(has(i, 8, darkRed));
    EXPECT_TRUE(has(i, 8, white));
    EXPECT_EQ(at(i, square(8).topLeft() + QPoint(mid.x(), square(8).height() - 3)), background);
    // The dotted separator, in black, on the right.
    const int sx = gutter()->width() - 1;
    EXPECT_EQ(at(i, QPoint(sx, 1)), qRgb(0, 0, 0));
    EXPECT_EQ(at(i, QPoint(sx, 2)), background);
}

TEST_F(MarkersGutter, MarkersStayOnTheirLinesWhenLinesAreInsertedAbove)
{
    model->doInsertBreakpoint(3, "", ce::BREAKPOINT_ENABLED);
    model->doInsertBookmark(6, "");
    QApplication::processEvents();
    ASSERT_EQ(at(image(), square(2).center()), darkRed);

    const QRegion painted =
        paintedBy(gutter(), [this] { model->doInsertText(L"new\nnew\n", 1, 1, 0); });

    const QImage i = image();
    EXPECT_EQ(at(i, square(4).center()), darkRed);
    EXPECT_EQ(at(i, square(7).center()), cyan);
    EXPECT_EQ(at(i, square(2).center()), background);
    EXPECT_EQ(at(i, square(5).center()), background);
    // Only the rows whose symbols changed were repainted.
    const int w = gutter()->width();
    for (int row : {2, 4, 5, 7})
        EXPECT_TRUE(painted.contains(QRect(0, row * lh(), w, lh()))) << row;
    for (int row : {0, 1, 3, 6, 8})
        EXPECT_FALSE(painted.intersects(QRect(0, row * lh(), w, lh()))) << row;
}

TEST_F(MarkersGutter, AMarkerShownAgainElsewhereRepaintsBothRows)
{
    model->doShowExecutedLine(2);
    QApplication::processEvents();
    const QRegion painted = paintedBy(gutter(), [this] { model->doShowExecutedLine(6); });
    const int w = gutter()->width();
    EXPECT_TRUE(painted.contains(QRect(0, 1 * lh(), w, lh())));
    EXPECT_TRUE(painted.contains(QRect(0, 5 * lh(), w, lh())));
    EXPECT_FALSE(painted.intersects(QRect(0, 2 * lh(), w, 3 * lh())));
    // Scrolled away and back, the symbol is where the marker is.
    view->getVerticalScrollBar()->setValue(4);
    QApplication::processEvents();
    EXPECT_EQ(at(image(), square(2).topLeft() + QPoint(2, lh() / 2 - 1)), yellow);
}

TEST_F(MarkersGutter, ToolTipsListTheMarkersOfTheLine)
{
    model->doInsertBookmark(2, "Bookmark tip");
    model->doInsertBreakpoint(2, "", ce::BREAKPOINT_ENABLED);
    model->doInsertBreakpoint(4, "Stops here", ce::BREAKPOINT_DISABLED);
    addTodo(5, "");
    EXPECT_EQ(tipAt(1), QStringLiteral("Bookmark tip\n\nBREAKPOINT"));
    EXPECT_EQ(tipAt(3), QStringLiteral("Stops here"));
    EXPECT_EQ(tipAt(4), QStringLiteral("TODO"));
    EXPECT_EQ(tipAt(6), QString());
    // Text bytes arrive as Latin-1.
    model->doInsertBookmark(8, "caf\xE9");
    EXPECT_EQ(gutter()->toolTipText(8), QString::fromLatin1("caf\xE9"));
    // Scrolled, the rows show other lines.
    view->getVerticalScrollBar()->setValue(2);
    QApplication::processEvents();
    EXPECT_EQ(tipAt(0), QStringLiteral("Bookmark tip\n\nBREAKPOINT"));
}

TEST_F(MarkersGutter, APressTogglesTheBreakpointOfItsLine)
{
    controler->drive = true;
    controler->calls.clear();
    const QPoint row3(gutter()->width() / 2, 2 * lh() + lh() / 2);
    QTest::mouseClick(gutter(), Qt::LeftButton, Qt::NoModifier, row3);
    EXPECT_EQ(controler->last(), "insertBreakpoint 3 [] ENABLED");
    ASSERT_NE(model->getMarkers().find(ce::MARKER_BREAKPOINT, 3), nullptr);
    // A disabled breakpoint goes as well; any button presses.
    model->doRemoveBreakpoint(3);
    model->doInsertBreakpoint(3, "", ce::BREAKPOINT_DISABLED);
    QTest::mouseClick(gutter(), Qt::RightButton, Qt::NoModifier, row3);
    EXPECT_EQ(controler->last(), "deleteBreakpoint 3");
    EXPECT_EQ(model->getMarkers().find(ce::MARKER_BREAKPOINT, 3), nullptr);
    // The press did not move the cursor.
    EXPECT_EQ(model->getCursor().getLine(), 1u);
}

TEST_F(MarkersGutter, F9AndPauseWorkOnTheCursorLine)
{
    controler->drive = true;
    model->doMoveTextCursor(5, 1, 0);
    controler->calls.clear();
    QTest::keyClick(viewer(), Qt::Key_F9);
    QTest::keyClick(viewer(), Qt::Key_F9);
    QTest::keyClick(viewer(), Qt::Key_Pause);
    QTest::keyClick(viewer(), Qt::Key_Pause);
    const std::vector<std::string> expected = {"insertBreakpoint 5 [] ENABLED",
                                               "deleteBreakpoint 5", "showExecutedLine 5",
                                               "hideExecutedLine"};
    EXPECT_EQ(controler->calls, expected);
}

TEST(MarkersGutterInTheWidget, AClickSetsAndClearsABreakpoint)
{
    ce::CCodeEdit edit(nullptr);
    edit.resize(400, 300);
    edit.show();
    edit.getModel()->doInsertText(linesOf(10), 1, 1, 0);
    QApplication::processEvents();
    auto* gutter = edit.findChild<ce::CMarkersViewer*>();
    ASSERT_NE(gutter, nullptr);
    const int lh =
        static_cast<int>(edit.findChild<ce::CCodeEditView*>()->getConverter()->getLineHeight());
    const QPoint row4(gutter->width() / 2, 3 * lh + 1);
    QTest::mouseClick(gutter, Qt::LeftButton, Qt::NoModifier, row4);
    EXPECT_NE(edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 4), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(gutter->grab().toImage().pixel(2 + (lh - 2) / 2, 3 * lh + 2 + (lh - 2) / 2) |
                  0xFF000000u,
              darkRed);
    QTest::mouseClick(gutter, Qt::LeftButton, Qt::NoModifier, row4);
    EXPECT_EQ(edit.getModel()->getMarkers().find(ce::MARKER_BREAKPOINT, 4), nullptr);
}

} // namespace
