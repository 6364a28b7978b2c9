/*
 * Maps a whole regular file read-only and hands the view out in a shared_ptr whose deleter,
 * Unmapper, carries the length munmap needs, so the mapping is released when the last owner goes.
 */
#include "platform/PosixMemoryMap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void Unmapper::operator()(char* view) const
{
    if (view != nullptr)
        ::munmap(view, length);
}

std::shared_ptr<char> mapFileReadOnly(const std::string& name, std::size_t& size)
{
    // Size is reset first so every early return leaves it at 0.
    size = 0;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st
    {
    };
    // A zero-length file cannot be mapped, so it is refused along with anything that is not a
    // regular file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return {};
    }
    const std::size_t length = static_cast<std::size_t>(st.st_size);
    void* view = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (view == MAP_FAILED)
        return {};
    ::madvise(view, length, MADV_SEQUENTIAL);
    size = length;
    return std::shared_ptr<char>(static_cast<char*>(view), Unmapper{length});
}

} // namespace platform
