/*
 * Holds a template's four strings behind an Impl set once by the constructor; each getter returns
 * a copy of its string.
 */
#include "ce/syntax/CTemplate.h"

namespace ce {

struct CTemplate::Impl
{
    // The file's name with its extension, which findTemplate in CTemplates compares whole.
    std::wstring name;
    std::wstring keyword;
    std::wstring description;
    std::wstring text;
};

CTemplate::CTemplate(const std::wstring& name, const std::wstring& keyword,
                     const std::wstring& description, const std::wstring& text)
    : d(new Impl{name, keyword, description, text})
{
}

CTemplate::~CTemplate() = default;

std::wstring CTemplate::getName() const
{
    return d->name;
}

std::wstring CTemplate::getKeyword() const
{
    return d->keyword;
}

std::wstring CTemplate::getDescription() const
{
    return d->description;
}

std::wstring CTemplate::getText() const
{
    return d->text;
}

} // namespace ce
