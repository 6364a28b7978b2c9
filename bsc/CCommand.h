// Base of every command: an action that can be done, undone and done again.
//
// A command that changes the document is modifying; undo and redo travel
// back to the nearest modifying command. Each command also carries a mark
// that the document was saved right after it ran.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>

namespace bsc {

class CODEEDIT_EXPORT CCommand
{
public:
    explicit CCommand(bool modifying);
    virtual ~CCommand();
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    virtual void Do() = 0;
    // Reverts what the last Do did.
    virtual void Undo() = 0;
    // The flag given to the constructor.
    virtual bool IsModifying() const;
    // True unless a command says otherwise.
    virtual bool IsUndoAble() const;
    // The text for undo and redo lists; empty unless a command names itself.
    virtual std::string Description() const;
    // Whether running the command may change which commands are available.
    virtual bool needsUpdateCommandsUI() const;
    // Offers the next command for merging into this one; the default
    // refuses. Nothing in this library calls it.
    virtual bool extend(CCommand* next);

    bool SavedGet() const { return m_saved; }
    void SavedSet(bool saved) { m_saved = saved; }

private:
    const bool m_modifying;
    bool m_saved = false;
};

} // namespace bsc
