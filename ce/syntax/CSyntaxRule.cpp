#include "ce/syntax/CSyntaxRule.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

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

bool isLookbehind(const std::wstring& p, std::size_t i)
{
    return i + 3 < p.size() && p[i] == L'(' && p[i + 1] == L'?' && p[i + 2] == L'<' &&
           (p[i + 3] == L'=' || p[i + 3] == L'!');
}

// Whether p[first, last) is one atom that stands for exactly one character:
// a bracket expression, a character escape or class, or a plain character.
bool isOneCharacter(const std::wstring& p, std::size_t first, std::size_t last)
{
    if (first >= last || atomEnd(p, first) != last)
        return false;
    const wchar_t c = p[first];
    if (c == L'\\')
        return !std::wcschr(L"AbBGzZ<>`'K0123456789gkQEpPxNocRX", p[first + 1]);
    return !std::wcschr(L"()|^$*+?{", c);
}

// The characters a one-character atom stands for, added to `set`.
bool addCharacters(const std::wstring& atom, bool ignoreCase, std::array<bool, 256>& set)
{
    try {
        const WideRegex regex = CSyntaxRule::compile(atom, ignoreCase);
        if (regex.can_be_null())
            return false;
        const unsigned char* map = regex.get_map();
        for (unsigned c = 0; c < set.size(); ++c)
            set[c] = set[c] || (map[c] & 3) != 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool hasBackReference(const std::wstring& p)
{
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != L'\\')
            continue;
        const wchar_t e = p[i + 1];
        if ((e >= L'1' && e <= L'9') || e == L'g' || e == L'k')
            return true;
        ++i;
    }
    return false;
}

// The search of a rule, over wide text or over bytes: the hit is reported as
// columns of the line, whose start `text` is also the start a rule that sees
// the line looks behind to.
template <class Char, class Regex>
bool searchIn(const Regex& regex, boost::regex_constants::match_flag_type flags, bool seesLine,
              const Char* text, std::size_t length, std::size_t from, bool anchored,
              std::size_t& matchStart, std::size_t& matchEnd)
{
    // One match object per thread and character type, so that a search
    // allocates nothing.
    thread_local boost::match_results<const Char*> match;
    if (anchored)
        flags |= boost::regex_constants::match_continuous;
    if (from > length)
        return false;
    const bool found =
        seesLine ? boost::regex_search(text + from, text + length, match, regex, flags, text)
                 : boost::regex_search(text + from, text + length, match, regex, flags);
    if (!found)
        return false;
    matchStart = static_cast<std::size_t>(match[0].first - text);
    matchEnd = static_cast<std::size_t>(match[0].second - text);
    return true;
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
    buildStartFilter();
}

// The characters a match can begin with are those of Boost's own start map
// for the pattern without the assertions at its head (Boost's map gives up
// on a pattern that begins with a lookbehind): those assertions take no
// characters. A lookbehind at the head that looks at one character (alone,
// or with \A as its alternative) also gives the characters allowed before.
void CSyntaxRule::buildStartFilter()
{
    // A group around the whole pattern, without alternatives, is looked into
    // (rules of several expressions are wrapped so).
    std::wstring p = m_pattern;
    while (p.size() >= 2 && p[0] == L'(' && (p[1] != L'?' || (p.size() > 2 && p[2] == L':')) &&
           atomEnd(p, 0) == p.size() && !hasBackReference(p)) {
        const std::size_t first = p[1] == L'?' ? 3 : 1;
        std::size_t j = first;
        while (j < p.size() - 1 && p[j] != L'|')
            j = atomEnd(p, j);
        if (j < p.size() - 1)
            break;
        p = p.substr(first, p.size() - 1 - first);
    }
    const std::size_t n = p.size();
    // The head is stripped only where every match begins with it.
    bool alternatives = false;
    for (std::size_t j = 0; j < n && !alternatives; j = atomEnd(p, j))
        alternatives = p[j] == L'|';
    std::size_t i = 0;
    bool behind = false;
    while (!alternatives && i < n && !isQuantifier(p, i)) {
        if (p[i] == L'^') {
            ++i;
        } else if (p[i] == L'\\' && i + 1 < n && std::wcschr(L"AGbB<>", p[i + 1]) &&
                   p[i + 1] != 0) {
            i += 2;
        } else if (isLookbehind(p, i)) {
            const std::size_t end = atomEnd(p, i);
            if (p[i + 3] == L'=' && !behind && isOneCharacter(p, i + 4, end - 1)) {
                if (!addCharacters(p.substr(i + 4, end - 1 - (i + 4)), m_ignoreCase, m_befores))
                    return;
                behind = true;
            }
            i = end;
        } else if (p[i] == L'(' && !behind && (i + 1 >= n || p[i + 1] != L'?')) {
            // a group whose alternatives are each \A or a one-character lookbehind
            const std::size_t end = atomEnd(p, i);
            if (end > n || p[end - 1] != L')')
                break;
            std::array<bool, 256> befores{};
            bool start = false, plain = true;
            for (std::size_t a = i + 1; plain;) {
                std::size_t b = a;
                while (b < end - 1 && p[b] != L'|')
                    b = atomEnd(p, b);
                if (b == a + 2 && p[a] == L'\\' && p[a + 1] == L'A')
                    start = true;
                else if (!(isLookbehind(p, a) && p[a + 3] == L'=' && atomEnd(p, a) == b &&
                           isOneCharacter(p, a + 4, b - 1) &&
                           addCharacters(p.substr(a + 4, b - 1 - (a + 4)), m_ignoreCase, befores)))
                    plain = false; // an empty alternative among them
                if (b >= end - 1)
                    break;
                a = b + 1;
            }
            if (!plain)
                break;
            m_befores = befores;
            m_beforeMayBeStart = start;
            behind = true;
            i = end;
        } else {
            break;
        }
    }
    const bool whole = i == 0 && p == m_pattern;
    if (i >= n || isQuantifier(p, i) || (!whole && hasBackReference(m_pattern)))
        return;
    try {
        const WideRegex rest = whole ? m_regex : compile(p.substr(i), m_ignoreCase);
        if (rest.can_be_null())
            return;
        const unsigned char* map = rest.get_map();
        for (unsigned c = 0; c < m_firsts.size(); ++c)
            m_firsts[c] = (map[c] & 3) != 0;
    } catch (const std::exception&) {
        return;
    }
    m_looksBehindFirst = behind;
    m_filtered = true;
}

CSyntaxRule::~CSyntaxRule() = default;

WideRegex CSyntaxRule::compile(const std::wstring& pattern, bool ignoreCase)
{
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    return WideRegex(pattern, flags);
}

std::unique_ptr<const ByteRegex>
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
        auto ascii = std::make_unique<const ByteRegex>(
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
    return searchIn(m_regex, m_flags, m_seesLine, text, length, from, anchored, matchStart,
                    matchEnd);
}

bool CSyntaxRule::searchAscii(const char* text, std::size_t length, std::size_t from, bool anchored,
                              std::size_t& matchStart, std::size_t& matchEnd) const
{
    return searchIn(*m_asciiRegex, m_flags, m_seesLine, text, length, from, anchored, matchStart,
                    matchEnd);
}

std::pair<wchar_t, wchar_t> CSyntaxRule::firstCharacter(const std::wstring& pattern,
                                                        bool ignoreCase)
{
    const std::pair<wchar_t, wchar_t> none(0, 0);
    if (pattern.empty())
        return none;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'\\')
            ++i;
        else if (pattern[i] == L'|')
            return none;
    }
    wchar_t c = pattern[0];
    std::size_t next = 1;
    if (c == L'\\') {
        if (pattern.size() < 2)
            return none;
        c = pattern[1];
        const bool punctuation = c < 128 && !std::iswalnum(static_cast<wint_t>(c)) && c > L' ';
        if (!punctuation)
            return none;
        next = 2;
    } else if (std::wcschr(L".[()^$|?*+{}", c) || c == 0) {
        return none;
    }
    if (next < pattern.size() && std::wcschr(L"?*{", pattern[next]))
        return none;
    if (c >= 128)
        return none; // the traits may map it
    if (!ignoreCase)
        return std::make_pair(c, c);
    return std::make_pair(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))),
                          static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))));
}

bool CSyntaxRule::isCombinable(const std::wstring& pattern)
{
    const std::size_t n = pattern.size();
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = pattern[i];
        if (c == L'\\') {
            if (i + 1 >= n)
                return false;
            const wchar_t e = pattern[i + 1];
            if ((e >= L'1' && e <= L'9') || e == L'g' || e == L'k' || e == L'Q' || e == L'E' ||
                e == L'K')
                return false;
            ++i;
        } else if (c == L'(' && i + 1 < n && pattern[i + 1] == L'*') {
            return false;
        } else if (c == L'(' && i + 1 < n && pattern[i + 1] == L'?') {
            if (i + 2 >= n)
                return false;
            const wchar_t k = pattern[i + 2];
            if (k != L':' && k != L'=' && k != L'!' && k != L'>')
                return false;
        }
    }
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
