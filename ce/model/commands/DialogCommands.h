// Commands that open the widget's find, replace and go-to dialogs, and the
// print command, which asks for a printer and prints. They change no text:
// they run in read-only mode too, their Undo does nothing, and a redo opens
// the dialog (prints) again.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdInvokeFindDialog : public bsc::CCommand
{
public:
    explicit CCmdInvokeFindDialog(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdInvokeReplaceDialog : public bsc::CCommand
{
public:
    explicit CCmdInvokeReplaceDialog(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdInvokeGoToDialog : public bsc::CCommand
{
public:
    explicit CCmdInvokeGoToDialog(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdPrint : public bsc::CCommand
{
public:
    explicit CCmdPrint(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

} // namespace ce
