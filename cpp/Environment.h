// The process environment and the user's folders: variables read trimmed,
// set and split into lists, the user's name, home and profile folders, the
// working folders named by WDIR, and a sleep. None of these throws: an unset
// variable reads as "" or false.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/filesystem/path.hpp>
#include <boost/tokenizer.hpp>

#include <map>
#include <string>
#include <vector>

namespace cpp {

// The variable's value; "" when it is not set.
CODEEDIT_EXPORT std::string getEnv(const std::string& name);
// false when the variable is not set (value untouched); else value = its
// trimmed value.
CODEEDIT_EXPORT bool getEnvTrimmed(const std::string& name, std::string& value);
// Sets name to value; an empty value removes the variable. true on success.
CODEEDIT_EXPORT bool setEnv(const std::string& name, const std::string& value);

// A variable's folder list: keeps the value and iterates over its pieces
// between ':' separators, skipping empty ones.
class CODEEDIT_EXPORT KEnvList
{
public:
    using Separator = boost::char_separator<char>;
    using iterator = boost::token_iterator_generator<Separator>::type;
    using const_iterator = iterator;

    explicit KEnvList(std::string value) : m_value(std::move(value)) {}
    iterator begin() const;
    iterator end() const;
    const std::string& value() const { return m_value; }

private:
    std::string m_value;
};

CODEEDIT_EXPORT KEnvList getEnvList(const std::string& name);

// Every variable, its name upper-cased; of two names that differ only in case
// the first one's value is kept. true (the environment is always at hand).
CODEEDIT_EXPORT bool getEnvironment(std::map<std::string, std::string>& variables);

// The user's logon name, cached once found; "" when it cannot be had.
CODEEDIT_EXPORT std::string getUserName();
// The folder named by ORX_HOME ends in a platform extension: ".linux" or
// ".posix".
CODEEDIT_EXPORT bool isPlatformHome();
// The trimmed HOME variable (the password database's home folder when HOME
// is unset or blank), cached once found.
CODEEDIT_EXPORT std::string getHomeDir();
// The trimmed USERPROFILE variable, else the user's home folder; created
// (one level) when missing; cached once found.
CODEEDIT_EXPORT std::string getProfileDir();
// The folders of the WDIR variable (a ':'-separated list), in order.
CODEEDIT_EXPORT std::vector<boost::filesystem::path> getWorkDirs();

CODEEDIT_EXPORT void sleep(unsigned long milliseconds);

} // namespace cpp
