#include "ce/model/commands/FindReplaceCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/model/commands/InformationBox.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"
#include "cpp/StringHelpers.h"

namespace ce {

namespace {

bool found(const CTextRange& range)
{
    return !range.isNone() && !range.isEmpty();
}

// Where a position behind a replaced range stands once the range
// [gone.start, gone.end) holds the text now at [gone.start, put.end).
CPositionInText shiftedBehind(const CPositionInText& position, const CTextRange& gone,
                              const CPositionInText& putEnd)
{
    if (position.line == gone.end.line)
        return CPositionInText(putEnd.line, putEnd.column + (position.column - gone.end.column));
    return CPositionInText(position.line - gone.end.line + putEnd.line, position.column);
}

// True when both ends of the range still lie within the text.
bool liesInText(CCodeEditModel& model, const CTextRange& range)
{
    const unsigned lines = model.doGetLinesCount();
    for (const CPositionInText* p : {&range.start, &range.end})
        if (p->line == 0 || p->line > lines || p->column == 0 ||
            p->column > model.doGetLine(p->line).size() + 1)
            return false;
    return true;
}

} // namespace

std::wstring expandSubMatches(const std::wstring& replacement,
                              const std::vector<std::wstring>& matches)
{
    // One pass over the replacement: an inserted sub-match is never read
    // again, so a sub-match holding a backslash and a digit stays as it is.
    std::wstring result;
    result.reserve(replacement.size());
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const wchar_t c = replacement[i];
        if (c == L'\\' && i + 1 < replacement.size() && replacement[i + 1] >= L'0' &&
            replacement[i + 1] <= L'9') {
            const std::size_t index = static_cast<std::size_t>(replacement[i + 1] - L'0');
            if (index < matches.size()) {
                result += matches[index];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// ---- find -----------------------------------------------------------------

struct CCmdFindText::Impl
{
    CCodeEdit* edit;
    std::wstring text;
    unsigned line;
    unsigned column;
    int flags;
};

CCmdFindText::CCmdFindText(CCodeEdit* edit, const std::wstring& text, unsigned int line,
                           unsigned int column, int flags)
    : bsc::CCommand(false), d(new Impl{edit, text, line, column, flags})
{
}

CCmdFindText::~CCmdFindText() = default;

void CCmdFindText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    const CTextRange hit = m.doFindText(d->text, d->line, d->column, 0, 0, d->flags);
    if (!found(hit)) {
        showInformation(d->edit, "Text Editor", "Cannot find \"" + wstring2string(d->text) + "\"");
        return;
    }
    m.doSelectText(hit.start.line, hit.start.column, hit.end.line, hit.end.column, 0, 0);
    // The next search from the cursor then starts behind the hit (before it
    // upwards).
    const CPositionInText& to = (d->flags & FindUpwards) ? hit.start : hit.end;
    m.doMoveTextCursor(to.line, to.column, MoveToPosition);
}

void CCmdFindText::Undo() {}

// ---- find and replace -----------------------------------------------------

struct CCmdFindAndReplaceText::Impl
{
    CCodeEdit* edit;
    std::wstring text;
    std::wstring replacement;
    unsigned line;
    unsigned column;
    int flags;
    bool replaceAll;
    unsigned count = 0;
    bool ran = false;
    CTextChangeRecord record;

    void replace(CCodeEditModel& m)
    {
        count = 0;
        CTextChangeRecord::AutoIndentOff exact(m);
        const bool upwards = (flags & FindUpwards) != 0;
        const bool inSelection = (flags & FindInSelection) != 0;
        // The search runs from `from` to `to`; (0, 0) leaves an end to the
        // model (the cursor, the text's start or end).
        CPositionInText from(line, column);
        CPositionInText to(0, 0);
        if (inSelection) {
            const CTextRange s = m.doGetSelection();
            from = s.start;
            to = s.end;
        }
        do {
            const CTextRange hit =
                m.doFindText(text, from.line, from.column, to.line, to.column, flags);
            if (!found(hit))
                break;
            const std::wstring with = (flags & FindRegularExpression)
                                          ? expandSubMatches(replacement, *m.doGetLastMatches())
                                          : replacement;
            const CTextRange gone = record.remove(m, hit.start.line, hit.start.column, hit.end.line,
                                                  hit.end.column, StreamText, 0);
            const CTextRange put =
                record.insert(m, with, gone.start.line, gone.start.column, StreamText);
            ++count;
            // Every next search lies wholly before or behind the text just
            // put in, so it never finds its own replacement.
            if (upwards) {
                m.doMoveTextCursor(put.start.line, put.start.column, MoveToPosition);
                if (inSelection)
                    to = put.start;
                else
                    from = put.start;
            } else {
                m.doMoveTextCursor(put.end.line, put.end.column, MoveToPosition);
                from = put.end;
                // The selection's end moves with the text before it.
                if (inSelection)
                    to = shiftedBehind(to, gone, put.end);
            }
        } while (flags & FindReplaceAll);
    }
};

CCmdFindAndReplaceText::CCmdFindAndReplaceText(CCodeEdit* edit, const std::wstring& text,
                                               const std::wstring& replacement, unsigned int line,
                                               unsigned int column, int flags, bool replaceAll)
    : bsc::CCommand(true), d(new Impl{edit, text, replacement, line, column, flags, replaceAll, 0,
                                      false, CTextChangeRecord()})
{
}

CCmdFindAndReplaceText::~CCmdFindAndReplaceText() = default;

void CCmdFindAndReplaceText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    // A redo repeats only the text change: the user was told the count once.
    const bool first = !d->ran;
    d->record.run(m, [&] { d->replace(m); });
    d->ran = true;
    if (first && d->replaceAll)
        showInformation(d->edit, "Replace All",
                        cpp::toString(d->count) + " occurrences were replaced");
}

void CCmdFindAndReplaceText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdFindAndReplaceText::Description() const
{
    return "Replace";
}

// ---- replace a range ------------------------------------------------------

struct CCmdReplaceText::Impl
{
    CCodeEdit* edit;
    CTextRange range;
    std::wstring replacement;
    CTextChangeRecord record;
};

CCmdReplaceText::CCmdReplaceText(CCodeEdit* edit, CTextRange range, const std::wstring& replacement)
    : bsc::CCommand(true), d(new Impl{edit, range, replacement, CTextChangeRecord()})
{
}

CCmdReplaceText::~CCmdReplaceText() = default;

void CCmdReplaceText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] {
        const CTextRange& r = d->range;
        // A range with a coordinate missing (such as a search that found
        // nothing) names no text: nothing is replaced.
        if (r.start.line == 0 || r.start.column == 0 || r.end.line == 0 || r.end.column == 0)
            return;
        CTextChangeRecord::AutoIndentOff exact(m);
        const CPositionInText cursor = m.doGetTextCursorPosition();
        const CTextRange gone = d->record.remove(m, r.start.line, r.start.column, r.end.line,
                                                 r.end.column, StreamText, 0);
        const CTextRange put =
            d->record.insert(m, d->replacement, gone.start.line, gone.start.column, StreamText);
        // The cursor stays with its text: behind the range it moves with
        // it, inside it goes to the range's start (never off the text).
        if (cursor >= gone.end) {
            const CPositionInText to = shiftedBehind(cursor, gone, put.end);
            m.doMoveTextCursor(to.line, to.column, MoveToPosition);
        } else if (cursor > gone.start) {
            m.doMoveTextCursor(put.start.line, put.start.column, MoveToPosition);
        }
    });
}

void CCmdReplaceText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdReplaceText::Description() const
{
    return "Replace";
}

// ---- replace the last search's hit ----------------------------------------

struct CCmdReplaceLastSearched::Impl
{
    CCodeEdit* edit;
    std::wstring text;
    std::wstring replacement;
    CTextChangeRecord record;
};

CCmdReplaceLastSearched::CCmdReplaceLastSearched(CCodeEdit* edit, const std::wstring& text,
                                                 const std::wstring& replacement)
    : bsc::CCommand(true), d(new Impl{edit, text, replacement, CTextChangeRecord()})
{
}

CCmdReplaceLastSearched::~CCmdReplaceLastSearched() = default;

void CCmdReplaceLastSearched::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] {
        const CTextRange hit = m.doGetLastSearchedResult();
        // A hit of another search, one that no longer lies in the text, and
        // one whose place no longer holds the text the search found (typed
        // over, or replaced already) is not replaced.
        if (m.doGetLastSearchedText() != d->text || !found(hit) || !liesInText(m, hit) ||
            m.doGetText(hit.start.line, hit.start.column, hit.end.line, hit.end.column,
                        StreamText) != m.doGetLastSearchedMatch())
            return;
        CTextChangeRecord::AutoIndentOff exact(m);
        const CTextRange gone = d->record.remove(m, hit.start.line, hit.start.column, hit.end.line,
                                                 hit.end.column, StreamText, 0);
        const CTextRange put =
            d->record.insert(m, d->replacement, gone.start.line, gone.start.column, StreamText);
        m.doDeactivateSelection();
        // The next search from the cursor starts behind the replacement
        // (before it upwards), never inside it.
        const CPositionInText& to =
            (m.doGetLastSearchedFlags() & FindUpwards) ? put.start : put.end;
        m.doMoveTextCursor(to.line, to.column, MoveToPosition);
    });
}

void CCmdReplaceLastSearched::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdReplaceLastSearched::Description() const
{
    return "Replace Last Searched";
}

} // namespace ce
