/*
 * Finds where the running program lives, derives its install folders from that, and converts paths
 * and file-name text on POSIX. The executable path comes from the override when one is set, else
 * from the platform. getInstallRoot climbs upward from that path and caches what it finds, and
 * setting an override clears that cache. The path helpers build on makePath, which strips
 * surrounding quotes first. The extension helpers work on raw text, by its last dot.
 */
#include "cpp/ModulePaths.h"

#include "platform/PosixProcess.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace fs = boost::filesystem;

namespace cpp {

namespace {

// Process-wide state, filled on first use without a lock: the first call must
// not run on two threads at once.
std::string& cachedInstallRoot()
{
    static std::string root;
    return root;
}

fs::path& executableOverride()
{
    static fs::path path;
    return path;
}

} // namespace

fs::path getExecutablePath()
{
    // A non-empty override wins; otherwise the platform's answer, which may be empty, is returned.
    if (!executableOverride().empty())
        return executableOverride();
    return fs::path(platform::executablePath());
}

std::string getExecutableName()
{
    // For example, /usr/lib/ce.bin gives ce. A leaf with no dot is returned whole.
    return getLeafStem(getExecutablePath());
}

std::string getExecutableFolder()
{
    const fs::path executable = getExecutablePath();
    if (executable.empty())
        return std::string();
    return getParentPath(makePath(executable.string())).string();
}

void setExecutablePathOverride(const fs::path& executable)
{
    // A relative path is fixed against the current folder at the time of this call, so a later
    // change of folder does not move it. Clearing the cache makes getInstallRoot recompute from
    // the new path.
    if (executable.empty() || executable.is_absolute())
        executableOverride() = executable;
    else
        executableOverride() = fs::current_path() / executable;
    cachedInstallRoot().clear();
}

std::string getInstallRoot()
{
    std::string& cache = cachedInstallRoot();
    // An empty cache means nothing has been computed yet. That is why an empty result is never
    // cached and is looked up again on the next call.
    if (!cache.empty())
        return cache;
    const fs::path executable = getExecutablePath();
    if (executable.empty())
        return std::string(); // "/" would send every resource lookup to the root folder
    fs::path folder = getParentPath(executable);
    // For example, /opt/ce/bin/ce starts at /opt/ce/bin, whose leaf is bin, so the climb moves to
    // /opt/ce, whose leaf ends it; the root becomes /opt/ce/.
    while (!folder.empty()) {
        const std::string leaf = getLeaf(folder);
        if (leaf != "." && leaf != "bin")
            break;
        folder = getParentPath(folder);
    }
    cache = addTrailingSlash(nativePath(folder));
    return cache;
}

fs::path getInstallRootPath()
{
    return makePath(getInstallRoot());
}

std::string getTclDir()
{
    return getInstallRoot() + "tcl/";
}

std::string getDocDir()
{
    return getInstallRoot() + "doc/";
}

fs::path makePath(const std::string& text)
{
    // Surrounding double quotes are removed before the text becomes a path; getLongPath then
    // returns the path unchanged.
    return getLongPath(fs::path(unquote(text)));
}

fs::path makePath(const char* text)
{
    return makePath(std::string(text != nullptr ? text : ""));
}

fs::path getLongPath(const fs::path& path)
{
    // POSIX names have no short (8.3) forms: the long form is the path itself.
    return path;
}

std::string nativePath(const fs::path& path)
{
    return getLongPath(path).string();
}

std::string normalizePath(const std::string& text)
{
    // '/' is already the native separator; a '\' is a character of a name.
    return nativePath(makePath(text));
}

fs::path getParentPath(const fs::path& path)
{
    fs::path parent = path.parent_path();
    if (parent.string() == "_")
        return fs::path();
    return parent;
}

std::string getShortPath(const std::string& text)
{
    // No short names on POSIX: the text is its own shortest form.
    return text;
}

std::string getFileName(const std::string& text)
{
    return getLeaf(makePath(text));
}

std::string getLeaf(const fs::path& path)
{
    return path.filename().string();
}

std::string getLeafExtension(const fs::path& path)
{
    const std::string leaf = getLeaf(path);
    // The dot is searched in the leaf alone: archive.tar.gz gives gz, and a leaf with no dot gives
    // "".
    const std::size_t dot = leaf.rfind('.');
    return dot == std::string::npos ? std::string() : leaf.substr(dot + 1);
}

std::string getLeafStem(const fs::path& path)
{
    const std::string leaf = getLeaf(path);
    // With no dot, rfind yields npos and substr keeps the whole leaf; .profile gives an empty
    // stem.
    return leaf.substr(0, leaf.rfind('.'));
}

std::string getBaseName(const std::string& text)
{
    return stripExtension(getFileName(text));
}

std::string getNativeFolder(const std::string& text)
{
    return nativePath(getParentPath(makePath(text)));
}

std::string getNativeFolderWithSlash(const std::string& text)
{
    const std::string folder = getNativeFolder(text);
    // A bare file name has an empty folder, which stays empty instead of becoming "/".
    return folder.empty() ? folder : addTrailingSlash(folder);
}

fs::path addDefaultExtension(const fs::path& path, const std::string& extension)
{
    // Only the last component counts: "v1.2/notes" has no extension of its own.
    const std::string leaf = getLeaf(path);
    // Empty and dot-only leaves are left alone, and so is a leaf that already holds any dot:
    // archive.tar gets nothing added.
    if (leaf.empty() || leaf == "." || leaf == ".." || leaf.find('.') != std::string::npos)
        return path;
    // For example, notes with txt becomes notes.txt; given .txt, replaceExtension adds no second
    // dot.
    return getParentPath(path) / replaceExtension(leaf, extension);
}

std::string toBackslashes(const std::string& text)
{
    std::string result = text;
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

std::string toSlashes(const std::string& text)
{
    std::string result = text;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string addTrailingSlash(const std::string& text)
{
    // A trailing backslash also counts as a slash, so such text gets no extra '/'.
    if (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        return text;
    return text + "/";
}

std::string unquote(const std::string& text)
{
    // Only a quote at each end is removed together; a lone quote, or quotes inside the text, stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string stripExtension(const std::string& text)
{
    // With no dot, npos keeps the whole text: readme stays readme.
    return text.substr(0, text.rfind('.'));
}

std::string getExtension(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

std::string getDottedExtension(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    // The dot is kept: file.txt gives .txt where getExtension gives txt.
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

std::string replaceExtension(const std::string& text, const std::string& extension)
{
    std::string result = stripExtension(text);
    // A dot is added only for a non-empty extension that lacks its own dot; an empty extension
    // just strips the old one.
    if (!extension.empty() && extension.front() != '.')
        result += '.';
    return result + extension;
}

} // namespace cpp
