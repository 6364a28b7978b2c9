#include "ce/model/CCodeEditDefaultControler.h"

#include "bsc/CCommand.h"
#include "ce/model/commands/CCmdDeleteText.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/model/commands/CCmdMoveText.h"
#include "ce/model/commands/CCmdUndoRedo.h"
#include "ce/model/commands/CaseCommands.h"
#include "ce/model/commands/ClipboardCommands.h"
#include "ce/model/commands/CodeAssistCommands.h"
#include "ce/model/commands/CursorCommands.h"
#include "ce/model/commands/DialogCommands.h"
#include "ce/model/commands/FileCommands.h"
#include "ce/model/commands/FindReplaceCommands.h"
#include "ce/model/commands/LineCommands.h"
#include "ce/model/commands/MarkerCommands.h"
#include "ce/model/commands/SettingCommands.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"

#include <memory>
#include <string>

namespace ce {

struct CCodeEditDefaultControler::Impl
{
    CCodeEdit* edit;

    // Hands a new command to the widget, which owns it from then on.
    void execute(bsc::CCommand* command) { edit->Execute(command); }
};

CCodeEditDefaultControler::CCodeEditDefaultControler(CCodeEdit* edit) : d(new Impl{edit}) {}

CCodeEditDefaultControler::~CCodeEditDefaultControler() = default;

void CCodeEditDefaultControler::setCodeEdit(CCodeEdit* edit)
{
    d->edit = edit;
}

CCodeEdit* CCodeEditDefaultControler::getCodeEdit() const
{
    return d->edit;
}

void CCodeEditDefaultControler::onSetVirtualSpaces(bool on)
{
    d->execute(new CCmdSetVirtualSpaces(d->edit, on));
}

void CCodeEditDefaultControler::onSetShowInvisible(bool on)
{
    d->execute(new CCmdSetShowInvisible(d->edit, on));
}

void CCodeEditDefaultControler::onSetExpandTabs(bool on)
{
    d->execute(new CCmdSetExpandTabs(d->edit, on));
}

void CCodeEditDefaultControler::onSetTabsSize(unsigned int size)
{
    d->execute(new CCmdSetTabsSize(d->edit, size));
}

void CCodeEditDefaultControler::onSetIndentSize(unsigned int size)
{
    d->execute(new CCmdSetIndentSize(d->edit, size));
}

void CCodeEditDefaultControler::onMoveTextCursor(int movement, bool, bool)
{
    d->execute(new CCmdMoveTextCursor(d->edit, 0, 0, movement));
}

void CCodeEditDefaultControler::onMoveTextCursor(unsigned int line, unsigned int column, bool, bool)
{
    d->execute(new CCmdMoveTextCursor(d->edit, line, column, MoveToPosition));
}

void CCodeEditDefaultControler::onInsertText(const QString& text)
{
    onInsertText(text, 0, 0, 0);
}

void CCodeEditDefaultControler::onInsertText(const QString& text, unsigned int line,
                                             unsigned int column, int mode)
{
    d->execute(new CCmdInsertText(d->edit, QString2wstring(text), line, column, mode));
}

void CCodeEditDefaultControler::onFindText(const std::wstring& text, int flags)
{
    onFindText(text, 0, 0, flags);
}

void CCodeEditDefaultControler::onFindText(const std::wstring& text, unsigned int line,
                                           unsigned int column, int flags)
{
    d->execute(new CCmdFindText(d->edit, text, line, column, flags));
}

void CCodeEditDefaultControler::onReplaceText(CTextRange range, const std::wstring& text)
{
    d->execute(new CCmdReplaceText(d->edit, range, text));
}

void CCodeEditDefaultControler::onReplaceText(const std::wstring& what, const std::wstring& with,
                                              int flags, bool all)
{
    onReplaceText(what, with, 0, 0, flags, all);
}

void CCodeEditDefaultControler::onReplaceText(const std::wstring& what, const std::wstring& with,
                                              unsigned int line, unsigned int column, int flags,
                                              bool all)
{
    d->execute(new CCmdFindAndReplaceText(d->edit, what, with, line, column, flags, all));
}

void CCodeEditDefaultControler::onReplaceLastSearched(const std::wstring& what,
                                                      const std::wstring& with)
{
    d->execute(new CCmdReplaceLastSearched(d->edit, what, with));
}

void CCodeEditDefaultControler::onDeleteText(unsigned int l1, unsigned int c1, unsigned int l2,
                                             unsigned int c2, int column, int code)
{
    d->execute(new CCmdDeleteText(d->edit, l1, c1, l2, c2, column, code));
}

void CCodeEditDefaultControler::onDeleteText(int code)
{
    d->execute(new CCmdDeleteText(d->edit, 0, 0, 0, 0, 0, code));
}

void CCodeEditDefaultControler::onBackspace()
{
    d->execute(new CCmdDeleteText(d->edit, 0, 0, 0, 0, 0, DeleteLeft));
}

void CCodeEditDefaultControler::onSelectText(unsigned int l1, unsigned int c1, unsigned int l2,
                                             unsigned int c2, int mode, int movement)
{
    d->execute(new CCmdSelectText(d->edit, l1, c1, l2, c2, mode, movement));
}

void CCodeEditDefaultControler::onSelectAll()
{
    d->execute(new CCmdSelectText(d->edit, 0, 0, 0, 0, SelectAll, 0));
}

void CCodeEditDefaultControler::onCopyText(unsigned int l1, unsigned int c1, unsigned int l2,
                                           unsigned int c2)
{
    d->execute(new CCmdCopyText(d->edit, l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onCutText(unsigned int l1, unsigned int c1, unsigned int l2,
                                          unsigned int c2)
{
    d->execute(new CCmdCutText(d->edit, l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onPasteText()
{
    onPasteText(0, 0);
}

void CCodeEditDefaultControler::onPasteText(unsigned int line, unsigned int column)
{
    d->execute(new CCmdPasteText(d->edit, line, column));
}

void CCodeEditDefaultControler::onSetMode(CTextCursor::Mode mode)
{
    d->execute(new CCmdSetMode(d->edit, mode));
}

void CCodeEditDefaultControler::onIndent()
{
    d->execute(new CCmdIndent(d->edit, 1, 0, 0));
}

void CCodeEditDefaultControler::onUnindent()
{
    d->execute(new CCmdUnindent(d->edit, 1, 0, 0));
}

void CCodeEditDefaultControler::onUndo()
{
    CCmdUndo(d->edit).Do();
}

void CCodeEditDefaultControler::onRedo()
{
    CCmdRedo(d->edit).Do();
}

void CCodeEditDefaultControler::onPrint()
{
    d->execute(new CCmdPrint(d->edit));
}

void CCodeEditDefaultControler::onSetAutoIndentMode(AutoIndentMode mode)
{
    d->execute(new CCmdSetAutoIndentMode(d->edit, mode));
}

void CCodeEditDefaultControler::onLoad(const std::string& fileName)
{
    CCmdLoad(d->edit, fileName).Do();
}

void CCodeEditDefaultControler::onSave(const std::string& fileName, int format)
{
    CCmdSave(d->edit, fileName, format).Do();
}

void CCodeEditDefaultControler::onInvokeCodeAssist()
{
    d->execute(new CCmdInvokeCodeAssist(d->edit));
}

void CCodeEditDefaultControler::onInsertTemplate(unsigned int line, unsigned int column,
                                                 const std::wstring& name)
{
    d->execute(new CCmdInsertTemplate(d->edit, line, column, name));
}

void CCodeEditDefaultControler::onInsertTemplate(const std::wstring& name)
{
    onInsertTemplate(0, 0, name);
}

void CCodeEditDefaultControler::onGoToLine(unsigned int line)
{
    onMoveTextCursor(line, 1, false, false);
}

void CCodeEditDefaultControler::onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                                   CBreakpointType state)
{
    d->execute(new CCmdInsertBreakpoint(d->edit, line, toolTip, state));
}

void CCodeEditDefaultControler::onDeleteBreakpoint(unsigned int line)
{
    d->execute(new CCmdDeleteBreakpoint(d->edit, line));
}

void CCodeEditDefaultControler::onClearAllBreakpoints()
{
    d->execute(new CCmdClearAllBreakpoints(d->edit));
}

void CCodeEditDefaultControler::onInsertBookmark(unsigned int line, const std::string& toolTip)
{
    d->execute(new CCmdInsertBookmark(d->edit, line, toolTip));
}

void CCodeEditDefaultControler::onRemoveBookmark(unsigned int line)
{
    d->execute(new CCmdRemoveBookmark(d->edit, line));
}

void CCodeEditDefaultControler::onClearAllBookmarks()
{
    d->execute(new CCmdClearAllBookmarks(d->edit));
}

void CCodeEditDefaultControler::onGoToNextBookmark()
{
    d->execute(new CCmdMoveTextCursor(d->edit, 0, 0, MoveNextBookmark));
}

void CCodeEditDefaultControler::onGoToPreviousBookmark()
{
    d->execute(new CCmdMoveTextCursor(d->edit, 0, 0, MovePreviousBookmark));
}

void CCodeEditDefaultControler::onShowExecutedLine(unsigned int line)
{
    d->execute(new CCmdShowExecutedLine(d->edit, line));
}

void CCodeEditDefaultControler::onHideExecutedLine()
{
    d->execute(new CCmdHideExecutedLine(d->edit));
}

void CCodeEditDefaultControler::onShowTraceLine(unsigned int line)
{
    d->execute(new CCmdShowTraceLine(d->edit, line));
}

void CCodeEditDefaultControler::onHideTraceLine()
{
    d->execute(new CCmdHideTraceLine(d->edit));
}

void CCodeEditDefaultControler::onInvokeGoToDialog()
{
    d->execute(new CCmdInvokeGoToDialog(d->edit));
}

void CCodeEditDefaultControler::onInvokeFindDialog()
{
    d->execute(new CCmdInvokeFindDialog(d->edit));
}

void CCodeEditDefaultControler::onInvokeReplaceDialog()
{
    d->execute(new CCmdInvokeReplaceDialog(d->edit));
}

void CCodeEditDefaultControler::onMakeUppercaseText()
{
    onMakeUppercaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeUppercaseText(unsigned int l1, unsigned int c1,
                                                    unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeUppercaseText(d->edit, l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onMakeLowercaseText()
{
    onMakeLowercaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeLowercaseText(unsigned int l1, unsigned int c1,
                                                    unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeLowercaseText(d->edit, l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onMakeOpositeCaseText()
{
    onMakeOpositeCaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeOpositeCaseText(unsigned int l1, unsigned int c1,
                                                      unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeOpositeCaseText(d->edit, l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onComment(unsigned int l1, unsigned int c1, unsigned int l2,
                                          unsigned int c2)
{
    d->execute(new CCmdComment(d->edit, l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onUncomment(unsigned int l1, unsigned int c1, unsigned int l2,
                                            unsigned int c2)
{
    d->execute(new CCmdUncomment(d->edit, l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onSetReadOnly(bool on)
{
    d->execute(new CCmdSetReadOnly(d->edit, on));
}

void CCodeEditDefaultControler::onMoveText(unsigned int l1, unsigned int c1, unsigned int l2,
                                           unsigned int c2, int column, unsigned int line,
                                           unsigned int character)
{
    d->execute(new CCmdMoveText(d->edit, l1, c1, l2, c2, column, line, character));
}

} // namespace ce
