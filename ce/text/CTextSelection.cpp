#include "ce/text/CTextSelection.h"

#include "ce/text/CTextDocument.h"
#include "ce/text/TextWords.h"

#include <algorithm>

namespace ce {

struct CTextSelection::Impl
{
    explicit Impl(CTextDocument* document) : document(document) {}

    CPositionInText anchor{1, 1};
    CPositionInText cursorEnd{1, 1};
    bool active = false;
    bool columnMode = false;
    CTextDocument* document;

    unsigned length(unsigned line) const
    {
        if (line < 1 || line > document->getLinesCount())
            return 0;
        return static_cast<unsigned>(document->getLine(line).getText().size());
    }

    // Stream ends in text order; on equal positions the cursor end is the start.
    const CPositionInText& streamStart() const { return anchor < cursorEnd ? anchor : cursorEnd; }
    const CPositionInText& streamEnd() const { return anchor < cursorEnd ? cursorEnd : anchor; }

    // Column mode: the block's left and right display columns.
    std::pair<unsigned, unsigned> displayColumns() const
    {
        const unsigned a = document->character2column(anchor.line, anchor.column);
        const unsigned b = document->character2column(cursorEnd.line, cursorEnd.column);
        return {std::min(a, b), std::max(a, b)};
    }

    unsigned characterAt(unsigned line, unsigned displayColumn) const
    {
        return document->column2character(line, displayColumn).first;
    }

    unsigned startLine() const
    {
        return columnMode ? std::min(anchor.line, cursorEnd.line) : streamStart().line;
    }
    unsigned endLine() const
    {
        return columnMode ? std::max(anchor.line, cursorEnd.line) : streamEnd().line;
    }
    // In column mode each column is expressed in its own line (the start
    // column in the start line, the end column in the end line), so whoever
    // maps them onto the other lines of the block gets the same display
    // columns whichever end lies higher.
    unsigned startColumn() const
    {
        if (!columnMode)
            return streamStart().column;
        return characterAt(startLine(), displayColumns().first);
    }
    unsigned endColumn() const
    {
        if (!columnMode)
            return streamEnd().column;
        return characterAt(endLine(), displayColumns().second);
    }
};

CTextSelection::CTextSelection(CTextDocument* document) : d(std::make_unique<Impl>(document)) {}

CTextSelection::~CTextSelection() = default;

void CTextSelection::startSelection(unsigned line, unsigned character, int mode)
{
    d->anchor = CPositionInText(line, character);
    d->columnMode = (mode & 1) != 0;
    d->active = true;
}

void CTextSelection::extendSelection(unsigned line, unsigned character)
{
    d->cursorEnd = CPositionInText(line, character);
}

void CTextSelection::setSelection(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode)
{
    if (l1 == l2 && c1 == c2)
        return;
    startSelection(l1, c1, mode);
    extendSelection(l2, c2);
}

void CTextSelection::clearSelection()
{
    d->anchor = CPositionInText(1, 1);
    d->cursorEnd = CPositionInText(1, 1);
    d->active = false;
}

bool CTextSelection::isActive() const
{
    return d->active;
}
bool CTextSelection::isColumnMode() const
{
    return d->columnMode;
}
unsigned CTextSelection::getStartLine() const
{
    return d->startLine();
}
unsigned CTextSelection::getStartColumn() const
{
    return d->startColumn();
}
unsigned CTextSelection::getEndLine() const
{
    return d->endLine();
}
unsigned CTextSelection::getEndColumn() const
{
    return d->endColumn();
}

CTextRange CTextSelection::getRange() const
{
    if (!d->active)
        return CTextRange(1, 1, 1, 1);
    return CTextRange(d->startLine(), d->startColumn(), d->endLine(), d->endColumn());
}

std::pair<unsigned, unsigned> CTextSelection::getLineSpan(unsigned line, unsigned character) const
{
    if (!d->active)
        return {0, 0};
    if (d->columnMode) {
        if (line < d->startLine() || line > d->endLine())
            return {0, 0};
        const auto columns = d->displayColumns();
        const unsigned first = d->characterAt(line, columns.first);
        return {first, d->characterAt(line, columns.second) - first};
    }
    const CPositionInText& s = d->streamStart();
    const CPositionInText& e = d->streamEnd();
    if (line < s.line || line > e.line)
        return {0, 0};
    if (line == s.line) {
        if (s.line == e.line)
            return {s.column, e.column - s.column};
        // From the start through the line end position; a start in virtual
        // space beyond that selects no character of the line.
        const unsigned through = d->length(line) + 2;
        return {s.column, through > s.column ? through - s.column : 0};
    }
    if (line < e.line)
        return {1, d->length(line) + 1};
    // The last line: from the character given up to the end.
    if (character > e.column)
        return {0, 0};
    return {character, e.column - character};
}

bool CTextSelection::isSelected(unsigned line, unsigned character) const
{
    const auto span = getLineSpan(line, character);
    if (span.first == 0)
        return false;
    return character >= span.first && character <= span.first + span.second;
}

CTextRange CTextSelection::selectWord(unsigned line, unsigned character)
{
    if (line < 1 || line > d->document->getLinesCount() || character < 1)
        return CTextRange();
    const auto word = findWordAround(d->document->getLine(line).getText(), character - 1);
    if (word.first == std::wstring::npos)
        return CTextRange();
    const unsigned first = static_cast<unsigned>(word.first) + 1;
    const unsigned last = static_cast<unsigned>(word.second) + 1;
    setSelection(line, first, line, last, 0);
    return CTextRange(line, first, line, last);
}

} // namespace ce
