#include "ce/syntax/CSyntaxKeywordRule.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace ce {

namespace {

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
    std::unordered_set<std::wstring> words; // folded when the rule ignores case
    std::size_t longest = 0;
    std::array<wchar_t, 256> fold{};

    // The character as the expression compares it (lower case when ignoring case).
    wchar_t folded(const CSyntaxKeywordRule& rule, wchar_t c) const
    {
        if (!rule.isIgnoreCase())
            return c;
        const unsigned u = static_cast<unsigned>(c);
        return u < fold.size() ? fold[u] : rule.getRegex().get_traits().translate(c, true);
    }

    bool isKeyword(const CSyntaxKeywordRule& rule, const wchar_t* first, const wchar_t* last) const
    {
        const std::size_t n = static_cast<std::size_t>(last - first);
        if (n > longest)
            return false;
        thread_local std::wstring word;
        word.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            word[i] = folded(rule, first[i]);
        return words.count(word) != 0;
    }
};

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
    for (unsigned c = 0; c < d->fold.size(); ++c)
        d->fold[c] = getRegex().get_traits().translate(static_cast<wchar_t>(c), true);

    const std::vector<std::wstring> pieces = splitAtSpaces(words);
    d->wordScan = std::all_of(pieces.begin(), pieces.end(), [this](const std::wstring& piece) {
        return std::all_of(piece.begin(), piece.end(), [this](wchar_t c) { return isWordChar(c); });
    });
    if (!d->wordScan)
        return;
    for (const std::wstring& piece : pieces) {
        if (piece.empty())
            continue; // "\<\>" never matches
        std::wstring word(piece.size(), L'\0');
        for (std::size_t i = 0; i < piece.size(); ++i)
            word[i] = d->folded(*this, piece[i]);
        d->longest = std::max(d->longest, word.size());
        d->words.insert(word);
    }
}

CSyntaxKeywordRule::~CSyntaxKeywordRule() = default;

bool CSyntaxKeywordRule::isWordScan() const
{
    return d->wordScan;
}

std::vector<std::wstring> CSyntaxKeywordRule::getWords() const
{
    return std::vector<std::wstring>(d->words.begin(), d->words.end());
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
    // The search start counts as a word start, as it does for \< in a search
    // that begins there; after it, a word starts after a non-word character.
    std::size_t p = from;
    while (p < length) {
        if (!isWordChar(text[p])) {
            if (anchored)
                return false;
            ++p;
            continue;
        }
        std::size_t q = p + 1;
        while (q < length && isWordChar(text[q]))
            ++q;
        if (d->isKeyword(*this, text + p, text + q)) {
            matchStart = p;
            matchEnd = q;
            return true;
        }
        if (anchored)
            return false;
        p = q;
    }
    return false;
}

} // namespace ce
