// Thin wrappers over Boost.Filesystem that answer with a truth value. Each
// takes a path, or a text that is first made a path (cpp::makePath).
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <string>

namespace cpp {

// A path argument: a path as it stands, or a text made a path with makePath.
class CODEEDIT_EXPORT PathArgument
{
public:
    PathArgument(const boost::filesystem::path& path) : m_path(path) {}
    PathArgument(const std::string& text);
    PathArgument(const char* text);
    const boost::filesystem::path& path() const { return m_path; }

private:
    boost::filesystem::path m_path;
};

// Exists and is not a directory; a file-system error counts as false.
CODEEDIT_EXPORT bool isExistingFile(const PathArgument& path);
// Exists and is a directory; a file-system error counts as false.
CODEEDIT_EXPORT bool isExistingDir(const PathArgument& path);
// A directory already, or created with its missing parents; false when it
// exists as something else or cannot be created.
CODEEDIT_EXPORT bool ensureDir(const PathArgument& path);
// Creates the directory and its parents when the path does not exist;
// file-system errors pass to the caller.
CODEEDIT_EXPORT boost::filesystem::path ensureDirPath(const PathArgument& path);
// Renames only when from exists and to does not, atomically: a target that
// appears meanwhile is never replaced. True when the rename took place.
CODEEDIT_EXPORT bool renameFile(const PathArgument& from, const PathArgument& to);
// Removes a file or a directory with all it holds; true when something was
// removed. File-system errors pass to the caller.
CODEEDIT_EXPORT bool removeAll(const PathArgument& path);

} // namespace cpp
