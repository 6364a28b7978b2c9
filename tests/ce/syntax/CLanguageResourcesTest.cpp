// The language files that ship with the component: each loads, has its
// keyword list and templates, and highlights a sample as its golden file says.
#include "ce/text/TextConversions.h"

#include "LanguageTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using testsupport::ModelLikeSettings;

namespace {

const char* const languages[] = {"vhdl", "tcl", "xml"};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string languageFile(const std::string& language)
{
    return testsupport::resourceDir() + "/languages/" + language + ".xml";
}

} // namespace

TEST(LanguageResources, EveryLanguageLoadsWithItsKeywordListAndTemplates)
{
    for (const std::string language : languages) {
        ModelLikeSettings model;
        ASSERT_TRUE(model.setLanguage(languageFile(language))) << language;
        EXPECT_GT(model.highlighter.getRulesCount(), 3u) << language;

        const std::string templates = testsupport::resourceDir() + "/templates/" + language;
        const std::vector<std::string> keywords = readLines(templates + "/" + language + ".cpl");
        ASSERT_FALSE(keywords.empty()) << language;
        for (const std::string& line : keywords) {
            // single spaces only: every piece of a line is a keyword
            EXPECT_EQ(line.find("  "), std::string::npos) << language << ": " << line;
            EXPECT_NE(line.front(), ' ') << language;
            EXPECT_NE(line.back(), ' ') << language;
        }

        const QStringList names =
            QDir(QString::fromStdString(templates)).entryList({"*.tpl"}, QDir::Files);
        EXPECT_GE(names.size(), 3) << language;
        for (const QString& name : names) {
            const std::vector<std::string> lines = readLines(templates + "/" + name.toStdString());
            ASSERT_EQ(lines.size(), 3u) << name.toStdString();
            for (const std::string& line : lines)
                EXPECT_FALSE(line.empty()) << name.toStdString();
        }
    }
}

// Tab and indent sizes as the sources of each language are laid out (Tcl's
// eight-column tabs under four-column indents); every extension a language
// file lists opens that language.
TEST(LanguageResources, SettingsAndExtensionsFitTheLanguage)
{
    struct Expected
    {
        const char* language;
        unsigned tabSize;
        unsigned indentSize;
    };
    std::map<std::string, std::string> extensions;
    ce::CLanguageXMLFile::loadExt2Lng(testsupport::resourceDir() + "/languages", extensions);
    const QRegularExpression listed("<extensions>([^<]*)</extensions>");
    for (const Expected& e :
         {Expected{"vhdl", 4, 2}, Expected{"tcl", 8, 4}, Expected{"xml", 2, 2}}) {
        ModelLikeSettings model;
        ASSERT_TRUE(model.setLanguage(languageFile(e.language))) << e.language;
        EXPECT_EQ(model.document.getTabSize(), e.tabSize) << e.language;
        EXPECT_EQ(model.document.getIndentSize(), e.indentSize) << e.language;

        const auto match = listed.match(QString::fromStdString(readFile(languageFile(e.language))));
        ASSERT_TRUE(match.hasMatch()) << e.language;
        const QStringList names = match.captured(1).split(' ', Qt::SkipEmptyParts);
        EXPECT_FALSE(names.isEmpty()) << e.language;
        for (const QString& name : names)
            EXPECT_EQ(extensions[name.toStdString()], e.language) << name.toStdString();
    }
}

// The HTML export writes each rule's name as the class of its spans; rules
// named "main" keep their text in the default style, which it leaves bare.
TEST(LanguageResources, StylesheetHasAClassForEveryRule)
{
    const std::string css = readFile(testsupport::resourceDir() + "/vhdl.css");
    ASSERT_FALSE(css.empty());
    const QRegularExpression ruleName("<rule name=\"([^\"]*)\"");
    for (const std::string language : languages) {
        const QString file = QString::fromStdString(readFile(languageFile(language)));
        for (auto it = ruleName.globalMatch(file); it.hasNext();) {
            const std::string name = it.next().captured(1).toStdString();
            if (name == "main")
                continue;
            EXPECT_NE(css.find("." + name + " {"), std::string::npos) << language << ": " << name;
        }
    }
}

// Golden files: each line of the sample, highlighted in order through the
// document, gives "state<TAB>runs". CODEEDIT_UPDATE_GOLDEN=1 rewrites them.
// The "cases" files hold one line (or a few) for each construct that a
// highlighter gets wrong easily: Tcl comments only where a command starts,
// escaped and braced quotes, options only at a word's start; VHDL character
// literals, qualified expressions and bit-string literals; XML character
// data, which stays plain, and attribute values over lines.
TEST(LanguageResources, SamplesHighlightAsTheGoldenFilesSay)
{
    const std::pair<const char*, const char*> samples[] = {
        {"vhdl", "sample.vhd"}, {"tcl", "sample.tcl"}, {"xml", "sample.xml"},
        {"vhdl", "cases.vhd"},  {"tcl", "cases.tcl"},  {"xml", "cases.xml"}};
    for (const auto& sample : samples) {
        ModelLikeSettings model;
        ASSERT_TRUE(model.setLanguage(languageFile(sample.first)));
        const std::string dir = testsupport::dataPath("ce/syntax/data/golden/");
        const std::vector<std::string> lines = readLines(dir + sample.second);
        ASSERT_FALSE(lines.empty());
        model.document.clear();
        for (const std::string& line : lines)
            model.document.apptoLine(ce::CRichString(ce::string2wstring(line), &model.mainStyle));

        std::string actual;
        for (unsigned n = 1; n <= model.document.getLinesCount(); ++n) {
            model.document.highlightLine(n);
            actual += std::to_string(model.document.getLine(n).getState()) + "\t" +
                      ce::wstring2string(model.runs(n)) + "\n";
        }
        const std::string goldenPath = dir + sample.second + ".runs";
        if (std::getenv("CODEEDIT_UPDATE_GOLDEN")) {
            std::ofstream(goldenPath, std::ios::binary) << actual;
            continue;
        }
        EXPECT_EQ(actual, readFile(goldenPath)) << sample.second;
    }
}
