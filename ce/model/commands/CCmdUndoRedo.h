// Undo and redo as commands: the controler builds one, runs it once and
// drops it, so they are never recorded, refused in read-only mode or
// announced. Each acts only when the history has something to undo or redo.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdUndo : public bsc::CCommand
{
public:
    explicit CCmdUndo(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdRedo : public bsc::CCommand
{
public:
    explicit CCmdRedo(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

} // namespace ce
