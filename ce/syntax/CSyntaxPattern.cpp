#include "ce/syntax/CSyntaxPattern.h"

#include "ce/text/TextConversions.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace ce {

namespace {

// Where Boost's search reads the line: a pointer that draws one step on the
// pattern's budget for each character read (with what Boost's matcher asks
// of a random-access iterator). Boost bounds the states of one
// search, not what a state reads (a back-reference compares a sub-match
// again at each state, a repeat reads a run in one state), so without it a
// search could cost the line's length squared or more.
class BudgetedText
{
public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef wchar_t value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const wchar_t* pointer;
    typedef const wchar_t& reference;

    // What a read throws once the budget is spent.
    struct Spent : std::runtime_error
    {
        Spent() : std::runtime_error("The rule's work budget for the line is spent.") {}
    };

    BudgetedText() = default;
    BudgetedText(const wchar_t* p, std::size_t* budget) : m_p(p), m_budget(budget) {}

    reference operator*() const
    {
        if (*m_budget == 0)
            throw Spent();
        --*m_budget;
        return *m_p;
    }
    reference operator[](difference_type n) const { return *(*this + n); }
    BudgetedText& operator++()
    {
        ++m_p;
        return *this;
    }
    BudgetedText operator++(int)
    {
        BudgetedText old = *this;
        ++m_p;
        return old;
    }
    BudgetedText& operator--()
    {
        --m_p;
        return *this;
    }
    BudgetedText operator--(int)
    {
        BudgetedText old = *this;
        --m_p;
        return old;
    }
    BudgetedText& operator+=(difference_type n)
    {
        m_p += n;
        return *this;
    }
    BudgetedText& operator-=(difference_type n)
    {
        m_p -= n;
        return *this;
    }
    friend BudgetedText operator+(BudgetedText i, difference_type n) { return i += n; }
    friend difference_type operator-(const BudgetedText& a, const BudgetedText& b)
    {
        return a.m_p - b.m_p;
    }
    friend bool operator==(const BudgetedText& a, const BudgetedText& b) { return a.m_p == b.m_p; }
    friend bool operator!=(const BudgetedText& a, const BudgetedText& b) { return a.m_p != b.m_p; }

private:
    const wchar_t* m_p = nullptr;
    std::size_t* m_budget = nullptr;
};

// Boost's search; the match as columns of the line. Each character it reads
// is drawn from `budget`; where that or Boost's own bound runs out it is
// spent (TooComplex).
CSyntaxPattern::Result searchIn(const WideRegex& regex, const wchar_t* text, std::size_t length,
                                std::size_t from, bool anchored, bool seesLine, bool notNull,
                                std::size_t& matchStart, std::size_t& matchEnd,
                                std::size_t& budget)
{
    // One match object per thread: a search allocates nothing.
    thread_local boost::match_results<BudgetedText> match;
    boost::regex_constants::match_flag_type flags =
        notNull ? boost::regex_constants::match_not_null : boost::regex_constants::match_default;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    if (from > length)
        return CPatternMatcher::None;
    const BudgetedText begin(text, &budget);
    try {
        const bool found =
            seesLine
                ? boost::regex_search(begin + from, begin + length, match, regex, flags, begin)
                : boost::regex_search(begin + from, begin + length, match, regex, flags);
        if (!found)
            return CPatternMatcher::None;
    } catch (const std::runtime_error&) {
        // The budget is spent, or Boost's own bound (patterns come from
        // files): one too complex for the text gives no match instead of an
        // error while painting.
        budget = 0;
        return CPatternMatcher::TooComplex;
    }
    matchStart = static_cast<std::size_t>(match[0].first - begin);
    matchEnd = static_cast<std::size_t>(match[0].second - begin);
    return CPatternMatcher::Found;
}

} // namespace

WideRegex CSyntaxPattern::compile(const std::wstring& pattern, bool ignoreCase)
{
    // The text holds 16-bit code units (keepCodeUnits), and so do programs.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (beyondCodeUnits(pattern[i]))
            throw boost::regex_error("A character beyond 16 bits.",
                                     boost::regex_constants::error_bad_pattern,
                                     static_cast<std::ptrdiff_t>(i));
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    return WideRegex(pattern, flags);
}

CSyntaxPattern::CSyntaxPattern(const std::wstring& pattern, bool ignoreCase, bool seesLine,
                               bool notNull)
    : m_pattern(pattern), m_regex(compile(pattern, ignoreCase)),
      m_program(CPatternProgram::compile(pattern, ignoreCase, m_regex)), m_seesLine(seesLine),
      m_notNull(notNull)
{
}

CSyntaxPattern::~CSyntaxPattern() = default;

CSyntaxPattern::Result CSyntaxPattern::search(const Line& line, std::size_t from, bool anchored,
                                              std::size_t& matchStart, std::size_t& matchEnd,
                                              std::size_t& budget) const
{
    if (m_program)
        return CPatternMatcher::search(*m_program, line.text(), line.length(),
                                       m_seesLine ? 0 : from, from, anchored, m_notNull, false,
                                       matchStart, matchEnd, budget);
    if (budget == 0)
        return CPatternMatcher::TooComplex;
    --budget; // a search that reads nothing
    return searchIn(m_regex, line.text(), line.length(), from, anchored, m_seesLine, m_notNull,
                    matchStart, matchEnd, budget);
}

CSyntaxPattern::Result CSyntaxPattern::searchFromAnyStart(const Line& line, std::size_t from) const
{
    if (!m_program || m_program->commits())
        return CPatternMatcher::TooComplex;
    if (!m_program->mayMatchIn(line.text(), from, line.length()))
        return CPatternMatcher::None;
    // A match that begins only where a search starts may begin at any
    // column: trying them all costs a line scan, and tells little.
    if (m_program->gated() && m_program->gate().atSearchStart)
        return CPatternMatcher::TooComplex;
    std::size_t start = 0, end = 0, budget = lineBudget(line);
    return CPatternMatcher::search(*m_program, line.text(), line.length(), m_seesLine ? 0 : from,
                                   from, false, m_notNull, true, start, end, budget);
}

CSyntaxPattern::Result CSyntaxPattern::searchByBoost(const Line& line, std::size_t from,
                                                     bool anchored, std::size_t& matchStart,
                                                     std::size_t& matchEnd) const
{
    std::size_t unbounded = SIZE_MAX;
    return searchIn(m_regex, line.text(), line.length(), from, anchored, m_seesLine, m_notNull,
                    matchStart, matchEnd, unbounded);
}

} // namespace ce
