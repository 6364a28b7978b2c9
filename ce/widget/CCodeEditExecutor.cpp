/*
 * Adapts the bsc::CExecutor interface to one widget. Execute, Undo, Redo and IsModified go through
 * the CCodeEdit, so its read-only check, its observers and its modified state apply. Every other
 * query, and the composite and clearing calls, go straight to the model's command history. The
 * widget pointer is not owned, and every method dereferences it, so the widget must outlive the
 * executor.
 */
#include "ce/widget/CCodeEditExecutor.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCommandHistory.h"
#include "ce/widget/CCodeEdit.h"

namespace ce {

CCodeEditExecutor::CCodeEditExecutor(CCodeEdit* edit) : m_edit(edit) {}

// The model is looked up through the widget on every call rather than stored, so the history
// reached is always that of the widget's current model.
bsc::CExecutor& CCodeEditExecutor::history() const
{
    return m_edit->getModel()->getCommandHistory();
}

void CCodeEditExecutor::Execute(bsc::CCommand* command)
{
    m_edit->Execute(command);
}
bool CCodeEditExecutor::ExecutePossible() const
{
    return history().ExecutePossible();
}
void CCodeEditExecutor::Undo()
{
    m_edit->Undo();
}
void CCodeEditExecutor::Redo()
{
    m_edit->Redo();
}
bool CCodeEditExecutor::UndoPossible() const
{
    return history().UndoPossible();
}
bool CCodeEditExecutor::RedoPossible() const
{
    return history().RedoPossible();
}

void CCodeEditExecutor::UndoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    history().UndoDescriptions(descriptions, number);
}

void CCodeEditExecutor::RedoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    history().RedoDescriptions(descriptions, number);
}

bool CCodeEditExecutor::IsModified() const
{
    return m_edit->isModified();
}
bsc::CExecutor* CCodeEditExecutor::ParentExecutorGet() const
{
    return history().ParentExecutorGet();
}
void CCodeEditExecutor::ClearModifiedFlag()
{
    history().ClearModifiedFlag();
}
void CCodeEditExecutor::Clear()
{
    history().Clear();
}
// Reports no size limit, whatever the history itself would report.
bool CCodeEditExecutor::HasSizeLimit() const
{
    return false;
}
bool CCodeEditExecutor::CompositeBegin(bool ask)
{
    return history().CompositeBegin(ask);
}
void CCodeEditExecutor::CompositeEnd(const std::string& description)
{
    history().CompositeEnd(description);
}
void CCodeEditExecutor::CompositeGuardSet(bsc::CCompositeGuard* guard)
{
    history().CompositeGuardSet(guard);
}

} // namespace ce
