// One highlighting rule: the name of its style and its pattern, a regular
// expression (Perl syntax). Keyword, match and region rules derive from it.
#pragma once

#include "ce/syntax/CSyntaxPattern.h"

#include <array>
#include <cstddef>
#include <string>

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
        NoReuse      // searched by Boost alone, which may do anything: search again
    };

    // Throws boost::regex_error when the pattern does not compile.
    CSyntaxRule(const std::wstring& styleName, const std::wstring& pattern, bool ignoreCase,
                bool singleLine);
    virtual ~CSyntaxRule();
    CSyntaxRule(const CSyntaxRule&) = delete;
    CSyntaxRule& operator=(const CSyntaxRule&) = delete;

    void setIndex(unsigned index) { m_index = index; }
    unsigned getIndex() const { return m_index; }
    const WideRegex& getRegex() const { return m_start.getRegex(); }
    std::wstring getPattern() const { return m_start.getPattern(); }
    std::wstring getStyleName() const { return m_styleName; }
    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    bool isSingleLine() const { return m_singleLine; }
    bool isIgnoreCase() const { return m_ignoreCase; }

    // The pattern's search: a rule that sees the line (seesLine) sees the
    // text before the column too, any other takes the column as the start of
    // the text. Keyword and match rules never match an empty text (they would
    // make no progress).
    const CSyntaxPattern& getStart() const { return m_start; }

    // Searches text[from, length); when anchored, only a match that starts
    // at `from` counts. On success the match is text[matchStart, matchEnd).
    // Throws std::runtime_error when the expression is too complex for the
    // text.
    virtual bool search(const wchar_t* text, std::size_t length, std::size_t from, bool anchored,
                        std::size_t& matchStart, std::size_t& matchEnd) const;

    StartContext getStartContext() const { return m_startContext; }

    // A word character by the expression's own definition of \w (the one
    // that \< and \> test).
    bool isWordChar(wchar_t c) const
    {
        const unsigned u = static_cast<unsigned>(c);
        return u < m_wordChars.size() ? m_wordChars[u] : isWordCharSlow(c);
    }

    // Whether a pattern looks behind its match (a lookbehind, or \A). Such
    // a rule sees the whole line: its lookbehinds, anchors and word tests
    // look at the characters before the column, \A is the line's start and
    // \G where the search starts; its matches then do not depend on the
    // column a search starts from. Every other rule sees that column as the
    // start of the text.
    static bool seesLine(const std::wstring& pattern);

private:
    bool isWordCharSlow(wchar_t c) const;
    StartContext startContext() const;

    const std::wstring m_styleName;
    const bool m_ignoreCase;
    const CSyntaxPattern m_start;
    bool m_singleLine;
    unsigned m_index = 0;
    const StartContext m_startContext;
    CWideRegexTraits::char_class_type m_wordMask;
    std::array<bool, 256> m_wordChars;
};

} // namespace ce
