/*
 * Groups commands that already ran into one command that does them in order and undoes them in
 * reverse. If a part fails, the parts already handled are reversed before the exception leaves.
 * The composite is modifying when any part is and undoable when all parts are.
 */
#include "bsc/CCompositeCommand.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

namespace bsc {

// Passes false because IsModifying is worked out from the parts.
CCompositeCommand::CCompositeCommand() : CCommand(false) {}

CCompositeCommand::~CCompositeCommand() = default;

void CCompositeCommand::push_back(CCommand* command)
{
    if (!command)
        throw std::invalid_argument("null command");
    boost::shared_ptr<CCommand> owned(command);
    m_commands.push_back(owned);
}

void CCompositeCommand::DescriptionSet(const std::string& description)
{
    m_description = description;
}

namespace {

// Runs one part of a take-back: one that fails is reported, and neither
// stops the others nor hides the error that started the take-back.
template <class F> void takeBack(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        qWarning("CCompositeCommand: a failed part was not taken back: %s", e.what());
    } catch (...) {
        qWarning("CCompositeCommand: a failed part was not taken back");
    }
}

} // namespace

void CCompositeCommand::Do()
{
    // done counts the parts that finished. Example: with three parts, if part 2 throws then done
    // is 2, and parts 1 and 0 are undone in that order.
    std::size_t done = 0;
    try {
        for (; done < m_commands.size(); ++done)
            m_commands[done]->Do();
    } catch (...) {
        while (done > 0)
            takeBack([&] { m_commands[--done]->Undo(); });
        throw;
    }
}

void CCompositeCommand::Undo()
{
    // Parts at index left and above have been undone. Example: with three parts, if part 1 throws
    // then left is 2, and only part 2 is done again.
    std::size_t left = m_commands.size();
    try {
        for (; left > 0; --left)
            m_commands[left - 1]->Undo();
    } catch (...) {
        for (std::size_t i = left; i < m_commands.size(); ++i)
            takeBack([&] { m_commands[i]->Do(); });
        throw;
    }
}

bool CCompositeCommand::IsModifying() const
{
    return std::any_of(m_commands.begin(), m_commands.end(),
                       [](const boost::shared_ptr<CCommand>& c) { return c->IsModifying(); });
}

bool CCompositeCommand::IsUndoAble() const
{
    // An empty composite is undoable but not modifying, since all_of is true and any_of is false
    // on an empty range.
    return std::all_of(m_commands.begin(), m_commands.end(),
                       [](const boost::shared_ptr<CCommand>& c) { return c->IsUndoAble(); });
}

std::string CCompositeCommand::Description() const
{
    return m_description;
}

} // namespace bsc
