/*
 * Supplies an empty Undo and a dynamic_cast test that lets callers tell these commands apart from
 * recorded ones.
 */
#include "ce/model/commands/CDirectCommand.h"

namespace ce {

CDirectCommand::CDirectCommand(bool modifying) : bsc::CCommand(modifying) {}

CDirectCommand::~CDirectCommand() = default;

void CDirectCommand::Undo() {}

bool CDirectCommand::isDirect(const bsc::CCommand& command)
{
    return dynamic_cast<const CDirectCommand*>(&command) != nullptr;
}

} // namespace ce
