#include "ce/model/CCommandHistory.h"

#include "bsc/CCommandsContainer.h"
#include "bsc/CCompositeCommand.h"
#include "bsc/CCompositeGuard.h"
#include "ce/model/commands/CDirectCommand.h"
#include "cpp/KGenericNotifier.h"

#include <stdexcept>

namespace ce {

namespace {
const char modifiedFlagChanged[] = "ModifiedFlagChanged";
}

struct CCommandHistory::Impl
{
    bsc::CCommandsContainer container;
    // Whether the document counts as saved when no command is done.
    bool emptySaved = true;
    // Open composites, the innermost last; they own what they collected.
    std::vector<std::unique_ptr<bsc::CCompositeCommand>> composites;
    bsc::CCompositeGuard* guard = nullptr;
    std::unique_ptr<cpp::KGenericNotifier> notifier;

    bool isSaved() const { return container.empty() ? emptySaved : container.back().SavedGet(); }
    bool isModified() const { return !isSaved(); }

    // Runs a change of the lists and announces "ModifiedFlagChanged" when the
    // modified state differs afterwards, also when the change fails half way.
    template <typename Change> void announcing(Change change)
    {
        const bool before = isModified();
        try {
            change();
        } catch (...) {
            announceIfChanged(before);
            throw;
        }
        announceIfChanged(before);
    }

    void announceIfChanged(bool modifiedBefore)
    {
        if (notifier && isModified() != modifiedBefore)
            notifier->notify(modifiedFlagChanged, cpp::KNotifierDataPtr());
    }

    void requireNoComposite() const
    {
        // The open composite's commands ran after the recorded ones; undoing
        // or redoing under them would break the order they rely on.
        if (!composites.empty())
            throw std::logic_error("composite command open");
    }

    // Records a command; one that is not done yet runs first, so that a
    // failing Do leaves the history as it was.
    void record(std::unique_ptr<bsc::CCommand> command, bool done)
    {
        const bool wasSaved = isSaved();
        if (!done)
            command->Do();
        bsc::CCommand* recorded = command.release();
        container.push_back(recorded, &emptySaved);
        // Commands that change no text keep a saved document saved.
        recorded->SavedSet(wasSaved && !recorded->IsModifying());
    }
};

CCommandHistory::CCommandHistory() : d(new Impl) {}

CCommandHistory::~CCommandHistory() = default;

void CCommandHistory::setNotifier(cpp::KGenericNotifier* notifier)
{
    d->notifier = notifier ? std::make_unique<cpp::KGenericNotifier>(*notifier) : nullptr;
}

cpp::KGenericNotifier* CCommandHistory::getNotifier() const
{
    return d->notifier.get();
}

void CCommandHistory::Execute(bsc::CCommand* command)
{
    if (!command)
        throw std::invalid_argument("null command");
    std::unique_ptr<bsc::CCommand> owned(command);
    // Load, save, undo and redo act on the history itself: recording one
    // would undo what it did (a load's fresh start, the redo list).
    if (CDirectCommand::isDirect(*owned)) {
        owned->Do();
        return;
    }
    if (d->composites.empty()) {
        d->record(std::move(owned), false);
    } else {
        owned->Do();
        d->composites.back()->push_back(owned.release());
    }
}

bool CCommandHistory::ExecutePossible() const
{
    return true;
}

void CCommandHistory::Undo()
{
    d->requireNoComposite();
    d->announcing([this] {
        while (!d->container.empty()) {
            d->container.Undo();
            if (d->container.backUndone().IsModifying())
                break;
        }
    });
}

void CCommandHistory::Redo()
{
    d->requireNoComposite();
    d->announcing([this] {
        while (!d->container.emptyUndone()) {
            d->container.Redo();
            if (d->container.back().IsModifying())
                break;
        }
        // Only commands that cannot be undone are left: take them along.
        if (!d->container.AnyUndoAbleUndone())
            while (!d->container.emptyUndone())
                d->container.Redo();
    });
}

bool CCommandHistory::UndoPossible() const
{
    return d->composites.empty() && d->container.AnyUndoAble();
}

bool CCommandHistory::RedoPossible() const
{
    return d->composites.empty() && !d->container.emptyUndone();
}

void CCommandHistory::UndoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    d->container.UndoDescriptions(descriptions, number);
}

void CCommandHistory::RedoDescriptions(std::vector<std::string>* descriptions, int number) const
{
    d->container.RedoDescriptions(descriptions, number);
}

bool CCommandHistory::IsModified() const
{
    return d->isModified();
}

bsc::CExecutor* CCommandHistory::ParentExecutorGet() const
{
    return nullptr;
}

void CCommandHistory::ClearModifiedFlag()
{
    d->announcing([this] { d->emptySaved = d->container.ClearModifiedFlag(); });
}

void CCommandHistory::Clear()
{
    d->announcing([this] {
        d->container.clear();
        d->emptySaved = false;
    });
}

void CCommandHistory::resetToSaved()
{
    d->announcing([this] {
        d->container.clear();
        d->emptySaved = true;
    });
}

bool CCommandHistory::HasSizeLimit() const
{
    return false;
}

bool CCommandHistory::CompositeBegin(bool ask)
{
    if (ask && d->guard && !d->guard->CompositeAllowed())
        return false;
    d->composites.push_back(std::make_unique<bsc::CCompositeCommand>());
    return true;
}

void CCommandHistory::CompositeEnd(const std::string& description)
{
    if (d->composites.empty())
        throw std::logic_error("no composite command open");
    std::unique_ptr<bsc::CCompositeCommand> inner = std::move(d->composites.back());
    d->composites.pop_back();
    inner->DescriptionSet(description);
    if (!d->composites.empty())
        d->composites.back()->push_back(inner.release());
    else
        d->record(std::move(inner), true); // its commands have run already
}

void CCommandHistory::CompositeGuardSet(bsc::CCompositeGuard* guard)
{
    d->guard = guard;
}

} // namespace ce
