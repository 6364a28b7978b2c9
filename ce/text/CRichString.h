// One line of the document: its text, the highlighter's style runs and the
// highlighter's state at the line's end. A line that was never highlighted
// holds its one run (the whole text, one style) without a run list of its
// own, and the highlighter's runs are kept packed in one block. A run list
// is built only for changing the runs (getStyles of a line that is not
// const); readers, the painter first, read the runs one by one or a copy.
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

    // Takes the text by value: a caller that moves it in (a file load) copies
    // nothing. Here and in setText a character beyond 16 bits becomes '?'
    // (keepCodeUnits): the line holds 16-bit code units.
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
    // For changing the text in place: what is written is kept as it stands.
    std::wstring& getText() { return m_text; }
    // A copy: reading leaves the runs in the form they have.
    Runs getStyles() const;
    // The runs for changing them: a packed line turns into a list for good.
    Runs& getStyles() { return m_form == FormList ? *m_runs.list : buildRuns(); }
    // The runs as getStyles gives them, read without building the list.
    std::size_t getRunsCount() const;
    Run getRun(std::size_t i) const;
    // The bytes the runs take outside the line object (0 for one run).
    std::size_t getRunsBytes() const;
    // Replaces the runs by a copy without spare capacity (the highlighter
    // builds them elsewhere); one run over the whole text needs no list.
    void setStyles(const Runs& runs);
    // Drops the runs: the whole text in one style.
    void setStyle(CTextStyle* style);

private:
    friend class CTextDocument;

    // The state was set from outside: it is taken as it is.
    static constexpr std::int16_t fromUnknown = INT16_MIN;
    // The state before did not fit in the record: the state is computed
    // again whenever it is checked (no end state equals this value).
    static constexpr std::int16_t fromTooLarge = INT16_MIN + 1;

    // The state and the end state of the line before from which the
    // document computed it: the line stays valid while that line's end
    // state is the same, however that line's text changes.
    void setStateFrom(int state, int from)
    {
        m_state = state;
        m_from = from > fromTooLarge && from <= INT16_MAX ? static_cast<std::int16_t>(from)
                                                          : fromTooLarge;
    }
    // The state before, fromUnknown or fromTooLarge.
    int getFrom() const { return m_from; }

    // One word a line holds its runs, whatever their form: a file of a
    // million lines loads a million of them. One run over the whole text
    // needs only its style; the highlighter's runs go in one block: compact,
    // their count and (length, style number) pairs of 16 bits each, 4 bytes
    // a run; or wide, when a run is longer than 65535 characters, (length,
    // style) pairs without padding, 12 bytes a run. A list exists once
    // someone asked for it.
    enum Form : std::uint8_t { FormOneRun, FormPacked, FormList, FormCompact };
    union Storage {
        CTextStyle* style;
        unsigned char* packed; // either packed form
        Runs* list;
    };

    // The compact block's runs (the styles' numbers are theirs to give).
    static unsigned char* packCompact(const Runs& runs);
    static Run compactRun(const unsigned char* block, std::size_t i);
    Runs& buildRuns();
    void freeRuns()
    {
        if (m_form != FormOneRun)
            freeBlock();
    }
    void freeBlock();
    void setOneRun(CTextStyle* style)
    {
        freeRuns();
        m_runs.style = style;
    }

    std::wstring m_text;
    Storage m_runs;
    int m_state = StateUnknown;
    std::int16_t m_from = fromUnknown;
    bool m_dirty = true;
    Form m_form = FormOneRun;
};

// The moves are inline: the line vector moves every line after an inserted
// or removed one.
inline CRichString::CRichString(CRichString&& other) noexcept
    : m_text(std::move(other.m_text)), m_runs(other.m_runs), m_state(other.m_state),
      m_from(other.m_from), m_dirty(other.m_dirty), m_form(other.m_form)
{
    other.m_runs.style = nullptr;
    other.m_form = FormOneRun;
}

inline CRichString& CRichString::operator=(CRichString&& other) noexcept
{
    if (this != &other) {
        freeRuns();
        m_text = std::move(other.m_text);
        m_runs = other.m_runs;
        m_state = other.m_state;
        m_from = other.m_from;
        m_dirty = other.m_dirty;
        m_form = other.m_form;
        other.m_runs.style = nullptr;
        other.m_form = FormOneRun;
    }
    return *this;
}

} // namespace ce
