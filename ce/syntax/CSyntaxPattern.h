// One regular expression of a highlighting rule (a rule's pattern, or a
// region's end) and its one search: the editor's own matcher where the
// pattern has a program (CPatternProgram), Boost for a pattern with
// constructs the matcher does not take. Each pattern has one engine, so one
// answer. Searches draw on a work budget (see CPatternMatcher.h).
#pragma once

#include "ce/syntax/CPatternMatcher.h"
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

    // Found, None, or TooComplex: the budget for the line is spent.
    typedef CPatternMatcher::Result Result;

    // Throws boost::regex_error when the pattern does not compile. A pattern
    // that sees the line searches with the line's start as the start of its
    // text (its look-behinds, anchors and word tests see the characters
    // before the search), any other with the search's first column; with
    // notNull no empty match counts.
    CSyntaxPattern(const std::wstring& pattern, bool ignoreCase, bool seesLine, bool notNull);
    ~CSyntaxPattern();
    CSyntaxPattern(const CSyntaxPattern&) = delete;
    CSyntaxPattern& operator=(const CSyntaxPattern&) = delete;

    // A fresh budget for the searches of one pattern on the line.
    static std::size_t lineBudget(const Line& line)
    {
        return CPatternMatcher::lineBudget(line.length());
    }

    // Searches line[from, ...); when anchored, only a match that begins at
    // `from` counts. A match is [matchStart, matchEnd) of the line. Its work
    // is drawn from `budget`: the matcher's steps, or for Boost one step a
    // search and one a character it reads; where Boost gives up the budget
    // is spent.
    Result search(const Line& line, std::size_t from, bool anchored, std::size_t& matchStart,
                  std::size_t& matchEnd, std::size_t& budget) const;
    // Whether the search from `from` finds a match that begins at p, given
    // that it finds none before p (its end in matchEnd): for a pattern with
    // a program only.
    Result matchAt(const Line& line, std::size_t from, std::size_t p, std::size_t& matchEnd,
                   std::size_t& budget) const
    {
        return CPatternMatcher::matchAt(*m_program, line.text(), line.length(),
                                        m_seesLine ? 0 : from, from, p, m_notNull, matchEnd, budget);
    }
    // Whether a search from `from` or from any later column may find a
    // match: None only where none can (TooComplex where that is not known),
    // within a budget of its own.
    Result searchFromAnyStart(const Line& line, std::size_t from) const;
    // The same search by Boost alone, under Boost's own bound only (what a
    // test checks the matcher against).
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
