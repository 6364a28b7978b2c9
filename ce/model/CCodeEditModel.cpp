/*
 * Owns the editor's text and everything tied to it: a document, with the rows, cursor, selection,
 * styles, syntax highlighter, markers, templates, file and command history built over it, all held
 * in one private Impl. Each edit goes through the document first, then remeasures the affected
 * rows, reports the change to an optional change listener, tells the markers how lines moved and
 * finally notifies the observers. Notifications can be held by a nesting counter and sent once
 * when the last hold is released. Searches remember their text, flags, result and matched text for
 * later queries, and breakpoints, bookmarks and executed or trace lines are kept as typed markers.
 */
#include "ce/model/CCodeEditModel.h"

#include "ce/model/CCodeEditModelImpl.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/LineNumbers.h"

#include <algorithm>

namespace ce {

namespace {

// Positions are 1-based, so zero means "not given": the range counts as given only when none of
// the four is zero, e.g. (3,1,3,0) is not, and callers then fall back to the cursor or the
// selection.
bool allGiven(unsigned l1, unsigned c1, unsigned l2, unsigned c2)
{
    return l1 != 0 && c1 != 0 && l2 != 0 && c2 != 0;
}

} // namespace

// The document needs the main style, and the highlighter, rows, cursor, selection and file are all
// built over the document, so the document must exist before any of them.
CCodeEditModel::CCodeEditModel() : d(std::make_unique<Impl>(this))
{
    d->history = std::make_unique<CCommandHistory>();

    // A typewriter style hint lets the font fall back to another fixed-width face when Courier is
    // missing.
    QFont font(QStringLiteral("Courier"), 12);
    font.setItalic(false);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    d->mainStyle = std::make_unique<CTextStyle>(L"main");
    d->mainStyle->setFont(font);
    d->styles = std::make_unique<CTextStyles>(d->mainStyle.get());
    d->document = std::make_unique<CTextDocument>(d->mainStyle.get());

    d->highlighter = std::make_unique<CSyntaxHighlighter>(d->document.get(), d->styles.get());
    d->regions = std::make_unique<CTextRegions>();
    d->rows = std::make_unique<CTextRows>(d->document.get());
    d->cursor = std::make_unique<CTextCursor>(d->document.get());
    d->selection = std::make_unique<CTextSelection>(d->document.get());
    d->languages = std::make_unique<CLanguages>(this);
    d->file = std::make_unique<CDocumentFile>(*d->document, d->mainStyle.get());
    // Built last: it registers as the first observer, so the markers have
    // moved with their lines before anyone else hears of a change.
    d->markers = std::make_unique<CMarkers>(this);

    // These defaults (tab 4, indent 6, expanded tabs) are set on the document directly, so no rows
    // are remeasured and no observer hears of them while the model is being built.
    d->document->setTabSize(4);
    d->document->setIndentSize(6);
    d->document->setExpandTabs(true);
}

CCodeEditModel::~CCodeEditModel()
{
    // Markers are destroyed while the document and the other parts they were built over still
    // exist.
    d->markers.reset();
    // The document must not call a highlighter that is already gone.
    d->document->setSyntaxHighlighter(nullptr);
}

// ---- settings -------------------------------------------------------------

void CCodeEditModel::setTabSize(unsigned int size)
{
    // Routed through doSetTabsSize, so every line is remeasured and observers notified; indent
    // size and tab expansion below only set the document.
    doSetTabsSize(size);
}

void CCodeEditModel::setIndentSize(unsigned int size)
{
    d->document->setIndentSize(size);
}

void CCodeEditModel::setVirtualSpaces(bool on)
{
    // The model keeps its own copy because cursor moves and selections set the cursor's flag
    // temporarily and need this value to put it back.
    d->virtualSpaces = on;
    d->cursor->setVirtualSpaces(on);
}

void CCodeEditModel::setExpandTabs(bool on)
{
    d->document->setExpandTabs(on);
}

void CCodeEditModel::addStyle(const std::wstring& name, CTextStyle* style)
{
    d->styles->addStyle(name, style);
}

void CCodeEditModel::addSHKeywords(const std::wstring& style, const std::wstring& words,
                                   bool ignoreCase)
{
    d->highlighter->addKeywords(style, words, ignoreCase);
}

void CCodeEditModel::addSHMatch(const std::wstring& style, const std::wstring& expression,
                                bool ignoreCase)
{
    d->highlighter->addMatch(style, expression, ignoreCase);
}

void CCodeEditModel::addSHRegion(const std::wstring& style, const std::wstring& start,
                                 const std::wstring& end, bool ignoreCase,
                                 const std::wstring& unused)
{
    d->highlighter->addRegion(style, start, end, ignoreCase, unused);
}

void CCodeEditModel::setLineComment(const std::wstring& prefix)
{
    // The prefix is kept here and handed out by reference through doGetLineComment.
    d->lineComment = prefix;
}

bool CCodeEditModel::doIsVirtualSpaces()
{
    return d->virtualSpaces;
}

void CCodeEditModel::doSetVirtualSpaces(bool on)
{
    // Going through setVirtualSpaces keeps the model's flag and the cursor's setting in step.
    setVirtualSpaces(on);
}

void CCodeEditModel::doSetExpandTabs(bool on)
{
    setExpandTabs(on);
}

void CCodeEditModel::doSetIndentSize(unsigned int size)
{
    setIndentSize(size);
}

void CCodeEditModel::doSetTabsSize(unsigned int size)
{
    // An unchanged size returns early, sparing a remeasure of every line and a redraw.
    if (size == d->document->getTabSize())
        return;
    d->document->setTabSize(size);
    // Every row's width in display columns may have changed.
    d->linesChanged(1, d->lineCount());
    d->notifyDataChanged();
}

void CCodeEditModel::doSetShowInvisible(bool on)
{
    d->showInvisible = on;
    // Observers are told so the view can draw or hide the invisible characters.
    d->notifyDataChanged();
}

void CCodeEditModel::doSetAutoIndentMode(AutoIndentMode mode)
{
    // Read by Impl::insertText, which only looks at it when a single newline is inserted.
    d->autoIndentMode = mode;
}

AutoIndentMode CCodeEditModel::getAutoIndentMode() const
{
    return d->autoIndentMode;
}

void CCodeEditModel::doUpdate()
{
    d->notifyDataChanged();
}

void CCodeEditModel::doPrint() {}

void CCodeEditModel::doInvokeCodeAssist() {}

std::wstring& CCodeEditModel::doGetLineComment()
{
    // Returned by reference, so a caller writing through it changes the prefix the model keeps.
    return d->lineComment;
}

void CCodeEditModel::doSetReadOnly(bool on)
{
    d->readOnly = on;
}

bool CCodeEditModel::doIsReadOnly() const
{
    return d->readOnly;
}

void CCodeEditModel::doSetDragAndDrop(bool on)
{
    d->dragAndDrop = on;
}

bool CCodeEditModel::doIsDragAndDrop() const
{
    return d->dragAndDrop;
}

bool CCodeEditModel::isAutoComplete() const
{
    return d->autoComplete;
}

bool CCodeEditModel::isEncryptedText() const
{
    // The encryption state lives in the file object, not in the model.
    return d->file->isEncrypted();
}

bool CCodeEditModel::isShowInvisible() const
{
    return d->showInvisible;
}

void CCodeEditModel::setTextEncryption(bool on)
{
    d->file->setEncrypted(on);
}

// ---- observers ------------------------------------------------------------

void CCodeEditModelInternals::holdNotifications(CCodeEditModel& model)
{
    // Holds nest; each one needs a matching releaseNotifications before anything is sent.
    ++model.d->holds;
}

void CCodeEditModelInternals::releaseNotifications(CCodeEditModel& model)
{
    const std::unique_ptr<CCodeEditModel::Impl>& d = model.d;
    // A release without a hold does nothing; otherwise only the last release sends. E.g. hold,
    // hold, release leaves holds at 1 and sends nothing, and the next release brings it to 0 and
    // sends.
    if (d->holds == 0 || --d->holds > 0)
        return;
    // Cleared first: an observer may change the text again.
    const bool data = d->heldData;
    const bool cursor = d->heldCursor;
    d->heldData = d->heldCursor = false;
    // The data notification goes first; the cursor notification carries where the cursor is now,
    // not where it was when it was held.
    if (data)
        d->notifyDataChanged();
    if (cursor) {
        const CPositionInText at = d->cursor->getPosition();
        d->notifyCursorPositionChanged(at.line, at.column);
    }
}

CTextChangeListener* CCodeEditModelInternals::changeListener(CCodeEditModel& model)
{
    // Null when no listener is set; every reporting path checks for that.
    return model.d->changeListener;
}

void CCodeEditModelInternals::setChangeListener(CCodeEditModel& model,
                                                CTextChangeListener* listener)
{
    model.d->changeListener = listener;
}

void CCodeEditModelInternals::markerTaken(CCodeEditModel& model, const CMarker& marker)
{
    // The listener gets the marker together with the current shown-line change count of its type,
    // the counter doHideExecutedLine and doHideTraceLine bump.
    if (model.d->changeListener)
        model.d->changeListener->markerTaken(marker, model.d->shownLineChanges(marker.getType()));
}

unsigned CCodeEditModelInternals::shownLineChanges(CCodeEditModel& model, const CMarkerType& type)
{
    return model.d->shownLineChanges(type);
}

void CCodeEditModel::registerObserver(CCodeEditModelObserver* observer)
{
    d->observers.add(observer);
}

void CCodeEditModel::uregisterObserver(CCodeEditModelObserver* observer)
{
    d->observers.remove(observer);
}

// ---- cursor ---------------------------------------------------------------

CPositionInText CCodeEditModel::doMoveTextCursor(unsigned int line, unsigned int column,
                                                 int movement)
{
    // A column selection may have let the cursor past line ends: the move
    // is computed and applied with the setting back.
    checkLine(line, d->lineCount());
    d->cursor->setVirtualSpaces(d->virtualSpaces);
    // movementTarget turns the start position and the movement into a target; only placeCursor
    // moves the cursor.
    const CPositionInText target = d->movementTarget(line, column, movement);
    d->placeCursor(target.line, target.column);
    // Returns the start position as passed, not where the cursor landed; doGetTextCursorPosition
    // gives the new place.
    return CPositionInText(line, column);
}

CPositionInText CCodeEditModel::doGetTextCursorPosition()
{
    return d->cursor->getPosition();
}

void CCodeEditModel::doSetMode(CTextCursor::Mode mode)
{
    d->cursor->setMode(mode);
}

CTextCursor::Mode CCodeEditModel::doGetMode()
{
    return d->cursor->getMode();
}

// ---- text -----------------------------------------------------------------

CTextRange CCodeEditModel::doInsertText(std::wstring text, unsigned int line, unsigned int column,
                                        int mode)
{
    return d->insertText(text, line, column, mode);
}

CTextRange CCodeEditModelInternals::insertText(CCodeEditModel& model, const std::wstring& text,
                                               unsigned line, unsigned column, int mode)
{
    // Lets code outside the class insert through the same path as doInsertText, with the same row
    // updates and notifications.
    return model.d->insertText(text, line, column, mode);
}

CTextRange CCodeEditModel::Impl::insertText(const std::wstring& given, unsigned line,
                                            unsigned column, int mode)
{
    // If either coordinate is zero, both are taken from the cursor, so a half-given position never
    // mixes with the cursor's.
    if (line == 0 || column == 0) {
        line = cursor->getLine();
        column = cursor->getColumn();
    }
    const unsigned before = lineCount();
    checkLine(line, before);
    // Empty text changes nothing: it returns an empty range at the insertion point and notifies no
    // one.
    if (given.empty())
        return CTextRange(line, column, line, column);

    std::wstring indented;
    // Keep mode copies the current line's leading text, up to the smaller of its first non-blank
    // column and the insertion column, minus one. E.g. line "    foo" (first non-blank column 5)
    // split at column 8 gives keep 5, so "\n" plus four blanks is inserted; split at column 3,
    // keep 3 adds two.
    if (given == L"\n" && autoIndentMode == AutoIndentKeep && line <= before) {
        unsigned keep = document->findFirstNotBlankColumn(line);
        keep = std::min(keep, column);
        indented = given + document->getLine(line).getText().substr(0, keep - 1);
    }
    const std::wstring& text = indented.empty() ? given : indented;

    // The document returns the range the inserted text now covers.
    const CTextRange range = document->insertText(text, line, column, mode);

    // Lines are added after the insertion line by a stream insertion, and
    // at the end of the text by a column insertion (or one just past it).
    const unsigned added = lineCount() - before;
    const unsigned after = (mode & ColumnText) ? before : std::min(line, before);
    if (added > 0)
        rows->insertRows(after, added);
    // The rows of a stream insertion's new lines were measured as they came;
    // only the line it split changed besides.
    if (added > 0 && !(mode & ColumnText))
        linesChanged(std::min(line, lineCount()), std::min(line, lineCount()));
    else
        linesChanged(std::min(line, lineCount()), std::max(range.end.line, line));
    // The listener hears of the insertion before the markers move and before the observers are
    // told.
    reportInserted(CPositionInText(line, column), range, text, mode);
    if (added > 0) {
        // Text inserted after a line's start leaves that line where it is.
        markers->setLineStays((mode & ColumnText) || line > before || column > 1);
        notifyNewLines(after, added);
    }
    // Observers are notified even when no line was added.
    notifyDataChanged();
    return range;
}

CCodeEditModel::DeleteResult CCodeEditModel::doDeleteText(unsigned int l1, unsigned int c1,
                                                          unsigned int l2, unsigned int c2,
                                                          int column, int what)
{
    // The given lines are checked before missing ones are filled in below.
    checkRangeStart(l1, l2, d->lineCount());

    if (!allGiven(l1, c1, l2, c2)) {
        // The fallbacks are tried in this order: an active selection, then DeleteLeft, DeleteLine
        // and DeleteRight. Taking the selection clears it, and a column selection turns the
        // deletion into a column one.
        if (d->selection->isActive()) {
            l1 = d->selection->getStartLine();
            c1 = d->selection->getStartColumn();
            l2 = d->selection->getEndLine();
            c2 = d->selection->getEndColumn();
            if (d->selection->isColumnMode())
                column = ColumnText;
            d->selection->clearSelection();
        } else if (what & DeleteLeft) {
            // From the cursor's left position up to the cursor.
            const CPositionInText from = d->cursor->getLeftPosition();
            const CPositionInText& to = d->cursor->getPosition();
            l1 = from.line, c1 = from.column, l2 = to.line, c2 = to.column;
        } else if (what & DeleteLine) {
            const unsigned line = d->cursor->getLine();
            l1 = line, c1 = 1;
            if (line < d->lineCount())
                l2 = line + 1, c2 = 1;
            else
                l2 = line, c2 = d->lineLength(line) + 1;
        } else if (what & DeleteRight) {
            const CPositionInText& from = d->cursor->getPosition();
            const CPositionInText to = d->cursor->getRightPosition(false);
            l1 = from.line, c1 = from.column, l2 = to.line, c2 = to.column;
        }
    }
    // A range still missing a line or a column deletes nothing.
    if (!allGiven(l1, c1, l2, c2)) {
        // Both returned ranges are empty at the cursor and the deleted text is empty.
        const CPositionInText& at = d->cursor->getPosition();
        return DeleteResult(std::make_pair(CTextRange(at, at), CTextRange(at, at)), std::wstring());
    }

    // Put in order so that l1 is never after l2 in what follows.
    const CTextRange range = d->orderedRange(l1, c1, l2, c2, column);
    l1 = range.start.line, c1 = range.start.column, l2 = range.end.line, c2 = range.end.column;

    // Read before deleting, as it is returned to the caller and passed to the listener.
    std::wstring deleted = d->document->getText(l1, c1, l2, c2, column);
    // What deleteText returns is kept beside the ordered range; both reach the listener and the
    // caller as a pair.
    const CTextRange fill = d->document->deleteText(l1, c1, l2, c2, column);
    // Only a stream deletion across lines joins lines; a column deletion cuts text from each line
    // and keeps every line.
    const bool linesGo = l1 != l2 && !(column & ColumnText);
    if (linesGo) {
        d->rows->deleteRows(l1 + 1, l2 + 1);
        // A selection left reaching past the text would make the next
        // command that replaces it fail.
        if (d->selection->isActive() && d->selection->getEndLine() > d->lineCount())
            d->selection->clearSelection();
        d->linesChanged(l1, l1);
    } else {
        d->linesChanged(l1, l2);
    }
    d->reportDeleted(fill, range, deleted, column);
    if (linesGo) {
        // A deletion that starts after the line's start keeps that line.
        d->markers->setLineStays(c1 > 1);
        d->notifyRemoveLines(l1, l2 - l1);
    }
    d->notifyDataChanged();
    return DeleteResult(std::make_pair(fill, range), std::move(deleted));
}

std::wstring CCodeEditModel::doGetText(unsigned int l1, unsigned int c1, unsigned int l2,
                                       unsigned int c2, int mode)
{
    checkRangeStart(l1, l2, d->lineCount());
    // Unlike deletion, a missing coordinate here falls back to nothing and gives empty text.
    if (!allGiven(l1, c1, l2, c2))
        return std::wstring();
    const CTextRange range = d->orderedRange(l1, c1, l2, c2, mode);
    return d->document->getText(range.start.line, range.start.column, range.end.line,
                                range.end.column, mode);
}

std::wstring CCodeEditModel::doGetAllText()
{
    const CPositionInText end = d->cursor->getTextEndPosition();
    // From (1,1) to the end position the cursor reports, read as stream text.
    return doGetText(1, 1, end.line, end.column, 0);
}

std::wstring CCodeEditModel::doGetLine(unsigned int line)
{
    checkGivenLine(line, d->lineCount());
    return d->document->getLine(line).getText();
}

unsigned int CCodeEditModel::doGetLinesCount()
{
    return d->lineCount();
}

CTextRange CCodeEditModel::doApptoLine(const std::wstring& text)
{
    // Adds a line break at the end of the text followed by the given text, so it becomes a new
    // last line.
    const CPositionInText end = d->cursor->getTextEndPosition();
    return doInsertText(L"\n" + text, end.line, end.column, 0);
}

CTextRange CCodeEditModel::doInsertTemplate(unsigned int line, unsigned int column,
                                            const std::wstring& name)
{
    checkLine(line, d->lineCount());
    const CTemplate* found = d->languages->templates().findTemplate(name);
    // An unknown name inserts empty text, which changes nothing and returns an empty range at the
    // given line and column, or at the cursor when either is zero.
    return doInsertText(found ? found->getText() : std::wstring(), line, column, 0);
}

// ---- selection ------------------------------------------------------------

void CCodeEditModel::doSelectText(unsigned int l1, unsigned int c1, unsigned int l2,
                                  unsigned int c2, int mode, int movement)
{
    checkRangeStart(l1, l2, d->lineCount());
    CTextSelection& selection = *d->selection;
    if (allGiven(l1, c1, l2, c2)) {
        const unsigned count = d->lineCount();
        // Lines past the text are pulled back to the last line.
        l1 = std::min(l1, count);
        l2 = std::min(l2, count);
        // A stream selection covers text: without virtual space it ends at
        // the line ends (a block may reach past them).
        if (!(mode & SelectColumn) && !d->virtualSpaces && count > 0) {
            c1 = std::min(c1, d->lineLength(l1) + 1);
            c2 = std::min(c2, d->lineLength(l2) + 1);
        }
        selection.setSelection(l1, c1, l2, c2, mode);
    } else if (mode & SelectAll) {
        const CPositionInText end = d->cursor->getTextEndPosition();
        selection.setSelection(1, 1, end.line, end.column, mode);
        // Select-all also puts the cursor at the end of the text.
        d->placeCursor(end.line, end.column);
    } else if (mode & SelectWord) {
        const CPositionInText& at = d->cursor->getPosition();
        const CTextRange word = selection.selectWord(at.line, at.column);
        // The cursor moves to the word's end only when selectWord gave a full range; otherwise it
        // stays.
        if (allGiven(word.start.line, word.start.column, word.end.line, word.end.column))
            d->placeCursor(word.end.line, word.end.column);
    } else {
        // A column block lets the cursor go past line ends; a stream
        // selection being extended stays a stream, whatever the mode says.
        const bool column =
            selection.isActive() ? selection.isColumnMode() : (mode & SelectColumn) != 0;
        d->cursor->setVirtualSpaces(column);
        CPositionInText target;
        // The move starts from (l1,c1) when given, else from the cursor when (l2,c2) is
        // incomplete, else from (l2,c2).
        if (l1 != 0 && c1 != 0)
            target = d->movementTarget(l1, c1, movement);
        else if (l2 == 0 || c2 == 0)
            target = d->movementTarget(d->cursor->getLine(), d->cursor->getColumn(), movement);
        else
            target = d->movementTarget(l2, c2, movement);
        const CPositionInText from = d->cursor->getPosition();
        // A target with a zero coordinate leaves the cursor where it is; the selection is still
        // set or extended to the cursor.
        if (target.line != 0 && target.column != 0)
            d->placeCursor(target.line, target.column);
        const CPositionInText to = d->cursor->getPosition();
        if (selection.isActive())
            selection.extendSelection(to.line, to.column);
        else
            selection.setSelection(from.line, from.column, to.line, to.column, mode);
    }
    // Every branch notifies, including a word selection that found nothing.
    d->notifyDataChanged();
}

void CCodeEditModel::doDeactivateSelection()
{
    // Clears without notifying observers.
    d->selection->clearSelection();
}

CTextRange CCodeEditModel::doGetSelection()
{
    return d->selection->getRange();
}

bool CCodeEditModel::doIsColumnMode()
{
    return d->selection->isColumnMode();
}

bool CCodeEditModel::doIsSelection()
{
    return d->selection->isActive();
}

CTextRange CCodeEditModel::getOrderedRange(unsigned int l1, unsigned int c1, unsigned int l2,
                                           unsigned int c2, int mode) const
{
    // Checks the lines, then orders the range the same way the edit methods do.
    checkRangeStart(l1, l2, d->lineCount());
    return d->orderedRange(l1, c1, l2, c2, mode);
}

// ---- search ---------------------------------------------------------------

CTextRange CCodeEditModel::doFindText(std::wstring text, unsigned int l1, unsigned int c1,
                                      unsigned int l2, unsigned int c2, int flags)
{
    // A missing start means "from the cursor".
    if (l1 == 0 || c1 == 0) {
        l1 = d->cursor->getLine();
        c1 = d->cursor->getColumn();
    }
    // From the cursor, the range's first line is the cursor's or the end's.
    checkRangeStart(l1, l2, d->lineCount());
    const CPositionInText textEnd = d->cursor->getTextEndPosition();
    CTextRange range;
    // An explicit end wins; otherwise FindInSelection searches the selection and ignores the
    // start, FindUpwards searches from the text start to the start, and by default from the start
    // to the text end. E.g. cursor at (5,3), no end, no flags: (5,3) to the end of the text.
    if (l2 != 0 && c2 != 0)
        range = d->orderedRange(l1, c1, l2, c2, StreamText);
    else if (flags & FindInSelection)
        range = CTextRange(d->selection->getStartLine(), d->selection->getStartColumn(),
                           d->selection->getEndLine(), d->selection->getEndColumn());
    else if (flags & FindUpwards)
        range = d->orderedRange(1, 1, l1, c1, StreamText);
    else
        range = d->orderedRange(l1, c1, textEnd.line, textEnd.column, StreamText);

    const CTextRange hit = d->document->findText(range.start, range.end, text, flags);
    // Holds the text actually matched, read back from the document; it is empty when there was no
    // hit or the hit was empty.
    d->lastSearchMatch = hit.isNone() || hit.isEmpty()
                             ? std::wstring()
                             : d->document->getText(hit.start.line, hit.start.column, hit.end.line,
                                                    hit.end.column, StreamText);
    d->lastSearchResult = hit;
    d->lastSearchFlags = flags;
    // Moved last, after findText has used it.
    d->lastSearchedText = std::move(text);
    return hit;
}

std::vector<std::wstring>* CCodeEditModel::doGetLastMatches()
{
    // Hands out the document's own vector, not a copy.
    return const_cast<std::vector<std::wstring>*>(d->document->getLastMatches());
}

std::wstring CCodeEditModel::doGetLastSearchedText()
{
    return d->lastSearchedText;
}

CTextRange CCodeEditModel::doGetLastSearchedResult()
{
    return d->lastSearchResult;
}

int CCodeEditModel::doGetLastSearchedFlags()
{
    return d->lastSearchFlags;
}

std::wstring CCodeEditModel::doGetLastSearchedMatch()
{
    return d->lastSearchMatch;
}

// ---- indentation and blanks -----------------------------------------------

CTextRange CCodeEditModel::doIndent(unsigned int levels, unsigned int line, unsigned int column,
                                    bool unused)
{
    checkLine(line, d->lineCount());
    // Only a zero line falls back to the cursor, and then both coordinates do; a given line keeps
    // its given column.
    if (line == 0) {
        line = d->cursor->getLine();
        column = d->cursor->getColumn();
    }
    // The range covers the blanks indent added, and their text is read back from the document for
    // the listener.
    const CTextRange range = d->document->indent(levels, line, column, unused);
    d->linesChanged(line, line);
    if (d->changeListener && !range.isEmpty())
        d->reportInserted(range.start, range,
                          d->document->getText(range.start.line, range.start.column, range.end.line,
                                               range.end.column, StreamText),
                          StreamText);
    return range;
}

std::wstring CCodeEditModel::doUnindent(unsigned int levels, unsigned int line, unsigned int column,
                                        bool unused, unsigned int minimum)
{
    checkLine(line, d->lineCount());
    if (line == 0) {
        line = d->cursor->getLine();
        column = d->cursor->getColumn();
    }
    // Where the removed blanks end: the start asked for, never past the line.
    unsigned end = column == 0 ? d->document->findFirstNotBlankColumn(line) : column;
    end = std::min(end, d->lineLength(line) + 1);
    std::wstring removed = d->document->unindent(levels, line, column, unused, minimum);
    d->linesChanged(line, line);
    if (d->changeListener && !removed.empty()) {
        const unsigned start = end - static_cast<unsigned>(removed.size());
        std::wstring reported = removed;
        d->reportDeleted(CTextRange(line, start, line, start), CTextRange(line, start, line, end),
                         reported, StreamText);
    }
    return removed;
}

std::pair<unsigned int, unsigned int> CCodeEditModel::doFindFirstNotBlankColumn(unsigned int first,
                                                                                unsigned int last)
{
    checkGivenLine(first, d->lineCount());
    checkGivenLine(last, d->lineCount());
    std::pair<unsigned, unsigned> best(first, d->document->findFirstNotBlankColumn(first));
    for (unsigned line = first + 1; line <= last; ++line) {
        const unsigned column = d->document->findFirstNotBlankColumn(line);
        if (column < best.second)
            best = std::make_pair(line, column);
    }
    return best;
}

unsigned int CCodeEditModel::doFindFirstNotBlankColumn(unsigned int line)
{
    checkGivenLine(line, d->lineCount());
    return d->document->findFirstNotBlankColumn(line);
}

std::pair<unsigned int, unsigned int>
CCodeEditModel::doFindLastNotBlankColumn(unsigned int first, unsigned int last, unsigned int column)
{
    checkGivenLine(first, d->lineCount());
    checkGivenLine(last, d->lineCount());
    return d->document->findLastNotBlankColumn(first, last, column);
}

unsigned int CCodeEditModel::doCharacter2character(unsigned int line, unsigned int column,
                                                   unsigned int otherLine)
{
    checkGivenLine(line, d->lineCount());
    checkGivenLine(otherLine, d->lineCount());
    return d->document->character2character(line, column, otherLine);
}

// ---- undo and redo --------------------------------------------------------

void CCodeEditModel::doUndo()
{
    // Undo and redo run through the command history; these methods send no notification
    // themselves.
    d->history->Undo();
}

bool CCodeEditModel::doUndoPossible() const
{
    return d->history->UndoPossible();
}

void CCodeEditModel::doRedo()
{
    d->history->Redo();
}

bool CCodeEditModel::doRedoPossible() const
{
    return d->history->RedoPossible();
}

// ---- markers --------------------------------------------------------------

void CCodeEditModel::doInsertBreakpoint(unsigned int line, const std::string& toolTip,
                                        const CBreakpointType& state)
{
    checkLine(line, d->lineCount());
    // The marker carries the tool tip; a state other than disabled or invalid sets neither flag.
    std::unique_ptr<CMarker> marker = d->newMarker(MARKER_BREAKPOINT, line, toolTip);
    // After the markers of the default priority on the same line.
    marker->setUnsigned(PROPERTY_PRIORITY, 2);
    if (state == BREAKPOINT_DISABLED)
        marker->setBool(PROPERTY_DISABLED, true);
    else if (state == BREAKPOINT_INVALID)
        marker->setBool(PROPERTY_INVALID, true);
    // After release the unique_ptr no longer deletes the marker; the pointer is handed to the
    // markers collection.
    d->markers->add(marker.release());
}

void CCodeEditModel::doRemoveBreakpoint(unsigned int line)
{
    d->markers->remove(MARKER_BREAKPOINT, line != 0 ? line : d->cursor->getLine());
}

void CCodeEditModel::doClearAllBreakpoints()
{
    d->markers->removeAll(MARKER_BREAKPOINT);
}

void CCodeEditModel::doInsertBookmark(unsigned int line, const std::string& toolTip)
{
    checkLine(line, d->lineCount());
    // No priority is set on a bookmark, unlike a breakpoint.
    d->markers->add(d->newMarker(MARKER_BOOKMARK, line, toolTip).release());
}

void CCodeEditModel::doRemoveBookmark(unsigned int line)
{
    d->markers->remove(MARKER_BOOKMARK, line != 0 ? line : d->cursor->getLine());
}

void CCodeEditModel::doClearAllBookmarks()
{
    d->markers->removeAll(MARKER_BOOKMARK);
}

void CCodeEditModel::doShowExecutedLine(unsigned int line)
{
    checkLine(line, d->lineCount());
    d->showLine(MARKER_EXECUTED_LINE, line);
}

void CCodeEditModel::doHideExecutedLine()
{
    // The counter is bumped before the markers go, so anything reading it during the removal sees
    // the hide already counted.
    ++d->shownLineChanges(MARKER_EXECUTED_LINE);
    d->markers->removeAll(MARKER_EXECUTED_LINE);
}

void CCodeEditModel::doShowTraceLine(unsigned int line)
{
    checkLine(line, d->lineCount());
    d->showLine(MARKER_TRACE_LINE, line);
}

void CCodeEditModel::doHideTraceLine()
{
    ++d->shownLineChanges(MARKER_TRACE_LINE);
    d->markers->removeAll(MARKER_TRACE_LINE);
}

// ---- parts ----------------------------------------------------------------

CTextDocument& CCodeEditModel::getDocument() const
{
    // Each accessor returns a reference to a part the model owns, which lasts as long as the
    // model; a const model still hands out writable parts.
    return *d->document;
}
CTextRows& CCodeEditModel::getRows() const
{
    return *d->rows;
}
CTextCursor& CCodeEditModel::getCursor() const
{
    return *d->cursor;
}
CTextSelection& CCodeEditModel::getSelection() const
{
    return *d->selection;
}
CTextStyles& CCodeEditModel::getStyles() const
{
    return *d->styles;
}
CTextStyle& CCodeEditModel::getMainStyle() const
{
    return *d->mainStyle;
}
CCommandHistory& CCodeEditModel::getCommandHistory() const
{
    return *d->history;
}
CMarkers& CCodeEditModel::getMarkers() const
{
    return *d->markers;
}

} // namespace ce
