#include "ce/text/CDocumentSearch.h"

#include "ce/text/CTextDocument.h"
#include "ce/text/CWideRegexTraits.h"
#include "ce/text/TextConversions.h"

#include <algorithm>
#include <cwchar>
#include <locale>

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

typedef CTextDocument::const_iterator Iterator;

// The regular-expression search over [first, last), through the document's
// own iterator: the matcher does not know how long the range is, so it
// bounds its work by its fixed limit, and the search costs what it passes
// over, not the rest of the document. The hit's sub-matches go to `matches`.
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

} // namespace

// The last expression compiled, with what it was compiled from: its pattern,
// its syntax flags and the global locale of the time, which its traits took.
struct CDocumentSearch::Expression
{
    std::wstring pattern;
    WideRegex::flag_type syntax;
    WideRegex regex;
};

CDocumentSearch::CDocumentSearch() = default;
CDocumentSearch::~CDocumentSearch() = default;

CTextRange CDocumentSearch::findText(const CTextDocument& document, const CPositionInText& from,
                                     const CPositionInText& to, const std::wstring& text, int flags)
{
    m_lastMatches.clear();
    const CTextRange notFound;
    if (text.empty() || document.getLinesCount() == 0)
        return notFound;

    const Iterator first = document.getIterator(from.line, from.column);
    const Iterator last = document.getIterator(to.line, to.column);
    if (last < first)
        return notFound;
    if (flags & 4) {
        WideRegex::flag_type syntax = boost::regex_constants::perl;
        if (flags & 1)
            syntax |= boost::regex_constants::icase;
        if (!m_expression || m_expression->pattern != text || m_expression->syntax != syntax ||
            m_expression->regex.getloc() != std::locale())
            m_expression.reset(new Expression{text, syntax, WideRegex(text, syntax)});
        return searchExpression(first, last, m_expression->regex, flags, m_lastMatches);
    }
    bool (*equal)(wchar_t, wchar_t) = (flags & 1) ? equalIgnoringCase : equalExactly;
    const Iterator start = (flags & 2) ? std::find_end(first, last, text.begin(), text.end(), equal)
                                       : std::search(first, last, text.begin(), text.end(), equal);
    if (start == last)
        return notFound;
    Iterator stop = start;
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
