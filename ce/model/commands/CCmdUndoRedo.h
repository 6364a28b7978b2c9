// Undo and redo as commands. They run at once wherever they are handed (see
// CDirectCommand): the controler runs them itself, and Execute runs them
// the same way, so the undone commands stay ready for a redo. Each acts
// only when the history has something to undo or redo.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/model/commands/CDirectCommand.h"

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdUndo : public CDirectCommand
{
public:
    explicit CCmdUndo(CCodeEdit* edit);
    void Do() override;

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdRedo : public CDirectCommand
{
public:
    explicit CCmdRedo(CCodeEdit* edit);
    void Do() override;

private:
    CCodeEdit* m_edit;
};

} // namespace ce
