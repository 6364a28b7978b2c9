#include "ce/model/commands/LineCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/LineNumbers.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ce {

namespace {

// The lines that comment and uncomment handle, first to last (none when
// last < first). A range not given is the selection's, else the cursor's
// line; a range ending at column 1 leaves its end line out.
std::pair<unsigned, unsigned> handledLines(CCodeEditModel& m, unsigned l1, unsigned c1, unsigned l2,
                                           unsigned c2)
{
    if (l1 == 0 || c1 == 0) {
        if (m.doIsSelection()) {
            const CTextRange s = m.doGetSelection();
            l1 = s.start.line, c1 = s.start.column, l2 = s.end.line, c2 = s.end.column;
        } else {
            const CPositionInText at = m.doGetTextCursorPosition();
            l1 = at.line, c1 = at.column, l2 = at.line + 1, c2 = 1;
        }
    }
    if (l2 == 0 || c2 == 0)
        l2 = l1 + 1, c2 = 1;
    CPositionInText first(l1, c1), end(l2, c2);
    if (end < first)
        std::swap(first, end);
    checkLine(first.line, m.doGetLinesCount());
    const unsigned last = std::min(end.column == 1 ? end.line - 1 : end.line, m.doGetLinesCount());
    return std::make_pair(first.line, last);
}

unsigned width(const CTextRange& range)
{
    return range.end.column - range.start.column;
}

// Where a column of the line stands once the blanks of `removed` (on that
// line) are gone: behind them it moves left, inside them to their start.
unsigned shiftedLeft(unsigned column, const CTextRange& removed)
{
    if (removed.isEmpty() || column <= removed.start.column)
        return column;
    if (column >= removed.end.column)
        return column - width(removed);
    return removed.start.column;
}

// The cursor and an active selection, kept on their text while comment
// strings go in or come out of lines: a position behind a change moves with
// it, one inside a removed string goes to its start.
class PositionsOnText
{
public:
    explicit PositionsOnText(CCodeEditModel& m)
        : m_cursor(m.doGetTextCursorPosition()), m_selected(m.doIsSelection()),
          m_selection(m_selected ? m.doGetSelection() : CTextRange()),
          m_block(m_selected && m.doIsColumnMode())
    {
    }

    void inserted(const CTextRange& range)
    {
        for (CPositionInText* p : positions())
            if (p->line == range.start.line && p->column > range.start.column)
                p->column += width(range);
    }
    void removed(const CTextRange& range)
    {
        for (CPositionInText* p : positions())
            if (p->line == range.start.line)
                p->column = shiftedLeft(p->column, range);
    }

    void apply(CCodeEditModel& m) const
    {
        if (m_selected)
            m.doSelectText(m_selection.start.line, m_selection.start.column, m_selection.end.line,
                           m_selection.end.column, m_block ? SelectColumn : 0, MoveToPosition);
        m.doMoveTextCursor(m_cursor.line, m_cursor.column, MoveToPosition);
    }

private:
    std::vector<CPositionInText*> positions()
    {
        if (m_selected)
            return {&m_cursor, &m_selection.start, &m_selection.end};
        return {&m_cursor};
    }

    CPositionInText m_cursor;
    bool m_selected;
    CTextRange m_selection;
    bool m_block;
};

} // namespace

// ---- comment --------------------------------------------------------------

struct CCmdComment::Impl
{
    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    CTextChangeRecord record;

    void comment(CCodeEditModel& m)
    {
        const std::pair<unsigned, unsigned> lines = handledLines(m, l1, c1, l2, c2);
        const std::wstring prefix = m.doGetLineComment();
        if (prefix.empty() || lines.second < lines.first)
            return;
        // The leftmost first non-blank display column of the lines (tabs
        // expanded): a line whose first non-blank character lies left of the
        // column found so far, on that line, takes over.
        CPositionInText at(lines.first, m.doFindFirstNotBlankColumn(lines.first));
        for (unsigned line = lines.first + 1; line <= lines.second; ++line) {
            const unsigned column = m.doFindFirstNotBlankColumn(line);
            if (column < m.doCharacter2character(at.line, at.column, line))
                at = CPositionInText(line, column);
        }
        PositionsOnText kept(m);
        for (unsigned line = lines.first; line <= lines.second; ++line)
            kept.inserted(record.insert(
                m, prefix, line, m.doCharacter2character(at.line, at.column, line), StreamText));
        kept.apply(m);
    }
};

CCmdComment::CCmdComment(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                         unsigned int c2)
    : bsc::CCommand(true), d(new Impl{edit, l1, c1, l2, c2, CTextChangeRecord()})
{
}

CCmdComment::~CCmdComment() = default;

void CCmdComment::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] { d->comment(m); });
}

void CCmdComment::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdComment::Description() const
{
    return "Comment";
}

// ---- uncomment ------------------------------------------------------------

struct CCmdUncomment::Impl
{
    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    CTextChangeRecord record;

    void uncomment(CCodeEditModel& m)
    {
        const std::pair<unsigned, unsigned> lines = handledLines(m, l1, c1, l2, c2);
        const std::wstring prefix = m.doGetLineComment();
        if (prefix.empty())
            return;
        // Read from the line itself, so the user's last search stays the
        // one that F3 repeats.
        PositionsOnText kept(m);
        for (unsigned line = lines.first; line <= lines.second; ++line) {
            const std::size_t at = m.doGetLine(line).find(prefix);
            if (at == std::wstring::npos)
                continue;
            const unsigned column = static_cast<unsigned>(at) + 1;
            kept.removed(record.remove(m, line, column, line,
                                       column + static_cast<unsigned>(prefix.size()), StreamText,
                                       0));
        }
        kept.apply(m);
    }
};

CCmdUncomment::CCmdUncomment(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                             unsigned int c2)
    : bsc::CCommand(true), d(new Impl{edit, l1, c1, l2, c2, CTextChangeRecord()})
{
}

CCmdUncomment::~CCmdUncomment() = default;

void CCmdUncomment::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] { d->uncomment(m); });
}

void CCmdUncomment::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdUncomment::Description() const
{
    return "Uncomment";
}

// ---- indent ---------------------------------------------------------------

struct CCmdIndent::Impl
{
    CCodeEdit* edit;
    unsigned levels;
    unsigned line;
    unsigned column;
    CTextChangeRecord record;

    void indent(CCodeEditModel& m)
    {
        if (line == 0 || column == 0) {
            const CPositionInText at = m.doGetTextCursorPosition();
            line = at.line, column = at.column, levels = 1;
        }
        if (!m.doIsSelection()) {
            const CTextRange put = record.indent(m, levels, line, column, true);
            m.doMoveTextCursor(put.end.line, put.end.column, MoveToPosition);
            return;
        }
        const CTextRange s = m.doGetSelection();
        const bool block = m.doIsColumnMode();
        const unsigned last = s.end.column == 1 ? s.end.line - 1 : s.end.line;
        CTextRange first, lastPut;
        for (unsigned i = s.start.line; i <= last; ++i) {
            // Lines indent at their start, a block at its own column.
            const unsigned at =
                block ? m.doCharacter2character(s.start.line, s.start.column, i) : 1;
            lastPut = record.indent(m, levels, i, at, false);
            if (i == s.start.line)
                first = lastPut;
        }
        // The selection keeps its text: its corners move with the blanks put
        // in before them; one at a line's start stays there.
        const unsigned startColumn =
            s.start.column + (s.start.column == 1 && !block ? 0 : width(first));
        const unsigned endColumn = s.end.column + (s.end.column == 1 ? 0 : width(lastPut));
        m.doSelectText(s.start.line, startColumn, s.end.line, endColumn, block ? SelectColumn : 0,
                       MoveToPosition);
        m.doMoveTextCursor(s.start.line, startColumn, MoveToPosition);
    }
};

CCmdIndent::CCmdIndent(CCodeEdit* edit, unsigned int levels, unsigned int line, unsigned int column)
    : bsc::CCommand(true), d(new Impl{edit, levels, line, column, CTextChangeRecord()})
{
}

CCmdIndent::~CCmdIndent() = default;

void CCmdIndent::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] { d->indent(m); });
}

void CCmdIndent::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdIndent::Description() const
{
    return "Indent";
}

// ---- unindent -------------------------------------------------------------

struct CCmdUnindent::Impl
{
    CCodeEdit* edit;
    unsigned levels;
    unsigned line;
    unsigned column;
    CTextChangeRecord record;

    void unindent(CCodeEditModel& m)
    {
        if (line == 0 || column == 0) {
            const CPositionInText at = m.doGetTextCursorPosition();
            line = at.line, column = at.column, levels = 1;
        }
        if (!m.doIsSelection()) {
            const CTextRange gone = record.unindent(m, levels, line, column, true, 0);
            m.doMoveTextCursor(line, shiftedLeft(column, gone), MoveToPosition);
            return;
        }
        const CTextRange s = m.doGetSelection();
        const bool block = m.doIsColumnMode();
        const unsigned last = s.end.column == 1 ? s.end.line - 1 : s.end.line;
        CTextRange startGone, endGone;
        // Nothing lies before a block that starts at column 1.
        if (!block || s.start.column > 1) {
            // A block loses blanks only up to the rightmost last non-blank
            // character left of it.
            std::pair<unsigned, unsigned> limit;
            if (block)
                limit = m.doFindLastNotBlankColumn(s.start.line, s.end.line, s.start.column - 1);
            for (unsigned i = last; i >= s.start.line && i > 0; --i) {
                CTextRange gone;
                if (block)
                    gone = record.unindent(
                        m, levels, i, m.doCharacter2character(s.start.line, s.start.column, i),
                        false, m.doCharacter2character(limit.first, limit.second, i));
                else
                    gone = record.unindent(m, levels, i, m.doFindFirstNotBlankColumn(i), false, 0);
                if (i == s.start.line)
                    startGone = gone;
                if (i == s.end.line)
                    endGone = gone;
            }
        }
        // Each corner moves with the blanks taken from its own line.
        const unsigned startColumn = shiftedLeft(s.start.column, startGone);
        const unsigned endColumn = shiftedLeft(s.end.column, endGone);
        m.doSelectText(s.start.line, startColumn, s.end.line, endColumn, block ? SelectColumn : 0,
                       MoveToPosition);
        m.doMoveTextCursor(s.start.line, startColumn, MoveToPosition);
    }
};

CCmdUnindent::CCmdUnindent(CCodeEdit* edit, unsigned int levels, unsigned int line,
                           unsigned int column)
    : bsc::CCommand(true), d(new Impl{edit, levels, line, column, CTextChangeRecord()})
{
}

CCmdUnindent::~CCmdUnindent() = default;

void CCmdUnindent::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] { d->unindent(m); });
}

void CCmdUnindent::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdUnindent::Description() const
{
    return "Unindent";
}

} // namespace ce
