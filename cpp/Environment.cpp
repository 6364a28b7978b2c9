/*
 * Reads and sets process environment variables through the platform layer, and finds the user's
 * name, home, profile and working folders from them. The home and profile lookups fall back to the
 * platform's home folder when their variable is unset or blank. Their results, like the user name,
 * live in function-local statics, so later calls skip the lookup. Folder lists are split on the
 * platform's path-list separator, either lazily through KEnvList's token iterators or at once into
 * paths by getWorkDirs.
 */
#include "cpp/Environment.h"

#include "cpp/ModulePaths.h"
#include "cpp/StringHelpers.h"
#include "platform/PosixEnvironment.h"
#include "platform/PosixProcess.h"

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace cpp {

namespace {

// A one-character, NUL-terminated set, because boost::char_separator takes its delimiters as a C
// string.
const char listSeparators[] = {platform::pathListSeparator, '\0'};

// Process-wide caches, filled on first use without a lock: the first call
// must not run on two threads at once. An empty cache is computed again.
std::string& userNameCache()
{
    static std::string name;
    return name;
}

std::string& homeCache()
{
    static std::string home;
    return home;
}

fs::path& profileCache()
{
    static fs::path profile;
    return profile;
}

} // namespace

std::string getEnv(const std::string& name)
{
    std::string value;
    // The platform's success flag is dropped, so an unset variable and one set to "" both give "".
    platform::getEnv(name, value);
    return value;
}

bool getEnvTrimmed(const std::string& name, std::string& value)
{
    std::string raw;
    if (!platform::getEnv(name, raw))
        return false;
    value = trim(raw);
    return true;
}

bool setEnv(const std::string& name, const std::string& value)
{
    return platform::setEnv(name, value);
}

KEnvList::iterator KEnvList::begin() const
{
    // The tokenizer drops empty tokens by default, so "a::b" yields "a" then "b". The iterators
    // point into m_value, so the KEnvList must outlive them.
    return boost::make_token_iterator<std::string>(m_value.begin(), m_value.end(),
                                                   Separator(listSeparators));
}

KEnvList::iterator KEnvList::end() const
{
    return boost::make_token_iterator<std::string>(m_value.end(), m_value.end(),
                                                   Separator(listSeparators));
}

KEnvList getEnvList(const std::string& name)
{
    return KEnvList(getEnv(name));
}

bool getEnvironment(std::map<std::string, std::string>& variables)
{
    for (const auto& entry : platform::environmentEntries())
        variables.insert(std::make_pair(toUpper(entry.first), entry.second));
    return true;
}

std::string getUserName()
{
    std::string& cache = userNameCache();
    if (cache.empty())
        cache = platform::currentUserName();
    return cache;
}

bool isPlatformHome()
{
    const std::string extension = getLeafExtension(makePath(getEnv("ORX_HOME")));
    return extension == "linux" || extension == "posix";
}

std::string getHomeDir()
{
    std::string& cache = homeCache();
    if (cache.empty()) {
        std::string home;
        // A HOME set to blanks trims to "" and falls back like an unset one.
        if (!getEnvTrimmed("HOME", home) || home.empty())
            home = platform::userHomeFolder();
        cache = nativePath(makePath(home));
    }
    return cache;
}

std::string getProfileDir()
{
    fs::path& cache = profileCache();
    if (cache.empty()) {
        std::string profile;
        // Windows kept profiles below its own folder ("Profiles/<user>"); the
        // nearest POSIX answer is the user's home folder.
        if (!getEnvTrimmed("USERPROFILE", profile) || profile.empty())
            profile = platform::userHomeFolder();
        cache = makePath(profile);
        if (!cache.empty()) {
            boost::system::error_code ignored;
            // Errors go into the ignored code instead of throwing, so a profile folder that cannot
            // be created is still returned as found.
            if (!fs::exists(cache, ignored))
                fs::create_directory(cache, ignored);
        }
    }
    return nativePath(cache);
}

std::vector<fs::path> getWorkDirs()
{
    std::vector<fs::path> folders;
    std::string value;
    if (!getEnvTrimmed("WDIR", value))
        return folders;
    std::vector<std::string> pieces;
    // Only the whole value was trimmed; blanks around single pieces stay in the paths.
    split(pieces, value, platform::pathListSeparator);
    for (const std::string& piece : pieces) {
        if (!piece.empty()) // an empty piece would stand for the current folder
            folders.push_back(makePath(piece));
    }
    return folders;
}

void sleep(unsigned long milliseconds)
{
    platform::sleepMilliseconds(milliseconds);
}

} // namespace cpp
