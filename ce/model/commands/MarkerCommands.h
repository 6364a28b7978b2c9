// Commands that set and clear markers. Markers are not text: the commands
// run in read-only mode too, undo and redo pass over them, and their Undo
// does nothing. A line of 0 means the cursor's line when the command runs.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"
#include "ce/markers/CBreakpointType.h"

#include <string>

namespace ce {

class CCodeEdit;
class CCodeEditModel;

// What every marker command shares: not modifying, nothing to undo, and the
// editor (and, for most, the line) it acts on.
class CODEEDIT_EXPORT CMarkerCommand : public bsc::CCommand
{
public:
    void Undo() override {}

protected:
    explicit CMarkerCommand(CCodeEdit* edit, unsigned int line = 0);
    CCodeEditModel& model() const;

    const unsigned int m_line;

private:
    CCodeEdit* const m_edit;
};

class CODEEDIT_EXPORT CCmdInsertBookmark : public CMarkerCommand
{
public:
    CCmdInsertBookmark(CCodeEdit* edit, unsigned int line, const std::string& toolTip);
    void Do() override;

private:
    std::string m_toolTip;
};

class CODEEDIT_EXPORT CCmdRemoveBookmark : public CMarkerCommand
{
public:
    CCmdRemoveBookmark(CCodeEdit* edit, unsigned int line) : CMarkerCommand(edit, line) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdClearAllBookmarks : public CMarkerCommand
{
public:
    explicit CCmdClearAllBookmarks(CCodeEdit* edit) : CMarkerCommand(edit) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdInsertBreakpoint : public CMarkerCommand
{
public:
    // The state is copied: the caller's object may change or go.
    CCmdInsertBreakpoint(CCodeEdit* edit, unsigned int line, const std::string& toolTip,
                         const CBreakpointType& state);
    void Do() override;

private:
    std::string m_toolTip;
    CBreakpointType m_state;
};

class CODEEDIT_EXPORT CCmdDeleteBreakpoint : public CMarkerCommand
{
public:
    CCmdDeleteBreakpoint(CCodeEdit* edit, unsigned int line) : CMarkerCommand(edit, line) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdClearAllBreakpoints : public CMarkerCommand
{
public:
    explicit CCmdClearAllBreakpoints(CCodeEdit* edit) : CMarkerCommand(edit) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdShowExecutedLine : public CMarkerCommand
{
public:
    CCmdShowExecutedLine(CCodeEdit* edit, unsigned int line) : CMarkerCommand(edit, line) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdHideExecutedLine : public CMarkerCommand
{
public:
    explicit CCmdHideExecutedLine(CCodeEdit* edit) : CMarkerCommand(edit) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdShowTraceLine : public CMarkerCommand
{
public:
    CCmdShowTraceLine(CCodeEdit* edit, unsigned int line) : CMarkerCommand(edit, line) {}
    void Do() override;
};

class CODEEDIT_EXPORT CCmdHideTraceLine : public CMarkerCommand
{
public:
    explicit CCmdHideTraceLine(CCodeEdit* edit) : CMarkerCommand(edit) {}
    void Do() override;
};

} // namespace ce
