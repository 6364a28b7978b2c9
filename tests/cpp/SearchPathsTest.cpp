/*
 * Tests the temporary-folder lookup, the program search through PATH, relative-path building and
 * resolving, folder search, and the file-system wrappers that answer with true or false. Each test
 * builds its files in TempFolder objects, and ScopedEnv and ScopedCurrentFolder set the
 * environment and the current folder for the test and put them back when it ends.
 */
#include "cpp/SearchPaths.h"
#include "cpp/FileSystem.h"

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace fs = boost::filesystem;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace {

std::string makeProgram(const TempFolder& folder, const std::string& name, bool executable = true)
{
    const std::string file = folder.write(name, "#!/bin/sh\n");
    // The mode decides the execute bit, which is all the program search looks at: 0755 sets it,
    // 0644 does not.
    chmod(file.c_str(), executable ? 0755 : 0644);
    return file;
}

// Runs a test step from another current folder.
struct ScopedCurrentFolder
{
    // The old folder is taken before changing, so the destructor can return to it.
    explicit ScopedCurrentFolder(const fs::path& folder) : old(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~ScopedCurrentFolder() { fs::current_path(old); }
    fs::path old;
};

} // namespace

TEST(TempPaths, FirstUsableAbsoluteFolderWins)
{
    TempFolder folder;
    fs::create_directory(folder.file("tmp"));
    folder.write("plain-file", "x");
    ScopedEnv env;
    // With TMPDIR, TMP and TEMP all removed, the lookup falls back to "/tmp".
    env.unset("TMPDIR");
    env.unset("TMP");
    env.unset("TEMP");
    EXPECT_EQ(cpp::getTempDir(), "/tmp");

    struct Case
    {
        std::string tmpdir, tmp, temp, expected;
    };
    // The variables are tried in order: TMPDIR, then TMP, then TEMP. Surrounding blanks are
    // trimmed, and a value is skipped if it is empty, missing, not a folder or not absolute.
    const Case cases[] = {
        {folder.file("tmp"), "", "", folder.file("tmp")},
        {" " + folder.file("tmp") + " ", "", "", folder.file("tmp")}, // trimmed
        {folder.file("missing"), folder.file("tmp"), "", folder.file("tmp")},
        {folder.file("plain-file"), "", folder.file("tmp"), folder.file("tmp")},
        {".", "tmp", "", "/tmp"}, // relative folders would be the current one
    };
    for (const Case& c : cases) {
        env.set("TMPDIR", c.tmpdir);
        env.set("TMP", c.tmp);
        env.set("TEMP", c.temp);
        EXPECT_EQ(cpp::getTempDir(), c.expected) << c.tmpdir;
    }
}

TEST(TempPaths, TempFileNamesAreFreshFilesInTheTempFolder)
{
    TempFolder folder;
    ScopedEnv env;
    env.set("TMPDIR", folder.path().string());
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) {
        // Each call must create an empty file in the TMPDIR folder, and five calls must give five
        // different names.
        const std::string name = cpp::getTempFileName();
        EXPECT_EQ(fs::path(name).parent_path(), folder.path());
        EXPECT_TRUE(fs::is_regular_file(name));
        EXPECT_EQ(fs::file_size(name), 0u);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 5u);
}

TEST(ProgramSearch, FindsProgramsByTheirExecuteBit)
{
    TempFolder folder;
    makeProgram(folder, "tool");
    makeProgram(folder, "notes", false);
    fs::create_directory(folder.file("dir"));
    // A folder with its execute bit set still does not count as a program.
    chmod(folder.file("dir").c_str(), 0755);
    EXPECT_EQ(cpp::findWithSuffixes(folder.path(), "tool"), folder.path() / "tool");
    EXPECT_EQ(cpp::findWithSuffixes(folder.path(), "notes"), fs::path());
    EXPECT_EQ(cpp::findWithSuffixes(folder.path(), "dir"), fs::path());
    EXPECT_EQ(cpp::findWithSuffixes(folder.path(), "missing"), fs::path());
    // An empty name finds nothing.
    EXPECT_EQ(cpp::findWithSuffixes(folder.path(), ""), fs::path());
}

TEST(ProgramSearch, PathIsSearchedInOrderAndNeverTheCurrentFolder)
{
    TempFolder first, second, current;
    makeProgram(second, "tool");
    makeProgram(first, "other");
    makeProgram(current, "tool");
    makeProgram(current, "planted");
    ScopedEnv env;
    // Empty entries (leading, doubled, trailing) stand for the current folder
    // to a shell; here they are skipped.
    env.set("PATH", ":" + first.path().string() + "::" + second.path().string() + ":");
    // The current folder holds its own "tool" and "planted" so that any lookup in it would show
    // up.
    ScopedCurrentFolder cd(current.path());

    // Both PATH entries are searched in order: "tool" exists only in the second, and the current
    // folder's copy is never taken.
    EXPECT_EQ(cpp::findInPath("tool"), second.path() / "tool");
    EXPECT_EQ(cpp::findInPath("other"), first.path() / "other");
    EXPECT_EQ(cpp::findInPath("planted"), fs::path());
    EXPECT_EQ(cpp::findProgram("planted"), fs::path());
    EXPECT_EQ(cpp::findProgram("tool"), second.path() / "tool");
    EXPECT_EQ(cpp::findInPath("./tool"), fs::path()); // a name with '/' is no search

    // Names with a '/' are paths, taken as they stand.
    EXPECT_EQ(cpp::findProgram("./tool"), fs::path("./tool"));
    EXPECT_EQ(cpp::findProgram(first.file("other")), fs::path(first.file("other")));
    // A path that does not exist gives an empty result.
    EXPECT_EQ(cpp::findProgram(first.file("missing")), fs::path());

    env.unset("PATH");
    EXPECT_EQ(cpp::findInPath("tool"), fs::path());
}

TEST(RelativePaths, MakeRelativePath)
{
    struct Case
    {
        const char* base;
        const char* target;
        bool insideOnly;
        bool result;
        const char* out;
    };
    // When the result is false, out is still written. With insideOnly it holds the relative path,
    // and with a non-absolute input it holds the target as given. For example, base "/a/b/c" and
    // target "/a" share "/a", so two ".." steps remain.
    const Case cases[] = {
        {"/a/b", "/a/b/c/d.txt", false, true, "c/d.txt"},
        {"/a/b/", "/a/b/c", false, true, "c"},
        {"/a/b", "/a/x/y", false, true, "../x/y"},
        {"/a/b/c", "/a", false, true, "../.."},
        {"/a/b", "/a/b", false, true, ""},
        {"/a/b", "/a/B", false, true, "../B"}, // components compare case-sensitively
        {"/a/b", "/a/x/y", true, false, "../x/y"},
        {"/a/b", "/a/b/..c", true, true, "..c"}, // a name starting with ".." is inside
        {"/a/b", "/a/b/c", true, true, "c"},
        {"a/b", "/a/b/c", false, false, "/a/b/c"}, // both must be absolute
        {"/a/b", "a/b/c", false, false, "a/b/c"},
    };
    for (const Case& c : cases) {
        // out starts with a marker, so every case shows what the call wrote into it.
        fs::path out = "unchanged";
        EXPECT_EQ(cpp::makeRelativePath(c.base, c.target, out, c.insideOnly), c.result)
            << c.base << " " << c.target;
        EXPECT_EQ(out, fs::path(c.out)) << c.base << " " << c.target;
    }
}

TEST(RelativePaths, RelativeAndResolvedTexts)
{
    TempFolder folder;
    fs::create_directories(folder.file("proj/src"));
    const std::string base = folder.file("proj/src/main.vhd");
    const std::string root = folder.path().string();

    // The path is taken from the base file's folder, proj/src. A target inside it gets a "./"
    // prefix, and one outside it gets ".." steps.
    EXPECT_EQ(cpp::getRelativePath(folder.file("proj/src/lib/x.vhd"), base, false), "./lib/x.vhd");
    EXPECT_EQ(cpp::getRelativePath(folder.file("proj/doc/x.txt"), base, false), "../doc/x.txt");
    // With the third argument true, a target outside the base folder comes back absolute.
    EXPECT_EQ(cpp::getRelativePath(folder.file("proj/doc/x.txt"), base, true),
              folder.file("proj/doc/x.txt"));
    EXPECT_EQ(cpp::getRelativePath("", base, false), "");
    EXPECT_EQ(cpp::getRelativePath("rel/x", base, false), "rel/x");

    // The text is joined to the base file's folder with a leading "./" dropped, but ".." steps are
    // kept as they stand.
    EXPECT_EQ(cpp::resolvePath("./lib/x.vhd", base), root + "/proj/src/lib/x.vhd");
    EXPECT_EQ(cpp::resolvePath("lib/x.vhd", base), root + "/proj/src/lib/x.vhd");
    EXPECT_EQ(cpp::resolvePath("../doc/x.txt", base), root + "/proj/src/../doc/x.txt");
    EXPECT_EQ(cpp::resolvePath("/etc/hosts", base), "/etc/hosts");
    EXPECT_EQ(cpp::resolvePath(".\\x", base), root + "/proj/src/.\\x"); // '\' is a character
    // A base folder that does not exist is replaced by its parent.
    EXPECT_EQ(cpp::resolvePath("x.vhd", folder.file("proj/gone/main.vhd")), root + "/proj/x.vhd");
}

TEST(RelativePaths, FindInFolders)
{
    TempFolder a, b, c;
    b.write("x.cfg", "b");
    c.write("x.cfg", "c");
    // The first folder that holds the file wins, and empty folder texts are skipped.
    EXPECT_EQ(cpp::findInFolders(a.path().string(), b.path().string(), c.path().string(), "x.cfg"),
              b.path() / "x.cfg");
    EXPECT_EQ(cpp::findInFolders("", "", c.path().string(), "x.cfg"), c.path() / "x.cfg");
    EXPECT_EQ(cpp::findInFolders(a.path().string(), "", c.path().string(), "y.cfg"),
              c.path() / "y.cfg"); // the last folder when none holds it
}

TEST(FileSystemWrappers, AnswerWithTruthValues)
{
    TempFolder folder;
    const std::string file = folder.write("file.txt", "x");
    const std::string dir = folder.file("dir");
    fs::create_directory(dir);

    EXPECT_TRUE(cpp::isExistingFile(file));
    EXPECT_TRUE(cpp::isExistingFile(fs::path(file)));
    EXPECT_TRUE(cpp::isExistingFile("\"" + file + "\"")); // texts are unquoted
    EXPECT_FALSE(cpp::isExistingFile(dir));
    EXPECT_FALSE(cpp::isExistingFile(folder.file("missing")));
    EXPECT_TRUE(cpp::isExistingDir(dir));
    EXPECT_FALSE(cpp::isExistingDir(file));

    // ensureDir is true when the folder already exists, creates missing parents, and is false when
    // a file is in the way.
    EXPECT_TRUE(cpp::ensureDir(dir));
    EXPECT_TRUE(cpp::ensureDir(folder.file("new/deep/dir")));
    EXPECT_TRUE(fs::is_directory(folder.file("new/deep/dir")));
    EXPECT_FALSE(cpp::ensureDir(file));
    EXPECT_EQ(cpp::ensureDirPath(folder.file("other/dir")), fs::path(folder.file("other/dir")));
    EXPECT_TRUE(fs::is_directory(folder.file("other/dir")));
    // ensureDirPath throws instead of returning false when a component is a file.
    EXPECT_THROW(cpp::ensureDirPath(folder.file("file.txt/sub")), fs::filesystem_error);

    EXPECT_TRUE(cpp::removeAll(folder.file("new")));
    EXPECT_FALSE(fs::exists(folder.file("new")));
    // Removing what is already gone reports false.
    EXPECT_FALSE(cpp::removeAll(folder.file("new")));
}

TEST(FileSystemWrappers, RenameNeverReplacesATarget)
{
    TempFolder folder;
    const std::string from = folder.write("from.txt", "from");
    const std::string to = folder.write("to.txt", "to");
    // An existing target makes the rename fail and leaves both files' contents as they were.
    EXPECT_FALSE(cpp::renameFile(from, to));
    EXPECT_EQ(TempFolder::read(from), "from");
    EXPECT_EQ(TempFolder::read(to), "to");
    EXPECT_FALSE(cpp::renameFile(folder.file("missing"), folder.file("new.txt")));

    EXPECT_TRUE(cpp::renameFile(from, folder.file("new.txt")));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(TempFolder::read(folder.file("new.txt")), "from");

    fs::create_directory(folder.file("d1"));
    fs::create_directory(folder.file("d2"));
    // A folder target blocks the rename too, even an empty one, while a free name succeeds.
    EXPECT_FALSE(cpp::renameFile(folder.file("d1"), folder.file("d2"))); // not even an empty one
    EXPECT_TRUE(cpp::renameFile(folder.file("d1"), folder.file("d3")));
    EXPECT_TRUE(fs::is_directory(folder.file("d3")));
}
