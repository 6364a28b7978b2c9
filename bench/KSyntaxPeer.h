// Peer (c) of the highlighting rows: KSyntaxHighlighting 5, run in its own
// process (ksyntax/KSyntaxHighlight.cpp; Qt 5 cannot be loaded beside Qt 6).
#pragma once

#include <string>

namespace bench {

// Whether the helper was built beside this program.
bool ksyntaxBuilt();

// The median time in ms of `reps` passes of KSyntaxHighlighting's
// definition of `language` ("vhdl", "tcl" or "xml") over every line of the
// file, held in memory; throws std::runtime_error when the helper fails or
// highlights another number of lines than `lines`.
double ksyntaxHighlightMs(const std::string& path, const std::string& language, unsigned lines,
                          unsigned reps);

} // namespace bench
