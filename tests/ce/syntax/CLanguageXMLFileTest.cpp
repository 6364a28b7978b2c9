/*
 * Tests the reader of language description files. A recording ILanguageSettings turns every call
 * the reader makes into a line of text, so the tests can check the order of settings, styles and
 * rules, the font and colour each style gets, which values are dropped, and that an unreadable
 * file or a bad regular expression yields no calls at all. Later tests load files through
 * ModelLikeSettings to see how patterns are compiled and that a failed load keeps the previous
 * language. The free helpers isTag and getAttribute, and the static extension map and name check,
 * are called directly.
 */
#include "ce/syntax/CLanguageXMLFile.h"
#include "ce/model/ILanguageSettings.h"
#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include "LanguageTestSupport.h"
#include "TestSupport.h"
#include "tests/cpp/TempFolder.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace ce;
using testsupport::ModelLikeSettings;

namespace {

// Every fixture lives under ce/syntax/data/; the name is appended to that folder and
// testsupport::dataPath resolves the result.
std::string fixture(const char* name)
{
    return testsupport::dataPath(std::string("ce/syntax/data/") + name);
}

// Spells a flag as "true" or "false", so a recorded call such as "expand true" compares as plain
// text.
std::wstring yesNo(bool b)
{
    return b ? L"true" : L"false";
}

// Writes down every call as text and keeps the styles it is given.
struct RecordingSettings : ILanguageSettings
{
    // One entry per override call, in the order the reader made them; the tests compare the whole
    // vector, so an extra, missing or reordered call fails.
    std::vector<std::wstring> calls;
    // Owns every style handed to addStyle, so the tests can inspect fonts and colours after the
    // load and the styles are freed with the settings.
    std::vector<std::unique_ptr<CTextStyle>> styles;

    void setTabSize(unsigned int size) override
    {
        calls.push_back(L"tab " + std::to_wstring(size));
    }
    void setIndentSize(unsigned int size) override
    {
        calls.push_back(L"indent " + std::to_wstring(size));
    }
    void setVirtualSpaces(bool on) override { calls.push_back(L"virtual " + yesNo(on)); }
    void setExpandTabs(bool on) override { calls.push_back(L"expand " + yesNo(on)); }
    void addStyle(const std::wstring& name, CTextStyle* style) override
    {
        // The unique_ptr takes ownership of the raw pointer here; it is not kept anywhere else in
        // this struct.
        styles.emplace_back(style);
        calls.push_back(L"style " + name);
    }
    void addSHKeywords(const std::wstring& style, const std::wstring& words,
                       bool ignoreCase) override
    {
        calls.push_back(L"keywords " + style + L" [" + words + L"] " + yesNo(ignoreCase));
    }
    void addSHMatch(const std::wstring& style, const std::wstring& expression,
                    bool ignoreCase) override
    {
        calls.push_back(L"match " + style + L" [" + expression + L"] " + yesNo(ignoreCase));
    }
    void addSHRegion(const std::wstring& style, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring& unused) override
    {
        // The fifth argument is recorded in brackets as well, so an empty one shows as "[]", as in
        // the region entry of the first test.
        calls.push_back(L"region " + style + L" [" + start + L"] [" + end + L"] " +
                        yesNo(ignoreCase) + L" [" + unused + L"]");
    }
    void setLineComment(const std::wstring& prefix) override
    {
        calls.push_back(L"comment [" + prefix + L"]");
    }

    // Linear search by name that returns the first style so named, or null if none was added; the
    // tests assert non-null before dereferencing.
    const CTextStyle* style(const std::wstring& name) const
    {
        for (const auto& s : styles)
            if (s->getName() == name)
                return s.get();
        return nullptr;
    }
};

} // namespace

TEST(LanguageXMLFile, ReportsInDocumentOrderWithKeywordsLast)
{
    RecordingSettings settings;
    CLanguageXMLFile reader(&settings);
    ASSERT_TRUE(reader.load(fixture("full.xml")));
    // Layout settings come before any style. Each rule's keyword calls come after its match and
    // region calls and before the next rule's match. A second keyword element with another icase
    // setting gives a call of its own.
    const std::vector<std::wstring> expected = {
        L"comment [--]",
        L"tab 8",
        L"expand true",
        L"indent 3",
        L"virtual true",
        L"style keyword",
        L"match keyword [[0-9]+] true",
        L"region keyword [/\\*] [\\*/] false []", // the second start wins
        L"keywords keyword [ begin end if] true", // merged, each piece after a space
        L"keywords keyword [ Foo] false",
        L"match plain [\"[^\"]*\"] false",
    };
    EXPECT_EQ(settings.calls, expected);

    const CTextStyle* style = settings.style(L"keyword");
    ASSERT_NE(style, nullptr);
    // A full style definition reaches the font, including the TypeWriter style hint, and the
    // colour, here pure red.
    EXPECT_EQ(style->getFont().family(), QStringLiteral("Courier"));
    EXPECT_EQ(style->getFont().pointSize(), 12);
    EXPECT_EQ(style->getFont().weight(), QFont::Bold);
    EXPECT_TRUE(style->getFont().italic());
    EXPECT_EQ(style->getFont().styleHint(), QFont::TypeWriter);
    EXPECT_EQ(style->getColor(), QColor(255, 0, 0));
}

TEST(LanguageXMLFile, FontWeightsAndColourParts)
{
    RecordingSettings settings;
    CLanguageXMLFile reader(&settings);
    ASSERT_TRUE(reader.load(fixture("styles.xml")));
    struct Case
    {
        const wchar_t* rule;
        QFont::Weight weight;
        bool italic;
    };
    const Case fonts[] = {
        {L"bold", QFont::Bold, false},
        {L"demibold", QFont::DemiBold, false},
        {L"light", QFont::Light, false},
        {L"heavy", QFont::Normal, false},
    };
    for (const Case& c : fonts) {
        const CTextStyle* style = settings.style(c.rule);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->getFont().weight(), c.weight) << style->getFont().weight();
        EXPECT_EQ(style->getFont().italic(), c.italic);
    }
    ASSERT_NE(settings.style(L"none"), nullptr);
    // A style with no font settings must equal the font of a freshly built CTextStyle, which is
    // the baseline for comparison.
    EXPECT_EQ(settings.style(L"none")->getFont(), CTextStyle(L"x").getFont());

    EXPECT_EQ(settings.style(L"red")->getColor(), QColor(255, 0, 0));
    // Each of these rules holds a colour value the reader must reject; a rejected colour leaves
    // the QColor invalid rather than defaulting to black.
    for (const wchar_t* unset : {L"none", L"two", L"four", L"big", L"word", L"spaced"})
        EXPECT_FALSE(settings.style(unset)->getColor().isValid()) << unset;
}

TEST(LanguageXMLFile, InvalidSizesAreIgnored)
{
    RecordingSettings settings;
    CLanguageXMLFile reader(&settings);
    ASSERT_TRUE(reader.load(fixture("sizes.xml")));
    // A rejected size makes no call at all, so only the accepted values appear here, still in file
    // order; for instance indent 64 and tab 1 pass.
    const std::vector<std::wstring> expected = {
        L"expand true",  L"expand false", L"expand false", L"expand false",
        L"expand false", L"indent 64",    L"tab 1",        L"expand false",
    };
    EXPECT_EQ(settings.calls, expected);
}

TEST(LanguageXMLFile, UnreadableFilesReportNothing)
{
    for (const char* name : {"missing.xml", "malformed.xml", "other-root.xml"}) {
        RecordingSettings settings;
        CLanguageXMLFile reader(&settings);
        bool called = false;
        // For a missing file, malformed XML and a wrong root element, load must return false and
        // the callback passed as its second argument must never run.
        EXPECT_FALSE(reader.load(fixture(name), [&] { called = true; })) << name;
        EXPECT_TRUE(settings.calls.empty()) << name;
        EXPECT_FALSE(called) << name;
    }
}

TEST(LanguageXMLFile, BadExpressionReportsNothing)
{
    RecordingSettings settings;
    CLanguageXMLFile reader(&settings);
    // A bad pattern throws boost::regex_error instead of returning false. Because calls stays
    // empty, every pattern must compile before anything is reported.
    EXPECT_THROW(reader.load(fixture("bad-regex.xml")), boost::regex_error);
    EXPECT_TRUE(settings.calls.empty());
}

// The error names the file, the rule, the element and the pattern as the
// file has it, with Boost's reason but not Boost's view of the pattern (a
// <regexp> compiles in a group of its own, and keywords as alternatives).
TEST(LanguageXMLFile, BadExpressionNamesTheFileTheRuleAndThePattern)
{
    const struct
    {
        const char* rule;
        const char* named; // the element and the pattern, as the text names them
        const char* wrong; // what the text must not hold
        boost::regex_constants::error_type code;
    } cases[] = {
        {"<regexp>(a</regexp>", "<regexp> \"(a\"", "((a)", boost::regex_constants::error_paren},
        {"<regexp>a)</regexp>", "<regexp> \"a)\"", "(a))", boost::regex_constants::error_paren},
        {"<keywords>fine</keywords><keywords icase=\"false\">if a[</keywords>",
         "<keywords> \"if a[\"", "\\<a[\\>", boost::regex_constants::error_brack},
        {"<keywords>b c</keywords><keywords>a(</keywords>", "<keywords> \"b c a(\"", "\\<a(",
         boost::regex_constants::error_paren},
        {"<region><start>[</start><end>x</end></region>", "<start> \"[\"", ">>>HERE>>>",
         boost::regex_constants::error_brack},
        {"<region><start>x</start><end>y{2,1}</end></region>", "<end> \"y{2,1}\"", ">>>HERE>>>",
         boost::regex_constants::error_badbrace},
    };
    testsupport::TempFolder folder;
    for (const auto& c : cases) {
        // The rule "fine" comes first and compiles, so the message must name the later rule; its
        // name holds a blank to show that names are quoted as the file gives them.
        const std::string file = folder.write(
            "lang.xml", std::string("<language><syntax_highlighting><rules>"
                                    "<rule name=\"fine\"><regexp>x</regexp></rule>"
                                    "<rule name=\"broken one\">") +
                            c.rule + "</rule></rules></syntax_highlighting></language>");
        RecordingSettings settings;
        CLanguageXMLFile reader(&settings);
        try {
            reader.load(file);
            ADD_FAILURE() << c.rule << " loads";
        } catch (const boost::regex_error& e) {
            const std::string text = e.what();
            // For the first case the prefix reads "<path>: rule \"broken one\", <regexp> \"(a\":
            // ", and Boost's reason must follow it.
            const std::string named = file + ": rule \"broken one\", " + c.named + ": ";
            EXPECT_EQ(text.substr(0, named.size()), named) << c.rule;
            EXPECT_GT(text.size(), named.size()) << c.rule; // Boost's reason follows
            EXPECT_EQ(text.find(c.wrong), std::string::npos) << text;
            EXPECT_EQ(text.find("The error occurred"), std::string::npos) << text;
            EXPECT_EQ(e.code(), c.code) << text;
            // The error keeps Boost's code and a non-negative position, although the text no
            // longer quotes Boost's view of the pattern.
            EXPECT_GE(e.position(), 0) << text;
        }
        EXPECT_TRUE(settings.calls.empty()) << c.rule;
    }
}

// A <regexp> pattern is searched in a group of its own, so its numbered
// back-references count from 2; region patterns are taken as they stand.
TEST(LanguageXMLFile, ARegexpsBackReferencesCountFromTwo)
{
    testsupport::TempFolder folder;
    ModelLikeSettings model;
    ASSERT_TRUE(model.setLanguage(folder.write(
        "lang.xml", "<language><syntax_highlighting><rules>"
                    "<rule name=\"m\"><style/><regexp>(a)\\2</regexp></rule>"
                    "<rule name=\"r\"><style/><region><start>(b)\\1</start><end>(c)\\1</end>"
                    "</region></rule></rules></syntax_highlighting></language>")));
    model.document.clear();
    model.document.apptoLine(CRichString(L"a aa bb c cc"));
    model.document.highlightLine(1);
    // Traced: a lone "a" fails (a)\2 because group 1 is the wrapping group and \2 repeats "(a)",
    // so only "aa" matches. The region start (b)\1 matches "bb", and the region runs to the end
    // (c)\1 at "cc", passing the lone "c".
    EXPECT_EQ(model.runs(1), L"main:a |m:aa|main: |r:bb c cc|main:");
}

TEST(LanguageXMLFile, BadExpressionLeavesThePreviousLanguage)
{
    ModelLikeSettings model;
    ASSERT_TRUE(model.setLanguage(fixture("good.xml")));
    EXPECT_EQ(model.highlighter.getRulesCount(), 2u);
    const CTextStyle* keyword = model.styles.getStyle(L"kw");
    ASSERT_NE(keyword, nullptr);

    EXPECT_THROW(model.setLanguage(fixture("bad-regex.xml")), boost::regex_error);
    // After the throw, the rule count and the very same style object remain, and "fine" from the
    // bad file was never added.
    EXPECT_EQ(model.highlighter.getRulesCount(), 2u);
    EXPECT_EQ(model.styles.getStyle(L"kw"), keyword);
    EXPECT_EQ(model.styles.getStyle(L"fine"), nullptr);

    model.document.setLine(1, L"x begin /* y");
    model.document.highlightLine(1);
    EXPECT_EQ(model.document.getLine(1).getState(), 1);
}

TEST(LanguageXMLFile, TagsAndAttributes)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<Rule Name=\"a\" name=\"b\"/>")));
    const QDomElement element = document.documentElement();
    // Tag names compare without regard to case, while attribute names must match exactly. A null
    // element yields the default.
    EXPECT_TRUE(isTag(element, "rule"));
    EXPECT_TRUE(isTag(element, "RULE"));
    EXPECT_FALSE(isTag(element, "rules"));
    EXPECT_EQ(getAttribute(element, "name", "d"), "b"); // attribute names keep their case
    EXPECT_EQ(getAttribute(element, "Name", "d"), "a");
    EXPECT_EQ(getAttribute(element, "NAME", "d"), "d");
    EXPECT_EQ(getAttribute(QDomElement(), "name", "d"), "d");
}

TEST(LanguageXMLFile, ExtensionsAndLanguageNames)
{
    std::map<std::string, std::string> map;
    CLanguageXMLFile::loadExt2Lng("unused", map);
    const std::map<std::string, std::string> expected = {
        {"vhdl", "vhdl"}, {"vhd", "vhdl"}, {"tcl", "tcl"}, {"vuza", "xml"}, {"xml", "xml"}};
    EXPECT_EQ(map, expected);

    for (const char* good : {"vhdl", "tcl", "xml", "My_Lang2"})
        EXPECT_TRUE(CLanguageXMLFile::isLanguageName(good)) << good;
    // Language names must reject the empty string, path separators, dots, blanks, a trailing
    // newline and bytes outside ASCII; only names like "My_Lang2" pass.
    for (const char* bad : {"", "../vhdl", "a/b", "a.b", "a b", "vhdl\n", "\xE9t\xE9"})
        EXPECT_FALSE(CLanguageXMLFile::isLanguageName(bad)) << bad;
}
