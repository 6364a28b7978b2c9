#include "ce/syntax/CSyntaxHighlighter.h"

#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxMatchRule.h"
#include "ce/syntax/CSyntaxRegionRule.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <stdexcept>
#include <vector>

namespace ce {

namespace {

// A literal: a static model may highlight before or after this file's statics live.
const wchar_t* const mainStyleName = L"main";

// A next hit on the line being highlighted: the first match found by a
// search that started at column `from`, and the rule that made it.
struct Hit
{
    enum Status { Unknown, Found, None, Failed };
    Status status = Unknown;
    std::size_t from = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t rule = 0;
};

} // namespace

struct CSyntaxHighlighter::Impl
{
    struct Combined;
    struct Keywords;
    // What one search looks for: one rule, or a group of rules searched
    // together (through one expression, or by one word scan).
    struct Source
    {
        const Combined* combined = nullptr;
        const Keywords* keywords = nullptr;
        std::size_t rule = 0;                                        // when not a group
        std::size_t group = std::numeric_limits<std::size_t>::max(); // the rule's group's source
        CSyntaxRule::StartContext context = CSyntaxRule::ContextFree;
        const CSyntaxRule* wordRule = nullptr; // its \w decides word context
        bool startsAtSearch = false;           // every match starts where its search does
        bool ascii = false; // a rule searched alone, with an expression for ASCII lines
    };

    CSyntaxHighlighter* owner;
    CTextDocument* document;
    CTextStyles* styles;
    std::vector<std::unique_ptr<CSyntaxRule>> rules;
    std::vector<const CSyntaxRegionRule*> regions; // per rule; null for single-line rules
    std::vector<std::wstring> styleNames;          // per rule
    std::vector<std::unique_ptr<Combined>> combined;
    std::unique_ptr<Keywords> keywords;
    std::vector<Source> sources; // the groups, the other rules, the groups' members
    std::size_t groups = 0;      // where the rules begin
    std::size_t members = 0;     // where the groups' members begin
    bool sourcesBuilt = false;
    // The region rules, when none of their starts looks at what precedes
    // it: a line's end state then needs the other rules only where a region
    // start matches.
    std::vector<std::size_t> regionRules;
    bool regionStartsContextFree = false;
    // Per region rule: the character its start's every match begins with,
    // in both cases where case is ignored, or none (0, 0).
    std::vector<std::pair<wchar_t, wchar_t>> regionFirsts;

    bool anyStartsAtSearch = false;
    bool anyAscii = false; // some search has an expression for ASCII lines

    // Scratch space of one call.
    // Just past the line's last line separator (0 when it has none): from
    // there on, ^ matches only where a search starts.
    std::size_t separatorEnd = 0;
    // The line in bytes where every code unit is below 128, made on the
    // first search that wants it: a state pass that skips the line needs none.
    enum class Bytes { Unknown, Made, NotAscii };
    mutable Bytes bytes = Bytes::Unknown;
    mutable std::string asciiText;
    std::vector<Hit> hits;  // per source
    std::vector<CTextStyle*> ruleStyles;
    std::vector<bool> ruleStyleKnown;
    CRichString::Runs runs;

    Impl(CSyntaxHighlighter* owner, CTextDocument* document, CTextStyles* styles);
    ~Impl();

    void add(std::unique_ptr<CSyntaxRule> rule)
    {
        rule->setIndex(static_cast<unsigned>(rules.size()));
        regions.push_back(dynamic_cast<const CSyntaxRegionRule*>(rule.get()));
        styleNames.push_back(rule->getStyleName());
        rules.push_back(std::move(rule));
        sourcesBuilt = false;
    }

    CTextStyle* styleOf(std::size_t rule)
    {
        if (!ruleStyleKnown[rule]) {
            ruleStyles[rule] = styles->getStyle(styleNames[rule]);
            ruleStyleKnown[rule] = true;
        }
        return ruleStyles[rule];
    }

    void buildSources();
    const std::string* asciiBytes(const std::wstring& text) const;
    Hit::Status search(const Source& source, const std::wstring& text, std::size_t from,
                       bool anchored, Hit& hit) const;
    bool nextHit(const Source& source, Hit& hit, const std::wstring& text, std::size_t column);
    bool noRegionStarts(const std::wstring& text, std::size_t column) const;
    unsigned regionEnd(const CSyntaxRegionRule* region, const std::wstring& text,
                       std::size_t column) const;
    int run(const std::wstring& text, int state, CRichString::Runs* runs);
};

// Single-line rules of one case flag searched through one expression
// "(p1)|(p2)|...". A search finds the leftmost column at which any of them
// matches, and there Perl alternation takes the first alternative that
// matches, with that alternative's own match: the rule that comes first in
// the list, and the match that the rule alone would find. That is the hit
// that searching the rules one by one and ordering their hits gives.
struct CSyntaxHighlighter::Impl::Combined
{
    std::vector<std::size_t> members; // rule indexes, ascending
    std::vector<std::size_t> groups;  // each member's wrapping sub-expression
    WideRegex regex;
    CSyntaxRule::StartContext context = CSyntaxRule::ContextFree;
    // The same expression for lines of ASCII text, compiled for bytes (its
    // bracket sets are then tables instead of lists), or null.
    std::unique_ptr<const ByteRegex> ascii;
};

// Keyword rules that scan words, scanned together: the line's words are
// found once, and each is looked up in the lists of all of them. The first
// word that is in any list, for the first rule whose list holds it, is the
// hit that scanning the rules one by one and ordering their hits gives
// (every rule splits the text into the same words).
struct CSyntaxHighlighter::Impl::Keywords
{
    // Words -> the first rule whose list holds them; a word is hashed while
    // it is read, so a lookup builds no string.
    class Table
    {
    public:
        static std::uint64_t start() { return 14695981039346656037ull; }
        static std::uint64_t mix(std::uint64_t hash, wchar_t c)
        {
            return (hash ^ static_cast<std::uint32_t>(c)) * 1099511628211ull;
        }

        bool empty() const { return m_words.empty(); }

        void insert(const std::wstring& word, std::size_t rule)
        {
            std::uint64_t hash = start();
            for (wchar_t c : word)
                hash = mix(hash, c);
            if (find(word.data(), word.size(), hash))
                return; // an earlier rule holds it
            m_words.push_back({hash, word, rule});
            if (2 * m_words.size() <= m_slots.size()) {
                place(m_words.size() - 1);
                return;
            }
            m_slots.assign(std::max<std::size_t>(16, 2 * m_slots.size()), noWord);
            for (std::size_t i = 0; i < m_words.size(); ++i)
                place(i);
        }

        const std::size_t* find(const wchar_t* word, std::size_t n, std::uint64_t hash) const
        {
            if (m_slots.empty())
                return nullptr;
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t slot = hash & mask; m_slots[slot] != noWord;
                 slot = (slot + 1) & mask) {
                const Word& w = m_words[m_slots[slot]];
                if (w.hash == hash && w.text.size() == n &&
                    std::char_traits<wchar_t>::compare(w.text.data(), word, n) == 0)
                    return &w.rule;
            }
            return nullptr;
        }

    private:
        struct Word
        {
            std::uint64_t hash;
            std::wstring text;
            std::size_t rule;
        };

        void place(std::size_t word)
        {
            const std::size_t mask = m_slots.size() - 1;
            std::size_t slot = m_words[word].hash & mask;
            while (m_slots[slot] != noWord)
                slot = (slot + 1) & mask;
            m_slots[slot] = word;
        }

        static constexpr std::size_t noWord = std::numeric_limits<std::size_t>::max();
        std::vector<Word> m_words;
        std::vector<std::size_t> m_slots;
    };

    Table exact;  // the case-sensitive lists
    Table folded; // the lists ignoring case, folded
    std::size_t longest = 0;
    const CSyntaxKeywordRule* scanner = nullptr; // whose word characters split the text
    const CSyntaxKeywordRule* folder = nullptr;  // whose folding the lists ignoring case use
    std::array<wchar_t, 256> fold{};

    void add(const CSyntaxKeywordRule& rule, std::size_t index)
    {
        if (!scanner)
            scanner = &rule;
        if (rule.isIgnoreCase() && !folder) {
            folder = &rule;
            for (unsigned c = 0; c < fold.size(); ++c)
                fold[c] = rule.fold(static_cast<wchar_t>(c));
        }
        for (const std::wstring& word : rule.getWords()) {
            (rule.isIgnoreCase() ? folded : exact).insert(word, index);
            longest = std::max(longest, word.size());
        }
    }

    // As CSyntaxKeywordRule::search does for one rule.
    bool search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                Hit& hit) const
    {
        thread_local std::vector<wchar_t> key;
        if (key.size() < longest)
            key.resize(longest);
        std::size_t p = from;
        while (p < length) {
            if (!scanner->isWordChar(text[p])) {
                if (anchored)
                    return false;
                ++p;
                continue;
            }
            std::uint64_t exactHash = Table::start(), foldedHash = Table::start();
            std::size_t q = p;
            for (; q < length && scanner->isWordChar(text[q]); ++q) {
                if (q - p >= longest)
                    continue; // too long for any list
                const wchar_t c = text[q];
                exactHash = Table::mix(exactHash, c);
                if (folder) {
                    const unsigned u = static_cast<unsigned>(c);
                    const wchar_t f = u < fold.size() ? fold[u] : folder->fold(c);
                    foldedHash = Table::mix(foldedHash, f);
                    key[q - p] = f;
                }
            }
            const std::size_t n = q - p;
            if (n <= longest) {
                const std::size_t* rule =
                    exact.empty() ? nullptr : exact.find(text + p, n, exactHash);
                if (!folded.empty()) {
                    const std::size_t* other = folded.find(key.data(), n, foldedHash);
                    if (other && (!rule || *other < *rule))
                        rule = other;
                }
                if (rule) {
                    hit.rule = *rule;
                    hit.start = p;
                    hit.end = q;
                    return true;
                }
            }
            if (anchored)
                return false;
            p = q;
        }
        return false;
    }
};

// Patterns come from files: an expression too complex for the text (Boost
// reports it as a std::runtime_error) gives no hit for its rule on this line
// instead of an error while painting.
Hit::Status CSyntaxHighlighter::Impl::search(const Source& source, const std::wstring& text,
                                             std::size_t from, bool anchored, Hit& hit) const
{
    if (source.keywords)
        return source.keywords->search(text.data(), text.size(), from, anchored, hit) ? Hit::Found
                                                                                      : Hit::None;
    // A search that can only match at its first column tries no other.
    if (source.startsAtSearch && from >= separatorEnd)
        anchored = true;
    try {
        if (!source.combined) {
            hit.rule = source.rule;
            const CSyntaxRule& rule = *rules[source.rule];
            const auto searchFrom = [&](std::size_t column, bool continuous) {
                const std::string* ascii = source.ascii ? asciiBytes(text) : nullptr;
                if (ascii) {
                    try {
                        return rule.searchAscii(ascii->data(), text.size(), column, continuous,
                                                hit.start, hit.end)
                                   ? Hit::Found
                                   : Hit::None;
                    } catch (const std::runtime_error&) {
                        // too complex: the wide search decides
                    }
                }
                return rule.search(text.data(), text.size(), column, continuous, hit.start, hit.end)
                           ? Hit::Found
                           : Hit::None;
            };
            if (anchored)
                return rule.mayStartAt(text.data(), text.size(), from) ? searchFrom(from, true)
                                                                       : Hit::None;
            // A rule that looks behind first is tried where it may start
            // only (the matcher would try every column); its matches do not
            // depend on where a search starts, so the first column that
            // matches gives the search's hit.
            if (rule.looksBehindFirst() && source.context == CSyntaxRule::ContextFree) {
                for (std::size_t column = from; column < text.size(); ++column) {
                    if (!rule.mayStartAt(text.data(), text.size(), column))
                        continue;
                    const Hit::Status status = searchFrom(column, true);
                    if (status == Hit::Found)
                        return status;
                }
                return Hit::None;
            }
            return searchFrom(from, false);
        }
        const Combined& c = *source.combined;
        // The group's members never match an empty text: a column that no
        // match can begin with gives no hit there.
        if (anchored && !c.regex.can_be_null()) {
            if (from >= text.size())
                return Hit::None;
            const auto first = static_cast<unsigned>(text[from]);
            if (first < 256 && (c.regex.get_map()[first] & 3) == 0)
                return Hit::None;
        }
        boost::regex_constants::match_flag_type flags = boost::regex_constants::match_not_null;
        if (anchored)
            flags |= boost::regex_constants::match_continuous;
        // The group's first match in the line's bytes or code units, and the
        // member whose alternative made it.
        const auto find = [&](const auto* base, const auto& regex, auto& match) {
            if (!boost::regex_search(base + from, base + text.size(), match, regex, flags))
                return Hit::None;
            std::size_t m = 0;
            while (m + 1 < c.members.size() && !match[c.groups[m]].matched)
                ++m;
            hit.rule = c.members[m];
            hit.start = static_cast<std::size_t>(match[0].first - base);
            hit.end = static_cast<std::size_t>(match[0].second - base);
            return Hit::Found;
        };
        const std::string* bytes = c.ascii ? asciiBytes(text) : nullptr;
        if (bytes) {
            try {
                thread_local boost::match_results<const char*> match;
                return find(bytes->data(), *c.ascii, match);
            } catch (const std::runtime_error&) {
                // too complex: the wide search decides
            }
        }
        thread_local boost::match_results<const wchar_t*> match;
        return find(text.data(), c.regex, match);
    } catch (const std::runtime_error&) {
        return Hit::Failed;
    }
}

// The first hit of a rule (or of a combined group of rules) in a search from
// `column`. A hit found by an earlier search from a smaller column is reused
// where a new search could not find an earlier or a different one: positions
// after `column` see the same text and context either way, so only a match
// at `column` itself can differ, and only for rules whose matches look at
// what precedes them.
bool CSyntaxHighlighter::Impl::nextHit(const Source& source, Hit& hit, const std::wstring& text,
                                       std::size_t column)
{
    if (hit.status == Hit::Failed)
        return false;
    if (hit.status != Hit::Unknown && hit.from != column) {
        const CSyntaxRule::StartContext context = source.context;
        bool reusable =
            context != CSyntaxRule::NoReuse && !(hit.status == Hit::Found && hit.start < column);
        if (reusable) {
            const bool contextChanged = context == CSyntaxRule::FullContext ||
                                        (context == CSyntaxRule::WordContext &&
                                         source.wordRule->isWordChar(text[column - 1]));
            Hit at;
            const Hit::Status status =
                contextChanged ? search(source, text, column, true, at) : Hit::None;
            if (status == Hit::Failed) {
                hit.status = Hit::Failed;
                return false;
            }
            if (status == Hit::Found) {
                hit = at;
                hit.status = Hit::Found;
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
        hit.status = search(source, text, column, false, hit);
        hit.from = column;
    }
    return hit.status == Hit::Found;
}

// Groups the single-line rules searched by expression by case flag, and the
// keyword rules that scan words, and adds every rule as a source of its own
// too: a member is searched alone only on a line on which its group's search
// gave up (a word scan never does).
void CSyntaxHighlighter::Impl::buildSources()
{
    regionRules.clear();
    regionFirsts.clear();
    regionStartsContextFree = true;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!regions[i])
            continue;
        regionRules.push_back(i);
        regionFirsts.push_back(
            CSyntaxRule::firstCharacter(rules[i]->getPattern(), rules[i]->isIgnoreCase()));
        if (rules[i]->getStartContext() != CSyntaxRule::ContextFree)
            regionStartsContextFree = false;
    }
    sources.clear();
    combined.clear();
    keywords.reset();
    std::vector<std::size_t> candidates[2];
    std::vector<std::size_t> wordScans;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CSyntaxRule& rule = *rules[i];
        const auto* keywordRule = dynamic_cast<const CSyntaxKeywordRule*>(&rule);
        if (keywordRule && keywordRule->isWordScan()) {
            wordScans.push_back(i);
            continue;
        }
        // A rule that sees the line is searched with it, alone.
        if (regions[i] || rule.getStartContext() == CSyntaxRule::NoReuse || rule.seesLine() ||
            !CSyntaxRule::isCombinable(rule.getPattern()))
            continue;
        candidates[rule.isIgnoreCase() ? 1 : 0].push_back(i);
    }
    std::vector<std::size_t> groupOf(rules.size(), std::numeric_limits<std::size_t>::max());
    for (const std::vector<std::size_t>& members : candidates) {
        if (members.size() < 2)
            continue;
        auto c = std::make_unique<Combined>();
        std::wstring pattern;
        std::size_t group = 1;
        for (std::size_t m : members) {
            const CSyntaxRule& rule = *rules[m];
            if (!pattern.empty())
                pattern += L'|';
            pattern += L"(" + rule.getPattern() + L")";
            c->groups.push_back(group);
            group += 1 + rule.getRegex().mark_count();
            c->context = std::max(c->context, rule.getStartContext());
        }
        try {
            c->regex = CSyntaxRule::compile(pattern, rules[members.front()]->isIgnoreCase());
        } catch (const std::exception&) {
            continue; // searched one by one
        }
        if (c->regex.mark_count() + 1 != group)
            continue;
        c->ascii =
            CSyntaxRule::compileAscii(pattern, rules[members.front()]->isIgnoreCase(), c->regex);
        c->members = members;
        Source source;
        source.combined = c.get();
        source.context = c->context;
        source.startsAtSearch = std::all_of(members.begin(), members.end(), [this](std::size_t m) {
            return rules[m]->startsAtSearch();
        });
        source.wordRule = rules[members.front()].get();
        for (std::size_t m : members)
            groupOf[m] = sources.size();
        sources.push_back(source);
        combined.push_back(std::move(c));
    }
    if (wordScans.size() >= 2) {
        keywords = std::make_unique<Keywords>();
        for (std::size_t m : wordScans)
            keywords->add(static_cast<const CSyntaxKeywordRule&>(*rules[m]), m);
        Source source;
        source.keywords = keywords.get();
        source.context = CSyntaxRule::WordContext;
        source.wordRule = keywords->scanner;
        for (std::size_t m : wordScans)
            groupOf[m] = sources.size();
        sources.push_back(source);
    }
    groups = sources.size();
    for (bool member : {false, true}) {
        if (member)
            members = sources.size();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if ((groupOf[i] < groups) != member)
                continue;
            Source source;
            source.rule = i;
            source.context = rules[i]->getStartContext();
            source.wordRule = rules[i].get();
            source.group = groupOf[i];
            source.startsAtSearch = rules[i]->startsAtSearch();
            const auto* keywordRule = dynamic_cast<const CSyntaxKeywordRule*>(rules[i].get());
            source.ascii = rules[i]->getAsciiRegex() && !(keywordRule && keywordRule->isWordScan());
            sources.push_back(source);
        }
    }
    anyStartsAtSearch = std::any_of(sources.begin(), sources.end(),
                                    [](const Source& source) { return source.startsAtSearch; });
    anyAscii = std::any_of(sources.begin(), sources.end(),
                           [](const Source& source) {
                               return source.ascii || (source.combined && source.combined->ascii);
                           }) ||
               std::any_of(regions.begin(), regions.end(), [](const CSyntaxRegionRule* region) {
                   return region && region->getAsciiEndRegex();
               });
    sourcesBuilt = true;
}

const std::string* CSyntaxHighlighter::Impl::asciiBytes(const std::wstring& text) const
{
    if (bytes == Bytes::Unknown) {
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](wchar_t c) { return static_cast<unsigned>(c) < 128; });
        bytes = ascii ? Bytes::Made : Bytes::NotAscii;
        if (ascii) {
            asciiText.resize(text.size());
            for (std::size_t i = 0; i < text.size(); ++i)
                asciiText[i] = static_cast<char>(text[i]);
        }
    }
    return bytes == Bytes::Made ? &asciiText : nullptr;
}

// Whether no region rule's start matches from `column` on. Where a start
// that does not depend on what precedes it matches nowhere after `column`, no
// search from a later column finds it either, so no region opens on the rest
// of the line whatever the other rules match: its end state is -1.
bool CSyntaxHighlighter::Impl::noRegionStarts(const std::wstring& text, std::size_t column) const
{
    if (!regionStartsContextFree)
        return false;
    try {
        std::size_t start = 0, end = 0;
        const wchar_t* rest = text.data() + column;
        const std::size_t left = text.size() - column;
        for (std::size_t r = 0; r < regionRules.size(); ++r) {
            const std::pair<wchar_t, wchar_t> first = regionFirsts[r];
            if (first.first != 0 && !std::wmemchr(rest, first.first, left) &&
                !std::wmemchr(rest, first.second, left))
                continue; // no character a match could begin with
            if (rules[regionRules[r]]->search(text.data(), text.size(), column, false, start, end))
                return false;
        }
    } catch (const std::runtime_error&) {
        return false; // too complex for this text: the full search decides
    }
    return true;
}

// The length of a region's end in text[column, ...), as findRegionEnd gives
// it, searched in the line's bytes where it is ASCII.
unsigned CSyntaxHighlighter::Impl::regionEnd(const CSyntaxRegionRule* region,
                                             const std::wstring& text, std::size_t column) const
{
    const ByteRegex* ascii = region->getAsciiEndRegex();
    const std::string* bytes = ascii ? asciiBytes(text) : nullptr;
    if (bytes) {
        thread_local boost::match_results<const char*> match;
        const char* first = bytes->data() + column;
        try {
            if (!boost::regex_search(first, bytes->data() + text.size(), match, *ascii))
                return 0;
            return static_cast<unsigned>(match[0].second - first);
        } catch (const std::runtime_error&) {
            // too complex: the wide search decides
        }
    }
    return owner->findRegionEnd(region, text.data() + column, text.data() + text.size());
}

int CSyntaxHighlighter::Impl::run(const std::wstring& text, int state, CRichString::Runs* runs)
{
    const std::size_t length = text.size();
    CTextStyle* mainStyle = runs ? styles->getStyle(mainStyleName) : nullptr;
    if (runs) {
        ruleStyleKnown.assign(rules.size(), false);
        ruleStyles.resize(rules.size());
    }
    auto append = [&](std::size_t count, CTextStyle* style) {
        runs->emplace_back(static_cast<unsigned>(count), style);
    };

    if (!sourcesBuilt)
        buildSources();
    bytes = anyAscii ? Bytes::Unknown : Bytes::NotAscii;

    std::size_t column = 0;
    // A region left open by the previous line; a state that names no region
    // rule (the rules changed since it was stored) counts as no region.
    if (state >= 0 && static_cast<std::size_t>(state) < rules.size() && regions[state]) {
        const unsigned end = regionEnd(regions[state], text, 0);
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
    // State only: the rules matter only where a region may open.
    if (!runs && noRegionStarts(text, column))
        return result;
    hits.assign(sources.size(), Hit());
    separatorEnd = 0;
    if (anyStartsAtSearch) {
        for (std::size_t i = length; i > column; --i) {
            const auto c = static_cast<std::uint16_t>(text[i - 1]);
            if (c == L'\n' || c == L'\r' || c == L'\f' || c == 0x2028 || c == 0x2029 || c == 0x85) {
                separatorEnd = i;
                break;
            }
        }
    }
    bool groupFailed = false;
    while (column < length) {
        const Hit* best = nullptr;
        for (std::size_t s = 0; s < sources.size(); ++s) {
            const Source& source = sources[s];
            // A rule of a group is searched alone only after its group gave up.
            if (s == members && !groupFailed)
                break;
            if (s >= members && hits[source.group].status != Hit::Failed)
                continue;
            if (nextHit(source, hits[s], text, column) &&
                (!best || hits[s].start < best->start ||
                 (hits[s].start == best->start && hits[s].rule < best->rule)))
                best = &hits[s];
            if (s < groups && hits[s].status == Hit::Failed)
                groupFailed = true;
        }
        if (!best)
            break;
        const Hit hit = *best;
        if (runs && hit.start > column)
            append(hit.start - column, mainStyle);
        const CSyntaxRegionRule* region = regions[hit.rule];
        if (!region) {
            // Never empty: keyword and match rules do not match empty texts.
            if (runs)
                append(hit.end - hit.start, styleOf(hit.rule));
            column = hit.end;
            continue;
        }
        column = hit.end;
        const unsigned end = regionEnd(region, text, column);
        if (end > 0) {
            if (runs)
                append(hit.end - hit.start + end, styleOf(hit.rule));
            column += end;
            continue;
        }
        if (runs)
            append(hit.end - hit.start + (length - column), styleOf(hit.rule));
        column = length;
        result = static_cast<int>(hit.rule);
        break;
    }
    if (runs)
        append(length - column, mainStyle);
    return result;
}

CSyntaxHighlighter::CSyntaxHighlighter(CTextDocument* document, CTextStyles* styles)
    : d(std::make_unique<Impl>(this, document, styles))
{
    document->setSyntaxHighlighter(this);
}

CSyntaxHighlighter::~CSyntaxHighlighter() = default;

CSyntaxHighlighter::Impl::Impl(CSyntaxHighlighter* owner, CTextDocument* document,
                               CTextStyles* styles)
    : owner(owner), document(document), styles(styles)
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
    d->groups = d->members = 0;
    d->combined.clear();
    d->keywords.reset();
    d->rules.clear();
    d->regions.clear();
    d->styleNames.clear();
    d->sourcesBuilt = false;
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
