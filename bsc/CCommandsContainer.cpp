#include "bsc/CCommandsContainer.h"

#include <stdexcept>

namespace bsc {

CCommandsContainer::CCommandsContainer() = default;

CCommandsContainer::~CCommandsContainer() = default;

void CCommandsContainer::push_back(CCommand* command, bool* /*emptySaved*/)
{
    if (!command)
        throw std::invalid_argument("null command");
    boost::shared_ptr<CCommand> owned(command);
    const bool undoAble = owned->IsUndoAble();
    m_done.push_back(Entry{owned, undoAble});
    if (undoAble)
        ++m_undoAbleDone;
    m_undone.clear();
    m_undoAbleUndone = 0;
}

CCommand& CCommandsContainer::back()
{
    if (m_done.empty())
        throw std::logic_error("no done command");
    return *m_done.back().command;
}

const CCommand& CCommandsContainer::back() const
{
    return const_cast<CCommandsContainer*>(this)->back();
}

CCommand& CCommandsContainer::backUndone()
{
    if (m_undone.empty())
        throw std::logic_error("no undone command");
    return *m_undone.back().command;
}

const CCommand& CCommandsContainer::backUndone() const
{
    return const_cast<CCommandsContainer*>(this)->backUndone();
}

void CCommandsContainer::Undo()
{
    if (m_done.empty())
        throw std::logic_error("nothing to undo");
    m_undone.reserve(m_undone.size() + 1); // the moves below cannot fail
    // The command leaves its list before it runs and is kept alive by this
    // copy: while it runs it may record others (a dialog's jump), which
    // changes the lists under it.
    const Entry entry = m_done.back();
    m_done.pop_back();
    if (entry.undoAble)
        --m_undoAbleDone;
    try {
        entry.command->Undo();
    } catch (...) {
        m_done.push_back(entry); // room left by the pop
        if (entry.undoAble)
            ++m_undoAbleDone;
        throw;
    }
    m_undone.push_back(entry);
    if (entry.undoAble)
        ++m_undoAbleUndone;
}

void CCommandsContainer::Redo()
{
    if (m_undone.empty())
        throw std::logic_error("nothing to redo");
    m_done.reserve(m_done.size() + 1);
    // As in Undo: a command that records others while it runs (a go-to
    // dialog opened again) empties the redo list under it; it then follows
    // what it recorded, as on its first run.
    const Entry entry = m_undone.back();
    m_undone.pop_back();
    if (entry.undoAble)
        --m_undoAbleUndone;
    try {
        entry.command->Do();
    } catch (...) {
        m_undone.push_back(entry);
        if (entry.undoAble)
            ++m_undoAbleUndone;
        throw;
    }
    m_done.push_back(entry);
    if (entry.undoAble)
        ++m_undoAbleDone;
}

void CCommandsContainer::describe(const std::vector<Entry>& list,
                                  std::vector<std::string>* descriptions, int number)
{
    if (!descriptions)
        throw std::invalid_argument("null description list");
    descriptions->clear();
    for (auto it = list.rbegin(); it != list.rend() && int(descriptions->size()) < number; ++it)
        if (it->command->IsModifying())
            descriptions->push_back(it->command->Description());
}

void CCommandsContainer::UndoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    describe(m_done, descriptions, number);
}

void CCommandsContainer::RedoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    describe(m_undone, descriptions, number);
}

bool CCommandsContainer::ClearModifiedFlag()
{
    for (const Entry& e : m_done)
        e.command->SavedSet(false);
    for (const Entry& e : m_undone)
        e.command->SavedSet(false);
    if (m_done.empty())
        return true;
    m_done.back().command->SavedSet(true);
    return false;
}

void CCommandsContainer::clear()
{
    m_done.clear();
    m_undone.clear();
    m_undoAbleDone = 0;
    m_undoAbleUndone = 0;
}

} // namespace bsc
