/*
 * Answers process and user questions from the operating system: the executable and module file
 * names through /proc and the dynamic linker, the logon name and home folder through the reentrant
 * password lookup, and a sleep that resumes after signals.
 */
#include "platform/PosixProcess.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <link.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::string executablePath()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return std::string();
        // readlink adds no terminator and cuts silently, so a result that fills the buffer may be
        // cut and only a shorter one is taken; e.g. 4096 bytes back from a 4096-byte buffer
        // retries with 8192.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2); // the name may have been cut: ask again
    }
}

std::string modulePath(const void* address)
{
    Dl_info info;
    link_map* module = nullptr;
    // With RTLD_DL_LINKMAP, dladdr1 also gives the module's link_map entry, whose l_name is its
    // file name as loaded.
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
        module == nullptr)
        return std::string(); // in no loaded module
    if (module->l_name == nullptr || module->l_name[0] == '\0')
        return executablePath(); // the executable's own entry has no name
    char* resolved = ::realpath(module->l_name, nullptr);
    if (resolved == nullptr)
        return std::string();
    std::string path(resolved);
    std::free(resolved);
    return path;
}

namespace {

// Looks the effective user up; false when there is no entry.
bool lookUpUser(passwd& entry, std::vector<char>& buffer)
{
    // The system's size hint sets the first buffer; getpwuid_r answers ERANGE while it is too
    // small, and the buffer doubles up to 1 MiB, after which the failure stands.
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(hint > 0 ? static_cast<std::size_t>(hint) : 4096);
    for (;;) {
        passwd* found = nullptr;
        const int rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (rc == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return rc == 0 && found != nullptr;
    }
}

} // namespace

std::string currentUserName()
{
    passwd entry{};
    std::vector<char> buffer;
    if (!lookUpUser(entry, buffer) || entry.pw_name == nullptr)
        return std::string();
    return entry.pw_name;
}

std::string userHomeFolder()
{
    passwd entry{};
    std::vector<char> buffer;
    if (!lookUpUser(entry, buffer) || entry.pw_dir == nullptr)
        return std::string();
    return entry.pw_dir;
}

void sleepMilliseconds(unsigned long milliseconds)
{
    timespec left{};
    left.tv_sec = static_cast<time_t>(milliseconds / 1000);
    left.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // nanosleep writes the time still left into left, so a wait cut by a signal resumes for the
    // remainder only.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace platform
