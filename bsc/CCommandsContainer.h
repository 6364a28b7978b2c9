// The done and undone commands of a history.
//
// push_back records a command that the caller runs itself; Undo and Redo move
// the newest command between the two lists and run it. A new command clears
// the undone list.
#pragma once

#include "bsc/CCommand.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace bsc {

class CODEEDIT_EXPORT CCommandsContainer
{
public:
    CCommandsContainer();
    ~CCommandsContainer();
    CCommandsContainer(const CCommandsContainer&) = delete;
    CCommandsContainer& operator=(const CCommandsContainer&) = delete;

    // Takes ownership of the command and makes it the newest done one; it
    // does not run it. The undone commands are dropped. emptySaved names the
    // owner's flag for the saved state of the empty list; the container
    // keeps every command, so it never has to change that flag.
    void push_back(CCommand* command, bool* emptySaved);

    // No command is done.
    bool empty() const { return m_done.empty(); }
    // The newest done command; std::logic_error when there is none.
    CCommand& back();
    const CCommand& back() const;
    // The newest undone command; std::logic_error when there is none.
    CCommand& backUndone();
    const CCommand& backUndone() const;
    bool emptyUndone() const { return m_undone.empty(); }

    // Undoes the newest done command and makes it the newest undone one;
    // std::logic_error when nothing is done. A command whose Undo throws
    // stays done.
    void Undo();
    // Runs the newest undone command again and makes it the newest done one;
    // std::logic_error when nothing is undone. A command whose Do throws
    // stays undone.
    void Redo();

    bool AnyUndoAble() const { return m_undoAbleDone > 0; }
    bool AnyUndoAbleUndone() const { return m_undoAbleUndone > 0; }

    // Fill the list with the descriptions of the modifying commands that
    // Undo (Redo) would reach, nearest first, at most number of them. A null
    // list is refused with std::invalid_argument.
    void UndoDescriptions(std::vector<std::string>* descriptions, int number) const;
    void RedoDescriptions(std::vector<std::string>* descriptions, int number) const;

    // The document has been saved: the newest done command becomes the only
    // one marked saved. Returns whether the empty list is now the saved
    // state, that is whether no command is done.
    bool ClearModifiedFlag();
    // Drops every done and undone command.
    void clear();

private:
    struct Entry
    {
        boost::shared_ptr<CCommand> command;
        bool undoAble;
    };
    static void describe(const std::vector<Entry>& list, std::vector<std::string>* descriptions,
                         int number);

    std::vector<Entry> m_done;   // oldest first
    std::vector<Entry> m_undone; // the most recently undone last
    std::size_t m_undoAbleDone = 0;
    std::size_t m_undoAbleUndone = 0;
};

} // namespace bsc
