// Sets or removes environment variables for one test and restores them.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

class ScopedEnv
{
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // Restores in reverse order of saving, so a name changed twice ends with the value it had
    // before the first change.
    ~ScopedEnv()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                ::setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                ::unsetenv(it->name.c_str());
        }
    }

    void set(const std::string& name, const std::string& value)
    {
        save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name)
    {
        save(name);
        ::unsetenv(name.c_str());
    }

private:
    struct Saved
    {
        std::string name;
        bool wasSet;
        std::string value;
    };
    // Records whether the variable existed, so the destructor can unset a variable that was absent
    // rather than set it to an empty value.
    void save(const std::string& name)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.push_back({name, old != nullptr, old != nullptr ? old : ""});
    }
    std::vector<Saved> m_saved;
};

} // namespace testsupport
