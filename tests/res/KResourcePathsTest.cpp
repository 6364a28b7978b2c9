#include "res/KResourcePaths.h"

#include "cpp/ModulePaths.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Restores the real executable when a test ends.
struct ExecutableOverride
{
    explicit ExecutableOverride(const char* path) { cpp::setExecutablePathOverride(path); }
    ~ExecutableOverride() { cpp::setExecutablePathOverride(boost::filesystem::path()); }
};

struct ResourceCase
{
    const char* executable;
    const char* resourceDir;
};

const ResourceCase resourceCases[] = {
    {"/usr/bin/host", "/usr/share/vmr"},                            // an install under /usr
    {"/work/build/test/bin/test_ce", "/work/build/test/share/vmr"}, // a build tree
    {"/opt/tool/bin/bin/./host", "/opt/tool/share/vmr"},            // nested bin and "."
    {"/opt/tool/libexec/host", "/opt/tool/libexec/share/vmr"},      // a folder other than bin
};

TEST(KResourcePaths, ResourceDirLiesUnderTheInstallRootOfTheExecutable)
{
    for (const ResourceCase& c : resourceCases) {
        ExecutableOverride exe(c.executable);
        const res::KResourcePaths paths(cpp::getInstallRootPath(), "vmr");
        EXPECT_EQ(c.resourceDir, cpp::nativePath(paths.getResourceDir())) << c.executable;
    }
}

TEST(KResourcePaths, RefusesAPrefixThatIsNotOneFolderName)
{
    for (const char* prefix : {"", ".", "..", "a/b"})
        EXPECT_THROW(res::KResourcePaths("/usr", prefix), std::invalid_argument) << prefix;
}

} // namespace
