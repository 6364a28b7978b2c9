// Deletes text: Delete, Backspace, a whole line, the selection or a given
// range (a column block when the column flag or the selection says so).
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdDeleteText : public bsc::CCommand
{
public:
    // With the four coordinates 0 the model chooses the range: the active
    // selection, else the delete code (1 Delete, 2 Backspace, 4 the line).
    CCmdDeleteText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                   unsigned int c2, int columnFlag, int deleteCode);
    ~CCmdDeleteText() override;

    // A run after an undo deletes exactly what the first run deleted.
    void Do() override;
    // Puts the text back and restores the selection and the cursor.
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
