// The executor that the widget hands to the host: running, undo, redo and the
// modified state pass through the widget (so read-only refusal, the
// observers and the controler apply); everything else goes to the model's
// command history.
#pragma once

#include "bsc/CExecutor.h"

namespace ce {

class CCodeEdit;

class CCodeEditExecutor : public bsc::CExecutor
{
public:
    explicit CCodeEditExecutor(CCodeEdit* edit);

    void Execute(bsc::CCommand* command) override;
    bool ExecutePossible() const override;
    void Undo() override;
    void Redo() override;
    bool UndoPossible() const override;
    bool RedoPossible() const override;
    void UndoDescriptions(std::vector<std::string>* descriptions, int number) const override;
    void RedoDescriptions(std::vector<std::string>* descriptions, int number) const override;
    bool IsModified() const override;
    bsc::CExecutor* ParentExecutorGet() const override;
    void ClearModifiedFlag() override;
    void Clear() override;
    bool HasSizeLimit() const override;
    bool CompositeBegin(bool ask) override;
    void CompositeEnd(const std::string& description) override;
    void CompositeGuardSet(bsc::CCompositeGuard* guard) override;

private:
    bsc::CExecutor& history() const;

    CCodeEdit* m_edit;
};

} // namespace ce
