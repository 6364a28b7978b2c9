// The editor's one text cursor. Its movement operations only compute where a
// movement would lead; the model applies the result with setPosition.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/text/CPositionInText.h"

#include <memory>

namespace ce {

class CTextDocument;

class CODEEDIT_EXPORT CTextCursor
{
public:
    enum Mode { Insert = 0, Overwrite = 1 };

    explicit CTextCursor(CTextDocument* document);
    virtual ~CTextCursor();
    CTextCursor(const CTextCursor&) = delete;
    CTextCursor& operator=(const CTextCursor&) = delete;

    // The line is kept within the document; without virtual spaces the
    // column is kept within the line, while the desired column remembers
    // the column asked for.
    void setPosition(unsigned line, unsigned column);
    void setPosition(const CPositionInText& position);
    const CPositionInText& getPosition() const;
    unsigned getLine() const;
    unsigned getColumn() const;
    void setLine(unsigned line);
    void setColumn(unsigned column);
    unsigned getDesiredColumn() const;

    void setBracketPosition(const CPositionInText& position);
    const CPositionInText& getBracketPosition() const;
    void setRow(unsigned row);
    unsigned getRow() const;
    void setPageSize(unsigned lines);
    unsigned getPageSize() const;
    void setMode(Mode mode);
    Mode getMode() const;
    void toggleMode();
    void setVirtualSpaces(bool on);
    bool getVirtualSpaces() const;

    bool isBeyondLineEnd() const;

    CPositionInText getRightPosition(bool allowVirtual) const;
    CPositionInText getLeftPosition() const;
    CPositionInText getUpPosition(bool clamp) const;
    CPositionInText getDownPosition(bool clamp) const;
    CPositionInText getFirstLinePosition(bool clamp) const;
    CPositionInText getLastLinePosition(bool clamp) const;
    CPositionInText getLineStartPosition() const;
    CPositionInText getLineEndPosition() const;
    CPositionInText getTextEndPosition() const;
    CPositionInText getPageUpPosition() const;
    CPositionInText getPageDownPosition() const;
    CPositionInText getWordLeftPosition() const;
    CPositionInText getWordRightPosition() const;
    CPositionInText getMatchingBracketPosition() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
