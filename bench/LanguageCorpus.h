// Synthetic Tcl and XML for the benchmark's per-language rows, in the shapes
// of real files of each language, about 40 characters a line. The same line
// count always gives the same bytes. (The VHDL generator is VhdlCorpus.h.)
#pragma once

#include <string>
#include <vector>

namespace bench {

// Tcl: procedures and namespaces, "#" comments (own lines and ";#" at a
// line's end), strings holding variables and commands, options ("-nocase"),
// variables in every form, numbers, braces, a few strings over two lines.
// Exactly `lines` lines, each ended by "\n".
std::string makeTcl(unsigned lines);

// XML: a declaration, comments (some over several lines), elements with
// attributes in both quotes, tags whose attributes go on over lines, entity
// references, CDATA sections and character data. Exactly `lines` lines.
std::string makeXml(unsigned lines);

// Tcl's built-in commands and the words of their bodies (else, then, ...).
const std::vector<std::string>& tclKeywords();

// The file of a language ("vhdl", "tcl" or "xml"); throws
// std::invalid_argument for another name.
std::string makeCorpus(const std::string& language, unsigned lines);

} // namespace bench
