/*
 * Works out where the editor's cursor would go for each kind of movement, over a CTextDocument,
 * without moving it. Only setPosition changes the position: it keeps the line inside the document
 * and, without virtual spaces, the column inside the line, while remembering the column asked for
 * as the desired column. Every query starts from here(), which puts the stored line back inside
 * the document. Up, down, first-line and last-line moves aim at the desired column and carry it
 * across lines by display column, so tabs stay lined up. Word and bracket moves hand the search to
 * findWordStartBefore, findWordStartFrom and the document's findBracket.
 */
#include "ce/text/CTextCursor.h"

#include "ce/text/CTextDocument.h"
#include "ce/text/TextWords.h"

#include <algorithm>

namespace ce {

// All of the cursor's state. The cursor never deletes the document it points to: the default
// destructor only frees this struct.
struct CTextCursor::Impl
{
    explicit Impl(CTextDocument* document) : document(document) {}

    CTextDocument* document;
    CPositionInText position{1, 1};
    CPositionInText bracket{0, 0};
    unsigned row = 1;
    unsigned pageSize = 1;
    Mode mode = Insert;
    bool virtualSpaces = false;
    // The column passed to the last setPosition, before clamping. Vertical moves aim at it rather
    // than at the current column, so passing through a short line does not lose the column.
    unsigned desiredColumn = 1;

    unsigned lineCount() const { return document->getLinesCount(); }

    // Length of line n; 0 for a line the document does not have.
    unsigned length(unsigned n) const
    {
        // Zero and numbers past the last line both count as an empty line, so callers need no
        // check of their own.
        if (n < 1 || n > lineCount())
            return 0;
        return static_cast<unsigned>(document->getLine(n).getText().size());
    }

    const std::wstring* text(unsigned n) const
    {
        if (n < 1 || n > lineCount())
            return nullptr;
        return &document->getLine(n).getText();
    }

    // The cursor's position with its line inside the document: text deleted
    // below the cursor may have taken its line away since it was placed.
    CPositionInText here() const
    {
        CPositionInText p = position;
        // With no lines at all, min gives 0 and max brings it back to 1; length() then reports 0
        // for that line.
        p.line = std::max(1u, std::min(p.line, lineCount()));
        return p;
    }

    CPositionInText clamped(CPositionInText p, bool clamp) const
    {
        // Columns are 1-based: on a 3-character line column 5 gives 4 > 3, so it becomes 4, just
        // past the end.
        if (clamp && !virtualSpaces && p.column - 1 > length(p.line))
            p.column = length(p.line) + 1;
        return p;
    }
};

CTextCursor::CTextCursor(CTextDocument* document) : d(std::make_unique<Impl>(document)) {}

CTextCursor::~CTextCursor() = default;

void CTextCursor::setPosition(unsigned line, unsigned column)
{
    line = std::max(1u, std::min(line, d->lineCount()));
    column = std::max(1u, column);
    d->position.line = line;
    d->desiredColumn = column;
    const unsigned len = d->length(line);
    // Example: setPosition(2, 10) on a 3-character line without virtual spaces stores column 4,
    // with a desired column of 10 for later vertical moves.
    d->position.column = (column - 1 > len && !d->virtualSpaces) ? len + 1 : column;
}

void CTextCursor::setPosition(const CPositionInText& position)
{
    setPosition(position.line, position.column);
}

const CPositionInText& CTextCursor::getPosition() const
{
    return d->position;
}
unsigned CTextCursor::getLine() const
{
    return d->position.line;
}
unsigned CTextCursor::getColumn() const
{
    return d->position.column;
}
void CTextCursor::setLine(unsigned line)
{
    setPosition(line, d->position.column);
}
void CTextCursor::setColumn(unsigned column)
{
    setPosition(d->position.line, column);
}
unsigned CTextCursor::getDesiredColumn() const
{
    return d->desiredColumn;
}

void CTextCursor::setBracketPosition(const CPositionInText& position)
{
    d->bracket = position;
}
const CPositionInText& CTextCursor::getBracketPosition() const
{
    return d->bracket;
}
void CTextCursor::setRow(unsigned row)
{
    d->row = row;
}
unsigned CTextCursor::getRow() const
{
    return d->row;
}
void CTextCursor::setPageSize(unsigned lines)
{
    d->pageSize = lines;
}
unsigned CTextCursor::getPageSize() const
{
    return d->pageSize;
}
void CTextCursor::setMode(Mode mode)
{
    d->mode = mode;
}
CTextCursor::Mode CTextCursor::getMode() const
{
    return d->mode;
}
void CTextCursor::toggleMode()
{
    d->mode = d->mode == Insert ? Overwrite : Insert;
}
void CTextCursor::setVirtualSpaces(bool on)
{
    d->virtualSpaces = on;
}
bool CTextCursor::getVirtualSpaces() const
{
    return d->virtualSpaces;
}

bool CTextCursor::isBeyondLineEnd() const
{
    const CPositionInText p = d->here();
    return p.column - 1 > d->length(p.line);
}

CPositionInText CTextCursor::getRightPosition(bool allowVirtual) const
{
    const CPositionInText p = d->here();
    // The cursor is at or past the line's end. With virtual spaces it may step on into blank
    // space; otherwise it wraps to the next line's start, and on the last line it stays where it
    // is.
    if (p.column > d->length(p.line)) {
        if (allowVirtual && d->virtualSpaces)
            return {p.line, p.column + 1};
        if (p.line < d->lineCount())
            return {p.line + 1, 1};
        return p;
    }
    return {p.line, p.column + 1};
}

CPositionInText CTextCursor::getLeftPosition() const
{
    const CPositionInText p = d->here();
    if (p.column >= 2)
        return {p.line, p.column - 1};
    // At column 1 with virtual spaces on, the cursor does not wrap to the line before; it stays.
    if (!d->virtualSpaces && p.line > 1)
        return {p.line - 1, d->length(p.line - 1) + 1};
    return p;
}

CPositionInText CTextCursor::getUpPosition(bool clamp) const
{
    const CPositionInText p = d->here();
    if (p.line <= 1)
        return p;
    // The desired column is turned into a display column on this line and back into a character on
    // the target line. With tab size 4, character 2 of "\tx" is display column 5, which is
    // character 5 of "abcdef".
    const unsigned column = d->document->character2character(p.line, d->desiredColumn, p.line - 1);
    return d->clamped({p.line - 1, column}, clamp);
}

CPositionInText CTextCursor::getDownPosition(bool clamp) const
{
    const CPositionInText p = d->here();
    if (p.line >= d->lineCount())
        return p;
    const unsigned column = d->document->character2character(p.line, d->desiredColumn, p.line + 1);
    return d->clamped({p.line + 1, column}, clamp);
}

CPositionInText CTextCursor::getFirstLinePosition(bool clamp) const
{
    return d->clamped({1, d->desiredColumn}, clamp);
}

CPositionInText CTextCursor::getLastLinePosition(bool clamp) const
{
    return d->clamped({std::max(1u, d->lineCount()), d->desiredColumn}, clamp);
}

CPositionInText CTextCursor::getLineStartPosition() const
{
    return {d->here().line, 1};
}

CPositionInText CTextCursor::getLineEndPosition() const
{
    const unsigned line = d->here().line;
    return {line, d->length(line) + 1};
}

CPositionInText CTextCursor::getTextEndPosition() const
{
    const unsigned last = std::max(1u, d->lineCount());
    return {last, d->length(last) + 1};
}

CPositionInText CTextCursor::getPageUpPosition() const
{
    const CPositionInText p = d->here();
    return {p.line > d->pageSize ? p.line - d->pageSize : 1, p.column};
}

CPositionInText CTextCursor::getPageDownPosition() const
{
    const CPositionInText p = d->here();
    const unsigned last = std::max(1u, d->lineCount());
    return {p.line + d->pageSize < last ? p.line + d->pageSize : last, p.column};
}

// The start of the last word before the cursor, a word cut by the cursor
// included. Looks back line by line only as far as that word.
CPositionInText CTextCursor::getWordLeftPosition() const
{
    const CPositionInText p = d->here();
    for (unsigned n = p.line; n >= 1; --n) {
        const std::wstring* text = d->text(n);
        if (!text)
            break;
        // On the cursor's line only the characters before the cursor are searched; on earlier
        // lines the whole text is.
        const std::size_t end = n == p.line ? p.column - 1 : text->size();
        const std::size_t start = findWordStartBefore(*text, end);
        if (start != std::wstring::npos)
            return {n, static_cast<unsigned>(start) + 1};
    }
    return p;
}

// The start of the first word that begins after the cursor.
CPositionInText CTextCursor::getWordRightPosition() const
{
    const CPositionInText p = d->here();
    for (unsigned n = p.line; n <= d->lineCount(); ++n) {
        // Safe to dereference, since n never passes the line count. On the cursor's line the
        // search starts at index p.column, one past the character the cursor stands on.
        const std::wstring& text = *d->text(n);
        const std::size_t start = findWordStartFrom(text, n == p.line ? p.column : 0);
        if (start != std::wstring::npos)
            return {n, static_cast<unsigned>(start) + 1};
    }
    return p;
}

CPositionInText CTextCursor::getMatchingBracketPosition() const
{
    const CPositionInText p = d->here();
    // A cursor in virtual space past the line's end gets no bracket search.
    if (p.line > d->lineCount() || p.column > d->length(p.line) + 1)
        return p; // no character there, so no bracket
    const CPositionInText match = d->document->findBracket(p);
    // A zero line or column from findBracket means no match, and the cursor's own position is
    // returned instead.
    if (match.line != 0 && match.column != 0)
        return match;
    return p;
}

} // namespace ce
