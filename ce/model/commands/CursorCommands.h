// Commands that move the cursor or set the selection. They change no text:
// they run in read-only mode too, undo and redo pass over them, and their
// Undo does nothing.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

namespace ce {

class CCodeEdit;

// Moves the cursor by a movement code (or to the line and column given with
// code 0) and ends the selection, unless a drag of text is under way.
class CODEEDIT_EXPORT CCmdMoveTextCursor : public bsc::CCommand
{
public:
    CCmdMoveTextCursor(CCodeEdit* edit, unsigned int line, unsigned int column, int movement);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
    unsigned int m_column;
    int m_movement;
};

// Sets or extends the selection; only its first run selects, so a redo
// changes nothing.
class CODEEDIT_EXPORT CCmdSelectText : public bsc::CCommand
{
public:
    CCmdSelectText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                   unsigned int c2, int mode, int movement);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_l1, m_c1, m_l2, m_c2;
    bool m_firstRun = true;
    int m_mode;
    int m_movement;
};

} // namespace ce
