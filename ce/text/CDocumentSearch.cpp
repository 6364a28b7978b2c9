#include "ce/text/CDocumentSearch.h"

#include "ce/text/CRangeIterator.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CWideRegexTraits.h"
#include "ce/text/TextConversions.h"

#include <algorithm>
#include <cwchar>

namespace ce {

namespace {

// Case folding of plain searches: the letters a to z only.
wchar_t foldCase(wchar_t c)
{
    return upperAscii(c);
}

bool equalIgnoringCase(wchar_t a, wchar_t b)
{
    return foldCase(a) == foldCase(b);
}

bool equalExactly(wchar_t a, wchar_t b)
{
    return a == b;
}

// The regular-expression search over [first, last); the hit's sub-matches
// go to `matches`.
template <class Iterator>
CTextRange searchExpression(Iterator first, Iterator last, const WideRegex& expression, int flags,
                            std::vector<std::wstring>& matches)
{
    // An empty match never counts, so the backward search always moves on.
    boost::match_flag_type matchFlags =
        boost::regex_constants::match_default | boost::regex_constants::match_not_null;
    boost::match_results<Iterator> match;
    boost::match_results<Iterator> found;
    if (!(flags & 2)) {
        boost::regex_search(first, last, found, expression, matchFlags, first);
    } else {
        Iterator position = first;
        while (position != last &&
               boost::regex_search(position, last, match, expression, matchFlags, first)) {
            found = match;
            position = match[0].second;
            // Later searches see the character before their start, so
            // anchors and word boundaries are judged on the real text.
            matchFlags |= boost::regex_constants::match_prev_avail;
        }
    }
    if (found.empty() || !found[0].matched)
        return CTextRange();
    for (std::size_t i = 0; i < found.size(); ++i)
        matches.push_back(found[i].matched ? found[i].str() : std::wstring());
    const Iterator start = found[0].first;
    const Iterator stop = found[0].second;
    // The true end, also when the match runs over line ends.
    return CTextRange(start.getLine(), start.getColumn(), stop.getLine(), stop.getColumn());
}

// The regular-expression search of findText.
CTextRange findExpression(const CTextDocument& document, const CPositionInText& from,
                          const CPositionInText& to, const std::wstring& text, int flags,
                          std::vector<std::wstring>& matches)
{
    typedef CTextDocument::const_iterator It;
    const It first = document.getIterator(from.line, from.column);
    const It last = document.getIterator(to.line, to.column);
    if (last < first)
        return CTextRange();
    WideRegex::flag_type syntax = boost::regex_constants::perl;
    if (flags & 1)
        syntax |= boost::regex_constants::icase;
    // Compiled once per search.
    const WideRegex expression(text, syntax);

    // The matcher bounds its work on a text whose length it knows by that
    // length (at least the length squared, capped at 100 million states);
    // from 10,000 characters on that bound is at least the fixed limit it
    // takes for an iterator that cannot count. So only a short range is
    // counted, and searched as one string.
    const std::ptrdiff_t countedLength = 10000;
    const CRichString* lines = &document.getLine(first.getLine());
    std::ptrdiff_t length = 1 - static_cast<std::ptrdiff_t>(first.getColumn());
    for (unsigned line = first.getLine(); line < last.getLine() && length <= countedLength; ++line)
        length += static_cast<std::ptrdiff_t>(lines[line - first.getLine()].getText().size()) + 1;
    length += static_cast<std::ptrdiff_t>(last.getColumn()) - 1;
    if (length > countedLength)
        return searchExpression(first, last, expression, flags, matches);
    const CRangeIterator::Lines range{lines, lines + (last.getLine() - first.getLine()),
                                      first.getLine()};
    return searchExpression(CRangeIterator(range, first.getLine(), first.getColumn(), 0),
                            CRangeIterator(range, last.getLine(), last.getColumn(), length),
                            expression, flags, matches);
}

} // namespace

CTextRange CDocumentSearch::findText(const CTextDocument& document, const CPositionInText& from,
                                     const CPositionInText& to, const std::wstring& text, int flags)
{
    m_lastMatches.clear();
    const CTextRange notFound;
    if (text.empty() || document.getLinesCount() == 0)
        return notFound;
    if (flags & 4)
        return findExpression(document, from, to, text, flags, m_lastMatches);

    typedef CTextDocument::const_iterator It;
    const It first = document.getIterator(from.line, from.column);
    const It last = document.getIterator(to.line, to.column);
    if (last < first)
        return notFound;
    bool (*equal)(wchar_t, wchar_t) = (flags & 1) ? equalIgnoringCase : equalExactly;
    const It start = (flags & 2) ? std::find_end(first, last, text.begin(), text.end(), equal)
                                 : std::search(first, last, text.begin(), text.end(), equal);
    if (start == last)
        return notFound;
    It stop = start;
    stop += static_cast<int>(text.size());
    // The true end, also when the match runs over line ends.
    return CTextRange(start.getLine(), start.getColumn(), stop.getLine(), stop.getColumn());
}

CPositionInText CDocumentSearch::findBracket(const CTextDocument& document,
                                             CPositionInText position)
{
    const CPositionInText none(0, 0);
    if (document.getLinesCount() == 0)
        return none;
    CTextDocument::const_iterator it = document.getIterator(position.line, position.column);
    const wchar_t self = *it;
    static const wchar_t openers[] = L"([{<";
    static const wchar_t closers[] = L")]}>";
    const wchar_t* open = std::wcschr(openers, self);
    const wchar_t* close = std::wcschr(closers, self);
    if (self == 0 || (!open && !close))
        return none;

    unsigned depth = 0;
    if (open) {
        const wchar_t partner = closers[open - openers];
        const CTextDocument::const_iterator stop = document.end();
        for (++it; it != stop; ++it) {
            const wchar_t c = *it;
            if (c == self)
                ++depth;
            else if (c == partner && depth-- == 0)
                return CPositionInText(it.getLine(), it.getColumn());
        }
        return none;
    }
    const wchar_t partner = openers[close - closers];
    const CTextDocument::const_iterator stop = document.begin();
    if (it == stop)
        return none;
    for (--it;; --it) {
        const wchar_t c = *it;
        if (c == self)
            ++depth;
        else if (c == partner && depth-- == 0)
            return CPositionInText(it.getLine(), it.getColumn());
        if (it == stop)
            return none;
    }
}

} // namespace ce
