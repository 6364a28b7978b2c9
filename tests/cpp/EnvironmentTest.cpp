/*
 * Tests the environment helpers: raw and trimmed reads, setting and removing variables, splitting
 * colon-separated lists, copying the environment into a map with upper-case names, the user name,
 * the platform home check and work folders, the cached home and profile folders, and sleep. Each
 * test changes variables only through a ScopedEnv.
 */
#include "cpp/Environment.h"
#include "cpp/ModulePaths.h"
#include "platform/PosixProcess.h"

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <chrono>

using testsupport::ScopedEnv;
using testsupport::TempFolder;

TEST(Environment, ReadsUnsetPaddedAndPlainVariables)
{
    ScopedEnv env;
    env.unset("CPPTEST_UNSET");
    env.set("CPPTEST_PADDED", "  \t value with spaces \t ");
    env.set("CPPTEST_PLAIN", "plain");
    env.set("CPPTEST_BLANK", "   ");

    struct Case
    {
        const char* name;
        bool set;
        const char* trimmed;
        const char* raw;
    };
    // An unset variable or an empty name returns false and leaves the value untouched; a variable
    // of blanks returns true with an empty trimmed value while getEnv gives the blanks as they
    // are.
    const Case cases[] = {
        {"CPPTEST_UNSET", false, "untouched", ""},
        {"CPPTEST_PADDED", true, "value with spaces", "  \t value with spaces \t "},
        {"CPPTEST_PLAIN", true, "plain", "plain"},
        {"CPPTEST_BLANK", true, "", "   "},
        {"", false, "untouched", ""},
    };
    for (const Case& c : cases) {
        std::string value = "untouched";
        EXPECT_EQ(cpp::getEnvTrimmed(c.name, value), c.set) << c.name;
        EXPECT_EQ(value, c.trimmed) << c.name;
        EXPECT_EQ(cpp::getEnv(c.name), c.raw) << c.name;
    }
}

TEST(Environment, SetsAndRemovesVariables)
{
    ScopedEnv env;
    env.unset("CPPTEST_SET");
    EXPECT_TRUE(cpp::setEnv("CPPTEST_SET", "one"));
    EXPECT_EQ(cpp::getEnv("CPPTEST_SET"), "one");
    EXPECT_TRUE(cpp::setEnv("CPPTEST_SET", "two=2"));
    EXPECT_EQ(cpp::getEnv("CPPTEST_SET"), "two=2");
    EXPECT_TRUE(cpp::setEnv("CPPTEST_SET", "")); // an empty value removes it
    std::string value;
    EXPECT_FALSE(cpp::getEnvTrimmed("CPPTEST_SET", value));
    // An empty name and a name holding '=' are refused.
    EXPECT_FALSE(cpp::setEnv("", "x"));
    EXPECT_FALSE(cpp::setEnv("A=B", "x"));
}

TEST(Environment, ListsSkipEmptyPieces)
{
    ScopedEnv env;
    // The leading, doubled and trailing colons give empty pieces, which are dropped, while the
    // space inside a piece is kept.
    env.set("CPPTEST_LIST", ":/usr/bin::/opt/tool bin:");
    env.unset("CPPTEST_NOLIST");
    std::vector<std::string> pieces;
    for (const std::string& piece : cpp::getEnvList("CPPTEST_LIST"))
        pieces.push_back(piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"/usr/bin", "/opt/tool bin"}));
    const cpp::KEnvList none = cpp::getEnvList("CPPTEST_NOLIST");
    EXPECT_TRUE(none.begin() == none.end());
}

TEST(Environment, EnvironmentMapHasUpperCaseNames)
{
    ScopedEnv env;
    env.set("cpptest_lower", "lower value");
    std::map<std::string, std::string> variables;
    variables["CPPTEST_KEPT"] = "mine";
    env.set("CPPTEST_KEPT", "theirs");
    // The lower-case name arrives upper-cased, and a key the map already held is not overwritten.
    EXPECT_TRUE(cpp::getEnvironment(variables));
    EXPECT_EQ(variables["CPPTEST_LOWER"], "lower value");
    EXPECT_EQ(variables.count("cpptest_lower"), 0u);
    EXPECT_EQ(variables["CPPTEST_KEPT"], "mine"); // insert keeps what the map had
    EXPECT_EQ(variables["PATH"], cpp::getEnv("PATH"));
}

TEST(Environment, UserAndFolders)
{
    EXPECT_FALSE(cpp::getUserName().empty());
    EXPECT_EQ(cpp::getUserName(), platform::currentUserName());

    ScopedEnv env;
    // Only the value's text changes between the three checks: the ".linux" value is accepted, the
    // ".win32" value and an unset variable are not.
    env.set("ORX_HOME", "/opt/orx.linux");
    EXPECT_TRUE(cpp::isPlatformHome());
    env.set("ORX_HOME", "/opt/orx.win32");
    EXPECT_FALSE(cpp::isPlatformHome());
    env.unset("ORX_HOME");
    EXPECT_FALSE(cpp::isPlatformHome());

    // The outer spaces are trimmed, the empty piece between the two colons is dropped and the
    // space inside "/work/b c" is kept.
    env.set("WDIR", " /work/a:/work/b c::/work/d ");
    const std::vector<boost::filesystem::path> expected = {"/work/a", "/work/b c", "/work/d"};
    EXPECT_EQ(cpp::getWorkDirs(), expected);
    env.unset("WDIR");
    EXPECT_TRUE(cpp::getWorkDirs().empty());
}

TEST(Environment, HomeAndProfileFolders)
{
    // Both are cached at their first call: this is the only test that makes it.
    TempFolder folder;
    ScopedEnv env;
    // The padding shows the home folder is trimmed; the profile folder does not exist yet.
    env.set("HOME", " " + folder.file("home") + " ");
    const std::string profile = folder.file("profile");
    env.set("USERPROFILE", profile);
    EXPECT_EQ(cpp::getHomeDir(), folder.file("home"));
    EXPECT_EQ(cpp::getProfileDir(), profile);
    EXPECT_TRUE(boost::filesystem::is_directory(profile)); // created when missing
    // The first value is cached, so the changed variable is not seen by the second call.
    env.set("HOME", "/elsewhere");
    EXPECT_EQ(cpp::getHomeDir(), folder.file("home"));
}

TEST(Environment, SleepWaits)
{
    const auto start = std::chrono::steady_clock::now();
    cpp::sleep(20);
    // Checks only a lower bound of 20 ms, since a sleep may last longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}
