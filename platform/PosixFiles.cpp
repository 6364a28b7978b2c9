/*
 * Wraps POSIX file calls by name, returning false or -1 with errno as the failing call left it,
 * and most refuse an empty name before any system call. stat(2) results in FileStatus feed
 * isSameFile, isWritableFile and isExecutableFile. Reads go through openForReading, which rejects
 * folders, then readBlocks hands 64 KiB chunks to a callback while FdCloser closes the descriptor
 * on every return. renameNoReplace falls back to link and unlink where renameat2 lacks the flag.
 */
#include "platform/PosixFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor on every way out, keeping errno as it was.
struct FdCloser
{
    int fd;
    ~FdCloser()
    {
        if (fd >= 0) {
            // close may change errno; restoring it keeps the error of the failed read for the
            // caller after the destructor runs.
            const int saved = errno;
            ::close(fd);
            errno = saved;
        }
    }
};

// "tmp" and "a" give "tmp/a", as do "tmp/" and "a"; an empty folder leaves the name relative to
// the current directory.
std::string joinFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

bool getFileStatus(const std::string& name, FileStatus& status)
{
    struct stat st
    {
    };
    if (name.empty() || ::stat(name.c_str(), &st) != 0)
        return false;
    status.isDirectory = S_ISDIR(st.st_mode);
    status.isRegular = S_ISREG(st.st_mode);
    // Only permission, setuid, setgid and sticky bits stay; the type bits go, so 0100644 becomes
    // 0644.
    status.mode = static_cast<std::uint32_t>(st.st_mode & 07777);
    status.size = static_cast<std::int64_t>(st.st_size);
    // The nanoseconds of st_mtim are dropped.
    status.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    status.device = static_cast<std::uint64_t>(st.st_dev);
    status.inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

bool isSameFile(const std::string& a, const std::string& b)
{
    FileStatus sa, sb;
    // The device and inode pair identifies a file, so two spellings or a path through a link
    // compare equal.
    return getFileStatus(a, sa) && getFileStatus(b, sb) && sa.device == sb.device &&
           sa.inode == sb.inode;
}

bool setPermissions(const std::string& name, std::uint32_t mode)
{
    return !name.empty() && ::chmod(name.c_str(), static_cast<mode_t>(mode & 07777)) == 0;
}

bool setFileTimes(const std::string& name, std::int64_t time)
{
    if (name.empty())
        return false;
    // Zeroed so tv_nsec is 0: both times get the same whole second, and flags 0 follows a symbolic
    // link.
    timespec times[2]{};
    times[0].tv_sec = static_cast<time_t>(time);
    times[1].tv_sec = static_cast<time_t>(time);
    return ::utimensat(AT_FDCWD, name.c_str(), times, 0) == 0;
}

bool isReadWriteAccessible(const std::string& name)
{
    return !name.empty() && ::access(name.c_str(), R_OK | W_OK) == 0;
}

bool isWritableFile(const std::string& name)
{
    FileStatus status;
    if (!getFileStatus(name, status))
        return false;
    // With none of the three write bits, EACCES is set here, since access(2) would succeed for
    // root.
    if ((status.mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return ::access(name.c_str(), W_OK) == 0;
}

bool isExecutableFile(const std::string& name)
{
    FileStatus status;
    // The mode bits decide, not access(2) alone: for root access(X_OK) holds
    // for any file with one execute bit, but never for a file with none.
    return getFileStatus(name, status) && status.isRegular && (status.mode & 0111) != 0 &&
           ::access(name.c_str(), X_OK) == 0;
}

bool renameNoReplace(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty()) {
        errno = ENOENT;
        return false;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors, such as EEXIST for an existing target, are real failures and reported as they
    // are.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // No RENAME_NOREPLACE on this file system. link(2) fails when the target
    // exists, so link and unlink cannot replace anything; a folder cannot be
    // linked, and a plain rename of it could replace an empty folder.
    struct stat st
    {
    };
    // lstat examines from itself, not what a symbolic link points to.
    if (::lstat(from.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode)) {
        errno = ENOTSUP;
        return false;
    }
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    // If the source cannot be unlinked, the new name is removed again so the file keeps only its
    // old name, and unlink's errno is reported.
    if (::unlink(from.c_str()) != 0) {
        const int saved = errno;
        ::unlink(to.c_str());
        errno = saved;
        return false;
    }
    return true;
}

bool createTempFile(const std::string& folder, std::string& name)
{
    if (folder.empty()) {
        errno = ENOENT;
        return false;
    }
    std::string pattern = joinFolder(folder, "XXXXXX");
    // mkostemp replaces the six X's in place, which is why pattern must be writable.
    const int fd = ::mkostemp(&pattern[0], O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    name = pattern;
    return true;
}

int createUniqueFile(const std::string& folder, const std::string& prefix, std::uint32_t mode,
                     std::string& name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::mt19937_64 random(device());
    // Up to 100 tries; only EEXIST, a name taken, leads to another try, and any other error ends
    // at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix;
        for (int i = 0; i < 10; ++i)
            candidate += letters[random() % (sizeof letters - 1)];
        candidate = folder.empty() ? candidate : joinFolder(folder, candidate);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(mode & 07777));
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    // Every candidate already existed.
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // write may take fewer bytes than asked; the loop moves past them and retries, and EINTR
        // retries without moving.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Opens the file for reading, refusing a folder; -1 with errno set.
int openForReading(const std::string& name, struct stat& st)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // Callers zero st, so a failed fstat leaves st_mode 0 and reports its own errno; errno is
        // set after close because close may change it.
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

bool readBlocks(int fd, const std::function<void(const char*, std::size_t)>& block)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A read of 0 bytes is end of file.
        if (n == 0)
            return true;
        block(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

bool readWholeFile(const std::string& name, std::string& data)
{
    struct stat st
    {
    };
    const int fd = openForReading(name, st);
    if (fd < 0)
        return false;
    FdCloser closer{fd};
    std::string result;
    // st_size only sizes the reservation; reading runs to end of file, so a file that grows or
    // shrinks meanwhile is read as it now is.
    if (st.st_size > 0)
        result.reserve(static_cast<std::size_t>(st.st_size));
    if (!readBlocks(fd,
                    [&result](const char* block, std::size_t size) { result.append(block, size); }))
        return false;
    // data changes only on success and keeps its old contents on failure.
    data.swap(result);
    return true;
}

bool readFileBlocks(const std::string& name,
                    const std::function<void(const char* data, std::size_t size)>& block)
{
    struct stat st
    {
    };
    const int fd = openForReading(name, st);
    if (fd < 0)
        return false;
    FdCloser closer{fd};
    return readBlocks(fd, block);
}

std::string errorText(int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string fileErrorText(const std::string& what, const std::string& name, int error)
{
    // "open", "a.txt" and ENOENT give "open: a.txt: " followed by the system's message.
    return (what.empty() ? std::string() : what + ": ") + name + ": " + errorText(error);
}

} // namespace platform
