/*
 * Checks how the install root and related folders are derived from the executable path, plus the
 * text and path helpers for quoting, slashes and extensions. An injected executable path stands in
 * for the real one while a test runs, and an empty path brings back the real one. Results follow
 * the latest injected path.
 */
#include "cpp/ModulePaths.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

namespace fs = boost::filesystem;

namespace {

// Injects an executable path for one test and restores the real one.
struct ExecutableOverride
{
    explicit ExecutableOverride(const fs::path& path) { cpp::setExecutablePathOverride(path); }
    // An empty path turns the override off, as the last InstallRoot test relies on.
    ~ExecutableOverride() { cpp::setExecutablePathOverride(fs::path()); }
};

} // namespace

TEST(InstallRoot, ClimbsOutOfBinAndDotFolders)
{
    struct Case
    {
        const char* executable;
        const char* root;
    };
    // The root is the executable's folder after trailing "bin" and "." folders are climbed, always
    // with a trailing slash.
    const Case cases[] = {
        {"/opt/Tool/bin/tool", "/opt/Tool/"},
        {"/opt/Tool/bin/bin/tool", "/opt/Tool/"}, // nested bin folders are all climbed
        {"/opt/Tool/bin/./tool", "/opt/Tool/"},   // a "." folder is climbed
        {"/opt/Tool/./bin/./tool", "/opt/Tool/"},
        {"/opt/App/tool", "/opt/App/"},             // no bin folder
        {"/opt/App/Bin/tool", "/opt/App/Bin/"},     // the comparison is case-sensitive
        {"/opt/App/bin.d/tool", "/opt/App/bin.d/"}, // only a folder named exactly bin
        {"/opt/bin/App/tool", "/opt/bin/App/"},     // only trailing ones
        {"/usr/bin/tool", "/usr/"},
        {"/bin/tool", "/"},
        {"/opt/a\\b/bin/tool", "/opt/a\\b/"}, // a back-slash is part of a name
    };
    for (const Case& c : cases) {
        ExecutableOverride inject(c.executable);
        EXPECT_EQ(cpp::getInstallRoot(), c.root) << c.executable;
        EXPECT_EQ(cpp::getInstallRootPath(), fs::path(c.root)) << c.executable;
    }
}

TEST(InstallRoot, IsCachedUntilTheExecutableChanges)
{
    ExecutableOverride inject("/opt/First/bin/tool");
    EXPECT_EQ(cpp::getInstallRoot(), "/opt/First/");
    EXPECT_EQ(cpp::getTclDir(), "/opt/First/tcl/");
    EXPECT_EQ(cpp::getDocDir(), "/opt/First/doc/");
    EXPECT_EQ(cpp::getExecutableName(), "tool");
    EXPECT_EQ(cpp::getExecutableFolder(), "/opt/First/bin");
    // No new scope is opened here; the same override object still clears the second path on exit.
    cpp::setExecutablePathOverride("/opt/Second/bin/tool.sh");
    EXPECT_EQ(cpp::getInstallRoot(), "/opt/Second/");
    // The name drops the extension, so "tool.sh" gives "tool".
    EXPECT_EQ(cpp::getExecutableName(), "tool");
}

TEST(InstallRoot, RelativeOverrideIsTakenFromTheCurrentFolder)
{
    ExecutableOverride inject("bin/tool");
    EXPECT_EQ(cpp::getExecutablePath(), fs::current_path() / "bin/tool");
    // With "bin/tool" taken from the current folder, climbing "bin" leaves the current folder
    // itself as the root.
    EXPECT_EQ(cpp::getInstallRoot(), cpp::addTrailingSlash(fs::current_path().string()));
}

TEST(InstallRoot, RealExecutableIsThisTest)
{
    cpp::setExecutablePathOverride(fs::path());
    const fs::path executable = cpp::getExecutablePath();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_TRUE(fs::exists(executable));
    EXPECT_EQ(cpp::getExecutableName(), "test_cpp");
    // The test binary lives in <build>/bin, so the root is the build folder.
    EXPECT_EQ(cpp::getInstallRoot(),
              cpp::addTrailingSlash(executable.parent_path().parent_path().string()));
}

TEST(PathTexts, TextHelpers)
{
    EXPECT_EQ(cpp::toBackslashes("a/b/c"), "a\\b\\c");
    EXPECT_EQ(cpp::toSlashes("a\\b\\c"), "a/b/c");
    EXPECT_EQ(cpp::addTrailingSlash(""), "/");
    EXPECT_EQ(cpp::addTrailingSlash("dir"), "dir/");
    EXPECT_EQ(cpp::addTrailingSlash("dir/"), "dir/");
    EXPECT_EQ(cpp::addTrailingSlash("dir\\"), "dir\\");
    // Quotes are removed only when the text both starts and ends with one; a lone quote is left as
    // it is.
    EXPECT_EQ(cpp::unquote("\"a b\""), "a b");
    EXPECT_EQ(cpp::unquote("\"a b"), "\"a b");
    EXPECT_EQ(cpp::unquote("a b\""), "a b\"");
    EXPECT_EQ(cpp::unquote("\"\"x\"\""), "\"x\""); // one pair only
    EXPECT_EQ(cpp::unquote("\""), "\"");
    EXPECT_EQ(cpp::stripExtension("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(cpp::stripExtension("README"), "README");
    EXPECT_EQ(cpp::getExtension("archive.tar.gz"), "gz");
    EXPECT_EQ(cpp::getExtension("README"), "");
    EXPECT_EQ(cpp::getExtension("a.b/c"), "b/c"); // the whole text is searched
    EXPECT_EQ(cpp::getDottedExtension("a.txt"), ".txt");
    EXPECT_EQ(cpp::getDottedExtension("a"), "");
    EXPECT_EQ(cpp::replaceExtension("a.txt", "cpl"), "a.cpl");
    EXPECT_EQ(cpp::replaceExtension("a", ".cpl"), "a.cpl");
    // An empty extension removes the old one, and a leading point in the new extension is not
    // doubled.
    EXPECT_EQ(cpp::replaceExtension("a.txt", ""), "a");
}

TEST(PathTexts, PathConversions)
{
    EXPECT_EQ(cpp::makePath("\"/tmp/a b/c.txt\""), fs::path("/tmp/a b/c.txt"));
    // A null text gives an empty path rather than failing.
    EXPECT_EQ(cpp::makePath(static_cast<const char*>(nullptr)), fs::path());
    EXPECT_EQ(cpp::getLongPath("/no/such/path"), fs::path("/no/such/path"));
    EXPECT_EQ(cpp::nativePath("/usr//lib/x"), "/usr//lib/x");
    EXPECT_EQ(cpp::normalizePath("\"/a/b\\c\""), "/a/b\\c"); // '\' stays a character
    EXPECT_EQ(cpp::getParentPath("/a/b/c"), fs::path("/a/b"));
    EXPECT_EQ(cpp::getParentPath("c"), fs::path());
    EXPECT_EQ(cpp::getParentPath("_/c"), fs::path());
    // The test expects these texts back unchanged.
    EXPECT_EQ(cpp::getShortPath("/a/Long Name"), "/a/Long Name");
    EXPECT_EQ(cpp::getFileName("/a/b/file.tar.gz"), "file.tar.gz");
    EXPECT_EQ(cpp::getLeaf("/a/b"), "b");
    // Unlike getExtension, the leaf forms look only at the last component, so the point in "x.d"
    // is not taken.
    EXPECT_EQ(cpp::getLeafExtension("/x.d/file.tar.gz"), "gz");
    EXPECT_EQ(cpp::getLeafExtension("/x.d/file"), "");
    EXPECT_EQ(cpp::getLeafStem("/x.d/file.tar.gz"), "file.tar");
    EXPECT_EQ(cpp::getLeafStem("/x.d/file"), "file");
    EXPECT_EQ(cpp::getBaseName("/x.d/file.txt"), "file");
    EXPECT_EQ(cpp::getNativeFolder("/a/b/file.txt"), "/a/b");
    EXPECT_EQ(cpp::getNativeFolderWithSlash("/a/b/file.txt"), "/a/b/");
    // A bare file name has no folder and gives an empty text, not "/".
    EXPECT_EQ(cpp::getNativeFolderWithSlash("file.txt"), "");
}

TEST(PathTexts, AddDefaultExtensionLooksAtTheLastComponent)
{
    EXPECT_EQ(cpp::addDefaultExtension("/a/doc", "vhd"), fs::path("/a/doc.vhd"));
    EXPECT_EQ(cpp::addDefaultExtension("/a/doc", ".vhd"), fs::path("/a/doc.vhd"));
    EXPECT_EQ(cpp::addDefaultExtension("/a/doc.txt", "vhd"), fs::path("/a/doc.txt"));
    // A point in a folder name is no extension of the file.
    EXPECT_EQ(cpp::addDefaultExtension("/v1.2/doc", "vhd"), fs::path("/v1.2/doc.vhd"));
}
