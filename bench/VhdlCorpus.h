// Synthetic VHDL for the benchmarks: design units with entities,
// architectures, processes, comments, strings, keywords in mixed case and tab
// indentation, about 40 characters a line. The same line count always gives
// the same bytes, on every platform.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Exactly `lines` lines, each ended by "\n".
std::string makeVhdl(unsigned lines);

// The VHDL reserved words, lower case.
const std::vector<std::string>& vhdlKeywords();

} // namespace bench
