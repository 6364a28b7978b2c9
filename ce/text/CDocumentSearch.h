// Text search in a document: plain and regular-expression searches in either
// direction, the sub-matches of the last regular-expression hit, and bracket
// matching. CTextDocument owns one and hands its searches to it.
#pragma once

#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <string>
#include <vector>

namespace ce {

class CTextDocument;

class CDocumentSearch
{
public:
    // Search in [from, to) of `document`. Flags: 1 ignore case, 2 backwards,
    // 4 regular expression. Returns ((0, 0), (0, 0)) when nothing is found.
    CTextRange findText(const CTextDocument& document, const CPositionInText& from,
                        const CPositionInText& to, const std::wstring& text, int flags);
    // The sub-matches of the last successful regular-expression search.
    const std::vector<std::wstring>* getLastMatches() const { return &m_lastMatches; }
    // The partner of the bracket at `position`, or (0, 0).
    static CPositionInText findBracket(const CTextDocument& document, CPositionInText position);

private:
    std::vector<std::wstring> m_lastMatches;
};

} // namespace ce
