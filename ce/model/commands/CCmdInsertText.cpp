/*
 * Inserts text through a CTextChangeRecord. The first Do resolves the position, replaces any
 * selection and removes overwritten characters, then inserts as a stream or row by row. Later Do
 * calls replay the record and Undo reverts it. extend merges a following one-character insertion
 * into the same record, using end to check that it continues this one.
 */
#include "ce/model/commands/CCmdInsertText.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

#include <typeinfo>

namespace ce {

struct CCmdInsertText::Impl
{
    Impl(CCodeEdit* edit, const std::wstring& text, unsigned line, unsigned column, int columnFlag)
        : edit(edit), text(text), line(line), column(column), columnFlag(columnFlag)
    {
    }

    CCodeEdit* edit;
    std::wstring text;
    unsigned line;
    unsigned column;
    int columnFlag;
    CPositionInText end{1, 1}; // where the last stream insertion or merge ended
    bool ran = false;
    CTextChangeRecord record;

    CCodeEditModel& model() const { return *edit->getModel(); }

    // A line or column of 0 takes both from the cursor. The fields are overwritten, so later calls
    // keep this first resolved position.
    void resolvePosition()
    {
        if (line == 0 || column == 0) {
            const CPositionInText at = model().doGetTextCursorPosition();
            line = at.line;
            column = at.column;
        }
    }

    void insertColumn(CCodeEditModel& m)
    {
        CTextRange last;
        std::size_t from = 0;
        for (unsigned row = 0;; ++row) {
            const std::size_t lineEnd = text.find(L'\n', from);
            if (lineEnd == std::wstring::npos)
                break; // text after the last line end is not a row
            const unsigned target = line + row;
            if (target > m.doGetLinesCount())
                record.appendLine(m, std::wstring());
            const unsigned at = m.doCharacter2character(line, column, target);
            last = record.insert(m, text.substr(from, lineEnd - from), target, at, columnFlag);
            from = lineEnd + 1;
        }
        if (!last.isNone())
            m.doMoveTextCursor(last.end.line, last.end.column, MoveToPosition);
    }

    void insertStream(CCodeEditModel& m)
    {
        // In virtual space: blanks up to the position go in with the text,
        // so the model never inserts beyond a line's end.
        const unsigned length = static_cast<unsigned>(m.doGetLine(line).size());
        // Example: a 3-character line and column 7 give fill 3, so three blanks are prefixed and
        // the text goes in at column 4.
        if (column - 1 > length) {
            const unsigned fill = column - 1 - length;
            text.insert(0, fill, L' ');
            column -= fill;
        }
        const CTextRange range = record.insert(m, text, line, column, columnFlag);
        end = range.end;
        m.doMoveTextCursor(end.line, end.column, MoveToPosition);
    }
};

CCmdInsertText::CCmdInsertText(CCodeEdit* edit, const std::wstring& text, unsigned int line,
                               unsigned int column, int columnFlag)
    : bsc::CCommand(true), d(std::make_unique<Impl>(edit, text, line, column, columnFlag))
{
}

CCmdInsertText::~CCmdInsertText() = default;

void CCmdInsertText::Do()
{
    CCodeEditModel& m = d->model();
    if (d->ran) {
        d->record.replay(m);
        return;
    }
    // Marked before the early return, so a later Do replays the empty record instead of trying the
    // insertion again.
    d->ran = true;
    // Nothing to insert (no text, or column text without a whole row)
    // changes nothing: no selection is replaced and the cursor stays.
    if (d->text.empty() ||
        ((d->columnFlag & ColumnText) && d->text.find(L'\n') == std::wstring::npos))
        return;

    d->record.run(m, [&] {
        d->resolvePosition();
        // A selection is removed first, and the insertion then goes to its start whatever position
        // was given.
        if (m.doIsSelection()) {
            const int selectionFlag = m.doIsColumnMode() ? ColumnText : StreamText;
            const CTextRange s = m.doGetSelection();
            d->record.remove(m, s.start.line, s.start.column, s.end.line, s.end.column,
                             selectionFlag, 0);
            m.doDeactivateSelection();
            d->line = s.start.line;
            d->column = s.start.column;
        }
        // Overwrite mode first deletes as many characters as the text's first line holds: "abc\nd"
        // removes three.
        if (m.doGetMode() == CTextCursor::Overwrite) {
            const std::size_t lineEnd = d->text.find(L'\n');
            const unsigned n =
                static_cast<unsigned>(lineEnd == std::wstring::npos ? d->text.size() : lineEnd);
            if (n > 0)
                d->record.remove(m, d->line, d->column, d->line, d->column + n, StreamText, 0);
        }
        if (d->columnFlag & ColumnText)
            d->insertColumn(m);
        else
            d->insertStream(m);
    });
}

void CCmdInsertText::Undo()
{
    d->record.revert(d->model());
}

std::string CCmdInsertText::Description() const
{
    return "Insert";
}

bool CCmdInsertText::extend(bsc::CCommand* next)
{
    // typeid on the dereferenced objects compares dynamic types, so only an object of exactly this
    // class is merged.
    if (!next || typeid(*next) != typeid(*this))
        return false;
    CCmdInsertText* following = static_cast<CCmdInsertText*>(next);
    const std::wstring& character = following->getText();
    const CPositionInText at = following->getPosition();
    CCodeEditModel& m = d->model();
    // Merges only one non-newline character placed exactly where this insertion ended, in insert
    // mode, and never after a lone newline. getPosition turns the follower's 0 position into the
    // cursor position.
    if (character.size() != 1 || character == L"\n" || d->text == L"\n" || at != d->end ||
        m.doGetMode() != CTextCursor::Insert)
        return false;

    CTextRange range;
    // The character's insertion joins this command's record, so reverting this command also takes
    // it out.
    d->record.append(m, [&] {
        range = d->record.insert(m, character, at.line, at.column, StreamText);
        m.doMoveTextCursor(range.end.line, range.end.column, MoveToPosition);
    });
    d->text += character;
    d->end = range.end;
    return true;
}

const std::wstring& CCmdInsertText::getText() const
{
    return d->text;
}

CPositionInText CCmdInsertText::getPosition()
{
    d->resolvePosition();
    return CPositionInText(d->line, d->column);
}

} // namespace ce
