#include "bsc/CCommandsContainer.h"
#include "bsc/CCompositeCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Logs "do X" / "undo X"; fails on demand.
class LogCmd : public bsc::CCommand
{
public:
    LogCmd(std::vector<std::string>& log, std::string name, bool modifying = true)
        : CCommand(modifying), m_log(log), m_name(std::move(name))
    {
    }
    void Do() override
    {
        if (failDo)
            throw std::runtime_error("do " + m_name);
        m_log.push_back("do " + m_name);
    }
    void Undo() override
    {
        if (failUndo)
            throw std::runtime_error("undo " + m_name);
        m_log.push_back("undo " + m_name);
    }
    std::string Description() const override { return m_name; }
    bool failDo = false, failUndo = false;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class NotUndoAble : public LogCmd
{
public:
    using LogCmd::LogCmd;
    bool IsUndoAble() const override { return false; }
};

using Log = std::vector<std::string>;

} // namespace

TEST(CCommand, Defaults)
{
    Log log;
    LogCmd cmd(log, "a", false);
    EXPECT_FALSE(cmd.IsModifying());
    EXPECT_TRUE(cmd.IsUndoAble());
    EXPECT_FALSE(cmd.extend(&cmd));
    EXPECT_FALSE(cmd.SavedGet());
    cmd.SavedSet(true);
    EXPECT_TRUE(cmd.SavedGet());
    bsc::CCompositeCommand empty;
    EXPECT_EQ(empty.Description(), "");
    EXPECT_FALSE(empty.IsModifying());
}

TEST(CCompositeCommand, DoesInOrderUndoesInReverse)
{
    Log log;
    bsc::CCompositeCommand group;
    group.push_back(new LogCmd(log, "a", false));
    group.push_back(new LogCmd(log, "b", false));
    EXPECT_FALSE(group.IsModifying());
    group.push_back(new LogCmd(log, "c", true));
    EXPECT_TRUE(group.IsModifying()); // any part modifying
    EXPECT_TRUE(group.IsUndoAble());
    group.DescriptionSet("Group");
    EXPECT_EQ(group.Description(), "Group");
    EXPECT_TRUE(log.empty()); // push_back does not run anything

    group.Undo();
    group.Do();
    EXPECT_EQ(log, (Log{"undo c", "undo b", "undo a", "do a", "do b", "do c"}));

    group.push_back(new NotUndoAble(log, "n"));
    EXPECT_FALSE(group.IsUndoAble()); // every part must be undoable
    EXPECT_THROW(group.push_back(nullptr), std::invalid_argument);
}

TEST(CCompositeCommand, FailingPartRollsBackTheOthers)
{
    Log log;
    bsc::CCompositeCommand group;
    group.push_back(new LogCmd(log, "a"));
    auto* b = new LogCmd(log, "b");
    group.push_back(b);
    group.push_back(new LogCmd(log, "c"));

    group.Undo();
    log.clear();
    b->failDo = true;
    EXPECT_THROW(group.Do(), std::runtime_error);
    EXPECT_EQ(log, (Log{"do a", "undo a"})); // not left half done
    b->failDo = false;

    group.Do();
    log.clear();
    b->failUndo = true;
    EXPECT_THROW(group.Undo(), std::runtime_error);
    EXPECT_EQ(log, (Log{"undo c", "do c"}));
}

// A part whose take-back fails itself does not hide the error that began
// it, nor keep the other parts from going back.
TEST(CCompositeCommand, APartThatCannotBeTakenBackHidesNoError)
{
    Log log;
    bsc::CCompositeCommand group;
    group.push_back(new LogCmd(log, "a"));
    auto* b = new LogCmd(log, "b");
    group.push_back(b);
    auto* c = new LogCmd(log, "c");
    group.push_back(c);
    group.Undo();
    log.clear();

    c->failDo = true;
    b->failUndo = true;
    try {
        group.Do();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("do c", e.what());
    }
    EXPECT_EQ(log, (Log{"do a", "do b", "undo a"}));

    // Undoing: b cannot be undone, and c cannot be done again.
    c->failDo = b->failUndo = false;
    group.Do();
    log.clear();
    b->failUndo = true;
    c->failDo = true;
    try {
        group.Undo();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("undo b", e.what());
    }
    EXPECT_EQ(log, (Log{"undo c"}));
}

TEST(CCommandsContainer, DoneAndUndoneLists)
{
    Log log;
    bool emptySaved = true;
    bsc::CCommandsContainer c;
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(c.emptyUndone());
    EXPECT_FALSE(c.AnyUndoAble());
    EXPECT_THROW(c.back(), std::logic_error);
    EXPECT_THROW(c.backUndone(), std::logic_error);
    EXPECT_THROW(c.Undo(), std::logic_error);
    EXPECT_THROW(c.Redo(), std::logic_error);

    c.push_back(new LogCmd(log, "a"), &emptySaved);
    c.push_back(new LogCmd(log, "b"), &emptySaved);
    EXPECT_TRUE(log.empty()); // recorded, not run
    EXPECT_EQ(c.back().Description(), "b");
    c.Undo();
    EXPECT_EQ(c.backUndone().Description(), "b");
    EXPECT_EQ(c.back().Description(), "a");
    EXPECT_TRUE(c.AnyUndoAbleUndone());
    c.Redo();
    c.Undo();
    EXPECT_EQ(log, (Log{"undo b", "do b", "undo b"}));

    // A new command drops the undone ones.
    c.push_back(new NotUndoAble(log, "n"), &emptySaved);
    EXPECT_TRUE(c.emptyUndone());
    EXPECT_FALSE(c.AnyUndoAbleUndone());
    c.Undo();
    EXPECT_FALSE(c.AnyUndoAbleUndone()); // only the one that cannot be undone
    EXPECT_TRUE(c.AnyUndoAble());
    c.Undo();
    EXPECT_FALSE(c.AnyUndoAble());
    EXPECT_TRUE(c.AnyUndoAbleUndone());
}

TEST(CCommandsContainer, FailingUndoOrRedoKeepsTheCommandWhereItWas)
{
    Log log;
    bool emptySaved = true;
    bsc::CCommandsContainer c;
    auto* a = new LogCmd(log, "a");
    c.push_back(a, &emptySaved);
    a->failUndo = true;
    EXPECT_THROW(c.Undo(), std::runtime_error);
    EXPECT_EQ(&c.back(), a);
    EXPECT_TRUE(c.emptyUndone());
    a->failUndo = false;
    c.Undo();
    a->failDo = true;
    EXPECT_THROW(c.Redo(), std::runtime_error);
    EXPECT_EQ(&c.backUndone(), a);
    EXPECT_TRUE(c.empty());
}

TEST(CCommandsContainer, ClearModifiedFlagMarksOnlyTheNewest)
{
    Log log;
    bool emptySaved = true;
    bsc::CCommandsContainer c;
    EXPECT_TRUE(c.ClearModifiedFlag()); // nothing done: the empty list is saved
    auto* a = new LogCmd(log, "a");
    auto* b = new LogCmd(log, "b");
    auto* x = new LogCmd(log, "x");
    c.push_back(a, &emptySaved);
    c.push_back(b, &emptySaved);
    c.push_back(x, &emptySaved);
    x->SavedSet(true);
    c.Undo(); // x undone, still marked
    EXPECT_FALSE(c.ClearModifiedFlag());
    EXPECT_FALSE(a->SavedGet());
    EXPECT_TRUE(b->SavedGet());
    EXPECT_FALSE(x->SavedGet());

    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(c.emptyUndone());
    EXPECT_FALSE(c.AnyUndoAble());
}

namespace {

// Records a new command into the container each time it runs, as a go-to
// dialog command does when the user picks a line.
class RecordingCmd : public LogCmd
{
public:
    RecordingCmd(Log& log, bsc::CCommandsContainer& container)
        : LogCmd(log, "dialog", false), m_log(log), m_container(container)
    {
    }
    void Do() override
    {
        LogCmd::Do();
        m_container.push_back(new LogCmd(m_log, "jump", false), nullptr);
    }

private:
    Log& m_log;
    bsc::CCommandsContainer& m_container;
};

} // namespace

// The redo list empties under the running command; the command survives
// and follows what it recorded, as on its first run.
TEST(CCommandsContainer, RedoOfACommandThatRecordsAnother)
{
    Log log;
    bsc::CCommandsContainer c;
    c.push_back(new LogCmd(log, "x"), nullptr);
    c.push_back(new RecordingCmd(log, c), nullptr);
    c.push_back(new LogCmd(log, "y"), nullptr);
    c.Undo();
    c.Undo();
    log.clear();
    c.Redo();
    EXPECT_EQ((Log{"do dialog"}), log);
    EXPECT_TRUE(c.emptyUndone()); // y went with the new record
    EXPECT_EQ("dialog", c.back().Description());
    c.Undo();
    EXPECT_EQ("jump", c.back().Description());
}
