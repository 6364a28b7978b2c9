#include "ce/model/commands/MarkerCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdInsertBookmark::CCmdInsertBookmark(CCodeEdit* edit, unsigned int line,
                                       const std::string& toolTip)
    : bsc::CCommand(false), m_edit(edit), m_line(line), m_toolTip(toolTip)
{
}

void CCmdInsertBookmark::Do()
{
    m_edit->getModel()->doInsertBookmark(m_line, m_toolTip);
}

CCmdRemoveBookmark::CCmdRemoveBookmark(CCodeEdit* edit, unsigned int line)
    : bsc::CCommand(false), m_edit(edit), m_line(line)
{
}

void CCmdRemoveBookmark::Do()
{
    m_edit->getModel()->doRemoveBookmark(m_line);
}

CCmdClearAllBookmarks::CCmdClearAllBookmarks(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit)
{
}

void CCmdClearAllBookmarks::Do()
{
    m_edit->getModel()->doClearAllBookmarks();
}

CCmdInsertBreakpoint::CCmdInsertBreakpoint(CCodeEdit* edit, unsigned int line,
                                           const std::string& toolTip, const CBreakpointType& state)
    : bsc::CCommand(false), m_edit(edit), m_line(line), m_toolTip(toolTip), m_state(state)
{
}

void CCmdInsertBreakpoint::Do()
{
    m_edit->getModel()->doInsertBreakpoint(m_line, m_toolTip, m_state);
}

CCmdDeleteBreakpoint::CCmdDeleteBreakpoint(CCodeEdit* edit, unsigned int line)
    : bsc::CCommand(false), m_edit(edit), m_line(line)
{
}

void CCmdDeleteBreakpoint::Do()
{
    m_edit->getModel()->doRemoveBreakpoint(m_line);
}

CCmdClearAllBreakpoints::CCmdClearAllBreakpoints(CCodeEdit* edit)
    : bsc::CCommand(false), m_edit(edit)
{
}

void CCmdClearAllBreakpoints::Do()
{
    m_edit->getModel()->doClearAllBreakpoints();
}

CCmdShowExecutedLine::CCmdShowExecutedLine(CCodeEdit* edit, unsigned int line)
    : bsc::CCommand(false), m_edit(edit), m_line(line)
{
}

void CCmdShowExecutedLine::Do()
{
    m_edit->getModel()->doShowExecutedLine(m_line);
}

CCmdHideExecutedLine::CCmdHideExecutedLine(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdHideExecutedLine::Do()
{
    m_edit->getModel()->doHideExecutedLine();
}

CCmdShowTraceLine::CCmdShowTraceLine(CCodeEdit* edit, unsigned int line)
    : bsc::CCommand(false), m_edit(edit), m_line(line)
{
}

void CCmdShowTraceLine::Do()
{
    m_edit->getModel()->doShowTraceLine(m_line);
}

CCmdHideTraceLine::CCmdHideTraceLine(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdHideTraceLine::Do()
{
    m_edit->getModel()->doHideTraceLine();
}

} // namespace ce
