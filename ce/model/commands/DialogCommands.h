// Commands that open the widget's find, replace and go-to dialogs, and the
// print command, which asks for a printer and prints. They change no text:
// they run in read-only mode too, and a redo neither opens the dialog nor
// prints again.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/model/commands/COneShotCommand.h"

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdInvokeFindDialog : public COneShotCommand
{
public:
    explicit CCmdInvokeFindDialog(CCodeEdit* edit);

protected:
    void act() override;

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdInvokeReplaceDialog : public COneShotCommand
{
public:
    explicit CCmdInvokeReplaceDialog(CCodeEdit* edit);

protected:
    void act() override;

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdInvokeGoToDialog : public COneShotCommand
{
public:
    explicit CCmdInvokeGoToDialog(CCodeEdit* edit);

protected:
    void act() override;

private:
    CCodeEdit* m_edit;
};

class CODEEDIT_EXPORT CCmdPrint : public COneShotCommand
{
public:
    explicit CCmdPrint(CCodeEdit* edit);

protected:
    void act() override;

private:
    CCodeEdit* m_edit;
};

} // namespace ce
