/*
 * Compiles a rule's start pattern, decides how far earlier search results may be reused from a
 * later column, and caches which of the first 256 code points are word characters. search runs the
 * pattern under a per-line work budget and turns a too-complex outcome into an exception. seesLine
 * scans the raw pattern text so the constructor can tell the pattern whether it sees the text
 * before a column.
 */
#include "ce/syntax/CSyntaxRule.h"

#include <stdexcept>

namespace ce {

CSyntaxRule::CSyntaxRule(const std::wstring& styleName, const std::wstring& pattern,
                         bool ignoreCase, bool singleLine)
    : m_styleName(styleName), m_ignoreCase(ignoreCase),
      m_start(pattern, ignoreCase, seesLine(pattern), singleLine), m_singleLine(singleLine),
      m_startContext(startContext())
{
    // m_wordMask is set before the loop because isWordCharSlow reads it; the table then spares
    // isWordChar the traits lookup below 256.
    const wchar_t w = L'w';
    m_wordMask = getRegex().get_traits().lookup_classname(&w, &w + 1);
    for (unsigned c = 0; c < m_wordChars.size(); ++c)
        m_wordChars[c] = isWordCharSlow(static_cast<wchar_t>(c));
}

CSyntaxRule::~CSyntaxRule() = default;

// The checks run from strongest dependence to weakest, so a program that depends on both the
// search start and the word before gets FullContext.
CSyntaxRule::StartContext CSyntaxRule::startContext() const
{
    const CPatternProgram* program = m_start.getProgram();
    if (!program)
        return NoReuse;
    if (program->dependsOnSearchStart(m_start.seesLine()))
        return FullContext;
    if (program->dependsOnWordBefore(m_start.seesLine()))
        return WordContext;
    return ContextFree;
}

bool CSyntaxRule::isWordCharSlow(wchar_t c) const
{
    return getRegex().get_traits().isctype(c, m_wordMask);
}

bool CSyntaxRule::search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                         std::size_t& matchStart, std::size_t& matchEnd) const
{
    const CSyntaxPattern::Line line(text, length);
    std::size_t budget = CSyntaxPattern::lineBudget(line);
    switch (m_start.search(line, from, anchored, matchStart, matchEnd, budget)) {
    case CPatternMatcher::Found:
        return true;
    case CPatternMatcher::None:
        return false;
    case CPatternMatcher::TooComplex:
        break;
    }
    throw std::runtime_error("The expression is too complex for the text.");
}

// An escaped character or a bracket expression is skipped whole, so a '(' inside brackets is never
// taken for a lookbehind.
bool CSyntaxRule::seesLine(const std::wstring& pattern)
{
    const std::size_t n = pattern.size();
    for (std::size_t i = 0; i < n;) {
        const wchar_t c = pattern[i];
        if (c == L'\\') {
            if (i + 1 < n && (pattern[i + 1] == L'A' || pattern[i + 1] == L'`'))
                return true;
            i += 2;
        } else if (c == L'[') {
            i = CPatternProgram::bracketEnd(pattern, i);
        } else if (c == L'(' && i + 3 < n && pattern[i + 1] == L'?' && pattern[i + 2] == L'<' &&
                   (pattern[i + 3] == L'=' || pattern[i + 3] == L'!')) {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace ce
