/*
 * Each check throws std::runtime_error when the line exceeds max(lineCount, 1).
 */
#include "ce/model/LineNumbers.h"

#include <algorithm>
#include <stdexcept>

namespace ce {

void checkLine(unsigned int line, unsigned int lineCount)
{
    if (line > std::max(lineCount, 1u))
        throw std::runtime_error("Bad line number");
}

void checkGivenLine(unsigned int line, unsigned int lineCount)
{
    if (line == 0)
        throw std::runtime_error("Bad line number");
    checkLine(line, lineCount);
}

void checkRangeStart(unsigned int l1, unsigned int l2, unsigned int lineCount)
{
    // With both lines nonzero the smaller is checked, else the nonzero one: l1=0, l2=7 on five
    // lines throws.
    checkLine(l1 != 0 && l2 != 0 ? std::min(l1, l2) : std::max(l1, l2), lineCount);
}

} // namespace ce
