#include "ce/syntax/CSyntaxRegionRule.h"

namespace ce {

CSyntaxRegionRule::CSyntaxRegionRule(const std::wstring& styleName, const std::wstring& start,
                                     const std::wstring& end, bool ignoreCase)
    : CSyntaxRule(styleName, start, ignoreCase, false), m_endPattern(end),
      m_endRegex(compile(end, ignoreCase)),
      m_asciiEndRegex(compileAscii(end, ignoreCase, m_endRegex))
{
}

CSyntaxRegionRule::~CSyntaxRegionRule() = default;

} // namespace ce
