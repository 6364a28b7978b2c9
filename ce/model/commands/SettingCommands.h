// Commands that set one editing setting of the model. They change no text:
// they run in read-only mode too, undo and redo pass over them, and their
// Undo does nothing.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CTextCursor.h"

namespace ce {

class CCodeEdit;

// Switches virtual spaces in the model to the stored flag.
class CODEEDIT_EXPORT CCmdSetVirtualSpaces : public bsc::CCommand
{
public:
    CCmdSetVirtualSpaces(CCodeEdit* edit, bool flag);
    void Do() override;
    void Undo() override {}

private:
    // Not owned. Do fetches the model through it, so the editor must outlive the command.
    CCodeEdit* m_edit;
    bool m_flag;
};

class CODEEDIT_EXPORT CCmdSetShowInvisible : public bsc::CCommand
{
public:
    CCmdSetShowInvisible(CCodeEdit* edit, bool flag);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    bool m_flag;
};

class CODEEDIT_EXPORT CCmdSetExpandTabs : public bsc::CCommand
{
public:
    CCmdSetExpandTabs(CCodeEdit* edit, bool flag);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    bool m_flag;
};

// Holds a tab size that Do passes on unchanged. No range is enforced at this level.
class CODEEDIT_EXPORT CCmdSetTabsSize : public bsc::CCommand
{
public:
    CCmdSetTabsSize(CCodeEdit* edit, unsigned int size);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_size;
};

class CODEEDIT_EXPORT CCmdSetIndentSize : public bsc::CCommand
{
public:
    CCmdSetIndentSize(CCodeEdit* edit, unsigned int size);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_size;
};

// Holds a CTextCursor::Mode by value, applied as is on each Do.
class CODEEDIT_EXPORT CCmdSetMode : public bsc::CCommand
{
public:
    CCmdSetMode(CCodeEdit* edit, CTextCursor::Mode mode);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    CTextCursor::Mode m_mode;
};

class CODEEDIT_EXPORT CCmdSetAutoIndentMode : public bsc::CCommand
{
public:
    CCmdSetAutoIndentMode(CCodeEdit* edit, AutoIndentMode mode);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    AutoIndentMode m_mode;
};

// Can both set and clear read-only, since setting commands are not blocked by it.
class CODEEDIT_EXPORT CCmdSetReadOnly : public bsc::CCommand
{
public:
    CCmdSetReadOnly(CCodeEdit* edit, bool flag);
    void Do() override;
    void Undo() override {}

private:
    // Not owned, like the editor pointer of every other setting command.
    CCodeEdit* m_edit;
    bool m_flag;
};

} // namespace ce
