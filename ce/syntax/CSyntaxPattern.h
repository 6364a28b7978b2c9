// One regular expression of a highlighting rule (a rule's pattern, or a
// region's end) and its one search: the editor's own matcher where the
// pattern's program allows (CPatternProgram), else, and wherever that matcher
// gives up, Boost.
#pragma once

#include "ce/syntax/CPatternProgram.h"

#include <memory>
#include <string>

namespace ce {

class CSyntaxPattern
{
public:
    // One line being highlighted.
    class Line
    {
    public:
        Line(const wchar_t* text, std::size_t length) : m_text(text), m_length(length) {}
        const wchar_t* text() const { return m_text; }
        std::size_t length() const { return m_length; }

    private:
        const wchar_t* m_text;
        std::size_t m_length;
    };

    enum Result { Found, None, TooComplex };

    // Throws boost::regex_error when the pattern does not compile. A pattern
    // that sees the line searches with the line's start as the start of its
    // text (its look-behinds, anchors and word tests see the characters
    // before the search), any other with the search's first column; with
    // notNull no empty match counts.
    CSyntaxPattern(const std::wstring& pattern, bool ignoreCase, bool seesLine, bool notNull);
    ~CSyntaxPattern();
    CSyntaxPattern(const CSyntaxPattern&) = delete;
    CSyntaxPattern& operator=(const CSyntaxPattern&) = delete;

    // Searches line[from, ...); when anchored, only a match that begins at
    // `from` counts. A match is [matchStart, matchEnd) of the line.
    Result search(const Line& line, std::size_t from, bool anchored, std::size_t& matchStart,
                  std::size_t& matchEnd) const;
    // Whether the search from `from` finds a match that begins at p, given
    // that it finds none before p (its end in matchEnd): by the matcher
    // alone, TooComplex where there is no program or it gives up.
    Result matchAt(const Line& line, std::size_t from, std::size_t p, std::size_t& matchEnd) const;
    // Whether a search from `from` or from any later column may find a
    // match: None only where none can (TooComplex where that is not known).
    Result searchFromAnyStart(const Line& line, std::size_t from) const;
    // The same search by Boost alone (the fallback, and what a test checks
    // the matcher against).
    Result searchByBoost(const Line& line, std::size_t from, bool anchored, std::size_t& matchStart,
                         std::size_t& matchEnd) const;

    const std::wstring& getPattern() const { return m_pattern; }
    const WideRegex& getRegex() const { return m_regex; }
    // Null where Boost searches the pattern.
    const CPatternProgram* getProgram() const { return m_program.get(); }
    bool seesLine() const { return m_seesLine; }

    // The one way rules compile their expressions: Perl syntax, optionally
    // case-insensitive. A character beyond 16 bits does not compile.
    static WideRegex compile(const std::wstring& pattern, bool ignoreCase);

private:
    const std::wstring m_pattern;
    const WideRegex m_regex;
    const std::unique_ptr<const CPatternProgram> m_program;
    const bool m_seesLine;
    const bool m_notNull;
};

} // namespace ce
