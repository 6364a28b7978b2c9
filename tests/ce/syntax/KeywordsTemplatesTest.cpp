// Keyword lists and template folders as code assist reads them.
#include "ce/syntax/CKeywords.h"
#include "ce/syntax/CTemplate.h"
#include "ce/syntax/CTemplates.h"
#include "tests/cpp/TempFolder.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <ios>
#include <string>
#include <utility>
#include <vector>

using ce::CKeywords;
using ce::CTemplate;
using ce::CTemplates;
using testsupport::TempFolder;
using Words = std::vector<std::wstring>;

namespace {

// Collects what getKeywords appends for the prefix into a fresh vector, so each call shows only
// that prefix's matches.
Words keywordsFor(const CKeywords& keywords, const std::wstring& prefix)
{
    Words found;
    keywords.getKeywords(prefix, found);
    return found;
}

// Reduces the templates that getTemplates hands back to their names; the empty default prefix
// gives every loaded template, as the first fixture test shows.
std::vector<std::wstring> namesOf(const CTemplates& templates, const std::wstring& prefix = L"")
{
    std::vector<CTemplate*> found;
    templates.getTemplates(prefix, found);
    std::vector<std::wstring> names;
    for (const CTemplate* t : found)
        names.push_back(t->getName());
    return names;
}

TEST(CKeywords, EveryLineIsSplitAtEverySpace)
{
    TempFolder folder;
    CKeywords keywords;
    // Each single space splits a word, so "last " gives "last" and an empty word, the blank line
    // gives one empty word, and the double space gives an empty word between "a" and "b"; the "\r"
    // before the line break is dropped.
    keywords.load(folder.write("k.cpl", "begin end entity\n"
                                        "last \n"
                                        "\n"
                                        "a  b\r\n"
                                        "\xE9t\xE9"));
    EXPECT_EQ(
        (Words{L"begin", L"end", L"entity", L"last", L"", L"", L"a", L"", L"b", L"\xFFE9t\xFFE9"}),
        keywords.getAll());
    EXPECT_EQ((Words{L"end", L"entity"}), keywordsFor(keywords, L"en"));
    EXPECT_EQ(Words{L"last"}, keywordsFor(keywords, L"la"));
    EXPECT_EQ(Words{}, keywordsFor(keywords, L"En")); // case counts
    EXPECT_EQ(Words{}, keywordsFor(keywords, L"lastly"));
    // Ten words in all, three of them empty; only the empty prefix matches those, since every
    // other prefix needs at least one character.
    EXPECT_EQ(10u, keywordsFor(keywords, L"").size()); // the empty ones only here

    Words result{L"kept"};
    // The result is not cleared first, and matches keep the loaded order, so "begin" comes before
    // "b".
    keywords.getKeywords(L"b", result); // appends
    EXPECT_EQ((Words{L"kept", L"begin", L"b"}), result);
}

TEST(CKeywords, AMissingFileFailsAndKeepsTheList)
{
    TempFolder folder;
    CKeywords keywords;
    keywords.load(folder.write("k.cpl", "one two"));
    // Each bad path should throw with the text "open error: <path>: <reason>".
    const std::pair<std::string, std::string> failures[] = {
        {folder.file("missing.cpl"), "No such file or directory"},
        {folder.path().string(), "Is a directory"},
    };
    for (const auto& bad : failures) {
        try {
            keywords.load(bad.first);
            ADD_FAILURE() << bad.first;
        } catch (const std::ios_base::failure& e) {
            EXPECT_EQ("open error: " + bad.first + ": " + bad.second, e.what());
        }
    }
    // The failed loads leave the list read from k.cpl in place.
    EXPECT_EQ((Words{L"one", L"two"}), keywords.getAll());
    EXPECT_FALSE(CKeywords::fileExists(folder.file("missing.cpl")));
    EXPECT_TRUE(CKeywords::fileExists(folder.file("k.cpl")));
}

// A template folder: files by name, a subfolder, and files that are no
// templates.
struct TemplateFolder : public ::testing::Test
{
    TemplateFolder()
    {
        // A template file gives its keyword, description and text on its first three lines;
        // b.tpl's fourth line is not read.
        folder.write("b.tpl", "begin\nA block\nbegin end;\nignored\n");
        folder.write("a.tpl", "architecture\r\nAn architecture\r\narchitecture rtl of x is\r\n");
        boost::filesystem::create_directories(folder.path() / "sub");
        folder.write("sub/c.tpl", "case\nA case\ncase x is end case;");
        folder.write("one.tpl", "only");
        // x.TPL, y.tpl.bak and z.txt are not loaded, so only four templates come from this folder.
        folder.write("x.TPL", "upper\n\n\n");
        folder.write("y.tpl.bak", "backup\n\n\n");
        folder.write("z.txt", "text\n\n\n");
    }
    TempFolder folder;
    CTemplates templates;
};

TEST_F(TemplateFolder, TemplatesLoadInNameOrderWithTheirSubfolders)
{
    templates.load(folder.path().string());
    // The top-level files come first in name order, then the file from "sub".
    EXPECT_EQ((std::vector<std::wstring>{L"a.tpl", L"b.tpl", L"one.tpl", L"c.tpl"}),
              namesOf(templates));
    const CTemplate* a = templates.findTemplate(L"a.tpl");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(L"architecture", a->getKeyword());
    EXPECT_EQ(L"An architecture", a->getDescription());
    EXPECT_EQ(L"architecture rtl of x is", a->getText());
    const CTemplate* one = templates.findTemplate(L"one.tpl");
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(L"only", one->getKeyword());
    EXPECT_EQ(L"", one->getDescription());
    EXPECT_EQ(L"", one->getText());
    EXPECT_EQ(L"begin end;", templates.findTemplate(L"b.tpl")->getText());
    EXPECT_EQ(nullptr, templates.findTemplate(L"b")); // the name has its extension
    // Prefixes match the keyword, not the name: "be" finds b.tpl through "begin", yet no name
    // starts with "be".
    EXPECT_EQ((std::vector<std::wstring>{L"b.tpl"}), namesOf(templates, L"be"));
    EXPECT_EQ((std::vector<std::wstring>{L"a.tpl"}), namesOf(templates, L"a"));
}

TEST_F(TemplateFolder, AMissingFolderKeepsTheTemplatesAndABrokenFileStopsTheLoad)
{
    templates.load(folder.path().string());
    // A missing folder neither throws nor drops the four templates already loaded.
    templates.load(folder.file("missing"));
    EXPECT_EQ(4u, templates.size());

    // The dangling link "an.tpl" sorts between a.tpl and b.tpl, so the load reads a.tpl and then
    // throws on this file.
    boost::filesystem::create_symlink(folder.path() / "nowhere", folder.path() / "an.tpl");
    try {
        templates.load(folder.path().string());
        ADD_FAILURE() << "a dangling template file was read";
    } catch (const std::ios_base::failure& e) {
        EXPECT_EQ("template file open error: " + folder.file("an.tpl") +
                      ": No such file or directory",
                  e.what());
    }
    // The earlier four are gone, so a load replaces the list before it reads.
    EXPECT_EQ(std::vector<std::wstring>{L"a.tpl"}, namesOf(templates)); // read before it
}

TEST_F(TemplateFolder, AFolderLinkedBackIntoItselfIsReadOnce)
{
    // The link leads from "sub" back to the top folder, yet the count stays at four, so c.tpl is
    // not added a second time.
    boost::filesystem::create_directory_symlink(folder.path(), folder.path() / "sub" / "loop");
    templates.load(folder.path().string());
    EXPECT_EQ(4u, templates.size());
}

} // namespace
