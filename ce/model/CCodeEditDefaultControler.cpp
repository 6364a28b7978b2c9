/*
 * Turns each editing request into a command object for one CCodeEdit widget and hands it on. Most
 * methods build the command with new and pass it through Impl::execute, which gives it to the
 * widget's Execute; undo, redo, load and save instead run a temporary command's Do directly. The
 * widget is held through a QPointer, so it reads as null once the widget is destroyed. Every
 * command path goes through Impl::widget, which throws std::logic_error until the constructor or
 * setCodeEdit supplies a live widget. Many overloads without a position forward zeros for line,
 * column and mode to the positional ones.
 */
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

#include <QPointer>

#include <memory>
#include <stdexcept>
#include <string>

namespace ce {

// Holds only the guarded widget pointer; everything else a command needs is passed to its
// constructor.
struct CCodeEditDefaultControler::Impl
{
    // Cleared when the widget goes, so a controler whose widget is gone can
    // serve another one.
    QPointer<CCodeEdit> edit;

    // The widget the commands are for; a controler that has none yet says
    // how to give it one.
    CCodeEdit* widget() const
    {
        // The command constructors' arguments call this before execute does, so a missing widget
        // is caught before any command is constructed: in a new-expression the allocation comes
        // before the arguments, and the storage is freed when widget() throws.
        if (!edit)
            throw std::logic_error("CCodeEditDefaultControler has no widget: give it to a "
                                   "CCodeEdit's constructor or call setCodeEdit");
        return edit;
    }
    // Hands a new command to the widget, which owns it from then on.
    void execute(bsc::CCommand* command)
    {
        // The command is owned here until Execute is reached: the object expression widget() is
        // evaluated before the argument, so if it throws, release has not run and the unique_ptr
        // deletes the command.
        std::unique_ptr<bsc::CCommand> owned(command);
        widget()->Execute(owned.release());
    }
};

// A null widget is accepted; the command methods then throw until setCodeEdit gives one.
CCodeEditDefaultControler::CCodeEditDefaultControler(CCodeEdit* edit) : d(new Impl{edit}) {}

CCodeEditDefaultControler::~CCodeEditDefaultControler()
{
    // A host may let its controler go before the widget it serves.
    if (CCodeEdit* edit = d->edit)
        edit->controlerGone(this);
}

// Replaces the widget without telling the previous one; passing null makes every command method
// throw again.
void CCodeEditDefaultControler::setCodeEdit(CCodeEdit* edit)
{
    d->edit = edit;
}

// Unlike Impl::widget this never throws: it returns null when no widget was given or the given one
// was destroyed.
CCodeEdit* CCodeEditDefaultControler::getCodeEdit() const
{
    return d->edit;
}

void CCodeEditDefaultControler::onSetVirtualSpaces(bool on)
{
    // The setting commands carry only the widget and the new value.
    d->execute(new CCmdSetVirtualSpaces(d->widget(), on));
}

void CCodeEditDefaultControler::onSetShowInvisible(bool on)
{
    d->execute(new CCmdSetShowInvisible(d->widget(), on));
}

void CCodeEditDefaultControler::onSetExpandTabs(bool on)
{
    d->execute(new CCmdSetExpandTabs(d->widget(), on));
}

void CCodeEditDefaultControler::onSetTabsSize(unsigned int size)
{
    d->execute(new CCmdSetTabsSize(d->widget(), size));
}

void CCodeEditDefaultControler::onSetIndentSize(unsigned int size)
{
    d->execute(new CCmdSetIndentSize(d->widget(), size));
}

// The two bool parameters are ignored; the movement code alone decides the move, with line and
// column left 0.
void CCodeEditDefaultControler::onMoveTextCursor(int movement, bool, bool)
{
    d->execute(new CCmdMoveTextCursor(d->widget(), 0, 0, movement));
}

// Moving to an explicit place uses the MoveToPosition code with the given line and column; the
// bools are ignored here too.
void CCodeEditDefaultControler::onMoveTextCursor(unsigned int line, unsigned int column, bool, bool)
{
    d->execute(new CCmdMoveTextCursor(d->widget(), line, column, MoveToPosition));
}

void CCodeEditDefaultControler::onInsertText(const QString& text)
{
    // Forwards with line, column and mode 0, so both overloads build the same command type.
    onInsertText(text, 0, 0, 0);
}

void CCodeEditDefaultControler::onInsertText(const QString& text, unsigned int line,
                                             unsigned int column, int mode)
{
    // The command takes a std::wstring, so the QString is converted here; the find and replace
    // methods already receive std::wstring.
    d->execute(new CCmdInsertText(d->widget(), QString2wstring(text), line, column, mode));
}

void CCodeEditDefaultControler::onFindText(const std::wstring& text, int flags)
{
    // Forwards with line and column 0 and keeps the flags.
    onFindText(text, 0, 0, flags);
}

void CCodeEditDefaultControler::onFindText(const std::wstring& text, unsigned int line,
                                           unsigned int column, int flags)
{
    d->execute(new CCmdFindText(d->widget(), text, line, column, flags));
}

void CCodeEditDefaultControler::onReplaceText(CTextRange range, const std::wstring& text)
{
    // Replaces one given range, unlike the overloads below, which pass a text to search for.
    d->execute(new CCmdReplaceText(d->widget(), range, text));
}

void CCodeEditDefaultControler::onReplaceText(const std::wstring& what, const std::wstring& with,
                                              int flags, bool all)
{
    // Forwards with line and column 0; flags and all are kept.
    onReplaceText(what, with, 0, 0, flags, all);
}

void CCodeEditDefaultControler::onReplaceText(const std::wstring& what, const std::wstring& with,
                                              unsigned int line, unsigned int column, int flags,
                                              bool all)
{
    // all is passed through to the command; this controler does no looping of its own.
    d->execute(new CCmdFindAndReplaceText(d->widget(), what, with, line, column, flags, all));
}

void CCodeEditDefaultControler::onReplaceLastSearched(const std::wstring& what,
                                                      const std::wstring& with)
{
    // Only the two texts are passed; there is no position or flags.
    d->execute(new CCmdReplaceLastSearched(d->widget(), what, with));
}

void CCodeEditDefaultControler::onDeleteText(unsigned int l1, unsigned int c1, unsigned int l2,
                                             unsigned int c2, int column, int code)
{
    d->execute(new CCmdDeleteText(d->widget(), l1, c1, l2, c2, column, code));
}

void CCodeEditDefaultControler::onDeleteText(int code)
{
    // Builds the delete command directly with a zero range and column, so only code chooses what
    // is deleted.
    d->execute(new CCmdDeleteText(d->widget(), 0, 0, 0, 0, 0, code));
}

void CCodeEditDefaultControler::onBackspace()
{
    // Builds the same command as onDeleteText(DeleteLeft).
    d->execute(new CCmdDeleteText(d->widget(), 0, 0, 0, 0, 0, DeleteLeft));
}

void CCodeEditDefaultControler::onSelectText(unsigned int l1, unsigned int c1, unsigned int l2,
                                             unsigned int c2, int mode, int movement)
{
    d->execute(new CCmdSelectText(d->widget(), l1, c1, l2, c2, mode, movement));
}

void CCodeEditDefaultControler::onSelectAll()
{
    // Selecting everything is the select command with the SelectAll mode, zero coordinates and
    // movement 0.
    d->execute(new CCmdSelectText(d->widget(), 0, 0, 0, 0, SelectAll, 0));
}

void CCodeEditDefaultControler::onCopyText(unsigned int l1, unsigned int c1, unsigned int l2,
                                           unsigned int c2)
{
    // Copy and cut take only an explicit range; this controler offers no overload without one.
    d->execute(new CCmdCopyText(d->widget(), l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onCutText(unsigned int l1, unsigned int c1, unsigned int l2,
                                          unsigned int c2)
{
    d->execute(new CCmdCutText(d->widget(), l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onPasteText()
{
    // Forwards with line and column 0.
    onPasteText(0, 0);
}

void CCodeEditDefaultControler::onPasteText(unsigned int line, unsigned int column)
{
    d->execute(new CCmdPasteText(d->widget(), line, column));
}

void CCodeEditDefaultControler::onSetMode(CTextCursor::Mode mode)
{
    d->execute(new CCmdSetMode(d->widget(), mode));
}

void CCodeEditDefaultControler::onIndent()
{
    // Indent and unindent pass the same arguments, 1, 0 and 0, and differ only in command type.
    d->execute(new CCmdIndent(d->widget(), 1, 0, 0));
}

void CCodeEditDefaultControler::onUnindent()
{
    d->execute(new CCmdUnindent(d->widget(), 1, 0, 0));
}

void CCodeEditDefaultControler::onUndo()
{
    // Unlike most commands, undo and redo run a temporary command's Do directly rather than going
    // through Execute, so the widget never owns it and it is destroyed when the method returns.
    CCmdUndo(d->widget()).Do();
}

void CCodeEditDefaultControler::onRedo()
{
    CCmdRedo(d->widget()).Do();
}

void CCodeEditDefaultControler::onPrint()
{
    d->execute(new CCmdPrint(d->widget()));
}

void CCodeEditDefaultControler::onSetAutoIndentMode(AutoIndentMode mode)
{
    d->execute(new CCmdSetAutoIndentMode(d->widget(), mode));
}

void CCodeEditDefaultControler::onLoad(const std::string& fileName)
{
    // Load and save are also temporaries run with Do; nothing here catches, so an exception from
    // Do reaches the caller of onLoad or onSave.
    CCmdLoad(d->widget(), fileName).Do();
}

void CCodeEditDefaultControler::onSave(const std::string& fileName, int format)
{
    CCmdSave(d->widget(), fileName, format).Do();
}

void CCodeEditDefaultControler::onInvokeCodeAssist()
{
    d->execute(new CCmdInvokeCodeAssist(d->widget()));
}

void CCodeEditDefaultControler::onInsertTemplate(unsigned int line, unsigned int column,
                                                 const std::wstring& name)
{
    d->execute(new CCmdInsertTemplate(d->widget(), line, column, name));
}

void CCodeEditDefaultControler::onInsertTemplate(const std::wstring& name)
{
    // Forwards with line and column 0.
    onInsertTemplate(0, 0, name);
}

void CCodeEditDefaultControler::onGoToLine(unsigned int line)
{
    // Goes through the positional cursor overload at column 1 of the line; the two flags passed
    // are ignored there.
    onMoveTextCursor(line, 1, false, false);
}

void CCodeEditDefaultControler::onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                                   CBreakpointType state)
{
    // The tool tip and state go to the command as given.
    d->execute(new CCmdInsertBreakpoint(d->widget(), line, toolTip, state));
}

void CCodeEditDefaultControler::onDeleteBreakpoint(unsigned int line)
{
    d->execute(new CCmdDeleteBreakpoint(d->widget(), line));
}

void CCodeEditDefaultControler::onClearAllBreakpoints()
{
    d->execute(new CCmdClearAllBreakpoints(d->widget()));
}

void CCodeEditDefaultControler::onInsertBookmark(unsigned int line, const std::string& toolTip)
{
    d->execute(new CCmdInsertBookmark(d->widget(), line, toolTip));
}

void CCodeEditDefaultControler::onRemoveBookmark(unsigned int line)
{
    d->execute(new CCmdRemoveBookmark(d->widget(), line));
}

void CCodeEditDefaultControler::onClearAllBookmarks()
{
    d->execute(new CCmdClearAllBookmarks(d->widget()));
}

void CCodeEditDefaultControler::onGoToNextBookmark()
{
    // Bookmark navigation is a cursor move with its own movement code, run as CCmdMoveTextCursor
    // with line and column 0.
    d->execute(new CCmdMoveTextCursor(d->widget(), 0, 0, MoveNextBookmark));
}

void CCodeEditDefaultControler::onGoToPreviousBookmark()
{
    // As above, with the backward movement code.
    d->execute(new CCmdMoveTextCursor(d->widget(), 0, 0, MovePreviousBookmark));
}

void CCodeEditDefaultControler::onShowExecutedLine(unsigned int line)
{
    // Showing takes the line; hiding below takes none.
    d->execute(new CCmdShowExecutedLine(d->widget(), line));
}

void CCodeEditDefaultControler::onHideExecutedLine()
{
    d->execute(new CCmdHideExecutedLine(d->widget()));
}

void CCodeEditDefaultControler::onShowTraceLine(unsigned int line)
{
    // Same pattern as the executed line: showing takes the line, hiding takes none.
    d->execute(new CCmdShowTraceLine(d->widget(), line));
}

void CCodeEditDefaultControler::onHideTraceLine()
{
    d->execute(new CCmdHideTraceLine(d->widget()));
}

void CCodeEditDefaultControler::onInvokeGoToDialog()
{
    // The dialog commands carry only the widget.
    d->execute(new CCmdInvokeGoToDialog(d->widget()));
}

void CCodeEditDefaultControler::onInvokeFindDialog()
{
    d->execute(new CCmdInvokeFindDialog(d->widget()));
}

void CCodeEditDefaultControler::onInvokeReplaceDialog()
{
    d->execute(new CCmdInvokeReplaceDialog(d->widget()));
}

void CCodeEditDefaultControler::onMakeUppercaseText()
{
    // The case methods without a range forward zeros for the range and mode to their ranged
    // overloads.
    onMakeUppercaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeUppercaseText(unsigned int l1, unsigned int c1,
                                                    unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeUppercaseText(d->widget(), l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onMakeLowercaseText()
{
    onMakeLowercaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeLowercaseText(unsigned int l1, unsigned int c1,
                                                    unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeLowercaseText(d->widget(), l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onMakeOpositeCaseText()
{
    onMakeOpositeCaseText(0, 0, 0, 0, 0);
}

void CCodeEditDefaultControler::onMakeOpositeCaseText(unsigned int l1, unsigned int c1,
                                                      unsigned int l2, unsigned int c2, int mode)
{
    d->execute(new CCmdMakeOpositeCaseText(d->widget(), l1, c1, l2, c2, mode));
}

void CCodeEditDefaultControler::onComment(unsigned int l1, unsigned int c1, unsigned int l2,
                                          unsigned int c2)
{
    // Comment and uncomment take only an explicit range and no mode.
    d->execute(new CCmdComment(d->widget(), l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onUncomment(unsigned int l1, unsigned int c1, unsigned int l2,
                                            unsigned int c2)
{
    d->execute(new CCmdUncomment(d->widget(), l1, c1, l2, c2));
}

void CCodeEditDefaultControler::onSetReadOnly(bool on)
{
    d->execute(new CCmdSetReadOnly(d->widget(), on));
}

void CCodeEditDefaultControler::onMoveText(unsigned int l1, unsigned int c1, unsigned int l2,
                                           unsigned int c2, int column, unsigned int line,
                                           unsigned int character)
{
    // The source range, column and the target line and character all go to the command unchanged.
    d->execute(new CCmdMoveText(d->widget(), l1, c1, l2, c2, column, line, character));
}

} // namespace ce
