/*
 * Loads keywords from a file of space-separated words on one or more lines and keeps them in file
 * order. Prefix queries filter that list, and getAll returns it whole.
 */
#include "ce/syntax/CKeywords.h"

#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"
#include "cpp/FileSystem.h"

#include <cerrno>
#include <ios>

namespace ce {

struct CKeywords::Impl
{
    std::vector<std::wstring> keywords;
};

CKeywords::CKeywords() : d(std::make_unique<Impl>()) {}

CKeywords::~CKeywords() = default;

void CKeywords::load(const std::string& path)
{
    std::string bytes;
    // errno is read straight after the failed read, before anything else can change it.
    if (!readFileBytes(path, bytes))
        throw fileFailure("open error", path, errno);
    std::vector<std::wstring> keywords;
    forEachLine(bytes, [&](const char* data, std::size_t size) {
        if (size > 0 && data[size - 1] == '\r')
            --size; // a CR LF line end is a line end, not part of the last keyword
        std::size_t start = 0;
        // Running to i == size pushes the last word even without a trailing space. Example: "if
        // else" gives "if", "", "else", and an empty line gives one empty keyword.
        for (std::size_t i = 0; i <= size; ++i) {
            if (i == size || data[i] == ' ') {
                keywords.push_back(string2wstring(data + start, i - start));
                start = i + 1;
            }
        }
    });
    // The old list is replaced only after the whole file has parsed, so a throw keeps it intact.
    d->keywords.swap(keywords);
}

void CKeywords::getKeywords(const std::wstring& prefix, std::vector<std::wstring>& result) const
{
    // Matches are appended, so the caller's earlier entries stay in result.
    for (const std::wstring& keyword : d->keywords)
        if (hasPrefix(keyword, prefix))
            result.push_back(keyword);
}

const std::vector<std::wstring>& CKeywords::getAll() const
{
    return d->keywords;
}

bool CKeywords::fileExists(const std::string& path)
{
    return cpp::isExistingFile(path);
}

bool hasPrefix(const std::wstring& entry, const std::wstring& prefix)
{
    // An empty prefix matches every entry.
    return entry.size() >= prefix.size() && entry.compare(0, prefix.size(), prefix) == 0;
}

} // namespace ce
