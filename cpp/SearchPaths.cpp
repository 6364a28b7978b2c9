/*
 * Finds the temporary folder and makes temporary files, looks programs up on PATH, and converts
 * paths between absolute and relative forms around a base file's folder. getTempDir walks a fixed
 * list of candidates, expanding %NAME% references from the environment, and takes the first
 * absolute folder the process may read, write and search; getTempFileName builds on it.
 * findProgram sends names without '/' to findInPath, which splits PATH and probes each folder with
 * findWithSuffixes. makeRelativePath compares the component lists of two absolute paths.
 * getRelativePath and resolvePath both anchor at baseFolderOf, which falls back to the current
 * folder.
 */
#include "cpp/SearchPaths.h"

#include "cpp/Environment.h"
#include "cpp/ModulePaths.h"
#include "cpp/StringHelpers.h"
#include "platform/PosixEnvironment.h"
#include "platform/PosixFiles.h"

#include <boost/filesystem/operations.hpp>
#include <boost/regex.hpp>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = boost::filesystem;

namespace cpp {

namespace {

// Candidates for the temporary folder, in order; %NAME% stands for the
// trimmed value of the variable NAME. The current folder is never one.
const char* const tempCandidates[] = {"%TMPDIR%", "%TMP%", "%TEMP%", "/tmp", "/var/tmp", "%HOME%"};

std::string expandReference(const std::string& candidate)
{
    // Group 1 is the whole %NAME% reference and group 2 the name: "%TMPDIR%" gives "TMPDIR". A
    // candidate without '%' such as "/tmp" does not match and is returned unchanged.
    static const boost::regex reference("^(?:.*)?(%(.*)%)(?:.*)?$");
    boost::smatch match;
    if (!boost::regex_match(candidate, match, reference))
        return candidate;
    std::string value;
    // When the lookup leaves value empty, the candidate becomes empty and isUsableTempFolder
    // rejects it.
    getEnvTrimmed(match.str(2), value);
    return candidate.substr(0, static_cast<std::size_t>(match.position(1))) + value +
           candidate.substr(static_cast<std::size_t>(match.position(1) + match.length(1)));
}

bool isUsableTempFolder(const std::string& folder)
{
    platform::FileStatus status;
    // Requiring a leading '/' keeps a relative value such as "." from selecting the current
    // folder.
    return !folder.empty() && folder.front() == '/' && platform::getFileStatus(folder, status) &&
           status.isDirectory && ::access(folder.c_str(), R_OK | W_OK | X_OK) == 0;
}

// The components after the root, without "." ones (a trailing '/' gives one).
std::vector<std::string> componentsOf(const fs::path& path)
{
    std::vector<std::string> parts;
    // relative_path drops the root, so "/a/./b/" yields {"a", "b"}.
    for (const fs::path& part : path.relative_path()) {
        if (part.string() != "." && !part.empty())
            parts.push_back(part.string());
    }
    return parts;
}

fs::path baseFolderOf(const std::string& baseFile)
{
    const fs::path folder = getParentPath(makePath(baseFile));
    // A base file without a folder part, such as "x.cpp", resolves against the current folder.
    return folder.empty() ? fs::current_path() : folder;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

std::string getTempDir()
{
    for (const char* candidate : tempCandidates) {
        const std::string folder = expandReference(candidate);
        if (isUsableTempFolder(folder))
            return folder;
    }
    return std::string();
}

std::string getTempFileName()
{
    const std::string folder = getTempDir();
    if (folder.empty())
        throw std::runtime_error("No temporary folder");
    std::string name;
    // errno is read straight after the failed call, before anything else can change it.
    if (!platform::createTempFile(folder, name))
        throw std::runtime_error(platform::errorText(errno));
    return nativePath(makePath(name));
}

fs::path findWithSuffixes(const fs::path& folder, const std::string& name)
{
    if (name.empty())
        return fs::path();
    const fs::path candidate = folder / name;
    return platform::isExecutableFile(candidate.string()) ? candidate : fs::path();
}

fs::path findInPath(const std::string& name)
{
    // A name containing '/' is a path, not a PATH lookup; findProgram handles that case itself.
    if (name.empty() || name.find('/') != std::string::npos)
        return fs::path();
    std::string value;
    if (!getEnvTrimmed("PATH", value))
        return fs::path();
    std::vector<std::string> folders;
    // split keeps empty pieces, so "/bin::/usr/bin" yields an empty entry, which the loop skips.
    split(folders, value, platform::pathListSeparator);
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        const fs::path found = findWithSuffixes(makePath(folder), name);
        if (!found.empty())
            return found;
    }
    return fs::path();
}

fs::path findProgram(const std::string& name)
{
    if (name.find('/') == std::string::npos)
        return findInPath(name);
    const fs::path path = makePath(name);
    return platform::isExecutableFile(nativePath(path)) ? path : fs::path();
}

bool makeRelativePath(const fs::path& base, const fs::path& target, fs::path& out, bool insideOnly)
{
    // Roots are compared without regard to case.
    if (!base.has_root_directory() || !target.has_root_directory() ||
        toUpper(base.root_path().string()) != toUpper(target.root_path().string())) {
        out = target;
        return false;
    }
    const std::vector<std::string> baseParts = componentsOf(base);
    const std::vector<std::string> targetParts = componentsOf(target);
    // Counts the leading components both paths share. Example: base "/a/b" and target "/a/c/d"
    // share 1, so the result is "../c/d".
    std::size_t shared = 0;
    while (shared < baseParts.size() && shared < targetParts.size() &&
           baseParts[shared] == targetParts[shared])
        ++shared;
    fs::path relative;
    for (std::size_t i = shared; i < baseParts.size(); ++i)
        relative /= "..";
    for (std::size_t i = shared; i < targetParts.size(); ++i)
        relative /= targetParts[i];
    out = relative;
    // out keeps the relative path even when insideOnly rejects it.
    if (insideOnly && !relative.empty() && relative.begin()->string() == "..")
        return false;
    return true;
}

std::string getRelativePath(const std::string& target, const std::string& baseFile, bool insideOnly)
{
    fs::path out;
    if (target.empty() ||
        !makeRelativePath(baseFolderOf(baseFile), makePath(target), out, insideOnly))
        return target;
    const std::string relative = nativePath(out);
    // "c/d" becomes "./c/d", while a text beginning with ".." is returned as it is.
    return startsWith(relative, "..") ? relative : "./" + relative;
}

std::string resolvePath(const std::string& text, const std::string& baseFile)
{
    fs::path base = baseFolderOf(baseFile);
    boost::system::error_code ignored;
    // When the base folder is not an existing directory, its parent is used instead.
    if (!fs::is_directory(base, ignored))
        base = getParentPath(base);
    if (startsWith(text, "./"))
        return nativePath(base / text.substr(2));
    // system_complete makes the joined path absolute.
    if (startsWith(text, ".."))
        return nativePath(fs::system_complete(base / text));
    const fs::path path = makePath(text);
    if (!path.has_root_directory())
        return nativePath(base / path);
    return nativePath(path);
}

fs::path findInFolders(const std::string& folder1, const std::string& folder2,
                       const std::string& folder3, const std::string& name)
{
    for (const std::string* folder : {&folder1, &folder2, &folder3}) {
        if (folder->empty())
            continue;
        // A file counts as present only if it can be opened for reading.
        if (std::FILE* file = std::fopen((*folder + "/" + name).c_str(), "r")) {
            std::fclose(file);
            return makePath(*folder) / name;
        }
    }
    // The fallback is built even when folder3/name does not exist.
    return makePath(folder3) / name;
}

} // namespace cpp
