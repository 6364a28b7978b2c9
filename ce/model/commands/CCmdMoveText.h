// Moves a range of text (stream or column block) to another place, as a drop
// of the editor's own selection does: one insertion and one deletion, run in
// the order that keeps the second one's position valid.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdMoveText : public bsc::CCommand
{
public:
    CCmdMoveText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                 unsigned int c2, int columnFlag, unsigned int targetLine,
                 unsigned int targetColumn);
    ~CCmdMoveText() override;

    // A target inside the moved text changes nothing. A run after an undo
    // repeats what the first run did.
    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
