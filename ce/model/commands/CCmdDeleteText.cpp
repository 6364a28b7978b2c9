/*
 * Wraps a deletion in a CTextChangeRecord. The first Do resolves the range and deletes inside the
 * record's run. Later Do calls replay the learnt steps, and Undo reverts them. The ran flag
 * chooses between the first run and a replay.
 */
#include "ce/model/commands/CCmdDeleteText.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

struct CCmdDeleteText::Impl
{
    Impl(CCodeEdit* edit, unsigned l1, unsigned c1, unsigned l2, unsigned c2, int columnFlag,
         int deleteCode)
        : edit(edit), l1(l1), c1(c1), l2(l2), c2(c2), columnFlag(columnFlag), deleteCode(deleteCode)
    {
    }

    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    int columnFlag;
    int deleteCode;
    bool ran = false;
    CTextChangeRecord record;
};

CCmdDeleteText::CCmdDeleteText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                               unsigned int c2, int columnFlag, int deleteCode)
    : bsc::CCommand(true), d(std::make_unique<Impl>(edit, l1, c1, l2, c2, columnFlag, deleteCode))
{
}

CCmdDeleteText::~CCmdDeleteText() = default;

void CCmdDeleteText::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    // A redo replays the recorded steps instead of resolving the range again, since the cursor and
    // selection may differ by now.
    if (d->ran) {
        d->record.replay(m);
        return;
    }
    d->ran = true;
    d->record.run(m, [&] {
        unsigned l1 = d->l1, c1 = d->c1, l2 = d->l2, c2 = d->c2;
        int columnFlag = d->columnFlag;
        // A column-mode selection overrides the given coordinates and forces ColumnText, so the
        // block is deleted rather than the stream span between its corners.
        if (m.doIsSelection() && m.doIsColumnMode()) {
            const CTextRange s = m.doGetSelection();
            l1 = s.start.line, c1 = s.start.column, l2 = s.end.line, c2 = s.end.column;
            columnFlag |= ColumnText;
            m.doDeactivateSelection();
        }
        const CTextRange deleted = d->record.remove(m, l1, c1, l2, c2, columnFlag, d->deleteCode);
        // The cursor goes to the start of what was actually deleted, as the record reports it.
        m.doMoveTextCursor(deleted.start.line, deleted.start.column, MoveToPosition);
    });
}

void CCmdDeleteText::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdDeleteText::Description() const
{
    return "Delete";
}

} // namespace ce
