/*
 * Implements the cursor and selection commands, each calling straight into the widget's model.
 * Neither keeps any record, so Undo has nothing to take back.
 */
#include "ce/model/commands/CursorCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdMoveTextCursor::CCmdMoveTextCursor(CCodeEdit* edit, unsigned int line, unsigned int column,
                                       int movement)
    : bsc::CCommand(false), m_edit(edit), m_line(line), m_column(column), m_movement(movement)
{
}

void CCmdMoveTextCursor::Do()
{
    CCodeEditModel* model = m_edit->getModel();
    model->doMoveTextCursor(m_line, m_column, m_movement);
    // A drag keeps the selection active; any other move ends it.
    if (!model->doIsDragAndDrop())
        model->doDeactivateSelection();
}

CCmdSelectText::CCmdSelectText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                               unsigned int c2, int mode, int movement)
    : bsc::CCommand(false), m_edit(edit), m_l1(l1), m_c1(c1), m_l2(l2), m_c2(c2), m_mode(mode),
      m_movement(movement)
{
}

void CCmdSelectText::Do()
{
    // After the first run, m_firstRun turns every later Do, such as a redo, into a no-op.
    if (!m_firstRun)
        return;
    m_edit->getModel()->doSelectText(m_l1, m_c1, m_l2, m_c2, m_mode, m_movement);
    m_firstRun = false;
}

} // namespace ce
