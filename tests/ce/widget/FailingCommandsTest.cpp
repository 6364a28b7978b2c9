// A command that fails part way leaves nothing behind: the steps it took
// are taken back before the error reaches the caller, so text, cursor,
// selection, markers and history are as before it ran.
#include "EditFixture.h"
#include "TestSupport.h"
#include "bsc/CExecutor.h"
#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/EditCodes.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using edittest::qs;
using edittest::Snapshot;

// Everything a failed command must leave as it was.
struct State
{
    Snapshot edit;
    std::vector<unsigned> bookmarks;
    bool modified;
    std::vector<std::string> undo, redo;

    static State of(ce::CCodeEdit& e)
    {
        ce::CCodeEditModel& m = *e.getModel();
        State s{Snapshot::of(e), {}, e.isModified(), {}, {}};
        for (unsigned line = 1; line <= m.doGetLinesCount(); ++line)
            if (m.getMarkers().find(ce::MARKER_BOOKMARK, line))
                s.bookmarks.push_back(line);
        e.executorGet().UndoDescriptions(&s.undo, 10);
        e.executorGet().RedoDescriptions(&s.redo, 10);
        return s;
    }
    bool operator==(const State& o) const
    {
        return edit == o.edit && bookmarks == o.bookmarks && modified == o.modified &&
               undo == o.undo && redo == o.redo;
    }
};

std::ostream& operator<<(std::ostream& out, const State& s)
{
    out << s.edit << " bookmarks";
    for (unsigned line : s.bookmarks)
        out << " " << line;
    return out << (s.modified ? " modified" : "") << " undo " << s.undo.size() << " redo "
               << s.redo.size();
}

// Counts the steps that changes keep, and makes the chosen one fail (none
// for 0); the hook goes with it.
class FailAtStep
{
public:
    explicit FailAtStep(unsigned step) : m_step(step)
    {
        ce::CTextChangeRecord::setStepHook([this] {
            if (++m_seen == m_step)
                throw std::runtime_error("injected failure");
        });
    }
    ~FailAtStep() { ce::CTextChangeRecord::setStepHook(nullptr); }
    FailAtStep(const FailAtStep&) = delete;
    FailAtStep& operator=(const FailAtStep&) = delete;

    unsigned seen() const { return m_seen; }

private:
    unsigned m_step;
    unsigned m_seen = 0;
};

typedef std::function<void(ce::CCodeEditDefaultControler&)> Command;

struct FailureCase
{
    const char* name;
    const wchar_t* text;
    ce::CPositionInText cursor;
    edittest::Selection selection;
    Command command;
};

const FailureCase failureCases[] = {
    {"replace all",
     L"a a\nxa\na",
     {1, 1},
     {},
     [](ce::CCodeEditDefaultControler& c) { c.onReplaceText(L"a", L"b\nb", 8, true); }},
    {"comment a selection",
     L"x\n  y\nz",
     {1, 1},
     {1, 1, 3, 2, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onComment(0, 0, 0, 0); }},
    {"uncomment a selection",
     L"--x\n--y\n--z",
     {1, 1},
     {1, 2, 3, 3, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onUncomment(0, 0, 0, 0); }},
    {"indent a selection",
     L"x\ny\nz",
     {3, 2},
     {1, 1, 3, 2, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onIndent(); }},
    {"unindent a block",
     L"    x\n    y\n    z",
     {1, 3},
     {1, 3, 3, 4, 1},
     [](ce::CCodeEditDefaultControler& c) { c.onUnindent(); }},
    {"upper case over lines",
     L"ab\ncd\nef",
     {1, 2},
     {1, 2, 3, 2, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onMakeOpositeCaseText(); }},
    {"move lines down",
     L"one\ntwo\nthree\nfour",
     {2, 2},
     {2, 1, 2, 3, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onMoveText(1, 1, 3, 1, 0, 4, 1); }},
    {"move lines up",
     L"one\ntwo\nthree\nfour",
     {2, 2},
     {},
     [](ce::CCodeEditDefaultControler& c) { c.onMoveText(3, 1, 4, 5, 0, 1, 2); }},
    {"insert a column past the last line",
     L"ab\ncd",
     {1, 1},
     {},
     [](ce::CCodeEditDefaultControler& c) { c.onInsertText(qs(L"1\n2\n3\n"), 1, 2, 1); }},
    {"type over a selection",
     L"abc\ndef",
     {2, 2},
     {1, 2, 2, 2, 0},
     [](ce::CCodeEditDefaultControler& c) { c.onInsertText(qs(L"X\nY")); }},
    {"insert a template in virtual space",
     L"ab\ncd",
     {1, 1},
     {},
     [](ce::CCodeEditDefaultControler& c) { c.onInsertTemplate(2, 6, L"proc.tpl"); }},
    {"cut a block",
     L"abc\ndef\nghi",
     {1, 1},
     {1, 2, 3, 3, 1},
     [](ce::CCodeEditDefaultControler& c) { c.onCutText(0, 0, 0, 0); }},
};

void prepare(ce::CCodeEdit& edit, const FailureCase& c)
{
    ce::CCodeEditModel& m = *edit.getModel();
    m.setLineComment(L"--");
    m.getTemplates().load(testsupport::dataPath("ce/widget/data/assist/templates"));
    edittest::prepare(edit, c.text, c.cursor, c.selection);
    // A recorded command before, and a bookmark on the last line, which
    // moves when lines come and go before it.
    edit.insertBookmark(m.doGetLinesCount(), std::string());
    m.doSetVirtualSpaces(true);
}

TEST(FailingCommands, AFailureAtAnyStepLeavesEverythingAsBefore)
{
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        unsigned steps = 0;
        {
            ce::CCodeEdit edit(nullptr);
            ce::CCodeEditDefaultControler controler(&edit);
            prepare(edit, c);
            FailAtStep counting(0);
            c.command(controler);
            steps = counting.seen();
        }
        ASSERT_GE(steps, 1u);
        for (unsigned step = 1; step <= steps; ++step) {
            SCOPED_TRACE("failing at step " + std::to_string(step) + " of " +
                         std::to_string(steps));
            ce::CCodeEdit edit(nullptr);
            ce::CCodeEditDefaultControler controler(&edit);
            prepare(edit, c);
            const State before = State::of(edit);
            {
                FailAtStep failing(step);
                EXPECT_THROW(c.command(controler), std::runtime_error);
            }
            EXPECT_EQ(before, State::of(edit));
            ce::CCodeEditModel& m = *edit.getModel();
            EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
            // The command runs whole afterwards, and one undo takes it back.
            c.command(controler);
            edit.Undo();
            EXPECT_EQ(before.edit.text, edittest::textOf(edit));
        }
    }
}

// A regular expression that becomes too complex on a long line fails the
// search after three replacements: they are taken back.
TEST(FailingCommands, AReplaceAllThatGivesUpOnALongLineReplacesNothing)
{
    ce::CCodeEdit edit(nullptr);
    const std::wstring text = L"a:\nb:\nc:\n" + std::wstring(22, L'w');
    edittest::setText(edit, text);
    edit.moveTextCursor(1, 1);
    const State before = State::of(edit);
    EXPECT_THROW(edit.replace(L"(\\w+)*\\:", L"X", ce::FindRegularExpression | ce::FindReplaceAll),
                 std::runtime_error);
    EXPECT_EQ(text, edittest::textOf(edit));
    EXPECT_EQ(before, State::of(edit));
    EXPECT_FALSE(edit.UndoPossible());
}

} // namespace
