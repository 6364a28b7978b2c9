/*
 * Checks how res::KResourcePaths finds its resource folder for the prefix "vmr" from the
 * executable's install root, and that it rejects bad prefixes. The tests build install trees in a
 * temporary folder and point the executable path at them through ExecutableOverride. Where no tree
 * has the folder, the result is the library's own resources.
 */
#include "res/KResourcePaths.h"

#include "TestSupport.h"
#include "cpp/ModulePaths.h"
#include "tests/cpp/TempFolder.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace fs = boost::filesystem;

namespace {

// Restores the real executable when a test ends.
struct ExecutableOverride
{
    explicit ExecutableOverride(const fs::path& path) { cpp::setExecutablePathOverride(path); }
    ~ExecutableOverride() { cpp::setExecutablePathOverride(fs::path()); }
};

fs::path resourceDirFor(const fs::path& executable)
{
    // The override holds only while exe lives, so the lookup must run inside this scope.
    ExecutableOverride exe(executable);
    return res::KResourcePaths(cpp::getInstallRootPath(), "vmr").getResourceDir();
}

// The tests link the library into their executable, whose build tree holds
// the resources: that is the library's own resource folder.
fs::path libraryResources()
{
    // The expected value is compared in canonical form, with links and dots resolved.
    return fs::canonical(testsupport::resourceDir());
}

TEST(KResourcePaths, TheExecutablesInstallRootComesFirstWhereItHasTheFolder)
{
    testsupport::TempFolder folder;
    for (const char* root : {"usr", "opt/tool", "nested"}) {
        fs::create_directories(folder.path() / root / "share" / "vmr");
        fs::create_directories(folder.path() / root / "bin" / "bin");
    }
    // Only opt/tool gets a second share/vmr, under libexec, next to the executable.
    fs::create_directories(folder.path() / "opt/tool/libexec/share/vmr");
    struct Case
    {
        const char* executable;
        const char* resourceDir;
    };
    // Each expected folder is share/vmr under the nearest folder above the executable that has
    // one; for libexec that is the executable's own folder, ahead of opt/tool.
    const Case cases[] = {
        {"usr/bin/host", "usr/share/vmr"},
        {"nested/bin/bin/./host", "nested/share/vmr"},           // nested bin and "."
        {"opt/tool/libexec/host", "opt/tool/libexec/share/vmr"}, // a folder other than bin
    };
    for (const Case& c : cases)
        EXPECT_EQ(folder.path() / c.resourceDir, resourceDirFor(folder.path() / c.executable))
            << c.executable;
}

TEST(KResourcePaths, WithoutTheFolderUnderTheExecutableTheLibrarysOwnIsUsed)
{
    testsupport::TempFolder folder;
    fs::create_directories(folder.path() / "bin");
    fs::create_directories(folder.path() / "share" / "other");
    // A share folder without vmr is not enough, and neither is a path that does not exist.
    EXPECT_EQ(libraryResources(), resourceDirFor(folder.path() / "bin" / "host"));
    EXPECT_EQ(libraryResources(), resourceDirFor("/nonexistent/bin/host"));
}

TEST(KResourcePaths, RefusesAPrefixThatIsNotOneFolderName)
{
    // The prefix must be one plain folder name: empty text, the two dot names and a path with a
    // slash all throw.
    for (const char* prefix : {"", ".", "..", "a/b"})
        EXPECT_THROW(res::KResourcePaths("/usr", prefix), std::invalid_argument) << prefix;
}

} // namespace
