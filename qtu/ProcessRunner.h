// Runs a child program to its end while the user interface stays alive.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>
#include <vector>

namespace qtu {

// arguments[0] is the program, the rest its arguments; no shell is involved.
// With a log file name the file is created (or emptied) and receives the
// program's standard output and standard error, byte for byte, in the order
// they were read. Waits in an event loop. True only when the program started,
// exited normally with code 0, and the log (if any) was written whole; each
// failure is also reported on the toolkit's warning output.
CODEEDIT_EXPORT bool runProcess(const std::vector<std::string>& arguments,
                                const std::string& logFileName);

} // namespace qtu
