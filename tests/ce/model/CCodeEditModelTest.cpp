/*
 * Tests the model's editing, cursor, selection, search and observer behaviour. Recorder turns each
 * model notification into a short string in a shared log, and join runs the entries together with
 * "; ", so a whole notification sequence is compared as one string. ModelFixture supplies a model,
 * the log and a recorder that each test registers only when it wants notifications, often after
 * setText so the setup is not logged. Many tests are table-driven and build a fresh model per
 * case, so earlier cases cannot change later ones. The last test keeps a model in a static object
 * and checks that the process still exits with code 0.
 */
#include "ce/model/CCodeEditModel.h"

#include "ce/model/CCodeEditModelObserver.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using ce::CCodeEditModel;
using ce::CPositionInText;
using ce::CTextRange;

namespace {

// Writes every notification it hears as one short line.
class Recorder : public ce::CCodeEditModelObserver
{
public:
    // The name prefix tells apart several recorders writing into one log.
    explicit Recorder(std::vector<std::string>& log, const std::string& name = "")
        : m_log(log), m_name(name)
    {
    }
    void notifyDataChanged() override { add("data"); }
    void notifySizeOfDataChanged(unsigned rows, unsigned width) override
    {
        add("size " + std::to_string(rows) + " " + std::to_string(width));
    }
    void notifyNewLines(unsigned line, unsigned count) override
    {
        add("new " + std::to_string(line) + " " + std::to_string(count));
    }
    void notifyRemoveLines(unsigned line, unsigned count) override
    {
        add("remove " + std::to_string(line) + " " + std::to_string(count));
    }
    void notifyCursorPositionChanged(unsigned line, unsigned column) override
    {
        add("cursor " + std::to_string(line) + " " + std::to_string(column));
    }

private:
    void add(const std::string& what) { m_log.push_back(m_name + what); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

// No separator goes before the first entry, so one entry comes back unchanged and an empty log
// gives "".
std::string join(const std::vector<std::string>& log)
{
    std::string all;
    for (const std::string& line : log)
        all += (all.empty() ? "" : "; ") + line;
    return all;
}

// A model holding the given text (lines separated by "\n"), with auto-indent off.
struct ModelFixture : public ::testing::Test
{
    // Auto-indent is off while the text goes in so no line copies blanks from the one before. It
    // is then put back to Keep, the default the fresh-model test checks.
    void setText(const std::wstring& text)
    {
        model.doSetAutoIndentMode(ce::AutoIndentNone);
        model.doInsertText(text, 1, 1, 0);
        model.doSetAutoIndentMode(ce::AutoIndentKeep);
    }
    std::wstring text() { return model.doGetAllText(); }

    CCodeEditModel model;
    std::vector<std::string> log;
    Recorder recorder{log};
};

TEST_F(ModelFixture, FreshModelHasOneEmptyLineAndTheDefaultSettings)
{
    EXPECT_EQ(1u, model.doGetLinesCount());
    EXPECT_EQ(L"", text());
    EXPECT_EQ(4u, model.getDocument().getTabSize());
    EXPECT_EQ(6u, model.getDocument().getIndentSize());
    EXPECT_TRUE(model.getDocument().isExpandTabs());
    EXPECT_EQ(ce::AutoIndentKeep, model.getAutoIndentMode());
    EXPECT_TRUE(model.isAutoComplete());
    EXPECT_FALSE(model.isShowInvisible() || model.isEncryptedText() || model.doIsReadOnly() ||
                 model.doIsDragAndDrop() || model.doIsVirtualSpaces());
    EXPECT_EQ("", model.getLanguage());
    EXPECT_EQ(CTextRange(1, 1, 1, 1), model.doGetLastSearchedResult());
    EXPECT_EQ(L"Courier", model.getMainStyle().getFont().family().toStdWString());
    EXPECT_EQ(12, model.getMainStyle().getFont().pointSize());
}

TEST_F(ModelFixture, EveryDataChangeIsFollowedByTheCurrentSize)
{
    model.registerObserver(&recorder);
    model.doInsertText(L"abc\ndefgh", 1, 1, 0);
    model.doUpdate();
    model.doSetShowInvisible(false); // the value already set still notifies
    EXPECT_EQ("new 1 1; data; size 2 5; data; size 2 5; data; size 2 5", join(log));
    log.clear();
    model.doDeleteText(2, 2, 2, 6, 0, 0); // the widest row shrinks
    EXPECT_EQ("data; size 2 3", join(log));
    log.clear();
    model.doPrint();
    model.doInvokeCodeAssist();
    EXPECT_TRUE(log.empty());
}

// Observers are called once per registration in registration order. uregisterObserver drops every
// registration of the observer, and a null observer throws.
TEST_F(ModelFixture, ObserversAreToldInRegistrationOrderAndTwiceWhenRegisteredTwice)
{
    Recorder a(log, "a:"), b(log, "b:");
    model.registerObserver(&a);
    model.registerObserver(&b);
    model.registerObserver(&a);
    model.doMoveTextCursor(1, 1, 0);
    EXPECT_EQ("a:cursor 1 1; b:cursor 1 1; a:cursor 1 1", join(log));
    log.clear();
    model.uregisterObserver(&a); // removes both registrations
    model.doMoveTextCursor(1, 1, 0);
    EXPECT_EQ("b:cursor 1 1", join(log));
    EXPECT_THROW(model.registerObserver(nullptr), std::invalid_argument);
}

// Unregisters itself and another observer while being told.
class Leaver : public ce::CCodeEditModelObserver
{
public:
    Leaver(CCodeEditModel& model, ce::CCodeEditModelObserver* other)
        : m_model(model), m_other(other)
    {
    }
    // The counter proves the observer was called once, before it removes itself and the other
    // observer.
    void notifyCursorPositionChanged(unsigned, unsigned) override
    {
        ++heard;
        m_model.uregisterObserver(this);
        m_model.uregisterObserver(m_other);
    }
    int heard = 0;

private:
    CCodeEditModel& m_model;
    ce::CCodeEditModelObserver* m_other;
};

// The order is before, leaver, after, last. Leaver removes itself and "after" mid-loop, so "after"
// is skipped and "last" is still reached.
TEST_F(ModelFixture, AnObserverThatUnregistersDuringANotificationDoesNotBreakTheLoop)
{
    Recorder before(log, "before:"), after(log, "after:"), last(log, "last:");
    Leaver leaver(model, &after);
    model.registerObserver(&before);
    model.registerObserver(&leaver);
    model.registerObserver(&after);
    model.registerObserver(&last);
    model.doMoveTextCursor(1, 1, 0);
    // The one it unregistered is not told any more; the rest still are.
    EXPECT_EQ("before:cursor 1 1; last:cursor 1 1", join(log));
    EXPECT_EQ(1, leaver.heard);
}

struct AutoIndentCase
{
    ce::AutoIndentMode mode;
    unsigned column;
    const wchar_t* after;
};

// The line is "    x". With Keep, a break at column 5 copies all four blanks to the new line. At
// column 3 only the two blanks before the break are copied, and the two behind it come along,
// giving "    x" again. With None the new line is just "x".
TEST_F(ModelFixture, ReturnCopiesTheBlanksBeforeTheInsertionPoint)
{
    const AutoIndentCase cases[] = {
        {ce::AutoIndentKeep, 5, L"    \n    x"},
        {ce::AutoIndentKeep, 3, L"  \n    x"}, // the other two blanks follow as the rest
        {ce::AutoIndentNone, 5, L"    \nx"},
    };
    for (const AutoIndentCase& c : cases) {
        CCodeEditModel m;
        m.doSetAutoIndentMode(ce::AutoIndentNone);
        m.doInsertText(L"    x", 1, 1, 0);
        m.doSetAutoIndentMode(c.mode);
        m.doInsertText(L"\n", 1, c.column, 0);
        EXPECT_EQ(c.after, m.doGetAllText()) << c.column;
    }
}

TEST_F(ModelFixture, ApptoLineOfAnEmptyTextStartsWithTheLastLinesBlanks)
{
    setText(L"a\n  b");
    const CTextRange added = model.doApptoLine(L"");
    EXPECT_EQ(L"a\n  b\n  ", text());
    EXPECT_EQ(CTextRange(2, 4, 3, 3), added);
}

TEST_F(ModelFixture, DeletingTheCursorLine)
{
    setText(L"one\ntwo\nthree");
    model.registerObserver(&recorder);
    model.doMoveTextCursor(2, 2, 0);
    log.clear();
    model.doDeleteText(0, 0, 0, 0, 0, ce::DeleteLine);
    EXPECT_EQ(L"one\nthree", text());
    EXPECT_EQ("remove 2 1; data; size 2 5", join(log));

    log.clear();
    model.doMoveTextCursor(2, 1, 0);
    log.clear();
    model.doDeleteText(0, 0, 0, 0, 0, ce::DeleteLine); // the last line loses its text only
    EXPECT_EQ(L"one\n", text());
    EXPECT_EQ("data; size 2 3", join(log));
}

// Two corners, a nonzero column for a block delete, and the text expected before and after.
struct DeleteCase
{
    unsigned l1, c1, l2, c2;
    int column;
    const wchar_t* after;
    const wchar_t* deleted;
};

TEST_F(ModelFixture, DeletingRangesNormalisesThemFirst)
{
    const DeleteCase cases[] = {
        {1, 2, 2, 3, 0, L"afghi\njkl", L"bc\nde"},
        {2, 3, 1, 2, 0, L"afghi\njkl", L"bc\nde"},       // reversed
        {2, 2, 9, 1, 0, L"abc\nd", L"efghi\njkl"},       // beyond the last line: to the end
        {1, 2, 3, 3, 1, L"ac\ndfghi\njl", L"b\ne\nk\n"}, // a column block
        {3, 3, 1, 2, 1, L"ac\ndfghi\njl", L"b\ne\nk\n"}, // reversed corners
        {1, 3, 3, 2, 1, L"ac\ndfghi\njl", L"b\ne\nk\n"}, // reversed columns
        {1, 0, 2, 2, 0, L"abc\ndefghi\njkl", L""},       // a column of 0: nothing
        {2, 2, 2, 2, 0, L"abc\ndefghi\njkl", L""},
    };
    for (const DeleteCase& c : cases) {
        CCodeEditModel m;
        m.doInsertText(L"abc\ndefghi\njkl", 1, 1, 0);
        const CCodeEditModel::DeleteResult r = m.doDeleteText(c.l1, c.c1, c.l2, c.c2, c.column, 0);
        EXPECT_EQ(c.after, m.doGetAllText()) << c.l1 << "," << c.c1 << "-" << c.l2 << "," << c.c2;
        EXPECT_EQ(c.deleted, r.second) << c.l1 << "," << c.c1 << "-" << c.l2 << "," << c.c2;
        EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
    }
    EXPECT_THROW(model.doDeleteText(2, 1, 2, 1, 0, 0), std::runtime_error);
}

TEST_F(ModelFixture, ASelectionLeftPastTheTextEndsWithTheLinesItCovered)
{
    setText(L"a\nb\nc\nd");
    model.doSelectText(1, 1, 2, 2, 0, 0);
    model.doDeleteText(3, 1, 4, 1, 0, 0); // the selection still lies within the text
    EXPECT_TRUE(model.doIsSelection());
    model.doDeleteText(1, 2, 3, 2, 0, 0);
    EXPECT_FALSE(model.doIsSelection());
}

// Column 5 lies past the end of "ab" at column 3, so blanks fill columns 3 to 4 first. The
// result's first range reports the fill and the second the deleted span.
TEST_F(ModelFixture, DeletingBeyondALineEndReportsTheFillCharacters)
{
    setText(L"ab\nxyz");
    const CCodeEditModel::DeleteResult r = model.doDeleteText(1, 5, 2, 2, 0, 0);
    EXPECT_EQ(L"ab  yz", text());
    EXPECT_EQ(CTextRange(1, 3, 1, 5), r.first.first);
    EXPECT_EQ(CTextRange(1, 5, 2, 2), r.first.second);
}

TEST_F(ModelFixture, ColumnInsertionTellsOfTheAppendedLinesOnce)
{
    setText(L"ab\ncd");
    model.registerObserver(&recorder);
    const CTextRange r = model.doInsertText(L"1\n2\n3\n4\n", 2, 2, ce::ColumnText);
    EXPECT_EQ(L"ab\nc1d\n 2\n 3\n 4", text());
    EXPECT_EQ(CTextRange(2, 2, 5, 3), r);
    EXPECT_EQ("new 2 3; data; size 5 3", join(log));
    EXPECT_EQ(5u, model.getRows().getRowsCount());

    log.clear();
    model.doInsertText(L"x\ny\n", 1, 1, ce::ColumnText); // no line added
    EXPECT_EQ("data; size 5 4", join(log));
}

// Without virtual spaces, (1,10) is pulled back to (1,4), the end of "abc", and (2,7) to (2,3).
// (0,0) with no movement goes to (1,1). With virtual spaces, column 10 is kept.
TEST_F(ModelFixture, TheCursorIsPlacedWithinTheTextAndObserversHearWhereItIs)
{
    setText(L"abc\nde");
    model.registerObserver(&recorder);
    model.doMoveTextCursor(1, 10, 0);
    model.doMoveTextCursor(2, 7, 0);
    model.doMoveTextCursor(0, 0, 0);
    EXPECT_EQ("cursor 1 4; cursor 2 3; cursor 1 1", join(log));
    model.doSetVirtualSpaces(true);
    log.clear();
    model.doMoveTextCursor(1, 10, 0);
    EXPECT_EQ("cursor 1 10", join(log));
}

TEST_F(ModelFixture, CursorMovementsByCode)
{
    setText(L"foo bar\n(x)\nend");
    struct
    {
        unsigned line, column;
        int movement;
        CPositionInText expected;
    } cases[] = {
        {1, 5, ce::MoveLeft, {1, 4}},
        {1, 8, ce::MoveRight, {2, 1}},
        {2, 2, ce::MoveUp, {1, 2}},
        {2, 2, ce::MoveDown, {3, 2}},
        {2, 3, ce::MoveLineStart, {2, 1}},
        {2, 1, ce::MoveLineEnd, {2, 4}},
        {3, 2, ce::MoveFirstLine, {1, 2}},
        {1, 3, ce::MoveLastLine, {3, 3}},
        {1, 6, ce::MoveWordLeft, {1, 5}},
        {1, 2, ce::MoveWordRight, {1, 5}},
        {2, 1, ce::MoveMatchingBracket, {2, 3}},
    };
    for (const auto& c : cases) {
        model.doMoveTextCursor(c.line, c.column, 0);
        model.doMoveTextCursor(0, 0, c.movement);
        EXPECT_EQ(c.expected, model.doGetTextCursorPosition()) << c.movement;
    }
}

// SelectAll moves the cursor to the end, (2,4), before the data and size notifications.
// Deactivating resets the range to (1,1)-(1,1).
TEST_F(ModelFixture, SelectAllLeavesTheCursorAtTheEnd)
{
    setText(L"ab\ncde");
    model.registerObserver(&recorder);
    model.doSelectText(0, 0, 0, 0, ce::SelectAll, 0);
    EXPECT_EQ("cursor 2 4; data; size 2 3", join(log));
    EXPECT_EQ(CTextRange(1, 1, 2, 4), model.doGetSelection());
    EXPECT_TRUE(model.doIsSelection());
    model.doDeactivateSelection();
    EXPECT_FALSE(model.doIsSelection());
    EXPECT_EQ(CTextRange(1, 1, 1, 1), model.doGetSelection());
}

// From (1,2), MoveRight extends to (1,3) and MoveDown to (2,3). The column block from (1,3) to
// (2,5) is read back with the column flag as "cd\nij\n". Virtual spaces are on during the block,
// and a plain cursor move turns them off again.
TEST_F(ModelFixture, SelectingByMovementStartsAndExtendsASelection)
{
    setText(L"abcdef\nghijkl");
    model.doMoveTextCursor(1, 2, 0);
    model.doSelectText(0, 0, 0, 0, 0, ce::MoveRight);
    model.doSelectText(0, 0, 0, 0, 0, ce::MoveDown);
    EXPECT_EQ(CTextRange(1, 2, 2, 3), model.doGetSelection());
    EXPECT_FALSE(model.doIsColumnMode());

    model.doDeactivateSelection();
    model.doMoveTextCursor(1, 3, 0);
    model.doSelectText(0, 0, 2, 5, ce::SelectColumn, 0); // column selection to a position
    EXPECT_TRUE(model.doIsColumnMode());
    EXPECT_EQ(L"cd\nij\n",
              model.doGetText(model.doGetSelection().start.line,
                              model.doGetSelection().start.column, model.doGetSelection().end.line,
                              model.doGetSelection().end.column, 1));
    // A cursor move puts the virtual-spaces setting back.
    EXPECT_TRUE(model.getCursor().getVirtualSpaces());
    model.doMoveTextCursor(1, 1, 0);
    EXPECT_FALSE(model.getCursor().getVirtualSpaces());
}

TEST_F(ModelFixture, AMoveAfterAColumnSelectionPastLineEndsLandsInTheText)
{
    // Without virtual space, the key move that ends a column block reaching
    // past the line ends puts the cursor back into the text.
    setText(L"ab\nabcdefgh\nab");
    model.doMoveTextCursor(2, 1, 0);
    model.doSelectText(0, 0, 1, 8, ce::SelectColumn, 0);
    EXPECT_EQ(CPositionInText(1, 8), model.doGetTextCursorPosition());
    // After each key move, the cursor column may be at most one past the end of its line.
    for (int movement : {int(ce::MoveDown), int(ce::MoveRight), int(ce::MoveLeft)}) {
        SCOPED_TRACE(movement);
        model.doMoveTextCursor(1, 8, 0);
        model.doSelectText(0, 0, 3, 8, ce::SelectColumn, 0);
        model.doDeactivateSelection();
        model.doMoveTextCursor(0, 0, movement);
        const CPositionInText at = model.doGetTextCursorPosition();
        EXPECT_LE(at.column, model.doGetLine(at.line).size() + 1);
    }
}

// The cursor ends at (1,3), the end of "ab", and not at column 9 as a block would place it.
TEST_F(ModelFixture, ExtendingAStreamSelectionAsAColumnStaysInTheText)
{
    // Shift+Alt+Up on a stream selection extends the stream: its end never
    // goes past a line end.
    setText(L"ab\nabcdefgh\nabcdefgh");
    model.doMoveTextCursor(3, 9, 0);
    model.doSelectText(0, 0, 0, 0, 2, ce::MoveLeft);
    model.doSelectText(0, 0, 0, 0, 4 | ce::SelectColumn, ce::MoveUp);
    model.doSelectText(0, 0, 0, 0, 4 | ce::SelectColumn, ce::MoveUp);
    EXPECT_FALSE(model.doIsColumnMode());
    EXPECT_EQ(CTextRange(1, 3, 3, 9), model.doGetSelection());
    EXPECT_EQ(CPositionInText(1, 3), model.doGetTextCursorPosition());
}

TEST_F(ModelFixture, AGivenStreamSelectionEndsAtTheLineEnds)
{
    // Without virtual space a stream selection covers text only (a
    // completion the editor refused selected its rest past the line end);
    // a block and virtual space may reach past line ends.
    setText(L"ab\ncdef\ng");
    model.doSelectText(1, 7, 9, 99, 0, 0);
    EXPECT_EQ(CTextRange(1, 3, 3, 2), model.doGetSelection());
    model.doSelectText(1, 7, 2, 9, ce::SelectColumn, 0);
    EXPECT_EQ(CTextRange(1, 7, 2, 9), model.doGetSelection());
    model.doSetVirtualSpaces(true);
    model.doSelectText(1, 7, 2, 9, 0, 0);
    EXPECT_EQ(CTextRange(1, 7, 2, 9), model.doGetSelection());
}

// The cursor at column 6 is inside "bar", so the word runs from 5 to 8 and the cursor goes to its
// end.
TEST_F(ModelFixture, SelectWordSelectsTheWordAtTheCursor)
{
    setText(L"foo bar");
    model.doMoveTextCursor(1, 6, 0);
    model.doSelectText(0, 0, 0, 0, ce::SelectWord, 0);
    EXPECT_EQ(CTextRange(1, 5, 1, 8), model.doGetSelection());
    EXPECT_EQ(CPositionInText(1, 8), model.doGetTextCursorPosition());
}

TEST_F(ModelFixture, FindingUsesTheCursorTheSelectionOrTheGivenRange)
{
    setText(L"ab ab\nab");
    model.doMoveTextCursor(1, 3, 0);
    EXPECT_EQ(CTextRange(1, 4, 1, 6), model.doFindText(L"ab", 0, 0, 0, 0, 0));
    EXPECT_EQ(CTextRange(1, 1, 1, 3),
              model.doFindText(L"AB", 0, 0, 0, 0, ce::FindIgnoreCase | ce::FindUpwards));
    EXPECT_EQ(CTextRange(2, 1, 2, 3), model.doFindText(L"ab", 1, 5, 2, 3, 0));
    EXPECT_EQ(CTextRange(2, 1, 2, 3), model.doFindText(L"ab", 2, 3, 1, 5, 0)); // reversed
    model.doSelectText(1, 2, 1, 6, 0, 0);
    EXPECT_EQ(CTextRange(1, 4, 1, 6), model.doFindText(L"ab", 1, 1, 0, 0, ce::FindInSelection));
    EXPECT_TRUE(model.doFindText(L"zz", 0, 0, 0, 0, 0).isNone());
    EXPECT_EQ(L"zz", model.doGetLastSearchedText());
    EXPECT_EQ(0, model.doGetLastSearchedFlags());
    EXPECT_TRUE(model.doGetLastSearchedResult().isNone());

    model.doFindText(L"(a)(b)", 1, 1, 0, 0, ce::FindRegularExpression);
    ASSERT_EQ(3u, model.doGetLastMatches()->size());
    EXPECT_EQ(L"b", (*model.doGetLastMatches())[2]);
}

TEST_F(ModelFixture, GettingTextNormalisesTheRange)
{
    setText(L"abc\ndef");
    EXPECT_EQ(L"bc\nde", model.doGetText(2, 3, 1, 2, 0));
    EXPECT_EQ(L"", model.doGetText(0, 1, 2, 2, 0));
    EXPECT_EQ(L"c\nd", model.doGetText(1, 3, 5, 2, 0).substr(0, 3));
    EXPECT_EQ(L"abc", model.doGetLine(1));
}

// For "  a", the first non-blank column is 3. Indenting " b" adds indent size 6 blanks at column
// 1, giving seven blanks, so the added range is (2,1)-(2,7) and the row's column count is 8.
TEST_F(ModelFixture, IndentAndBlankColumns)
{
    setText(L"  a\n b\n   c");
    EXPECT_EQ(std::make_pair(2u, 2u), model.doFindFirstNotBlankColumn(1, 3));
    EXPECT_EQ(3u, model.doFindFirstNotBlankColumn(1));
    model.doMoveTextCursor(2, 1, 0);
    const CTextRange added = model.doIndent(1, 0, 0, false);
    EXPECT_EQ(L"       b", model.doGetLine(2));
    EXPECT_EQ(CTextRange(2, 1, 2, 7), added);
    EXPECT_EQ(8u, model.getRows().getRowColumnCount(2)); // the rows measured it again
}

// With tab size 8, the tab fills eight columns and "x" adds one, so the width is 9.
TEST_F(ModelFixture, ATabSizeChangeMeasuresTheRowsAgain)
{
    setText(L"\tx");
    model.registerObserver(&recorder);
    model.doSetTabsSize(8);
    EXPECT_EQ("data; size 1 9", join(log));
}

} // namespace

namespace {

// A host's static object: registered for destruction before the library's
// own statics when the host is linked first, so at exit it goes after them.
std::unique_ptr<CCodeEditModel> keptUntilExit;

// EXPECT_EXIT runs the block in a child process. The model is left in the static object and
// destroyed during exit, and the child must end with code 0.
TEST(CCodeEditModelExit, AModelKeptInAStaticObjectGoesCleanlyAtExit)
{
    EXPECT_EXIT(
        {
            keptUntilExit = std::make_unique<CCodeEditModel>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
