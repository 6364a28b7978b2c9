// Runs and records the editor's commands: undo and redo, composites, the
// modified state, and "ModifiedFlagChanged" on the host's notifier when that
// state changes.
//
// An undo goes back until it has undone one modifying command, so the cursor
// moves after the last text change go with it; a redo goes forward likewise.
#pragma once

#include "bsc/CExecutor.h"
#include "ce/CodeEditExport.h"

#include <memory>

namespace cpp {
class KGenericNotifier;
}

namespace ce {

class CODEEDIT_EXPORT CCommandHistory : public bsc::CExecutor
{
public:
    CCommandHistory();
    ~CCommandHistory() override;

    // Keeps a copy, which shares the notifier's subscriptions, so the host's
    // notifier may go first; null stops the announcements. getNotifier
    // returns the copy.
    void setNotifier(cpp::KGenericNotifier* notifier);
    cpp::KGenericNotifier* getNotifier() const;

    // Runs the command and records it, or, while a composite is open, adds it
    // to the innermost one. Takes ownership: a command whose Do throws is
    // deleted, not recorded, and the exception reaches the caller. Load,
    // save, undo and redo commands (CDirectCommand) run and are not recorded.
    void Execute(bsc::CCommand* command) override;
    bool ExecutePossible() const override;
    // Refused with std::logic_error while a composite is open.
    void Undo() override;
    void Redo() override;
    bool UndoPossible() const override;
    bool RedoPossible() const override;
    void UndoDescriptions(std::vector<std::string>* descriptions, int number) const override;
    void RedoDescriptions(std::vector<std::string>* descriptions, int number) const override;
    bool IsModified() const override;
    bsc::CExecutor* ParentExecutorGet() const override;
    void ClearModifiedFlag() override;
    // Forgets every command; the document then counts as modified.
    void Clear() override;
    // Forgets every command and counts the document as saved: the history
    // of a freshly loaded text.
    void resetToSaved();
    bool HasSizeLimit() const override;
    // Without a guard every composite is allowed.
    bool CompositeBegin(bool ask) override;
    // Refused with std::logic_error when no composite is open.
    void CompositeEnd(const std::string& description) override;
    void CompositeGuardSet(bsc::CCompositeGuard* guard) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
