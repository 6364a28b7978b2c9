// Inserts text: every typed character, Return, completions, pastes and the
// insert half of a move. It replaces an active selection, overwrites in
// overwrite mode, fills virtual space with blanks, and inserts column text
// row by row.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"
#include "ce/text/CPositionInText.h"

#include <memory>
#include <string>

namespace ce {

class CCodeEdit;

class CODEEDIT_EXPORT CCmdInsertText : public bsc::CCommand
{
public:
    // Line or column 0 stands for the cursor position; bit value 1 of
    // columnFlag marks column text (rows each ended by "\n").
    CCmdInsertText(CCodeEdit* edit, const std::wstring& text, unsigned int line,
                   unsigned int column, int columnFlag);
    ~CCmdInsertText() override;

    // The first run resolves positions, selection and mode; a run after an
    // undo repeats exactly what the first one did.
    void Do() override;
    // Restores the text, the selection and the cursor as they were.
    void Undo() override;
    std::string Description() const override;
    // Absorbs a following one-character insertion that continues this one
    // (same class, insert mode, not a line end) and inserts it itself.
    bool extend(bsc::CCommand* next) override;

    const std::wstring& getText() const;
    // The insertion position; a 0 line or column becomes the cursor position,
    // which the command then keeps.
    CPositionInText getPosition();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
