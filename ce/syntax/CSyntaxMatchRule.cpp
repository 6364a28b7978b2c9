/*
 * Wraps the expression in parentheses, so a top-level alternation such as "a|b" stays one group.
 */
#include "ce/syntax/CSyntaxMatchRule.h"

namespace ce {

CSyntaxMatchRule::CSyntaxMatchRule(const std::wstring& styleName, const std::wstring& expression,
                                   bool ignoreCase)
    : CSyntaxRule(styleName, L"(" + expression + L")", ignoreCase, true)
{
}

CSyntaxMatchRule::~CSyntaxMatchRule() = default;

} // namespace ce
