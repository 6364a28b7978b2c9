// What a language-definition file sets: editing settings, styles, the
// highlighter's rules and the line-comment prefix. The model implements it;
// the language-file reader calls it.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>

namespace ce {

class CTextStyle;

class CODEEDIT_EXPORT ILanguageSettings
{
public:
    virtual ~ILanguageSettings() = default;

    virtual void setTabSize(unsigned int size) = 0;
    virtual void setIndentSize(unsigned int size) = 0;
    virtual void setVirtualSpaces(bool on) = 0;
    virtual void setExpandTabs(bool on) = 0;
    // Takes ownership of style.
    virtual void addStyle(const std::wstring& name, CTextStyle* style) = 0;
    virtual void addSHKeywords(const std::wstring& style, const std::wstring& words,
                               bool ignoreCase) = 0;
    virtual void addSHMatch(const std::wstring& style, const std::wstring& expression,
                            bool ignoreCase) = 0;
    virtual void addSHRegion(const std::wstring& style, const std::wstring& start,
                             const std::wstring& end, bool ignoreCase,
                             const std::wstring& unused) = 0;
    virtual void setLineComment(const std::wstring& prefix) = 0;
};

} // namespace ce
