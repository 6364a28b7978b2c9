// Searches a line with a pattern's program (CPatternProgram) with Perl's
// semantics: the leftmost column at which a match begins, and there the
// first match in the order the pattern's alternatives, quantifiers and
// groups give (backtracking, as Perl). Where Boost's Perl matcher answers
// otherwise, this one keeps Perl's answer (the pattern tests name those
// cases).
//
// Work bounds. The work of a search is counted in steps (a node tried, a
// character a repeat of one set reads), drawn from a budget the caller
// hands in:
// - per line: the highlighter gives each pattern one budget for a line,
//   lineBudget(its length), that every search of that pattern on that line
//   draws on. The line scan tries a rule at every column where it may begin,
//   so a budget per search would let a line cost its length times itself;
//   one per line keeps a line's work linear in its length whatever its
//   rules. Once a pattern's budget is spent it finds nothing more on that
//   line (TooComplex), as a search Boost gives up has no hit.
// - per call: the nesting of groups and repeat rounds (maxDepth in the
//   source) and the stack a search takes (maxStack), since the matcher
//   recurses on the stack; a search that would go deeper gives up and
//   spends the budget. A search handed a fresh budget (a rule's own search,
//   a region end asked alone) is bounded by its own text's length. A repeat
//   whose body is an atomic group, or (not lazy) matches in one way only
//   (CPatternProgram::oneWay), takes its rounds one after the other without
//   nesting, so no count of them reaches maxDepth; any other repeated group
//   nests a level or two a round until the search nests deep, and from
//   there walks its rounds with a stack of its own (deepNesting), so only
//   the pattern's own nesting counts then.
// Boost, which searches only patterns without a program, draws on the same
// budget: one step a search and one for each character it reads
// (CSyntaxPattern.cpp). Boost's own limit on the states of one search
// (ce/text/CWideRegexTraits.h) alone would not do: a state may read a whole
// run (a back-reference compares its sub-match again at each state).
#pragma once

#include <cstddef>

namespace ce {

class CPatternProgram;

class CPatternMatcher
{
public:
    // TooComplex: the budget is spent (it is then 0).
    enum Result { Found, None, TooComplex };

    // The budget of one pattern's searches on a line of `length` characters.
    static std::size_t lineBudget(std::size_t length) { return 4096 + 64 * length; }

    // Searches text[from, length) as Boost searches it with `from` as the
    // start of the search and text[backstop] as the start of the text
    // (backstop <= from); when anchored, only a match that begins at `from`
    // counts; with notNull, no empty match does. A match is
    // text[matchStart, matchEnd). With anyStart, every test of where the
    // search (or, where backstop == from, the text) starts passes both ways
    // it could: a match found then is one that some search from a column
    // at or after `from` may find, and where none is found no such search
    // finds one (for a program that does not commit, see
    // CPatternProgram::commits). Its work is
    // drawn from `budget`.
    static Result search(const CPatternProgram& program, const wchar_t* text, std::size_t length,
                         std::size_t backstop, std::size_t from, bool anchored, bool notNull,
                         bool anyStart, std::size_t& matchStart, std::size_t& matchEnd,
                         std::size_t& budget);
    // Whether the search from `from` finds a match that begins at p (>=
    // from), given that it finds none before p; its end in matchEnd.
    static Result matchAt(const CPatternProgram& program, const wchar_t* text, std::size_t length,
                          std::size_t backstop, std::size_t from, std::size_t p, bool notNull,
                          std::size_t& matchEnd, std::size_t& budget);
};

} // namespace ce
