/*
 * Builds a region rule whose start goes to the base as a multi-line rule and whose end pattern
 * never sees the line, whatever it contains.
 */
#include "ce/syntax/CSyntaxRegionRule.h"

namespace ce {

CSyntaxRegionRule::CSyntaxRegionRule(const std::wstring& styleName, const std::wstring& start,
                                     const std::wstring& end, bool ignoreCase)
    : CSyntaxRule(styleName, start, ignoreCase, false), m_end(end, ignoreCase, false, false)
{
}

CSyntaxRegionRule::~CSyntaxRegionRule() = default;

} // namespace ce
