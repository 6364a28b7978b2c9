// Memory: a child process (this program again, with --memory-child) opens
// one file in one editor and reports its peak resident size.
#pragma once

#include <string>

namespace bench {

struct Memory
{
    double peakMiB = -1;
    double grownKiB = -1; // the peak less what the process held before the load
    unsigned lines = 0;
};

// Runs the child for one editor ("floor" for the file read into lines and
// nothing else) and one way of opening, `how`: "shown" opened as a user
// opens a file, "full" every line highlighted, "undo" opened as shown, then
// every line deleted and the deletion undone.
Memory memoryOf(const std::string& editorName, const std::string& path, const std::string& how);

// The child's side: prints its figures on the standard output.
int memoryChild(const std::string& editorName, const std::string& path, const std::string& how);

} // namespace bench
