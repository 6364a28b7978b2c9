// Find and replace: find and select the next occurrence, replace the next
// one or every one, replace a given range, replace what the last search
// found. The searching is the model's doFindText, which remembers the last
// search; these commands select, replace, count and tell the user.
#pragma once

#include "bsc/CCommand.h"
#include "ce/CodeEditExport.h"
#include "ce/text/CTextRange.h"

#include <memory>
#include <string>
#include <vector>

namespace ce {

class CCodeEdit;

// Selects the next occurrence and leaves the cursor behind it (before it
// when searching upwards), or tells the user that there is none.
class CODEEDIT_EXPORT CCmdFindText : public bsc::CCommand
{
public:
    // Line or column 0 searches from the cursor.
    CCmdFindText(CCodeEdit* edit, const std::wstring& text, unsigned int line, unsigned int column,
                 int flags);
    ~CCmdFindText() override;

    void Do() override;
    void Undo() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Replaces the next occurrence, or with find flag 8 every one from the start
// position in the search direction (within the selection with flag 16). With
// the replace-all flag the user is told how many were replaced, once: a redo
// repeats only the text change.
class CODEEDIT_EXPORT CCmdFindAndReplaceText : public bsc::CCommand
{
public:
    CCmdFindAndReplaceText(CCodeEdit* edit, const std::wstring& text,
                           const std::wstring& replacement, unsigned int line, unsigned int column,
                           int flags, bool replaceAll);
    ~CCmdFindAndReplaceText() override;

    // A run after an undo replaces exactly what the first run replaced.
    void Do() override;
    // Puts back every replaced text in one step.
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Replaces a given range; the cursor and the selection stay.
class CODEEDIT_EXPORT CCmdReplaceText : public bsc::CCommand
{
public:
    CCmdReplaceText(CCodeEdit* edit, CTextRange range, const std::wstring& replacement);
    ~CCmdReplaceText() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Replaces what the model's last search found, when that search was for
// this text, found something, and its range still holds exactly the text
// found; otherwise changes nothing (the find dialog's Replace then finds the
// next occurrence, which a second Replace replaces).
class CODEEDIT_EXPORT CCmdReplaceLastSearched : public bsc::CCommand
{
public:
    CCmdReplaceLastSearched(CCodeEdit* edit, const std::wstring& text,
                            const std::wstring& replacement);
    ~CCmdReplaceLastSearched() override;

    void Do() override;
    void Undo() override;
    std::string Description() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The replacement of a regular-expression hit: a backslash followed by a
// digit i stands for sub-match i of `matches` (0 the whole match) when it
// exists; everything else, and the inserted sub-matches themselves, stays as
// it is.
CODEEDIT_EXPORT std::wstring expandSubMatches(const std::wstring& replacement,
                                              const std::vector<std::wstring>& matches);

} // namespace ce
