/*
 * Changes letter case over a range or the selection. Each character of the range goes through a
 * mapping (lower, upper or swapped case), and each line records only the span from its first to
 * its last altered character, as one deletion plus one insertion in a CTextChangeRecord. The first
 * Do works out the range and runs the change inside the record, which notes the cursor and
 * selection around it. Later Do calls replay the record, and Undo reverts it. The three concrete
 * commands differ only in the mapping they give the shared constructor.
 */
#include "ce/model/commands/CaseCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/LineNumbers.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeEdit.h"

#include <algorithm>
#include <utility>

namespace ce {

namespace {

// A character is a 16-bit code (bytes above 0x7F come sign-extended,
// 0xFF80-0xFFFF), so no library table applies to it: only A-Z and a-z fold.
wchar_t oppositeCase(wchar_t c)
{
    // Anything that is not a-z, A-Z included, is handed to lowerAscii.
    return c >= L'a' && c <= L'z' ? upperAscii(c) : lowerAscii(c);
}

} // namespace

struct CCmdChangeCaseText::Impl
{
    CCodeEdit* edit;
    // A zero in any of these four means the selection is used instead.
    unsigned l1, c1, l2, c2;
    int mode;
    Mapping mapping;
    // Set by the first Do even when it finds nothing to change; every later Do only replays the
    // record.
    bool ran = false;
    CTextChangeRecord record;

    // Changes the characters [from, to) of a line that the mapping changes,
    // as one piece from the first to the last changed one.
    void changeLine(CCodeEditModel& m, unsigned line, unsigned from, unsigned to)
    {
        const std::wstring text = m.doGetLine(line);
        // Columns are 1-based with an exclusive end, so a 3-character line ends at 4. The ~0u that
        // a stream range gives its middle lines is cut back to the line's end here.
        to = std::min(to, static_cast<unsigned>(text.size()) + 1);
        if (from >= to)
            return;
        std::wstring piece = text.substr(from - 1, to - from);
        std::transform(piece.begin(), piece.end(), piece.begin(), mapping);
        std::size_t first = 0;
        // Trims the unchanged head and tail. For "ABcD" mapped to uppercase, first and last both
        // stop at 2, giving start 3 and end 4, so only "c" is replaced by "C".
        while (first < piece.size() && piece[first] == text[from - 1 + first])
            ++first;
        // No character changed, so no step is recorded for this line.
        if (first == piece.size())
            return;
        std::size_t last = piece.size() - 1;
        while (piece[last] == text[from - 1 + last])
            --last;
        const unsigned start = from + static_cast<unsigned>(first);
        const unsigned end = from + static_cast<unsigned>(last) + 1;
        // The deletion comes first, then the mapped text goes in at the same start. The mapping
        // keeps the length, so later columns on the line do not move.
        record.remove(m, line, start, line, end, StreamText, 0);
        record.insert(m, piece.substr(first, last - first + 1), line, start, StreamText);
    }
};

CCmdChangeCaseText::CCmdChangeCaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1,
                                       unsigned int l2, unsigned int c2, int mode, Mapping mapping)
    : bsc::CCommand(true),
      d(new Impl{edit, l1, c1, l2, c2, mode, mapping, false, CTextChangeRecord()})
{
}

CCmdChangeCaseText::~CCmdChangeCaseText() = default;

void CCmdChangeCaseText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    if (d->ran) {
        d->record.replay(m);
        return;
    }
    d->ran = true;
    unsigned l1 = d->l1, c1 = d->c1, l2 = d->l2, c2 = d->c2;
    int mode = d->mode;
    if (l1 == 0 || c1 == 0 || l2 == 0 || c2 == 0) {
        // No range and no selection: nothing happens, and the record stays empty.
        if (!m.doIsSelection())
            return;
        // A column selection makes the range a block, whatever mode was given.
        if (m.doIsColumnMode())
            mode |= ColumnText;
        const CTextRange s = m.doGetSelection();
        l1 = s.start.line, c1 = s.start.column, l2 = s.end.line, c2 = s.end.column;
    }
    checkRangeStart(l1, l2, m.doGetLinesCount());
    const CTextRange r = m.getOrderedRange(l1, c1, l2, c2, mode);

    // Line by line, only what changes: the lines stay, and so do the
    // selection and whatever is attached to them.
    d->record.run(m, [&] {
        for (unsigned line = r.start.line; line <= r.end.line; ++line) {
            unsigned from, to;
            if (mode & ColumnText) {
                // The block's edges are carried over to this line and may come out reversed, hence
                // the swap.
                from = m.doCharacter2character(r.start.line, r.start.column, line);
                to = m.doCharacter2character(r.end.line, r.end.column, line);
                if (to < from)
                    std::swap(from, to);
            } else {
                from = line == r.start.line ? r.start.column : 1;
                to = line == r.end.line ? r.end.column : ~0u;
            }
            d->changeLine(m, line, from, to);
        }
        // Nothing changed, so there is no cursor move and no update.
        if (d->record.isEmpty())
            return;
        // After a block change, the cursor goes to the block's top-left corner.
        if (mode & ColumnText)
            m.doMoveTextCursor(r.start.line, r.start.column, MoveToPosition);
        m.doUpdate();
    });
}

void CCmdChangeCaseText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

CCmdMakeLowercaseText::CCmdMakeLowercaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1,
                                             unsigned int l2, unsigned int c2, int mode)
    : CCmdChangeCaseText(edit, l1, c1, l2, c2, mode, lowerAscii)
{
}

std::string CCmdMakeLowercaseText::Description() const
{
    return "Make Lowercase";
}

CCmdMakeUppercaseText::CCmdMakeUppercaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1,
                                             unsigned int l2, unsigned int c2, int mode)
    : CCmdChangeCaseText(edit, l1, c1, l2, c2, mode, upperAscii)
{
}

std::string CCmdMakeUppercaseText::Description() const
{
    return "Make Uppercase";
}

CCmdMakeOpositeCaseText::CCmdMakeOpositeCaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1,
                                                 unsigned int l2, unsigned int c2, int mode)
    : CCmdChangeCaseText(edit, l1, c1, l2, c2, mode, oppositeCase)
{
}

std::string CCmdMakeOpositeCaseText::Description() const
{
    return "Make OpositeCase";
}

} // namespace ce
