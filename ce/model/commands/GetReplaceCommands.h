// Reading a range, and replacing the selection with a text.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>
#include <string>

namespace ce {

class CCodeEdit;

// Reads a range as stream text and keeps it; changes nothing.
class CODEEDIT_EXPORT CCmdGetText : public bsc::CCommand
{
public:
    CCmdGetText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                unsigned int c2);
    ~CCmdGetText() override;
    void Do() override;
    void Undo() override {}
    // What the last run read.
    const std::wstring& getText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Replaces the active selection (stream or column) with a text, which goes
// in as stream text at the selection's start; the cursor ends after it.
// With no selection it changes nothing.
class CODEEDIT_EXPORT CCmdReplaceSelection : public bsc::CCommand
{
public:
    CCmdReplaceSelection(CCodeEdit* edit, const std::wstring& replacement);
    ~CCmdReplaceSelection() override;
    // A run after an undo repeats what the first run did.
    void Do() override;
    // Puts the selected text back and restores the selection and the cursor.
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
