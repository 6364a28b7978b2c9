// A controler that ignores every intent: a host that wants to filter user
// actions can derive from it and override only what it lets through.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/model/ICodeEditControler.h"

namespace ce {

// Every override below has an empty body that calls nothing and returns nothing. An instance can
// therefore stand wherever an ICodeEditControler is wanted, and each user action it receives
// leaves the text, cursor, selection, markers and history as they were.
class CODEEDIT_EXPORT CCodeEditNullControler : public ICodeEditControler
{
public:
    void onSetVirtualSpaces(bool) override {}
    void onSetShowInvisible(bool) override {}
    void onSetExpandTabs(bool) override {}
    void onSetTabsSize(unsigned int) override {}
    void onSetIndentSize(unsigned int) override {}
    // Several intents come as overloads of one name. A subclass that overrides only one of them
    // hides the others from calls made through the subclass type, so it needs a using-declaration
    // of this class's name to keep the empty ones reachable.
    void onMoveTextCursor(int, bool, bool) override {}
    void onMoveTextCursor(unsigned int, unsigned int, bool, bool) override {}
    void onInsertText(const QString&) override {}
    void onInsertText(const QString&, unsigned int, unsigned int, int) override {}
    void onFindText(const std::wstring&, int) override {}
    void onFindText(const std::wstring&, unsigned int, unsigned int, int) override {}
    // Three overloads share the name onReplaceText, so overriding one hides the other two from
    // lookup on the derived type unless they are brought back.
    void onReplaceText(CTextRange, const std::wstring&) override {}
    void onReplaceText(const std::wstring&, const std::wstring&, int, bool) override {}
    void onReplaceText(const std::wstring&, const std::wstring&, unsigned int, unsigned int, int,
                       bool) override
    {
    }
    void onReplaceLastSearched(const std::wstring&, const std::wstring&) override {}
    void onDeleteText(unsigned int, unsigned int, unsigned int, unsigned int, int, int) override {}
    void onDeleteText(int) override {}
    void onBackspace() override {}
    void onSelectText(unsigned int, unsigned int, unsigned int, unsigned int, int, int) override {}
    void onSelectAll() override {}
    void onCopyText(unsigned int, unsigned int, unsigned int, unsigned int) override {}
    void onCutText(unsigned int, unsigned int, unsigned int, unsigned int) override {}
    void onPasteText() override {}
    void onPasteText(unsigned int, unsigned int) override {}
    void onSetMode(CTextCursor::Mode) override {}
    void onIndent() override {}
    void onUnindent() override {}
    // Undo and redo both do nothing here, so the command history is untouched. A filter that lets
    // one through should usually let the other through too, or a user could undo and never redo.
    void onUndo() override {}
    void onRedo() override {}
    void onPrint() override {}
    void onSetAutoIndentMode(AutoIndentMode) override {}
    // Loading and saving are ignored as well, so the path these receive is neither read nor
    // written.
    void onLoad(const std::string&) override {}
    void onSave(const std::string&, int) override {}
    void onInvokeCodeAssist() override {}
    void onInsertTemplate(unsigned int, unsigned int, const std::wstring&) override {}
    void onInsertTemplate(const std::wstring&) override {}
    void onGoToLine(unsigned int) override {}
    // The breakpoint type arrives by value, while the model's doInsertBreakpoint takes a const
    // reference. An override that forwards it hands the model a reference to its own copy.
    void onInsertBreakpoint(unsigned int, const std::string&, CBreakpointType) override {}
    void onDeleteBreakpoint(unsigned int) override {}
    void onClearAllBreakpoints() override {}
    void onInsertBookmark(unsigned int, const std::string&) override {}
    void onRemoveBookmark(unsigned int) override {}
    void onClearAllBookmarks() override {}
    void onGoToNextBookmark() override {}
    void onGoToPreviousBookmark() override {}
    void onShowExecutedLine(unsigned int) override {}
    void onHideExecutedLine() override {}
    void onShowTraceLine(unsigned int) override {}
    void onHideTraceLine() override {}
    void onInvokeGoToDialog() override {}
    void onInvokeFindDialog() override {}
    void onInvokeReplaceDialog() override {}
    void onMakeUppercaseText() override {}
    void onMakeUppercaseText(unsigned int, unsigned int, unsigned int, unsigned int, int) override
    {
    }
    void onMakeLowercaseText() override {}
    void onMakeLowercaseText(unsigned int, unsigned int, unsigned int, unsigned int, int) override
    {
    }
    void onMakeOpositeCaseText() override {}
    void onMakeOpositeCaseText(unsigned int, unsigned int, unsigned int, unsigned int, int) override
    {
    }
    void onComment(unsigned int, unsigned int, unsigned int, unsigned int) override {}
    void onUncomment(unsigned int, unsigned int, unsigned int, unsigned int) override {}
    void onSetReadOnly(bool) override {}
    // Moving text is dropped like every other intent. None of its seven arguments is named here,
    // so an override that forwards them must take their meaning from ICodeEditControler.
    void onMoveText(unsigned int, unsigned int, unsigned int, unsigned int, int, unsigned int,
                    unsigned int) override
    {
    }
};

} // namespace ce
