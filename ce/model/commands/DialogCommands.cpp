#include "ce/model/commands/DialogCommands.h"

#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdInvokeFindDialog::CCmdInvokeFindDialog(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdInvokeFindDialog::Do()
{
    m_edit->invokeFindDialog();
}

CCmdInvokeReplaceDialog::CCmdInvokeReplaceDialog(CCodeEdit* edit)
    : bsc::CCommand(false), m_edit(edit)
{
}

void CCmdInvokeReplaceDialog::Do()
{
    m_edit->invokeReplaceDialog();
}

CCmdInvokeGoToDialog::CCmdInvokeGoToDialog(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdInvokeGoToDialog::Do()
{
    m_edit->invokeGoToDialog();
}

CCmdPrint::CCmdPrint(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdPrint::Do()
{
    m_edit->print();
}

} // namespace ce
