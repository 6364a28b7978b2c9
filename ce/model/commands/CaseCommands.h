// Letter-case changes of a range, or of the selection when no range is
// given, in stream or column (block) form. Only the letters A-Z and a-z
// change; every other character, and so the text's length and line ends,
// stays as it is.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>

namespace ce {

class CCodeEdit;

// The family's shared steps; each command gives its character mapping.
class CODEEDIT_EXPORT CCmdChangeCaseText : public bsc::CCommand
{
public:
    typedef wchar_t (*Mapping)(wchar_t);

    ~CCmdChangeCaseText() override;
    // With no range given the selection is used; with neither nothing
    // happens. A run after an undo repeats what the first run did.
    void Do() override;
    // Restores the text, the selection and the cursor.
    void Undo() override;

protected:
    // Bit value 1 of mode makes the range a column block.
    CCmdChangeCaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                       unsigned int c2, int mode, Mapping mapping);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class CODEEDIT_EXPORT CCmdMakeLowercaseText : public CCmdChangeCaseText
{
public:
    CCmdMakeLowercaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                          unsigned int c2, int mode);
    std::string Description() const override;
};

class CODEEDIT_EXPORT CCmdMakeUppercaseText : public CCmdChangeCaseText
{
public:
    CCmdMakeUppercaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                          unsigned int c2, int mode);
    std::string Description() const override;
};

class CODEEDIT_EXPORT CCmdMakeOpositeCaseText : public CCmdChangeCaseText
{
public:
    CCmdMakeOpositeCaseText(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                            unsigned int c2, int mode);
    std::string Description() const override;
};

} // namespace ce
