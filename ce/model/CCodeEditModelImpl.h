// The model's private part, shared by the sources that implement the model
// (the text, cursor and selection operations; the languages and files).
#pragma once

#include "ce/model/CCodeEditModel.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModelInternals.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/CCommandHistory.h"
#include "ce/model/CDocumentFile.h"
#include "ce/model/CFirstError.h"
#include "ce/model/CLanguages.h"
#include "ce/model/CObserverList.h"
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/syntax/CTemplate.h"
#include "ce/syntax/CTemplates.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRegions.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <QFont>

#include <memory>
#include <string>

namespace ce {

struct CODEEDIT_HIDDEN CCodeEditModel::Impl : public CCodeEditModelObserver
{
    explicit Impl(CCodeEditModel* owner) : owner(owner) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CCodeEditModel* owner;
    CObserverList<CCodeEditModelObserver> observers; // the fan-out
    std::string fileName;
    bool showInvisible = false;
    bool virtualSpaces = false;
    bool autoComplete = true;
    std::wstring lineComment;
    bool readOnly = false;
    bool dragAndDrop = false;
    CTextRange lastSearchResult{1, 1, 1, 1};
    std::wstring lastSearchedText;
    std::wstring lastSearchMatch;
    int lastSearchFlags = 0;
    AutoIndentMode autoIndentMode = AutoIndentKeep;

    // The parts, in the order they are built; they go in the reverse order.
    std::unique_ptr<CCommandHistory> history;
    std::unique_ptr<CTextStyle> mainStyle;
    std::unique_ptr<CTextStyles> styles;
    std::unique_ptr<CTextDocument> document;
    std::unique_ptr<CSyntaxHighlighter> highlighter;
    std::unique_ptr<CTextRegions> regions;
    std::unique_ptr<CTextRows> rows;
    std::unique_ptr<CTextCursor> cursor;
    std::unique_ptr<CTextSelection> selection;
    std::unique_ptr<CLanguages> languages;
    std::unique_ptr<CDocumentFile> file;
    std::unique_ptr<CMarkers> markers;

    template <class F> void tellObservers(F&& tell) { observers.tell(tell); }

    // Open holds (holdNotifications), and what they kept from the observers.
    unsigned holds = 0;
    bool heldData = false;
    bool heldCursor = false;

    // The record of the command that runs (CCodeEditModelInternals).
    CTextChangeListener* changeListener = nullptr;
    unsigned executedLineChanges = 0;
    unsigned traceLineChanges = 0;

    void reportInserted(const CPositionInText& at, const CTextRange& range,
                        const std::wstring& text, int mode)
    {
        if (changeListener)
            changeListener->textInserted(at, range, text, mode);
    }
    void reportDeleted(const CTextRange& fill, const CTextRange& range, std::wstring& text,
                       int mode)
    {
        if (changeListener && (!text.empty() || !fill.isEmpty()))
            changeListener->textDeleted(fill, range, text, mode);
    }

    void notifyDataChanged() override
    {
        if (holds > 0) {
            heldData = true;
            return;
        }
        tellObservers([](CCodeEditModelObserver* o) { o->notifyDataChanged(); });
        notifySizeOfDataChanged(rows->getRowsCount(), rows->findWidestRow());
    }
    void notifySizeOfDataChanged(unsigned rowCount, unsigned width) override
    {
        tellObservers(
            [&](CCodeEditModelObserver* o) { o->notifySizeOfDataChanged(rowCount, width); });
    }
    void notifyNewLines(unsigned line, unsigned count) override
    {
        tellObservers([&](CCodeEditModelObserver* o) { o->notifyNewLines(line, count); });
    }
    void notifyRemoveLines(unsigned line, unsigned count) override
    {
        tellObservers([&](CCodeEditModelObserver* o) { o->notifyRemoveLines(line, count); });
    }
    void notifyCursorPositionChanged(unsigned line, unsigned column) override
    {
        if (holds > 0) {
            heldCursor = true;
            return;
        }
        tellObservers(
            [&](CCodeEditModelObserver* o) { o->notifyCursorPositionChanged(line, column); });
    }

    // doInsertText, on a text the caller keeps.
    CTextRange insertText(const std::wstring& text, unsigned line, unsigned column, int mode);

    unsigned lineCount() const { return document->getLinesCount(); }
    unsigned lineLength(unsigned line) const
    {
        return static_cast<unsigned>(document->getLine(line).getText().size());
    }

    // Moves the cursor, with its row and matching bracket, and tells the
    // observers where it now stands (the cursor keeps its position within
    // the document).
    void placeCursor(unsigned line, unsigned column)
    {
        cursor->setPosition(line, column);
        const CPositionInText& at = cursor->getPosition();
        cursor->setRow(rows->getDocumentLine(at));
        cursor->setBracketPosition(document->findBracket(at));
        notifyCursorPositionChanged(at.line, at.column);
    }

    // Makes a file's contents the text, with fresh rows, no selection and
    // the cursor at the start. The old text is gone by the time observers
    // hear of the new one, so one that throws (a host told of a marker that
    // goes with a line the new text lacks) stops none of this: its error
    // waits in `failed` until the load is whole.
    void showLoaded(const std::string& path, CDocumentFile::Contents& contents, CFirstError& failed)
    {
        const unsigned count = file->adopt(path, contents);
        rows->setLoadedRows(std::move(contents.shapes));
        selection->clearSelection();

        failed.run([&] { notifyNewLines(0, count); });
        failed.run([&] { notifyDataChanged(); });
        failed.run([&] { placeCursor(1, 1); });
    }

    CPositionInText movementTarget(unsigned line, unsigned column, int movement) const
    {
        switch (movement) {
        case MoveLeft:
            return cursor->getLeftPosition();
        case MoveRight:
            return cursor->getRightPosition(true);
        case MoveUp:
            return cursor->getUpPosition(false);
        case MoveDown:
            return cursor->getDownPosition(false);
        case MoveLineStart:
            return cursor->getLineStartPosition();
        case MoveLineEnd:
            return cursor->getLineEndPosition();
        case MoveFirstLine:
            return cursor->getFirstLinePosition(false);
        case MoveLastLine:
            return cursor->getLastLinePosition(false);
        case MovePageUp:
            return cursor->getPageUpPosition();
        case MovePageDown:
            return cursor->getPageDownPosition();
        case MoveWordLeft:
            return cursor->getWordLeftPosition();
        case MoveWordRight:
            return cursor->getWordRightPosition();
        case MoveMatchingBracket:
            return cursor->getMatchingBracketPosition();
        case MoveNextBookmark:
            return bookmarkPosition(markers->findNext(MARKER_BOOKMARK, cursor->getLine()));
        case MovePreviousBookmark:
            return bookmarkPosition(markers->findPrevious(MARKER_BOOKMARK, cursor->getLine()));
        default:
            return CPositionInText(line, column);
        }
    }

    // The start of a bookmark's line; (1, 1) without a bookmark.
    CPositionInText bookmarkPosition(const CMarker* bookmark) const
    {
        if (!bookmark)
            return CPositionInText(1, 1);
        const unsigned line = bookmark->getUnsigned(PROPERTY_LINE_NUMBER, 0);
        return CPositionInText(line != 0 ? line : cursor->getLine(), 1);
    }

    // Shows the executed or the trace line: one marker of the kind, moved
    // when it exists already.
    void showLine(const CMarkerType& type, unsigned line)
    {
        ++shownLineChanges(type);
        if (line == 0)
            line = cursor->getLine();
        const CMarkers::MarkerList& shown = markers->getMarkers(type);
        if (!shown.empty()) {
            markers->move(shown.front(), line);
            return;
        }
        std::unique_ptr<CMarker> marker = std::make_unique<CMarker>(type);
        marker->setUnsigned(PROPERTY_LINE_NUMBER, line);
        markers->add(marker.release());
    }

    unsigned& shownLineChanges(const CMarkerType& type)
    {
        return type == MARKER_EXECUTED_LINE ? executedLineChanges : traceLineChanges;
    }

    // A new breakpoint or bookmark on the line (the cursor line for 0).
    std::unique_ptr<CMarker> newMarker(const CMarkerType& type, unsigned line,
                                       const std::string& toolTip) const
    {
        std::unique_ptr<CMarker> marker = std::make_unique<CMarker>(type);
        marker->setUnsigned(PROPERTY_LINE_NUMBER, line != 0 ? line : cursor->getLine());
        if (!toolTip.empty())
            marker->setString(PROPERTY_TOOLTIP, toolTip);
        return marker;
    }

    // A given range made safe for the document: lines within the text, and
    // the start before the end. A column range keeps its corners' display
    // columns in order (each column is then expressed in its own line).
    CTextRange orderedRange(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode) const
    {
        const unsigned count = lineCount();
        l1 = std::min(l1, count);
        if (l2 > count) {
            l2 = count;
            c2 = lineLength(count) + 1;
        }
        CPositionInText start(l1, c1), end(l2, c2);
        if (mode & ColumnText) {
            if (end.line < start.line)
                std::swap(start, end);
            if (document->character2column(end.line, end.column) <
                document->character2column(start.line, start.column)) {
                const unsigned startColumn =
                    document->character2character(end.line, end.column, start.line);
                const unsigned endColumn =
                    document->character2character(start.line, start.column, end.line);
                start.column = startColumn;
                end.column = endColumn;
            }
        } else if (end < start) {
            std::swap(start, end);
        }
        return CTextRange(start, end);
    }

    // After the text of lines first .. last changed: the rows measure them
    // again, so the widest row stays current without a scan.
    void linesChanged(unsigned first, unsigned last) { rows->updateRows(first, last); }

    // Before the styles are replaced: no line's runs may name a style that
    // goes (observers read the runs of shown lines on every change), and
    // each line is highlighted again before it is shown.
    void forgetHighlighting()
    {
        for (CRichString& line : document->getLines()) {
            line.setStyle(mainStyle.get());
            line.setDirty(true);
        }
    }
};

} // namespace ce
