// One line of the document: its text, the highlighter's style runs and the
// highlighter's state at the line's end. A line that was never highlighted
// holds its one run (the whole text, one style) without a run list of its
// own; the list is built when it is first asked for.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ce {

class CTextStyle;

class CODEEDIT_EXPORT CRichString
{
public:
    // A run: this many characters in this style (not owned).
    typedef std::pair<unsigned, CTextStyle*> Run;
    typedef std::vector<Run> Runs;

    // State values besides region indexes.
    enum { StateUnknown = -2, StateNoRegion = -1 };

    // Takes the text by value: a caller that moves it in (a file load) copies nothing.
    CRichString(std::wstring text = std::wstring(), CTextStyle* style = nullptr);
    virtual ~CRichString();
    CRichString(const CRichString& other);
    CRichString& operator=(const CRichString& other);
    CRichString(CRichString&& other) noexcept;
    CRichString& operator=(CRichString&& other) noexcept;

    int getState() const { return m_state; }
    void setState(int state)
    {
        m_state = state;
        m_from = fromUnknown;
    }

    bool isDirty() const { return m_dirty; }
    // Marking dirty also forgets the end state, which is then out of date.
    void setDirty(bool dirty);

    // Replaces the text; the first run keeps its style and covers the whole
    // new text. State and dirty flag are left to the caller.
    void setText(const std::wstring& text);

    const std::wstring& getText() const { return m_text; }
    std::wstring& getText() { return m_text; }
    const Runs& getStyles() const { return m_oneRun ? buildRuns() : *m_runs.list; }
    Runs& getStyles() { return m_oneRun ? buildRuns() : *m_runs.list; }
    // Replaces the runs by a copy without spare capacity (the highlighter
    // builds them elsewhere); one run over the whole text needs no list.
    void setStyles(const Runs& runs);
    // Drops the runs: the whole text in one style.
    void setStyle(CTextStyle* style);

private:
    friend class CTextDocument;

    static constexpr std::int16_t fromUnknown = INT16_MIN;

    // The state and the end state of the line before from which the
    // document computed it: the line stays valid while that line's end
    // state is the same, however that line's text changes.
    void setStateFrom(int state, int from)
    {
        m_state = state;
        m_from =
            from > fromUnknown && from <= INT16_MAX ? static_cast<std::int16_t>(from) : fromUnknown;
    }
    // The state before, or fromUnknown when the state was set from outside.
    int getFrom() const { return m_from; }

    // While m_oneRun the runs are (text length, style) and no list exists;
    // otherwise the line owns the list. One word a line either way: a file
    // of a million lines loads a million of them.
    union OneRunOrList {
        CTextStyle* style;
        Runs* list;
    };

    Runs& buildRuns() const;
    void freeRuns();

    std::wstring m_text;
    mutable OneRunOrList m_runs;
    int m_state = StateUnknown;
    std::int16_t m_from = fromUnknown;
    bool m_dirty = true;
    mutable bool m_oneRun = true;
};

} // namespace ce
