/*
 * Catches filesystem_error in the existence checks, in ensureDir and in renameFile's pre-checks,
 * and turns it into false; ensureDirPath and removeAll let it through.
 */
#include "cpp/FileSystem.h"

#include "cpp/ModulePaths.h"
#include "platform/PosixFiles.h"

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace cpp {

PathArgument::PathArgument(const std::string& text) : m_path(makePath(text)) {}

PathArgument::PathArgument(const char* text) : m_path(makePath(text)) {}

bool isExistingFile(const PathArgument& path)
{
    try {
        return fs::exists(path.path()) && !fs::is_directory(path.path());
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool isExistingDir(const PathArgument& path)
{
    try {
        return fs::exists(path.path()) && fs::is_directory(path.path());
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool ensureDir(const PathArgument& path)
{
    try {
        if (fs::exists(path.path()))
            return fs::is_directory(path.path());
        fs::create_directories(path.path());
        return fs::is_directory(path.path());
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

fs::path ensureDirPath(const PathArgument& path)
{
    // Only a missing path is created; an existing file is returned as it is and is not checked to
    // be a directory.
    if (!fs::exists(path.path()))
        fs::create_directories(path.path());
    return path.path();
}

bool renameFile(const PathArgument& from, const PathArgument& to)
{
    try {
        // These checks only refuse early; the platform call still decides when the target appears
        // in between.
        if (!fs::exists(from.path()) || fs::exists(to.path()))
            return false;
    } catch (const fs::filesystem_error&) {
        return false;
    }
    return platform::renameNoReplace(nativePath(from.path()), nativePath(to.path()));
}

bool removeAll(const PathArgument& path)
{
    // remove_all returns the number of entries removed, so a path that does not exist gives 0 and
    // false.
    return fs::remove_all(path.path()) > 0;
}

} // namespace cpp
