/*
 * Implements the code-assist commands. Invoking assist passes straight to the model; inserting a
 * template goes through a CTextChangeRecord, which records the change on the first run and replays
 * it on later runs.
 */
#include "ce/model/commands/CodeAssistCommands.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/commands/CTextChangeRecord.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCmdInvokeCodeAssist::CCmdInvokeCodeAssist(CCodeEdit* edit) : bsc::CCommand(false), m_edit(edit) {}

void CCmdInvokeCodeAssist::Do()
{
    m_edit->getModel()->doInvokeCodeAssist();
}

struct CCmdInsertTemplate::Impl
{
    CCodeEdit* edit;
    unsigned line;
    unsigned column;
    std::wstring name;
    bool ran = false;
    CTextChangeRecord record;
};

CCmdInsertTemplate::CCmdInsertTemplate(CCodeEdit* edit, unsigned int line, unsigned int column,
                                       const std::wstring& name)
    : bsc::CCommand(true), d(new Impl{edit, line, column, name, false, {}})
{
}

CCmdInsertTemplate::~CCmdInsertTemplate() = default;

void CCmdInsertTemplate::Do()
{
    CCodeEditModel& model = *d->edit->getModel();
    // A redo replays the recorded insertion rather than inserting again, so the text and place
    // stay those of the first run.
    if (d->ran) {
        d->record.replay(model);
        return;
    }
    d->ran = true;
    d->record.run(model, [&] {
        // Either coordinate being 0 takes the whole cursor position, stored in Impl so that later
        // runs keep it.
        if (d->line == 0 || d->column == 0) {
            const CPositionInText at = model.doGetTextCursorPosition();
            d->line = at.line;
            d->column = at.column;
        }
        d->record.insertTemplate(model, d->name, d->line, d->column);
    });
}

void CCmdInsertTemplate::Undo()
{
    d->record.revert(*d->edit->getModel());
}

std::string CCmdInsertTemplate::Description() const
{
    return "Insert template";
}

} // namespace ce
