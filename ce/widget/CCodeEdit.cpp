/*
 * Implements the editor widget. A private part owns the model, the widget's own default controler
 * and the view, and relays marker changes to the host's observers. Host calls that edit, search,
 * load or save go through the current controler, after lines are checked against the document.
 * Queries, plain selection and dialogs go straight to the model or the view. Key and input-method
 * events that reach the frame are sent on once to the text area. A host's controler can be bound
 * to this widget, or replaced by a null controler when controlerGone reports it gone.
 */
#include "ce/widget/CCodeEdit.h"

#include "bsc/CCommand.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/CCodeEditDefaultControler.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/CCodeEditNullControler.h"
#include "ce/model/CCommandHistory.h"
#include "ce/model/CObserverList.h"
#include "ce/model/LineNumbers.h"
#include "ce/model/commands/CDirectCommand.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRange.h"
#include "ce/text/CTextSelection.h"
#include "ce/widget/CCodeEditExecutor.h"
#include "ce/widget/CCodeEditView.h"
#include "ce/widget/CGoToDialog.h"
#include "ce/widget/CTextViewer.h"
#include "ce/widget/ICodeEditObserver.h"
#include "cpp/ModulePaths.h"
#include "res/KResourcePaths.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScopedValueRollback>

#include <stdexcept>

namespace ce {

// The private part registers itself in init as an observer of the model and of its markers, and it
// owns that model, so the model never outlives its observer.
struct CODEEDIT_HIDDEN CCodeEdit::Impl : public CCodeEditModelObserver, public CMarkersObserver
{
    // Refuses with std::logic_error a default controler that is already bound to another widget.
    // One that is unbound, or bound to this widget, passes, and its binding waits for the end of
    // init.
    Impl(CCodeEdit* owner, ICodeEditControler* given)
        : owner(owner), givenControler(given), executor(owner)
    {
        // Commands built for one widget would edit, load and save the other
        // one's text.
        auto* bound = dynamic_cast<CCodeEditDefaultControler*>(given);
        if (bound && bound->getCodeEdit() && bound->getCodeEdit() != owner)
            throw std::logic_error("CCodeEditDefaultControler is already bound to another "
                                   "CCodeEdit: one controler serves one widget");
    }
    ~Impl()
    {
        // The own controler goes with this part: it has nothing to tell.
        if (defaultControler)
            defaultControler->setCodeEdit(nullptr);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CCodeEdit* owner;
    CObserverList<ICodeEditObserver> observers;
    ICodeEditControler* givenControler; // the host's, not owned
    // The host's controler when it came without a widget: bound to this
    // one until it goes.
    CCodeEditDefaultControler* boundControler = nullptr;
    // Stands in for a host's controler that went before the widget.
    CCodeEditNullControler ignoring;
    // Set while an event goes on to the text area, whose parents (this
    // widget among them) may hear of it again: it then takes its ordinary
    // course here.
    bool forwarding = false;
    // Bound to the widget from construction. save clears the modified flag through it, and
    // executorGet hands it out.
    CCodeEditExecutor executor;
    // Owned parts; they go in the order view, default controler, model.
    std::unique_ptr<CCodeEditModel> model;
    // Made in init, and used as the controler whenever the host gave none.
    std::unique_ptr<CCodeEditDefaultControler> defaultControler;
    std::unique_ptr<CCodeEditView> view;

    // The host's observers hear of every marker added, about to be removed
    // or moved (a debugger host keeps its breakpoints' lines current).
    void notifyAddMarker(CMarker* marker) override
    {
        // Observers get the widget along with the marker, the same for all three marker
        // notifications.
        observers.tell([&](ICodeEditObserver* o) { o->notifyAddMarker(owner, marker); });
    }
    void notifyBeforeRemoveMarker(CMarker* marker) override
    {
        observers.tell([&](ICodeEditObserver* o) { o->notifyBeforeRemoveMarker(owner, marker); });
    }
    void notifyMoveMarker(CMarker* marker) override
    {
        observers.tell([&](ICodeEditObserver* o) { o->notifyMoveMarker(owner, marker); });
    }

    // Lines a host gives are checked here, before a controler or an
    // observer hears of the call.
    unsigned lineCount() const { return model->getDocument().getLinesCount(); }
    // The line count is read at each check, so a check sees every edit made since the previous
    // one.
    void checkLine(unsigned line) const { ce::checkLine(line, lineCount()); }
    void checkRange(unsigned l1, unsigned l2) const { checkRangeStart(l1, l2, lineCount()); }

    ICodeEditControler* controler() const
    {
        // After controlerGone, givenControler points at the null controler, so calls from then on
        // go there and not to the default one.
        return givenControler ? givenControler : defaultControler.get();
    }

    void init()
    {
        // The model comes first: the view is built from it, and the observers must be registered
        // on it before any text is loaded.
        model = std::make_unique<CCodeEditModel>();
        defaultControler = std::make_unique<CCodeEditDefaultControler>(owner);
        model->registerObserver(this);
        model->getMarkers().registerObserver(this);

        // Resource folders under the install root. A host can replace them later with
        // setLanguagesDir and setTemplatesDir.
        const std::string resources =
            cpp::nativePath(res::KResourcePaths(cpp::getInstallRootPath(), "vmr").getResourceDir());
        model->setLanguagesDir(resources + "/languages");
        model->setTemplatesDir(resources + "/templates");

        QHBoxLayout* layout = new QHBoxLayout(owner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(-1);
        // controler() is the host's controler when one was given, else the default controler made
        // just above.
        view = std::make_unique<CCodeEditView>(owner, controler(), model.get());
        layout->addWidget(view.get());
        view->setMaximumSize(10000, 10000);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Focus given to the frame goes on to the view.
        owner->setFocusProxy(view.get());

        // Last: a constructor that fails leaves the controler as it was.
        auto* given = dynamic_cast<CCodeEditDefaultControler*>(givenControler);
        // A default controler that came unbound is bound here and remembered, so that the
        // destructor can unbind it. One that was already bound to this widget is neither bound
        // again nor remembered.
        if (given && !given->getCodeEdit()) {
            boundControler = given;
            boundControler->setCodeEdit(owner);
        }
    }
};

// Without a controler from the host, the widget's own default controler serves every call.
CCodeEdit::CCodeEdit(QWidget* parent) : CCodeEdit(parent, nullptr) {}

CCodeEdit::CCodeEdit(QWidget* parent, ICodeEditControler* controler)
    : QFrame(parent), d(std::make_unique<Impl>(this, controler))
{
    d->init();
}

CCodeEdit::~CCodeEdit()
{
    // Unbinds only a controler still bound to this widget. One that controlerGone dropped, or that
    // was bound elsewhere since, is left alone.
    if (d->boundControler && d->boundControler->getCodeEdit() == this)
        d->boundControler->setCodeEdit(nullptr);
    // The view goes first, as it would with the private part, but at once:
    // an event sent meanwhile finds no view to go on to.
    d->view.reset();
}

// Key and input-method events that reach the frame go to the text viewer. Every other event, and
// an echo of a forwarded one, takes the frame's own path.
bool CCodeEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
        // Without a view, as after the destructor's reset, the frame handles the event itself.
        if (d->forwarding || !d->view)
            break;
        {
            // The rollback restores forwarding when the block is left, even if sendEvent throws,
            // so the flag is never left set.
            const QScopedValueRollback<bool> forwarding(d->forwarding, true);
            QCoreApplication::sendEvent(d->view->getTextViewer(), event);
        }
        // The text area's parents have heard of a key it left: not again.
        event->accept();
        return true;
    default:
        break;
    }
    return QFrame::event(event);
}

void CCodeEdit::controlerGone(ICodeEditControler* controler)
{
    if (controler != d->givenControler)
        return; // a controler the host uses apart from the widget
    // The null controler takes the host's place both here and in the view, so later calls go to
    // it. boundControler is cleared, so the destructor does not unbind the gone controler.
    d->givenControler = &d->ignoring;
    d->boundControler = nullptr;
    d->view->setControler(&d->ignoring);
}

// ---- running commands -----------------------------------------------------

void CCodeEdit::Execute(bsc::CCommand* command)
{
    // The command is owned from the start, so it is deleted on every path that does not hand it to
    // the history: a null command, a direct one once it has run, and a refused one.
    std::unique_ptr<bsc::CCommand> owned(command);
    if (!command)
        throw std::invalid_argument("Null command");
    // Load, save, undo and redo run as the widget's own operations run them.
    if (CDirectCommand::isDirect(*command)) {
        // A direct command bypasses the history and the observers: it is not kept for undo and not
        // announced.
        owned->Do();
        return;
    }
    if (d->model->doIsReadOnly() && command->IsModifying())
        return; // refused: not run, not kept, not announced
    // The history takes ownership in between, and observers hear of the same command before and
    // after it runs.
    d->observers.tell([&](ICodeEditObserver* o) { o->notifyBeforeCommandExecute(this, command); });
    d->model->getCommandHistory().Execute(owned.release());
    d->observers.tell([&](ICodeEditObserver* o) { o->notifyAfterCommandExecute(this, command); });
}

void CCodeEdit::registerObserver(ICodeEditObserver* observer)
{
    d->observers.add(observer);
}

void CCodeEdit::uregisterObserver(ICodeEditObserver* observer)
{
    d->observers.remove(observer);
}

// ---- through the controler ------------------------------------------------

void CCodeEdit::load(const std::string& fileName)
{
    // This call, and every one in this section, reaches the host's controler when one was given,
    // else the widget's own.
    d->controler()->onLoad(fileName);
}

void CCodeEdit::save(const std::string& fileName, int format)
{
    d->controler()->onSave(fileName, format);
    // A host's controler may save without the save command, which clears
    // the flag itself. An HTML export is no save.
    if (format != SaveHtml)
        d->executor.ClearModifiedFlag();
}

void CCodeEdit::copy()
{
    // Copy and cut do nothing at all when there is no selection. Paste is always passed on.
    if (d->model->doIsSelection())
        d->controler()->onCopyText(0, 0, 0, 0);
}

void CCodeEdit::cut()
{
    if (d->model->doIsSelection())
        d->controler()->onCutText(0, 0, 0, 0);
}

void CCodeEdit::paste()
{
    d->controler()->onPasteText();
}
void CCodeEdit::deleteKey()
{
    d->controler()->onDeleteText(DeleteRight);
}
void CCodeEdit::selectAll()
{
    d->controler()->onSelectAll();
}
void CCodeEdit::Undo()
{
    d->controler()->onUndo();
}
void CCodeEdit::Redo()
{
    d->controler()->onRedo();
}

void CCodeEdit::findAndSelect(const std::wstring& text, int flags)
{
    d->controler()->onFindText(text, flags);
}

void CCodeEdit::replace(const std::wstring& what, const std::wstring& with, int flags)
{
    d->controler()->onReplaceText(what, with, flags, false);
}

void CCodeEdit::replace(CTextRange range, const std::wstring& text)
{
    d->checkRange(range.start.line, range.end.line);
    d->controler()->onReplaceText(range, text);
}

void CCodeEdit::findNext()
{
    // The last search's flags with FindUpwards cleared, so a last search that ran upwards now runs
    // downwards. The other flags stay as they were.
    const int flags = d->model->doGetLastSearchedFlags() & ~FindUpwards;
    d->controler()->onFindText(d->model->doGetLastSearchedText(), 0, 0, flags);
}

void CCodeEdit::findPrevious()
{
    // The same as findNext but with FindUpwards set, so it searches upwards whatever direction the
    // last search took.
    const int flags = d->model->doGetLastSearchedFlags() | FindUpwards;
    d->controler()->onFindText(d->model->doGetLastSearchedText(), 0, 0, flags);
}

void CCodeEdit::deleteText(unsigned int line1, unsigned int char1, unsigned int line2,
                           unsigned int char2)
{
    d->checkRange(line1, line2);
    d->controler()->onDeleteText(line1, char1, line2, char2, 0, 0);
}

void CCodeEdit::insertText(const QString& text, unsigned int line, unsigned int character,
                           int columnFlag)
{
    // Only the line is checked here; the character position goes unchecked to the controler.
    d->checkLine(line);
    d->controler()->onInsertText(text, line, character, columnFlag);
}

void CCodeEdit::setTabSize(unsigned int size)
{
    d->controler()->onSetTabsSize(size);
}
void CCodeEdit::setIndentSize(unsigned int size)
{
    d->controler()->onSetIndentSize(size);
}
void CCodeEdit::setExpandTabs(bool on)
{
    d->controler()->onSetExpandTabs(on);
}
void CCodeEdit::setInvisibleChars(bool on)
{
    d->controler()->onSetShowInvisible(on);
}
void CCodeEdit::setVirtualSpaces(bool on)
{
    d->controler()->onSetVirtualSpaces(on);
}
void CCodeEdit::setAutoIndentMode(AutoIndentMode mode)
{
    d->controler()->onSetAutoIndentMode(mode);
}
void CCodeEdit::setReadOnly(bool on)
{
    d->controler()->onSetReadOnly(on);
}
void CCodeEdit::setCurrentLine(unsigned int line)
{
    d->checkLine(line);
    d->controler()->onGoToLine(line);
}

void CCodeEdit::insertBreakpoint(unsigned int line, const std::string& text,
                                 const CBreakpointType& state)
{
    d->checkLine(line);
    d->controler()->onInsertBreakpoint(line, text, state);
}

void CCodeEdit::removeBreakpoint(unsigned int line)
{
    // Unlike insertBreakpoint, the line is passed to the controler without a check.
    d->controler()->onDeleteBreakpoint(line);
}
void CCodeEdit::clearAllBreakpoints()
{
    d->controler()->onClearAllBreakpoints();
}

void CCodeEdit::insertBookmark(unsigned int line, const std::string& text)
{
    d->checkLine(line);
    d->controler()->onInsertBookmark(line, text);
}

void CCodeEdit::removeBookmark(unsigned int line)
{
    d->controler()->onRemoveBookmark(line);
}
void CCodeEdit::removeBookmark(const std::string&) {}
void CCodeEdit::toggleBookmark(unsigned int line)
{
    // Adding is refused beyond the text, removing is not (see removeBookmark).
    if (line == 0)
        line = d->model->getCursor().getLine();
    // A bookmark already on the line is removed, otherwise one with empty text is added. Only the
    // adding path checks the line.
    if (d->model->getMarkers().find(MARKER_BOOKMARK, line))
        removeBookmark(line);
    else
        insertBookmark(line, std::string());
}
void CCodeEdit::clearAllBookmarks()
{
    d->controler()->onClearAllBookmarks();
}
void CCodeEdit::goToNextBookmark()
{
    d->controler()->onGoToNextBookmark();
}
void CCodeEdit::goToPreviousBookmark()
{
    d->controler()->onGoToPreviousBookmark();
}
void CCodeEdit::showExecutedLine(unsigned int line)
{
    d->checkLine(line);
    // The line is checked first, as for the trace line below; hiding needs no line.
    d->controler()->onShowExecutedLine(line);
}
void CCodeEdit::hideExecutedLine()
{
    d->controler()->onHideExecutedLine();
}
void CCodeEdit::showTraceLine(unsigned int line)
{
    d->checkLine(line);
    d->controler()->onShowTraceLine(line);
}
void CCodeEdit::hideTraceLine()
{
    d->controler()->onHideTraceLine();
}

void CCodeEdit::insertTemplate(unsigned int line, unsigned int character, const std::wstring& name)
{
    d->checkLine(line);
    d->controler()->onInsertTemplate(line, character, name);
}

void CCodeEdit::increaseIndent()
{
    d->controler()->onIndent();
}
void CCodeEdit::decreaseIndent()
{
    d->controler()->onUnindent();
}
void CCodeEdit::uppercase()
{
    d->controler()->onMakeUppercaseText();
}
void CCodeEdit::lowercase()
{
    d->controler()->onMakeLowercaseText();
}
void CCodeEdit::togglecase()
{
    d->controler()->onMakeOpositeCaseText();
}

void CCodeEdit::comment(CTextRange r)
{
    d->checkRange(r.start.line, r.end.line);
    // Both ends of the range are checked before the controler hears of it, for comment and
    // uncomment alike.
    d->controler()->onComment(r.start.line, r.start.column, r.end.line, r.end.column);
}

void CCodeEdit::uncomment(CTextRange r)
{
    d->checkRange(r.start.line, r.end.line);
    d->controler()->onUncomment(r.start.line, r.start.column, r.end.line, r.end.column);
}

void CCodeEdit::comment()
{
    d->controler()->onComment(0, 0, 0, 0);
}
void CCodeEdit::uncomment()
{
    d->controler()->onUncomment(0, 0, 0, 0);
}

// ---- straight to the model, the view or a dialog ---------------------------

CTextRange CCodeEdit::find(const std::wstring& text, int flags)
{
    return find(text, CTextRange(0, 0, 0, 0), flags);
}

CTextRange CCodeEdit::find(const std::wstring& text, CTextRange r, int flags)
{
    // Goes straight to the model, so neither the controler nor the line checks see this search.
    // Unlike findAndSelect, it only answers the range it found.
    return d->model->doFindText(text, r.start.line, r.start.column, r.end.line, r.end.column,
                                flags);
}

void CCodeEdit::select(CTextRange r)
{
    // Straight to the model as well: no line check and no controler.
    d->model->doSelectText(r.start.line, r.start.column, r.end.line, r.end.column, 0, 0);
}

void CCodeEdit::moveTextCursor(unsigned int line, unsigned int character)
{
    // MoveToPosition places the cursor at the given position in the model, without passing through
    // the controler.
    d->model->doMoveTextCursor(line, character, MoveToPosition);
}

unsigned int CCodeEdit::getCurrentLine() const
{
    return d->model->getCursor().getLine();
}

unsigned int CCodeEdit::getCurrentCharacter() const
{
    return d->model->getCursor().getColumn();
}

unsigned int CCodeEdit::getCurrentColumn() const
{
    const CTextCursor& cursor = d->model->getCursor();
    // The cursor keeps a character index, and character2column maps it to the document's column on
    // that line. getCurrentCharacter returns the index unmapped.
    return d->model->getDocument().character2column(cursor.getLine(), cursor.getColumn());
}

void CCodeEdit::print()
{
    d->view->print();
}
void CCodeEdit::invokeGoToDialog()
{
    // Cancel leaves the cursor where it is; only a chosen line moves it.
    unsigned int line = 0;
    if (CGoToDialog::askLine(*d->model, this, line))
        setCurrentLine(line);
}

void CCodeEdit::invokeFindDialog()
{
    d->view->showFindDialog(false);
}

void CCodeEdit::invokeReplaceDialog()
{
    // The same dialog as invokeFindDialog, opened with replacing on.
    d->view->showFindDialog(true);
}

void CCodeEdit::setLanguagesDir(const std::string& folder)
{
    // Replaces the folder that init set from the install root.
    d->model->setLanguagesDir(folder);
}
void CCodeEdit::setTemplatesDir(const std::string& folder)
{
    d->model->setTemplatesDir(folder);
}

bool CCodeEdit::isReadOnly() const
{
    return d->model->doIsReadOnly();
}
bool CCodeEdit::UndoPossible() const
{
    return d->model->doUndoPossible();
}
bool CCodeEdit::RedoPossible() const
{
    return d->model->doRedoPossible();
}
bool CCodeEdit::isModified() const
{
    // Read from the command history, whose modified state save clears through the executor.
    return d->model->getCommandHistory().IsModified();
}

CCodeEditModel* CCodeEdit::getModel()
{
    return d->model.get();
}
const CCodeEditModel* CCodeEdit::getModel() const
{
    return d->model.get();
}

void CCodeEdit::setContextMenuProvider(IContextMenuProvider* provider)
{
    d->view->setContextMenuProvider(provider);
}

bsc::CExecutor& CCodeEdit::executorGet() const
{
    // A const method can hand out a non-const reference because the executor lives in the private
    // part, which d reaches without const.
    return d->executor;
}

void CCodeEdit::setNotifier(cpp::KGenericNotifier& notifier)
{
    // The history gets only the notifier's address. getNotifier returns what the history holds.
    d->model->getCommandHistory().setNotifier(&notifier);
}

cpp::KGenericNotifier* CCodeEdit::getNotifier()
{
    return d->model->getCommandHistory().getNotifier();
}

} // namespace ce
