/*
 * Loads code templates by walking a folder tree depth-first and reading each .tpl file's first
 * three lines as keyword, description and text, kept in load order. load checks that the folder
 * exists before it clears the held templates. getTemplates and findTemplate scan the list in order
 * and hand out raw pointers that stay valid until the next clear or load.
 */
#include "ce/syntax/CTemplates.h"

#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplate.h"
#include "ce/text/TextConversions.h"
#include "ce/text/TextFiles.h"
#include "cpp/FileSystem.h"
#include "cpp/ModulePaths.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <set>

namespace fs = boost::filesystem;

namespace ce {

namespace {

// The first three lines of a template file; missing lines stay empty.
std::wstring templateField(const std::vector<std::wstring>& lines, std::size_t index)
{
    return index < lines.size() ? lines[index] : std::wstring();
}

} // namespace

struct CTemplates::Impl
{
    std::vector<std::unique_ptr<CTemplate>> templates;

    void readTemplate(const fs::path& file)
    {
        const std::string name = cpp::nativePath(file);
        std::string bytes;
        if (!readFileBytes(name, bytes))
            throw fileFailure("template file open error", name, errno);
        std::vector<std::wstring> lines;
        forEachLine(bytes, [&](const char* data, std::size_t size) {
            // Lines after the third are ignored, so the text field holds one line.
            if (lines.size() >= 3)
                return;
            if (size > 0 && data[size - 1] == '\r')
                --size; // a CR LF line end is a line end
            lines.push_back(string2wstring(data, size));
        });
        templates.push_back(std::make_unique<CTemplate>(
            string2wstring(file.filename().string()), templateField(lines, 0),
            templateField(lines, 1), templateField(lines, 2)));
    }

    // visited: the folders already read, so that a link back up cannot loop.
    void visit(const fs::path& folder, std::set<fs::path>& visited)
    {
        // canonical resolves links, so a folder reached a second time through a link is skipped
        // instead of read again.
        if (!visited.insert(fs::canonical(folder)).second)
            return;
        std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
        // Sorting by file name fixes the load order, which getTemplates keeps and findTemplate's
        // first match depends on; e.g. a.tpl loads before the folder b and b's templates before
        // c.tpl.
        std::sort(entries.begin(), entries.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry))
                visit(entry, visited);
            else if (entry.extension() == ".tpl")
                readTemplate(entry);
        }
    }
};

CTemplates::CTemplates() : d(std::make_unique<Impl>()) {}

CTemplates::~CTemplates() = default;

void CTemplates::load(const std::string& directory)
{
    if (!cpp::isExistingDir(directory))
        return;
    clear();
    std::set<fs::path> visited;
    // visited is fresh for each load, so a folder read by an earlier load is read again.
    d->visit(cpp::makePath(directory), visited);
}

void CTemplates::getTemplates(const std::wstring& prefix, std::vector<CTemplate*>& result) const
{
    for (const auto& t : d->templates)
        if (hasPrefix(t->getKeyword(), prefix))
            result.push_back(t.get());
}

CTemplate* CTemplates::findTemplate(const std::wstring& name) const
{
    for (const auto& t : d->templates)
        if (t->getName() == name)
            return t.get();
    return nullptr;
}

void CTemplates::clear()
{
    d->templates.clear();
}

std::size_t CTemplates::size() const
{
    return d->templates.size();
}

} // namespace ce
