/*
 * Maps the named file once; the start position is the view's first byte, or null when there is no
 * view.
 */
#include "cpp/KMemoryMappedFile.h"

#include "platform/PosixMemoryMap.h"

namespace cpp {

KMemoryMappedFile::KMemoryMappedFile(std::string nativeName)
{
    m_view = platform::mapFileReadOnly(nativeName, m_size);
    if (!m_view)
        m_size = 0;
    m_position = m_view.get();
}

KMemoryMappedFile KMemoryMappedFile::end() const
{
    KMemoryMappedFile last = *this;
    // Without a view, end stays null, which equals the null start and gives an empty range.
    if (m_view)
        last.m_position = m_view.get() + m_size;
    return last;
}

} // namespace cpp
