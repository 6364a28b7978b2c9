#include "ce/text/TextFiles.h"

#include "platform/PosixFiles.h"

#include <algorithm>

namespace ce {

bool readFileBytes(const std::string& path, std::string& bytes)
{
    return platform::readWholeFile(path, bytes);
}

std::size_t countLines(const std::string& bytes)
{
    const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return !bytes.empty() && bytes.back() != '\n' ? ends + 1 : ends;
}

} // namespace ce
