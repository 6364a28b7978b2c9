#include "ce/text/CTextStyles.h"

#include "ce/text/CTextStyle.h"

namespace ce {

namespace {
// A literal, not a std::wstring: a table in a host's static object may be
// cleared at exit after this file's own statics are gone.
const wchar_t* const mainName = L"main";
} // namespace

CTextStyles::CTextStyles(CTextStyle* mainStyle) : m_main(mainStyle)
{
    m_styles[mainName] = m_main;
}

CTextStyles::~CTextStyles()
{
    clear();
}

void CTextStyles::addStyle(const std::wstring& name, CTextStyle* style)
{
    ++m_changes;
    if (name == mainName) {
        if (style != m_main)
            delete style;
        return;
    }
    CTextStyle*& slot = m_styles[name];
    if (slot && slot != style)
        m_replaced.emplace_back(slot);
    slot = style;
}

CTextStyle* CTextStyles::getStyle(const std::wstring& name)
{
    return m_styles[name];
}

void CTextStyles::clear()
{
    ++m_changes;
    for (auto& entry : m_styles) {
        if (entry.first != mainName)
            delete entry.second;
    }
    m_styles.clear();
    m_replaced.clear();
    m_styles[mainName] = m_main;
}

} // namespace ce
