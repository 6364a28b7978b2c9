// The texts the figures work on: the generated files (kept in the run's
// folder, written once), and the patterns and edits the figures use.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

// The search of figure 4: understood alike by Boost, PCRE and std::regex.
extern const char* const searchPattern;

// A too complex search: (\w+)* tries every way of cutting a word into
// words, so a word of n letters costs some 2^n steps before there is no
// colon after it.
extern const char* const tooComplexPattern;
// The short range of that search: the lines of its last 5,000 characters.
extern const std::size_t tooComplexTail;

// The replace-all figures: one hit about every ten lines.
extern const char* const replaced;
extern const char* const replacement;
// Lines pasted into the middle of the text.
extern const unsigned pastedLines;

// A large real XML file nobody here wrote: the shared MIME database's
// source (Debian's shared-mime-info).
extern const char* const realXmlPath;

// The generated file of a language in `dir`, with the extension that makes
// our editor choose that language.
std::string corpusPath(const std::string& dir, unsigned lines,
                       const std::string& language = "vhdl");

// The VHDL corpus with every line cut or filled with blanks to 39
// characters: what one line costs is its memory figure divided by the line
// count.
std::string fixedLinesPath(const std::string& dir, unsigned lines);

// The text of the too complex search (see tooComplexPattern), and the first
// line of its last tooComplexTail characters.
std::string tooComplexPath(const std::string& dir, unsigned& tailLine);

// The text that the paste figures paste: whole lines, each ended by "\n".
std::string pastedText(unsigned lines);

} // namespace bench
