/*
 * Runs scripted commands through a CCommandHistory and checks the resulting text, cursor, modified
 * flag, notifier events and the number of Do calls. InsertCmd passes true to the CCommand
 * constructor and MoveCmd passes false. The cases show that only the true ones mark the history
 * modified and act as undo and redo stops. Fixture owns the document, the history and a notifier,
 * and turns a script into calls on the history. The table cases run once with the notifier
 * attached and once without. The remaining tests cover a throwing Do, descriptions, composite
 * misuse and the guard, and the single event from Clear.
 */
#include "ce/model/CCommandHistory.h"
#include "bsc/CCommand.h"
#include "bsc/CCompositeGuard.h"
#include "cpp/KGenericNotifier.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using ce::CCommandHistory;

namespace {

// A stand-in for the document: text that commands append to, and a cursor.
struct Doc
{
    std::string text;
    int cursor = 0;
    // Redo calls Do again, so "ia U R" ends with runs at 2.
    int runs = 0; // every Do of every command
};

class InsertCmd : public bsc::CCommand
{
public:
    InsertCmd(Doc& doc, char c) : CCommand(true), m_doc(doc), m_c(c) {}
    void Do() override
    {
        ++m_doc.runs;
        m_doc.text += m_c;
    }
    void Undo() override
    {
        // Undo checks that the last character is its own, so undoing out of order fails the test.
        // The ASSERT returns early, before pop_back.
        ASSERT_FALSE(m_doc.text.empty());
        ASSERT_EQ(m_doc.text.back(), m_c);
        m_doc.text.pop_back();
    }
    std::string Description() const override { return std::string("Insert ") + m_c; }

private:
    Doc& m_doc;
    char m_c;
};

class MoveCmd : public bsc::CCommand
{
public:
    MoveCmd(Doc& doc, int to) : CCommand(false), m_doc(doc), m_to(to) {}
    void Do() override
    {
        ++m_doc.runs;
        // The cursor is captured at each Do, so Undo restores the position from just before this
        // move, even after a redo.
        m_from = m_doc.cursor;
        m_doc.cursor = m_to;
    }
    void Undo() override { m_doc.cursor = m_from; }

private:
    Doc& m_doc;
    int m_to, m_from = 0;
};

class ThrowingCmd : public bsc::CCommand
{
public:
    explicit ThrowingCmd(bool* destroyed) : CCommand(true), m_destroyed(destroyed) {}
    // The flag lets a test see that the history deleted the command after its Do threw.
    ~ThrowingCmd() override { *m_destroyed = true; }
    void Do() override { throw std::runtime_error("cannot do"); }
    void Undo() override {}

private:
    bool* m_destroyed;
};

struct Fixture
{
    Doc doc;
    CCommandHistory history;
    cpp::KGenericNotifier notifier;
    int events = 0;

    explicit Fixture(bool withNotifier)
    {
        // The handler is subscribed even when the notifier is never attached. Without a notifier,
        // a count of 0 then shows the history announced nothing. Each announcement carries a null
        // payload.
        notifier.subscribe("ModifiedFlagChanged", 1, [this](cpp::KNotifierDataPtr p) {
            EXPECT_EQ(p, nullptr);
            ++events;
        });
        if (withNotifier)
            history.setNotifier(&notifier);
    }

    // Runs a script of blank-separated steps: iX insert X, mN move the cursor
    // to N, U undo, R redo, S save (clear the modified flag), C clear,
    // ( open a composite, ) close it.
    void run(const std::string& script)
    {
        std::istringstream steps(script);
        std::string step;
        // The stream yields only non-empty blank-separated tokens, so step[0] always exists. A
        // bare "i" makes at(1) throw, and a bare "m" makes stoi throw.
        while (steps >> step) {
            switch (step[0]) {
            case 'i':
                history.Execute(new InsertCmd(doc, step.at(1)));
                break;
            case 'm':
                history.Execute(new MoveCmd(doc, std::stoi(step.substr(1))));
                break;
            case 'U':
                history.Undo();
                break;
            case 'R':
                history.Redo();
                break;
            case 'S':
                history.ClearModifiedFlag();
                break;
            case 'C':
                history.Clear();
                break;
            case '(':
                // A failed ASSERT or FAIL returns from run only, so the rest of the script is
                // skipped while the test goes on.
                ASSERT_TRUE(history.CompositeBegin(false));
                break;
            case ')':
                history.CompositeEnd("Group");
                break;
            default:
                FAIL() << "bad step " << step;
            }
        }
    }
};

struct HistoryCase
{
    const char* name;
    const char* script;
    const char* text;
    int cursor;
    bool modified;
    int events; // "ModifiedFlagChanged" announcements, with a notifier set
    int runs;   // Do calls in all
};

// As a trace, "ia S m1 m2" inserts a (1 run), then S clears the flag with one event. The two moves
// leave the history unmodified and move the cursor to 2, for 3 runs. In "ia U R" the undo returns
// to the clean state and the redo leaves it, giving 2 events. The composite redo case has 4 Do
// calls when first executed and 4 more when redone, 8 in all.
const HistoryCase historyCases[] = {
    // One undo reverts the moves after the last text change, and that change.
    {"undo to last change", "ia ib ic m1 m2 U", "ab", 0, true, 0, 5},
    {"commands alone announce nothing", "ia ib", "ab", 0, true, 0, 2},
    {"clean through moves", "m1 m2", "", 2, false, 0, 2},
    {"saved then moves", "ia S m1 m2", "a", 2, false, 1, 3},
    {"save A, edit, save B, undo to A", "ia S ib S U", "a", 0, true, 3, 2},
    {"undo back to the saved empty text", "ia U", "", 0, false, 1, 1},
    {"redo", "ia U R", "a", 0, true, 2, 2},
    {"back to the saved state by redo", "ia ib S U R", "ab", 0, false, 3, 3},
    {"undo past the start is safe", "ia ib U U U U", "", 0, false, 1, 2},
    {"undo with only moves left", "m1 m2 U U", "", 0, false, 0, 2},
    {"undo of a move and a saved insert", "ia S m1 U", "", 0, true, 2, 2},
    // Redo stops after the insert; the move after it needs a second redo.
    {"redo stops at the change", "ia m1 U R", "a", 0, true, 2, 3},
    {"second redo takes the moves", "ia m1 U R R", "a", 1, true, 2, 4},
    {"redo past the end is safe", "ia U R R R", "a", 0, true, 2, 2},
    {"clear makes a clean history modified", "C", "", 0, true, 1, 0},
    {"clear of a modified history", "ia C", "a", 0, true, 0, 1},
    {"save with nothing done", "S", "", 0, false, 0, 0},
    {"save after clear", "ia C S", "a", 0, false, 1, 1},
    // Composites: nothing runs twice; one undo takes the whole group.
    {"nested composites", "( ia ( ib m3 ) ic )", "abc", 3, true, 0, 4},
    {"undo of a composite", "ix ( ia ( ib m3 ) ic ) U", "x", 0, true, 0, 5},
    {"redo of a composite", "( ia ( ib m3 ) ic ) U R", "abc", 3, true, 2, 8},
    {"a new command drops the undone ones", "ia ib U ic U R", "ac", 0, true, 0, 4},
};

} // namespace

TEST(CCommandHistory, Scenarios)
{
    for (const auto& c : historyCases) {
        // Each case must give the same text, cursor, flag and runs whether or not a notifier is
        // attached.
        for (const bool withNotifier : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withNotifier ? "" : " (no notifier)"));
            Fixture f(withNotifier);
            f.run(c.script);
            EXPECT_EQ(f.doc.text, c.text);
            EXPECT_EQ(f.doc.cursor, c.cursor);
            EXPECT_EQ(f.history.IsModified(), c.modified);
            EXPECT_EQ(f.events, withNotifier ? c.events : 0);
            EXPECT_EQ(f.doc.runs, c.runs);
        }
    }
}

TEST(CCommandHistory, ThrowingDoIsNotRecorded)
{
    Fixture f(true);
    f.run("ia ib U");
    bool destroyed = false;
    // Execute owns the command it is given: when Do throws, the command is destroyed and not
    // recorded.
    EXPECT_THROW(f.history.Execute(new ThrowingCmd(&destroyed)), std::runtime_error);
    EXPECT_TRUE(destroyed);
    // The undone command is still there to redo, and nothing new to undo.
    EXPECT_TRUE(f.history.RedoPossible());
    f.run("R");
    EXPECT_EQ(f.doc.text, "ab");
    f.run("U U");
    EXPECT_EQ(f.doc.text, "");
    EXPECT_FALSE(f.history.UndoPossible());

    // Inside a composite the failing command is not collected either.
    destroyed = false;
    // The open composite so far holds only ix. After the throw, ")" closes it with ix alone, and
    // one undo removes that.
    f.run("( ix");
    EXPECT_THROW(f.history.Execute(new ThrowingCmd(&destroyed)), std::runtime_error);
    EXPECT_TRUE(destroyed);
    f.run(")");
    f.run("U");
    EXPECT_EQ(f.doc.text, "");
}

TEST(CCommandHistory, PossibleAndDescriptions)
{
    Fixture f(false);
    EXPECT_FALSE(f.history.UndoPossible());
    EXPECT_FALSE(f.history.RedoPossible());
    f.run("ia m1 ib m2 ic");
    // The seed entry shows that UndoDescriptions replaces the list rather than appending. The
    // result is most recent first and lists only the three inserts, not the two moves.
    std::vector<std::string> list{"stale"};
    f.history.UndoDescriptions(&list, 10);
    EXPECT_EQ(list, (std::vector<std::string>{"Insert c", "Insert b", "Insert a"}));
    f.history.UndoDescriptions(&list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"Insert c", "Insert b"}));
    f.history.UndoDescriptions(&list, 0);
    EXPECT_TRUE(list.empty());
    f.run("U U");
    f.history.RedoDescriptions(&list, 5);
    // Redo descriptions run in redo order, next redo first.
    EXPECT_EQ(list, (std::vector<std::string>{"Insert b", "Insert c"}));
    EXPECT_TRUE(f.history.UndoPossible());
    EXPECT_TRUE(f.history.RedoPossible());
    EXPECT_THROW(f.history.UndoDescriptions(nullptr, 1), std::invalid_argument);

    // A closed composite is described by the name passed to CompositeEnd.
    f.run("( ix ) ");
    f.history.UndoDescriptions(&list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"Group"}));

    EXPECT_TRUE(f.history.ExecutePossible());
    EXPECT_EQ(f.history.ParentExecutorGet(), nullptr);
    EXPECT_FALSE(f.history.HasSizeLimit());
}

TEST(CCommandHistory, CompositeMisuseAndGuard)
{
    Fixture f(false);
    EXPECT_THROW(f.history.CompositeEnd("x"), std::logic_error);
    EXPECT_THROW(f.history.Execute(nullptr), std::invalid_argument);

    // No guard set: asking allows the composite.
    EXPECT_TRUE(f.history.CompositeBegin(true));
    f.run("ia");
    EXPECT_FALSE(f.history.UndoPossible());
    EXPECT_FALSE(f.history.RedoPossible());
    // While a composite is open, nothing can be undone or redone, and both calls throw.
    EXPECT_THROW(f.history.Undo(), std::logic_error); // would undo under the open group
    EXPECT_THROW(f.history.Redo(), std::logic_error);
    f.run(")");
    EXPECT_TRUE(f.history.UndoPossible());

    struct Guard : bsc::CCompositeGuard
    {
        bool allow = false;
        int asked = 0;
        bool CompositeAllowed() override
        {
            ++asked;
            return allow;
        }
    } guard;
    f.history.CompositeGuardSet(&guard);
    // A refused begin opens nothing, so the following end has no group to close.
    EXPECT_FALSE(f.history.CompositeBegin(true));
    EXPECT_THROW(f.history.CompositeEnd("x"), std::logic_error); // nothing was opened
    // Passing false skips the guard, so asked stays at 1.
    EXPECT_TRUE(f.history.CompositeBegin(false));                // not asked
    EXPECT_EQ(guard.asked, 1);
    f.run(")");
    guard.allow = true;
    EXPECT_TRUE(f.history.CompositeBegin(true));
    f.run(")");
}

TEST(CCommandHistory, ClearSendsExactlyOneEvent)
{
    Fixture f(true);
    f.run("C C");
    EXPECT_EQ(f.events, 1); // the second clear changes nothing
    EXPECT_TRUE(f.history.IsModified());
    EXPECT_FALSE(f.history.UndoPossible());
    // Detaching the notifier stops later events but not the flag change itself.
    f.history.setNotifier(nullptr);
    EXPECT_EQ(f.history.getNotifier(), nullptr);
    f.run("S");
    EXPECT_EQ(f.events, 1); // no notifier, no event
    EXPECT_FALSE(f.history.IsModified());
}
