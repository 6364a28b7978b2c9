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

    const WideRegex& getEndRegex() const { return m_endRegex; }
    std::wstring getEndPattern() const { return m_endPattern; }
    // The end compiled for lines of ASCII text, or null (see compileAscii).
    const ByteRegex* getAsciiEndRegex() const { return m_asciiEndRegex.get(); }

private:
    const std::wstring m_endPattern;
    const WideRegex m_endRegex;
    const std::unique_ptr<const ByteRegex> m_asciiEndRegex;
};

} // namespace ce
