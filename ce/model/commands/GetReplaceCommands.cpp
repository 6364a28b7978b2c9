/*
 * Two commands, each with a private Impl held through unique_ptr. One reads a range of the model
 * as stream text and keeps it for getText. The other replaces the active selection inside a
 * CTextChangeRecord, so that Undo reverts the change and a later Do replays it. Both fetch the
 * model through the editor pointer on every call, so the editor must outlive them.
 */
#include "ce/model/commands/GetReplaceCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

struct CCmdGetText::Impl
{
    CCodeEdit* edit;
    unsigned l1, c1, l2, c2;
    std::wstring text;
};

// The text starts empty, so getText before any Do returns an empty string.
CCmdGetText::CCmdGetText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                         unsigned int c2)
    : bsc::CCommand(false), d(new Impl{edit, l1, c1, l2, c2, std::wstring()})
{
}

CCmdGetText::~CCmdGetText() = default;

void CCmdGetText::Do()
{
    // The text is always read as stream text, even when the model is in column mode.
    d->text = d->edit->getModel()->doGetText(d->l1, d->c1, d->l2, d->c2, StreamText);
}

const std::wstring& CCmdGetText::getText() const
{
    return d->text;
}

struct CCmdReplaceSelection::Impl
{
    CCodeEdit* edit;
    std::wstring replacement;
    // Set by the first Do. Later runs replay the record instead of acting on whatever selection
    // exists then.
    bool ran = false;
    CTextChangeRecord record;
};

CCmdReplaceSelection::CCmdReplaceSelection(CCodeEdit* edit, const std::wstring& replacement)
    : bsc::CCommand(true), d(new Impl{edit, replacement, false, CTextChangeRecord()})
{
}

CCmdReplaceSelection::~CCmdReplaceSelection() = default;

void CCmdReplaceSelection::Do()
{
    CCodeEditModel& m = *d->edit->getModel();
    if (d->ran) {
        d->record.replay(m);
        return;
    }
    // Set before the selection check. A first run that found no selection never fills the record,
    // and later runs only replay it.
    d->ran = true;
    if (!m.doIsSelection())
        return;
    d->record.run(m, [&] {
        const CTextRange s = m.doGetSelection();
        // The removal follows the selection's shape, but the insert below is always stream text.
        const int columnFlag = m.doIsColumnMode() ? ColumnText : StreamText;
        const CTextRange removed = d->record.remove(m, s.start.line, s.start.column, s.end.line,
                                                    s.end.column, columnFlag, 0);
        m.doDeactivateSelection();
        const CTextRange inserted = d->record.insert(m, d->replacement, removed.start.line,
                                                     removed.start.column, StreamText);
        // Example: removed starts at (3,5) and "ab" goes in ending at (3,7), so the cursor lands
        // at (3,7). With an empty replacement it lands at (3,5).
        const CPositionInText end = d->replacement.empty() ? removed.start : inserted.end;
        m.doMoveTextCursor(end.line, end.column, MoveToPosition);
    });
}

void CCmdReplaceSelection::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdReplaceSelection::Description() const
{
    return "Replace Selection";
}

} // namespace ce
