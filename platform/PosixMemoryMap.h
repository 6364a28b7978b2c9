// Read-only memory mapping of a whole file on POSIX (mmap).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// Unmaps a view; it keeps the length, which munmap needs.
struct Unmapper
{
    std::size_t length = 0;
    void operator()(char* view) const;
};

// Maps the whole file read-only with a sequential-access hint. On success
// size is the file's size and the result owns the view; an empty file, a
// folder or any failure gives an empty pointer and size 0. The view stays
// valid after the file is closed; the file must not shrink while it is used
// (reading a page beyond its new end faults).
std::shared_ptr<char> mapFileReadOnly(const std::string& name, std::size_t& size);

} // namespace platform
