#include "ce/text/CRichString.h"

#include <utility>

namespace ce {

CRichString::CRichString(std::wstring text, CTextStyle* style)
    : m_text(std::move(text)), m_style(style)
{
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
    if (m_oneRun)
        return; // the one run covers the new text in the same style
    if (m_runs.empty()) {
        m_runs.emplace_back(static_cast<unsigned>(text.size()), nullptr);
        return;
    }
    m_runs.resize(1);
    m_runs.front().first = static_cast<unsigned>(text.size());
}

void CRichString::setStyles(const Runs& runs)
{
    if (runs.size() == 1 && runs.front().first == m_text.size()) {
        m_style = runs.front().second;
        Runs().swap(m_runs);
        m_oneRun = true;
        return;
    }
    m_runs = runs;
    m_oneRun = false;
}

void CRichString::buildRun() const
{
    m_runs.assign(1, Run(static_cast<unsigned>(m_text.size()), m_style));
    m_oneRun = false;
}

} // namespace ce
