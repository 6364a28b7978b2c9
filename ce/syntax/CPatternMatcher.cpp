#include "ce/syntax/CPatternMatcher.h"

#include "ce/syntax/CPatternProgram.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace ce {

namespace {

typedef CPatternProgram::Node Node;
typedef CPatternProgram::Kind Kind;
typedef CPatternProgram::Assertion Assertion;
typedef CPatternProgram::Greed Greed;

// What to do once a sequence of nodes has matched: go on after a group or
// an alternative, try another round of a repeat, or accept.
struct Continuation
{
    int node;                 // -1: accept; nthEnd: see Search::roundEnd
    const Continuation* next; // the continuation of that node
    unsigned count;           // Repeat: rounds matched so far
    std::size_t* end;         // accept: where a sub-match ends (null: the whole match)
};

constexpr int nthEnd = -2;

// Whether a match may begin at p, by the character there and what the
// program's gate asks of the column (the arguments are the search's).
bool mayBeginAt(const CPatternProgram& program, const wchar_t* text, std::size_t length,
                std::size_t backstop, std::size_t from, std::size_t p, bool notNull, bool anyStart)
{
    const bool anywhere = program.beginsAnywhere();
    if (p < length ? !anywhere && !program.firsts().contains(text[p])
                   : (!anywhere && !program.firsts().atEnd) || notNull)
        return false;
    if (!program.gated())
        return true;
    const CPatternProgram::Gate& gate = program.gate();
    if ((gate.atSearchStart && (p == from || anyStart)) ||
        (gate.atTextStart && (p == backstop || (anyStart && backstop == from))))
        return true;
    if (p <= backstop)
        return false;
    const wchar_t before = text[p - 1];
    return (gate.afterSeparator && CPatternProgram::isSeparator(before)) ||
           (gate.lookBehind && gate.before.contains(before));
}

// Where the rounds of atomic repeats end, kept as a stack: the first ends in
// place, so a search whose repeats take few rounds allocates nothing.
class RoundEnds
{
public:
    std::size_t size() const { return m_size; }
    std::size_t operator[](std::size_t i) const
    {
        return i < inPlace ? m_first[i] : m_more[i - inPlace];
    }
    void push(std::size_t end)
    {
        if (m_size < inPlace)
            m_first[m_size] = end;
        else if (m_size - inPlace < m_more.size())
            m_more[m_size - inPlace] = end;
        else
            m_more.push_back(end);
        ++m_size;
    }
    // To `size`, no more than there are.
    void shrink(std::size_t size) { m_size = size; }

private:
    static constexpr std::size_t inPlace = 64;
    std::size_t m_size = 0;
    std::size_t m_first[inPlace];
    std::vector<std::size_t> m_more; // the ends beyond the first, kept for reuse
};

// One search: the text, its bounds and the work done.
class Search
{
public:
    Search(const CPatternProgram& program, const wchar_t* text, std::size_t length,
           std::size_t backstop, std::size_t from, bool notNull, bool anyStart,
           std::size_t& budget)
        : m_program(program), m_nodes(program.nodes()), m_text(text), m_length(length),
          m_backstop(backstop), m_from(from), m_notNull(notNull), m_anyStart(anyStart),
          m_startsAtFrom(anyStart && backstop == from), m_budget(budget), m_left(budget),
          m_stackBase(reinterpret_cast<std::uintptr_t>(this))
    {
    }
    // The budget goes back to the caller as what is left of it.
    ~Search() { m_left = m_budget; }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    bool matchAt(std::size_t p, std::size_t& end);
    bool gaveUp() const { return m_gaveUp; }

private:
    const Node& node(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    bool spend(std::size_t steps);
    bool inSet(const Node& set, wchar_t c) const
    {
        const unsigned u = static_cast<std::uint16_t>(c);
        return u < 128 ? ((set.ascii[u >> 6] >> (u & 63)) & 1) != 0
                       : m_program.set(set.set).contains(c);
    }
    // Whether the sequence from node `index` may match at `pos` by its
    // first character (an empty sequence always may).
    bool mayStart(int index, std::size_t pos) const
    {
        if (index < 0)
            return true;
        const Node& n = node(index);
        if (n.chainAnywhere)
            return true;
        if (pos >= m_length)
            return n.chainAtEnd;
        const unsigned u = static_cast<std::uint16_t>(m_text[pos]);
        return u >= 128 || ((n.chainFirsts[u >> 6] >> (u & 63)) & 1) != 0;
    }
    bool run(int index, std::size_t pos, const Continuation* k);
    bool resume(const Continuation* k, std::size_t pos);
    bool holds(Assertion assertion, std::size_t pos) const;
    bool holdsExactly(Assertion assertion, std::size_t pos) const;
    bool holdsSomewhere(Assertion assertion, std::size_t pos) const;
    bool wordBefore(std::size_t pos) const;
    bool wordAt(std::size_t pos) const;
    bool sub(int body, std::size_t pos, std::size_t& end);
    bool repeat(int index, std::size_t pos, const Continuation* k);
    bool repeatSet(const Node& n, std::size_t pos, const Continuation* k);
    bool repeatAtomic(const Node& n, std::size_t pos, const Continuation* k);
    bool round(int index, unsigned count, std::size_t pos, const Continuation* k);
    bool deepRounds(int index, unsigned count, std::size_t pos, const Continuation* k);
    bool roundEnd(const Node& n, std::size_t pos, std::size_t nth, std::size_t& end);
    static bool passEnd(const Continuation* k, std::size_t pos);

    const CPatternProgram& m_program;
    const std::vector<Node>& m_nodes;
    const wchar_t* const m_text;
    const std::size_t m_length;
    const std::size_t m_backstop;
    const std::size_t m_from;
    const bool m_notNull;
    const bool m_anyStart;     // \G holds anywhere ...
    const bool m_startsAtFrom; // ... and so do the text's start and the word before it
    std::size_t m_budget;
    std::size_t& m_left;
    const std::uintptr_t m_stackBase; // the search lives on its caller's stack, which grows down
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    unsigned m_depth = 0;
    bool m_gaveUp = false;
    RoundEnds m_rounds;
};

// The nesting a search may reach, about 140 bytes of stack a level in an
// optimised build (about 1 KB under the address sanitizer). Beyond it the
// search gives up.
constexpr unsigned maxDepth = 2000;
// Each round of a repeated group that may match in more than one way nests
// one or two levels, which is the quickest way while few are nested. From
// this nesting on, rounds are walked without a level each (deepRounds), and
// what a round holds keeps the other half of maxDepth.
constexpr unsigned deepNesting = maxDepth / 2;
// What follows a repeat is matched inside it too, without a level of its
// own (counting them costs the line scan some 5 %): a run of repeats nests
// as deep as it is long. The stack a search has taken where it enters a
// repeat bounds that; it is beyond what maxDepth allows. Every other frame
// is a level or the return to one after its group, so no more than twice
// maxDepth frames come after the last repeat's check.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uintptr_t maxStack = 4 << 20;
#else
constexpr std::uintptr_t maxStack = 1 << 20;
#endif

bool Search::spend(std::size_t steps)
{
    if (steps > m_budget) {
        m_budget = 0;
        m_gaveUp = true;
        return false;
    }
    m_budget -= steps;
    return true;
}

bool Search::matchAt(std::size_t p, std::size_t& end)
{
    m_start = p;
    if (!run(m_program.start(), p, nullptr))
        return false;
    end = m_end;
    return true;
}

bool Search::wordBefore(std::size_t pos) const
{
    return pos > m_backstop && m_program.isWordChar(m_text[pos - 1]);
}

bool Search::wordAt(std::size_t pos) const
{
    return pos < m_length && m_program.isWordChar(m_text[pos]);
}

// As Boost's assertions, for a search without match flags of its own.
bool Search::holds(Assertion assertion, std::size_t pos) const
{
    return m_anyStart ? holdsSomewhere(assertion, pos) : holdsExactly(assertion, pos);
}

bool Search::holdsExactly(Assertion assertion, std::size_t pos) const
{
    switch (assertion) {
    case Assertion::LineStart: {
        if (pos == m_backstop)
            return true;
        const wchar_t before = m_text[pos - 1];
        return CPatternProgram::isSeparator(before) &&
               !(pos < m_length && before == L'\r' && m_text[pos] == L'\n');
    }
    case Assertion::LineEnd:
        if (pos == m_length)
            return true;
        if (!CPatternProgram::isSeparator(m_text[pos]))
            return false;
        return pos == m_backstop || !(m_text[pos - 1] == L'\r' && m_text[pos] == L'\n');
    case Assertion::WordBoundary:
        return wordAt(pos) != wordBefore(pos);
    case Assertion::NotWordBoundary:
        return pos < m_length && pos > m_backstop && wordAt(pos) == wordBefore(pos);
    case Assertion::WordStart:
        return wordAt(pos) && !wordBefore(pos);
    case Assertion::WordEnd:
        return wordBefore(pos) && !wordAt(pos);
    case Assertion::TextStart:
        return pos == m_backstop;
    case Assertion::TextEnd:
        return pos == m_length;
    case Assertion::SearchStart:
        return pos == m_from;
    }
    return false;
}

// Whether the assertion holds at `pos` in a search from `from` or from some
// later column (which is then the text's start too where backstop == from).
bool Search::holdsSomewhere(Assertion assertion, std::size_t pos) const
{
    if (assertion == Assertion::SearchStart)
        return true;
    if (!m_startsAtFrom || pos == m_backstop)
        return holdsExactly(assertion, pos);
    switch (assertion) {
    case Assertion::LineStart:
    case Assertion::TextStart:
        return true;
    case Assertion::LineEnd:
        return pos == m_length || CPatternProgram::isSeparator(m_text[pos]);
    case Assertion::WordBoundary:
    case Assertion::WordStart:
        return wordAt(pos) || holdsExactly(assertion, pos);
    default:
        return holdsExactly(assertion, pos);
    }
}

// The first match of a sequence alone from `pos` (an atomic group or a
// look-around); its end in `end`.
bool Search::sub(int body, std::size_t pos, std::size_t& end)
{
    const Continuation accept{-1, nullptr, 0, &end};
    return run(body, pos, &accept);
}

// Inline in its callers: a call here costs the line scan about 1 %.
inline __attribute__((always_inline)) bool Search::resume(const Continuation* k, std::size_t pos)
{
    if (!k) {
        if (m_notNull && pos == m_start)
            return false;
        m_end = pos;
        return true;
    }
    if (k->node < 0) {
        if (k->node == nthEnd)
            return passEnd(k, pos);
        *k->end = pos;
        return true;
    }
    const Node& n = node(k->node);
    if (n.kind == Kind::Repeat)
        return round(k->node, k->count, pos, k->next);
    return run(n.next, pos, k->next);
}

// Matches the sequence from node `index` at `pos`, then what `k` asks.
bool Search::run(int index, std::size_t pos, const Continuation* k)
{
    if (m_depth >= maxDepth)
        m_budget = 0;
    if (!spend(1))
        return false;
    for (;;) {
        if (index < 0)
            return resume(k, pos);
        const Node& n = node(index);
        switch (n.kind) {
        case Kind::Set: {
            if (pos >= m_length)
                return false;
            if (!inSet(n, m_text[pos]))
                return false;
            ++pos;
            index = n.next;
            continue;
        }
        case Kind::Assert:
            if (!holds(n.assertion, pos))
                return false;
            index = n.next;
            continue;
        case Kind::Group: {
            const Continuation after{index, k, 0, nullptr};
            ++m_depth;
            const bool matched = run(n.body, pos, &after);
            --m_depth;
            return matched;
        }
        case Kind::Alternatives: {
            const Continuation after{index, k, 0, nullptr};
            ++m_depth;
            for (int a : n.alternatives) {
                if (!mayStart(a, pos))
                    continue;
                if (run(a, pos, &after)) {
                    --m_depth;
                    return true;
                }
                if (m_gaveUp)
                    break;
            }
            --m_depth;
            return false;
        }
        case Kind::Atomic: {
            std::size_t end = 0;
            ++m_depth;
            const bool matched = sub(n.body, pos, end);
            --m_depth;
            if (!matched)
                return false;
            pos = end;
            index = n.next;
            continue;
        }
        case Kind::Ahead:
        case Kind::Behind: {
            std::size_t end = 0;
            bool matched = false;
            if (n.kind == Kind::Ahead || pos >= m_backstop + n.width) {
                const std::size_t at = n.kind == Kind::Ahead ? pos : pos - n.width;
                const Node* body = n.body >= 0 ? &node(n.body) : nullptr;
                if (!body) {
                    matched = true; // nothing inside: it matches the empty text
                } else if (body->kind == Kind::Set && body->next < 0) {
                    matched = at < m_length && inSet(*body, m_text[at]);
                } else {
                    ++m_depth;
                    matched = sub(n.body, at, end);
                    --m_depth;
                }
            }
            if (m_gaveUp || matched == n.negated)
                return false;
            index = n.next;
            continue;
        }
        case Kind::Repeat:
            return repeat(index, pos, k);
        }
    }
}

// A repeat of one set of characters: its rounds are the characters that
// follow, so the counts are tried from the longest (greedy) or the shortest
// (lazy) without a round each.
bool Search::repeatSet(const Node& n, std::size_t pos, const Continuation* k)
{
    const CPatternProgram::CharSet& set = m_program.set(node(n.body).set);
    std::size_t count = 0;
    const std::size_t most =
        n.max == UINT_MAX ? m_length - pos : std::min<std::size_t>(n.max, m_length - pos);
    if (n.greed == Greed::Lazy) {
        for (count = 0; count < n.min; ++count)
            if (count >= most || !set.contains(m_text[pos + count]))
                return false;
        for (;;) {
            if (mayStart(n.next, pos + count) && run(n.next, pos + count, k))
                return true;
            if (m_gaveUp || count >= most || !set.contains(m_text[pos + count]) || !spend(1))
                return false;
            ++count;
        }
    }
    while (count < most && set.contains(m_text[pos + count]))
        ++count;
    if (!spend(count) || count < n.min)
        return false;
    if (n.greed == Greed::Possessive)
        return run(n.next, pos + count, k);
    for (std::size_t c = count + 1; c-- > n.min;) {
        if (mayStart(n.next, pos + c) && run(n.next, pos + c, k))
            return true;
        if (m_gaveUp)
            return false;
    }
    return false;
}

// A repeat of an atomic group, or of a body that matches in one way only:
// each round has one way to match, so the rounds are matched one after the
// other, and the counts tried from the most (greedy) or the fewest (lazy).
bool Search::repeatAtomic(const Node& n, std::size_t pos, const Continuation* k)
{
    const std::size_t base = m_rounds.size();
    m_rounds.push(pos);
    const Node& atomic = node(n.body);
    const int body = atomic.kind == Kind::Atomic && atomic.next < 0 ? atomic.body : n.body;
    std::size_t at = pos; // where the last round ended
    for (unsigned count = 0; count < n.max; ++count) {
        std::size_t end = 0;
        ++m_depth;
        const bool matched = mayStart(body, at) && sub(body, at, end);
        --m_depth;
        if (!matched)
            break;
        m_rounds.push(end);
        at = end;
    }
    const std::size_t rounds = m_rounds.size() - base - 1;
    bool matched = false;
    if (!m_gaveUp && rounds >= n.min) {
        if (n.greed == Greed::Possessive) {
            matched = run(n.next, at, k);
        } else {
            for (std::size_t i = 0; i <= rounds - n.min && !matched && !m_gaveUp; ++i) {
                const std::size_t count = n.greed == Greed::Lazy ? n.min + i : rounds - i;
                matched = run(n.next, m_rounds[base + count], k);
            }
        }
    }
    m_rounds.shrink(base);
    return matched;
}

bool Search::repeat(int index, std::size_t pos, const Continuation* k)
{
    const char here = 0; // where the stack is now
    if (m_stackBase - reinterpret_cast<std::uintptr_t>(&here) > maxStack) {
        m_budget = 0;
        m_gaveUp = true;
        return false;
    }
    const Node& n = node(index);
    if (n.singleSet)
        return repeatSet(n, pos, k);
    if (n.atomicRounds)
        return repeatAtomic(n, pos, k);
    if (n.greed != Greed::Possessive)
        return round(index, 0, pos, k);
    // As many rounds as match, given back never: the greedy repeat alone.
    std::size_t end = 0;
    const Continuation accept{-1, nullptr, 0, &end};
    ++m_depth;
    const bool matched = round(index, 0, pos, &accept);
    --m_depth;
    return matched && run(n.next, end, k);
}

// After `count` rounds of a repeat, ending at `pos`: another round first
// (greedy) or last (lazy), else what follows the repeat. A possessive repeat
// comes here as greedy, with the acceptance of its sub-match as `k`.
bool Search::round(int index, unsigned count, std::size_t pos, const Continuation* k)
{
    if (m_depth >= deepNesting)
        return deepRounds(index, count, pos, k);
    const Node& n = node(index);
    const bool another = count < n.max;
    const bool enough = count >= n.min;
    // where the repeat ends: after it, or (possessive) the sub-match's accept
    const Continuation* const rest = k;
    const auto onward = [&]() {
        return n.greed == Greed::Possessive ? resume(rest, pos) : run(n.next, pos, rest);
    };
    const auto more = [&]() {
        if (!mayStart(n.body, pos))
            return false;
        const Continuation next{index, k, count + 1, nullptr};
        ++m_depth;
        const bool matched = run(n.body, pos, &next);
        --m_depth;
        return matched;
    };
    if (n.greed == Greed::Lazy) {
        if (enough && onward())
            return true;
        return !m_gaveUp && another && more();
    }
    if (another && more())
        return true;
    return !m_gaveUp && enough && onward();
}

// The acceptance roundEnd hands a body: k->end[0] ends still to pass by,
// then k->end[1] is the one. Out of line: resume() stays small.
__attribute__((noinline)) bool Search::passEnd(const Continuation* k, std::size_t pos)
{
    if (k->end[0] == 0) {
        k->end[1] = pos;
        return true;
    }
    --k->end[0];
    return false;
}

// The nth end (from 0) of a round of repeat `n` at `pos`, in the order a
// match of its body finds them; false where it has no more.
bool Search::roundEnd(const Node& n, std::size_t pos, std::size_t nth, std::size_t& end)
{
    if (!mayStart(n.body, pos))
        return false;
    std::size_t wanted[2] = {nth, 0};
    const Continuation collect{nthEnd, nullptr, 0, wanted};
    ++m_depth;
    const bool found = run(n.body, pos, &collect);
    --m_depth;
    end = wanted[1];
    return found;
}

// round() where the search already nests deep: the same trials in the same
// order, walked with a stack of rounds instead of a level of nesting each,
// so a repeat of a group whose rounds may match in more than one way,
// (?:a|ab)* or (?:\w+\s*)*, takes any number of rounds within the budget.
// A round goes on from its body's first end; where what follows fails, the
// body is matched again for its next end (a body holds nothing a later
// round reads, and never matches nothing). Out of line: round() stays small.
__attribute__((noinline)) bool Search::deepRounds(int index, unsigned count, std::size_t pos,
                                                 const Continuation* k)
{
    const Node& n = node(index);
    const bool lazy = n.greed == Greed::Lazy;
    const auto onward = [&](std::size_t at) {
        return n.greed == Greed::Possessive ? resume(k, at) : run(n.next, at, k);
    };
    // Each round walked: where it begins, how many came before it, and how
    // many ends of the round after it were tried.
    struct DeepRound
    {
        std::size_t pos;
        std::size_t tried;
        unsigned count;
    };
    std::vector<DeepRound> rounds;
    bool matched = false;
    bool enter = true;
    for (;;) {
        if (enter) {
            // A lazy repeat tries what follows before another round.
            if (lazy && count >= n.min && onward(pos)) {
                matched = true;
                break;
            }
            if (m_gaveUp)
                break;
            rounds.push_back(DeepRound{pos, 0, count});
        }
        const DeepRound current = rounds.back();
        std::size_t end = 0;
        if (current.count < n.max && roundEnd(n, current.pos, current.tried, end)) {
            ++rounds.back().tried;
            pos = end;
            count = current.count + 1;
            enter = true;
            continue;
        }
        if (m_gaveUp)
            break;
        if (!lazy && current.count >= n.min && onward(current.pos)) {
            matched = true;
            break;
        }
        if (m_gaveUp)
            break;
        rounds.pop_back();
        if (rounds.empty())
            break;
        enter = false;
    }
    return matched;
}

} // namespace

CPatternMatcher::Result CPatternMatcher::search(const CPatternProgram& program, const wchar_t* text,
                                                std::size_t length, std::size_t backstop,
                                                std::size_t from, bool anchored, bool notNull,
                                                bool anyStart, std::size_t& matchStart,
                                                std::size_t& matchEnd, std::size_t& budget)
{
    if (budget == 0)
        return TooComplex;
    if (from > length)
        return None;
    Search search(program, text, length, backstop, from, notNull, anyStart, budget);
    // A pattern whose every match begins where the search or the text does
    // has one column to try.
    const CPatternProgram::Gate& gate = program.gate();
    const bool oneColumn =
        anchored || (program.gated() && !anyStart && !gate.afterSeparator && !gate.lookBehind);
    const std::size_t last = oneColumn ? from : length;
    const CPatternProgram::Firsts& firsts = program.firsts();
    const bool skip = !program.beginsAnywhere();
    for (std::size_t p = from; p <= last; ++p) {
        if (skip) {
            while (p < last && !firsts.contains(text[p]))
                ++p;
            if (p >= length && !firsts.atEnd)
                break;
        }
        if (!mayBeginAt(program, text, length, backstop, from, p, notNull, anyStart))
            continue;
        if (search.matchAt(p, matchEnd)) {
            matchStart = p;
            return Found;
        }
        if (search.gaveUp())
            return TooComplex;
    }
    return None;
}

CPatternMatcher::Result CPatternMatcher::matchAt(const CPatternProgram& program,
                                                 const wchar_t* text, std::size_t length,
                                                 std::size_t backstop, std::size_t from,
                                                 std::size_t p, bool notNull, std::size_t& matchEnd,
                                                 std::size_t& budget)
{
    if (budget == 0)
        return TooComplex;
    if (!mayBeginAt(program, text, length, backstop, from, p, notNull, false))
        return None;
    Search search(program, text, length, backstop, from, notNull, false, budget);
    if (search.matchAt(p, matchEnd))
        return Found;
    return search.gaveUp() ? TooComplex : None;
}

} // namespace ce
