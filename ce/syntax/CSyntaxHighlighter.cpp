#include "ce/syntax/CSyntaxHighlighter.h"

#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxMatchRule.h"
#include "ce/syntax/CSyntaxRegionRule.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyles.h"

#include <stdexcept>
#include <vector>

namespace ce {

namespace {

const std::wstring mainStyleName = L"main";

// A rule's next hit on the line being highlighted: the first match found by
// a search that started at column `from`.
struct Hit
{
    enum Status { Unknown, Found, None, Failed };
    Status status = Unknown;
    std::size_t from = 0;
    std::size_t start = 0;
    std::size_t end = 0;
};

} // namespace

struct CSyntaxHighlighter::Impl
{
    CSyntaxHighlighter* owner;
    CTextDocument* document;
    CTextStyles* styles;
    std::vector<std::unique_ptr<CSyntaxRule>> rules;
    std::vector<const CSyntaxRegionRule*> regions; // per rule; null for single-line rules

    // Scratch space of one call.
    std::vector<Hit> hits;
    std::vector<CTextStyle*> ruleStyles;
    std::vector<bool> ruleStyleKnown;
    CRichString::Runs runs;

    void add(std::unique_ptr<CSyntaxRule> rule)
    {
        rule->setIndex(static_cast<unsigned>(rules.size()));
        regions.push_back(dynamic_cast<const CSyntaxRegionRule*>(rule.get()));
        rules.push_back(std::move(rule));
    }

    CTextStyle* styleOf(std::size_t rule)
    {
        if (!ruleStyleKnown[rule]) {
            ruleStyles[rule] = styles->getStyle(rules[rule]->getStyleName());
            ruleStyleKnown[rule] = true;
        }
        return ruleStyles[rule];
    }

    Hit::Status search(std::size_t rule, const std::wstring& text, std::size_t from, bool anchored,
                       std::size_t& start, std::size_t& end) const;
    bool nextHit(std::size_t rule, const std::wstring& text, std::size_t column);
    int run(const std::wstring& text, int state, CRichString::Runs* runs);
};

// Patterns come from files: an expression too complex for the text (Boost
// reports it as a std::runtime_error) gives no hit for its rule on this line
// instead of an error while painting.
Hit::Status CSyntaxHighlighter::Impl::search(std::size_t rule, const std::wstring& text,
                                             std::size_t from, bool anchored, std::size_t& start,
                                             std::size_t& end) const
{
    try {
        return rules[rule]->search(text.data(), text.size(), from, anchored, start, end)
                   ? Hit::Found
                   : Hit::None;
    } catch (const std::runtime_error&) {
        return Hit::Failed;
    }
}

// The first hit of the rule in a search from `column`. A hit found by an
// earlier search from a smaller column is reused where a new search could
// not find an earlier or a different one: positions after `column` see the
// same text and context either way, so only a match at `column` itself can
// differ, and only for rules whose matches look at what precedes them.
bool CSyntaxHighlighter::Impl::nextHit(std::size_t rule, const std::wstring& text,
                                       std::size_t column)
{
    Hit& hit = hits[rule];
    if (hit.status == Hit::Failed)
        return false;
    if (hit.status != Hit::Unknown && hit.from != column) {
        const CSyntaxRule& r = *rules[rule];
        const CSyntaxRule::StartContext context = r.getStartContext();
        bool reusable =
            context != CSyntaxRule::NoReuse && !(hit.status == Hit::Found && hit.start < column);
        if (reusable) {
            const bool contextChanged =
                context == CSyntaxRule::FullContext ||
                (context == CSyntaxRule::WordContext && r.isWordChar(text[column - 1]));
            std::size_t start = 0, end = 0;
            const Hit::Status at =
                contextChanged ? search(rule, text, column, true, start, end) : Hit::None;
            if (at == Hit::Failed) {
                hit.status = Hit::Failed;
                return false;
            }
            if (at == Hit::Found) {
                hit.status = Hit::Found;
                hit.start = start;
                hit.end = end;
            } else if (contextChanged && hit.status == Hit::Found && hit.start == column) {
                reusable = false; // that hit relied on the character before it
            }
        }
        if (reusable) {
            hit.from = column;
            return hit.status == Hit::Found;
        }
        hit.status = Hit::Unknown;
    }
    if (hit.status == Hit::Unknown) {
        hit.status = search(rule, text, column, false, hit.start, hit.end);
        hit.from = column;
    }
    return hit.status == Hit::Found;
}

int CSyntaxHighlighter::Impl::run(const std::wstring& text, int state, CRichString::Runs* runs)
{
    const std::size_t length = text.size();
    CTextStyle* mainStyle = runs ? styles->getStyle(mainStyleName) : nullptr;
    ruleStyleKnown.assign(rules.size(), false);
    ruleStyles.resize(rules.size());
    auto append = [&](std::size_t count, CTextStyle* style) {
        runs->emplace_back(static_cast<unsigned>(count), style);
    };

    std::size_t column = 0;
    // A region left open by the previous line; a state that names no region
    // rule (the rules changed since it was stored) counts as no region.
    if (state >= 0 && static_cast<std::size_t>(state) < rules.size() && regions[state]) {
        const unsigned end =
            owner->findRegionEnd(regions[state], text.data(), text.data() + length);
        if (end == 0) {
            if (runs)
                append(length, styleOf(state));
            return state;
        }
        if (runs)
            append(end, styleOf(state));
        column = end;
    }

    int result = CRichString::StateNoRegion;
    hits.assign(rules.size(), Hit());
    while (column < length) {
        std::size_t best = rules.size();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (nextHit(i, text, column) &&
                (best == rules.size() || hits[i].start < hits[best].start))
                best = i;
        }
        if (best == rules.size())
            break;
        const Hit hit = hits[best];
        if (runs && hit.start > column)
            append(hit.start - column, mainStyle);
        const CSyntaxRegionRule* region = regions[best];
        if (!region) {
            // Never empty: keyword and match rules do not match empty texts.
            if (runs)
                append(hit.end - hit.start, styleOf(best));
            column = hit.end;
            continue;
        }
        column = hit.end;
        const unsigned end =
            owner->findRegionEnd(region, text.data() + column, text.data() + length);
        if (end > 0) {
            if (runs)
                append(hit.end - hit.start + end, styleOf(best));
            column += end;
            continue;
        }
        if (runs)
            append(hit.end - hit.start + (length - column), styleOf(best));
        column = length;
        result = static_cast<int>(best);
        break;
    }
    if (runs)
        append(length - column, mainStyle);
    return result;
}

CSyntaxHighlighter::CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles)
    : d(new Impl{this, document, styles, {}, {}, {}, {}, {}, {}})
{
    document->setSyntaxHighlighter(this);
}

CSyntaxHighlighter::~CSyntaxHighlighter() = default;

int CSyntaxHighlighter::highlight(unsigned line, int state, bool stateOnly)
{
    CRichString& richString = d->document->getLine(line);
    if (stateOnly)
        return d->run(richString.getText(), state, nullptr);
    // Built aside and copied in one piece: a line's runs then take one block
    // of their exact size instead of growing run by run.
    d->runs.clear();
    const int endState = d->run(richString.getText(), state, &d->runs);
    richString.setStyles(d->runs);
    return endState;
}

void CSyntaxHighlighter::clear()
{
    d->rules.clear();
    d->regions.clear();
}

void CSyntaxHighlighter::addKeywords(const std::wstring& styleName, const std::wstring& words,
                                     bool ignoreCase)
{
    d->add(std::make_unique<CSyntaxKeywordRule>(styleName, words, ignoreCase));
}

void CSyntaxHighlighter::addMatch(const std::wstring& styleName, const std::wstring& expression,
                                  bool ignoreCase)
{
    d->add(std::make_unique<CSyntaxMatchRule>(styleName, expression, ignoreCase));
}

void CSyntaxHighlighter::addRegion(const std::wstring& styleName, const std::wstring& start,
                                   const std::wstring& end, bool ignoreCase, const std::wstring&)
{
    d->add(std::make_unique<CSyntaxRegionRule>(styleName, start, end, ignoreCase));
}

unsigned CSyntaxHighlighter::findRegionEnd(const CSyntaxRegionRule* rule, const wchar_t* first,
                                           const wchar_t* last) const
{
    thread_local boost::match_results<const wchar_t*> match;
    try {
        if (!boost::regex_search(first, last, match, rule->getEndRegex()))
            return 0;
    } catch (const std::runtime_error&) {
        return 0; // too complex for this text: the region goes on
    }
    return static_cast<unsigned>(match[0].second - first);
}

std::size_t CSyntaxHighlighter::getRulesCount() const
{
    return d->rules.size();
}

} // namespace ce
