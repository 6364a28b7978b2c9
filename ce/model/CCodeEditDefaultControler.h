// Turns every user intent into one command and hands it to the widget's
// Execute (undo, redo, load and save run their commands at once instead).
// A handler whose command is not part of the editor yet throws
// std::logic_error naming itself rather than doing nothing.
#pragma once

#include "ce/model/ICodeEditControler.h"

#include <memory>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCodeEditDefaultControler : public ICodeEditControler
{
public:
    explicit CCodeEditDefaultControler(CCodeEdit* edit);
    ~CCodeEditDefaultControler() override;
    CCodeEditDefaultControler(const CCodeEditDefaultControler&) = delete;
    CCodeEditDefaultControler& operator=(const CCodeEditDefaultControler&) = delete;

    void onSetVirtualSpaces(bool on) override;
    void onSetShowInvisible(bool on) override;
    void onSetExpandTabs(bool on) override;
    void onSetTabsSize(unsigned int size) override;
    void onSetIndentSize(unsigned int size) override;
    void onMoveTextCursor(int movement, bool shift, bool control) override;
    void onMoveTextCursor(unsigned int line, unsigned int column, bool shift,
                          bool control) override;
    void onInsertText(const QString& text) override;
    void onInsertText(const QString& text, unsigned int line, unsigned int column,
                      int mode) override;
    void onFindText(const std::wstring& text, int flags) override;
    void onFindText(const std::wstring& text, unsigned int line, unsigned int column,
                    int flags) override;
    void onReplaceText(CTextRange range, const std::wstring& text) override;
    void onReplaceText(const std::wstring& what, const std::wstring& with, int flags,
                       bool all) override;
    void onReplaceText(const std::wstring& what, const std::wstring& with, unsigned int line,
                       unsigned int column, int flags, bool all) override;
    void onReplaceLastSearched(const std::wstring& what, const std::wstring& with) override;
    void onDeleteText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                      int column, int code) override;
    void onDeleteText(int code) override;
    void onBackspace() override;
    void onSelectText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2, int mode,
                      int movement) override;
    void onSelectAll() override;
    void onCopyText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) override;
    void onCutText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) override;
    void onPasteText() override;
    void onPasteText(unsigned int line, unsigned int column) override;
    void onSetMode(CTextCursor::Mode mode) override;
    void onIndent() override;
    void onUnindent() override;
    void onUndo() override;
    void onRedo() override;
    void onPrint() override;
    void onSetAutoIndentMode(AutoIndentMode mode) override;
    void onLoad(const std::string& path) override;
    void onSave(const std::string& path, int format) override;
    void onInvokeCodeAssist() override;
    void onInsertTemplate(unsigned int line, unsigned int column,
                          const std::wstring& name) override;
    void onInsertTemplate(const std::wstring& name) override;
    void onGoToLine(unsigned int line) override;
    void onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                            CBreakpointType state) override;
    void onDeleteBreakpoint(unsigned int line) override;
    void onClearAllBreakpoints() override;
    void onInsertBookmark(unsigned int line, const std::string& toolTip) override;
    void onRemoveBookmark(unsigned int line) override;
    void onClearAllBookmarks() override;
    void onGoToNextBookmark() override;
    void onGoToPreviousBookmark() override;
    void onShowExecutedLine(unsigned int line) override;
    void onHideExecutedLine() override;
    void onShowTraceLine(unsigned int line) override;
    void onHideTraceLine() override;
    void onInvokeGoToDialog() override;
    void onInvokeFindDialog() override;
    void onInvokeReplaceDialog() override;
    void onMakeUppercaseText() override;
    void onMakeUppercaseText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                             int column) override;
    void onMakeLowercaseText() override;
    void onMakeLowercaseText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                             int column) override;
    void onMakeOpositeCaseText() override;
    void onMakeOpositeCaseText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                               int column) override;
    void onComment(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) override;
    void onUncomment(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) override;
    void onSetReadOnly(bool on) override;
    void onMoveText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2, int column,
                    unsigned int line, unsigned int columnTo) override;

    // The widget the commands are built for. A controler built without one
    // and given to a widget's constructor is bound to that widget (and
    // unbound when the widget goes; going first, it unbinds the widget,
    // which then ignores what would reach a controler); otherwise the host
    // calls setCodeEdit.
    // A handler called while there is none throws std::logic_error saying so.
    virtual void setCodeEdit(CCodeEdit* edit);
    CCodeEdit* getCodeEdit() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
