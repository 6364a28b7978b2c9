/*
 * Each marker command forwards to a single model call. The line, tooltip and breakpoint state are
 * stored at construction and passed unchanged on every Do.
 */
#include "ce/model/commands/MarkerCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CMarkerCommand::CMarkerCommand(CCodeEdit* edit, unsigned int line)
    : bsc::CCommand(false), m_line(line), m_edit(edit)
{
}

CCodeEditModel& CMarkerCommand::model() const
{
    // The model is looked up on each call, not stored, so every Do acts on the model the editor
    // holds at that moment.
    return *m_edit->getModel();
}

CCmdInsertBookmark::CCmdInsertBookmark(CCodeEdit* edit, unsigned int line,
                                       const std::string& toolTip)
    : CMarkerCommand(edit, line), m_toolTip(toolTip)
{
}

void CCmdInsertBookmark::Do()
{
    // A line of 0 reaches the model unchanged. Resolving it to the cursor's line happens there.
    model().doInsertBookmark(m_line, m_toolTip);
}

void CCmdRemoveBookmark::Do()
{
    model().doRemoveBookmark(m_line);
}

void CCmdClearAllBookmarks::Do()
{
    model().doClearAllBookmarks();
}

CCmdInsertBreakpoint::CCmdInsertBreakpoint(CCodeEdit* edit, unsigned int line,
                                           const std::string& toolTip, const CBreakpointType& state)
    : CMarkerCommand(edit, line), m_toolTip(toolTip), m_state(state)
{
}

void CCmdInsertBreakpoint::Do()
{
    // The stored copy is passed, so repeated runs insert the same state even if the caller's
    // object changed.
    model().doInsertBreakpoint(m_line, m_toolTip, m_state);
}

void CCmdDeleteBreakpoint::Do()
{
    model().doRemoveBreakpoint(m_line);
}

void CCmdClearAllBreakpoints::Do()
{
    model().doClearAllBreakpoints();
}

void CCmdShowExecutedLine::Do()
{
    model().doShowExecutedLine(m_line);
}

void CCmdHideExecutedLine::Do()
{
    model().doHideExecutedLine();
}

void CCmdShowTraceLine::Do()
{
    model().doShowTraceLine(m_line);
}

void CCmdHideTraceLine::Do()
{
    model().doHideTraceLine();
}

} // namespace ce
