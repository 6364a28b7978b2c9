// A regular expression of a language file, analysed once when the language
// is loaded into what a line scan needs: nodes that the editor's own matcher
// walks (CPatternMatcher), the characters a match can begin with, what must
// hold before a column for a match to begin there, and how a match depends
// on the column its search starts from. Expressions that use what the
// matcher does not do (back-references, recursion, conditionals, inline
// options, \K, verbs, quoting and rarer escapes) get no program: Boost
// searches them.
#pragma once

#include "ce/text/CWideRegexTraits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ce {

class CPatternProgram
{
public:
    // A set of characters as Boost decides it for one atom of the pattern
    // (a character, an escape, a bracket expression, '.'): the ASCII ones
    // in a table filled when it is built, any other asked of Boost when it is
    // first met.
    class CharSet
    {
    public:
        CharSet(const std::wstring& atom, bool ignoreCase);
        bool contains(wchar_t c) const
        {
            const unsigned u = static_cast<std::uint16_t>(c);
            return u < 128 ? ((m_ascii[u >> 6] >> (u & 63)) & 1) != 0 : containsOther(c);
        }
        const std::array<std::uint64_t, 2>& ascii() const { return m_ascii; }
        // Whether it holds one ASCII character and nothing else (a literal
        // that has no other case).
        bool asciiOnly() const { return m_asciiOnly; }

    private:
        bool containsOther(wchar_t c) const;

        WideRegex m_regex;
        std::array<std::uint64_t, 2> m_ascii{};
        bool m_asciiOnly = false;
        // Boost's answers for characters met so far, by their low byte: the
        // character shifted left by one, plus one when it is in the set (0: none).
        mutable std::array<std::uint32_t, 256> m_other{};
    };

    // The ASCII characters of a set of characters, every other one allowed.
    struct Firsts
    {
        std::array<std::uint64_t, 2> ascii{};
        std::vector<int> sets;   // the sets they come from
        bool atEnd = false;      // ... or the text's end ($, \z)
        bool separators = false; // ... or a line separator ($)
        bool contains(wchar_t c) const
        {
            const unsigned u = static_cast<std::uint16_t>(c);
            return u >= 128 || ((ascii[u >> 6] >> (u & 63)) & 1) != 0;
        }
    };

    enum class Kind : std::uint8_t {
        Set,
        Group,
        Alternatives,
        Repeat,
        Atomic,
        Ahead,
        Behind,
        Assert
    };
    enum class Assertion : std::uint8_t {
        LineStart,       // ^
        LineEnd,         // $
        WordBoundary,    // \b
        NotWordBoundary, // \B
        WordStart,       // \<
        WordEnd,         // \>
        TextStart,       // \A \`
        TextEnd,         // \z \'
        SearchStart      // \G
    };
    enum class Greed : std::uint8_t { Greedy, Lazy, Possessive };

    // One node; the nodes of a sequence are linked by `next` (-1 ends it).
    struct Node
    {
        // What a step of the matcher reads first comes first.
        Kind kind = Kind::Set;
        Greed greed = Greed::Greedy; // Repeat
        Assertion assertion = Assertion::LineStart;
        bool negated = false;      // Ahead, Behind
        bool singleSet = false;    // Repeat whose body is one Set
        // Repeat whose body is one Atomic, or (not lazy) whose body matches
        // in one way only from any column: its rounds are matched alone.
        bool atomicRounds = false;
        // Whether a match of the sequence from this node may begin at the
        // text's end, or anywhere (it may match nothing wherever it is) ...
        bool chainAtEnd = false;
        bool chainAnywhere = false;
        int next = -1;
        int body = -1;                        // Group, Repeat, Atomic, Ahead, Behind
        int set = -1;                         // Set
        unsigned min = 1, max = 1;            // Repeat
        unsigned width = 0;                   // Behind: the characters it looks back over
        std::array<std::uint64_t, 2> ascii{}; // Set: its ASCII characters
        // ... and the ASCII characters it may begin with.
        std::array<std::uint64_t, 2> chainFirsts{};
        std::vector<int> alternatives; // Alternatives: each one's first node, -1 when empty
    };

    // What must hold before column p for a match to begin there; each field
    // allows columns of one kind, and a match may begin where any allows it.
    struct Gate
    {
        bool atSearchStart = false;  // p is where the search starts
        bool atTextStart = false;    // p is the text's start (the line's, or the search's)
        bool afterSeparator = false; // the character before p is a line separator
        bool lookBehind = false;     // the character before p is one of `before`
        Firsts before;
    };

    // Null when the matcher does not do everything the pattern asks (see
    // above). `regex` is the pattern compiled by Boost with the same case
    // flag.
    static std::unique_ptr<const CPatternProgram> compile(const std::wstring& pattern,
                                                          bool ignoreCase, const WideRegex& regex);

    const std::vector<Node>& nodes() const { return m_nodes; }
    const CharSet& set(int index) const { return *m_sets[static_cast<std::size_t>(index)]; }
    int start() const { return m_start; }
    // Whether a match may begin anywhere (firsts() then mean nothing).
    bool beginsAnywhere() const { return m_anywhere; }
    const Firsts& firsts() const { return m_firsts; }
    // Whether every match asks something of the columns before it (gate()).
    bool gated() const { return m_gated; }
    const Gate& gate() const { return m_gate; }
    // Whether every match looks first at one character before it, and the
    // characters that may stand there (none where a match begins the text).
    bool looksBehind() const { return m_looksBehind; }
    const Firsts& behind() const { return m_behind; }
    // Whether a match may begin with `c`, by the sets its first character
    // comes from.
    bool mayBeginWith(wchar_t c) const;
    // Whether matches depend on the search start beyond what the character
    // before it says (\G; and where the text begins at the search start, ^, $
    // and \B), or on whether the character before it is a word character
    // (\b, \<, \> where the text begins at the search start).
    bool dependsOnSearchStart(bool seesLine) const;
    bool dependsOnWordBefore(bool seesLine) const;
    // Whether a way through the pattern may be cut off by what it finds or
    // keeps elsewhere: a negated look-around, an atomic group, a possessive
    // repeat. A test that passes both ways can then make a match that would
    // be found fail (CPatternMatcher::search with anyStart).
    bool commits() const;
    // False where no match can lie in text[from, length): every match takes
    // a character of some set that none of those characters is in.
    bool mayMatchIn(const wchar_t* text, std::size_t from, std::size_t length) const;
    // The word-character test of \b, \<, \>, \B: the one of Boost's traits.
    bool isWordChar(wchar_t c) const { return m_regex.get_traits().isctype(c, m_wordMask); }
    static bool isSeparator(wchar_t c)
    {
        const auto u = static_cast<std::uint16_t>(c);
        return u == L'\n' || u == L'\r' || u == L'\f' || u == 0x2028 || u == 0x2029 || u == 0x85;
    }

    // Index just past the bracket expression that starts at p[i] == '[': a
    // leading '^' or ']' and escapes inside it are literal, [:class:], [=e=]
    // and [.c.] are skipped whole.
    static std::size_t bracketEnd(const std::wstring& p, std::size_t i);

private:
    class Parser;
    friend class Parser;

    CPatternProgram() = default;
    const Node& node(int index) const;
    bool fixedWidth(int first, unsigned& width) const;
    bool nullable(int node) const;
    bool sequenceNullable(int first) const;
    bool oneWay(int first, std::vector<std::int8_t>& known) const;
    bool sequenceOneWay(int first, std::vector<std::int8_t>& known) const;
    bool oneWayChoice(const Node& alternatives, std::vector<std::int8_t>& known) const;
    bool addFirsts(int first, Firsts& firsts) const;
    void chain(int first, std::vector<bool>& chained);
    bool gateOf(int first, Gate& gate) const;
    bool requiredOf(int first, Firsts& required) const;
    int flatten(int first);
    void analyse();

    std::vector<Node> m_nodes;
    std::vector<std::unique_ptr<CharSet>> m_sets;
    int m_start = -1;
    bool m_anywhere = false;
    Firsts m_firsts;
    bool m_looksBehind = false;
    Firsts m_behind;
    bool m_hasRequired = false; // every match takes a character of m_required
    Firsts m_required;
    bool m_gated = false;
    Gate m_gate;
    WideRegex m_regex; // whose traits test word characters
    CWideRegexTraits::char_class_type m_wordMask = 0;
};

} // namespace ce
