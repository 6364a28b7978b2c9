/*
 * Saves bytes to a path by writing them to a new file beside the resolved target, flushing them to
 * disk, and renaming that file over the target, so a failure at any stage leaves the old file as
 * it was. resolveTarget follows symbolic links first, so the link itself is kept and the file it
 * points to is replaced. failed builds the SaveResult that names the stage and errno for each
 * early return.
 */
#include "cpp/SafeSave.h"

#include "platform/PosixFiles.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace cpp {

namespace {

std::string resolveTarget(const std::string& target)
{
    // When realpath fails, for example for a target that does not exist yet, the name is used as
    // given so that a new file can still be saved.
    char* real = ::realpath(target.c_str(), nullptr);
    if (real == nullptr)
        return target;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

SaveResult failed(SaveStage stage, int error)
{
    SaveResult result;
    result.stage = stage;
    result.error = error;
    return result;
}

} // namespace

SaveResult saveFileSafely(const std::string& name, const std::string& data)
{
    if (name.empty())
        return failed(SaveStage::Open, ENOENT);
    const std::string target = resolveTarget(name);
    // Example: "/a/b.txt" gives folder "/a" and leaf "b.txt"; "/b.txt" gives folder "/"; "b.txt"
    // gives folder "" and leaf "b.txt".
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string()
                               : slash == 0               ? std::string("/")
                                                          : target.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
    // A target ending in '/' leaves no leaf to save to.
    if (leaf.empty())
        return failed(SaveStage::Open, EISDIR);

    // The rename would replace a file whatever its permissions: one that
    // may not be written is refused as writing it in place would be.
    platform::FileStatus old;
    const bool exists = platform::getFileStatus(target, old);
    if (exists && old.isRegular && !platform::isWritableFile(target))
        return failed(SaveStage::Open, errno);

    std::string temporary;
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems.
    const int fd = platform::createUniqueFile(folder, "." + leaf + ".", 0666, temporary);
    if (fd < 0)
        return failed(SaveStage::Open, errno);
    if (exists && old.isRegular)
        ::fchmod(fd, static_cast<mode_t>(old.mode));
    bool written = platform::writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // errno is taken before close can overwrite it, so the reported error is the one from writing
    // or flushing.
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return failed(SaveStage::Write, error);
    }
    // POSIX rename replaces the target in one step, so readers see either the old file or the
    // complete new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return failed(SaveStage::Replace, error);
    }
    return SaveResult();
}

} // namespace cpp
