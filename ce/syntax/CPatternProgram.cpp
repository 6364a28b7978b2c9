#include "ce/syntax/CPatternProgram.h"

#include "ce/syntax/CSyntaxPattern.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <map>

namespace ce {

namespace {

// Thrown by the parser at what the matcher does not do.
struct Unsupported
{
};

} // namespace

CPatternProgram::CharSet::CharSet(const std::wstring& atom, bool ignoreCase)
    : m_regex(CSyntaxPattern::compile(atom, ignoreCase))
{
    for (unsigned c = 0; c < 128; ++c) {
        const wchar_t w = static_cast<wchar_t>(c);
        if (boost::regex_match(&w, &w + 1, m_regex))
            m_ascii[c >> 6] |= std::uint64_t(1) << (c & 63);
    }
    // A character alone or an escaped punctuation character, which Boost
    // found to hold that character only among the ASCII ones.
    const wchar_t c = atom.back();
    const bool literal =
        (atom.size() == 1 && c != L'.') ||
        (atom.size() == 2 && atom[0] == L'\\' && c > L' ' && c < 128 &&
         !std::iswalnum(static_cast<wint_t>(c)));
    const bool letter = (c | 0x20) >= L'a' && (c | 0x20) <= L'z';
    m_asciiOnly = literal && c < 128 && !(ignoreCase && letter) &&
                  m_ascii[c >> 6] == std::uint64_t(1) << (c & 63) && m_ascii[1 - (c >> 6)] == 0;
}

bool CPatternProgram::CharSet::containsOther(wchar_t c) const
{
    const std::uint32_t u = static_cast<std::uint16_t>(c);
    std::uint32_t& known = m_other[u & 0xFF];
    if ((known >> 1) != u) {
        const bool in = boost::regex_match(&c, &c + 1, m_regex);
        known = u << 1 | (in ? 1 : 0);
    }
    return (known & 1) != 0;
}

std::size_t CPatternProgram::bracketEnd(const std::wstring& p, std::size_t i)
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

// Reads Perl syntax as Boost does, for the constructs the matcher does; at
// anything else it throws Unsupported.
class CPatternProgram::Parser
{
public:
    Parser(const std::wstring& pattern, bool ignoreCase, CPatternProgram& program)
        : m_p(pattern), m_ignoreCase(ignoreCase), m_program(program)
    {
    }

    int parse()
    {
        const int start = alternatives();
        if (m_i != m_p.size())
            throw Unsupported(); // an unmatched ')'
        return start;
    }

    unsigned marks() const { return m_marks; }

private:
    bool at(wchar_t c) const { return m_i < m_p.size() && m_p[m_i] == c; }
    wchar_t peek(std::size_t ahead) const
    {
        return m_i + ahead < m_p.size() ? m_p[m_i + ahead] : L'\0';
    }

    int add(const Node& node)
    {
        m_program.m_nodes.push_back(node);
        return static_cast<int>(m_program.m_nodes.size() - 1);
    }

    // The head of the alternatives up to an unmatched ')' or the end.
    int alternatives()
    {
        Node node;
        node.kind = Kind::Alternatives;
        node.alternatives.push_back(sequence());
        while (at(L'|')) {
            ++m_i;
            node.alternatives.push_back(sequence());
        }
        return node.alternatives.size() == 1 ? node.alternatives.front() : add(node);
    }

    int sequence()
    {
        int head = -1, tail = -1;
        while (m_i < m_p.size() && !at(L'|') && !at(L')')) {
            const int node = quantified(atom());
            if (head < 0)
                head = node;
            else
                m_program.m_nodes[static_cast<std::size_t>(tail)].next = node;
            tail = node;
        }
        return head;
    }

    int set(std::size_t first, std::size_t last)
    {
        const std::wstring atom = m_p.substr(first, last - first);
        const auto known = m_sets.find(atom);
        Node node;
        node.kind = Kind::Set;
        if (known != m_sets.end()) {
            node.set = known->second;
        } else {
            m_program.m_sets.push_back(std::make_unique<CharSet>(atom, m_ignoreCase));
            node.set = static_cast<int>(m_program.m_sets.size() - 1);
            m_sets.emplace(atom, node.set);
        }
        m_i = last;
        return add(node);
    }

    int assertion(Assertion a, std::size_t length)
    {
        Node node;
        node.kind = Kind::Assert;
        node.assertion = a;
        m_i += length;
        return add(node);
    }

    int atom()
    {
        const wchar_t c = m_p[m_i];
        switch (c) {
        case L'(':
            return group();
        case L'[': {
            const std::size_t end = bracketEnd(m_p, m_i);
            if (m_p[end - 1] != L']' || end == m_i + 1)
                throw Unsupported();
            // A range that ends in '[' before ':', '=' or '.' ([--[:punct:]])
            // Boost reads otherwise than a class; such sets are left to it.
            for (std::size_t j = m_i + 2; j + 2 < end; ++j)
                if (m_p[j] == L'-' && m_p[j + 1] == L'[' &&
                    (m_p[j + 2] == L':' || m_p[j + 2] == L'=' || m_p[j + 2] == L'.'))
                    throw Unsupported();
            return set(m_i, end);
        }
        case L'^':
            return assertion(Assertion::LineStart, 1);
        case L'$':
            return assertion(Assertion::LineEnd, 1);
        case L'\\':
            return escape();
        case L'*':
        case L'+':
        case L'?':
        case L'{':
            throw Unsupported();
        default:
            return set(m_i, m_i + 1);
        }
    }

    int escape()
    {
        const wchar_t e = peek(1);
        switch (e) {
        case L'b':
            return assertion(Assertion::WordBoundary, 2);
        case L'B':
            return assertion(Assertion::NotWordBoundary, 2);
        case L'<':
            return assertion(Assertion::WordStart, 2);
        case L'>':
            return assertion(Assertion::WordEnd, 2);
        case L'A':
        case L'`':
            return assertion(Assertion::TextStart, 2);
        case L'z':
        case L'\'':
            return assertion(Assertion::TextEnd, 2);
        case L'G':
            return assertion(Assertion::SearchStart, 2);
        case L'w':
        case L'W':
        case L's':
        case L'S':
        case L'd':
        case L'D':
        case L't':
        case L'n':
        case L'r':
        case L'f':
            return set(m_i, m_i + 2);
        default:
            // an escaped punctuation character stands for itself
            if (e > L' ' && e < 128 && !std::iswalnum(static_cast<wint_t>(e)))
                return set(m_i, m_i + 2);
            throw Unsupported();
        }
    }

    int group()
    {
        Node node;
        node.kind = Kind::Group;
        std::size_t head = 1;
        if (peek(1) == L'?') {
            const wchar_t k = peek(2);
            head = 3;
            if (k == L'>') {
                node.kind = Kind::Atomic;
            } else if (k == L'=' || k == L'!') {
                node.kind = Kind::Ahead;
                node.negated = k == L'!';
            } else if (k == L'<' && (peek(3) == L'=' || peek(3) == L'!')) {
                node.kind = Kind::Behind;
                node.negated = peek(3) == L'!';
                head = 4;
            } else if (k != L':') {
                throw Unsupported(); // named groups, options, conditionals, recursion, comments
            }
        } else if (peek(1) == L'*') {
            throw Unsupported(); // verbs
        } else {
            ++m_marks;
        }
        m_i += head;
        node.body = alternatives();
        if (!at(L')'))
            throw Unsupported();
        ++m_i;
        const int index = add(node);
        if (node.kind == Kind::Behind) {
            unsigned width = 0;
            if (!m_program.fixedWidth(node.body, width))
                throw Unsupported();
            m_program.m_nodes[static_cast<std::size_t>(index)].width = width;
        }
        return index;
    }

    bool number(unsigned& value)
    {
        const std::size_t first = m_i;
        value = 0;
        while (m_i < m_p.size() && m_p[m_i] >= L'0' && m_p[m_i] <= L'9') {
            if (value > 100000)
                throw Unsupported();
            value = value * 10 + static_cast<unsigned>(m_p[m_i] - L'0');
            ++m_i;
        }
        return m_i > first;
    }

    // The quantifier after an atom, if any, wrapped around it.
    int quantified(int atom)
    {
        if (m_i >= m_p.size())
            return atom;
        Node node;
        node.kind = Kind::Repeat;
        const wchar_t q = m_p[m_i];
        if (q == L'*') {
            node.min = 0;
            node.max = UINT_MAX;
        } else if (q == L'+') {
            node.max = UINT_MAX;
        } else if (q == L'?') {
            node.min = 0;
        } else if (q == L'{') {
            ++m_i;
            if (!number(node.min))
                throw Unsupported();
            node.max = node.min;
            if (at(L',')) {
                ++m_i;
                if (!number(node.max))
                    node.max = UINT_MAX;
            }
            if (!at(L'}') || node.max < node.min || node.max == 0)
                throw Unsupported();
        } else {
            return atom;
        }
        ++m_i;
        if (at(L'?')) {
            node.greed = Greed::Lazy;
            ++m_i;
        } else if (at(L'+')) {
            node.greed = Greed::Possessive;
            ++m_i;
        }
        if (at(L'*') || at(L'+') || at(L'?') || at(L'{'))
            throw Unsupported();
        const Node& body = m_program.m_nodes[static_cast<std::size_t>(atom)];
        // A repeat of what may match nothing has rules of its own; Boost keeps them.
        if (body.kind == Kind::Assert || body.kind == Kind::Ahead || body.kind == Kind::Behind ||
            m_program.nullable(atom))
            throw Unsupported();
        node.body = atom;
        return add(node);
    }

    const std::wstring& m_p;
    const bool m_ignoreCase;
    CPatternProgram& m_program;
    std::size_t m_i = 0;
    unsigned m_marks = 0;
    std::map<std::wstring, int> m_sets;
};

std::unique_ptr<const CPatternProgram>
CPatternProgram::compile(const std::wstring& pattern, bool ignoreCase, const WideRegex& regex)
{
    std::unique_ptr<CPatternProgram> program(new CPatternProgram());
    try {
        Parser parser(pattern, ignoreCase, *program);
        program->m_start = parser.parse();
        if (parser.marks() != regex.mark_count())
            return nullptr;
    } catch (const Unsupported&) {
        return nullptr;
    } catch (const std::exception&) {
        return nullptr; // an atom that Boost reads otherwise alone
    }
    program->m_regex = regex;
    const wchar_t w = L'w';
    program->m_wordMask = regex.get_traits().lookup_classname(&w, &w + 1);
    program->analyse();
    return std::unique_ptr<const CPatternProgram>(std::move(program));
}

const CPatternProgram::Node& CPatternProgram::node(int index) const
{
    return m_nodes[static_cast<std::size_t>(index)];
}

bool CPatternProgram::nullable(int index) const
{
    const Node& n = node(index);
    switch (n.kind) {
    case Kind::Set:
        return false;
    case Kind::Group:
    case Kind::Atomic:
        return sequenceNullable(n.body);
    case Kind::Alternatives:
        for (int a : n.alternatives)
            if (sequenceNullable(a))
                return true;
        return false;
    case Kind::Repeat:
        return n.min == 0 || sequenceNullable(n.body);
    default:
        return true; // assertions take no characters
    }
}

bool CPatternProgram::sequenceNullable(int first) const
{
    for (int n = first; n >= 0; n = node(n).next)
        if (!nullable(n))
            return false;
    return true;
}

// Whether the sequence matches in one way only from any column (one end at
// most): each node takes one character, tests without taking any, commits to
// its first match, or is a choice of one such way by its first character.
// `known` holds the answers found so far by the sequence's first node (-1:
// not yet), so that nested sequences are walked once.
bool CPatternProgram::oneWay(int first, std::vector<std::int8_t>& known) const
{
    if (first < 0)
        return true;
    std::int8_t& answer = known[static_cast<std::size_t>(first)];
    if (answer < 0)
        answer = sequenceOneWay(first, known) ? 1 : 0;
    return answer == 1;
}

bool CPatternProgram::sequenceOneWay(int first, std::vector<std::int8_t>& known) const
{
    for (int index = first; index >= 0; index = node(index).next) {
        const Node& n = node(index);
        switch (n.kind) {
        case Kind::Set:
        case Kind::Assert:
        case Kind::Ahead:
        case Kind::Behind:
        case Kind::Atomic:
            break;
        case Kind::Group: // an empty one: groups with a body are flattened
            if (n.body >= 0)
                return false;
            break;
        case Kind::Repeat:
            if (n.greed != Greed::Possessive && (n.min != n.max || !oneWay(n.body, known)))
                return false;
            break;
        case Kind::Alternatives:
            if (!oneWayChoice(n, known))
                return false;
            break;
        }
    }
    return true;
}

// Whether at most one of the alternatives may match from any column, each in
// one way: each takes a first character of a set of its own, before which it
// only tests, and no two of those sets share a character (no two share an
// ASCII one, and all but one at most hold one ASCII character alone).
bool CPatternProgram::oneWayChoice(const Node& alternatives,
                                   std::vector<std::int8_t>& known) const
{
    std::array<std::uint64_t, 2> taken{};
    bool wide = false; // a set that may hold other than one ASCII character
    for (int a : alternatives.alternatives) {
        int index = a;
        while (index >= 0 && (node(index).kind == Kind::Assert || node(index).kind == Kind::Ahead ||
                              node(index).kind == Kind::Behind))
            index = node(index).next;
        if (index < 0 || node(index).kind != Kind::Set || !oneWay(a, known))
            return false;
        const CharSet& first = set(node(index).set);
        if ((first.ascii()[0] & taken[0]) != 0 || (first.ascii()[1] & taken[1]) != 0 ||
            (!first.asciiOnly() && wide))
            return false;
        taken[0] |= first.ascii()[0];
        taken[1] |= first.ascii()[1];
        wide = wide || !first.asciiOnly();
    }
    return true;
}

bool CPatternProgram::fixedWidth(int first, unsigned& width) const
{
    width = 0;
    for (int index = first; index >= 0; index = node(index).next) {
        const Node& n = node(index);
        unsigned w = 0;
        switch (n.kind) {
        case Kind::Set:
            w = 1;
            break;
        case Kind::Group:
        case Kind::Atomic:
            if (!fixedWidth(n.body, w))
                return false;
            break;
        case Kind::Alternatives:
            for (std::size_t a = 0; a < n.alternatives.size(); ++a) {
                unsigned each = 0;
                if (!fixedWidth(n.alternatives[a], each) || (a > 0 && each != w))
                    return false;
                w = each;
            }
            break;
        case Kind::Repeat:
            if (n.min != n.max || !fixedWidth(n.body, w))
                return false;
            w *= n.min;
            break;
        default:
            break;
        }
        width += w;
        if (width > 100000)
            return false;
    }
    return true;
}

// Adds the characters the sequence's matches may begin with; true when it
// may match nothing wherever it is, so that what follows it counts too.
bool CPatternProgram::addFirsts(int first, Firsts& firsts) const
{
    for (int index = first; index >= 0; index = node(index).next) {
        const Node& n = node(index);
        switch (n.kind) {
        case Kind::Set:
            for (std::size_t w = 0; w < firsts.ascii.size(); ++w)
                firsts.ascii[w] |= set(n.set).ascii()[w];
            if (std::find(firsts.sets.begin(), firsts.sets.end(), n.set) == firsts.sets.end())
                firsts.sets.push_back(n.set);
            return false;
        case Kind::Group:
        case Kind::Atomic:
            if (!addFirsts(n.body, firsts))
                return false;
            break;
        case Kind::Alternatives: {
            bool any = false;
            for (int a : n.alternatives)
                any = addFirsts(a, firsts) || any;
            if (!any)
                return false;
            break;
        }
        case Kind::Repeat:
            if (!addFirsts(n.body, firsts) && n.min > 0)
                return false;
            break;
        case Kind::Assert:
            if (n.assertion == Assertion::LineEnd || n.assertion == Assertion::TextEnd) {
                // holds only before a line separator, or at the end
                firsts.atEnd = true;
                if (n.assertion == Assertion::LineEnd) {
                    firsts.separators = true;
                    for (const wchar_t c : {L'\n', L'\r', L'\f'})
                        firsts.ascii[0] |= std::uint64_t(1) << c;
                }
                return false;
            }
            break;
        default:
            break; // takes no characters
        }
    }
    return true;
}

// Fills in what the matches of the sequence from `first`, and of each
// sequence that is the tail of it, may begin with (chainFirsts, chainAtEnd,
// chainAnywhere), as addFirsts finds it, each node once: from the last node
// back, a node's own part and, where it may match nothing, the part of the
// node after it. A sequence's nodes have higher indices than the bodies
// inside them, so the recursion goes as deep as the groups nest.
void CPatternProgram::chain(int first, std::vector<bool>& chained)
{
    std::vector<int> pending;
    for (int index = first; index >= 0 && !chained[static_cast<std::size_t>(index)];
         index = node(index).next)
        pending.push_back(index);
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        Node& n = m_nodes[static_cast<std::size_t>(*it)];
        std::array<std::uint64_t, 2> ascii{};
        bool atEnd = false;
        // Adds what the sequence from `body` may begin with; true when it may
        // match nothing.
        const auto add = [&](int body) {
            if (body < 0)
                return true;
            chain(body, chained);
            const Node& b = node(body);
            ascii[0] |= b.chainFirsts[0];
            ascii[1] |= b.chainFirsts[1];
            atEnd = atEnd || b.chainAtEnd;
            return b.chainAnywhere;
        };
        bool empty = true; // whether the node may match nothing
        switch (n.kind) {
        case Kind::Set:
            ascii = set(n.set).ascii();
            empty = false;
            break;
        case Kind::Group:
        case Kind::Atomic:
            empty = add(n.body);
            break;
        case Kind::Alternatives:
            empty = false;
            for (int a : n.alternatives)
                empty = add(a) || empty;
            break;
        case Kind::Repeat:
            empty = add(n.body) || n.min == 0;
            break;
        case Kind::Assert:
            if (n.assertion == Assertion::LineEnd || n.assertion == Assertion::TextEnd) {
                atEnd = true;
                if (n.assertion == Assertion::LineEnd)
                    for (const wchar_t c : {L'\n', L'\r', L'\f'})
                        ascii[0] |= std::uint64_t(1) << c;
                empty = false;
            }
            break;
        default:
            break; // takes no characters
        }
        n.chainAnywhere = empty && add(n.next);
        n.chainFirsts = ascii;
        n.chainAtEnd = atEnd;
        chained[static_cast<std::size_t>(*it)] = true;
    }
}

// Merges into `gate` what the sequence asks before its first character;
// false when some way through it asks nothing.
bool CPatternProgram::gateOf(int first, Gate& gate) const
{
    for (int index = first; index >= 0; index = node(index).next) {
        const Node& n = node(index);
        switch (n.kind) {
        case Kind::Assert:
            if (n.assertion == Assertion::SearchStart) {
                gate.atSearchStart = true;
                return true;
            }
            if (n.assertion == Assertion::TextStart || n.assertion == Assertion::LineStart) {
                gate.atTextStart = true;
                gate.afterSeparator = gate.afterSeparator || n.assertion == Assertion::LineStart;
                return true;
            }
            break; // a condition the gate leaves to the matcher
        case Kind::Ahead:
            break;
        case Kind::Behind: {
            const Node& body = n.body >= 0 ? node(n.body) : n;
            if (n.negated || n.width != 1 || n.body < 0 || body.kind != Kind::Set || body.next >= 0)
                break;
            gate.lookBehind = true;
            for (std::size_t w = 0; w < gate.before.ascii.size(); ++w)
                gate.before.ascii[w] |= set(body.set).ascii()[w];
            return true;
        }
        case Kind::Group:
        case Kind::Atomic:
            return gateOf(n.body, gate);
        case Kind::Alternatives:
            for (int a : n.alternatives)
                if (!gateOf(a, gate))
                    return false;
            return true;
        default:
            return false;
        }
    }
    return false;
}

// Adds to `required` the sets of a character that every match of the
// sequence takes; false when there is no such character.
bool CPatternProgram::requiredOf(int first, Firsts& required) const
{
    for (int index = first; index >= 0; index = node(index).next) {
        const Node& n = node(index);
        switch (n.kind) {
        case Kind::Set:
            required.ascii[0] |= n.ascii[0];
            required.ascii[1] |= n.ascii[1];
            required.sets.push_back(n.set);
            return true;
        case Kind::Group:
        case Kind::Atomic:
            if (requiredOf(n.body, required))
                return true;
            break;
        case Kind::Repeat:
            if (n.min > 0 && requiredOf(n.body, required))
                return true;
            break;
        case Kind::Alternatives: {
            Firsts each;
            bool all = true;
            for (int a : n.alternatives)
                all = all && requiredOf(a, each);
            if (all) {
                required.ascii[0] |= each.ascii[0];
                required.ascii[1] |= each.ascii[1];
                required.sets.insert(required.sets.end(), each.sets.begin(), each.sets.end());
                return true;
            }
            break;
        }
        default:
            break; // takes no characters of the match
        }
    }
    return false;
}

bool CPatternProgram::mayMatchIn(const wchar_t* text, std::size_t from, std::size_t length) const
{
    if (!m_hasRequired)
        return true;
    for (std::size_t p = from; p < length; ++p) {
        const wchar_t c = text[p];
        if (static_cast<std::uint16_t>(c) < 128) {
            if (m_required.contains(c))
                return true;
            continue;
        }
        for (int s : m_required.sets)
            if (set(s).contains(c))
                return true;
    }
    return false;
}

bool CPatternProgram::dependsOnSearchStart(bool seesLine) const
{
    for (const Node& n : m_nodes) {
        if (n.kind == Kind::Behind && !seesLine)
            return true;
        if (n.kind != Kind::Assert)
            continue;
        if (n.assertion == Assertion::SearchStart)
            return true;
        if (!seesLine &&
            (n.assertion == Assertion::LineStart || n.assertion == Assertion::LineEnd ||
             n.assertion == Assertion::NotWordBoundary || n.assertion == Assertion::TextStart))
            return true;
    }
    return false;
}

bool CPatternProgram::dependsOnWordBefore(bool seesLine) const
{
    if (seesLine)
        return false;
    for (const Node& n : m_nodes)
        if (n.kind == Kind::Assert &&
            (n.assertion == Assertion::WordBoundary || n.assertion == Assertion::WordStart ||
             n.assertion == Assertion::WordEnd))
            return true;
    return false;
}

bool CPatternProgram::mayBeginWith(wchar_t c) const
{
    if (m_anywhere || static_cast<std::uint16_t>(c) < 128)
        return m_anywhere || m_firsts.contains(c);
    if (m_firsts.separators && isSeparator(c))
        return true;
    for (int s : m_firsts.sets)
        if (set(s).contains(c))
            return true;
    return false;
}

bool CPatternProgram::commits() const
{
    for (const Node& n : m_nodes)
        if (((n.kind == Kind::Ahead || n.kind == Kind::Behind) && n.negated) ||
            n.kind == Kind::Atomic || (n.kind == Kind::Repeat && n.greed == Greed::Possessive))
            return true;
    return false;
}

// Puts each group's nodes in its place (captures mean nothing here): the
// matcher then walks a group's nodes as those of the sequence around it.
int CPatternProgram::flatten(int first)
{
    int head = first, previous = -1;
    for (int index = first; index >= 0;) {
        Node& n = m_nodes[static_cast<std::size_t>(index)];
        const int next = n.next;
        if (n.body >= 0)
            n.body = flatten(n.body);
        for (int& a : n.alternatives)
            if (a >= 0)
                a = flatten(a);
        int last = index;
        if (n.kind == Kind::Group && n.body >= 0) {
            const int body = n.body;
            last = body;
            while (node(last).next >= 0)
                last = node(last).next;
            m_nodes[static_cast<std::size_t>(last)].next = next;
            if (previous < 0)
                head = body;
            else
                m_nodes[static_cast<std::size_t>(previous)].next = body;
        }
        previous = last;
        index = next;
    }
    return head;
}

void CPatternProgram::analyse()
{
    m_start = flatten(m_start);
    for (Node& n : m_nodes)
        if (n.kind == Kind::Set)
            n.ascii = set(n.set).ascii();
    std::vector<bool> chained(m_nodes.size(), false);
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        chain(static_cast<int>(i), chained);
    std::vector<std::int8_t> oneWays(m_nodes.size(), -1);
    for (Node& n : m_nodes) {
        if (n.kind == Kind::Repeat) {
            const Node& body = node(n.body);
            n.singleSet = body.kind == Kind::Set && body.next < 0;
            n.atomicRounds = (body.kind == Kind::Atomic && body.next < 0) ||
                             (!n.singleSet && n.greed != Greed::Lazy && oneWay(n.body, oneWays));
        }
    }
    m_anywhere = addFirsts(m_start, m_firsts);
    m_hasRequired = requiredOf(m_start, m_required);
    int head = m_start;
    while (head >= 0 && (node(head).kind == Kind::Assert || node(head).kind == Kind::Ahead))
        head = node(head).next;
    if (head >= 0 && node(head).kind == Kind::Behind && !node(head).negated &&
        node(head).width == 1) {
        const Node& body = node(node(head).body);
        if (body.kind == Kind::Set && body.next < 0) {
            m_looksBehind = true;
            m_behind.ascii = body.ascii;
        }
    }
    Gate gate;
    m_gated = gateOf(m_start, gate);
    if (m_gated)
        m_gate = gate;
}

} // namespace ce
