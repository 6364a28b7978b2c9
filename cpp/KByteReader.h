// Buffered reader of a file's bytes with push-back and line counting, for
// hand-written parsers.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <string>

namespace cpp {

class CODEEDIT_EXPORT KByteReader
{
public:
    // Opens the file; throws std::runtime_error "<name>: <system message>"
    // when it cannot.
    explicit KByteReader(const std::string& name);
    ~KByteReader();
    KByteReader(const KByteReader&) = delete;
    KByteReader& operator=(const KByteReader&) = delete;

    // The last character given back, else the next byte of the file (a line
    // feed counts a line). Past the last byte it throws std::runtime_error:
    // "End of file" when the file filled its last block exactly, else
    // "Unexpected end of file".
    char get();
    // Gives a character back; at most 1024 may wait at a time, one more
    // throws std::runtime_error.
    void unget(char c);
    int getLine() const;
    const std::string& getName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cpp
