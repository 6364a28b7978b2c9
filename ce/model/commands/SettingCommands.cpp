/*
 * Each command stores one value at construction and hands it to the matching model setter on Do.
 * All are built with CCommand(false), and none records the previous value.
 */
#include "ce/model/commands/SettingCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdSetVirtualSpaces::CCmdSetVirtualSpaces(CCodeEdit* edit, bool flag)
    : bsc::CCommand(false), m_edit(edit), m_flag(flag)
{
}

void CCmdSetVirtualSpaces::Do()
{
    // Do can run any number of times. Each run sets the same stored value again.
    m_edit->getModel()->doSetVirtualSpaces(m_flag);
}

CCmdSetShowInvisible::CCmdSetShowInvisible(CCodeEdit* edit, bool flag)
    : bsc::CCommand(false), m_edit(edit), m_flag(flag)
{
}

void CCmdSetShowInvisible::Do()
{
    m_edit->getModel()->doSetShowInvisible(m_flag);
}

CCmdSetExpandTabs::CCmdSetExpandTabs(CCodeEdit* edit, bool flag)
    : bsc::CCommand(false), m_edit(edit), m_flag(flag)
{
}

void CCmdSetExpandTabs::Do()
{
    m_edit->getModel()->doSetExpandTabs(m_flag);
}

CCmdSetTabsSize::CCmdSetTabsSize(CCodeEdit* edit, unsigned int size)
    : bsc::CCommand(false), m_edit(edit), m_size(size)
{
}

void CCmdSetTabsSize::Do()
{
    // The size is passed as given, 0 included. This code checks no range.
    m_edit->getModel()->doSetTabsSize(m_size);
}

CCmdSetIndentSize::CCmdSetIndentSize(CCodeEdit* edit, unsigned int size)
    : bsc::CCommand(false), m_edit(edit), m_size(size)
{
}

void CCmdSetIndentSize::Do()
{
    m_edit->getModel()->doSetIndentSize(m_size);
}

CCmdSetMode::CCmdSetMode(CCodeEdit* edit, CTextCursor::Mode mode)
    : bsc::CCommand(false), m_edit(edit), m_mode(mode)
{
}

void CCmdSetMode::Do()
{
    // The mode is stored by value, so later changes to the caller's variable have no effect.
    m_edit->getModel()->doSetMode(m_mode);
}

CCmdSetAutoIndentMode::CCmdSetAutoIndentMode(CCodeEdit* edit, AutoIndentMode mode)
    : bsc::CCommand(false), m_edit(edit), m_mode(mode)
{
}

void CCmdSetAutoIndentMode::Do()
{
    m_edit->getModel()->doSetAutoIndentMode(m_mode);
}

CCmdSetReadOnly::CCmdSetReadOnly(CCodeEdit* edit, bool flag)
    : bsc::CCommand(false), m_edit(edit), m_flag(flag)
{
}

void CCmdSetReadOnly::Do()
{
    // Because setting commands run in read-only mode too, a command built with false can turn
    // read-only off again.
    m_edit->getModel()->doSetReadOnly(m_flag);
}

} // namespace ce
