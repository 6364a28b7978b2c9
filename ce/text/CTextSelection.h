// The editor's one selection, in stream mode (from one position to another
// through the text) or column mode (the same display columns on every line
// of a block). The anchor is where it started, the cursor end the end that
// moves.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/text/CTextRange.h"

#include <memory>
#include <utility>

namespace ce {

class CTextDocument;

class CODEEDIT_EXPORT CTextSelection
{
public:
    explicit CTextSelection(CTextDocument* document);
    virtual ~CTextSelection();
    CTextSelection(const CTextSelection&) = delete;
    CTextSelection& operator=(const CTextSelection&) = delete;

    // Bit value 1 of mode selects column mode.
    void startSelection(unsigned line, unsigned character, int mode);
    void extendSelection(unsigned line, unsigned character);
    // Does nothing when both ends are the same position.
    void setSelection(unsigned l1, unsigned c1, unsigned l2, unsigned c2, int mode);
    void clearSelection();

    bool isActive() const;
    bool isColumnMode() const;

    unsigned getStartLine() const;
    unsigned getStartColumn() const;
    unsigned getEndLine() const;
    unsigned getEndColumn() const;
    // ((1, 1), (1, 1)) while inactive.
    CTextRange getRange() const;

    // (first selected character, count) on a line; (0, 0) when nothing of it
    // is selected. On the last line of a stream selection the count runs
    // from the character given.
    std::pair<unsigned, unsigned> getLineSpan(unsigned line, unsigned character) const;
    bool isSelected(unsigned line, unsigned character) const;

    // Selects the word at the position (stream mode) and returns its range;
    // ((0, 0), (0, 0)) and no change when no word touches the position.
    CTextRange selectWord(unsigned line, unsigned character);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
