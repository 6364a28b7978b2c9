#include "ce/syntax/CSyntaxRule.h"

#include <algorithm>

namespace ce {

CSyntaxRule::CSyntaxRule(const std::wstring& styleName, const std::wstring& pattern,
                         bool ignoreCase, bool singleLine)
    : m_styleName(styleName), m_pattern(pattern), m_regex(compile(pattern, ignoreCase)),
      m_ignoreCase(ignoreCase), m_singleLine(singleLine),
      m_flags(singleLine ? boost::regex_constants::match_not_null
                         : boost::regex_constants::match_default),
      m_startContext(classify(pattern))
{
    const wchar_t w = L'w';
    m_wordMask = m_regex.get_traits().lookup_classname(&w, &w + 1);
    for (unsigned c = 0; c < m_wordChars.size(); ++c)
        m_wordChars[c] = isWordCharSlow(static_cast<wchar_t>(c));
}

CSyntaxRule::~CSyntaxRule() = default;

WideRegex CSyntaxRule::compile(const std::wstring& pattern, bool ignoreCase)
{
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    return WideRegex(pattern, flags);
}

bool CSyntaxRule::isWordCharSlow(wchar_t c) const
{
    return m_regex.get_traits().isctype(c, m_wordMask);
}

bool CSyntaxRule::search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                         std::size_t& matchStart, std::size_t& matchEnd) const
{
    // One match object per thread, so that a search allocates nothing.
    thread_local boost::match_results<const wchar_t*> match;
    boost::regex_constants::match_flag_type flags = m_flags;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    if (from > length || !boost::regex_search(text + from, text + length, match, m_regex, flags))
        return false;
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
    return true;
}

CSyntaxRule::StartContext CSyntaxRule::classify(const std::wstring& pattern)
{
    StartContext context = ContextFree;
    auto raise = [&context](StartContext to) { context = std::max(context, to); };
    const std::size_t n = pattern.size();
    std::size_t i = 0;
    while (i < n) {
        const wchar_t c = pattern[i];
        if (c == L'\\') {
            if (i + 1 >= n)
                break;
            switch (pattern[i + 1]) {
            case L'<':
            case L'>':
            case L'b':
            case L'B':
                raise(WordContext);
                break;
            case L'A':
            case L'`':
            case L'G':
                raise(FullContext);
                break;
            case L'K':
                raise(NoReuse);
                break;
            default:
                break;
            }
            i += 2;
        } else if (c == L'[') {
            // A bracket expression: '^' and escapes inside it assert nothing.
            std::size_t j = i + 1;
            if (j < n && pattern[j] == L'^')
                ++j;
            if (j < n && pattern[j] == L']')
                ++j;
            while (j < n && pattern[j] != L']') {
                if (pattern[j] == L'\\') {
                    j += 2;
                } else if (pattern[j] == L'[' && j + 1 < n &&
                           (pattern[j + 1] == L':' || pattern[j + 1] == L'=' ||
                            pattern[j + 1] == L'.')) {
                    const wchar_t closing[] = {pattern[j + 1], L']', L'\0'};
                    const std::size_t k = pattern.find(closing, j + 2);
                    j = k == std::wstring::npos ? n : k + 2;
                } else {
                    ++j;
                }
            }
            i = j + 1;
        } else if (c == L'^') {
            raise(FullContext);
            ++i;
        } else if (c == L'(' && i + 2 < n && pattern[i + 1] == L'?' && pattern[i + 2] == L'<' &&
                   i + 3 < n && (pattern[i + 3] == L'=' || pattern[i + 3] == L'!')) {
            raise(NoReuse); // lookbehind
            i += 4;
        } else if (c == L'(' && i + 1 < n && pattern[i + 1] == L'*') {
            raise(NoReuse); // backtracking verbs may skip start columns
            i += 2;
        } else {
            ++i;
        }
    }
    return context;
}

} // namespace ce
