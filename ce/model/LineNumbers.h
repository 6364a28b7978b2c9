// Line numbers that a caller gives to the editor. A line beyond the text is
// the caller's fault, refused with the error a host is told to catch
// (std::runtime_error "Bad line number") before anything changes. Line 1 of
// an empty text counts as a line: it is where the first insertion goes.
#pragma once

namespace ce {

// Where the operation takes 0 for "not given" (the cursor's line), 0 passes.
void checkLine(unsigned int line, unsigned int lineCount);
// Where 0 is no line at all.
void checkGivenLine(unsigned int line, unsigned int lineCount);
// A range from l1 to l2 (either order; 0 for "not given"): its first line
// lies within the text; it may end beyond it (it then ends at the text's end).
void checkRangeStart(unsigned int l1, unsigned int l2, unsigned int lineCount);

} // namespace ce
