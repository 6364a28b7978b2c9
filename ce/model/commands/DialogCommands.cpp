/*
 * Each command hands its single act call to the matching method of the widget. As one-shot
 * commands, a redo does not call it again, so no second dialog opens and no second print job
 * starts.
 */
#include "ce/model/commands/DialogCommands.h"

#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdInvokeFindDialog::CCmdInvokeFindDialog(CCodeEdit* edit) : m_edit(edit) {}

void CCmdInvokeFindDialog::act()
{
    m_edit->invokeFindDialog();
}

CCmdInvokeReplaceDialog::CCmdInvokeReplaceDialog(CCodeEdit* edit) : m_edit(edit) {}

void CCmdInvokeReplaceDialog::act()
{
    m_edit->invokeReplaceDialog();
}

CCmdInvokeGoToDialog::CCmdInvokeGoToDialog(CCodeEdit* edit) : m_edit(edit) {}

void CCmdInvokeGoToDialog::act()
{
    m_edit->invokeGoToDialog();
}

CCmdPrint::CCmdPrint(CCodeEdit* edit) : m_edit(edit) {}

void CCmdPrint::act()
{
    m_edit->print();
}

} // namespace ce
