// Keys typed into the editor widget reach the document through the default
// controler and its commands, and the view follows the text.
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CTextViewer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Typing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt treats a flash time of 0 as a cursor that does not blink, so no blink timer runs
        // during the tests.
        QApplication::setCursorFlashTime(0);
        // Built with no parent, the editor uses its own default model and controler, which the
        // tests drive only through keys, mouse and widget calls.
        edit.reset(new ce::CCodeEdit(nullptr));
        edit->resize(400, 300);
        edit->show();
        // Lets the show and first layout finish before the children are looked up and the widget
        // sizes are read.
        QApplication::processEvents();
        // The view is found by type among the editor's children, and a fatal failure here skips
        // the test body rather than letting it run on a null viewer.
        view = edit->findChild<ce::CCodeEditView*>();
        ASSERT_NE(view, nullptr);
        viewer = view->getTextViewer();
    }
    // Reads the whole document back from the model as one wide string, with lines joined by
    // newline characters.
    std::wstring text() { return edit->getModel()->doGetAllText(); }

    // The fixture owns the editor, while view and viewer only point into its children and live as
    // long as it does.
    std::unique_ptr<ce::CCodeEdit> edit;
    ce::CCodeEditView* view = nullptr;
    ce::CTextViewer* viewer = nullptr;
};

TEST_F(Typing, KeysEditTheText)
{
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(viewer->hasFocus());
    QTest::keyClicks(viewer, QStringLiteral("abc"));
    EXPECT_EQ(text(), L"abc");
    EXPECT_EQ(edit->getCurrentCharacter(), 4u);
    QTest::keyClick(viewer, Qt::Key_Return);
    QTest::keyClicks(viewer, QStringLiteral("de"));
    EXPECT_EQ(text(), L"abc\nde");
    QTest::keyClick(viewer, Qt::Key_Backspace);
    EXPECT_EQ(text(), L"abc\nd");
    // One undo takes back only the last backspace, which shows each key is its own undo step.
    QTest::keyClick(viewer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), L"abc\nde");
}

TEST_F(Typing, TheCursorStaysInViewAsLinesGrow)
{
    edit->setFocus();
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(viewer, Qt::Key_Return);
    QApplication::processEvents();
    const unsigned lh = view->getConverter()->getLineHeight();
    // Counts whole rows only, so if the line height were 15 and the viewer 270 high, shown is 18
    // and the first row must be 61 - 18 + 1 = 44, putting rows 44 to 61 on screen with the cursor
    // on the bottom row.
    const unsigned shown = unsigned(viewer->height()) / lh;
    EXPECT_EQ(edit->getCurrentLine(), 61u);
    EXPECT_EQ(viewer->getFirstRow(), 61 - shown + 1);
    // The bar's value follows the first row, and its maximum is that same row, so the cursor's
    // line sits at the bottom and the bar cannot scroll past it.
    EXPECT_EQ(view->getVerticalScrollBar()->value(), int(viewer->getFirstRow()));
    EXPECT_EQ(view->getVerticalScrollBar()->maximum(), int(61 - shown + 1));
}

} // namespace

namespace {

TEST_F(Typing, ShiftSelectsStreamAndShiftAltAColumn)
{
    edit->insertText(QStringLiteral("abcd\nefgh\nijkl"), 1, 1, 0);
    edit->moveTextCursor(1, 2);
    // From (1,2), Shift+Right takes the selection end to (1,3) and Shift+Down to (2,3).
    QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier);
    ce::CCodeEditModel* model = edit->getModel();
    ASSERT_TRUE(model->doIsSelection());
    EXPECT_FALSE(model->doIsColumnMode());
    EXPECT_EQ(model->doGetSelection(),
              ce::CTextRange(ce::CPositionInText(1, 2), ce::CPositionInText(2, 3)));
    // Any plain move ends the selection.
    QTest::keyClick(viewer, Qt::Key_Left);
    EXPECT_FALSE(model->doIsSelection());

    edit->moveTextCursor(1, 2);
    QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(model->doIsSelection());
    EXPECT_TRUE(model->doIsColumnMode());
    // Reads the block back with the column flag set, so each row comes out on its own line, each
    // ending in a newline: "b", "f", "j".
    EXPECT_EQ(model->doGetText(1, 2, 3, 3, 1), L"b\nf\nj\n");
}

// A host's own GUI test sends keys to the widget itself, as to any Qt
// widget (QTest::keyClicks(edit, ...)): they do what they do with the focus
// in the text, Tab included, and its parents hear of none again.
TEST_F(Typing, KeysSentToTheWidgetItselfDoWhatTheyDoInTheText)
{
    // The event filter on the parent counts every key press and release that reaches it.
    QWidget parent;
    int heardByParent = 0;
    struct KeyCounter : QObject
    {
        int* heard;
        explicit KeyCounter(int* heard) : heard(heard) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
                ++*heard;
            // Returning false lets each event go on as usual, so the filter only counts.
            return false;
        }
    } counter(&heardByParent);
    parent.installEventFilter(&counter);
    // A second editor under the counted parent, fed through its top widget rather than its text
    // viewer.
    ce::CCodeEdit other(&parent);
    QWidget* const targets[] = {viewer, &other};
    // The same key script goes to the fixture's viewer and to the second editor's widget itself,
    // so both documents and cursors must end the same.
    for (QWidget* target : targets) {
        QTest::keyClicks(target, QStringLiteral("ab c"));
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Tab);
        QTest::keyClicks(target, QStringLiteral("de"));
        QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Up);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClicks(target, QStringLiteral("f"));
    }
    // Only the first typed line and its Return are pinned down here, and the comparisons below
    // check that the rest matches between the two editors.
    EXPECT_EQ(L"ab c\n", text().substr(0, 5));
    EXPECT_EQ(text(), other.getModel()->doGetAllText());
    EXPECT_EQ(edit->getCurrentLine(), other.getCurrentLine());
    EXPECT_EQ(edit->getCurrentCharacter(), other.getCurrentCharacter());
    // A key press the text took, and a key release nobody takes, which the
    // parent hears once.
    heardByParent = 0;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, QStringLiteral("g"));
    QApplication::sendEvent(&other, &press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(0, heardByParent);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, QStringLiteral("g"));
    QApplication::sendEvent(&other, &release);
    EXPECT_EQ(1, heardByParent);
}

// What an input method commits, sent to the widget, is typed text.
TEST_F(Typing, AnInputMethodsCommittedTextSentToTheWidgetIsTyped)
{
    edit->insertText(QStringLiteral("ab"), 1, 1, 0);
    edit->moveTextCursor(1, 2);
    // The event carries only a commit string and is sent to the editor widget, not to its viewer.
    QInputMethodEvent input;
    input.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(edit.get(), &input);
    // The expected text goes through the same QString to wstring conversion, so it holds the
    // accented letter between 'a' and 'b' in the form the model stores, and the cursor then stands
    // at character 3.
    EXPECT_EQ(text(), L"a" + ce::QString2wstring(QStringLiteral("\u00e9")) + L"b");
    EXPECT_EQ(edit->getCurrentCharacter(), 3u);
}

TEST_F(Typing, ControlWSwitchesVirtualSpacesBothWays)
{
    ce::CCodeEditModel* model = edit->getModel();
    // Virtual spaces start off, and each Ctrl+W flips them.
    ASSERT_FALSE(model->doIsVirtualSpaces());
    QTest::keyClick(viewer, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(model->doIsVirtualSpaces());
    QTest::keyClick(viewer, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(model->doIsVirtualSpaces());
}

TEST_F(Typing, InsertTogglesOverwrite)
{
    edit->insertText(QStringLiteral("abc"), 1, 1, 0);
    edit->moveTextCursor(1, 1);
    QTest::keyClick(viewer, Qt::Key_Insert);
    // In Overwrite the typed X replaces the 'a' under the cursor at (1,1) instead of being
    // inserted before it, and a second Insert returns to Insert mode.
    EXPECT_EQ(edit->getModel()->doGetMode(), ce::CTextCursor::Overwrite);
    QTest::keyClicks(viewer, QStringLiteral("X"));
    EXPECT_EQ(text(), L"Xbc");
    QTest::keyClick(viewer, Qt::Key_Insert);
    EXPECT_EQ(edit->getModel()->doGetMode(), ce::CTextCursor::Insert);
}

TEST_F(Typing, MouseMovesSelectsWordsAndDragSelects)
{
    edit->insertText(QStringLiteral("alpha beta\ngamma delta"), 1, 1, 0);
    ce::CCoordinateConverter* c = view->getConverter();
    // Maps a text position to the point one pixel inside its cell's top-left corner, so each click
    // lands inside that cell.
    auto at = [c](unsigned line, unsigned character) {
        return QPoint(c->xFromPosition(line, character) + 1, c->yFromPosition(line, character) + 1);
    };
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, at(2, 4));
    EXPECT_EQ(edit->getCurrentLine(), 2u);
    EXPECT_EQ(edit->getCurrentCharacter(), 4u);

    // A double click arrives as press, release, double click, release.
    auto send = [this](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        // Built by hand so each phase carries its own held buttons: left held on press and double
        // click, none on release.
        QMouseEvent e(type, p, viewer->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewer, &e);
    };
    send(QEvent::MouseButtonPress, at(1, 8), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(1, 8), Qt::NoButton);
    send(QEvent::MouseButtonDblClick, at(1, 8), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(1, 8), Qt::NoButton);
    ce::CCodeEditModel* model = edit->getModel();
    ASSERT_TRUE(model->doIsSelection());
    // "alpha beta" has 'b' at 7 and the final 'a' at 10, so the double click at (1,8) selects the
    // word from 7 up to one past its end at 11.
    EXPECT_EQ(model->doGetSelection(),
              ce::CTextRange(ce::CPositionInText(1, 7), ce::CPositionInText(1, 11)));

    // A plain click elsewhere drops the word selection.
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, at(2, 1));
    EXPECT_FALSE(model->doIsSelection());
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, at(1, 2));
    // A move with the left button held between press and release drags a stream selection from
    // (1,2) to (2,3).
    QMouseEvent move(QEvent::MouseMove, at(2, 3), viewer->mapToGlobal(at(2, 3)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer, &move);
    QTest::mouseRelease(viewer, Qt::LeftButton, Qt::NoModifier, at(2, 3));
    ASSERT_TRUE(model->doIsSelection());
    EXPECT_EQ(model->doGetSelection(),
              ce::CTextRange(ce::CPositionInText(1, 2), ce::CPositionInText(2, 3)));
}

} // namespace
