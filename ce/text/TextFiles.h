// Text files as the editor reads them: their bytes, split into lines at "\n"
// the way a line-by-line read splits them. No locale is involved; each byte
// becomes one character only later, through string2wstring.
#pragma once

#include <cstddef>
#include <functional>
#include <ios>
#include <string>

namespace ce {

// The error a file that cannot be opened, read or written raises: what()
// is "<what>: <path>: <the system's message>", code() the system's error
// (errno; 0 stands for a stream error).
std::ios_base::failure fileFailure(const std::string& what, const std::string& path, int error);

// The whole file; false (errno set) when it cannot be opened or read, a
// folder included.
bool readFileBytes(const std::string& path, std::string& bytes);

// Calls line(data, size) for every line of the bytes, without its "\n": a
// last line without a line end counts, nothing follows a final "\n" and an
// empty text has no lines. Answers whether the last line had a line end.
template <class Line> bool forEachLine(const std::string& bytes, Line&& line)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            line(bytes.data() + start, bytes.size() - start);
            return false;
        }
        line(bytes.data() + start, end - start);
        start = end + 1;
    }
    return !bytes.empty();
}

// The number of lines that forEachLine reports.
std::size_t countLines(const std::string& bytes);

// The file's lines as forEachLine gives them for its bytes, read in blocks so
// that the whole file is never held: first reserve(number of lines), from a
// counting pass over the file, then line(data, size) for each line. false
// (errno set) when the file cannot be opened or read; finalLineEnd as the
// answer of forEachLine.
bool readFileLines(const std::string& path, const std::function<void(std::size_t)>& reserve,
                   const std::function<void(const char* data, std::size_t size)>& line,
                   bool& finalLineEnd);

} // namespace ce
