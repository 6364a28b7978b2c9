/*
 * Tests a CCodeEditView wired to the recording controler and model from ViewFixture by sending Qt
 * key, mouse, drag, wheel, resize and context menu events to its text viewer. Each test then
 * checks the strings the controler recorded, and where the model's state matters as well, the test
 * sets controler->drive first. The key tests run a table of key and modifier pairs against their
 * expected calls, then check selections, toggles, typed text, focus and a failing command. Mouse,
 * drop and scroll tests work through cellCentre, cw and lh to place events on text cells.
 * DroppingView replaces the platform drag loop so drags can travel between two views, and the last
 * test pits host QShortcuts against the editor's keys.
 */
#include "ViewFixture.h"

#include "ce/text/CTextDocument.h"
#include "ce/text/CTextDrag.h"
#include "ce/widget/IContextMenuProvider.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QWheelEvent>

namespace {

using viewtest::ViewFixture;

// One row of the key table: a key with its modifiers, and the single call string it must record,
// if any.
struct KeyCase
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* call; // nullptr: no call
};

// Keys that call the controler the same way whatever the model holds.
const KeyCase keyCases[] = {
    {Qt::Key_Left, Qt::NoModifier, "move 1"},
    {Qt::Key_Right, Qt::NoModifier, "move 2"},
    {Qt::Key_Up, Qt::NoModifier, "move 3"},
    {Qt::Key_Down, Qt::NoModifier, "move 4"},
    {Qt::Key_Home, Qt::NoModifier, "move 5"},
    {Qt::Key_End, Qt::NoModifier, "move 6"},
    {Qt::Key_PageUp, Qt::NoModifier, "move 9"},
    {Qt::Key_PageDown, Qt::NoModifier, "move 10"},
    {Qt::Key_Home, Qt::ControlModifier, "move 7"},
    {Qt::Key_End, Qt::ControlModifier, "move 8"},
    {Qt::Key_Left, Qt::ControlModifier, "move 11"},
    {Qt::Key_Right, Qt::ControlModifier, "move 12"},
    {Qt::Key_B, Qt::ControlModifier, "move 13"},
    {Qt::Key_A, Qt::ControlModifier, "selectAll"},
    {Qt::Key_V, Qt::ControlModifier, "paste"},
    {Qt::Key_Z, Qt::ControlModifier, "undo"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "redo"},
    {Qt::Key_U, Qt::ControlModifier, "upper"},
    {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, "lower"},
    {Qt::Key_L, Qt::ControlModifier, "lower"},
    {Qt::Key_I, Qt::ControlModifier, "opposite"},
    {Qt::Key_H, Qt::ControlModifier, "replaceDialog"},
    {Qt::Key_P, Qt::ControlModifier, "print"},
    {Qt::Key_M, Qt::ControlModifier, "showInvisible 1"},
    {Qt::Key_T, Qt::ControlModifier, "expandTabs 0"},
    {Qt::Key_W, Qt::ControlModifier, "virtualSpaces 1"},
    {Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier, "clearBreakpoints"},
    {Qt::Key_C, Qt::ControlModifier, nullptr}, // no selection: no copy
    {Qt::Key_X, Qt::ControlModifier, nullptr}, // no selection: no cut
    {Qt::Key_Q, Qt::ControlModifier, nullptr},
    {Qt::Key_Escape, Qt::NoModifier, nullptr},
    {Qt::Key_F1, Qt::NoModifier, nullptr},
    {Qt::Key_Tab, Qt::NoModifier, "indent"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "unindent"},
    {Qt::Key_Tab, Qt::ShiftModifier, "unindent"},
    {Qt::Key_Backspace, Qt::NoModifier, "backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "delete 1"},
    {Qt::Key_Delete, Qt::ShiftModifier, "delete 4"},
    {Qt::Key_Insert, Qt::NoModifier, "mode 1"},
    {Qt::Key_Return, Qt::NoModifier, "insert [\n] 1 1 0"},
    {Qt::Key_Enter, Qt::KeypadModifier, "insert [\n] 1 1 0"},
    {Qt::Key_F3, Qt::NoModifier, "find  0 0 0"},
};

class ViewKeys : public ViewFixture
{
protected:
    // Sends one key press as the user's keyboard would, to the focused
    // viewer, and returns whether it ended accepted.
    bool press(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
    {
        // The event is sent straight to the viewer, so focus plays no part, and its text is empty
        // unless a typed character is given.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(viewer(), &event);
        return event.isAccepted();
    }
};

TEST_F(ViewKeys, KeyTable)
{
    // Calls are cleared per row, so each key must record exactly its one expected call, or none at
    // all.
    for (const KeyCase& c : keyCases) {
        controler->calls.clear();
        // Every key must end accepted, even those with no call such as Ctrl+Q, Escape and F1. The
        // key code is printed in hex if not.
        EXPECT_TRUE(press(c.key, c.modifiers)) << "key " << std::hex << c.key;
        if (c.call) {
            ASSERT_EQ(controler->calls.size(), 1u) << c.call;
            EXPECT_EQ(controler->calls[0], c.call);
        } else {
            // On failure the stray call is printed to show what the key did instead.
            EXPECT_TRUE(controler->calls.empty()) << controler->last();
        }
    }
}

TEST_F(ViewKeys, ShiftSelectsAndAltMakesItAColumn)
{
    controler->drive = true;
    // With drive set the recorded selections also reach the model, starting from the cursor on the
    // 'c' of "abc".
    setText(L"abc\ndef");
    model->doMoveTextCursor(1, 3, 0);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(controler->last(), "select 0 0 0 0 2 1");
    ASSERT_TRUE(model->doIsSelection());
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(controler->last(), "select 0 0 0 0 4 1");
    // Dropping the stream selection first makes Shift+Alt begin a fresh column block rather than
    // extend the old selection.
    model->doDeactivateSelection();
    press(Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(controler->last(), "select 0 0 0 0 3 4");
    ASSERT_TRUE(model->doIsSelection());
    press(Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(controler->last(), "select 0 0 0 0 5 2");
    // Now that a selection exists, Ctrl+C and Ctrl+X call copy and cut, where the table, run with
    // no selection, saw no call.
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(controler->last(), "copy");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(controler->last(), "cut");
}

TEST_F(ViewKeys, TogglesFollowTheModel)
{
    // Each toggle key sends the opposite of the model's current state, so with every state flipped
    // from the default the calls read 0 where the table's read 1, and the reverse for expandTabs.
    model->doSetMode(ce::CTextCursor::Overwrite);
    press(Qt::Key_Insert, Qt::NoModifier);
    EXPECT_EQ(controler->last(), "mode 0");
    model->doSetVirtualSpaces(true);
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(controler->last(), "virtualSpaces 0");
    model->doSetShowInvisible(true);
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(controler->last(), "showInvisible 0");
    model->doSetExpandTabs(false);
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(controler->last(), "expandTabs 1");
}

TEST_F(ViewKeys, TypedTextGoesInAtTheCursor)
{
    setText(L"abc");
    model->doMoveTextCursor(1, 3, 0);
    // Typed text is inserted at the cursor (1,3) as a stream, and the key ends accepted.
    EXPECT_TRUE(press(Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    EXPECT_EQ(controler->last(), "insert [x] 1 3 0");
    // A character the document cannot hold arrives as it would be stored.
    press(Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    EXPECT_EQ(controler->last(), "insert [?] 1 3 0");
}

TEST_F(ViewKeys, TabKeepsTheFocusInTheEditor)
{
    // A second focusable widget in the window, which Tab would otherwise move the focus to.
    auto* other = new QLineEdit(window.get());
    window->layout()->addWidget(other);
    viewer()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(viewer()->hasFocus());
    QTest::keyClick(viewer(), Qt::Key_Tab);
    EXPECT_TRUE(viewer()->hasFocus());
    QTest::keyClick(viewer(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(viewer()->hasFocus());
    QTest::keyClick(viewer(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(viewer()->hasFocus());
    // Each of the three keys gave an indent or unindent call instead of moving the focus.
    EXPECT_EQ(controler->calls, (std::vector<std::string>{"indent", "unindent", "unindent"}));
}

// A controler that fails must not take the event loop down.
class ThrowingControler : public viewtest::RecordingControler
{
public:
    using RecordingControler::RecordingControler;
    // Tab calls onIndent, so this controler throws on that key.
    void onIndent() override { throw std::runtime_error("boom"); }
};

TEST_F(ViewKeys, AFailingCommandIsCaughtAndTheKeyStillAccepted)
{
    ThrowingControler throwing(model.get());
    // A second view on the fixture's model, driven by the throwing controler and never shown.
    ce::CCodeEditView other(nullptr, &throwing, model.get());
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(other.getTextViewer(), &event);
    // The exception stays inside the view's event handling and sendEvent returns normally with the
    // key accepted.
    EXPECT_TRUE(event.isAccepted());
}

// ---------------------------------------------------------------------------
// Mouse

class ViewMouse : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        controler->drive = true;
        // Three lines, "alpha beta", "gamma delta" and "epsilon", with drive set so the model
        // follows the recorded calls.
        setText(L"alpha beta\ngamma delta\nepsilon");
    }
    // button is the one that changed in this event, and buttons is what is held once it has
    // happened.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, viewer()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(viewer(), &event);
    }
};

TEST_F(ViewMouse, PressMovesTheCursorAndDoubleClickSelectsTheWord)
{
    // A left click on the centre of (2,3) records a moveTo there, and the model's cursor follows.
    QTest::mouseClick(viewer(), Qt::LeftButton, Qt::NoModifier, cellCentre(2, 3));
    EXPECT_EQ(controler->last(), "moveTo 2 3 0 0");
    EXPECT_EQ(model->doGetTextCursorPosition(), ce::CPositionInText(2, 3));
    QTest::mouseDClick(viewer(), Qt::LeftButton, Qt::NoModifier, cellCentre(2, 3));
    EXPECT_EQ(controler->last(), "select 2 3 0 0 16 0");
    // Other buttons do nothing.
    controler->calls.clear();
    QTest::mouseClick(viewer(), Qt::RightButton, Qt::NoModifier, cellCentre(1, 1));
    QTest::mouseClick(viewer(), Qt::MiddleButton, Qt::NoModifier, cellCentre(1, 1));
    EXPECT_TRUE(controler->calls.empty()) << controler->last();
}

TEST_F(ViewMouse, DragSelectsStreamAndWithAltAColumn)
{
    // Each move with the left button held records one select call, and the release leaves the
    // stream (1,2) to (3,5) as the model's selection.
    send(QEvent::MouseButtonPress, cellCentre(1, 2), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, cellCentre(2, 4), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(controler->last(), "select 2 4 0 0 2 0");
    send(QEvent::MouseMove, cellCentre(3, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(controler->last(), "select 0 0 3 5 4 0");
    send(QEvent::MouseButtonRelease, cellCentre(3, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(model->doGetSelection(),
              ce::CTextRange(ce::CPositionInText(1, 2), ce::CPositionInText(3, 5)));
    EXPECT_FALSE(model->doIsColumnMode());

    // Holding Alt during the drag from (3,7) up to (1,3) turns the new selection into a column
    // block.
    send(QEvent::MouseButtonPress, cellCentre(3, 7), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, cellCentre(1, 3), Qt::NoButton, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(controler->last(), "select 1 3 0 0 3 0");
    EXPECT_TRUE(model->doIsColumnMode());
}

TEST_F(ViewMouse, PressInsideTheSelectionStartsADragInsteadOfMoving)
{
    model->doSelectText(1, 1, 1, 6, 0, 0);
    model->doMoveTextCursor(1, 6, 0);
    controler->calls.clear();
    send(QEvent::MouseButtonPress, cellCentre(1, 3), Qt::LeftButton, Qt::LeftButton);
    // The offscreen platform ends the drag at once, dropped nowhere.
    EXPECT_TRUE(controler->calls.empty()) << controler->last();
    EXPECT_EQ(model->doGetTextCursorPosition(), ce::CPositionInText(1, 6));
    EXPECT_TRUE(model->doIsSelection());
    // A press outside the selection moves the cursor as usual.
    send(QEvent::MouseButtonPress, cellCentre(2, 3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(controler->last(), "moveTo 2 3 0 0");
}

TEST_F(ViewMouse, SelectionBelowTheViewerKeepsGrowingUntilTheMouseReturns)
{
    // After "epsilon", whose end is (3,8), a hundred more rows make the document 103 lines long,
    // far taller than the viewer.
    std::wstring more;
    for (int i = 0; i < 100; ++i)
        more += L"\nrow";
    model->doInsertText(more, 3, 8, 0);
    QApplication::processEvents();
    send(QEvent::MouseButtonPress, cellCentre(1, 1), Qt::LeftButton, Qt::LeftButton);
    // A point two rows below the viewer's bottom edge.
    const QPoint below(cw(), viewer()->height() + 2 * lh());
    // The global cursor is put at the same point as the synthetic move, so both place the mouse
    // below the viewer.
    QCursor::setPos(viewer()->mapToGlobal(below));
    send(QEvent::MouseMove, below, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(view->isAutoScrolling());
    const unsigned firstRow = viewer()->getFirstRow();
    const unsigned endLine = model->doGetSelection().end.line;
    // The timer steps every 100 ms; wait for three steps however busy the machine is.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return model->doGetSelection().end.line > endLine + 2 &&
                   viewer()->getFirstRow() > firstRow + 2;
        },
        20000));
    // Back inside: the timer stops.
    send(QEvent::MouseMove, cellCentre(viewer()->getFirstRow(), 1), Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(view->isAutoScrolling());
    QCursor::setPos(viewer()->mapToGlobal(below));
    send(QEvent::MouseMove, below, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(view->isAutoScrolling());
    // Releasing the button ends auto scrolling even with the mouse still below.
    send(QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(view->isAutoScrolling());
}

// ---------------------------------------------------------------------------
// Drops from elsewhere

class ViewDrop : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        setText(L"abc\ndef");
    }
    // enter, moveTo and drop each offer both copy and move, and enter and drop report whether the
    // viewer accepted.
    bool enter(QMimeData* data, QPoint at)
    {
        QDragEnterEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(viewer(), &event);
        return event.isAccepted();
    }
    void moveTo(QMimeData* data, QPoint at)
    {
        QDragMoveEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(viewer(), &event);
    }
    bool drop(QMimeData* data, QPoint at)
    {
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewer(), &event);
        return event.isAccepted();
    }
};

TEST_F(ViewDrop, PlainTextGoesInWithUnixLineEnds)
{
    QMimeData data;
    // Windows line ends in the dropped text must arrive as a plain newline.
    data.setText(QStringLiteral("x\r\ny"));
    // Entering sets the model's drag and drop flag, each move over the text records a moveTo to
    // follow the mouse, and the drop inserts there and clears the flag.
    ASSERT_TRUE(enter(&data, cellCentre(1, 1)));
    EXPECT_TRUE(model->doIsDragAndDrop());
    moveTo(&data, cellCentre(2, 2));
    EXPECT_EQ(controler->last(), "moveTo 2 2 0 0");
    EXPECT_TRUE(drop(&data, cellCentre(2, 2)));
    EXPECT_EQ(controler->last(), "insert [x\ny] 2 2 0");
    EXPECT_FALSE(model->doIsDragAndDrop());
}

TEST_F(ViewDrop, ColumnPayloadGoesInAsABlock)
{
    // A column payload is inserted as a block, so its insert call ends in 1 where stream inserts
    // end in 0.
    ce::CTextDrag data(QStringLiteral("12\n34\n"));
    data.setSubtype(QStringLiteral("column"));
    ASSERT_TRUE(enter(&data, cellCentre(1, 2)));
    EXPECT_TRUE(drop(&data, cellCentre(1, 2)));
    EXPECT_EQ(controler->last(), "insert [12\n34\n] 1 2 1");
}

TEST_F(ViewDrop, SomethingThatIsNotTextIsRefused)
{
    QMimeData data;
    // Data with only an image format is refused on entry, so the flag is never set and the drop
    // records no call.
    data.setData(QStringLiteral("image/png"), QByteArray("png"));
    EXPECT_FALSE(enter(&data, cellCentre(1, 1)));
    EXPECT_FALSE(model->doIsDragAndDrop());
    EXPECT_FALSE(drop(&data, cellCentre(1, 1)));
    EXPECT_TRUE(controler->calls.empty()) << controler->last();
}

TEST_F(ViewDrop, LeavingClearsTheDragFlag)
{
    QMimeData data;
    data.setText(QStringLiteral("x"));
    ASSERT_TRUE(enter(&data, cellCentre(1, 1)));
    // A drag that leaves without dropping must not leave the flag set.
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewer(), &leave);
    EXPECT_FALSE(model->doIsDragAndDrop());
}

// ---------------------------------------------------------------------------
// Scrolling

class ViewScroll : public ViewFixture
{
protected:
    // Builds n copies of line joined by newlines, and n of 0 still gives one row.
    void setRows(unsigned n, const std::wstring& line = L"row")
    {
        std::wstring text = line;
        for (unsigned i = 1; i < n; ++i)
            text += L"\n" + line;
        setText(text);
    }
    // Whole rows and whole columns only, as integer division of the viewer's size by the cell
    // size.
    unsigned visibleRows() const { return unsigned(viewer()->height() / lh()); }
    unsigned visibleColumns() const { return unsigned(viewer()->width() / cw()); }
};

TEST_F(ViewScroll, RangesReachTheLastRow)
{
    setRows(100);
    QScrollBar* bar = view->getVerticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 1);
    // With 100 rows and, say, 20 visible, the bar runs from 1 to 81 with a page of 20, and at 81
    // rows 81 to 100 are shown.
    EXPECT_EQ(bar->maximum(), int(100 - visibleRows() + 1));
    EXPECT_EQ(bar->pageStep(), int(visibleRows()));
    // At the bottom the last row is on screen.
    bar->setValue(bar->maximum());
    EXPECT_EQ(viewer()->getFirstRow() + visibleRows() - 1, 100u);
    EXPECT_EQ(converter()->getFirstRow(), viewer()->getFirstRow());
    // The cursor on the last row is shown without the bar clamping it away.
    bar->setValue(1);
    model->doMoveTextCursor(100, 1, 0);
    EXPECT_EQ(viewer()->getFirstRow(), 100 - visibleRows() + 1);
    EXPECT_EQ(bar->value(), int(viewer()->getFirstRow()));
}

TEST_F(ViewScroll, FewRowsHideTheBar)
{
    setRows(3);
    EXPECT_FALSE(view->getVerticalScrollBar()->isVisible());
    EXPECT_FALSE(view->getHorizontalScrollBar()->isVisible());
}

TEST_F(ViewScroll, CursorBeyondTheRightEdgeScrollsThreeQuarters)
{
    // Three rows of 200 characters, with the cursor put at character 100, past the right edge.
    setRows(3, std::wstring(200, L'x'));
    model->doMoveTextCursor(2, 100, 0);
    // The view scrolls so the cursor sits three quarters of the way across: with 40 visible
    // columns the first column is 100 - 30 = 70.
    EXPECT_EQ(viewer()->getFirstColumn(), 100 - visibleColumns() * 3 / 4);
    EXPECT_EQ(view->getHorizontalScrollBar()->value(), int(viewer()->getFirstColumn()));
    // Returning to character 1 scrolls back to the first column.
    model->doMoveTextCursor(2, 1, 0);
    EXPECT_EQ(viewer()->getFirstColumn(), 1u);
    // The widest row's end can be reached.
    QScrollBar* bar = view->getHorizontalScrollBar();
    // With 40 visible columns the maximum is 162, so columns 162 to 201 can be shown, which
    // includes 201, one past the last character.
    EXPECT_EQ(bar->maximum(), int(200 + 2 - visibleColumns()));
}

TEST_F(ViewScroll, CursorInVirtualSpaceStaysOnScreen)
{
    setRows(3);
    // Virtual spaces let the cursor stand at character 500 of a three character line, and the view
    // still has to scroll to it.
    model->doSetVirtualSpaces(true);
    model->doMoveTextCursor(2, 500, 0);
    const int x = converter()->xFromPosition(2, 500);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, viewer()->width());
    EXPECT_EQ(view->getHorizontalScrollBar()->value(), int(viewer()->getFirstColumn()));
}

TEST_F(ViewScroll, WheelScrollsTheVerticalBar)
{
    setRows(100);
    // An angle delta of -120 is one wheel notch toward the end of the text, which should scroll by
    // the platform's wheel line count.
    QWheelEvent wheel(QPointF(10, 10), viewer()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel turned over the text reaches the view (the viewer leaves it).
    QApplication::sendEvent(view, &wheel);
    EXPECT_EQ(viewer()->getFirstRow(), 1u + unsigned(QApplication::wheelScrollLines()));
}

TEST_F(ViewScroll, ScrollingByALineNeitherHighlightsNorMeasuresAgain)
{
    // All 1000 lines start dirty, so the test can see which lines scrolling and painting touch.
    setRows(1000);
    ce::CTextDocument& document = model->getDocument();
    for (unsigned n = 1; n <= 1000; ++n)
        document.getLine(n).setDirty(true);
    view->getVerticalScrollBar()->setValue(2);
    EXPECT_EQ(viewer()->getFirstRow(), 2u);
    // grab forces a paint at the new position.
    viewer()->grab();
    EXPECT_TRUE(document.getLine(1).isDirty());
    EXPECT_FALSE(document.getLine(2).isDirty());
    EXPECT_TRUE(document.getLine(visibleRows() + 5).isDirty());
}

TEST_F(ViewScroll, ResizeSetsThePageSize)
{
    setRows(100);
    // After the resize the model's cursor takes the new number of whole visible rows as its page
    // size.
    window->resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(model->getCursor().getPageSize(), visibleRows());
}

// ---------------------------------------------------------------------------
// Context menu

struct RecordingMenu : ce::IContextMenuProvider
{
    // Counts the calls it gets and shows no menu.
    int calls = 0;
    void showContextMenu(int, int) override { ++calls; }
};

TEST_F(ViewFixture, ContextMenuGoesToTheProviderSet)
{
    RecordingMenu menu;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewer()->mapToGlobal(QPoint(5, 5)));
    // The same event goes out three times: with no provider, with the recorder set, and after it
    // is removed with nullptr, and only the middle one may reach the recorder.
    QApplication::sendEvent(viewer(), &event);
    EXPECT_EQ(menu.calls, 0);
    view->setContextMenuProvider(&menu);
    QApplication::sendEvent(viewer(), &event);
    EXPECT_EQ(menu.calls, 1);
    view->setContextMenuProvider(nullptr);
    QApplication::sendEvent(viewer(), &event);
    EXPECT_EQ(menu.calls, 1);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Drags started in the text. The platform's drag loop is replaced by one
// that drops the payload on a chosen viewer and reports the action.

class DroppingView : public ce::CCodeEditView
{
public:
    using ce::CCodeEditView::CCodeEditView;
    // Where execDrag drops and at what point, with no target meaning a drag dropped nowhere, plus
    // a count of drags started.
    QWidget* target = nullptr;
    QPoint at;
    int drags = 0;

protected:
    // Copies every format of the drag's data into lastPayload, then sends an enter and a drop with
    // MoveAction to the target. It returns the drop's action if the drop was accepted, else
    // IgnoreAction, so the view reacts as to a finished platform drag.
    Qt::DropAction execDrag(QDrag* drag) override
    {
        ++drags;
        // The copy is replaced on each drag, so after the drag the test can read the data it
        // carried.
        lastPayload.reset(new QMimeData);
        for (const QString& format : drag->mimeData()->formats())
            lastPayload->setData(format, drag->mimeData()->data(format));
        if (!target)
            return Qt::IgnoreAction;
        // A drop on this view's own viewer carries the drag's own payload,
        // as the platform would deliver it.
        QMimeData* data = target == getTextViewer() ? drag->mimeData() : lastPayload.get();
        // The user moves (rather than copies) the text.
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

public:
    // Owned here and kept until the next drag or the view's end.
    std::unique_ptr<QMimeData> lastPayload;
};

class ViewDrag : public ::testing::Test
{
protected:
    // Two views, each with its own model and recording controler, share one window, and the source
    // is a DroppingView so its drags can drop on either viewer.
    void SetUp() override
    {
        QApplication::setCursorFlashTime(0);
        sourceController.reset(new viewtest::RecordingControler(&sourceModel));
        targetController.reset(new viewtest::RecordingControler(&targetModel));
        window.reset(new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        source = new DroppingView(window.get(), sourceController.get(), &sourceModel);
        target = new ce::CCodeEditView(window.get(), targetController.get(), &targetModel);
        layout->addWidget(source);
        layout->addWidget(target);
        window->resize(400, 400);
        window->show();
        QApplication::processEvents();
        // Text goes in after the window is shown, so the first layout is done before the positions
        // used by the press and drop are worked out.
        sourceModel.doInsertText(L"abcd\nefgh\nijkl", 1, 1, 0);
        targetModel.doInsertText(L"1234\n5678", 1, 1, 0);
    }
    // A left press one pixel inside the cell's corner in the source viewer. Inside a selection
    // this starts a drag, and execDrag runs to the end before sendEvent returns.
    void pressAt(unsigned line, unsigned character)
    {
        ce::CCoordinateConverter* c = source->getConverter();
        const QPoint at(c->xFromPosition(line, character) + 1,
                        c->yFromPosition(line, character) + 1);
        QMouseEvent press(QEvent::MouseButtonPress, at, source->getTextViewer()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source->getTextViewer(), &press);
    }
    QPoint cornerIn(ce::CCodeEditView* view, unsigned line, unsigned character)
    {
        ce::CCoordinateConverter* c = view->getConverter();
        return QPoint(c->xFromPosition(line, character) + 1, c->yFromPosition(line, character) + 1);
    }

    // Members are destroyed in reverse order, so the window and its views go first, then the
    // controlers, and last the models they point to.
    ce::CCodeEditModel sourceModel;
    ce::CCodeEditModel targetModel;
    std::unique_ptr<viewtest::RecordingControler> sourceController;
    std::unique_ptr<viewtest::RecordingControler> targetController;
    std::unique_ptr<QWidget> window;
    DroppingView* source = nullptr;
    ce::CCodeEditView* target = nullptr;
};

TEST_F(ViewDrag, ColumnBlockMovedToAnotherEditorLeavesAsABlock)
{
    sourceModel.doSelectText(1, 2, 3, 4, 1, 0); // the block bc / fg / jk
    ASSERT_TRUE(sourceModel.doIsColumnMode());
    source->target = target->getTextViewer();
    source->at = cornerIn(target, 1, 2);
    // The press at (2,3) lies inside the block, so it starts the drag to the target's (1,2).
    pressAt(2, 3);
    ASSERT_EQ(source->drags, 1);
    EXPECT_EQ(source->lastPayload->data(QStringLiteral("text/column")),
              QByteArray("bc\nfg\njk\n", 10));
    // The target inserts the payload as a block at (1,2).
    EXPECT_EQ(targetController->last(), "insert [bc\nfg\njk\n] 1 2 1");
    // The source deletes the block, not the stream between its corners.
    EXPECT_EQ(sourceController->last(), "deleteRange 1 2 3 4 1 0");
    EXPECT_FALSE(sourceModel.doIsSelection());
}

TEST_F(ViewDrag, StreamMovedToAnotherEditorIsDeletedAsAStream)
{
    sourceModel.doSelectText(1, 2, 2, 3, 0, 0);
    source->target = target->getTextViewer();
    source->at = cornerIn(target, 2, 1);
    pressAt(1, 3);
    EXPECT_EQ(targetController->last(), "insert [bcd\nef] 2 1 0");
    EXPECT_EQ(sourceController->last(), "deleteRange 1 2 2 3 0 0");
}

TEST_F(ViewDrag, MovingInsideTheEditorIsOneMoveAndNoDelete)
{
    sourceModel.doSelectText(1, 1, 1, 3, 0, 0);
    // Dropping on the source's own viewer hands the view the drag's own data, as the platform
    // would.
    source->target = source->getTextViewer();
    source->at = cornerIn(source, 3, 2);
    sourceController->calls.clear();
    pressAt(1, 2);
    // A move within one editor records a single moveText call, with no separate insert or delete,
    // and clears the drag flag.
    ASSERT_EQ(sourceController->calls.size(), 1u);
    EXPECT_EQ(sourceController->calls[0], "moveText 1 1 1 3 0 3 2");
    EXPECT_FALSE(sourceModel.doIsDragAndDrop());
}

TEST_F(ViewDrag, ADragDroppedNowhereChangesNothing)
{
    sourceModel.doSelectText(1, 1, 1, 3, 0, 0);
    sourceController->calls.clear();
    // With no target, execDrag returns IgnoreAction, so nothing is recorded and the selection
    // stays.
    pressAt(1, 2);
    EXPECT_EQ(source->drags, 1);
    EXPECT_TRUE(sourceController->calls.empty()) << sourceController->last();
    EXPECT_TRUE(sourceModel.doIsSelection());
}

} // namespace

namespace {

// A host's shortcuts on Tab, Delete, Home, + and - do not take these keys
// from the editor; on other keys the host's shortcut wins.
TEST_F(ViewFixture, HostShortcutsDoNotStealTheEditorsKeys)
{
    // The window must be active for its window-wide shortcuts to fire at all.
    window->activateWindow();
    viewer()->setFocus();
    QApplication::processEvents();
    int fired = 0;
    std::vector<std::unique_ptr<QShortcut>> shortcuts;
    // A window shortcut on each of Home, Delete, Plus and End.
    for (int key : {int(Qt::Key_Home), int(Qt::Key_Delete), int(Qt::Key_Plus), int(Qt::Key_End)}) {
        shortcuts.emplace_back(new QShortcut(QKeySequence(key), window.get()));
        QObject::connect(shortcuts.back().get(), &QShortcut::activated, [&fired] { ++fired; });
    }
    // Home, Delete and Plus reach the controler, three calls in all, and fire no shortcut.
    QTest::keyClick(viewer(), Qt::Key_Home);
    QTest::keyClick(viewer(), Qt::Key_Delete);
    QTest::keyClick(viewer(), Qt::Key_Plus, Qt::NoModifier);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(controler->calls.size(), 3u);
    controler->calls.clear();
    // End is left to the host: its shortcut fires and the editor records nothing.
    QTest::keyClick(viewer(), Qt::Key_End);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(controler->calls.empty()) << controler->last();
}

} // namespace
