// Patterns generated from the grammar the editor's matcher takes (literals,
// classes, '.', anchors and word tests, groups, alternatives, greedy, lazy,
// possessive and counted repeats, look-arounds, atomic groups, either case)
// and subjects (ASCII, Latin-1, line ends, long runs), both drawn from the
// input bytes:
// - the matcher finds what Boost finds from every column, anchored or not,
//   where neither gives up, except in the cases where Boost is known to
//   answer otherwise than Perl (knownDeviation);
// - where a search from some column finds a match, the judgement of whether
//   a search from any later column may find one does not say none;
// - with the patterns as the rules of a highlighter, each line's state-only
//   pass ends in the state of its full pass, so what is shown first does not
//   change colours.
#include "FuzzSupport.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/syntax/CSyntaxPattern.h"
#include "ce/syntax/CSyntaxRule.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <string>
#include <vector>

namespace {

// The input bytes as a source of choices; past their end every choice is 0.
class Choices
{
public:
    Choices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    unsigned next(unsigned count)
    {
        const unsigned byte = m_at < m_size ? m_data[m_at] : 0;
        ++m_at;
        return count ? byte % count : 0;
    }
    bool done() const { return m_at >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

const wchar_t* const literals[] = {L"a", L"b", L"x", L"y", L" ", L"-", L"\\(", L"\\.", L"\xE9"};
const wchar_t* const classes[] = {L"[a-c]", L"[^a]",  L"\\w", L"\\W",          L"\\s",
                                  L"\\S",   L"\\d",   L".",   L"[[:alpha:]]", L"[\xC0-\xFF]",
                                  L"[ -]",  L"[^\\s]"};
const wchar_t* const assertions[] = {L"^",  L"$",  L"\\A", L"\\z", L"\\G",
                                     L"\\b", L"\\B", L"\\<", L"\\>"};
const wchar_t* const behind[] = {L"a", L"\\w", L"[ -]", L"ab", L"\\s", L""};

std::wstring alternatives(Choices& c, unsigned depth);

std::wstring atom(Choices& c, unsigned depth)
{
    switch (c.next(depth < 3 ? 9 : 3)) {
    case 0:
        return literals[c.next(sizeof literals / sizeof literals[0])];
    case 1:
        return classes[c.next(sizeof classes / sizeof classes[0])];
    case 2:
        return assertions[c.next(sizeof assertions / sizeof assertions[0])];
    case 3:
        return L"(" + alternatives(c, depth + 1) + L")";
    case 4:
        return L"(?:" + alternatives(c, depth + 1) + L")";
    case 5:
        return L"(?>" + alternatives(c, depth + 1) + L")";
    case 6:
        return (c.next(2) ? L"(?=" : L"(?!") + alternatives(c, depth + 1) + L")";
    case 7:
        return (c.next(2) ? L"(?<=" : L"(?<!") +
               std::wstring(behind[c.next(sizeof behind / sizeof behind[0])]) + L")";
    default:
        return literals[c.next(sizeof literals / sizeof literals[0])];
    }
}

std::wstring quantifier(Choices& c)
{
    static const wchar_t* const counts[] = {L"*", L"+", L"?", L"{2}", L"{0,2}", L"{1,3}", L"{2,}"};
    static const wchar_t* const greed[] = {L"", L"?", L"+"};
    return std::wstring(counts[c.next(sizeof counts / sizeof counts[0])]) + greed[c.next(3)];
}

std::wstring sequence(Choices& c, unsigned depth)
{
    std::wstring s;
    const unsigned count = 1 + c.next(4);
    for (unsigned i = 0; i < count; ++i) {
        s += atom(c, depth);
        if (c.next(3) == 0)
            s += quantifier(c);
    }
    return s;
}

std::wstring alternatives(Choices& c, unsigned depth)
{
    std::wstring s = sequence(c, depth);
    while (!c.done() && c.next(4) == 0)
        s += L"|" + sequence(c, depth);
    return s;
}

std::wstring subject(Choices& c)
{
    static const wchar_t* const pieces[] = {
        L"a", L"b", L"ab", L"x",  L"xy",     L"y",      L" ", L"-",  L"(",      L".",
        L"\xE9", L"\xC9", L"\xFF", L"1", L"\n", L"\r\n", L"\f", L"\x2028", L"\x85", L"_"};
    std::wstring s;
    const unsigned count = c.next(12);
    for (unsigned i = 0; i < count; ++i) {
        const std::wstring piece = pieces[c.next(sizeof pieces / sizeof pieces[0])];
        // now and then a long run
        const unsigned times = c.next(8) == 0 ? 20 + c.next(200) : 1;
        for (unsigned t = 0; t < times; ++t)
            s += piece;
    }
    return s;
}

// Where Boost is known to answer otherwise than Perl, and the matcher keeps
// Perl's answer: a bounded lazy repeat, which Boost may begin later
// ("[a-z]{1,3}?(?=\()" on "abcd(": Boost 3-4, Perl 1-4), and a repeated
// group around a repeat ("(?:a(?:xy)*)+\>" on "aaa c": Boost 2-3, Perl 0-3).
bool knownDeviation(const std::wstring& pattern)
{
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == L'}' && pattern[i + 1] == L'?' && (i == 0 || pattern[i - 1] != L'\\'))
            return true;
    // a quantifier inside a group that is itself repeated
    unsigned open = 0;
    std::vector<bool> inner(1, false);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t ch = pattern[i];
        if (ch == L'\\') {
            ++i;
        } else if (ch == L'[') {
            i = ce::CPatternProgram::bracketEnd(pattern, i) - 1;
        } else if (ch == L'(') {
            ++open;
            inner.push_back(false);
        } else if (ch == L')' && open > 0) {
            --open;
            const bool quantifiedInside = inner.back();
            inner.pop_back();
            const wchar_t q = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
            const bool repeated = q == L'*' || q == L'+' || q == L'{' || q == L'?';
            if (quantifiedInside && repeated)
                return true;
            inner.back() = inner.back() || quantifiedInside;
        } else if (ch == L'*' || ch == L'+' || ch == L'{' || ch == L'?') {
            inner.back() = true;
        }
    }
    return false;
}

std::string show(const ce::CSyntaxPattern::Result r, std::size_t start, std::size_t end)
{
    if (r == ce::CPatternMatcher::Found)
        return std::to_string(start) + "-" + std::to_string(end);
    return r == ce::CPatternMatcher::None ? "none" : "too complex";
}

void checkPattern(const ce::CSyntaxPattern& pattern, const std::wstring& text)
{
    const ce::CSyntaxPattern::Line line(text.data(), text.size());
    const bool known = knownDeviation(pattern.getPattern());
    bool foundLater = false;
    for (std::size_t from = text.size() + 1; from-- > 0;) {
        for (const bool anchored : {false, true}) {
            std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
            std::size_t budget = ce::CSyntaxPattern::lineBudget(line);
            const ce::CSyntaxPattern::Result ours =
                pattern.search(line, from, anchored, s1, e1, budget);
            const ce::CSyntaxPattern::Result boost =
                pattern.searchByBoost(line, from, anchored, s2, e2);
            if (!anchored && boost == ce::CPatternMatcher::Found)
                foundLater = true;
            if (ours == ce::CPatternMatcher::TooComplex || boost == ce::CPatternMatcher::TooComplex)
                continue;
            FUZZ_CHECK_MSG(known || show(ours, s1, e1) == show(boost, s2, e2),
                           fuzz::printable(pattern.getPattern()) + " on " + fuzz::printable(text) +
                               " from " + std::to_string(from) + (anchored ? " anchored" : "") +
                               ": " + show(ours, s1, e1) + ", Boost " + show(boost, s2, e2));
        }
        if (foundLater)
            FUZZ_CHECK_MSG(pattern.searchFromAnyStart(line, from) != ce::CPatternMatcher::None,
                           fuzz::printable(pattern.getPattern()) + " on " +
                               fuzz::printable(text) + " from " + std::to_string(from));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Choices c(data, size);
    ce::CTextStyle mainStyle(L"main");
    ce::CTextStyles styles(&mainStyle);
    styles.addStyle(L"x", new ce::CTextStyle(L"x"));
    ce::CTextDocument document(&mainStyle);
    ce::CSyntaxHighlighter highlighter(&document, &styles);
    const unsigned rules = 1 + c.next(4);
    for (unsigned r = 0; r < rules; ++r) {
        const bool ignoreCase = c.next(2) != 0;
        const bool region = c.next(3) == 0;
        const std::wstring start = alternatives(c, 0);
        const std::wstring end = region ? alternatives(c, 1) : std::wstring();
        try {
            if (region)
                highlighter.addRegion(L"x", start, end, ignoreCase, L"");
            else
                highlighter.addMatch(L"x", start, ignoreCase);
            const ce::CSyntaxPattern pattern(start, ignoreCase, ce::CSyntaxRule::seesLine(start),
                                             !region);
            if (pattern.getProgram())
                checkPattern(pattern, subject(c));
        } catch (const std::exception&) {
            // a pattern Boost rejects: no rule
        }
    }
    std::vector<std::wstring> lines;
    while (!c.done() && lines.size() < 6)
        lines.push_back(subject(c));
    for (const std::wstring& text : lines)
        document.apptoLine(ce::CRichString(text, &mainStyle));
    for (unsigned n = 1; n <= lines.size(); ++n)
        for (int state = -1; state < static_cast<int>(highlighter.getRulesCount()); ++state) {
            const int full = highlighter.highlight(n, state, false);
            FUZZ_CHECK_MSG(highlighter.highlight(n, state, true) == full,
                           fuzz::printable(lines[n - 1]) + " from state " +
                               std::to_string(state));
        }
    return 0;
}
