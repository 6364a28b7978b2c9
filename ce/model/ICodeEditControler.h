// Every user intent reaches the editor as a call of this interface: the view
// calls it for keys and mouse actions, the widget for the host's requests.
// A host may give the widget a controler of its own; the default one turns
// each call into a command. Line and column 0 mean "not given".
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CBreakpointType.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextRange.h"

#include <string>

// Forward declaration is enough here because the text insert methods take QString only by
// reference, so the header needs no Qt include.
class QString;

namespace ce {

class CODEEDIT_EXPORT ICodeEditControler
{
public:
    ICodeEditControler() = default;
    ICodeEditControler(const ICodeEditControler&) = default;
    ICodeEditControler& operator=(const ICodeEditControler&) = default;
    // A virtual destructor lets a host's own controler be deleted through a pointer to this
    // interface.
    virtual ~ICodeEditControler() = default;

    virtual void onSetVirtualSpaces(bool on) = 0;
    virtual void onSetShowInvisible(bool on) = 0;
    virtual void onSetExpandTabs(bool on) = 0;
    virtual void onSetTabsSize(unsigned int size) = 0;
    virtual void onSetIndentSize(unsigned int size) = 0;
    // movement carries a CursorMovement value as a plain int; a value outside the named ones means
    // the line and column given, so the overload below sends the position itself.
    virtual void onMoveTextCursor(int movement, bool shift, bool control) = 0;
    virtual void onMoveTextCursor(unsigned int line, unsigned int column, bool shift,
                                  bool control) = 0;
    virtual void onInsertText(const QString& text) = 0;
    // mode is read as a ColumnFlag: when bit 1 is set the text goes in as a column block, so 1 and
    // 3 both insert column text and 0 or 2 insert stream text.
    virtual void onInsertText(const QString& text, unsigned int line, unsigned int column,
                              int mode) = 0;
    // flags is a FindFlags bit set; for example 5 is 1 plus 4, an ignore-case search by regular
    // expression, read downwards because bit 2 is clear.
    virtual void onFindText(const std::wstring& text, int flags) = 0;
    virtual void onFindText(const std::wstring& text, unsigned int line, unsigned int column,
                            int flags) = 0;
    virtual void onReplaceText(CTextRange range, const std::wstring& text) = 0;
    // flags takes the same FindFlags bits as a search.
    virtual void onReplaceText(const std::wstring& what, const std::wstring& with, int flags,
                               bool all) = 0;
    virtual void onReplaceText(const std::wstring& what, const std::wstring& with,
                               unsigned int line, unsigned int column, int flags, bool all) = 0;
    virtual void onReplaceLastSearched(const std::wstring& what, const std::wstring& with) = 0;
    // column is a ColumnFlag for the given range; code holds DeleteCode bits and counts only when
    // neither a range nor a selection is given.
    virtual void onDeleteText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                              int column, int code) = 0;
    virtual void onDeleteText(int code) = 0;
    virtual void onBackspace() = 0;
    // mode holds SelectionMode bits (1 column, 8 all, 16 word), so 17 selects a word as a column
    // block; movement is a CursorMovement value.
    virtual void onSelectText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                              int mode, int movement) = 0;
    virtual void onSelectAll() = 0;
    virtual void onCopyText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) = 0;
    virtual void onCutText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) = 0;
    virtual void onPasteText() = 0;
    virtual void onPasteText(unsigned int line, unsigned int column) = 0;
    virtual void onSetMode(CTextCursor::Mode mode) = 0;
    virtual void onIndent() = 0;
    virtual void onUnindent() = 0;
    virtual void onUndo() = 0;
    virtual void onRedo() = 0;
    virtual void onPrint() = 0;
    // With AutoIndentKeep a split line's new line starts with the leading blanks of the line it
    // splits.
    virtual void onSetAutoIndentMode(AutoIndentMode mode) = 0;
    virtual void onLoad(const std::string& path) = 0;
    // format follows SaveFormat: only 2 writes an HTML page, and every other value, 1 included,
    // writes the document itself.
    virtual void onSave(const std::string& path, int format) = 0;
    virtual void onInvokeCodeAssist() = 0;
    virtual void onInsertTemplate(unsigned int line, unsigned int column,
                                  const std::wstring& name) = 0;
    virtual void onInsertTemplate(const std::wstring& name) = 0;
    virtual void onGoToLine(unsigned int line) = 0;
    virtual void onInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                    CBreakpointType state) = 0;
    virtual void onDeleteBreakpoint(unsigned int line) = 0;
    virtual void onClearAllBreakpoints() = 0;
    virtual void onInsertBookmark(unsigned int line, const std::string& toolTip) = 0;
    virtual void onRemoveBookmark(unsigned int line) = 0;
    virtual void onClearAllBookmarks() = 0;
    virtual void onGoToNextBookmark() = 0;
    virtual void onGoToPreviousBookmark() = 0;
    virtual void onShowExecutedLine(unsigned int line) = 0;
    virtual void onHideExecutedLine() = 0;
    virtual void onShowTraceLine(unsigned int line) = 0;
    virtual void onHideTraceLine() = 0;
    virtual void onInvokeGoToDialog() = 0;
    virtual void onInvokeFindDialog() = 0;
    virtual void onInvokeReplaceDialog() = 0;
    virtual void onMakeUppercaseText() = 0;
    // column is a ColumnFlag: with bit 1 set the range is taken as a column block; the same holds
    // for the lowercase and opposite-case overloads below.
    virtual void onMakeUppercaseText(unsigned int l1, unsigned int c1, unsigned int l2,
                                     unsigned int c2, int column) = 0;
    virtual void onMakeLowercaseText() = 0;
    virtual void onMakeLowercaseText(unsigned int l1, unsigned int c1, unsigned int l2,
                                     unsigned int c2, int column) = 0;
    virtual void onMakeOpositeCaseText() = 0;
    virtual void onMakeOpositeCaseText(unsigned int l1, unsigned int c1, unsigned int l2,
                                       unsigned int c2, int column) = 0;
    virtual void onComment(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2) = 0;
    virtual void onUncomment(unsigned int l1, unsigned int c1, unsigned int l2,
                             unsigned int c2) = 0;
    virtual void onSetReadOnly(bool on) = 0;
    // column is a ColumnFlag for the range l1, c1 to l2, c2; line and columnTo give where the text
    // goes.
    virtual void onMoveText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                            int column, unsigned int line, unsigned int columnTo) = 0;
};

} // namespace ce
