// The executable's path, the install root (the folder above the executable's
// "bin" folder), path conversions and the small text operations on
// extensions, quotes and trailing slashes.
//
// Paths keep '/' as their separator: on POSIX the native text is the generic
// text, and '\' is an ordinary file-name character.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <string>

namespace cpp {

// Module and install paths.
CODEEDIT_EXPORT boost::filesystem::path getExecutablePath();
CODEEDIT_EXPORT std::string getExecutableName();   // file name without folder and extension
CODEEDIT_EXPORT std::string getExecutableFolder(); // "" when the executable is unknown
// The install root with '/' separators and a trailing '/': the executable's
// folder, climbing out of trailing "." and "bin" folders. Computed once and
// cached; "" (not cached) when the executable's path cannot be had.
CODEEDIT_EXPORT std::string getInstallRoot();
CODEEDIT_EXPORT boost::filesystem::path getInstallRootPath();
CODEEDIT_EXPORT std::string getTclDir(); // install root + "tcl/"
CODEEDIT_EXPORT std::string getDocDir(); // install root + "doc/"

// Makes getExecutablePath report the given path instead of the running
// executable (a relative one is taken from the current folder), and forgets
// the cached install root; an empty path restores the real executable. For
// tests and for hosts that run from an unusual place.
CODEEDIT_EXPORT void setExecutablePathOverride(const boost::filesystem::path& executable);

// Path conversions.
CODEEDIT_EXPORT boost::filesystem::path makePath(const std::string& text);
CODEEDIT_EXPORT boost::filesystem::path makePath(const char* text); // null counts as ""
CODEEDIT_EXPORT boost::filesystem::path getLongPath(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string nativePath(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string normalizePath(const std::string& text);
CODEEDIT_EXPORT boost::filesystem::path getParentPath(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string getShortPath(const std::string& text);
CODEEDIT_EXPORT std::string getFileName(const std::string& text);
CODEEDIT_EXPORT std::string getLeaf(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string getLeafExtension(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string getLeafStem(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string getBaseName(const std::string& text);
CODEEDIT_EXPORT std::string getNativeFolder(const std::string& text);
CODEEDIT_EXPORT std::string getNativeFolderWithSlash(const std::string& text);
// The path unchanged when its last component has an extension; else the
// path with "." and the extension appended to its last component.
CODEEDIT_EXPORT boost::filesystem::path addDefaultExtension(const boost::filesystem::path& path,
                                                            const std::string& extension);

// Text helpers. The extension helpers look for the last '.' in the whole
// text, folders included: "a.b/c" has the extension "b/c".
CODEEDIT_EXPORT std::string toBackslashes(const std::string& text);
CODEEDIT_EXPORT std::string toSlashes(const std::string& text);
CODEEDIT_EXPORT std::string addTrailingSlash(const std::string& text);
CODEEDIT_EXPORT std::string unquote(const std::string& text);
CODEEDIT_EXPORT std::string stripExtension(const std::string& text);
CODEEDIT_EXPORT std::string getExtension(const std::string& text);
CODEEDIT_EXPORT std::string getDottedExtension(const std::string& text);
CODEEDIT_EXPORT std::string replaceExtension(const std::string& text, const std::string& extension);

} // namespace cpp
