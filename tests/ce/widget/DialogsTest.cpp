// The find and replace dialog, the go-to dialog, the commands that open them
// and the default context-menu provider.
#include "EditFixture.h"
#include "bsc/CExecutor.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditNullControler.h"
#include "ce/model/CCommandHistory.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/CDefaultContextMenuProvider.h"
#include "ce/widget/CFindDialog.h"
#include "ce/widget/CGoToDialog.h"
#include "ce/widget/ICodeEditObserver.h"
#include "ce/widget/ceFindDialog.h"
#include "ce/widget/ceGoToDialog.h"
#include "qtu/MainWidget.h"
#include "tests/qtu/ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using edittest::CountingObserver;

namespace {

// Records the calls the dialogs make, as text.
class RecordingControler : public ce::CCodeEditNullControler
{
public:
    // One entry per controler call, in call order: the call's name, then each argument after a
    // single blank. Tests compare whole vectors, so both the count and the order of calls are
    // checked.
    std::vector<std::string> calls;

    void onFindText(const std::wstring& text, int flags) override { record("find", text, flags); }
    // Recorded as "replace what with flags all". The bool is streamed without boolalpha, so a
    // Replace All shows as a trailing "1".
    void onReplaceText(const std::wstring& what, const std::wstring& with, int flags,
                       bool all) override
    {
        record("replace", what, with, flags, all);
    }
    void onReplaceLastSearched(const std::wstring& what, const std::wstring& with) override
    {
        record("replaceLast", what, with);
    }
    // Only the line number is recorded. The tests that use this show that a cancelled go-to dialog
    // adds no entry.
    void onGoToLine(unsigned int line) override { record("goTo", line); }

private:
    // For a std::wstring argument this non-template overload is an exact match and wins over the
    // template, so wide text goes through wstring2string before reaching the narrow stream.
    static void put(std::ostream& s, const std::wstring& text) { s << ce::wstring2string(text); }
    // Every other argument is streamed as it is: ints and unsigneds as decimals, bools as 1 or 0.
    template <class T> static void put(std::ostream& s, const T& value) { s << value; }
    // The comma fold writes a blank and then the value for each argument, left to right. For
    // example, record("replace", L"a", L"b", 8, true) gives "replace a b 8 1".
    template <class... A> void record(const char* name, const A&... args)
    {
        std::ostringstream s;
        s << name;
        ((s << ' ', put(s, args)), ...);
        calls.push_back(s.str());
    }
};

// Runs the deletions queued by deleteLater, which processEvents alone does not deliver, and then
// handles any other pending events. After a Cancel click, this makes a dialog that was deleted
// rather than hidden vanish before the tests count the dialogs.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// findChildren searches the whole subtree, so a dialog anywhere under the widget is found. Only
// dialogs named "FindDialog" are kept, and tests expect exactly one per widget or parent.
std::vector<ce::ceFindDialog*> findDialogsOf(QWidget* parent)
{
    std::vector<ce::ceFindDialog*> found;
    for (ce::ceFindDialog* dialog : parent->findChildren<ce::ceFindDialog*>())
        if (dialog->objectName() == QLatin1String("FindDialog"))
            found.push_back(dialog);
    return found;
}

// Runs `drive` on the go-to dialog as soon as it is open and modal, so that
// a test can answer it; a dialog still open after a few seconds is
// cancelled, so no test ever blocks.
class GoToDriver
{
public:
    // Polls every 5 ms from a timer. Because the timer fires inside whatever modal event loop the
    // dialog starts, the drive function runs while getLine or the invoking call is still blocked.
    // The lambda captures this, so the driver must stay in place for its scope, and destroying it
    // stops the polling.
    explicit GoToDriver(std::function<void(ce::ceGoToDialog&)> drive) : m_drive(std::move(drive))
    {
        // The clock starts when the driver is built, so the limit in poll counts from the start of
        // the scope, not from when the dialog opens.
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    // Counts the polls that found the dialog open and called drive. A drive that closes the dialog
    // at first sight gives 1; a call that never opens the dialog leaves 0.
    int seen = 0;

private:
    // Acts only when the active modal widget is a visible ceGoToDialog. A message box or any other
    // modal widget is passed over.
    void poll()
    {
        auto* dialog = qobject_cast<ce::ceGoToDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            // Checked before drive, so a dialog still open 30000 ms after the driver was built is
            // rejected and a test failure is recorded, instead of being driven again.
            if (m_clock.elapsed() > 30000) {
                ADD_FAILURE() << "go-to dialog not answered";
                dialog->reject();
                return;
            }
            ++seen;
            m_drive(*dialog);
        }
    }

    std::function<void(ce::ceGoToDialog&)> m_drive;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

void setText(ce::CCodeEdit& edit, const std::wstring& text)
{
    ce::CCodeEditModel& model = *edit.getModel();
    model.doSetAutoIndentMode(ce::AutoIndentNone);
    model.doInsertText(text, 1, 1, 0);
}

ce::CPositionInText cursorOf(ce::CCodeEdit& edit)
{
    return edit.getModel()->doGetTextCursorPosition();
}

// ---- find and replace dialog ----------------------------------------------

struct FlagsCase
{
    // The four check-box states and the flags value the dialog is expected to pass for them.
    bool matchCase, searchUp, regularExp, inSelection;
    int flags;
};

// The table bears out these bits: 1 when Match case is off, 2 for search up, 4 for a regular
// expression and 16 for in-selection. For example, {false, true, true, true} gives 1 + 2 + 4 + 16
// = 23, and {true, true, true, true} gives 2 + 4 + 16 = 22.
const FlagsCase flagsCases[] = {
    {false, false, false, false, 1}, // ignore case unless "Match case" is checked
    {true, false, false, false, 0},  {true, true, false, false, 2}, {true, false, true, false, 4},
    {true, false, false, true, 16},  {false, true, true, false, 7}, {true, true, true, true, 22},
    {false, true, true, true, 23},
};

class FindDialogTest : public ::testing::Test
{
protected:
    // Builds the dialog under a fresh parent with the recording controler. It then finds the one
    // form widget the handle created, so tests can reach its buttons and fields directly.
    void SetUp() override
    {
        parent = std::make_unique<QWidget>();
        handle = ce::CFindDialog::create(parent.get(), &controler);
        auto dialogs = findDialogsOf(parent.get());
        ASSERT_EQ(1u, dialogs.size());
        form = dialogs[0];
    }

    void setOptions(const FlagsCase& c)
    {
        form->d_matchCase->setChecked(c.matchCase);
        form->d_searchUp->setChecked(c.searchUp);
        form->d_regularExp->setChecked(c.regularExp);
        form->d_inSelection->setChecked(c.inSelection);
    }

    // Declared before parent, so it is destroyed after it. When parent's destruction takes the
    // dialog down, the controler the dialog points to is still alive.
    RecordingControler controler;
    std::unique_ptr<QWidget> parent;
    ce::CFindDialog* handle = nullptr; // goes with its window
    ce::ceFindDialog* form = nullptr;
};

TEST_F(FindDialogTest, OptionsBecomeFindFlagsOnEveryButton)
{
    form->d_findEdit->setText("abc");
    form->d_replaceEdit->setText("xy");
    // Opens the replace part before the clicks on Replace and Replace All.
    handle->showReplace();
    for (const FlagsCase& c : flagsCases) {
        // Labels any failure with the case's flags value.
        SCOPED_TRACE(c.flags);
        setOptions(c);
        // Cleared for each case, so a comparison sees only that case's three clicks. Four calls
        // are expected because Replace gives two.
        controler.calls.clear();
        form->d_find->click();
        form->d_replace->click();
        form->d_replaceAll->click();
        const std::string f = std::to_string(c.flags);
        // Replace replaces the last hit, then finds the next one at once;
        // Replace All always replaces every occurrence (flag 8).
        const std::vector<std::string> expected = {
            "find abc " + f, "replaceLast abc xy", "find abc " + f,
            "replace abc xy " + std::to_string(c.flags | 8) + " 1"};
        EXPECT_EQ(expected, controler.calls);
    }
}

TEST_F(FindDialogTest, FindAndReplaceFormsShowTheirParts)
{
    // The dialog starts as a modeless Find form with every option unchecked.
    EXPECT_EQ("Find", form->windowTitle().toStdString());
    EXPECT_EQ("Find what:", form->d_findLabel->text().toStdString());
    EXPECT_EQ("Replace with:", form->d_findLabel_3->text().toStdString());
    EXPECT_EQ("&Find Next", form->d_find->text().toStdString());
    EXPECT_EQ("Replace ...", form->d_expReplace->text().toStdString());
    EXPECT_EQ("&Cancel", form->d_cancel->text().toStdString());
    EXPECT_FALSE(form->isModal());
    for (QCheckBox* box :
         {form->d_matchCase, form->d_searchUp, form->d_regularExp, form->d_inSelection})
        EXPECT_FALSE(box->isChecked());

    // Shown, and events processed, so that isVisible on the child parts reflects what the user
    // would see.
    handle->show();
    QApplication::processEvents();
    // The two predicates are exact opposites over the same four parts: the replace panel and its
    // two buttons, against the "Replace ..." button that expands them.
    auto replacePartShown = [this] {
        return form->d_replacePanel->isVisible() && form->d_replace->isVisible() &&
               form->d_replaceAll->isVisible() && !form->d_expReplace->isVisible();
    };
    auto findPartShown = [this] {
        return !form->d_replacePanel->isVisible() && !form->d_replace->isVisible() &&
               !form->d_replaceAll->isVisible() && form->d_expReplace->isVisible();
    };
    EXPECT_TRUE(findPartShown());
    form->d_expReplace->click();
    EXPECT_TRUE(replacePartShown());
    handle->hideReplace();
    EXPECT_TRUE(findPartShown());
    handle->showReplace();
    EXPECT_TRUE(replacePartShown());
    // Showing the dialog and switching its part make no controler call.
    EXPECT_TRUE(controler.calls.empty());
}

TEST_F(FindDialogTest, CancelHidesTheDialogWhichGoesWithItsParent)
{
    handle->show();
    QApplication::processEvents();
    form->d_findEdit->setText("kept");
    form->d_cancel->click();
    EXPECT_FALSE(form->isVisible());
    // After the deletions are flushed, the one dialog is still there; Cancel hid it without
    // deleting it. Showing it again finds the typed text unchanged.
    flushDeletes();
    ASSERT_EQ(1u, findDialogsOf(parent.get()).size());
    handle->show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QStringLiteral("kept"), form->d_findEdit->text());
    // Dialog and handle go with the parent (ASan reports a leaked handle).
    QPointer<ce::ceFindDialog> window(form);
    // Deleting the parent deletes the dialog, which the QPointer then shows as null.
    parent.reset();
    EXPECT_TRUE(window.isNull());
}

// A failing command (here: the controler throws) must not reach the event
// loop; the dialog stays usable.
class ThrowingControler : public RecordingControler
{
public:
    // Every search through this controler fails with an exception.
    void onFindText(const std::wstring&, int) override { throw std::runtime_error("bad pattern"); }
};

TEST(FindDialog, AFailingSearchStaysInTheDialog)
{
    ThrowingControler controler;
    QWidget parent;
    ce::CFindDialog* handle = ce::CFindDialog::create(&parent, &controler);
    ce::ceFindDialog* form = findDialogsOf(&parent).at(0);
    form->d_findEdit->setText("(");
    // The button click and a direct onFindClick both return normally even though the controler
    // throws. A null controler, by contrast, is refused at creation with std::invalid_argument.
    EXPECT_NO_THROW(form->d_find->click());
    EXPECT_NO_THROW(handle->onFindClick());
    EXPECT_THROW(ce::CFindDialog::create(&parent, nullptr), std::invalid_argument);
}

// A failed search's error names the expression; the box shows it as it is.
TEST(FindDialog, AnErrorBoxShowsItsTextAsPlainText)
{
    QWidget main;
    // Sets this widget with the qtu helper for the test and clears it again at the end, so no
    // later test sees it.
    qtu::setMainWidget(&main);
    ce::CCodeEdit edit(nullptr);
    setText(edit, L"abc");
    edit.invokeFindDialog();
    ce::ceFindDialog* form = findDialogsOf(&edit).at(0);
    // The leading unbalanced "(" makes the regular expression invalid, and the markup tags inside
    // it must show literally in the message box.
    form->d_findEdit->setText("(<b>q</b>");
    form->d_regularExp->setChecked(true);
    // The click runs inside driveModals. The handler receives the modal widget that the click
    // opens and closes it, so the click can return.
    driveModals<int>(
        [&] {
            form->d_find->click();
            return 0;
        },
        {[](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(Qt::PlainText, box->textFormat());
            EXPECT_TRUE(box->text().contains(QStringLiteral("<b>q</b>")))
                << qPrintable(box->text());
            box->close();
        }});
    qtu::setMainWidget(nullptr);
}

// ---- the widget's and the view's entries ----------------------------------

TEST(FindDialog, WidgetOpensADialogThatCallsItsControler)
{
    RecordingControler controler;
    ce::CCodeEdit edit(nullptr, &controler);
    // Opens the dialog with the find part only and an empty search field.
    edit.invokeFindDialog();
    auto dialogs = findDialogsOf(&edit);
    ASSERT_EQ(1u, dialogs.size());
    ce::ceFindDialog* dialog = dialogs[0];
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->d_replacePanel->isHidden());
    EXPECT_EQ(QString(), dialog->d_findEdit->text());
    dialog->d_findEdit->setText("needle");
    dialog->d_find->click();

    edit.invokeReplaceDialog();
    EXPECT_FALSE(dialog->d_replacePanel->isHidden());
    dialog->d_findEdit->setText("a");
    dialog->d_replaceEdit->setText("b");
    dialog->d_matchCase->setChecked(true);
    dialog->d_replaceAll->click();
    // Match case was off for the first search, giving flags 1. With it checked, Replace All passes
    // 0 | 8 = 8, and "all" is printed as 1.
    EXPECT_EQ((std::vector<std::string>{"find needle 1", "replace a b 8 1"}), controler.calls);
}

// The find entry, Ctrl+F and Ctrl+H all show the widget's one dialog: shown
// again after Cancel, its replace part switched for the entry used, its
// fields and options as the user left them; it goes with the widget.
TEST(FindDialog, EveryEntryShowsTheWidgetsOneDialog)
{
    // Held by pointer so it can be reset at the end, to check that the dialog goes with the
    // widget.
    auto edit = std::make_unique<ce::CCodeEdit>(nullptr);
    setText(*edit, L"a\nb\nc");
    edit->resize(300, 200);
    edit->show();
    QApplication::processEvents();
    // The focus proxy is the widget the key events are sent to.
    QWidget* view = edit->focusProxy();
    ASSERT_NE(nullptr, view);

    edit->invokeFindDialog();
    ASSERT_EQ(1u, findDialogsOf(edit.get()).size());
    QPointer<ce::ceFindDialog> dialog = findDialogsOf(edit.get())[0];
    dialog->d_findEdit->setText("b");
    dialog->d_matchCase->setChecked(true);
    dialog->d_cancel->click();
    flushDeletes();
    // Cancel followed by a flush leaves the dialog in existence but hidden, so every entry below
    // must reuse it.
    EXPECT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->isVisible());

    struct Entry
    {
        const char* name;
        std::function<void()> open;
        bool replace;
    };
    // The entries alternate between replace and find, so each opening must switch the replace part
    // away from the state the previous entry left.
    const Entry entries[] = {
        {"Ctrl+H",
         [&] {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier);
             QApplication::sendEvent(view, &key);
         },
         true},
        {"Ctrl+F",
         [&] {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
             QApplication::sendEvent(view, &key);
         },
         false},
        {"replace entry", [&] { edit->invokeReplaceDialog(); }, true},
        {"find entry", [&] { edit->invokeFindDialog(); }, false},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        entry.open();
        const auto dialogs = findDialogsOf(edit.get());
        ASSERT_EQ(1u, dialogs.size());
        // The same dialog object each time; no entry creates a second one.
        ASSERT_EQ(dialog.data(), dialogs[0]);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(entry.replace, !dialog->d_replacePanel->isHidden());
        EXPECT_EQ(QStringLiteral("b"), dialog->d_findEdit->text());
        EXPECT_TRUE(dialog->d_matchCase->isChecked());
        // Cancelled each time, so the next entry opens it from hidden.
        dialog->d_cancel->click();
    }
    edit.reset();
    EXPECT_TRUE(dialog.isNull());
}

// Counts the commands that run through Execute.
TEST(FindDialog, DefaultControlerOpensDialogsThroughCommandsAlsoReadOnly)
{
    ce::CCodeEdit edit(nullptr);
    CountingObserver observer;
    edit.registerObserver(&observer);
    edit.setReadOnly(true);
    // Both dialog calls run while read-only and end with a single dialog, and the text is not
    // marked modified.
    ce::CCodeEditDefaultControler defaultControler(&edit);
    defaultControler.onInvokeFindDialog();
    defaultControler.onInvokeReplaceDialog();
    ASSERT_EQ(1u, findDialogsOf(&edit).size());
    EXPECT_EQ(3, observer.after); // read-only, then the two dialog commands
    EXPECT_FALSE(edit.isModified());
    // The observer is declared after the edit and so is destroyed first; unregistering here keeps
    // the edit from holding a pointer to it.
    edit.uregisterObserver(&observer);
}

// ---- go-to dialog ---------------------------------------------------------

struct GoToRangeCase
{
    // The current line and the line count given to the dialog, and the expected spin-box range and
    // starting value.
    unsigned current, count;
    int minimum, maximum, value;
};

// In the last case the count is beyond int range, and the maximum stops at 2147483647, the largest
// int the spin box holds.
const GoToRangeCase goToRangeCases[] = {
    {3, 10, 1, 10, 3},
    {1, 0, 1, 1, 1}, // an empty document still offers line 1
    {7, 5, 1, 5, 5}, // a current line behind the end is clamped
    {0, 5, 1, 5, 1}, // and one before the start
    {4, 4000000000u, 1, 2147483647, 4},
};

TEST(GoToDialog, OffersOnlyLinesOfTheDocument)
{
    QWidget parent;
    for (const GoToRangeCase& c : goToRangeCases) {
        SCOPED_TRACE(c.count);
        // Each dialog is built in the loop body and destroyed at the end of its iteration, so the
        // lookup below finds only the current one.
        ce::CGoToDialog dialog(&parent, c.current, c.count);
        auto* spin = parent.findChild<QSpinBox*>("d_spinBox");
        ASSERT_NE(nullptr, spin);
        EXPECT_EQ(c.minimum, spin->minimum());
        EXPECT_EQ(c.maximum, spin->maximum());
        EXPECT_EQ(c.value, dialog.getValue());
        // Tries one past the maximum, or 0 when the maximum is the largest int, because adding one
        // would overflow there. In both cases the value read back must stay within 1 and the
        // maximum.
        spin->setValue(c.maximum == 2147483647 ? 0 : c.maximum + 1);
        EXPECT_GE(dialog.getValue(), 1);
        EXPECT_LE(dialog.getValue(), c.maximum);
    }
    // No dialog is left under the parent; each one went with its handle.
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty()); // each went with its handle
}

TEST(GoToDialog, FormTextsAndModality)
{
    QWidget parent;
    ce::CGoToDialog dialog(&parent, 1, 1);
    auto* form = parent.findChild<ce::ceGoToDialog*>("GoToDialog");
    ASSERT_NE(nullptr, form);
    // The go-to dialog is modal, unlike the find dialog.
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ("Go To Line", form->windowTitle().toStdString());
    EXPECT_EQ("Line number", form->d_lineLabel->text().toStdString());
    EXPECT_EQ("&OK", form->buttonOk->text().toStdString());
    EXPECT_EQ("&Cancel", form->buttonCancel->text().toStdString());
}

TEST(GoToDialog, GetLineAnswersChosenLineOrCurrentOnCancel)
{
    QWidget parent;
    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            d.d_spinBox->setValue(6);
            d.buttonOk->click();
        });
        EXPECT_EQ(6u, ce::CGoToDialog::getLine(2, 9, &parent));
    }
    {
        // Text typed over the selected number and not yet taken counts.
        GoToDriver driver([](ce::ceGoToDialog& d) {
            // Sets the spin box's editor text directly, without setValue, so only the dialog's own
            // reading of the typed text yields 8.
            d.d_spinBox->findChild<QLineEdit*>()->setText("8");
            d.buttonOk->click();
        });
        EXPECT_EQ(8u, ce::CGoToDialog::getLine(2, 9, &parent));
    }
    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            d.d_spinBox->setValue(6);
            d.buttonCancel->click();
        });
        EXPECT_EQ(2u, ce::CGoToDialog::getLine(2, 9, &parent));
    }
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());
}

TEST(GoToDialog, WidgetMovesToTheChosenLineAndCancelLeavesTheCursor)
{
    ce::CCodeEdit edit(nullptr);
    setText(edit, L"one\ntwo\nthree\nfour");
    edit.moveTextCursor(2, 3);
    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            // The dialog opens at the cursor's line, with one line per line of the text as its
            // maximum.
            EXPECT_EQ(2, d.d_spinBox->value());
            EXPECT_EQ(4, d.d_spinBox->maximum());
            d.buttonCancel->click();
        });
        edit.invokeGoToDialog();
        // Exactly one poll found the dialog, so the call blocked until the driver answered it.
        EXPECT_EQ(1, driver.seen);
    }
    EXPECT_EQ(ce::CPositionInText(2, 3), cursorOf(edit));
    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            d.d_spinBox->setValue(4);
            d.buttonOk->click();
        });
        edit.invokeGoToDialog();
    }
    // Going to a line puts the cursor at its first column.
    EXPECT_EQ(ce::CPositionInText(4, 1), cursorOf(edit));
}

// A reload, a host's timer or process output may shorten the text while the
// dialog is open: the line chosen then goes to the text's last line, by the
// widget's entry and by the view's key alike.
TEST(GoToDialog, ALineChosenWhileTheTextShrankGoesToItsLastLine)
{
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+G" : "invokeGoToDialog");
        ce::CCodeEdit edit(nullptr);
        setText(edit, L"one\ntwo\nthree\nfour");
        edit.resize(300, 200);
        edit.show();
        {
            GoToDriver driver([&edit](ce::ceGoToDialog& d) {
                EXPECT_EQ(4, d.d_spinBox->maximum());
                edit.deleteText(2, 4, 4, 5);
                d.d_spinBox->setValue(4);
                d.buttonOk->click();
            });
            if (byKey) {
                QKeyEvent ctrlG(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
                QApplication::sendEvent(edit.focusProxy(), &ctrlG);
            } else {
                edit.invokeGoToDialog();
            }
            EXPECT_EQ(1, driver.seen);
        }
        EXPECT_EQ(L"one\ntwo", edit.getModel()->doGetAllText());
        EXPECT_EQ(ce::CPositionInText(2, 1), cursorOf(edit));
    }
}

// A redo repeats the go-to command's jump (a command of its own) but does
// not open the dialog again.
TEST(GoToDialog, ARedoDoesNotReopenTheDialog)
{
    ce::CCodeEdit edit(nullptr);
    setText(edit, L"one\ntwo\nthree");
    // The X goes through the widget's entry rather than the model call in setText, so it is the
    // step the later undo and redo act on.
    edit.insertText("X", 1, 1, 0);
    ce::CCodeEditDefaultControler controler(&edit);
    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            d.d_spinBox->setValue(3);
            d.buttonOk->click();
        });
        controler.onInvokeGoToDialog();
    }
    EXPECT_EQ(ce::CPositionInText(3, 1), cursorOf(edit));
    edit.Undo();
    EXPECT_EQ(L"one\ntwo\nthree", edit.getModel()->doGetAllText());
    edit.moveTextCursor(1, 2);
    {
        // If a redo opened the dialog, this driver would cancel it and seen would show 1.
        GoToDriver driver([](ce::ceGoToDialog& d) { d.buttonCancel->click(); });
        edit.Redo();
        EXPECT_EQ(L"Xone\ntwo\nthree", edit.getModel()->doGetAllText());
        // The second redo brings back the jump to (3, 1) without opening the dialog.
        edit.Redo();
        EXPECT_EQ(0, driver.seen);
    }
    EXPECT_FALSE(edit.RedoPossible());
    EXPECT_EQ(ce::CPositionInText(3, 1), cursorOf(edit));
    edit.Undo();
    EXPECT_EQ(L"one\ntwo\nthree", edit.getModel()->doGetAllText());
}

// Nor does a redo show the find or the replace dialog the user has closed.
TEST(FindDialog, ARedoDoesNotShowTheDialogAgain)
{
    ce::CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    controler.onInsertText(QStringLiteral("abc"));
    controler.onInvokeFindDialog();
    controler.onInvokeReplaceDialog();
    for (ce::ceFindDialog* dialog : findDialogsOf(&edit))
        dialog->d_cancel->click();
    flushDeletes();
    // Undo and the redo of the insertion bring back "abc"; the last redo repeats the dialog
    // commands without showing either dialog.
    controler.onUndo();
    controler.onRedo(); // the insertion
    controler.onRedo(); // the dialogs
    EXPECT_FALSE(edit.RedoPossible());
    EXPECT_EQ(L"abc", edit.getModel()->doGetAllText());
    for (ce::ceFindDialog* dialog : findDialogsOf(&edit))
        EXPECT_FALSE(dialog->isVisible());
}

// ---- keys of the view -----------------------------------------------------

TEST(FindDialog, ControlKeysOpenTheDialogsForTheViewsControler)
{
    RecordingControler controler;
    ce::CCodeEdit edit(nullptr, &controler);
    setText(edit, L"a\nb\nc");
    edit.resize(300, 200);
    edit.show();
    QApplication::processEvents();
    QWidget* view = edit.focusProxy();
    ASSERT_NE(nullptr, view);

    // Ctrl+F on the view opens the find part only and routes the search to the view's controler,
    // with flags 1 since Match case is off.
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    QApplication::sendEvent(view, &ctrlF);
    auto dialogs = findDialogsOf(&edit);
    ASSERT_EQ(1u, dialogs.size());
    EXPECT_TRUE(dialogs[0]->d_replacePanel->isHidden());
    dialogs[0]->d_findEdit->setText("b");
    dialogs[0]->d_find->click();

    {
        GoToDriver driver([](ce::ceGoToDialog& d) {
            d.d_spinBox->setValue(3);
            d.buttonOk->click();
        });
        QKeyEvent ctrlG(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
        QApplication::sendEvent(view, &ctrlG);
    }
    {
        // A cancelled Ctrl+G adds nothing, so the only go-to entry is the line chosen with OK.
        GoToDriver driver([](ce::ceGoToDialog& d) { d.buttonCancel->click(); });
        QKeyEvent ctrlG(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
        QApplication::sendEvent(view, &ctrlG);
    }
    EXPECT_EQ((std::vector<std::string>{"find b 1", "goTo 3"}), controler.calls);
}

// ---- default context-menu provider ----------------------------------------

struct RecordingMenu : ce::IContextMenuProvider
{
    int calls = 0;
    // Counts the requests; the position arguments are not kept.
    void showContextMenu(int, int) override { ++calls; }
};

TEST(ContextMenu, DefaultProviderIsSharedAndChangesNothing)
{
    ce::CCodeEdit first(nullptr);
    ce::CCodeEdit second(nullptr);
    setText(first, L"abc\ndef");
    first.moveTextCursor(2, 2);
    // The same provider object is returned for the views of two different widgets.
    EXPECT_EQ(&ce::CDefaultContextMenuProvider::instance(first.focusProxy()),
              &ce::CDefaultContextMenuProvider::instance(second.focusProxy()));

    const std::wstring text = first.getModel()->doGetAllText();
    // One event, with local position (5, 5) and global position (50, 50), is sent three times: to
    // the default provider, to the installed menu, and to the default again after the reset to
    // nullptr. Only the middle send counts a call.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(50, 50));
    QApplication::sendEvent(first.focusProxy(), &request);
    EXPECT_TRUE(request.isAccepted());

    RecordingMenu menu;
    first.setContextMenuProvider(&menu);
    QApplication::sendEvent(first.focusProxy(), &request);
    first.setContextMenuProvider(nullptr);
    QApplication::sendEvent(first.focusProxy(), &request);
    EXPECT_EQ(1, menu.calls);

    // The context-menu requests left the text, the cursor, the selection and the modified state as
    // they were, and opened no find dialog.
    EXPECT_EQ(text, first.getModel()->doGetAllText());
    EXPECT_EQ(ce::CPositionInText(2, 2), cursorOf(first));
    EXPECT_FALSE(first.getModel()->doIsSelection());
    EXPECT_FALSE(first.isModified());
    EXPECT_TRUE(findDialogsOf(&first).empty());
}

} // namespace

namespace {

// The dialog through the default controler and the real commands.
TEST(FindDialog, ButtonsSearchAndReplaceInTheEditor)
{
    ce::CCodeEdit edit(nullptr);
    setText(edit, L"abc ABC\nabc");
    edit.moveTextCursor(1, 1);
    edit.invokeReplaceDialog();
    ce::ceFindDialog* form = findDialogsOf(&edit).at(0);
    form->d_findEdit->setText("ABC");

    // The search is not case-sensitive, so "ABC" first matches "abc" at columns 1 to 4, and the
    // cursor goes to the hit's end.
    form->d_find->click(); // ignores case: the first "abc"
    EXPECT_EQ(ce::CTextRange(1, 1, 1, 4), edit.getModel()->doGetSelection());
    EXPECT_EQ(ce::CPositionInText(1, 4), cursorOf(edit));

    form->d_replaceEdit->setText("x");
    form->d_replace->click(); // replaces that hit and finds the next
    EXPECT_EQ(L"x ABC\nabc", edit.getModel()->doGetAllText());
    // After "abc" becomes "x", the next hit, "ABC", is found at columns 3 to 6 of "x ABC".
    EXPECT_EQ(ce::CTextRange(1, 3, 1, 6), edit.getModel()->doGetSelection());

    form->d_matchCase->setChecked(true);
    form->d_findEdit->setText("abc");
    form->d_replaceEdit->setText("yy");
    edit.moveTextCursor(1, 1);
    form->d_replaceAll->click(); // every occurrence, with case
    EXPECT_EQ(L"x ABC\nyy", edit.getModel()->doGetAllText());

    form->d_regularExp->setChecked(true);
    form->d_findEdit->setText("(");
    EXPECT_NO_THROW(form->d_find->click()); // an invalid pattern stays in the dialog
    EXPECT_NO_THROW(form->d_replaceAll->click());
    EXPECT_EQ(L"x ABC\nyy", edit.getModel()->doGetAllText());

    // One undo takes back only the Replace All. The failed regular-expression searches left
    // nothing on the undo history.
    edit.Undo();
    EXPECT_EQ(L"x ABC\nabc", edit.getModel()->doGetAllText());
}

} // namespace
