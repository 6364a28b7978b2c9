// Searches a line with a pattern's program (CPatternProgram) as Boost's Perl
// matcher does: the leftmost column at which a match begins, and there the
// first match in the order the pattern's alternatives, quantifiers and
// groups give (backtracking, as Perl). It gives up where its work passes a
// bound linear in the text searched; the caller then asks Boost.
#pragma once

#include <cstddef>

namespace ce {

class CPatternProgram;

class CPatternMatcher
{
public:
    enum Result { Found, None, GaveUp };

    // Searches text[from, length) as Boost searches it with `from` as the
    // start of the search and text[backstop] as the start of the text
    // (backstop <= from); when anchored, only a match that begins at `from`
    // counts; with notNull, no empty match does. A match is
    // text[matchStart, matchEnd). With anyStart, every test of where the
    // search (or, where backstop == from, the text) starts passes both ways
    // it could: a match found then is one that some search from a column
    // at or after `from` may find, and where none is found no such search
    // finds one (for a program without negated look-arounds).
    static Result search(const CPatternProgram& program, const wchar_t* text, std::size_t length,
                         std::size_t backstop, std::size_t from, bool anchored, bool notNull,
                         bool anyStart, std::size_t& matchStart, std::size_t& matchEnd);
    // Whether the search from `from` finds a match that begins at p (>=
    // from), given that it finds none before p; its end in matchEnd.
    static Result matchAt(const CPatternProgram& program, const wchar_t* text, std::size_t length,
                          std::size_t backstop, std::size_t from, std::size_t p, bool notNull,
                          std::size_t& matchEnd);
};

} // namespace ce
