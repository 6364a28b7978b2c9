// The editor widget that a host places in its windows. It owns one editor
// (model, default controler, view) and offers the host the whole public
// interface: most operations go to the effective controler (the host's, or
// the default one), which builds a command and hands it back to Execute, the
// one place where read-only mode is enforced and where the host's observers
// hear of every command.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CBreakpointType.h"
#include "ce/model/EditCodes.h"
#include "ce/text/CTextRange.h"

#include <QFrame>

#include <memory>
#include <string>

namespace bsc {
class CCommand;
class CExecutor;
} // namespace bsc

namespace cpp {
class KGenericNotifier;
}

namespace ce {

class CCodeEditModel;
class ICodeEditControler;
struct IContextMenuProvider;
struct ICodeEditObserver;

class CODEEDIT_EXPORT CCodeEdit : public QFrame
{
    Q_OBJECT

public:
    explicit CCodeEdit(QWidget* parent);
    // The host's controler then receives every user intent; null behaves as
    // the first constructor. The controler stays the host's. One controler
    // serves one widget: a default controler bound to another live widget
    // makes this throw std::logic_error. A default controler (or one derived
    // from it) that goes before the widget unbinds it; the widget then
    // ignores what would reach a controler.
    CCodeEdit(QWidget* parent, ICodeEditControler* controler);
    ~CCodeEdit() override;

    // Files.
    void load(const std::string& fileName);
    // Saves, then clears the modified flag. Format 2 (SaveHtml) exports HTML
    // and leaves the flag, the file name, the language and the encrypted mode.
    void save(const std::string& fileName, int format);

    // Clipboard and editing.
    void copy();
    void cut();
    void paste();
    void deleteKey();
    void selectAll();
    void Undo();
    void Redo();
    void print();

    // Search and replace. A found range's start line is 0 when nothing was found.
    CTextRange find(const std::wstring& text, int flags);
    CTextRange find(const std::wstring& text, CTextRange range, int flags);
    void findAndSelect(const std::wstring& text, int flags);
    void replace(const std::wstring& what, const std::wstring& with, int flags);
    void replace(CTextRange range, const std::wstring& text);
    void findNext();
    void findPrevious();

    void deleteText(unsigned int line1, unsigned int char1, unsigned int line2, unsigned int char2);
    void insertText(const QString& text, unsigned int line, unsigned int character, int columnFlag);
    void select(CTextRange range);

    // Settings.
    void setTabSize(unsigned int size);
    void setIndentSize(unsigned int size);
    void setExpandTabs(bool on);
    void setInvisibleChars(bool on);
    void setVirtualSpaces(bool on);
    void setAutoIndentMode(AutoIndentMode mode);
    void setReadOnly(bool on);
    bool isReadOnly() const;

    // Cursor.
    void moveTextCursor(unsigned int line, unsigned int character);
    void setCurrentLine(unsigned int line);
    unsigned int getCurrentLine() const;
    unsigned int getCurrentCharacter() const;
    // The display column of the cursor, tabs expanded.
    unsigned int getCurrentColumn() const;

    // Markers. Adding one beyond the text is refused ("Bad line number");
    // removing one where there is none does nothing, wherever the line is.
    void insertBreakpoint(unsigned int line, const std::string& text, const CBreakpointType& state);
    void removeBreakpoint(unsigned int line);
    void clearAllBreakpoints();
    void insertBookmark(unsigned int line, const std::string& text);
    void removeBookmark(unsigned int line);
    void removeBookmark(const std::string& name);
    void toggleBookmark(unsigned int line);
    void clearAllBookmarks();
    void goToNextBookmark();
    void goToPreviousBookmark();
    void showExecutedLine(unsigned int line);
    void hideExecutedLine();
    void showTraceLine(unsigned int line);
    void hideTraceLine();

    // Resource folders.
    void setLanguagesDir(const std::string& folder);
    void setTemplatesDir(const std::string& folder);

    // Dialogs. The find and replace entries show the widget's one find
    // dialog, with its replace part hidden or shown.
    void invokeGoToDialog();
    void invokeFindDialog();
    void invokeReplaceDialog();

    void insertTemplate(unsigned int line, unsigned int character, const std::wstring& name);

    // Runs a command and takes ownership of it. A modifying command is
    // refused (and deleted) while the editor is read-only; otherwise the
    // observers hear of it before and after it runs through the history.
    // Load, save, undo and redo commands run as load, save, Undo and Redo
    // run them: at once, not recorded, refused or announced.
    virtual void Execute(bsc::CCommand* command);

    bool UndoPossible() const;
    bool RedoPossible() const;
    bool isModified() const;

    void increaseIndent();
    void decreaseIndent();
    void uppercase();
    void lowercase();
    void togglecase();
    void comment(CTextRange range);
    void uncomment(CTextRange range);
    void comment();
    void uncomment();

    // Observers are told in the order of registration; one registered twice
    // hears everything twice; uregisterObserver removes every registration.
    void registerObserver(ICodeEditObserver* observer);
    void uregisterObserver(ICodeEditObserver* observer);

    CCodeEditModel* getModel();
    const CCodeEditModel* getModel() const;
    // Null restores the default provider. The provider stays the host's.
    void setContextMenuProvider(IContextMenuProvider* provider);
    bsc::CExecutor& executorGet() const;
    // The command history announces "ModifiedFlagChanged" on it. The widget
    // keeps a copy, which shares its subscriptions, so the host's notifier
    // may go first.
    void setNotifier(cpp::KGenericNotifier& notifier);
    cpp::KGenericNotifier* getNotifier();

protected:
    // Key and input-method events sent to the widget itself go to its text
    // area, as they would with the focus there.
    bool event(QEvent* event) override;

private:
    friend class CCodeEditDefaultControler;
    // A controler the widget uses is going: the widget then ignores what
    // would reach a controler, as CCodeEditNullControler does.
    void controlerGone(ICodeEditControler* controler);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
