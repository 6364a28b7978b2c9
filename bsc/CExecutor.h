// Runs commands and keeps them for undo and redo.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>
#include <vector>

namespace bsc {

class CCommand;
class CCompositeGuard;

class CODEEDIT_EXPORT CExecutor
{
public:
    CExecutor();
    virtual ~CExecutor();
    CExecutor(const CExecutor&) = delete;
    CExecutor& operator=(const CExecutor&) = delete;

    // Runs the command and takes ownership of it.
    virtual void Execute(CCommand* command) = 0;
    // Whether Execute accepts commands now.
    virtual bool ExecutePossible() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool UndoPossible() const = 0;
    virtual bool RedoPossible() const = 0;
    virtual void UndoDescriptions(std::vector<std::string>* descriptions, int number) const = 0;
    virtual void RedoDescriptions(std::vector<std::string>* descriptions, int number) const = 0;
    // The document differs from its saved state.
    virtual bool IsModified() const = 0;
    // The executor this one hands on to, or null.
    virtual CExecutor* ParentExecutorGet() const = 0;
    // The document has been saved.
    virtual void ClearModifiedFlag() = 0;
    // Forgets every command.
    virtual void Clear() = 0;
    // Whether old commands are dropped once a number of them is kept.
    virtual bool HasSizeLimit() const = 0;
    // Opens a composite: commands run from now on are collected in it until
    // CompositeEnd. With ask, the guard may refuse (the result is false).
    virtual bool CompositeBegin(bool ask) = 0;
    virtual void CompositeEnd(const std::string& description) = 0;
    // The guard stays the caller's.
    virtual void CompositeGuardSet(CCompositeGuard* guard) = 0;
};

} // namespace bsc
