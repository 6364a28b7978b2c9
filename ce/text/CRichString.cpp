/*
 * Stores a line's text with its style runs in one of four forms: one style over the whole text, a
 * compact block of 16-bit lengths and style numbers, a wide block of raw lengths and style
 * pointers, or a heap vector. setStyles picks the single run when one run spans the text, else the
 * compact block when it fits, else the wide block; buildRuns turns any form into a vector the
 * caller can change. m_form says which member of the m_runs union is live.
 */
#include "ce/text/CRichString.h"

#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"

#include <cstring>
#include <utility>

namespace ce {

namespace {

// A compact block: the run count, then each run's length and style number,
// 16 bits each.
const std::size_t compactCountSize = sizeof(std::uint16_t);
const std::size_t compactRunSize = 2 * sizeof(std::uint16_t);

// memcpy reads the count without assuming the block is aligned for uint16_t.
std::size_t compactCount(const unsigned char* block)
{
    std::uint16_t count;
    std::memcpy(&count, block, sizeof count);
    return count;
}

} // namespace

// Run i sits after the 2-byte count at 4 bytes a run; e.g. run 2 starts at byte 2 + 2 * 4 = 10.
CRichString::Run CRichString::compactRun(const unsigned char* block, std::size_t i)
{
    std::uint16_t fields[2];
    std::memcpy(fields, block + compactCountSize + i * compactRunSize, sizeof fields);
    return Run(fields[0], CTextStyle::fromNumber(fields[1]));
}

// Null when the runs do not fit: too many, one too long, or no style
// number left.
unsigned char* CRichString::packCompact(const Runs& runs)
{
    // The count and every length must fit in 16 bits; e.g. a run of 70000 characters forces the
    // wide form.
    const std::uint16_t most = UINT16_MAX;
    if (runs.size() > most)
        return nullptr;
    for (const Run& run : runs)
        if (run.first > most)
            return nullptr;
    unsigned char* block = new unsigned char[compactCountSize + runs.size() * compactRunSize];
    const std::uint16_t count = static_cast<std::uint16_t>(runs.size());
    std::memcpy(block, &count, sizeof count);
    unsigned char* at = block + compactCountSize;
    for (const Run& run : runs) {
        const std::uint16_t number = run.second ? run.second->getNumber() : 0;
        // A style whose number is 0 could not be told from no style, so it also forces the wide
        // form; the half-built block is freed first.
        if (run.second && number == 0) {
            delete[] block;
            return nullptr;
        }
        const std::uint16_t fields[2] = {static_cast<std::uint16_t>(run.first), number};
        std::memcpy(at, fields, sizeof fields);
        at += compactRunSize;
    }
    return block;
}

namespace {

// A wide block: the run count, then each run's length and style, unaligned.
const std::size_t countSize = sizeof(std::uint32_t);
// With a 4-byte unsigned and 8-byte pointers a run takes 12 bytes, so run i starts at byte 4 + 12
// * i.
const std::size_t runSize = sizeof(unsigned) + sizeof(CTextStyle*);

std::size_t packedCount(const unsigned char* block)
{
    std::uint32_t count;
    std::memcpy(&count, block, sizeof count);
    return count;
}

CRichString::Run packedRun(const unsigned char* block, std::size_t i)
{
    CRichString::Run run;
    const unsigned char* at = block + countSize + i * runSize;
    std::memcpy(&run.first, at, sizeof run.first);
    std::memcpy(&run.second, at + sizeof run.first, sizeof run.second);
    return run;
}

unsigned char* pack(const CRichString::Runs& runs)
{
    unsigned char* block = new unsigned char[countSize + runs.size() * runSize];
    const std::uint32_t count = static_cast<std::uint32_t>(runs.size());
    std::memcpy(block, &count, sizeof count);
    unsigned char* at = block + countSize;
    for (const CRichString::Run& run : runs) {
        std::memcpy(at, &run.first, sizeof run.first);
        std::memcpy(at + sizeof run.first, &run.second, sizeof run.second);
        at += runSize;
    }
    return block;
}

unsigned char* copyBlock(const unsigned char* block, bool compact)
{
    // The size comes from the count stored in the block itself, so only a compact or wide block
    // may be passed.
    const std::size_t size = compact ? compactCountSize + compactCount(block) * compactRunSize
                                     : countSize + packedCount(block) * runSize;
    unsigned char* copy = new unsigned char[size];
    std::memcpy(copy, block, size);
    return copy;
}

} // namespace

CRichString::CRichString(std::wstring text, CTextStyle* style) : m_text(std::move(text))
{
    keepCodeUnits(m_text);
    m_runs.style = style;
}

CRichString::~CRichString()
{
    freeRuns();
}

CRichString::CRichString(const CRichString& other)
    : m_text(other.m_text), m_state(other.m_state), m_from(other.m_from), m_dirty(other.m_dirty),
      m_form(other.m_form)
{
    // Each form gets its own deep copy, so the copy never shares a vector or block with other.
    if (m_form == FormOneRun)
        m_runs.style = other.m_runs.style;
    else if (m_form == FormList)
        m_runs.list = new Runs(*other.m_runs.list);
    else
        m_runs.packed = copyBlock(other.m_runs.packed, m_form == FormCompact);
}

CRichString& CRichString::operator=(const CRichString& other)
{
    if (this != &other)
        *this = CRichString(other);
    return *this;
}

void CRichString::freeBlock()
{
    if (m_form == FormList)
        delete m_runs.list;
    else
        delete[] m_runs.packed;
    // Resetting to FormOneRun with a null style leaves the union in a form that getRun and later
    // frees can use.
    m_runs.style = nullptr;
    m_form = FormOneRun;
}

void CRichString::setDirty(bool dirty)
{
    m_dirty = dirty;
    // Marking a string dirty resets its state to StateUnknown; clearing dirty leaves the state as
    // it was.
    if (dirty)
        m_state = StateUnknown;
}

void CRichString::setText(const std::wstring& text)
{
    // The text keeps no more room than it needs, and takes new room at its
    // exact size: a file holds a million lines.
    if (text.size() > m_text.capacity() || m_text.capacity() > text.size() + text.size() / 4 + 8)
        std::wstring(text).swap(m_text);
    else
        m_text.assign(text);
    keepCodeUnits(m_text);
    if (m_form == FormOneRun)
        return; // the one run covers the new text in the same style
    if (m_form != FormList) {
        // The first run's style over the whole text.
        setOneRun(getRunsCount() > 0 ? getRun(0).second : nullptr);
        return;
    }
    Runs& runs = *m_runs.list;
    if (runs.empty()) {
        runs.emplace_back(static_cast<unsigned>(text.size()), nullptr);
        return;
    }
    // Only the first run is kept, stretched to the new length, so a list stays a list.
    runs.resize(1);
    runs.front().first = static_cast<unsigned>(text.size());
}

void CRichString::setStyles(const Runs& runs)
{
    // Example: runs {(5, s)} on a 5-character text become FormOneRun; {(3, s), (2, t)} go to a
    // block.
    if (runs.size() == 1 && runs.front().first == m_text.size()) {
        setOneRun(runs.front().second);
        return;
    }
    unsigned char* block = packCompact(runs);
    const Form form = block ? FormCompact : FormPacked;
    if (!block)
        block = pack(runs);
    // Both packings run before freeRuns, so a failed allocation leaves the old runs in place.
    freeRuns();
    m_runs.packed = block;
    m_form = form;
}

void CRichString::setStyle(CTextStyle* style)
{
    setOneRun(style);
}

std::size_t CRichString::getRunsCount() const
{
    switch (m_form) {
    case FormOneRun:
        return 1;
    case FormCompact:
        return compactCount(m_runs.packed);
    case FormPacked:
        return packedCount(m_runs.packed);
    default:
        return m_runs.list->size();
    }
}

CRichString::Run CRichString::getRun(std::size_t i) const
{
    switch (m_form) {
    case FormOneRun:
        return Run(static_cast<unsigned>(m_text.size()), m_runs.style);
    case FormCompact:
        return compactRun(m_runs.packed, i);
    case FormPacked:
        return packedRun(m_runs.packed, i);
    default:
        return (*m_runs.list)[i];
    }
}

CRichString::Runs CRichString::getStyles() const
{
    if (m_form == FormList)
        return *m_runs.list;
    Runs runs;
    runs.reserve(getRunsCount());
    for (std::size_t i = 0, n = getRunsCount(); i < n; ++i)
        runs.push_back(getRun(i));
    return runs;
}

CRichString::Runs& CRichString::buildRuns()
{
    // The runs are read out through the const getStyles before the old block is deleted; in
    // FormOneRun the union holds a style, so nothing is freed.
    Runs* list = new Runs(static_cast<const CRichString&>(*this).getStyles());
    if (m_form != FormOneRun)
        delete[] m_runs.packed;
    m_runs.list = list;
    m_form = FormList;
    return *list;
}

std::size_t CRichString::getRunsBytes() const
{
    switch (m_form) {
    case FormOneRun:
        return 0;
    case FormCompact:
        return compactCountSize + compactCount(m_runs.packed) * compactRunSize;
    case FormPacked:
        return countSize + packedCount(m_runs.packed) * runSize;
    default:
        return sizeof(Runs) + m_runs.list->capacity() * sizeof(Run);
    }
}

} // namespace ce
