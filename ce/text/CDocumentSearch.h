// Text search in a document: plain and regular-expression searches in either
// direction, the sub-matches of the last regular-expression hit, and bracket
// matching. CTextDocument owns one and hands its searches to it; it keeps
// the last expression it compiled, so that repeated searches for the same
// pattern (find next, count, replace all) compile it once.
#pragma once

#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <memory>
#include <string>
#include <vector>

namespace ce {

class CTextDocument;

class CDocumentSearch
{
public:
    CDocumentSearch();
    ~CDocumentSearch();
    CDocumentSearch(const CDocumentSearch&) = delete;
    CDocumentSearch& operator=(const CDocumentSearch&) = delete;

    // Search in [from, to) of `document`. Flags: 1 ignore case, 2 backwards,
    // 4 regular expression. Returns ((0, 0), (0, 0)) when nothing is found.
    // Throws std::runtime_error for an expression that does not compile, or
    // that is too complex: a search gives up after a fixed amount of the
    // matcher's work, however long the range (see CWideRegexTraits.h).
    CTextRange findText(const CTextDocument& document, const CPositionInText& from,
                        const CPositionInText& to, const std::wstring& text, int flags);
    // The sub-matches of the last successful regular-expression search.
    const std::vector<std::wstring>* getLastMatches() const { return &m_lastMatches; }
    // The partner of the bracket at `position`, or (0, 0).
    static CPositionInText findBracket(const CTextDocument& document, CPositionInText position);

private:
    struct Expression;

    std::vector<std::wstring> m_lastMatches;
    std::unique_ptr<const Expression> m_expression;
};

} // namespace ce
