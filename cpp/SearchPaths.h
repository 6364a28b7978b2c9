// The temporary folder and temporary files, the search for a program on PATH,
// relative and resolved paths, and the search of a file in a few folders.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <string>

namespace cpp {

// The first of $TMPDIR, $TMP, $TEMP, /tmp, /var/tmp and $HOME that is an
// absolute folder this process may read and write; "" when none is.
CODEEDIT_EXPORT std::string getTempDir();
// Creates an empty file of a fresh name in getTempDir (never in the current
// folder, never an existing file) and returns its name. Throws
// std::runtime_error when no temporary folder is usable or the file cannot be
// made.
CODEEDIT_EXPORT std::string getTempFileName();

// folder/name when it is a program (a file with an execute bit); else the
// empty path. POSIX programs carry no suffix such as ".exe".
CODEEDIT_EXPORT boost::filesystem::path findWithSuffixes(const boost::filesystem::path& folder,
                                                         const std::string& name);
// The program name in the first folder of PATH that holds it; the empty path
// when none does or the name holds a '/'. Empty PATH entries (which would
// stand for the current folder) are skipped.
CODEEDIT_EXPORT boost::filesystem::path findInPath(const std::string& name);
// A name with a '/' is a path, taken as it stands; any other name is looked
// up on PATH only, never in the current folder first. The empty path when
// nothing is found.
CODEEDIT_EXPORT boost::filesystem::path findProgram(const std::string& name);

// out = target relative to the base folder ("../" for every base component
// not shared). false, with out = target, when either is not absolute; with
// insideOnly, also false when the target does not lie inside the base.
CODEEDIT_EXPORT bool makeRelativePath(const boost::filesystem::path& base,
                                      const boost::filesystem::path& target,
                                      boost::filesystem::path& out, bool insideOnly);
// The target relative to the base file's folder (the current folder for a
// base without one): "./x" or "../x"; the target unchanged when that fails.
CODEEDIT_EXPORT std::string getRelativePath(const std::string& target, const std::string& baseFile,
                                            bool insideOnly);
// The text resolved against the base file's folder: "./x" and "../x" and
// other relative texts are joined to it; absolute texts stay as they are.
CODEEDIT_EXPORT std::string resolvePath(const std::string& text, const std::string& baseFile);

// folder/name of the first non-empty folder in which that file opens for
// reading; folder3/name when none does.
CODEEDIT_EXPORT boost::filesystem::path findInFolders(const std::string& folder1,
                                                      const std::string& folder2,
                                                      const std::string& folder3,
                                                      const std::string& name);

} // namespace cpp
