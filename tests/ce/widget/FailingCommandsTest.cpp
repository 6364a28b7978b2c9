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
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/EditCodes.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCodeEdit.h"
#include "ce/widget/ICodeEditObserver.h"
#include "tests/cpp/TempFolder.h"
#include "tests/qtu/WarningCatcher.h"

#include <QLatin1String>
#include <QString>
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

// Counts the steps that changes keep (and the deleted texts that an undo
// puts back), and makes the chosen one fail (none for 0), or every one from
// there on; the hook goes with it.
class FailAtStep
{
public:
    explicit FailAtStep(unsigned step, bool onward = false) : m_step(step)
    {
        ce::CTextChangeRecord::setStepHook([this, onward] {
            ++m_seen;
            if (m_step != 0 && (m_seen == m_step || (onward && m_seen > m_step)))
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

// A host that hears of the model's changes and of the markers, and fails
// at its k-th notification (never for 0), or at every one from then on.
class FailingHost : public ce::CCodeEditModelObserver, public ce::ICodeEditObserver
{
public:
    FailingHost(ce::CCodeEdit& edit, unsigned failAt, bool onward = false)
        : m_edit(edit), m_failAt(failAt), m_onward(onward)
    {
        edit.getModel()->registerObserver(this);
        edit.registerObserver(this);
    }
    ~FailingHost() override
    {
        m_edit.uregisterObserver(this);
        m_edit.getModel()->uregisterObserver(this);
    }
    FailingHost(const FailingHost&) = delete;
    FailingHost& operator=(const FailingHost&) = delete;

    unsigned heard() const { return m_heard; }
    void disarm() { m_failAt = 0; }

    void notifyDataChanged() override { hear(); }
    void notifySizeOfDataChanged(unsigned, unsigned) override { hear(); }
    void notifyNewLines(unsigned, unsigned) override { hear(); }
    void notifyRemoveLines(unsigned, unsigned) override { hear(); }
    void notifyCursorPositionChanged(unsigned, unsigned) override { hear(); }
    void notifyCursorPositionChanged(ce::CCodeEdit*) override { hear(); }
    void notifyAddMarker(ce::CCodeEdit*, ce::CMarker*) override { hear(); }
    void notifyBeforeRemoveMarker(ce::CCodeEdit*, ce::CMarker*) override { hear(); }
    void notifyMoveMarker(ce::CCodeEdit*, ce::CMarker*) override { hear(); }

private:
    void hear()
    {
        ++m_heard;
        if (m_failAt != 0 && (m_heard == m_failAt || (m_onward && m_heard > m_failAt)))
            throw std::runtime_error("host failure " + std::to_string(m_heard));
    }

    ce::CCodeEdit& m_edit;
    unsigned m_failAt;
    bool m_onward;
    unsigned m_heard = 0;
};

// Runs `action`, which must fail with the host's own (first) error.
template <class Action> void expectHostFailure(Action&& action, const std::string& error)
{
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(error, e.what());
    }
}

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

// The points where the step hook is called while the case's command runs,
// or while it is undone.
unsigned hookCalls(const FailureCase& c, bool undo)
{
    ce::CCodeEdit edit(nullptr);
    ce::CCodeEditDefaultControler controler(&edit);
    prepare(edit, c);
    if (undo)
        c.command(controler);
    FailAtStep counting(0);
    if (undo)
        edit.Undo();
    else
        c.command(controler);
    return counting.seen();
}

TEST(FailingCommands, AFailureAtAnyStepLeavesEverythingAsBefore)
{
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        const unsigned steps = hookCalls(c, false);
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

// Sets an editor up, counts the host's notifications while `act` runs, then
// for each of them in turn (once, or at every one from there on, so that the
// take-back hears failures too) sets up a fresh editor, makes the host fail
// there, and checks that `act` failed with the host's own error and left
// everything as before; `then` goes on from there.
template <class SetUp, class Act, class Then>
void failAtEachNotification(SetUp setUp, Act act, Then then)
{
    unsigned notifications = 0;
    {
        ce::CCodeEdit edit(nullptr);
        ce::CCodeEditDefaultControler controler(&edit);
        setUp(edit, controler);
        FailingHost counting(edit, 0);
        act(edit, controler);
        notifications = counting.heard();
    }
    ASSERT_GE(notifications, 1u);
    for (bool onward : {false, true})
        for (unsigned k = 1; k <= notifications; ++k) {
            SCOPED_TRACE("failing at notification " + std::to_string(k) + " of " +
                         std::to_string(notifications) + (onward ? " and on" : ""));
            ce::CCodeEdit edit(nullptr);
            ce::CCodeEditDefaultControler controler(&edit);
            setUp(edit, controler);
            const State before = State::of(edit);
            FailingHost host(edit, k, onward);
            {
                // Failures while the change is taken back are reported,
                // and never replace the first.
                WarningCatcher warnings;
                expectHostFailure([&] { act(edit, controler); },
                                  "host failure " + std::to_string(k));
                for (const QString& warning : WarningCatcher::warnings())
                    EXPECT_EQ(0, warning.indexOf(QLatin1String("CTextChangeRecord: ")))
                        << warning.toStdString();
                if (!onward) {
                    EXPECT_TRUE(WarningCatcher::warnings().empty());
                }
            }
            host.disarm();
            EXPECT_EQ(before, State::of(edit));
            ce::CCodeEditModel& m = *edit.getModel();
            EXPECT_EQ(m.doGetLinesCount(), m.getRows().getRowsCount());
            then(edit, controler, before);
        }
}

// A host that fails at any of its notifications, inside a step or between
// steps: the command leaves everything as before; it runs whole afterwards,
// and one undo takes it back.
TEST(FailingCommands, AHostThatFailsAtAnyNotificationLeavesEverythingAsBefore)
{
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        failAtEachNotification(
            [&](ce::CCodeEdit& edit, ce::CCodeEditDefaultControler&) { prepare(edit, c); },
            [&](ce::CCodeEdit&, ce::CCodeEditDefaultControler& controler) { c.command(controler); },
            [&](ce::CCodeEdit& edit, ce::CCodeEditDefaultControler& controler,
                const State& before) {
                c.command(controler);
                edit.Undo();
                EXPECT_EQ(before.edit, State::of(edit).edit);
                EXPECT_EQ(before.bookmarks, State::of(edit).bookmarks);
            });
    }
}

// An undo or a redo that fails part way takes back what it did: the
// command stays done (undone), and the next undo (redo) works from there,
// never applying a step twice.
TEST(FailingCommands, AnUndoOrRedoThatFailsAtAnyNotificationIsTakenBack)
{
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        for (bool redo : {false, true}) {
            SCOPED_TRACE(redo ? "redo" : "undo");
            const auto undoOrRedo = [redo](ce::CCodeEdit& edit, bool again) {
                (redo != again) ? edit.Redo() : edit.Undo();
            };
            failAtEachNotification(
                [&](ce::CCodeEdit& edit, ce::CCodeEditDefaultControler& controler) {
                    prepare(edit, c);
                    c.command(controler);
                    if (redo)
                        edit.Undo();
                },
                [&](ce::CCodeEdit& edit, ce::CCodeEditDefaultControler&) {
                    undoOrRedo(edit, false);
                },
                [&](ce::CCodeEdit& edit, ce::CCodeEditDefaultControler&, const State& before) {
                    undoOrRedo(edit, false);
                    undoOrRedo(edit, true);
                    EXPECT_EQ(before, State::of(edit));
                });
        }
    }
}

// An undo that fails as it puts a deleted text back (its line checked, the
// text not yet in) is taken back and keeps the text: the next undo gives
// it back whole.
TEST(FailingCommands, AnUndoThatFailsBeforeADeletedTextIsBackKeepsTheText)
{
    unsigned allPoints = 0;
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        const unsigned points = hookCalls(c, true);
        allPoints += points;
        for (unsigned point = 1; point <= points; ++point) {
            SCOPED_TRACE("failing at " + std::to_string(point) + " of " + std::to_string(points));
            ce::CCodeEdit edit(nullptr);
            ce::CCodeEditDefaultControler controler(&edit);
            prepare(edit, c);
            const State start = State::of(edit);
            c.command(controler);
            const State done = State::of(edit);
            {
                FailAtStep failing(point);
                EXPECT_THROW(edit.Undo(), std::runtime_error);
            }
            EXPECT_EQ(done, State::of(edit));
            edit.Undo();
            EXPECT_EQ(start.edit, State::of(edit).edit);
            EXPECT_EQ(start.bookmarks, State::of(edit).bookmarks);
            edit.Redo();
            EXPECT_EQ(done.edit, State::of(edit).edit);
        }
    }
    EXPECT_GT(allPoints, 0u);
}

// A command whose take-back stops part way leaves text that the history
// does not know: the undo of the insertion before it finds other text in
// its range and refuses, deleting nothing.
TEST(FailingCommands, AnUndoRefusesToDeleteTextThatItDidNotInsert)
{
    ce::CCodeEdit edit(nullptr);
    edittest::prepare(edit, L"abc", {1, 1});
    edit.insertText(qs(L"XYZ"), 1, 1, 0);
    {
        // The replacement fails at its insertion, and its take-back as it
        // puts "Z" back.
        WarningCatcher warnings;
        FailAtStep failing(2, true);
        EXPECT_THROW(edit.replace(ce::CTextRange(1, 3, 1, 4), L"Q"), std::runtime_error);
        EXPECT_EQ(1, warnings.from(QStringLiteral("CTextChangeRecord: ")).size());
    }
    ASSERT_EQ(L"XYabc", edittest::textOf(edit));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            edit.Undo();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Undo does not fit the text", e.what());
        }
        EXPECT_EQ(L"XYabc", edittest::textOf(edit));
        EXPECT_TRUE(edit.UndoPossible());
    }
}

// A host that fails while a deletion takes a bookmark with its line: the
// lines and the bookmark come back, and the host gets its own error (not
// the cursor's "Bad line number" on a text that lost its lines).
TEST(FailingCommands, AHostThatFailsAsABookmarkGoesWithItsLineGetsItsOwnError)
{
    struct ThrowingHost : ce::ICodeEditObserver
    {
        void notifyBeforeRemoveMarker(ce::CCodeEdit*, ce::CMarker*) override
        {
            throw std::runtime_error("host failure");
        }
    };
    ce::CCodeEdit edit(nullptr);
    edittest::prepare(edit, L"one\ntwo\nthree\nfour", {4, 1});
    edit.insertBookmark(3, std::string());
    const State before = State::of(edit);
    ThrowingHost host;
    edit.registerObserver(&host);
    expectHostFailure([&] { edit.deleteText(2, 1, 4, 1); }, "host failure");
    edit.uregisterObserver(&host);
    EXPECT_EQ(before, State::of(edit));
}

// A redo on a text that changed under the history (a load that keeps it)
// fails where a step no longer fits, takes back the steps it applied and
// stays a redo: the next one fails the same way, never applying them twice.
TEST(FailingCommands, ARedoThatNoLongerFitsTheTextIsTakenBack)
{
    testsupport::TempFolder folder;
    const std::string path = folder.write("two.txt", "e\ne");
    ce::CCodeEdit edit(nullptr);
    edittest::setText(edit, L"e\ne\ne");
    edit.replace(L"e", L"X", ce::FindReplaceAll);
    ASSERT_EQ(L"X\nX\nX", edittest::textOf(edit));
    edit.Undo();
    ce::CCodeEditModel& m = *edit.getModel();
    m.loadFromFile(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            edit.Redo();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Bad line number", e.what());
        }
        EXPECT_EQ(L"e\ne", edittest::textOf(edit));
        EXPECT_EQ(ce::CPositionInText(1, 1), m.doGetTextCursorPosition());
    }
}

// A change that no command's run would learn could not be undone: the
// record refuses it before anything changes.
TEST(FailingCommands, ATextChangeOutsideACommandsRunIsRefused)
{
    ce::CCodeEdit edit(nullptr);
    edittest::prepare(edit, L"abc\ndef", {1, 2}, {1, 1, 2, 2, 0});
    const State before = State::of(edit);
    ce::CCodeEditModel& m = *edit.getModel();
    ce::CTextChangeRecord record;
    EXPECT_THROW(record.insert(m, L"x", 1, 1, ce::StreamText), std::logic_error);
    EXPECT_THROW(record.remove(m, 0, 0, 0, 0, ce::StreamText, 0), std::logic_error);
    EXPECT_THROW(record.indent(m, 1, 1, 1, true), std::logic_error);
    EXPECT_EQ(before, State::of(edit));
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
