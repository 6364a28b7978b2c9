// The code-assist commands: opening code assist, and inserting a named
// template of the current language.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>
#include <string>

namespace ce {

class CCodeEdit;

// Asks the model to offer code assist. It changes no text: it runs in
// read-only mode too, and undo and redo pass over it.
class CODEEDIT_EXPORT CCmdInvokeCodeAssist : public bsc::CCommand
{
public:
    explicit CCmdInvokeCodeAssist(CCodeEdit* edit);
    void Do() override;
    void Undo() override {}

private:
    CCodeEdit* m_edit;
};

// Inserts the text of the template with the given name (file name with its
// extension). A line or column of 0 stands for the cursor position; the
// first run fixes the position, so a redo inserts at the same place.
class CODEEDIT_EXPORT CCmdInsertTemplate : public bsc::CCommand
{
public:
    CCmdInsertTemplate(CCodeEdit* edit, unsigned int line, unsigned int column,
                       const std::wstring& name);
    ~CCmdInsertTemplate() override;

    void Do() override;
    // Removes the inserted text and puts the cursor and the selection back.
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
