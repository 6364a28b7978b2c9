// A stretch of text from start up to, not including, end. A start line of 0
// means that nothing was found.
#pragma once

#include "ce/text/CPositionInText.h"

namespace ce {

class CODEEDIT_EXPORT CTextRange
{
public:
    CTextRange(unsigned startLine = 0, unsigned startColumn = 0, unsigned endLine = 0,
               unsigned endColumn = 0)
        : start(startLine, startColumn), end(endLine, endColumn)
    {
    }
    CTextRange(const CPositionInText& s, const CPositionInText& e) : start(s), end(e) {}

    bool isNone() const { return start.line == 0; }
    bool isEmpty() const { return start == end; }
    bool operator==(const CTextRange& o) const { return start == o.start && end == o.end; }
    bool operator!=(const CTextRange& o) const { return !(*this == o); }

    CPositionInText start;
    CPositionInText end;
};

} // namespace ce
