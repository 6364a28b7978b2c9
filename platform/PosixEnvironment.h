// The process environment on POSIX (getenv, setenv, unsetenv, environ).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Separator of folder lists in variables such as PATH.
constexpr char pathListSeparator = ':';

// False when the variable is not set (value untouched).
bool getEnv(const std::string& name, std::string& value);

// Sets the variable, replacing a former value. An empty value removes it, as
// "NAME=" does on Windows. False for a name that is empty or holds '='.
bool setEnv(const std::string& name, const std::string& value);

// Removes the variable; false for a name that is empty or holds '='.
bool unsetEnv(const std::string& name);

// Every "name=value" entry of the environment, in its order; entries without
// '=' are skipped.
std::vector<std::pair<std::string, std::string>> environmentEntries();

} // namespace platform
