/*
 * Destroying a holder with a name clears the file's read-only state and deletes the file.
 */
#include "cpp/KTempFile.h"

#include "cpp/FileHelpers.h"

#include <cstdio>

namespace cpp {

KTempFile::~KTempFile()
{
    if (m_name.empty())
        return;
    clearReadOnly(m_name);
    std::remove(m_name.c_str());
}

} // namespace cpp
