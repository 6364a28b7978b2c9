// Profiling: one action repeated in a function of its own, for
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::profiled*'
//       codeedit_bench --profile key ours FILE 20
#pragma once

#include <string>

namespace bench {

// `what`: open, shown, key, page, assist, undo, delete, replace or paste;
// throws std::invalid_argument for another.
int profile(const std::string& what, const std::string& editorName, const std::string& path,
            unsigned times);

} // namespace bench
