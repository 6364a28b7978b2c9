/*
 * Tests for the editor widget's command layer, each built on its own parentless CCodeEdit.
 * Table-driven insertion and deletion cases compare Snapshots taken before, after, and across undo
 * and redo. A random run checks that undoing everything gives the original text back. Observer
 * tests check the order of announcements, what read-only refuses, and changes to the observer list
 * while it is being walked. Controler tests cover forwarding, host controlers, binding to exactly
 * one live widget, and the errors an unbound controler raises. The fixtures, Snapshot, setText and
 * RandomRun, come from EditFixture.
 */
#include "ce/widget/CCodeEdit.h"

#include "bsc/CCommand.h"
#include "bsc/CExecutor.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditNullControler.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/ICodeEditObserver.h"

#include "EditFixture.h"
#include "TestSupport.h"
#include "tests/cpp/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using ce::CCodeEdit;
using ce::CPositionInText;
using ce::CTextRange;

namespace {

using edittest::qs;
using edittest::RandomRun;
using edittest::Selection;
using edittest::setText;
using edittest::Snapshot;
using edittest::textOf;

// One insertion scenario. A zero line and column insert at the cursor; columnFlag 1 inserts the
// text as column rows; a selection with l1 of 0 means no selection.
struct InsertCase
{
    const char* name;
    const wchar_t* before;
    CPositionInText cursor;
    Selection selection; // l1 == 0: none
    const wchar_t* text;
    unsigned line, column;
    int columnFlag;
    bool virtualSpaces;
    bool overwrite;
    const wchar_t* after;
    CPositionInText cursorAfter;
};

// Examples: in "typed", cursor 1,2 in "abc" puts X before b, giving "aXbc" with the cursor at 1,3.
// In "virtual space", cursor 1,10 on a 5-character line pads four spaces before X, giving a cursor
// at 1,11. In "column rows past the last line", the second row goes into a new line padded to
// column 3.
const InsertCase insertCases[] = {
    {"typed", L"abc", {1, 2}, {}, L"X", 0, 0, 0, false, false, L"aXbc", {1, 3}},
    {"at a given place",
     L"abc\ndef",
     {1, 1},
     {},
     L"X",
     2,
     2,
     0,
     false,
     false,
     L"abc\ndXef",
     {2, 3}},
    {"lines", L"abc", {1, 2}, {}, L"X\nY", 0, 0, 0, false, false, L"aX\nYbc", {2, 2}},
    {"virtual space", L"abcde", {1, 10}, {}, L"X", 0, 0, 0, true, false, L"abcde    X", {1, 11}},
    {"over a stream selection",
     L"abc\ndef",
     {2, 2},
     {1, 2, 2, 2, 0},
     L"X",
     0,
     0,
     0,
     false,
     false,
     L"aXef",
     {1, 3}},
    {"over a column selection",
     L"abc\ndef",
     {2, 3},
     {1, 2, 2, 3, 1},
     L"X",
     0,
     0,
     0,
     false,
     false,
     L"aXc\ndf",
     {1, 3}},
    {"overwrite", L"abcdef", {1, 2}, {}, L"XY", 0, 0, 0, false, true, L"aXYdef", {1, 4}},
    {"overwrite up to the line end",
     L"abcdef",
     {1, 2},
     {},
     L"XY\nZW",
     0,
     0,
     0,
     false,
     true,
     L"aXY\nZWdef",
     {2, 3}},
    {"overwrite in virtual space", L"ab", {1, 5}, {}, L"X", 0, 0, 0, true, true, L"ab  X", {1, 6}},
    {"column rows",
     L"abcd\nefgh",
     {1, 3},
     {},
     L"1\n2\n",
     0,
     0,
     1,
     false,
     false,
     L"ab1cd\nef2gh",
     {2, 4}},
    {"column rows past the last line",
     L"abcd",
     {1, 3},
     {},
     L"1\n2\n",
     0,
     0,
     1,
     false,
     false,
     L"ab1cd\n  2",
     {2, 4}},
    {"column rows in virtual space",
     L"ab\ncd",
     {1, 5},
     {},
     L"1\n2\n",
     0,
     0,
     1,
     true,
     false,
     L"ab  1\ncd  2",
     {2, 6}},
    {"return keeps the indentation",
     L"    x",
     {1, 5},
     {},
     L"\n",
     0,
     0,
     0,
     false,
     false,
     L"    \n    x",
     {2, 5}},
    {"column text replacing a selection",
     L"abc\ndef",
     {1, 3},
     {1, 1, 1, 3, 0},
     L"1\n2\n",
     0,
     0,
     1,
     false,
     false,
     L"1c\n2def",
     {2, 2}},
};

// Runs each case through insert, undo, redo, undo. This shows that a redo replays exactly the
// first change and that undo can be repeated, with rows matching lines each time.
TEST(CCmdInsertText, DoUndoRedoUndo)
{
    for (const InsertCase& c : insertCases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, c.before);
        // Virtual space is set before the cursor moves, so the cursor may land past the line end.
        m.doSetVirtualSpaces(c.virtualSpaces);
        m.doMoveTextCursor(c.cursor.line, c.cursor.column, 0);
        // The selection is made after the cursor move, because a cursor move ends a selection.
        if (c.selection.l1 != 0)
            m.doSelectText(c.selection.l1, c.selection.c1, c.selection.l2, c.selection.c2,
                           c.selection.mode, 0);
        m.doSetMode(c.overwrite ? ce::CTextCursor::Overwrite : ce::CTextCursor::Insert);
        const Snapshot before = Snapshot::of(edit);

        edit.insertText(qs(c.text), c.line, c.column, c.columnFlag);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        EXPECT_EQ(c.cursorAfter, done.cursor) << done;
        EXPECT_FALSE(done.selected);
        EXPECT_TRUE(edit.isModified());
        EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());

        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        // Undoing back to the loaded state clears the modified flag again.
        EXPECT_FALSE(edit.isModified());
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
    }
}

// A redo replays the recorded change: it replaces 1,1-1,4 again and puts the cursor after X at
// 1,2, ignoring the selection, mode and cursor set in between.
TEST(CCmdInsertText, ARedoChangesWhatTheFirstRunChanged)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    setText(edit, L"abc def");
    m.doMoveTextCursor(1, 4, 0);
    m.doSelectText(1, 1, 1, 4, 0, 0);
    edit.insertText(qs(L"X"), 0, 0, 0);
    EXPECT_EQ(L"X def", textOf(edit));
    edit.Undo();
    // Another selection, another mode and another cursor do not matter.
    m.doSelectText(1, 5, 1, 8, 0, 0);
    m.doSetMode(ce::CTextCursor::Overwrite);
    m.doMoveTextCursor(1, 8, 0);
    edit.Redo();
    EXPECT_EQ(L"X def", textOf(edit));
    EXPECT_EQ(CPositionInText(1, 2), m.doGetTextCursorPosition());
}

// Both with and without column mode, empty text and column text without a line end leave text,
// cursor and selection as they were.
TEST(CCmdInsertText, AnEmptyInsertionChangesNothing)
{
    for (int columnFlag : {0, 1}) {
        CCodeEdit edit(nullptr);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, L"abc");
        m.doMoveTextCursor(1, 3, 0);
        m.doSelectText(1, 1, 1, 3, 0, 0);
        const Snapshot before = Snapshot::of(edit);
        edit.insertText(QString(), 0, 0, columnFlag);
        edit.insertText(qs(L"no line end"), 0, 0, 1); // column text without a row
        EXPECT_EQ(before, Snapshot::of(edit));
    }
}

// "xy" with the cursor at 1,2 becomes "xay". extend() then takes the next single character typed
// at the cursor in insert mode into the same command, giving "xaby" with the cursor at 1,4.
// Commands with an explicit position, two characters, a line end, or overwrite mode are refused.
TEST(CCmdInsertText, OneCharacterInsertsThatContinueMerge)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditModel& m = *edit.getModel();
    setText(edit, L"xy");
    m.doMoveTextCursor(1, 2, 0);
    // Heap-allocated and handed to Execute, which keeps it in the history for undo; the other
    // commands are never executed.
    auto* first = new ce::CCmdInsertText(&edit, L"a", 0, 0, 0);
    edit.Execute(first);
    ce::CCmdInsertText second(&edit, L"b", 0, 0, 0);
    EXPECT_TRUE(first->extend(&second));
    EXPECT_EQ(L"xaby", textOf(edit));
    EXPECT_EQ(CPositionInText(1, 4), m.doGetTextCursorPosition());

    ce::CCmdInsertText elsewhere(&edit, L"c", 1, 1, 0);
    ce::CCmdInsertText twoCharacters(&edit, L"cd", 0, 0, 0);
    ce::CCmdInsertText lineEnd(&edit, L"\n", 0, 0, 0);
    EXPECT_FALSE(first->extend(&elsewhere));
    EXPECT_FALSE(first->extend(&twoCharacters));
    EXPECT_FALSE(first->extend(&lineEnd));
    m.doSetMode(ce::CTextCursor::Overwrite);
    ce::CCmdInsertText overwriting(&edit, L"c", 0, 0, 0);
    EXPECT_FALSE(first->extend(&overwriting));
    m.doSetMode(ce::CTextCursor::Insert);
    EXPECT_EQ(L"xaby", textOf(edit));

    edit.Undo(); // one undo removes the merged characters
    EXPECT_EQ(L"xy", textOf(edit));
    edit.Redo();
    EXPECT_EQ(L"xaby", textOf(edit));
}

// Runs deletions through the default controler. The code picks what goes when nothing is selected;
// with a selection, the selection goes, as the stream case shows ("aef").
TEST(CCmdDeleteText, UndoPutsBackWhatWentAndRedoDeletesItAgain)
{
    struct
    {
        const char* name;
        const wchar_t* before;
        CPositionInText cursor;
        Selection selection;
        int code; // with no selection
        const wchar_t* after;
    } cases[] = {
        {"backspace at a line start", L"ab\ncd", {2, 1}, {}, ce::DeleteLeft, L"abcd"},
        {"delete", L"ab\ncd", {1, 2}, {}, ce::DeleteRight, L"a\ncd"},
        {"the line", L"ab\ncd\nef", {2, 2}, {}, ce::DeleteLine, L"ab\nef"},
        {"a stream selection", L"abc\ndef", {1, 2}, {1, 2, 2, 2, 0}, ce::DeleteRight, L"aef"},
        // The block starts inside the tabs: they go whole and come back whole.
        {"a column block through tabs",
         L"(  (\n\tb\n\t",
         {3, 2},
         {1, 3, 3, 4, 1},
         ce::DeleteRight,
         L"( \n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        ce::CCodeEditModel& m = *edit.getModel();
        setText(edit, c.before);
        m.doMoveTextCursor(c.cursor.line, c.cursor.column, 0);
        if (c.selection.l1 != 0)
            m.doSelectText(c.selection.l1, c.selection.c1, c.selection.l2, c.selection.c2,
                           c.selection.mode, 0);
        const Snapshot before = Snapshot::of(edit);
        controler.onDeleteText(c.code);
        const Snapshot done = Snapshot::of(edit);
        EXPECT_EQ(c.after, done.text);
        edit.Undo();
        EXPECT_EQ(before, Snapshot::of(edit));
        m.doMoveTextCursor(1, 1, 0); // the cursor does not choose what a redo deletes
        edit.Redo();
        EXPECT_EQ(done, Snapshot::of(edit));
    }
}

// A widget driven at random through its public operations and the default
// controler; undoing everything must give back the original text, and
// redoing everything the edited one.
TEST(CCodeEdit, RandomEditsUndoneGiveBackTheOriginalText)
{
    // Forty seeds of 150 steps, each mixing insertions, deletions, cursor moves, selections, mode
    // changes and virtual space through the widget and the controler.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomRun run(seed, L"entity e is\n\tport (a : in bit);\nend e;\n\n  x <= y;");
        CCodeEdit& edit = run.edit;
        ce::CCodeEditModel& m = run.m;
        const wchar_t alphabet[] = L"ab \t\n(";
        // Up to five characters from the six in alphabet. Rows get a closing line end, since
        // column text without one inserts nothing.
        auto randomText = [&](bool rows) {
            std::wstring text;
            for (unsigned n = run.pick(0, 5); n > 0; --n)
                text += alphabet[run.pick(0, 5)];
            if (rows)
                text += L'\n';
            return text;
        };

        for (int step = 0; step < 150; ++step) {
            unsigned l1, c1, l2, c2;
            // Eleven equally likely actions, numbered 0..10.
            switch (run.pick(0, 10)) {
            case 0:
            case 1:
                edit.insertText(qs(randomText(false)), 0, 0, 0);
                break;
            case 2:
                run.randomPosition(l1, c1);
                edit.insertText(qs(randomText(false)), l1, c1, 0);
                break;
            case 3:
                run.randomPosition(l1, c1);
                edit.insertText(qs(randomText(true) + randomText(true)), l1, c1, 1);
                break;
            case 4:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                edit.deleteText(l1, c1, l2, c2);
                break;
            case 5:
                edit.deleteKey();
                break;
            case 6:
                run.controler.onBackspace();
                break;
            case 7:
                run.randomPosition(l1, c1);
                edit.moveTextCursor(l1, c1);
                break;
            case 8:
                run.randomPosition(l1, c1);
                run.randomPosition(l2, c2);
                m.doSelectText(l1, c1, l2, c2, run.pick(0, 1), 0);
                if (run.pick(0, 1))
                    edit.insertText(qs(randomText(false)), 0, 0, 0);
                else
                    edit.deleteKey();
                break;
            case 9:
                m.doSetMode(run.pick(0, 1) ? ce::CTextCursor::Overwrite : ce::CTextCursor::Insert);
                break;
            case 10:
                m.doSetVirtualSpaces(run.pick(0, 1) != 0);
                break;
            }
            // Rows must match lines after every step, not only at the end.
            ASSERT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount()) << step;
        }
        run.expectUndoAllRedoAll();
    }
}

// Writes what it hears, with its name.
class Listener : public ce::ICodeEditObserver
{
public:
    // Appends to a log it does not own, so the log must outlive the listener.
    Listener(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void notifyBeforeCommandExecute(CCodeEdit*, bsc::CCommand* command) override
    {
        m_log.push_back(m_name + " before " + command->Description());
    }
    void notifyAfterCommandExecute(CCodeEdit*, bsc::CCommand* command) override
    {
        m_log.push_back(m_name + " after " + command->Description());
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// A command that says when it runs and when it goes.
class Probe : public bsc::CCommand
{
public:
    Probe(bool modifying, std::vector<std::string>& log, bool fail = false)
        : bsc::CCommand(modifying), m_log(log), m_fail(fail)
    {
    }
    // Logs its destruction, so tests can see when the editor releases a command.
    ~Probe() override { m_log.push_back("deleted"); }
    // The run is logged before the throw, so a failing command still shows "run".
    void Do() override
    {
        m_log.push_back("run");
        if (m_fail)
            throw std::runtime_error("failed");
    }
    void Undo() override {}
    std::string Description() const override { return "Probe"; }

private:
    std::vector<std::string>& m_log;
    bool m_fail;
};

// An observer registered twice is told twice, and before and after both follow registration order.
// One uregisterObserver call removes both of a's entries, and undo is not announced.
TEST(CCodeEdit, ObserversHearEveryCommandBeforeAndAfterInRegistrationOrder)
{
    std::vector<std::string> log;
    Listener a(log, "a"), b(log, "b");
    CCodeEdit edit(nullptr);
    edit.registerObserver(&a);
    edit.registerObserver(&b);
    edit.registerObserver(&a);
    edit.insertText(qs(L"x"), 0, 0, 0);
    const std::vector<std::string> expected = {"a before Insert", "b before Insert",
                                               "a before Insert", "a after Insert",
                                               "b after Insert",  "a after Insert"};
    EXPECT_EQ(expected, log);

    log.clear();
    edit.uregisterObserver(&a);
    edit.Undo(); // undo and redo are not announced
    edit.insertText(qs(L"y"), 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"b before Insert", "b after Insert"}), log);
}

// In read-only mode the insert, the delete and the modifying Probe are dropped unannounced; only
// the Probe's destruction is logged. A non-modifying command still runs and is announced. Undo
// still reverts the earlier "abc".
TEST(CCodeEdit, ReadOnlyRefusesAndDeletesModifyingCommands)
{
    std::vector<std::string> log;
    Listener listener(log, "l");
    CCodeEdit edit(nullptr);
    edit.insertText(qs(L"abc"), 0, 0, 0);
    edit.getModel()->doSetReadOnly(true);
    EXPECT_TRUE(edit.isReadOnly());
    edit.registerObserver(&listener);

    edit.insertText(qs(L"x"), 0, 0, 0);
    edit.deleteKey();
    edit.Execute(new Probe(true, log));
    EXPECT_EQ(std::vector<std::string>{"deleted"}, log); // not run, not heard, not kept
    EXPECT_EQ(L"abc", textOf(edit));

    log.clear();
    edit.Execute(new Probe(false, log)); // changes no text: runs
    EXPECT_EQ((std::vector<std::string>{"l before Probe", "run", "l after Probe"}), log);

    edit.Undo(); // undo goes around Execute
    EXPECT_EQ(L"", textOf(edit));
    // Called with no expectation; an exception here would still fail the test.
    edit.select(CTextRange(1, 1, 1, 1));
    edit.moveTextCursor(1, 1);
}

// A throwing command is announced before running but not after, and it is deleted while its
// exception propagates. A null command is rejected with invalid_argument.
TEST(CCodeEdit, AFailingCommandIsNotAnnouncedAfterwards)
{
    std::vector<std::string> log;
    Listener listener(log, "l");
    CCodeEdit edit(nullptr);
    edit.registerObserver(&listener);
    EXPECT_THROW(edit.Execute(new Probe(true, log, true)), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"l before Probe", "run", "deleted"}), log);
    EXPECT_THROW(edit.Execute(nullptr), std::invalid_argument);
}

// Unregisters the other listener when it hears a command.
class Remover : public ce::ICodeEditObserver
{
public:
    Remover(CCodeEdit& edit, ce::ICodeEditObserver* other) : m_edit(edit), m_other(other) {}
    // Unregisters itself and the other listener while the editor is walking the observer list.
    void notifyBeforeCommandExecute(CCodeEdit*, bsc::CCommand*) override
    {
        m_edit.uregisterObserver(this);
        m_edit.uregisterObserver(m_other);
    }

private:
    CCodeEdit& m_edit;
    ce::ICodeEditObserver* m_other;
};

// Order is first, remover, gone. The remover's call removes itself and gone, so gone hears
// nothing, while first still hears both announcements.
TEST(CCodeEdit, AnObserverMayUnregisterObserversWhileItIsTold)
{
    std::vector<std::string> log;
    Listener first(log, "first"), gone(log, "gone");
    CCodeEdit edit(nullptr);
    Remover remover(edit, &gone);
    edit.registerObserver(&first);
    edit.registerObserver(&remover);
    edit.registerObserver(&gone);
    edit.insertText(qs(L"x"), 0, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"first before Insert", "first after Insert"}), log);
}

// Records the text of every insertion that reaches the full handler.
class Recording : public ce::CCodeEditDefaultControler
{
public:
    using ce::CCodeEditDefaultControler::CCodeEditDefaultControler;
    using ce::CCodeEditDefaultControler::onInsertText;
    // Replaces the full handler, so nothing is inserted; the using declaration keeps the short
    // overload from being hidden.
    void onInsertText(const QString& text, unsigned int line, unsigned int column,
                      int mode) override
    {
        inserted.push_back(text.toStdString() + "@" + std::to_string(line) + "," +
                           std::to_string(column) + "/" + std::to_string(mode));
    }
    std::vector<std::string> inserted;
};

TEST(CCodeEditDefaultControler, ShortHandlersForwardToTheFullOnes)
{
    CCodeEdit edit(nullptr);
    Recording controler(&edit);
    controler.onInsertText(QStringLiteral("ab"));
    EXPECT_EQ(std::vector<std::string>{"ab@0,0/0"}, controler.inserted);
    EXPECT_EQ(L"", textOf(edit));
}

// Setting changes run even in read-only mode and leave no text change behind, so undo skips them.
// Selection moves grow from the cursor: at 2,1, MoveRight and then MoveDown give 2,1-3,2.
TEST(CCodeEditDefaultControler, SettingsCursorAndSelectionCommands)
{
    CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    ce::CCodeEditModel& m = *edit.getModel();
    edit.insertText(qs(L"abc\ndef\nghi"), 0, 0, 0);

    edit.setReadOnly(true);
    edit.setTabSize(8); // changes no text: runs in read-only mode
    edit.setIndentSize(3);
    edit.setExpandTabs(false);
    edit.setVirtualSpaces(true);
    edit.setInvisibleChars(true);
    edit.setAutoIndentMode(ce::AutoIndentNone);
    controler.onSetMode(ce::CTextCursor::Overwrite);
    EXPECT_EQ(8u, m.getDocument().getTabSize());
    EXPECT_EQ(3u, m.getDocument().getIndentSize());
    EXPECT_FALSE(m.getDocument().isExpandTabs());
    EXPECT_TRUE(m.doIsVirtualSpaces() && m.isShowInvisible());
    EXPECT_EQ(ce::AutoIndentNone, m.getAutoIndentMode());
    EXPECT_EQ(ce::CTextCursor::Overwrite, m.doGetMode());
    edit.setReadOnly(false); // takes effect while read-only
    EXPECT_FALSE(edit.isReadOnly());

    edit.selectAll();
    EXPECT_EQ(CTextRange(1, 1, 3, 4), m.doGetSelection());
    edit.setCurrentLine(2); // a cursor move ends the selection
    EXPECT_EQ(CPositionInText(2, 1), m.doGetTextCursorPosition());
    EXPECT_FALSE(m.doIsSelection());

    controler.onSelectText(0, 0, 0, 0, 0, ce::MoveRight);
    controler.onSelectText(0, 0, 0, 0, 0, ce::MoveDown);
    EXPECT_EQ(CTextRange(2, 1, 3, 2), m.doGetSelection());
    m.doSetDragAndDrop(true); // a drag keeps the selection
    controler.onMoveTextCursor(ce::MoveLineEnd, false, false);
    EXPECT_TRUE(m.doIsSelection());
    m.doSetDragAndDrop(false);
    controler.onMoveTextCursor(ce::MoveLeft, false, false);
    EXPECT_FALSE(m.doIsSelection());

    // Undo passes over all of these to the last text change; settings stay.
    edit.Undo();
    EXPECT_EQ(L"", textOf(edit));
    EXPECT_EQ(8u, m.getDocument().getTabSize());
    edit.Redo();
    EXPECT_EQ(L"abc\ndef\nghi", textOf(edit));
    EXPECT_FALSE(m.doIsSelection()); // a redone selection does not select again
}

// Every intent goes to a controler that ignores it, so the text stays empty. Execute bypasses the
// controler, so it inserts y.
TEST(CCodeEdit, AHostControlerReceivesTheIntents)
{
    ce::CCodeEditNullControler ignoring;
    CCodeEdit edit(nullptr, &ignoring);
    edit.insertText(qs(L"x"), 0, 0, 0);
    edit.paste();
    edit.setTabSize(8);
    EXPECT_EQ(L"", textOf(edit));
    // Save clears the modified flag even when the controler does not save.
    edit.Execute(new ce::CCmdInsertText(&edit, L"y", 0, 0, 0));
    EXPECT_TRUE(edit.isModified());
    edit.save("ignored", 0);
    EXPECT_FALSE(edit.isModified());
}

TEST(CCodeEdit, QueriesAndTheExecutor)
{
    CCodeEdit edit(nullptr);
    edit.insertText(qs(L"\tab\ncd"), 0, 0, 0);
    edit.moveTextCursor(1, 3);
    EXPECT_EQ(1u, edit.getCurrentLine());
    EXPECT_EQ(3u, edit.getCurrentCharacter());
    // Character 3 is the cursor before 'b', which is shown after the tab and 'a'.
    EXPECT_EQ(6u, edit.getCurrentColumn()); // the tab reaches column 5

    // The range's end is one past the last matched character.
    EXPECT_EQ(CTextRange(2, 1, 2, 3), edit.find(L"cd", 0));
    edit.select(CTextRange(1, 2, 2, 2));
    EXPECT_TRUE(edit.getModel()->doIsSelection());

    // The same executor that edit.Undo and edit.Redo use; it holds the insertion made through the
    // widget.
    bsc::CExecutor& executor = edit.executorGet();
    EXPECT_TRUE(executor.UndoPossible());
    executor.Undo();
    EXPECT_EQ(L"", textOf(edit));
    EXPECT_TRUE(executor.RedoPossible());
    executor.Redo();
    EXPECT_EQ(L"\tab\ncd", textOf(edit));
    executor.Execute(new ce::CCmdInsertText(&edit, L"x", 1, 1, 0));
    EXPECT_EQ(L"x\tab\ncd", textOf(edit));
    EXPECT_TRUE(executor.IsModified());
}

// A host's controler, derived from the default one, that counts the loads.
struct LoadCountingControler : ce::CCodeEditDefaultControler
{
    using CCodeEditDefaultControler::CCodeEditDefaultControler;
    int loads = 0;
    // Counts the load, then forwards it, so loading still happens.
    void onLoad(const std::string& path) override
    {
        ++loads;
        CCodeEditDefaultControler::onLoad(path);
    }
};

// A controler built with a null widget binds to the widget it is given and unbinds when that
// widget is destroyed. Only the derived controler counts loads, so one load in the loop gives 1.
TEST(CCodeEdit, AControlerBuiltWithoutAWidgetIsBoundToTheWidgetItIsGivenTo)
{
    testsupport::TempFolder folder;
    const std::string file = folder.write("a.tcl", "set x 1");
    LoadCountingControler derived(nullptr);
    ce::CCodeEditDefaultControler plain(nullptr);
    for (ce::CCodeEditDefaultControler* controler :
         {&plain, static_cast<ce::CCodeEditDefaultControler*>(&derived)}) {
        SCOPED_TRACE(controler == &plain ? "default" : "derived");
        {
            CCodeEdit edit(nullptr, controler);
            EXPECT_EQ(&edit, controler->getCodeEdit());
            edit.load(file);
            edit.insertText(qs(L"# "), 1, 1, 0);
            EXPECT_EQ(L"# set x 1", textOf(edit));
            edit.Undo();
            EXPECT_EQ(L"set x 1", textOf(edit));
        }
        EXPECT_EQ(nullptr, controler->getCodeEdit()); // unbound with the widget
    }
    EXPECT_EQ(1, derived.loads);
}

// Commands built for the first widget would edit, load and save its text
// from the second; once the first is gone the second would ignore every key.
TEST(CCodeEdit, AControlerBoundToALiveWidgetIsRefusedByAnother)
{
    // Giving a controler that is already bound to a second widget throws logic_error naming the
    // class, and the parent is left with no children.
    auto refused = [](ce::CCodeEditDefaultControler& controler) {
        QWidget parent;
        try {
            CCodeEdit second(&parent, &controler);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("CCodeEditDefaultControler"))
                << e.what();
        }
        EXPECT_TRUE(parent.children().isEmpty()); // nothing of it was left
    };
    LoadCountingControler controler(nullptr);
    auto first = std::make_unique<CCodeEdit>(nullptr, &controler); // binds it
    refused(controler);
    CCodeEdit other(nullptr);
    ce::CCodeEditDefaultControler bound(&other); // bound by the host
    refused(bound);

    // The first widget works on as before.
    EXPECT_EQ(first.get(), controler.getCodeEdit());
    first->insertText(qs(L"abc"), 1, 1, 0);
    EXPECT_EQ(L"abc", textOf(*first));
    EXPECT_EQ(&other, bound.getCodeEdit());

    // Once its widget is gone the controler serves another.
    first.reset();
    {
        CCodeEdit second(nullptr, &controler);
        EXPECT_EQ(&second, controler.getCodeEdit());
        second.insertText(qs(L"x"), 1, 1, 0);
        EXPECT_EQ(L"x", textOf(second));
    }
    // Binding through setCodeEdit is also undone when that widget is deleted.
    CCodeEdit* gone = new CCodeEdit(nullptr);
    bound.setCodeEdit(gone);
    delete gone;
    EXPECT_EQ(nullptr, bound.getCodeEdit());
    CCodeEdit third(nullptr, &bound);
    EXPECT_EQ(&third, bound.getCodeEdit());
}

// Each handler used while no widget is bound throws logic_error whose message names setCodeEdit.
TEST(CCodeEdit, AControlerUsedWithoutAWidgetSaysHowToGiveItOne)
{
    ce::CCodeEditDefaultControler controler(nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> uses = {
        {"onLoad", [&] { controler.onLoad("a.vhd"); }},
        {"onSave", [&] { controler.onSave("a.vhd", 0); }},
        {"onUndo", [&] { controler.onUndo(); }},
        {"onInsertText", [&] { controler.onInsertText(qs(L"x"), 1, 1, 0); }},
        {"onSetTabsSize", [&] { controler.onSetTabsSize(4); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.first);
        try {
            use.second();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("setCodeEdit")) << e.what();
        }
    }
}

TEST(CCodeEdit, TheResourceFoldersLieUnderTheInstallRoot)
{
    CCodeEdit edit(nullptr);
    // Both folders are named relative to the test's resource directory.
    EXPECT_EQ(testsupport::resourceDir() + "/languages", edit.getModel()->getLanguagesDir());
    EXPECT_EQ(testsupport::resourceDir() + "/templates", edit.getModel()->getTemplatesDir());
}

} // namespace
