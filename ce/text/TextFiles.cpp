/*
 * Reads files for the editor on top of the platform's whole-file and block readers. readFileLines
 * makes two passes over the file: the first counts line ends so that the caller can reserve, and
 * the second hands out each line, joining a line that spans blocks.
 */
#include "ce/text/TextFiles.h"

#include "platform/PosixFiles.h"

#include <algorithm>
#include <cstring>

namespace ce {

std::ios_base::failure fileFailure(const std::string& what, const std::string& path, int error)
{
    // Error 0 maps to the stream error code, so a failure without an errno still carries a code.
    const std::error_code code = error != 0 ? std::error_code(error, std::generic_category())
                                            : std::make_error_code(std::io_errc::stream);
    return std::ios_base::failure(what + ": " + path, code);
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    return platform::readWholeFile(path, bytes);
}

namespace {

std::size_t countLineEnds(const char* data, std::size_t size)
{
    return static_cast<std::size_t>(std::count(data, data + size, '\n'));
}

} // namespace

std::size_t countLines(const std::string& bytes)
{
    const std::size_t ends = countLineEnds(bytes.data(), bytes.size());
    // A last line without "\n" adds one to the count: "a\nb" has 1 line end and 2 lines, and "a\n"
    // has 1 line.
    return !bytes.empty() && bytes.back() != '\n' ? ends + 1 : ends;
}

bool readFileLines(const std::string& path, const std::function<void(std::size_t)>& reserve,
                   const std::function<void(const char* data, std::size_t size)>& line,
                   bool& finalLineEnd)
{
    std::size_t ends = 0;
    char last = '\n';
    if (!platform::readFileBlocks(path, [&](const char* data, std::size_t size) {
            ends += countLineEnds(data, size);
            // Only the last byte of the last block decides whether an unterminated line adds one.
            // If no block is ever passed, last stays '\n' and nothing is added.
            last = data[size - 1];
        }))
        return false;
    reserve(last != '\n' ? ends + 1 : ends);

    // A line that runs over the end of a block is gathered here.
    std::string pending;
    bool empty = true;
    // The second pass sets last again for itself, because finalLineEnd is decided from this pass's
    // last byte.
    last = '\n';
    if (!platform::readFileBlocks(path, [&](const char* data, std::size_t size) {
            empty = false;
            last = data[size - 1];
            const char* const end = data + size;
            while (data < end) {
                const auto* found = static_cast<const char*>(
                    std::memchr(data, '\n', static_cast<std::size_t>(end - data)));
                if (!found) {
                    pending.append(data, end);
                    return;
                }
                // A line that lies wholly inside the block goes out straight from the block's
                // memory. Only a line that began in an earlier block is copied into pending.
                if (pending.empty()) {
                    line(data, static_cast<std::size_t>(found - data));
                } else {
                    pending.append(data, found);
                    line(pending.data(), pending.size());
                    pending.clear();
                }
                data = found + 1;
            }
        }))
        return false;
    // A last line without "\n" is still in pending once the blocks run out.
    if (!pending.empty())
        line(pending.data(), pending.size());
    // An empty file reports no final line end, as forEachLine does for empty bytes.
    finalLineEnd = !empty && last == '\n';
    return true;
}

} // namespace ce
