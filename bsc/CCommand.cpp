/*
 * Gives the default behaviour of every command: the modifying flag as given, undoable, no
 * description, a commands-UI update wanted, and no merging.
 */
#include "bsc/CCommand.h"

namespace bsc {

CCommand::CCommand(bool modifying) : m_modifying(modifying) {}

CCommand::~CCommand() = default;

bool CCommand::IsModifying() const
{
    return m_modifying;
}

bool CCommand::IsUndoAble() const
{
    return true;
}

std::string CCommand::Description() const
{
    return std::string();
}

bool CCommand::needsUpdateCommandsUI() const
{
    return true;
}

bool CCommand::extend(CCommand*)
{
    return false;
}

} // namespace bsc
