// How the editor's per-line vectors (lines, row widths) make room before
// they grow. A vector filled once at its exact size (a file's lines) would
// move every element on the first insertion; one that doubles would hold
// both copies, and twice the elements, at the peak of a large insert.
#pragma once

#include <algorithm>
#include <cstddef>

namespace cpp {

// Room for k more elements: when they do not fit, the capacity becomes the
// size plus k and a sixty-fourth of k (the first lines typed into a file
// just loaded), or plus an eighth of the size when that is more. Untouched
// room costs no resident memory.
template <class Vector> void makeRoom(Vector& vector, std::size_t k)
{
    if (vector.size() + k <= vector.capacity())
        return;
    vector.reserve(vector.size() + std::max(k + k / 64, vector.size() / 8));
}

} // namespace cpp
