#include "ce/text/CRichString.h"

#include <utility>

namespace ce {

CRichString::CRichString(std::wstring text, CTextStyle* style) : m_text(std::move(text))
{
    m_runs.emplace_back(static_cast<unsigned>(m_text.size()), style);
}

CRichString::~CRichString() = default;

void CRichString::setDirty(bool dirty)
{
    m_dirty = dirty;
    if (dirty)
        m_state = StateUnknown;
}

void CRichString::setText(const std::wstring& text)
{
    m_text = text;
    if (m_runs.empty()) {
        m_runs.emplace_back(static_cast<unsigned>(text.size()), nullptr);
        return;
    }
    m_runs.resize(1);
    m_runs.front().first = static_cast<unsigned>(text.size());
}

} // namespace ce
