#include "ce/model/commands/CCmdMoveText.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CCmdDeleteText.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

#include <utility>

namespace ce {

struct CCmdMoveText::Impl
{
    Impl(CCodeEdit* edit, unsigned l1, unsigned c1, unsigned l2, unsigned c2, int columnFlag,
         unsigned targetLine, unsigned targetColumn)
        : edit(edit), l1(l1), c1(c1), l2(l2), c2(c2), columnFlag(columnFlag),
          targetLine(targetLine), targetColumn(targetColumn)
    {
    }

    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    int columnFlag;
    unsigned targetLine, targetColumn;

    bool insertFirst = false;
    // The move's two halves run inside its record, which learns what both
    // change: a failure in the second takes back the first, and undo and
    // redo go through the record alone (the halves live only for the run).
    CTextChangeRecord record;

    // The two halves in the order they run, none when nothing moves.
    struct Halves
    {
        std::unique_ptr<bsc::CCommand> first, second;
    };

    // The first run: the source's text, the target, and the two halves
    // that move it.
    Halves prepare(CCodeEditModel& m)
    {
        // A source not given (a line or column of 0) names no text: nothing
        // moves. A target not given is the cursor, as for an insertion;
        // a redo goes to the same place.
        if (l1 == 0 || c1 == 0 || l2 == 0 || c2 == 0)
            return {};
        if (targetLine == 0 || targetColumn == 0) {
            const CPositionInText cursor = m.doGetTextCursorPosition();
            targetLine = cursor.line;
            targetColumn = cursor.column;
        }
        // An active selection would be replaced by the insertion; undo
        // gives it back with the state before.
        m.doDeactivateSelection();
        const CTextRange source = m.getOrderedRange(l1, c1, l2, c2, columnFlag);
        if (!chooseOrder(m, source))
            return {};
        std::wstring text = m.doGetText(source.start.line, source.start.column, source.end.line,
                                        source.end.column, columnFlag);
        if (columnFlag & ColumnText) {
            // One row on a single line comes back without its line end.
            if (source.start.line == source.end.line)
                text += L'\n';
        }
        if (text.empty() || text == L"\n")
            return {};
        auto insert =
            std::make_unique<CCmdInsertText>(edit, text, targetLine, targetColumn, columnFlag);
        auto remove =
            std::make_unique<CCmdDeleteText>(edit, source.start.line, source.start.column,
                                             source.end.line, source.end.column, columnFlag, 0);
        if (insertFirst)
            return {std::move(insert), std::move(remove)};
        return {std::move(remove), std::move(insert)};
    }

    // Which runs first so that the second one's position still names the
    // same place; false when the target lies inside (or at an edge of) the
    // moved text, where a move changes nothing.
    bool chooseOrder(CCodeEditModel& m, const CTextRange& source)
    {
        const CPositionInText target(targetLine, targetColumn);
        if (!(columnFlag & ColumnText)) {
            if (source.start <= target && target <= source.end)
                return false;
            insertFirst = source.start < target;
            return true;
        }
        // A block: its rows go to the lines from the target line on. On the
        // block's own lines, rows inserted left of it would shift it and
        // rows inserted right of it would not; elsewhere either order works.
        const unsigned rows = source.end.line - source.start.line + 1;
        const bool sharesLines =
            targetLine <= source.end.line && targetLine + rows - 1 >= source.start.line;
        if (!sharesLines) {
            insertFirst = source.start < target;
            return true;
        }
        const unsigned line = source.start.line;
        const unsigned at = m.doCharacter2character(targetLine, targetColumn, line);
        const unsigned right = m.doCharacter2character(source.end.line, source.end.column, line);
        if (targetLine == source.start.line && at == source.start.column)
            return false;
        if (source.start.column < at && at < right)
            return false;
        insertFirst = at >= right;
        return true;
    }
};

CCmdMoveText::CCmdMoveText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                           unsigned int c2, int columnFlag, unsigned int targetLine,
                           unsigned int targetColumn)
    : bsc::CCommand(true),
      d(std::make_unique<Impl>(edit, l1, c1, l2, c2, columnFlag, targetLine, targetColumn))
{
}

CCmdMoveText::~CCmdMoveText() = default;

void CCmdMoveText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    d->record.run(m, [&] {
        const Impl::Halves halves = d->prepare(m);
        if (!halves.first)
            return;
        halves.first->Do();
        halves.second->Do();
    });
}

void CCmdMoveText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdMoveText::Description() const
{
    return "Move Text";
}

} // namespace ce
