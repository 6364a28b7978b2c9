// A rule for a region between a start and an end expression; the region may
// run over several lines. Its pattern and expression are the start.
#pragma once

#include "ce/syntax/CSyntaxRule.h"

namespace ce {

class CSyntaxRegionRule : public CSyntaxRule
{
public:
    // Throws boost::regex_error when either expression does not compile.
    CSyntaxRegionRule(const std::wstring& styleName, const std::wstring& start,
                      const std::wstring& end, bool ignoreCase);
    ~CSyntaxRegionRule() override;

    const WideRegex& getEndRegex() const { return m_end.getRegex(); }
    std::wstring getEndPattern() const { return m_end.getPattern(); }
    // The end's search, which takes its first column as the start of the
    // text; an empty match counts (the highlighter ends a region at one only
    // before a line's first character, on a non-empty line).
    const CSyntaxPattern& getEnd() const { return m_end; }

private:
    const CSyntaxPattern m_end;
};

} // namespace ce
