// A place in the text: 1-based line and character column; (0, 0) is "none".
#pragma once

#include "ce/CodeEditExport.h"

namespace ce {

class CODEEDIT_EXPORT CPositionInText
{
public:
    CPositionInText(unsigned line = 1, unsigned column = 1) : line(line), column(column) {}

    bool isNone() const { return line == 0; }
    bool operator==(const CPositionInText& o) const { return line == o.line && column == o.column; }
    bool operator!=(const CPositionInText& o) const { return !(*this == o); }

    unsigned line;
    unsigned column; // counts characters, not display columns
};

inline bool operator<(const CPositionInText& a, const CPositionInText& b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}
inline bool operator<=(const CPositionInText& a, const CPositionInText& b) { return !(b < a); }
inline bool operator>(const CPositionInText& a, const CPositionInText& b) { return b < a; }
inline bool operator>=(const CPositionInText& a, const CPositionInText& b) { return !(a < b); }

} // namespace ce
