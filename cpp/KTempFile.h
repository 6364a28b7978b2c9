// Holds the name of a temporary file and removes the file when it goes.
#pragma once

#include "ce/CodeEditExport.h"

#include <string>

namespace cpp {

class CODEEDIT_EXPORT KTempFile
{
public:
    KTempFile() = default;
    explicit KTempFile(std::string name) : m_name(std::move(name)) {}
    // Makes the file writable and removes it; failures are ignored.
    ~KTempFile();
    KTempFile(const KTempFile&) = delete;
    KTempFile& operator=(const KTempFile&) = delete;

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

} // namespace cpp
