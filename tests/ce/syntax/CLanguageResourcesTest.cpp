// The language files that ship with the component: each loads, has its
// keyword list and templates, and highlights a sample as its golden file says.
#include "ce/text/TextConversions.h"

#include "LanguageTestSupport.h"
#include "TclQuoting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using testsupport::ModelLikeSettings;
using testsupport::threadSeconds;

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
// up to the brace that closes a one-line braced word, and over the next
// line after a backslash, "#" words elsewhere, escaped and braced quotes,
// quotes in the middle of a word, braced words holding
// escaped braces and quotes, strings holding quoted words in brackets
// (a closed bracket at a line's end leaves the string open; one left open
// goes on over the next lines, one level deep), quotes that open no string
// (doubled, after an operator), array indexes
// holding array elements, options only at a word's start; VHDL character
// literals, qualified expressions and bit-string literals; XML character
// data, which stays plain (on a line of its own too), and tags and
// attribute values over lines (a tag goes on after a value that closes at
// a line's end, even one that began lines before, and after its name, an
// attribute's name or "=" at a line's end, with or without an indent on
// the next line, up to a lone ">" or "/>").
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

// Tcl's quoting rules against the highlighting, script by script (real
// lines, shortened): no character that is not a blank is coloured as a
// string or a comment unless Tcl makes it one; where `exact`, every string
// and comment character is coloured so, too. The shapes: a string line that
// ends in a closed "[...]", a substitution still open at a string's line end
// (in a quoted word of it, too; from a string's later line), quotes in the
// middle of a word, and the strings of braced expressions.
TEST(LanguageResources, TclStringsAndCommentsFollowTclQuotingRules)
{
    struct Script
    {
        const char* text;
        bool exact;
    };
    const Script scripts[] = {
        {"bind $w <Button-1> \"\n\t[cb _history_menu]\n\t\"\nset y 1", true},
        {"set s \"\n[mc \"Gitk key bindings:\"]\n[mc \"<%s-Q>\tQuit\" $M1T]\n\"\nset y 1", true},
        {"puts \"[a]\n[b]\nc\"\nset y 1", true},
        {"puts \"a [b \"c;\\\nd\"] e\"\nset y 1", true},
        {"append m \" = \\\"[string map [list \"\\n\" \"\\\\n\"] \\\n"
         "        [string range $data $a $e]]\\\"\"\nset y 1",
         true},
        {"error_popup \"[mc \"Error reading commit topology;\\\n"
         "        tag information will be incomplete.\"]\\n($err)\"\nset y 1",
         true},
        {"package ifneeded BWidget 1.9.16 \"\\\n    [list tclPkgSetup $dir BWidget 1.9.16 {\n"
         "\t{arrow.tcl source {ArrowButton}}\n    }]\"\nset y 1",
         true},
        {"set x {1 {\"\"a\"\"} b}\nset y \"z\"", false},
        {"test t {} -result {1 {error \"This is a test\"\"}}\nset y \"z\"", false},
        {"set x a+\"b c\"\nset y 1", true},
        {"lappend l {*}\"a b\" {*}$c\"d\"", true},
        {"button .b -bg \\\n    #ececec -text \"Go\"", true},
        {"if {$a eq \"x\"} {set y [expr {\"a\" < $b}]}", true},
        {"puts \"$prefix[join $msg \"\\n$prefix\"]\" ;# joined", true},
        {"set t \"a [list [b] \"c d\"] e\" ; set u 1", true},
        {"puts \"[string map {\"} $x] y\"\nset y 2", true},
        {"# the next line restarts using tclsh \\\nexec tclsh \"$0\" \"$@\"", true},
        {"proc p {} {# one-line body; with a {braced} word}", true},
        {"switch -- $ch {\n\t\"\\\\n\"  {return \\n}\n\t\"\\\\\\\"\" {return \"\\\"\"}\n}", true},
    };
    ModelLikeSettings model;
    ASSERT_TRUE(model.setLanguage(languageFile("tcl")));
    for (const Script& script : scripts) {
        const std::wstring text = ce::string2wstring(script.text);
        model.document.clear();
        std::wstring highlighted; // one mark a character: s, c or .
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find(L'\n', at), text.size());
            model.document.apptoLine(ce::CRichString(text.substr(at, end - at), &model.mainStyle));
            at = end + 1;
        }
        for (unsigned n = 1; n <= model.document.getLinesCount(); ++n) {
            model.document.highlightLine(n);
            for (const ce::CRichString::Run& run : model.document.getLine(n).getStyles()) {
                const std::wstring name = run.second->getName();
                highlighted.append(run.first, name == L"string"    ? L's'
                                              : name == L"comment" ? L'c'
                                                                   : L'.');
            }
            if (n < model.document.getLinesCount())
                highlighted += L'\n';
        }
        ASSERT_EQ(highlighted.size(), text.size()) << script.text;
        std::wstring expected;
        for (const testsupport::TclClass c : testsupport::TclQuoting::classify(text))
            expected += c == testsupport::TclClass::String    ? L's'
                        : c == testsupport::TclClass::Comment ? L'c'
                                                              : L'.';
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (std::iswspace(text[i]))
                highlighted[i] = expected[i] = text[i];
            else if (!script.exact && highlighted[i] == L'.')
                expected[i] = L'.';
        }
        EXPECT_EQ(ce::wstring2string(highlighted), ce::wstring2string(expected)) << script.text;
    }
}

// A tag is a tag until its ">", however its lines break: the XML samples
// with their tags broken at blanks, around "=" and before ">" and "/>",
// each next line indented or not, give every character that is not a blank
// the colour it has in the samples as they stand.
TEST(LanguageResources, XmlTagsKeepTheirColoursHoweverTheirLinesBreak)
{
    // The characters that are not blanks, each with its style's name.
    auto colours = [](const std::vector<std::string>& lines) {
        ModelLikeSettings model;
        EXPECT_TRUE(model.setLanguage(languageFile("xml")));
        model.document.clear();
        for (const std::string& line : lines)
            model.document.apptoLine(ce::CRichString(ce::string2wstring(line), &model.mainStyle));
        std::vector<std::pair<wchar_t, std::wstring>> out;
        for (unsigned n = 1; n <= model.document.getLinesCount(); ++n) {
            model.document.highlightLine(n);
            const ce::CRichString& line = model.document.getLine(n);
            std::size_t at = 0;
            for (const ce::CRichString::Run& run : line.getStyles()) {
                for (std::size_t i = at; i < at + run.first; ++i)
                    if (!std::iswspace(line.getText()[i]))
                        out.emplace_back(line.getText()[i], run.second->getName());
                at += run.first;
            }
        }
        return out;
    };
    // Breaks each tag at every place it may break, in turn: not at all, on
    // a line without an indent, on an indented line.
    auto broken = [](const std::vector<std::string>& lines, unsigned shift) {
        std::vector<std::string> out;
        std::string current;
        unsigned place = shift;
        auto mayBreak = [&] {
            const unsigned how = place++ % 3;
            if (how == 0)
                return false;
            out.push_back(current);
            current = how == 1 ? "" : "  ";
            return true;
        };
        bool inTag = false;
        char quote = 0;
        for (const std::string& line : lines) {
            current.clear();
            for (std::size_t i = 0; i < line.size(); ++i) {
                const char c = line[i];
                const char next = i + 1 < line.size() ? line[i + 1] : 0;
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (!inTag) {
                    inTag = c == '<' && (std::isalpha(static_cast<unsigned char>(next)) ||
                                         next == '/' || next == '_' || next == ':');
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == ' ') {
                    if (mayBreak())
                        continue; // the blank became the line break
                } else if (c == '=') {
                    mayBreak();
                    current += c;
                    mayBreak();
                    continue;
                } else if ((c == '/' && next == '>') || (c == '>' && line[i - 1] != '/')) {
                    mayBreak();
                }
                if (c == '>' && inTag && !quote)
                    inTag = false;
                current += c;
            }
            out.push_back(current);
        }
        return out;
    };
    for (const char* sample : {"sample.xml", "cases.xml"}) {
        const std::vector<std::string> lines =
            readLines(testsupport::dataPath("ce/syntax/data/golden/") + sample);
        const auto expected = colours(lines);
        for (unsigned shift = 0; shift < 3; ++shift) {
            const std::vector<std::string> reflowed = broken(lines, shift);
            ASSERT_GT(reflowed.size(), lines.size() + 4) << sample;
            EXPECT_EQ(colours(reflowed), expected) << sample << ", breaks from " << shift;
        }
    }
}

namespace {

// Highlighting a line of about 10k, 40k and 160k characters (a head, a
// repeated unit and a tail), after a line that may leave a region open:
// the time per character, the best of several runs of a full and a
// state-only pass in processor time, may not grow more than `factor` times
// (a quadratic cost grows 16 times from 10k to 160k).
void expectLinearCost(ModelLikeSettings& model, const char* before, const char* head,
                      const char* unit, const char* tail, const std::string& what)
{
    const double factor = 4;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers slow every access down many times: the same growth, on
    // lines a quarter as long.
    const std::size_t sizes[] = {2500, 10000, 40000};
#else
    const std::size_t sizes[] = {10000, 40000, 160000};
#endif
    std::vector<double> perCharacter; // seconds
    std::ostringstream figures;
    for (const std::size_t size : sizes) {
        std::string line = head;
        while (line.size() + std::strlen(tail) < size)
            line += unit;
        line += tail;
        model.document.clear();
        int state = -1;
        if (before) {
            model.document.apptoLine(
                ce::CRichString(ce::string2wstring(before), &model.mainStyle));
            state = model.highlighter.highlight(1, -1, false);
        }
        model.document.apptoLine(ce::CRichString(ce::string2wstring(line), &model.mainStyle));
        const unsigned n = model.document.getLinesCount();
        // The best of five runs; a longer line stops at the first run
        // that keeps within the bound, or that misses it by far.
        double best = 0;
        for (int run = 0; run < 5; ++run) {
            const double start = threadSeconds();
            model.highlighter.highlight(n, state, false);
            model.highlighter.highlight(n, state, true);
            const double cost = (threadSeconds() - start) / static_cast<double>(line.size());
            best = run == 0 ? cost : std::min(best, cost);
            if (!perCharacter.empty() && (best <= factor * perCharacter.front() ||
                                          cost > 4 * factor * perCharacter.front()))
                break;
        }
        perCharacter.push_back(best);
        figures << " " << size << ": " << best * 1e9 << " ns";
        // A cost that already grows stops here, before the long line.
        if (best > factor * perCharacter.front())
            break;
    }
    EXPECT_LE(perCharacter.back(), factor * perCharacter.front())
        << what << ": " << head << unit << tail
        << "; per character at" << figures.str();
}

} // namespace

// Highlighting one line costs time linear in its length, in every language,
// for the shapes that give the most hits and the longest searches: machine-
// written files put whole documents on one line.
TEST(LanguageResources, HighlightingALineCostsTimeLinearInItsLength)
{
    struct Shape
    {
        const char* language;
        const char* before; // the line before, or null
        const char* head;
        const char* unit;
        const char* tail;
    };
    const Shape shapes[] = {
        {"xml", nullptr, "", "<a b=\"1\">t&amp;</a><b/>", ""},
        {"xml", nullptr, "<a", " k=\"v\" l = 'w'", "/>"},
        {"xml", nullptr, "<p>", " x=\"4\" y = 1 key='v' =\"4\" >", "</p>"},
        {"xml", nullptr, "<a", " k=\"v\"", ""},
        {"xml", nullptr, "<!--", " text <a b=\"c\"> -", "-->"},
        {"xml", nullptr, "<!--", " text <a b=\"c\"> -", ""},
        {"xml", nullptr, "", "<!-- c --><![CDATA[x]]><?p x?><!ELEMENT e (#PCDATA)>", ""},
        {"xml", "<a b=\"", "", " text = \"", ""},
        {"tcl", nullptr, "", "upvar #0 a b; format #%02x $c; x -bg #fff $a#b ", ""},
        {"tcl", nullptr, "", "puts \"$p[join $m \"\\n$p\"] \\\" $v\" ", ""},
        {"tcl", nullptr, "# ", "text {x} \"y\" ", ""},
        {"tcl", nullptr, "", "set a $b(1) ${c} 0x1F 3.5e2 -opt {\"} \\\"; ", ""},
        {"tcl", nullptr, "\"", "text $v [cmd \"x\"] ", ""},
        {"tcl", "\"", "", "text $v [cmd] ", ""},
        {"tcl", nullptr, "puts \"", "[a \"b\" ", "\\"},
        {"tcl", nullptr, "puts \"", "[a \"b\" ", "\"b\\"},
        {"tcl", "puts \"a", "", "[a \"b\" ", "\\"},
        {"tcl", "puts \"[a \\", "", "[b \"c\" ", ""},
        {"tcl", "puts \"[a \"b\\", "", "x ", "\" [b]"},
        {"tcl", "puts \"a", "", "[a] \"[\" ", ""},
        {"tcl", nullptr, "puts \"", "[a {b \"c\" ", "\\"},
        {"tcl", nullptr, "puts \"[a ", "{", "\\"},
        {"tcl", nullptr, "puts \"[a ", "{{", "\\"},
        {"vhdl", nullptr, "", "x := unsigned'('0' & a) + T'(x, y) + c(''') ", ""},
        {"vhdl", nullptr, "", "\"abc\" 12UX\"F\" X\"0F\" 16#FF# 3.5e2 1_000 s'length ", ""},
        {"vhdl", nullptr, "-- ", "text 'a' \"b\" ", ""},
        {"vhdl", nullptr, "/*", " text 'a' \"b\" ", ""},
        {"vhdl", nullptr, "", "signal a : std_logic; /* c */ ", ""},
        // Openers of every region and group, repeated and never closed:
        // each may not make a search scan the rest of the line again.
        {"xml", nullptr, "", "<!--", ""},
        {"xml", nullptr, "", "<![CDATA[", ""},
        {"xml", nullptr, "", "<?", ""},
        {"xml", nullptr, "", "<!a", ""},
        {"xml", nullptr, "", "<a", ""},
        {"xml", nullptr, "<a", " b=", ""},
        {"xml", nullptr, "<a", " b=\"", ""},
        {"xml", nullptr, "<a", " b='", ""},
        {"xml", nullptr, "<a", " b = \" ", ""},
        {"xml", nullptr, "", "&a", ""},
        {"xml", nullptr, "", "<a b=\"c\"", ""},
        {"xml", "<a b=\"c", "", "\" d=\"", ""},
        {"xml", "<a", "", "b=", ""},
        {"xml", "<a b=\"c", "", "x", "\""},
        {"xml", "<a b=\"c", "", "x\"", ""},
        {"xml", "<a", "", "b ", ""},
        {"xml", "<a", "", "b=\"c\" ", ">"},
        {"xml", "<a b", "", "= ", ""},
        {"xml", "<a b=", "", "\"c\" ", ""},
        {"xml", "<a b=\"c\"", "", "/", ">"},
        {"xml", "<a b=", "  \"", "x ", ""},
        {"xml", "<a b=", "", "'\"", ""},
        {"tcl", nullptr, "puts \"", "[", "\""},
        {"tcl", nullptr, "puts \"", "[a \"b\" ", "\""},
        {"tcl", nullptr, "set x ", "${", ""},
        {"tcl", nullptr, "set x ", "$a(", ""},
        {"tcl", nullptr, "", "\"[", ""},
        {"tcl", nullptr, "", "\"[\"", "\\"},
        {"tcl", "\"", "", "[\"", ""},
        {"tcl", "\"", "", "[", "\\"},
        {"tcl", "\"[\\", "", "]", ""},
        {"tcl", nullptr, "", "x \\", ""},
        {"tcl", nullptr, "", "[\"", ""},
        {"tcl", nullptr, "", "{\"\\{", ""},
        {"tcl", nullptr, "", "{\"", ""},
        {"tcl", nullptr, "", "{# ", ""},
        {"tcl", nullptr, "", ";# {", ""},
        {"tcl", nullptr, "", "{#}", ""},
        {"tcl", nullptr, "# ", "{", ""},
        {"tcl", nullptr, "# ", "\\\\", "\\"},
        {"tcl", "# \\", "", "\\\\", "\\"},
        {"vhdl", nullptr, "", "/*", ""},
        {"vhdl", nullptr, "", "\"", ""},
        {"vhdl", nullptr, "", "x\"", ""},
        {"vhdl", nullptr, "", "'", ""},
        {"vhdl", nullptr, "", "1#", ""},
        {"vhdl", nullptr, "", "a'(", ""},
        {"vhdl", nullptr, "", "--", ""},
    };
    for (const Shape& shape : shapes) {
        ModelLikeSettings model;
        ASSERT_TRUE(model.setLanguage(languageFile(shape.language)));
        expectLinearCost(model, shape.before, shape.head, shape.unit, shape.tail, shape.language);
    }
}

// The same for a host's own rules, drawn from the grammar the matcher takes
// over lines that make them backtrack: each
// rule's work on a line is bounded by one budget for the line, not one for
// each column where it is tried.
TEST(LanguageResources, HighlightingALineCostsTimeLinearInItsLengthWhateverTheRules)
{
    struct Shape
    {
        const wchar_t* start; // a match rule, or a region's start
        const wchar_t* end;   // a region's end, or null
        bool ignoreCase;
        const char* unit;
    };
    const Shape shapes[] = {
        {L"a[^b]*b", nullptr, false, "a"},
        {L"(\\w+)*:", nullptr, false, "w"},
        {L"(x+x+)+y", nullptr, false, "x"},
        {L"(?:ab|a)*c", nullptr, true, "aB"},
        {L"<(?:[^<>]+|<[^<>]*>)*>", nullptr, false, "<a "},
        {L"\"(?:\\\\.|[^\"\\\\])*\"", nullptr, false, "\"a\\"},
        {L"\"([^\"\\\\]|\\\\.)*\"", nullptr, true, "\"a\\\"b"},
        {L"'(?:''|[^'])*'", nullptr, false, "'a''"},
        {L"<!--(?:(?!-->).)*-->|(?:ab)+c", nullptr, false, "<!--ab-"},
        {L"x*?y|x+?z", nullptr, false, "x"},
        {L"[a-z]{1,3}?(?=\\()|\\b\\w{2,}+\\s", nullptr, false, "abcd"},
        {L"(?>a+|b)+c", nullptr, false, "ab"},
        {L"(?<=a)(?!b)\\w+?\\W|(?!)", nullptr, false, "aab"},
        {L"(?>\\B|a)\\W", L"QQQ", false, "a-"},
        {L"a", L"(?:a|b)*c", false, "ab"},
    };
    for (const Shape& shape : shapes) {
        ModelLikeSettings model;
        model.styles.addStyle(L"x", new ce::CTextStyle(L"x"));
        if (shape.end)
            model.highlighter.addRegion(L"x", shape.start, shape.end, shape.ignoreCase, L"");
        else
            model.highlighter.addMatch(L"x", shape.start, shape.ignoreCase);
        expectLinearCost(model, nullptr, "", shape.unit, "", ce::wstring2string(shape.start));
    }
}
