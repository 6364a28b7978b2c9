// Commands that set and clear markers. Markers are not text: the commands
// run in read-only mode too, undo and redo pass over them, and their Undo
// does nothing. A line of 0 means the cursor's line when the command runs.
#pragma once

#include "bsc/CCommand.h"
#include "ce/markers/CBreakpointType.h"

#include <string>

namespace ce {

class CCodeEdit;

class CCmdInsertBookmark : public bsc::CCommand
{
public:
    CCmdInsertBookmark(CCodeEdit* edit, unsigned int line, const std::string& toolTip);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
    std::string m_toolTip;
};

class CCmdRemoveBookmark : public bsc::CCommand
{
public:
    CCmdRemoveBookmark(CCodeEdit* edit, unsigned int line);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
};

class CCmdClearAllBookmarks : public bsc::CCommand
{
public:
    explicit CCmdClearAllBookmarks(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CCmdInsertBreakpoint : public bsc::CCommand
{
public:
    // The state is copied: the caller's object may change or go.
    CCmdInsertBreakpoint(CCodeEdit* edit, unsigned int line, const std::string& toolTip,
                         const CBreakpointType& state);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
    std::string m_toolTip;
    CBreakpointType m_state;
};

class CCmdDeleteBreakpoint : public bsc::CCommand
{
public:
    CCmdDeleteBreakpoint(CCodeEdit* edit, unsigned int line);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
};

class CCmdClearAllBreakpoints : public bsc::CCommand
{
public:
    explicit CCmdClearAllBreakpoints(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CCmdShowExecutedLine : public bsc::CCommand
{
public:
    CCmdShowExecutedLine(CCodeEdit* edit, unsigned int line);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
};

class CCmdHideExecutedLine : public bsc::CCommand
{
public:
    explicit CCmdHideExecutedLine(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

class CCmdShowTraceLine : public bsc::CCommand
{
public:
    CCmdShowTraceLine(CCodeEdit* edit, unsigned int line);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
    unsigned int m_line;
};

class CCmdHideTraceLine : public bsc::CCommand
{
public:
    explicit CCmdHideTraceLine(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

} // namespace ce
