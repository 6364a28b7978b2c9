// Writes a file through a runtime-library stream and reports every failure
// as std::runtime_error with the system's message.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstddef>
#include <memory>
#include <string>

namespace cpp {

class CODEEDIT_EXPORT KFileWriter
{
public:
    // Creates or truncates the file.
    explicit KFileWriter(const std::string& name);
    // Closes an open file without a report.
    ~KFileWriter();
    KFileWriter(const KFileWriter&) = delete;
    KFileWriter& operator=(const KFileWriter&) = delete;

    void putChar(char c);
    void write(const void* buffer, std::size_t count);
    void putString(const std::string& text); // every byte, NULs included
    // Flushes and closes; a second close does nothing.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cpp
