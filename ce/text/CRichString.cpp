#include "ce/text/CRichString.h"

#include <utility>

namespace ce {

CRichString::CRichString(std::wstring text, CTextStyle* style) : m_text(std::move(text))
{
    m_runs.style = style;
}

CRichString::~CRichString()
{
    freeRuns();
}

CRichString::CRichString(const CRichString& other)
    : m_text(other.m_text), m_state(other.m_state), m_from(other.m_from), m_dirty(other.m_dirty),
      m_oneRun(other.m_oneRun)
{
    if (m_oneRun)
        m_runs.style = other.m_runs.style;
    else
        m_runs.list = new Runs(*other.m_runs.list);
}

CRichString& CRichString::operator=(const CRichString& other)
{
    if (this != &other)
        *this = CRichString(other);
    return *this;
}

CRichString::CRichString(CRichString&& other) noexcept
    : m_text(std::move(other.m_text)), m_runs(other.m_runs), m_state(other.m_state),
      m_from(other.m_from), m_dirty(other.m_dirty), m_oneRun(other.m_oneRun)
{
    other.m_runs.style = nullptr;
    other.m_oneRun = true;
}

CRichString& CRichString::operator=(CRichString&& other) noexcept
{
    if (this != &other) {
        freeRuns();
        m_text = std::move(other.m_text);
        m_runs = other.m_runs;
        m_state = other.m_state;
        m_from = other.m_from;
        m_dirty = other.m_dirty;
        m_oneRun = other.m_oneRun;
        other.m_runs.style = nullptr;
        other.m_oneRun = true;
    }
    return *this;
}

void CRichString::freeRuns()
{
    if (!m_oneRun)
        delete m_runs.list;
    m_runs.style = nullptr;
    m_oneRun = true;
}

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
    Runs& runs = *m_runs.list;
    if (runs.empty()) {
        runs.emplace_back(static_cast<unsigned>(text.size()), nullptr);
        return;
    }
    runs.resize(1);
    runs.front().first = static_cast<unsigned>(text.size());
}

void CRichString::setStyles(const Runs& runs)
{
    if (runs.size() == 1 && runs.front().first == m_text.size()) {
        CTextStyle* style = runs.front().second;
        freeRuns();
        m_runs.style = style;
        return;
    }
    if (m_oneRun) {
        m_runs.list = new Runs(runs);
        m_oneRun = false;
        return;
    }
    *m_runs.list = runs;
}

void CRichString::setStyle(CTextStyle* style)
{
    freeRuns();
    m_runs.style = style;
}

CRichString::Runs& CRichString::buildRuns() const
{
    Runs* list = new Runs(1, Run(static_cast<unsigned>(m_text.size()), m_runs.style));
    m_runs.list = list;
    m_oneRun = false;
    return *list;
}

} // namespace ce
