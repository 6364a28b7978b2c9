#include "ce/model/commands/COneShotCommand.h"

namespace ce {

COneShotCommand::COneShotCommand() : bsc::CCommand(false) {}

COneShotCommand::~COneShotCommand() = default;

void COneShotCommand::Do()
{
    // Marked first: an action that fails is not tried again by a redo.
    if (m_ran)
        return;
    m_ran = true;
    act();
}

void COneShotCommand::Undo() {}

} // namespace ce
