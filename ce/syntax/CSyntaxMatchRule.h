// A rule that highlights every match of one regular expression.
#pragma once

#include "ce/syntax/CSyntaxRule.h"

namespace ce {

class CSyntaxMatchRule : public CSyntaxRule
{
public:
    // The pattern is the expression in parentheses.
    CSyntaxMatchRule(const std::wstring& styleName, const std::wstring& expression,
                     bool ignoreCase);
    ~CSyntaxMatchRule() override;
};

} // namespace ce
