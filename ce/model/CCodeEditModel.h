// The editor's model: it owns the document and everything that belongs to one
// edited text (cursor, selection, rows, styles, highlighter, command history,
// markers, and later the language files, keywords and templates), keeps the
// editing settings and tells its observers of every change. Commands change
// the text only through the operations named with the prefix `do`.
//
// Line and column 0 given to an operation mean "not given": they are taken
// from the cursor or the selection as each operation says.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/model/EditCodes.h"
#include "ce/model/ILanguageSettings.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextRange.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ce {

class CBreakpointType;
class CCodeEditModelObserver;
class CCommandHistory;
class CKeywords;
class CMarkers;
class CTextDocument;
class CTextRows;
class CTemplates;
class CTextSelection;
class CTextStyle;
class CTextStyles;

class CODEEDIT_EXPORT CCodeEditModel : public ILanguageSettings
{
public:
    // ((fill range, deleted range), deleted text) of a deletion.
    typedef std::pair<std::pair<CTextRange, CTextRange>, std::wstring> DeleteResult;

    CCodeEditModel();
    virtual ~CCodeEditModel();
    CCodeEditModel(const CCodeEditModel&) = delete;
    CCodeEditModel& operator=(const CCodeEditModel&) = delete;

    // Settings that a language-definition file sets.
    void setTabSize(unsigned int size) override;
    void setIndentSize(unsigned int size) override;
    void setVirtualSpaces(bool on) override;
    void setExpandTabs(bool on) override;
    void addStyle(const std::wstring& name, CTextStyle* style) override;
    void addSHKeywords(const std::wstring& style, const std::wstring& words,
                       bool ignoreCase) override;
    void addSHMatch(const std::wstring& style, const std::wstring& expression,
                    bool ignoreCase) override;
    void addSHRegion(const std::wstring& style, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring& unused) override;
    void setLineComment(const std::wstring& prefix) override;

    // Files. A load reads the whole file first; only then do the language,
    // the encrypted mode, the text and the file name change, and the history
    // starts afresh.
    virtual void doLoadFromFile(const std::string& path);
    // Format 2 (SaveHtml) exports HTML and changes nothing else; any other
    // writes the document, whose language and encrypted mode then follow the
    // new name.
    virtual void doSaveToFile(const std::string& path, int format);

    // Text, cursor, selection and search.
    virtual CPositionInText doMoveTextCursor(unsigned int line, unsigned int column, int movement);
    virtual CTextRange doInsertText(std::wstring text, unsigned int line, unsigned int column,
                                    int mode);
    virtual DeleteResult doDeleteText(unsigned int l1, unsigned int c1, unsigned int l2,
                                      unsigned int c2, int column, int what);
    virtual void doSelectText(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                              int mode, int movement);
    virtual std::wstring doGetText(unsigned int l1, unsigned int c1, unsigned int l2,
                                   unsigned int c2, int mode);
    virtual std::wstring doGetAllText();
    virtual std::wstring doGetLine(unsigned int line);
    virtual CTextRange doFindText(std::wstring text, unsigned int l1, unsigned int c1,
                                  unsigned int l2, unsigned int c2, int flags);
    virtual void doDeactivateSelection();
    virtual CTextRange doGetSelection();
    virtual void doSetMode(CTextCursor::Mode mode);
    virtual bool doIsVirtualSpaces();
    virtual void doSetVirtualSpaces(bool on);
    virtual void doSetExpandTabs(bool on);
    virtual void doSetIndentSize(unsigned int size);
    virtual void doSetTabsSize(unsigned int size);
    virtual CTextCursor::Mode doGetMode();
    virtual bool doIsColumnMode();
    virtual bool doIsSelection();
    virtual CTextRange doIndent(unsigned int levels, unsigned int line, unsigned int column,
                                bool unused);
    virtual std::wstring doUnindent(unsigned int levels, unsigned int line, unsigned int column,
                                    bool unused, unsigned int minimum);
    virtual std::pair<unsigned int, unsigned int> doFindFirstNotBlankColumn(unsigned int first,
                                                                            unsigned int last);
    virtual unsigned int doFindFirstNotBlankColumn(unsigned int line);
    virtual std::pair<unsigned int, unsigned int>
    doFindLastNotBlankColumn(unsigned int first, unsigned int last, unsigned int column);
    virtual unsigned int doCharacter2character(unsigned int line, unsigned int column,
                                               unsigned int otherLine);
    virtual void doUpdate();
    virtual unsigned int doGetLinesCount();
    virtual CTextRange doApptoLine(const std::wstring& text);
    virtual std::vector<std::wstring>* doGetLastMatches();
    virtual CPositionInText doGetTextCursorPosition();
    virtual void doSetShowInvisible(bool on);
    virtual void doPrint();
    virtual void doSetAutoIndentMode(AutoIndentMode mode);
    virtual void doInvokeCodeAssist();
    virtual CTextRange doInsertTemplate(unsigned int line, unsigned int column,
                                        const std::wstring& name);

    // Markers. Adding one beyond the text is refused ("Bad line number");
    // removing one where there is none does nothing, wherever the line is.
    virtual void doInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                    const CBreakpointType& state);
    virtual void doRemoveBreakpoint(unsigned int line);
    virtual void doClearAllBreakpoints();
    virtual void doInsertBookmark(unsigned int line, const std::string& toolTip);
    virtual void doRemoveBookmark(unsigned int line);
    virtual void doClearAllBookmarks();
    virtual void doShowExecutedLine(unsigned int line);
    virtual void doHideExecutedLine();
    virtual void doShowTraceLine(unsigned int line);
    virtual void doHideTraceLine();

    // Undo and redo through the command history.
    virtual void doUndo();
    virtual bool doUndoPossible() const;
    virtual void doRedo();
    virtual bool doRedoPossible() const;

    // The last search.
    virtual std::wstring doGetLastSearchedText();
    virtual CTextRange doGetLastSearchedResult();
    virtual int doGetLastSearchedFlags();
    // The text the last search found (empty when it found nothing): what
    // its result range held then.
    virtual std::wstring doGetLastSearchedMatch();

    virtual std::wstring& doGetLineComment();
    virtual void doSetReadOnly(bool on);
    virtual bool doIsReadOnly() const;
    virtual void doSetDragAndDrop(bool on);
    virtual bool doIsDragAndDrop() const;

    // Folders of the language files and of the templates and keyword lists.
    void setLanguagesDir(const std::string& folder);
    void setTemplatesDir(const std::string& folder);
    const std::string& getLanguagesDir() const;
    const std::string& getTemplatesDir() const;

    // Observers are told in the order of registration; one registered twice
    // is told twice; uregisterObserver removes every registration.
    void registerObserver(CCodeEditModelObserver* observer);
    void uregisterObserver(CCodeEditModelObserver* observer);

    bool isAutoComplete() const;
    bool isEncryptedText() const;
    bool isShowInvisible() const;
    void setTextEncryption(bool on);
    AutoIndentMode getAutoIndentMode() const;

    // A range as the text operations use it: lines within the text (an end
    // beyond the last line becomes the text's end), start before end; for a
    // column range (mode bit value 1) the corners' display columns in order.
    CTextRange getOrderedRange(unsigned int l1, unsigned int c1, unsigned int l2, unsigned int c2,
                               int mode) const;

    // Languages and files.
    void loadExt2Lng();
    void setLanguage(const std::string& name);
    void setLanguageForFile(const std::string& path);
    const std::string& getLanguage() const;
    void loadFromFile(const std::string& path);
    void saveToFile(const std::string& path);
    void saveAsHTML(const std::string& path);

    // The parts that the widget's classes (view, viewer, gutters, printing)
    // read and draw. Commands never use them: they go through the `do`
    // operations.
    CTextDocument& getDocument() const;
    CTextRows& getRows() const;
    CTextCursor& getCursor() const;
    CTextSelection& getSelection() const;
    CTextStyles& getStyles() const;
    CTextStyle& getMainStyle() const;
    CCommandHistory& getCommandHistory() const;
    // The current language's keyword list and templates (code assist).
    CKeywords& getKeywords() const;
    CTemplates& getTemplates() const;
    // The file of the last load; empty before.
    const std::string& getFileName() const;
    CMarkers& getMarkers() const;

private:
    friend class CCodeEditModelInternals;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
