#include "ce/model/commands/CCmdMoveText.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CCmdDeleteText.h"
#include "ce/model/commands/CCmdInsertText.h"
#include "ce/widget/CCodeEdit.h"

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

    bool ran = false;
    bool insertFirst = false;
    std::unique_ptr<CCmdInsertText> insert; // null when the move changed nothing
    std::unique_ptr<CCmdDeleteText> remove;
    // The selection the move ended, given back by an undo.
    bool selected = false;
    CTextRange selection;
    int selectionFlag = StreamText;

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
    if (!d->ran) {
        d->ran = true;
        // A source not given (a line or column of 0) names no text: nothing
        // moves. A target not given is the cursor, as for an insertion;
        // a redo goes to the same place.
        if (d->l1 == 0 || d->c1 == 0 || d->l2 == 0 || d->c2 == 0)
            return;
        if (d->targetLine == 0 || d->targetColumn == 0) {
            const CPositionInText cursor = m.doGetTextCursorPosition();
            d->targetLine = cursor.line;
            d->targetColumn = cursor.column;
        }
        // An active selection would be replaced by the insertion.
        d->selected = m.doIsSelection();
        if (d->selected) {
            d->selection = m.doGetSelection();
            d->selectionFlag = m.doIsColumnMode() ? ColumnText : StreamText;
            m.doDeactivateSelection();
        }
        const CTextRange source = m.getOrderedRange(d->l1, d->c1, d->l2, d->c2, d->columnFlag);
        if (!d->chooseOrder(m, source))
            return;
        std::wstring text = m.doGetText(source.start.line, source.start.column, source.end.line,
                                        source.end.column, d->columnFlag);
        if (d->columnFlag & ColumnText) {
            // One row on a single line comes back without its line end.
            if (source.start.line == source.end.line)
                text += L'\n';
        }
        if (text.empty() || text == L"\n")
            return;
        d->insert = std::make_unique<CCmdInsertText>(d->edit, text, d->targetLine, d->targetColumn,
                                                     d->columnFlag);
        d->remove =
            std::make_unique<CCmdDeleteText>(d->edit, source.start.line, source.start.column,
                                             source.end.line, source.end.column, d->columnFlag, 0);
    }
    if (!d->insert)
        return;
    if (d->insertFirst) {
        d->insert->Do();
        d->remove->Do();
    } else {
        d->remove->Do();
        d->insert->Do();
    }
}

void CCmdMoveText::Undo()
{
    CCodeEditModel& m = *d->edit->getModel();
    if (d->insert) {
        if (d->insertFirst) {
            d->remove->Undo();
            d->insert->Undo();
        } else {
            d->insert->Undo();
            d->remove->Undo();
        }
    }
    if (d->selected) {
        const CTextRange& s = d->selection;
        m.doSelectText(s.start.line, s.start.column, s.end.line, s.end.column, d->selectionFlag, 0);
    }
}

std::string CCmdMoveText::Description() const
{
    return "Move Text";
}

} // namespace ce
