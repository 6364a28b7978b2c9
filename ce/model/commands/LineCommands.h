// Commands that work on whole lines: comment and uncomment with the
// language's line-comment string, indent and unindent. Each works on the
// lines of the selection when there is one (a selection ending at column 1
// leaves its last line out); otherwise comment and uncomment work on the
// cursor's line, indent and unindent at the cursor. Undo restores the text,
// the cursor and the selection; a redo changes exactly what the first run
// changed.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"

#include <memory>

namespace ce {

class CCodeEdit;

// Puts the line-comment string in front of each line's text, all in one
// display column: the leftmost first non-blank column of the lines.
class CODEEDIT_EXPORT CCmdComment : public bsc::CCommand
{
public:
    // Start line or column 0: the selection, else the cursor's line.
    CCmdComment(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                unsigned int c2);
    ~CCmdComment() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Takes the first occurrence of the line-comment string out of each line.
class CODEEDIT_EXPORT CCmdUncomment : public bsc::CCommand
{
public:
    CCmdUncomment(CCodeEdit* edit, unsigned int l1, unsigned int c1, unsigned int l2,
                  unsigned int c2);
    ~CCmdUncomment() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Indents the selected lines (at their start, or at the block's column in a
// column selection) or inserts indentation at the cursor.
class CODEEDIT_EXPORT CCmdIndent : public bsc::CCommand
{
public:
    // Line or column 0: the cursor, and one level.
    CCmdIndent(CCodeEdit* edit, unsigned int levels, unsigned int line, unsigned int column);
    ~CCmdIndent() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Takes one level of leading blanks from the selected lines (before the
// block's column in a column selection) or from before the cursor.
class CODEEDIT_EXPORT CCmdUnindent : public bsc::CCommand
{
public:
    // Line or column 0: the cursor, and one level.
    CCmdUnindent(CCodeEdit* edit, unsigned int levels, unsigned int line, unsigned int column);
    ~CCmdUnindent() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
