// Files by name on POSIX: attributes and times (64-bit sizes and times),
// access tests, temporary and uniquely named files, whole-file reads and
// writes, and a rename that never replaces its target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct FileStatus
{
    bool isDirectory = false;
    bool isRegular = false;
    std::uint32_t mode = 0;    // permission bits (07777)
    std::int64_t size = 0;     // bytes
    std::int64_t modified = 0; // seconds since 1970
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// stat(2) of the name, links followed; false when it cannot be examined.
bool getFileStatus(const std::string& name, FileStatus& status);

// Both names exist and are the same file (after links).
bool isSameFile(const std::string& a, const std::string& b);

// chmod(2) with the permission bits given.
bool setPermissions(const std::string& name, std::uint32_t mode);

// Sets access and modification time (whole seconds since 1970).
bool setFileTimes(const std::string& name, std::int64_t time);

// access(2): readable and writable by this process.
bool isReadWriteAccessible(const std::string& name);

// Whether this process may write the file: the mode grants some write
// permission and access(2) allows it. A file without any write bit counts as
// read-only for root too, whom access(2) lets write anything. false with
// errno set (EACCES for a read-only file).
bool isWritableFile(const std::string& name);

// A regular file with an execute bit that this process may run.
bool isExecutableFile(const std::string& name);

// Renames from to to only when to does not exist, atomically
// (renameat2 RENAME_NOREPLACE; on file systems without it, link and unlink for
// files, and refusal for folders). false with errno set otherwise.
bool renameNoReplace(const std::string& from, const std::string& to);

// Creates an empty file of a fresh name in folder with mkstemp (mode 0600,
// never an existing file); name receives it. false with errno set on failure.
bool createTempFile(const std::string& folder, std::string& name);

// Creates and opens for writing a new file named folder/prefix + random text,
// with mode (the umask applies) and O_EXCL; the descriptor, or -1 with errno
// set.
int createUniqueFile(const std::string& folder, const std::string& prefix, std::uint32_t mode,
                     std::string& name);

// Writes every byte, retrying short writes; false with errno set.
bool writeAll(int fd, const char* data, std::size_t size);

// Reads the whole file by read(2) (never mapped, so a file that shrinks
// meanwhile cannot fault the process). false with errno set.
bool readWholeFile(const std::string& name, std::string& data);

// Reads the file by read(2) in blocks, calling block(data, size) for each
// (size > 0), so that a caller that digests the bytes as they come never
// holds the whole file. false with errno set (a folder: EISDIR).
bool readFileBlocks(const std::string& name,
                    const std::function<void(const char* data, std::size_t size)>& block);

// The system's message for an errno value.
std::string errorText(int error);

// The text of an error about a file: "<what>: <name>: <the system's message
// for error>", or "<name>: <message>" when what is empty.
std::string fileErrorText(const std::string& what, const std::string& name, int error);

} // namespace platform
