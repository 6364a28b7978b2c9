/*
 * Reads, sets, removes and lists process environment variables through the C library, rejecting a
 * name that is empty or contains '=' or a NUL byte before it reaches getenv, setenv or unsetenv.
 * setEnv passes an empty value on to unsetEnv, so it never stores an empty value.
 */
#include "platform/PosixEnvironment.h"

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace platform {

namespace {

bool isValidName(const std::string& name)
{
    // A NUL inside the std::string would cut c_str() short and name a different variable.
    return !name.empty() && name.find('=') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

bool getEnv(const std::string& name, std::string& value)
{
    if (!isValidName(name))
        return false;
    const char* found = std::getenv(name.c_str());
    if (found == nullptr)
        return false;
    value = found;
    return true;
}

bool setEnv(const std::string& name, const std::string& value)
{
    if (value.empty())
        return unsetEnv(name);
    if (!isValidName(name))
        return false;
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool unsetEnv(const std::string& name)
{
    if (!isValidName(name))
        return false;
    return ::unsetenv(name.c_str()) == 0;
}

std::vector<std::pair<std::string, std::string>> environmentEntries()
{
    std::vector<std::pair<std::string, std::string>> entries;
    // environ may be null when there is no environment; each entry is split at its first '=', so a
    // value may itself contain '='.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals == nullptr)
            continue;
        entries.emplace_back(std::string(*entry, static_cast<std::size_t>(equals - *entry)),
                             std::string(equals + 1));
    }
    return entries;
}

} // namespace platform
