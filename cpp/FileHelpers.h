// Work with files by name: usable names, attribute tests and changes, size
// and time of a file and their texts for display, and line reading. Tests and
// changes answer false, 0 or "" when the system call fails; nothing throws.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>

namespace cpp {

// Names. The checks reject the characters that are not portable in file
// names (those Windows forbids), so that names stay usable everywhere.
CODEEDIT_EXPORT bool isValidFileName(const std::string& text);
CODEEDIT_EXPORT bool isValidPath(const std::string& text);
CODEEDIT_EXPORT bool isSeparator(char c); // '/' or '\'
CODEEDIT_EXPORT bool isAllowedFileNameChar(char c);
// A relative path of the text's components, each with the characters that
// isAllowedFileNameChar rejects made '_'; empty, "." and ".." components are
// dropped, so the result never leaves the folder it is joined to.
CODEEDIT_EXPORT boost::filesystem::path makeSafePath(const std::string& text);
CODEEDIT_EXPORT bool isAbsolutePath(const std::string& text); // starts with '/'
CODEEDIT_EXPORT bool startsWithDotDot(const std::string& text);
CODEEDIT_EXPORT std::string quote(const std::string& text); // "" stays ""
CODEEDIT_EXPORT std::string padLeft(const std::string& text, std::size_t width, char fill);

// Files. Read-only means no write permission for the owner.
CODEEDIT_EXPORT bool setReadOnly(const std::string& name);   // clears every write bit
CODEEDIT_EXPORT bool clearReadOnly(const std::string& name); // gives the owner write access
CODEEDIT_EXPORT bool isReadOnly(const std::string& name);    // true when it cannot be examined
CODEEDIT_EXPORT bool isReadable(const std::string& name);
CODEEDIT_EXPORT bool isReadWrite(const std::string& name);
CODEEDIT_EXPORT bool deleteFile(const std::string& name);
CODEEDIT_EXPORT bool makeDir(const std::string& name);
// Same bytes in both; false when either cannot be opened.
CODEEDIT_EXPORT bool filesEqual(const std::string& a, const std::string& b);
// Appends the source's bytes to the target; false when either cannot be
// opened, a write fails, or both name the same file.
CODEEDIT_EXPORT bool appendFile(const std::string& source, const std::string& target);
CODEEDIT_EXPORT std::int64_t getFileTime(const boost::filesystem::path& path); // 0 on failure
CODEEDIT_EXPORT bool setFileTime(const boost::filesystem::path& path, std::int64_t time);
CODEEDIT_EXPORT std::int64_t getFileSize(const boost::filesystem::path& path); // 0 on failure
CODEEDIT_EXPORT std::string getFileSizeText(const boost::filesystem::path& path);
CODEEDIT_EXPORT std::string getFileTimeText(const boost::filesystem::path& path);

// Times (seconds since 1970) and sizes.
CODEEDIT_EXPORT std::int64_t secondsBetween(std::int64_t first, std::int64_t second);
CODEEDIT_EXPORT std::int64_t minutesBetween(std::int64_t first, std::int64_t second);
// Calendar days from first to second by the local clock hour; -1 when first
// is after second.
CODEEDIT_EXPORT int daysBetween(std::int64_t first, std::int64_t second);
// "Today 14:05", "Yesterday 09:30" or "2024-03-01 17:45", in local time.
CODEEDIT_EXPORT std::string getTimeText(std::int64_t time);
CODEEDIT_EXPORT std::string getTimeText(std::int64_t time, std::int64_t now);
// "512 bytes", "1.50 KB", "1.50 MB".
CODEEDIT_EXPORT std::string getSizeText(std::int64_t size);

// One line without its line end ("\n", "\r\n"), however long; false at the
// end of the stream or on an error (line untouched).
CODEEDIT_EXPORT bool readLine(std::FILE* stream, std::string& line);
// One line by std::getline, without its trailing control characters.
CODEEDIT_EXPORT std::istream& readLine(std::istream& stream, std::string& line);

} // namespace cpp
