#include "ce/syntax/CSyntaxHighlighter.h"

#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxKeywordTable.h"
#include "ce/syntax/CSyntaxMatchRule.h"
#include "ce/syntax/CSyntaxRegionRule.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace ce {

namespace {

// A literal: a static model may highlight before or after this file's statics live.
const wchar_t* const mainStyleName = L"main";

// A next hit on the line being highlighted: the first match found by a
// search that started at column `from`, and the rule that made it. A rule
// whose budget for the line is spent (TooComplex) finds nothing more on it.
struct Hit
{
    bool known = false;
    CSyntaxPattern::Result status = CPatternMatcher::None;
    std::size_t from = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t rule = 0;
};

} // namespace

struct CODEEDIT_HIDDEN CSyntaxHighlighter::Impl
{
    // What one search looks for: the keyword rules that scan words, together,
    // or one other rule.
    struct Source
    {
        bool keywords = false;
        std::size_t rule = 0; // when not the keywords
        CSyntaxRule::StartContext context = CSyntaxRule::ContextFree;
        const CSyntaxRule* wordRule = nullptr; // its \w decides word context
        // A rule whose pattern has a program is tried in the line scan, at
        // the columns its first characters allow; this is its bit there.
        std::uint64_t bit = 0;
    };
    // The line scan's table: for each ASCII character, the rules (bits) a
    // match may begin with it; rules tried at any other character, at the
    // line's end, or only where the scan starts.
    struct Dispatch
    {
        std::array<std::uint64_t, 128> ascii{};
        std::uint64_t other = 0;
        std::uint64_t atEnd = 0;
        // The rules tried only where the scan starts, by its character.
        std::array<std::uint64_t, 128> atColumnAscii{};
        std::uint64_t atColumnOther = 0;
        std::uint64_t atColumnEnd = 0;
        // The rules that may begin after each ASCII character, and at the line's start.
        std::array<std::uint64_t, 128> after;
        std::uint64_t atLineStart = ~std::uint64_t(0);

        std::uint64_t all = 0; // the bits of every scanned rule
        // The source of each bit, by the bit's index.
        std::array<std::size_t, 64> source{};

        Dispatch() { after.fill(~std::uint64_t(0)); }
    };

    CTextDocument* document;
    CTextStyles* styles;
    std::vector<std::unique_ptr<CSyntaxRule>> rules;
    std::vector<const CSyntaxRegionRule*> regions; // per rule; null for single-line rules

    // What a line scan needs, built at the first line after the rules changed.
    bool built = false;
    CSyntaxKeywordTable keywords;
    std::vector<Source> sources;
    std::vector<std::size_t> alone; // the sources not in the line scan, searched alone
    Dispatch dispatch;
    // For characters beyond ASCII met so far, by their low byte: the
    // character and the scanned rules whose matches may begin with it.
    std::array<std::pair<std::uint32_t, std::uint64_t>, 256> beginners{};
    // A state pass may end a line at -1 where no region can start on it.
    bool regionStartsKnown = false;
    // The styles of the rules and "main", looked up again when the style
    // table has changed.
    std::vector<CTextStyle*> ruleStyles;
    CTextStyle* mainStyle = nullptr;
    unsigned long styleChanges = std::numeric_limits<unsigned long>::max();

    // Scratch space of one call.
    std::vector<Hit> hits;   // per source
    std::uint64_t spent = 0; // scanned rules whose budget for the line is spent
    // Each rule's budget for the line (CPatternMatcher.h), then each region
    // end's, by rule index.
    std::vector<std::size_t> budgets;
    CRichString::Runs runs;
    std::wstring joined; // a line that goes on from the previous one, after a line break

    Impl(CTextDocument* document, CTextStyles* styles);
    ~Impl();

    void add(std::unique_ptr<CSyntaxRule> rule);
    void build();
    void resolveStyles();
    CSyntaxPattern::Result search(const Source& source, const CSyntaxPattern::Line& line,
                                  std::size_t from, bool anchored, Hit& hit);
    bool nextHit(const Source& source, Hit& hit, const CSyntaxPattern::Line& line,
                 std::size_t column);
    const Hit* firstHit(const CSyntaxPattern::Line& line, std::size_t column);
    void scan(const CSyntaxPattern::Line& line, std::size_t column, const Hit*& best);
    void addToDispatch(Source& source, const CPatternProgram& program);
    std::uint64_t beginWith(wchar_t c);
    bool noRegionStarts(const CSyntaxPattern::Line& line, std::size_t column) const;
    bool regionEnd(const CSyntaxRegionRule* region, const CSyntaxPattern::Line& line,
                   std::size_t column, std::size_t& length, std::size_t& budget) const;
    int run(const std::wstring& text, int state, CRichString::Runs* runs);
};

void CSyntaxHighlighter::Impl::add(std::unique_ptr<CSyntaxRule> rule)
{
    rule->setIndex(static_cast<unsigned>(rules.size()));
    regions.push_back(dynamic_cast<const CSyntaxRegionRule*>(rule.get()));
    rules.push_back(std::move(rule));
    built = false;
}

void CSyntaxHighlighter::Impl::resolveStyles()
{
    if (styleChanges == styles->getChanges() && ruleStyles.size() == rules.size())
        return;
    ruleStyles.resize(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i)
        ruleStyles[i] = styles->getStyle(rules[i]->getStyleName());
    mainStyle = styles->getStyle(mainStyleName);
    styleChanges = styles->getChanges();
}

// The keyword rules that scan words form one source, every other rule one
// of its own.
void CSyntaxHighlighter::Impl::build()
{
    keywords = CSyntaxKeywordTable();
    sources.clear();
    alone.clear();
    dispatch = Dispatch();
    beginners.fill({0, 0});
    bool anyKeywords = false;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CSyntaxRule& rule = *rules[i];
        const auto* keywordRule = dynamic_cast<const CSyntaxKeywordRule*>(&rule);
        if (keywordRule && keywordRule->isWordScan()) {
            keywords.add(*keywordRule, i);
            if (!anyKeywords) {
                Source source;
                source.keywords = true;
                source.context = CSyntaxRule::WordContext;
                source.wordRule = keywordRule;
                alone.push_back(sources.size());
                sources.push_back(source);
            }
            anyKeywords = true;
            continue;
        }
        Source source;
        source.rule = i;
        source.context = rule.getStartContext();
        source.wordRule = &rule;
        if (const CPatternProgram* program = rule.getStart().getProgram())
            addToDispatch(source, *program);
        if (!source.bit)
            alone.push_back(sources.size());
        sources.push_back(source);
    }
    regionStartsKnown = std::all_of(rules.begin(), rules.end(), [](const auto& rule) {
        return rule->isSingleLine() || rule->getStart().getProgram();
    });
    styleChanges = std::numeric_limits<unsigned long>::max();
    built = true;
}

// Enters a rule in the line scan's table, by the characters its matches may
// begin with, or at the scan's first column where it matches only where a
// search starts.
void CSyntaxHighlighter::Impl::addToDispatch(Source& source, const CPatternProgram& program)
{
    // The bits go out in order, so `all` is the lowest ones, and the next
    // bit just above them.
    if (dispatch.all == ~std::uint64_t(0))
        return; // searched alone
    source.bit = dispatch.all + 1;
    dispatch.source[static_cast<std::size_t>(__builtin_ctzll(source.bit))] = sources.size();
    dispatch.all |= source.bit;
    const CPatternProgram::Gate& gate = program.gate();
    const bool atColumn = program.gated() && !gate.afterSeparator && !gate.lookBehind;
    std::array<std::uint64_t, 128>& ascii = atColumn ? dispatch.atColumnAscii : dispatch.ascii;
    for (unsigned c = 0; c < ascii.size(); ++c)
        if (program.beginsAnywhere() || program.firsts().contains(static_cast<wchar_t>(c)))
            ascii[c] |= source.bit;
    (atColumn ? dispatch.atColumnOther : dispatch.other) |= source.bit;
    if (program.beginsAnywhere() || program.firsts().atEnd)
        (atColumn ? dispatch.atColumnEnd : dispatch.atEnd) |= source.bit;
    if (program.looksBehind()) {
        dispatch.atLineStart &= ~source.bit;
        for (unsigned c = 0; c < dispatch.after.size(); ++c)
            if (!program.behind().contains(static_cast<wchar_t>(c)))
                dispatch.after[c] &= ~source.bit;
    }
}

std::uint64_t CSyntaxHighlighter::Impl::beginWith(wchar_t c)
{
    const std::uint32_t u = static_cast<std::uint16_t>(c);
    std::pair<std::uint32_t, std::uint64_t>& known = beginners[u & 0xFF];
    if (known.first != u + 1) {
        known = {u + 1, 0};
        for (const Source& source : sources)
            if (source.bit && rules[source.rule]->getStart().getProgram()->mayBeginWith(c))
                known.second |= source.bit;
    }
    return known.second;
}

CSyntaxPattern::Result CSyntaxHighlighter::Impl::search(const Source& source,
                                                        const CSyntaxPattern::Line& line,
                                                        std::size_t from, bool anchored, Hit& hit)
{
    if (source.keywords)
        return keywords.search(line.text(), line.length(), from, anchored, hit.rule, hit.start,
                               hit.end)
                   ? CPatternMatcher::Found
                   : CPatternMatcher::None;
    hit.rule = source.rule;
    return rules[source.rule]->getStart().search(line, from, anchored, hit.start, hit.end,
                                                 budgets[source.rule]);
}

// The first hit of a source in a search from `column`. A hit found by an
// earlier search from a smaller column is reused where a new search could
// not find an earlier or a different one: positions after `column` see the
// same text and context either way, so only a match at `column` itself can
// differ, and only for rules whose matches look at what precedes them.
bool CSyntaxHighlighter::Impl::nextHit(const Source& source, Hit& hit,
                                       const CSyntaxPattern::Line& line, std::size_t column)
{
    if (hit.status == CPatternMatcher::TooComplex)
        return false;
    if (hit.known && hit.from != column) {
        const CSyntaxRule::StartContext context = source.context;
        bool reusable = context != CSyntaxRule::NoReuse &&
                        !(hit.status == CPatternMatcher::Found && hit.start < column);
        if (reusable) {
            const bool contextChanged = context == CSyntaxRule::FullContext ||
                                        (context == CSyntaxRule::WordContext &&
                                         source.wordRule->isWordChar(line.text()[column - 1]));
            Hit at;
            const CSyntaxPattern::Result status =
                contextChanged ? search(source, line, column, true, at) : CPatternMatcher::None;
            if (status == CPatternMatcher::TooComplex) {
                hit.status = status;
                return false;
            }
            if (status == CPatternMatcher::Found) {
                hit = at;
                hit.known = true;
                hit.status = status;
            } else if (contextChanged && hit.status == CPatternMatcher::Found &&
                       hit.start == column) {
                reusable = false; // that hit relied on the character before it
            }
        }
        if (reusable) {
            hit.from = column;
            return hit.status == CPatternMatcher::Found;
        }
        hit.known = false;
    }
    if (!hit.known) {
        hit.status = search(source, line, column, false, hit);
        hit.known = true;
        hit.from = column;
    }
    return hit.status == CPatternMatcher::Found;
}

// The hit that begins first from `column`, the first rule's at one column:
// the best of the rules searched alone (their hits kept from search to
// search), then the line scan up to it.
const Hit* CSyntaxHighlighter::Impl::firstHit(const CSyntaxPattern::Line& line, std::size_t column)
{
    const Hit* best = nullptr;
    for (const std::size_t s : alone) {
        if (nextHit(sources[s], hits[s], line, column) &&
            (!best || hits[s].start < best->start ||
             (hits[s].start == best->start && hits[s].rule < best->rule)))
            best = &hits[s];
    }
    scan(line, column, best);
    return best;
}

// The line scan from `column` up to `best` (at its column, only the rules
// before its rule): at each column, the rules that may begin there by their
// first character are tried in order, the first match wins. A rule whose
// budget for the line is spent is tried no more.
void CSyntaxHighlighter::Impl::scan(const CSyntaxPattern::Line& line, std::size_t column,
                                    const Hit*& best)
{
    const std::uint64_t scanned = dispatch.all & ~spent;
    if (!scanned)
        return;
    const wchar_t* text = line.text();
    const std::size_t length = line.length();
    const std::size_t limit = best ? best->start : length;
    for (std::size_t p = column; p <= limit; ++p) {
        std::uint64_t candidates;
        if (p < length) {
            const unsigned c = static_cast<std::uint16_t>(text[p]);
            if (c < 128) {
                candidates = dispatch.ascii[c] | (p == column ? dispatch.atColumnAscii[c] : 0);
            } else {
                candidates = (dispatch.other | (p == column ? dispatch.atColumnOther : 0)) &
                             beginWith(text[p]);
            }
        } else {
            candidates = dispatch.atEnd | (p == column ? dispatch.atColumnEnd : 0);
        }
        candidates &= scanned;
        if (candidates) {
            const unsigned before = p > 0 ? static_cast<std::uint16_t>(text[p - 1]) : 128;
            candidates &= p == 0         ? dispatch.atLineStart
                          : before < 128 ? dispatch.after[before]
                                         : candidates;
        }
        // The rules in order: their bits from the lowest.
        for (; candidates; candidates &= candidates - 1) {
            const std::size_t s =
                dispatch.source[static_cast<std::size_t>(__builtin_ctzll(candidates))];
            const Source& source = sources[s];
            if (p == limit && best && source.rule > best->rule)
                break;
            Hit& hit = hits[s];
            switch (rules[source.rule]->getStart().matchAt(line, column, p, hit.end,
                                                           budgets[source.rule])) {
            case CPatternMatcher::Found:
                hit.status = CPatternMatcher::Found;
                hit.from = column;
                hit.start = p;
                hit.rule = source.rule;
                best = &hit;
                return;
            case CPatternMatcher::None:
                break;
            case CPatternMatcher::TooComplex:
                spent |= source.bit;
                break;
            }
        }
    }
}

// Whether no region rule's start can match from `column` on, whatever
// column a later search starts from: the line's end state is then -1
// whatever the other rules match.
bool CSyntaxHighlighter::Impl::noRegionStarts(const CSyntaxPattern::Line& line,
                                              std::size_t column) const
{
    if (!regionStartsKnown)
        return false;
    // First the starts that may begin wherever a search starts: they need a
    // character of theirs on the line, the others a match.
    for (const CSyntaxRegionRule* region : regions) {
        const CPatternProgram* start = region ? region->getStart().getProgram() : nullptr;
        if (start && start->gated() && start->gate().atSearchStart &&
            start->mayMatchIn(line.text(), column, line.length()))
            return false;
    }
    for (const CSyntaxRegionRule* region : regions)
        if (region && region->getStart().searchFromAnyStart(line, column) != CPatternMatcher::None)
            return false;
    return true;
}

// Whether a region's end is in line[column, ...), and its length from
// `column` (which may be 0).
bool CSyntaxHighlighter::Impl::regionEnd(const CSyntaxRegionRule* region,
                                         const CSyntaxPattern::Line& line, std::size_t column,
                                         std::size_t& length, std::size_t& budget) const
{
    std::size_t start = 0, end = 0;
    if (region->getEnd().search(line, column, false, start, end, budget) != CPatternMatcher::Found)
        return false; // none, or too complex for this text: the region goes on
    length = end - column;
    return true;
}

int CSyntaxHighlighter::Impl::run(const std::wstring& text, int state, CRichString::Runs* runs)
{
    if (!built)
        build();
    if (runs)
        resolveStyles();
    auto append = [&](std::size_t count, CTextStyle* style) {
        runs->emplace_back(static_cast<unsigned>(count), style);
    };

    // A region left open by the previous line; a state that names no region
    // rule (the rules changed since it was stored) counts as no region.
    std::size_t column = 0;
    const std::wstring* searched = &text;
    // A line joined after a line break below is one character longer.
    budgets.resize(2 * rules.size());
    std::fill(budgets.begin(), budgets.end(), CPatternMatcher::lineBudget(text.size() + 1));
    if (state >= 0 && static_cast<std::size_t>(state) < rules.size() && regions[state]) {
        std::size_t end = 0;
        // An empty line never ends a region, whatever its end matches.
        if (text.empty() || !regionEnd(regions[state], CSyntaxPattern::Line(text.data(), text.size()),
                                       0, end, budgets[rules.size() + state])) {
            if (runs)
                append(text.size(), ruleStyles[state]);
            return state;
        }
        if (end > 0) {
            if (runs)
                append(end, ruleStyles[state]);
            column = end;
        } else {
            // An empty end before the first character: the line goes on from
            // the region's text, so its searches see the line break between
            // them (look-behinds see it, \A does not match after it).
            joined.assign(1, L'\n');
            joined += text;
            searched = &joined;
            column = 1;
        }
    }
    const CSyntaxPattern::Line line(searched->data(), searched->size());
    const std::size_t length = searched->size();

    int result = CRichString::StateNoRegion;
    // State only: the rules matter only where a region may open.
    if (!runs && noRegionStarts(line, column))
        return result;
    hits.assign(sources.size(), Hit());
    spent = 0;
    while (column < length) {
        const Hit* best = firstHit(line, column);
        if (!best)
            break;
        const Hit hit = *best;
        if (runs && hit.start > column)
            append(hit.start - column, mainStyle);
        const CSyntaxRegionRule* region = regions[hit.rule];
        column = hit.end;
        if (!region) {
            // Never empty: keyword and match rules do not match empty texts.
            if (runs)
                append(hit.end - hit.start, ruleStyles[hit.rule]);
            continue;
        }
        std::size_t end = 0;
        if (regionEnd(region, line, column, end, budgets[rules.size() + hit.rule]) && end > 0) {
            if (runs)
                append(hit.end - hit.start + end, ruleStyles[hit.rule]);
            column += end;
            continue;
        }
        if (runs)
            append(hit.end - hit.start + (length - column), ruleStyles[hit.rule]);
        column = length;
        result = static_cast<int>(hit.rule);
        break;
    }
    if (runs)
        append(length - column, mainStyle);
    return result;
}

CSyntaxHighlighter::CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles)
    : d(std::make_unique<Impl>(document, styles))
{
    document->setSyntaxHighlighter(this);
}

CSyntaxHighlighter::~CSyntaxHighlighter() = default;

CSyntaxHighlighter::Impl::Impl(CTextDocument* document, CTextStyles* styles)
    : document(document), styles(styles)
{
}

CSyntaxHighlighter::Impl::~Impl() = default;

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
    d->sources.clear();
    d->keywords = CSyntaxKeywordTable();
    d->rules.clear();
    d->regions.clear();
    d->built = false;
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

std::size_t CSyntaxHighlighter::getRulesCount() const
{
    return d->rules.size();
}

} // namespace ce
