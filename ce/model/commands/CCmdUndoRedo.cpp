/*
 * Undo and redo commands forward to the widget's model. Each checks doUndoPossible or
 * doRedoPossible first, so an empty history is a no-op.
 */
#include "ce/model/commands/CCmdUndoRedo.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

// Passed to CCommand as not modifying.
CCmdUndo::CCmdUndo(CCodeEdit* edit) : CDirectCommand(false), m_edit(edit) {}

void CCmdUndo::Do()
{
    CCodeEditModel* model = m_edit->getModel();
    if (model->doUndoPossible())
        model->doUndo();
}

CCmdRedo::CCmdRedo(CCodeEdit* edit) : CDirectCommand(false), m_edit(edit) {}

void CCmdRedo::Do()
{
    CCodeEditModel* model = m_edit->getModel();
    if (model->doRedoPossible())
        model->doRedo();
}

} // namespace ce
