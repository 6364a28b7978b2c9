#include "ce/syntax/CSyntaxRule.h"

#include <algorithm>

namespace ce {

namespace {

// Index just past the bracket expression that starts at p[i] == '[': a
// leading '^' or ']' and escapes inside it are literal, [:class:], [=e=]
// and [.c.] are skipped whole.
std::size_t bracketEnd(const std::wstring& p, std::size_t i)
{
    const std::size_t n = p.size();
    std::size_t j = i + 1;
    if (j < n && p[j] == L'^')
        ++j;
    if (j < n && p[j] == L']')
        ++j;
    while (j < n && p[j] != L']') {
        if (p[j] == L'\\') {
            j += 2;
        } else if (p[j] == L'[' && j + 1 < n &&
                   (p[j + 1] == L':' || p[j + 1] == L'=' || p[j + 1] == L'.')) {
            const wchar_t closing[] = {p[j + 1], L']', L'\0'};
            const std::size_t k = p.find(closing, j + 2);
            j = k == std::wstring::npos ? n : k + 2;
        } else {
            ++j;
        }
    }
    return std::min(n, j + 1);
}

// Index just past the atom at p[i]: an escape, a bracket expression, a
// group with everything in it, or one character.
std::size_t atomEnd(const std::wstring& p, std::size_t i)
{
    const std::size_t n = p.size();
    if (p[i] == L'\\')
        return std::min(n, i + 2);
    if (p[i] == L'[')
        return bracketEnd(p, i);
    if (p[i] != L'(')
        return i + 1;
    int depth = 0;
    for (std::size_t j = i; j < n;) {
        if (p[j] == L'\\') {
            j += 2;
        } else if (p[j] == L'[') {
            j = bracketEnd(p, j);
        } else {
            if (p[j] == L'(')
                ++depth;
            else if (p[j] == L')' && --depth == 0)
                return j + 1;
            ++j;
        }
    }
    return n;
}

bool isQuantifier(const std::wstring& p, std::size_t i)
{
    return i < p.size() && (p[i] == L'?' || p[i] == L'*' || p[i] == L'+' || p[i] == L'{');
}

// Whether every alternative of p[first, last) begins with an anchor at the
// search's start (\G, or ^ where `caret` says so), after any lookaheads;
// a group at an alternative's head counts when its own alternatives do.
// Anything unusual counts as not anchored.
bool anchoredAlternatives(const std::wstring& p, std::size_t first, std::size_t last, bool caret)
{
    std::size_t i = first;
    while (true) {
        // the head of one alternative: lookaheads first
        while (i + 2 < last && p[i] == L'(' && p[i + 1] == L'?' &&
               (p[i + 2] == L'=' || p[i + 2] == L'!')) {
            i = atomEnd(p, i);
            if (isQuantifier(p, i))
                return false;
        }
        if (i >= last)
            return false;
        const std::size_t end = atomEnd(p, i);
        if (end > last || isQuantifier(p, end))
            return false;
        if (p[i] == L'(') {
            std::size_t inner = i + 1;
            if (inner + 1 < end && p[inner] == L'?') {
                if (p[inner + 1] != L':' && p[inner + 1] != L'>')
                    return false;
                inner += 2;
            }
            if (!anchoredAlternatives(p, inner, end - 1, caret))
                return false;
        } else if (!((p[i] == L'\\' && end == i + 2 && p[i + 1] == L'G') ||
                     (p[i] == L'^' && caret))) {
            return false;
        }
        // on to the next alternative of this level, if any
        i = end;
        while (i < last && p[i] != L'|')
            i = atomEnd(p, i);
        if (i >= last)
            return true;
        ++i;
    }
}

} // namespace

CSyntaxRule::CSyntaxRule(const std::wstring& styleName, const std::wstring& pattern,
                         bool ignoreCase, bool singleLine)
    : m_styleName(styleName), m_pattern(pattern), m_regex(compile(pattern, ignoreCase)),
      m_ignoreCase(ignoreCase), m_singleLine(singleLine),
      m_flags(singleLine ? boost::regex_constants::match_not_null
                         : boost::regex_constants::match_default),
      m_startContext(classify(pattern)), m_seesLine(seesLine(pattern)),
      m_startsAtSearch(startsAtSearch(pattern))
{
    const wchar_t w = L'w';
    m_wordMask = m_regex.get_traits().lookup_classname(&w, &w + 1);
    for (unsigned c = 0; c < m_wordChars.size(); ++c)
        m_wordChars[c] = isWordCharSlow(static_cast<wchar_t>(c));
    m_asciiRegex = compileAscii(pattern, ignoreCase, m_regex);
}

CSyntaxRule::~CSyntaxRule() = default;

WideRegex CSyntaxRule::compile(const std::wstring& pattern, bool ignoreCase)
{
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    return WideRegex(pattern, flags);
}

std::unique_ptr<const boost::regex>
CSyntaxRule::compileAscii(const std::wstring& pattern, bool ignoreCase, const WideRegex& wide)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c <= 0 || c >= 128)
            return nullptr;
        const wchar_t next = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
        if (c == L'\\') {
            if (next == L'x' || next == L'0' || next == L'N' || next == L'o' || next == L'p' ||
                next == L'P')
                return nullptr;
            ++i;
        } else if (c == L'[' && (next == L'.' || next == L'=')) {
            return nullptr;
        }
    }
    // The traits are the same for every expression: compared once.
    static const bool sameTraits = [&wide] {
        const boost::regex_traits<char> bytes;
        const CWideRegexTraits& wideTraits = wide.get_traits();
        static const char* const classes[] = {
            "alnum", "alpha", "blank", "cntrl", "digit",  "graph", "lower",
            "print", "punct", "space", "upper", "xdigit", "w",     "s",
            "d",     "l",     "u",     "h",     "v",      "word",  "unicode"};
        for (int c = 1; c < 128; ++c) {
            const char b = static_cast<char>(c);
            const wchar_t w = static_cast<wchar_t>(c);
            if (static_cast<wchar_t>(static_cast<unsigned char>(bytes.translate_nocase(b))) !=
                    wideTraits.translate_nocase(w) ||
                static_cast<wchar_t>(static_cast<unsigned char>(bytes.tolower(b))) !=
                    wideTraits.tolower(w) ||
                static_cast<wchar_t>(static_cast<unsigned char>(bytes.toupper(b))) !=
                    wideTraits.toupper(w))
                return false;
            for (const char* name : classes) {
                const std::string n(name);
                const std::wstring wn(n.begin(), n.end());
                if (bytes.isctype(b, bytes.lookup_classname(n.data(), n.data() + n.size())) !=
                    wideTraits.isctype(
                        w, wideTraits.lookup_classname(wn.data(), wn.data() + wn.size())))
                    return false;
            }
        }
        return true;
    }();
    if (!sameTraits)
        return nullptr;
    try {
        boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
        if (ignoreCase)
            flags |= boost::regex_constants::icase;
        auto ascii = std::make_unique<const boost::regex>(
            std::string(pattern.begin(), pattern.end()), flags);
        if (ascii->mark_count() != wide.mark_count())
            return nullptr;
        return ascii;
    } catch (const std::exception&) {
        return nullptr; // the wide expression serves every line
    }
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
    if (from > length)
        return false;
    const bool found =
        m_seesLine ? boost::regex_search(text + from, text + length, match, m_regex, flags, text)
                   : boost::regex_search(text + from, text + length, match, m_regex, flags);
    if (!found)
        return false;
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
    return true;
}

bool CSyntaxRule::searchAscii(const char* text, std::size_t length, std::size_t from, bool anchored,
                              std::size_t& matchStart, std::size_t& matchEnd) const
{
    thread_local boost::match_results<const char*> match;
    boost::regex_constants::match_flag_type flags = m_flags;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    if (from > length)
        return false;
    const bool found =
        m_seesLine
            ? boost::regex_search(text + from, text + length, match, *m_asciiRegex, flags, text)
            : boost::regex_search(text + from, text + length, match, *m_asciiRegex, flags);
    if (!found)
        return false;
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
    return true;
}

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
            i = bracketEnd(pattern, i);
        } else if (c == L'(' && i + 3 < n && pattern[i + 1] == L'?' && pattern[i + 2] == L'<' &&
                   (pattern[i + 3] == L'=' || pattern[i + 3] == L'!')) {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

bool CSyntaxRule::startsAtSearch(const std::wstring& pattern)
{
    return anchoredAlternatives(pattern, 0, pattern.size(), !seesLine(pattern));
}

CSyntaxRule::StartContext CSyntaxRule::classify(const std::wstring& pattern)
{
    // A rule that sees the line matches the same wherever its search
    // starts, but for \G.
    const bool line = seesLine(pattern);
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
                if (!line)
                    raise(WordContext);
                break;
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
            i = bracketEnd(pattern, i);
        } else if (c == L'^') {
            if (!line)
                raise(FullContext);
            ++i;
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
