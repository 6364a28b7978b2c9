// Base of the commands that act on the document and its history as a whole:
// loading, saving, undo and redo. Whoever runs them (the controler itself,
// or a host through Execute) they run the same way, at once: never
// recorded, never refused in read-only mode, never announced to the
// widget's observers. What they do to the history and the modified flag is
// their own Do's doing.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

namespace ce {

class CODEEDIT_EXPORT CDirectCommand : public bsc::CCommand
{
public:
    explicit CDirectCommand(bool modifying);
    ~CDirectCommand() override;
    // Never recorded, so never undone.
    void Undo() final;

    // Whether the command is one of these.
    static bool isDirect(const bsc::CCommand& command);
};

} // namespace ce
