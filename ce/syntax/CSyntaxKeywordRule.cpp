/*
 * Builds a keyword rule in two forms. The base rule always compiles the whole-word alternation.
 * When every piece is made of word characters, the constructor also collects the distinct compared
 * forms of the words into a keyword table of one rule, and search uses that table's word scan
 * instead of the regex. The fold array caches the case translation of the first 256 characters, so
 * folding common text skips the regex traits.
 */
#include "ce/syntax/CSyntaxKeywordRule.h"

#include "ce/syntax/CSyntaxKeywordTable.h"

#include <algorithm>
#include <array>
#include <set>

namespace ce {

namespace {

// Splits at every single space, so "a  b" gives "a", "", "b", a trailing space gives a last empty
// piece, and an empty string gives one empty piece.
std::vector<std::wstring> splitAtSpaces(const std::wstring& words)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = words.find(L' ', start);
        if (space == std::wstring::npos) {
            pieces.push_back(words.substr(start));
            return pieces;
        }
        pieces.push_back(words.substr(start, space - start));
        start = space + 1;
    }
}

} // namespace

struct CSyntaxKeywordRule::Impl
{
    bool wordScan = false;
    std::vector<std::wstring> words; // folded when the rule ignores case
    std::array<wchar_t, 256> fold{};
    CSyntaxKeywordTable table;       // the rule's own words, scanned as a table of one

    // The character as the expression compares it (lower case when ignoring case).
    wchar_t folded(const CSyntaxKeywordRule& rule, wchar_t c) const
    {
        if (!rule.isIgnoreCase())
            return c;
        const unsigned u = static_cast<unsigned>(c);
        // Characters above the cached range go to the traits' case-insensitive translate on each
        // call.
        return u < fold.size() ? fold[u] : rule.getRegex().get_traits().translate(c, true);
    }
};

// Example: "if else" gives "\<if\>|\<else\>"; a piece holding regex characters keeps their regex
// meaning.
std::wstring CSyntaxKeywordRule::buildPattern(const std::wstring& words)
{
    std::wstring pattern;
    for (const std::wstring& piece : splitAtSpaces(words)) {
        if (!pattern.empty())
            pattern += L'|';
        pattern += L"\\<" + piece + L"\\>";
    }
    return pattern;
}

CSyntaxKeywordRule::CSyntaxKeywordRule(const std::wstring& styleName, const std::wstring& words,
                                       bool ignoreCase)
    : CSyntaxRule(styleName, buildPattern(words), ignoreCase, true), d(std::make_unique<Impl>())
{
    // The cache must be filled before the word loop below, because folded() reads it for
    // characters under 256.
    for (unsigned c = 0; c < d->fold.size(); ++c)
        d->fold[c] = getRegex().get_traits().translate(static_cast<wchar_t>(c), true);

    const std::vector<std::wstring> pieces = splitAtSpaces(words);
    // An empty piece passes this test vacuously, so an empty piece does not turn the word scan
    // off.
    d->wordScan = std::all_of(pieces.begin(), pieces.end(), [this](const std::wstring& piece) {
        return std::all_of(piece.begin(), piece.end(), [this](wchar_t c) { return isWordChar(c); });
    });
    if (!d->wordScan)
        return;
    // The set drops duplicates, including words that become equal once folded (such as "If" and
    // "if" when ignoring case), and it yields them sorted.
    std::set<std::wstring> listed;
    for (const std::wstring& piece : pieces) {
        if (piece.empty())
            continue; // "\<\>" never matches
        std::wstring word(piece.size(), L'\0');
        for (std::size_t i = 0; i < piece.size(); ++i)
            word[i] = d->folded(*this, piece[i]);
        listed.insert(std::move(word));
    }
    d->words.assign(listed.begin(), listed.end());
    // The rule is the table's only entry, so the rule index that search reports back is always 0
    // and goes unused.
    d->table.add(*this, 0);
}

CSyntaxKeywordRule::~CSyntaxKeywordRule() = default;

bool CSyntaxKeywordRule::isWordScan() const
{
    return d->wordScan;
}

std::vector<std::wstring> CSyntaxKeywordRule::getWords() const
{
    return d->words;
}

wchar_t CSyntaxKeywordRule::fold(wchar_t c) const
{
    return d->folded(*this, c);
}

bool CSyntaxKeywordRule::search(const wchar_t* text, std::size_t length, std::size_t from,
                                bool anchored, std::size_t& matchStart, std::size_t& matchEnd) const
{
    if (!d->wordScan)
        return CSyntaxRule::search(text, length, from, anchored, matchStart, matchEnd);
    std::size_t rule = 0;
    return d->table.search(text, length, from, anchored, rule, matchStart, matchEnd);
}

} // namespace ce
