// One highlighting rule: the name of its style and a compiled wide regular
// expression (Perl syntax). Keyword, match and region rules derive from it.
#pragma once

#include "ce/text/CByteRegexTraits.h"
#include "ce/text/CWideRegexTraits.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace ce {

class CSyntaxRule
{
public:
    // How much of an earlier search the highlighter may reuse when it
    // searches again from a later column. Every search takes its first
    // column as the start of the text, so a hit found from an earlier column
    // stays valid only where the later search would see the same context.
    enum StartContext {
        ContextFree, // a match at a column depends only on the text from there on
        WordContext, // ... and on whether the character before is a word character
        FullContext, // ... and on whether the column is the start of the search
        NoReuse      // may start before its match (\K, verbs): search again
    };

    // Throws boost::regex_error when the pattern does not compile.
    CSyntaxRule(const std::wstring& styleName, const std::wstring& pattern, bool ignoreCase,
                bool singleLine);
    virtual ~CSyntaxRule();
    CSyntaxRule(const CSyntaxRule&) = delete;
    CSyntaxRule& operator=(const CSyntaxRule&) = delete;

    void setIndex(unsigned index) { m_index = index; }
    unsigned getIndex() const { return m_index; }
    const WideRegex& getRegex() const { return m_regex; }
    std::wstring getPattern() const { return m_pattern; }
    std::wstring getStyleName() const { return m_styleName; }
    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    bool isSingleLine() const { return m_singleLine; }
    bool isIgnoreCase() const { return m_ignoreCase; }

    // Searches text[from, length) as if the text began at `from` (a rule
    // that sees the line sees the text before it too); when
    // anchored, only a match that starts at `from` counts. On success the
    // match is text[matchStart, matchEnd). Keyword and match rules never
    // match an empty text (they would make no progress). Throws Boost's
    // std::runtime_error when the expression is too complex for the text.
    virtual bool search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                        std::size_t& matchStart, std::size_t& matchEnd) const;

    // The expression compiled for lines of ASCII text, in bytes (its bracket
    // sets are then tables instead of lists), or null (see compileAscii).
    const ByteRegex* getAsciiRegex() const { return m_asciiRegex.get(); }
    // As search, on a line of ASCII text in bytes; needs getAsciiRegex().
    bool searchAscii(const char* text, std::size_t length, std::size_t from, bool anchored,
                     std::size_t& matchStart, std::size_t& matchEnd) const;

    // Whether a match may start at text[p] of a line of `length`, by the
    // characters a match can begin with and, for a rule that first looks
    // behind at one character, by the character before (or the line's
    // start, where it allows \A instead). False only where no match starts.
    bool mayStartAt(const wchar_t* text, std::size_t length, std::size_t p) const
    {
        if (!m_filtered)
            return true;
        if (p >= length)
            return false; // it never matches an empty text
        const unsigned c = static_cast<unsigned>(text[p]);
        if (c < m_firsts.size() && !m_firsts[c])
            return false;
        if (!m_looksBehindFirst)
            return true;
        if (p == 0)
            return m_beforeMayBeStart;
        const unsigned b = static_cast<unsigned>(text[p - 1]);
        return b >= m_befores.size() || m_befores[b];
    }
    // Whether mayStartAt tests the character before: its columns are then
    // few, and worth one attempt each instead of a search that tries every
    // column.
    bool looksBehindFirst() const { return m_filtered && m_looksBehindFirst; }

    StartContext getStartContext() const { return m_startContext; }
    bool seesLine() const { return m_seesLine; }
    bool startsAtSearch() const { return m_startsAtSearch; }

    // A word character by the expression's own definition of \w (the one
    // that \< and \> test).
    bool isWordChar(wchar_t c) const
    {
        const unsigned u = static_cast<unsigned>(c);
        return u < m_wordChars.size() ? m_wordChars[u] : isWordCharSlow(c);
    }

    // The one way rules compile their expressions: Perl syntax, optionally
    // case-insensitive.
    static WideRegex compile(const std::wstring& pattern, bool ignoreCase);
    // The pattern compiled for bytes, where a line of ASCII text gets the
    // same matches (and groups) from it as from `wide`: the pattern is ASCII
    // and names no character beyond it (no numeric escapes, collating
    // elements or equivalence classes), and the byte traits fold and
    // classify every ASCII character as the wide traits do. Null otherwise.
    static std::unique_ptr<const ByteRegex> compileAscii(const std::wstring& pattern,
                                                            bool ignoreCase, const WideRegex& wide);
    static StartContext classify(const std::wstring& pattern);
    // Whether a pattern looks behind its match (a lookbehind, or \A). Such
    // a rule sees the whole line: its lookbehinds, anchors and word tests
    // look at the characters before the column, \A is the line's start and
    // \G where the search starts; its matches then do not depend on the
    // column a search starts from. Every other rule sees that column as the
    // start of the text.
    static bool seesLine(const std::wstring& pattern);
    // Whether every match of a pattern starts where its search starts: each
    // alternative begins with \G, or with ^ in a rule that does not see the
    // line. Such a rule needs no search beyond its first column.
    static bool startsAtSearch(const std::wstring& pattern);

    // The character that every match of a pattern begins with, when the
    // pattern plainly starts with one: a literal character (or an escaped
    // punctuation character) that no quantifier makes optional, in a pattern
    // without alternatives. (0, 0) when it is not plain ASCII. Where case is
    // ignored, the two cases of a letter.
    static std::pair<wchar_t, wchar_t> firstCharacter(const std::wstring& pattern, bool ignoreCase);
    // Whether a pattern keeps its meaning as one alternative among others,
    // each wrapped in a group of its own: no back-references or named groups
    // (their numbers and names would change), no inline options,
    // conditionals, recursion or verbs (they may reach past the alternative),
    // no \Q quoting (it could swallow what follows). Anything unusual is
    // searched alone.
    static bool isCombinable(const std::wstring& pattern);

private:
    bool isWordCharSlow(wchar_t c) const;
    void buildStartFilter();

    const std::wstring m_styleName;
    const std::wstring m_pattern;
    const WideRegex m_regex;
    std::unique_ptr<const ByteRegex> m_asciiRegex;
    const bool m_ignoreCase;
    bool m_singleLine;
    unsigned m_index = 0;
    boost::regex_constants::match_flag_type m_flags;
    StartContext m_startContext;
    bool m_seesLine;
    bool m_startsAtSearch;
    CWideRegexTraits::char_class_type m_wordMask;
    std::array<bool, 256> m_wordChars;
    bool m_filtered = false; // mayStartAt tests the characters below
    std::array<bool, 256> m_firsts{};
    bool m_looksBehindFirst = false;
    bool m_beforeMayBeStart = false;
    std::array<bool, 256> m_befores{};
};

} // namespace ce
