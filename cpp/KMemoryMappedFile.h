// A read-only view of a whole file that is also its own byte iterator:
// [file, file.end()) is the file's bytes. Copies share the view; the file is
// unmapped when the last copy goes. A file that cannot be opened or mapped
// (or is empty) gives an empty range.
//
// The view faults if the file shrinks while it is read: read files that
// others may change with a plain read instead.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

namespace cpp {

class CODEEDIT_EXPORT KMemoryMappedFile
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    explicit KMemoryMappedFile(std::string nativeName);

    // A copy positioned after the last byte.
    KMemoryMappedFile end() const;

    KMemoryMappedFile& operator++()
    {
        ++m_position;
        return *this;
    }
    KMemoryMappedFile operator++(int)
    {
        KMemoryMappedFile before = *this;
        ++m_position;
        return before;
    }
    const char& operator*() const { return *m_position; }
    bool operator==(const KMemoryMappedFile& other) const { return m_position == other.m_position; }
    bool operator!=(const KMemoryMappedFile& other) const { return m_position != other.m_position; }

private:
    std::shared_ptr<char> m_view;
    std::size_t m_size = 0;
    const char* m_position = nullptr;
};

} // namespace cpp
