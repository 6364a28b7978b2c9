#include "ce/syntax/CSyntaxPattern.h"

#include "ce/text/TextConversions.h"

#include <stdexcept>

namespace ce {

namespace {

// Boost's search; the match as columns of the line.
CSyntaxPattern::Result searchIn(const WideRegex& regex, const wchar_t* text, std::size_t length,
                                std::size_t from, bool anchored, bool seesLine, bool notNull,
                                std::size_t& matchStart, std::size_t& matchEnd)
{
    // One match object per thread: a search allocates nothing.
    thread_local boost::match_results<const wchar_t*> match;
    boost::regex_constants::match_flag_type flags =
        notNull ? boost::regex_constants::match_not_null : boost::regex_constants::match_default;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    try {
        const bool found =
            seesLine ? boost::regex_search(text + from, text + length, match, regex, flags, text)
                     : boost::regex_search(text + from, text + length, match, regex, flags);
        if (!found)
            return CPatternMatcher::None;
    } catch (const std::runtime_error&) {
        // Patterns come from files: one too complex for the text gives no
        // match instead of an error while painting.
        return CPatternMatcher::TooComplex;
    }
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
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
    const std::size_t cost = 1 + (from < line.length() ? line.length() - from : 0);
    if (cost > budget) {
        budget = 0;
        return CPatternMatcher::TooComplex;
    }
    budget -= cost;
    const Result result = searchByBoost(line, from, anchored, matchStart, matchEnd);
    if (result == CPatternMatcher::TooComplex)
        budget = 0;
    return result;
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
    if (from > line.length())
        return CPatternMatcher::None;
    return searchIn(m_regex, line.text(), line.length(), from, anchored, m_seesLine, m_notNull,
                    matchStart, matchEnd);
}

} // namespace ce
