// The editor's own matcher against Boost, pattern by pattern: every pattern
// of the shipped language files and of the test files, and patterns written
// to reach each construct the matcher does, searched from every column of
// generated lines (the benchmark's corpora, the golden samples, widened
// bytes, hostile shapes).
#include "ce/syntax/CSyntaxPattern.h"
#include "LanguageTestSupport.h"
#include "TestSupport.h"
#include "bench/LanguageCorpus.h"
#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxRule.h"
#include "ce/text/TextConversions.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace ce;

namespace {

struct PatternCase
{
    std::string origin; // the file, or "crafted"
    std::unique_ptr<CSyntaxPattern> pattern;
};

// Records the patterns a language file gives its rules, built as the rules
// build them.
struct PatternCollector : ILanguageSettings
{
    std::string origin;
    std::vector<PatternCase>* cases = nullptr;

    void add(const std::wstring& pattern, bool ignoreCase, bool seesLine, bool notNull)
    {
        cases->push_back(
            {origin, std::make_unique<CSyntaxPattern>(pattern, ignoreCase, seesLine, notNull)});
    }
    void setTabSize(unsigned int) override {}
    void setIndentSize(unsigned int) override {}
    void setVirtualSpaces(bool) override {}
    void setExpandTabs(bool) override {}
    void addStyle(const std::wstring&, CTextStyle* style) override { delete style; }
    void addSHKeywords(const std::wstring&, const std::wstring& words, bool ignoreCase) override
    {
        const std::wstring pattern = CSyntaxKeywordRule::buildPattern(words);
        add(pattern, ignoreCase, CSyntaxRule::seesLine(pattern), true);
    }
    void addSHMatch(const std::wstring&, const std::wstring& expression, bool ignoreCase) override
    {
        const std::wstring pattern = L"(" + expression + L")";
        add(pattern, ignoreCase, CSyntaxRule::seesLine(pattern), true);
    }
    void addSHRegion(const std::wstring&, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring&) override
    {
        add(start, ignoreCase, CSyntaxRule::seesLine(start), false);
        add(end, ignoreCase, false, false);
    }
    void setLineComment(const std::wstring&) override {}
};

std::vector<std::string> languageFiles()
{
    std::vector<std::string> files;
    for (const std::string& dir :
         {testsupport::resourceDir() + "/languages", testsupport::dataPath("ce/syntax/data")}) {
        const QStringList names = QDir(QString::fromStdString(dir)).entryList({"*.xml"});
        for (const QString& name : names)
            files.push_back(dir + "/" + name.toStdString());
    }
    return files;
}

std::vector<PatternCase> shippedAndTestPatterns()
{
    std::vector<PatternCase> cases;
    for (const std::string& file : languageFiles()) {
        PatternCollector collector;
        collector.origin = file.substr(file.rfind('/') + 1);
        collector.cases = &cases;
        CLanguageXMLFile reader(&collector);
        try {
            reader.load(file);
        } catch (const std::exception&) {
            // a test file with a bad expression: the patterns before it count
        }
    }
    return cases;
}

// Each construct the matcher does, in shapes that backtrack.
const struct
{
    const wchar_t* pattern;
    bool ignoreCase;
    bool seesLine;
    bool notNull;
} crafted[] = {
    {L"a|ab", false, false, true},
    {L"(?:a|ab)(?:c|bcd)(d*)", false, false, true},
    {L"x*?y|x+?", false, false, true},
    {L"[a-z]{2,3}?\\d|[a-z]{2}", true, false, true},
    {L"(?:ab|a)*+b", false, false, true},
    {L"(?:ab|a)*b", false, false, true},
    {L"a++b|a+", false, false, true},
    {L"(?>a|ab)c|a", false, false, true},
    {L"(a|b)+?c|(ab){1,2}", false, false, true},
    {L"\\bx\\w*|\\Bn.|\\<e|d\\>", false, false, true},
    {L"^\\s*#|;$|\\z", false, false, false},
    {L"\\A\\s*(if|#)|(?<=[;{a])\\s*#", false, true, true},
    {L"\\G\\s*e|\\G(?!\\A)b", false, true, true},
    {L"(?<![a-z])en(?=d)|(?<=e)n(?!d)", true, true, true},
    {L"(?<=\\w')(?=\\()|'.'", false, true, true},
    {L"\"(?:\\\\.|[^\"\\\\])*\"", false, false, true},
    {L"<(?:[^<>]+|<[^<>]*>)*>", false, false, true},
    {L"(x+x+)+y", false, false, true},
    {L"(?:[[:alpha:]]|\\d)+\\s", true, false, true},
    {L"[^\\x20-\\x7e]+|\\W\\S", false, false, true},
    {L".{3}$|\\.\\*", false, false, true},
    {L"(?:\\{[^{}]*\\}|[^{}])*\\}", false, false, true},
    {L"\\t|\\f|[\\r\\n]", false, false, true},
    {L"\xE9+|[\xC0-\xFF]", true, false, true},
    // repeats whose rounds match in one way only, and some whose do not
    {L"\"([^\"\\\\]|\\\\.)*\"", true, false, true},
    {L"'(?:''|[^'])*'", false, false, true},
    {L"<!--(?:(?!-->).)*-->", false, false, true},
    {L"(?:ab)+c|(?:\\b[ab](?<=a)x|\\.){2}", false, false, true},
    {L"(?:a|ab)*c|(?:\\w+\\s*)*;", false, false, true},
    {L"(?:a|A)*b|(?:[a-e]x|[^f]y)*+z", true, false, true},
    {L"(?:\xE9x|[^a]y)*z|(?:[\xC0-\xFF]|\xE9\xE9)+", false, false, true},
};

std::vector<std::wstring> generatedLines()
{
    std::vector<std::wstring> lines;
    auto addText = [&lines](const std::string& text, std::size_t every) {
        std::istringstream in(text);
        std::string line;
        for (std::size_t n = 0; std::getline(in, line); ++n)
            if (n % every == 0)
                lines.push_back(string2wstring(line));
    };
    for (const char* language : {"vhdl", "tcl", "xml"})
        addText(bench::makeCorpus(language, 2000), 23);
    for (const char* sample :
         {"sample.vhd", "sample.tcl", "sample.xml", "cases.vhd", "cases.tcl", "cases.xml"}) {
        std::ifstream in(testsupport::dataPath(std::string("ce/syntax/data/golden/") + sample),
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        addText(text.str(), 1);
    }
    // Widened bytes in words, strings and comments.
    const std::size_t ascii = lines.size();
    for (std::size_t i = 0; i < ascii; i += 4) {
        std::wstring line = lines[i];
        std::replace(line.begin(), line.end(), L'e', widenChar('\xE9'));
        std::replace(line.begin(), line.end(), L'S', widenChar('\xC9'));
        lines.push_back(line + L" \xFF80x\xFFFF \x2028# \x85");
    }
    // Pieces at random, and hostile shapes: thousands of unclosed openers.
    const wchar_t* pieces[] = {L"a",  L"ab", L"b",  L"x",  L"xy",   L"e",      L"en",   L"end",
                               L"d",  L" ",  L"\t", L"\"", L"\\",   L"'",      L"(",    L")",
                               L"{",  L"}",  L"[",  L"]",  L"<",    L">",      L"<!--", L"-->",
                               L"#",  L";",  L"=",  L"$",  L"\r",   L"\n",     L"\f",   L"1",
                               L"12", L".",  L"*",  L"/*", L"\xE9", L"\xFFE9", L"A",    L"_"};
    std::mt19937 random(29);
    for (int l = 0; l < 200; ++l) {
        std::wstring line;
        const int count = static_cast<int>(random() % 24);
        for (int p = 0; p < count; ++p)
            line += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        lines.push_back(line);
    }
    for (const wchar_t* opener : {L"\"", L"{", L"<", L"[", L"(", L"/*", L"<!--", L"'", L"a", L"x"})
        for (const wchar_t* filler : {L"", L" ", L"a"}) {
            std::wstring line;
            for (int i = 0; i < 400; ++i)
                line += std::wstring(opener) + filler;
            lines.push_back(line);
        }
    return lines;
}

std::string show(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
    return out.size() > 120 ? out.substr(0, 120) + "..." : out;
}

std::string result(CSyntaxPattern::Result r, std::size_t start, std::size_t end)
{
    if (r == CPatternMatcher::Found)
        return std::to_string(start) + "-" + std::to_string(end);
    return r == CPatternMatcher::None ? "none" : "too complex";
}

// Every search from every column (a few on long lines), anchored or not,
// finds what Boost finds, where neither gives up (those where only the
// matcher does are counted in gaveUp); and where a search from any later
// column finds something, the test of whether a region may start there
// says so.
void compareOnLines(const PatternCase& c, const std::vector<std::wstring>& lines,
                    std::size_t& gaveUp)
{
    const CSyntaxPattern& pattern = *c.pattern;
    for (const std::wstring& text : lines) {
        const CSyntaxPattern::Line line(text.data(), text.size());
        const std::size_t step = text.size() > 200 ? text.size() / 5 : 1;
        bool foundLater = false;
        for (std::size_t from = text.size() + 1; from-- > 0;) {
            if (from % step != 0 && from != text.size())
                continue;
            for (bool anchored : {false, true}) {
                std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
                const CSyntaxPattern::Result boost =
                    pattern.searchByBoost(line, from, anchored, s2, e2);
                if (boost == CPatternMatcher::TooComplex)
                    continue; // Boost's bound: the matcher may answer
                std::size_t budget = CSyntaxPattern::lineBudget(line);
                const CSyntaxPattern::Result ours =
                    pattern.search(line, from, anchored, s1, e1, budget);
                if (ours == CPatternMatcher::TooComplex) {
                    ++gaveUp;
                    continue;
                }
                ASSERT_EQ(result(ours, s1, e1), result(boost, s2, e2))
                    << c.origin << ": " << show(pattern.getPattern()) << " on \"" << show(text)
                    << "\" from " << from << (anchored ? " anchored" : "");
                if (!anchored && boost == CPatternMatcher::Found)
                    foundLater = true;
            }
            if (step == 1 && foundLater) {
                ASSERT_NE(pattern.searchFromAnyStart(line, from), CPatternMatcher::None)
                    << c.origin << ": " << show(pattern.getPattern()) << " on \"" << show(text)
                    << "\" from " << from;
            }
        }
    }
}

} // namespace

TEST(SyntaxPattern, TheMatcherFindsWhatBoostFindsForEveryPatternOfTheLanguageFiles)
{
    const std::vector<PatternCase> cases = shippedAndTestPatterns();
    ASSERT_GT(cases.size(), 40u);
    const std::vector<std::wstring> lines = generatedLines();
    std::map<std::string, std::vector<std::string>> leftToBoost;
    std::size_t gaveUp = 0;
    for (const PatternCase& c : cases) {
        if (!c.pattern->getProgram()) {
            leftToBoost[c.origin].push_back(show(c.pattern->getPattern()));
            continue;
        }
        compareOnLines(c, lines, gaveUp);
        if (HasFatalFailure())
            return;
    }
    // Within one line's budget, these patterns never give up on these lines.
    EXPECT_EQ(gaveUp, 0u);
    // What Boost searches alone, for the record.
    for (const auto& file : leftToBoost)
        for (const std::string& pattern : file.second)
            std::cout << "searched by Boost: " << file.first << ": " << pattern << "\n";
}

TEST(SyntaxPattern, TheMatcherFindsWhatBoostFindsForEveryConstructItDoes)
{
    const std::vector<std::wstring> lines = generatedLines();
    for (const auto& p : crafted) {
        PatternCase c{"crafted", std::make_unique<CSyntaxPattern>(p.pattern, p.ignoreCase,
                                                                  p.seesLine, p.notNull)};
        ASSERT_TRUE(c.pattern->getProgram()) << show(p.pattern);
        std::size_t gaveUp = 0; // hostile lines: where Boost's larger bound still answers
        compareOnLines(c, lines, gaveUp);
        if (HasFatalFailure())
            return;
    }
}

// Patterns with what the matcher does not do are Boost's alone, with every
// column searched.
TEST(SyntaxPattern, WhatTheMatcherDoesNotDoIsLeftToBoost)
{
    for (const wchar_t* pattern : {L"(a|e)\\1", L"(?i)x", L"(?<n>e)\\k<n>", L"\\Qa.\\E", L"e\\Kn",
                                   L"a(*SKIP)b", L"(a(?1)?b)", L"(?(1)a|b)", L"x\\Z", L"(?#c)if",
                                   L"\\x41", L"\\p{L}", L"a{,2}", L"(?:a?)*",
                                   L"[--[:punct:]]"}) {
        const CSyntaxPattern p(pattern, false, false, true);
        EXPECT_FALSE(p.getProgram()) << show(pattern);
    }
}

// Boost's search of such a pattern draws on the line's budget for each
// character it reads. Before "a" x 3,000 + "b" the back-reference is
// compared again for each length of the group, reading the line some
// hundreds of times over: within Boost's own bound (which counts a
// comparison as one state) but not within the budget, so the rule gives
// up there; on a short line it finds what Boost finds, reading a few
// characters a column.
TEST(SyntaxPattern, BoostsSearchSpendsTheBudgetOnWhatItReads)
{
    const CSyntaxPattern backReference(L"(a+)\\1b", false, false, false);
    ASSERT_FALSE(backReference.getProgram());
    for (const std::size_t count : {20, 3000}) {
        const std::wstring text = std::wstring(count, L'a') + L"b";
        const CSyntaxPattern::Line line(text.data(), text.size());
        std::size_t start = 1, end = 0, budget = CSyntaxPattern::lineBudget(line);
        ASSERT_EQ(backReference.searchByBoost(line, 0, false, start, end), CPatternMatcher::Found);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, text.size());
        const std::size_t full = budget;
        const CSyntaxPattern::Result result =
            backReference.search(line, 0, false, start, end, budget);
        if (count == 20) {
            EXPECT_EQ(result, CPatternMatcher::Found);
            EXPECT_EQ(start, 0u);
            EXPECT_EQ(end, text.size());
            EXPECT_LT(full - budget, 20 * text.size());
        } else {
            EXPECT_EQ(result, CPatternMatcher::TooComplex);
            EXPECT_EQ(budget, 0u);
        }
    }
}

// A look-around with nothing inside (Boost takes all but (?=)): (?!) and
// (?<!) never hold, (?<=) always; the matcher gives Boost's answer at every
// column.
TEST(SyntaxPattern, EmptyLookAroundsGiveBoostsAnswer)
{
    const struct
    {
        const wchar_t* pattern;
        const wchar_t* text;
        const char* expected; // from column 0
    } cases[] = {
        {L"(?!)x|y", L"x y xab", "2-3"},
        {L"(?<=)x|y", L"x y xab", "0-1"},
        {L"(?<!)x|y", L"x y xab", "2-3"},
        {L"a(?!)|(?<!)b|c(?<=)", L"abc", "2-3"},
        {L"(?:x(?!)|x)+y", L"xxy", "0-3"},
    };
    for (const auto& c : cases) {
        const std::wstring text = c.text;
        const CSyntaxPattern::Line line(text.data(), text.size());
        for (bool seesLine : {false, true}) {
            const CSyntaxPattern pattern(c.pattern, false, seesLine, true);
            ASSERT_TRUE(pattern.getProgram()) << show(c.pattern);
            for (std::size_t from = 0; from <= text.size(); ++from) {
                for (bool anchored : {false, true}) {
                    std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
                    std::size_t budget = CSyntaxPattern::lineBudget(line);
                    const CSyntaxPattern::Result ours =
                        pattern.search(line, from, anchored, s1, e1, budget);
                    const CSyntaxPattern::Result boost =
                        pattern.searchByBoost(line, from, anchored, s2, e2);
                    EXPECT_EQ(result(ours, s1, e1), result(boost, s2, e2))
                        << show(c.pattern) << " from " << from << (anchored ? " anchored" : "");
                    if (from == 0 && !anchored) {
                        EXPECT_EQ(result(ours, s1, e1), c.expected) << show(c.pattern);
                    }
                }
            }
        }
    }
}

// Building a pattern's program costs time linear in the pattern: a run of
// optional atoms, each of which lets a match begin with what follows it,
// costs per atom at 40,000 what it costs at 5,000 (a cost that grows with
// the run's length squared grows 8 times), in processor time, the best of
// three.
TEST(SyntaxPattern, BuildingAProgramCostsTimeLinearInThePattern)
{
    std::vector<double> perAtom;
    for (const std::size_t atoms : {5000, 40000}) {
        std::wstring pattern;
        for (std::size_t i = 0; i < atoms; ++i)
            pattern += L"a?";
        pattern += L"b";
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            const double start = testsupport::threadSeconds();
            const CSyntaxPattern built(pattern, false, false, true);
            const double cost = (testsupport::threadSeconds() - start) / static_cast<double>(atoms);
            ASSERT_TRUE(built.getProgram());
            best = run == 0 ? cost : std::min(best, cost);
            if (run == 0) {
                // Searched over a line of "a", each atom nests the rest:
                // the search gives up before the stack runs out.
                const std::wstring text(atoms, L'a');
                const CSyntaxPattern::Line line(text.data(), text.size());
                std::size_t start = 0, end = 0, budget = CSyntaxPattern::lineBudget(line);
                EXPECT_EQ(built.search(line, 0, false, start, end, budget),
                          CPatternMatcher::TooComplex);
            }
        }
        perAtom.push_back(best);
    }
    EXPECT_LE(perAtom.back(), 3 * perAtom.front())
        << "per atom: " << perAtom.front() * 1e9 << " ns, then " << perAtom.back() * 1e9 << " ns";
}

// The stack is checked where a search enters a repeat; the frames after the
// last check are levels of nesting, which maxDepth bounds. A run of optional
// atoms that takes the stack to near its bound, then a repeated group whose
// rounds nest as deep as they may before they are walked: for each length
// of the run the search finds the match or gives up, instead of running out
// of stack.
TEST(SyntaxPattern, LevelsAfterTheLastStackCheckKeepToTheStack)
{
    for (std::size_t atoms = 500; atoms <= 8000; atoms += 500) {
        std::wstring pattern;
        for (std::size_t i = 0; i < atoms; ++i)
            pattern += L"a?";
        pattern += L"(?:b|bc)*d";
        const CSyntaxPattern built(pattern, false, false, true);
        ASSERT_TRUE(built.getProgram());
        const std::wstring text = std::wstring(atoms, L'a') + std::wstring(5000, L'b') + L"d";
        const CSyntaxPattern::Line line(text.data(), text.size());
        std::size_t start = 0, end = 0, budget = CSyntaxPattern::lineBudget(line);
        const CSyntaxPattern::Result result = built.search(line, 0, false, start, end, budget);
        if (result != CPatternMatcher::TooComplex) {
            EXPECT_EQ(result, CPatternMatcher::Found) << atoms << " atoms";
            EXPECT_EQ(start, 0u) << atoms << " atoms";
            EXPECT_EQ(end, text.size()) << atoms << " atoms";
        }
    }
}

// Where Boost's answer is not Perl's, the matcher gives Perl's, whatever the
// line's length: each pattern has one answer. Boost's deviations known so
// far, with what each engine finds from column 0.
TEST(SyntaxPattern, TheMatcherKeepsPerlsAnswerWhereBoostDeviates)
{
    const struct
    {
        const wchar_t* pattern;
        std::wstring text;
        const char* perl;
        const char* boost;
    } cases[] = {
        // a lazy bounded repeat that Boost lets begin later
        {L"[^a]{0,2}?\\s", L"b\xFFC9\"\n", "1-4", "2-4"},
        {L"[a-z]{1,3}?(?=\\()", L"abcd(", "1-4", "3-4"},
        {L" {3,6}?[^(]a", L"       xa", "1-9", "none"},
        // a repeated group around a repeated group, before a word end
        {L"(?:a(?:xy)*)+\\>", L"aaa c", "0-3", "2-3"},
        {L"(?:aa*){2,}\\>", L"aaaa ", "0-4", "none"},
        {L"(?:ba?\?)+\\>", L"babab", "0-5", "4-5"},
    };
    for (const auto& c : cases) {
        const CSyntaxPattern pattern(c.pattern, false, false, false);
        ASSERT_TRUE(pattern.getProgram()) << show(c.pattern);
        for (const std::wstring& text : {c.text, std::wstring(5000, L' ') + c.text}) {
            const std::size_t from = text.size() - c.text.size();
            const CSyntaxPattern::Line line(text.data(), text.size());
            std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0, budget = CSyntaxPattern::lineBudget(line);
            const CSyntaxPattern::Result ours = pattern.search(line, from, false, s1, e1, budget);
            const CSyntaxPattern::Result boost = pattern.searchByBoost(line, from, false, s2, e2);
            EXPECT_EQ(result(ours, s1 - from, e1 - from), c.perl) << show(c.pattern);
            EXPECT_EQ(result(boost, s2 - from, e2 - from), c.boost) << show(c.pattern);
        }
    }
}

// A repeated group whose body matches in one way only from any column has
// its rounds matched one after the other, as an atomic group's; one whose
// body may match in more than one way nests a level a round until the
// search nests deep, and then walks the rounds without nesting. Either way
// the match is Boost's on lines of any length (where Boost's bound lets it
// answer), and on short lines.
TEST(SyntaxPattern, ARepeatOfOneWayRoundsFindsBoostsMatchOnLongLines)
{
    // The line: "x = ", the opener, `length` characters of the filler with
    // the escape every `every`-th, the closer.
    const struct
    {
        const wchar_t* pattern;
        bool ignoreCase;
        const wchar_t* opener;
        const wchar_t* filler;
        const wchar_t* escape;
        std::size_t every;
        const wchar_t* closer;
    } longCases[] = {
        {L"\"(?:\\\\.|[^\"\\\\])*\"", false, L"\"", L"a", L"\\\"", 10, L"\""},
        {L"\"([^\"\\\\]|\\\\.)*\"", true, L"\"", L"a", L"\\\"", 10, L"\""},
        {L"'(?:''|[^'])*'", false, L"'", L"a", L"''", 7, L"'"},
        {L"<!--(?:(?!-->).)*-->", false, L"<!--", L"a", L"--", 9, L"-->"},
        {L"(?:ab)+c", false, L"", L"ab", L"ab", 1, L"c"},
        {L"(?:a|ab)*c", false, L"", L"a", L"ab", 3, L"c"},
        {L"(?:\\w+\\s*)*;", false, L"", L"w", L"w ", 5, L";"},
        {L"(?:ab|a)*?b;", true, L"", L"A", L"aB", 4, L"b;"},
        {L"(?:\\w+\\s*)++;", false, L"", L"w", L"w ", 6, L";"},
        {L"(?:(?:a|ab)*x)*c", false, L"", L"abx", L"ax", 5, L"c"},
        {L"\"(?:[^\"\\\\]+|\\\\.)*\"", false, L"\"", L"a", L"\\\"", 10, L"\""},
    };
    for (const auto& c : longCases) {
        const CSyntaxPattern pattern(c.pattern, c.ignoreCase, false, true);
        ASSERT_TRUE(pattern.getProgram()) << show(c.pattern);
        for (const std::size_t length : {100, 3000, 100000}) {
            std::wstring text = std::wstring(L"x = ") + c.opener;
            for (std::size_t i = 0; i < length; ++i)
                text += i % c.every == 0 ? c.escape : c.filler;
            text += c.closer;
            const CSyntaxPattern::Line line(text.data(), text.size());
            std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0, budget = CSyntaxPattern::lineBudget(line);
            const CSyntaxPattern::Result ours = pattern.search(line, 0, false, s1, e1, budget);
            const CSyntaxPattern::Result boost = pattern.searchByBoost(line, 0, false, s2, e2);
            EXPECT_EQ(result(ours, s1, e1), "4-" + std::to_string(text.size()))
                << show(c.pattern) << " over " << length;
            // Boost's own bound on its states (the capturing group's at 100,000)
            if (boost != CPatternMatcher::TooComplex) {
                EXPECT_EQ(result(ours, s1, e1), result(boost, s2, e2))
                    << show(c.pattern) << " over " << length;
            }
        }
    }
    // Whether a repeat's rounds are taken as one way, and a short line on
    // which the matcher gives Boost's answer.
    const struct
    {
        const wchar_t* pattern;
        bool ignoreCase;
        bool oneWay;
        const wchar_t* text;
        const char* expected;
    } shortCases[] = {
        {L"\"(?:\\\\.|[^\"\\\\])*\"", true, true, L"x\"a\\\"b\"", "1-7"},
        {L"(?:\\b[ab](?<=a)x|\\.)+", false, true, L"ax.ax.bx", "0-6"},
        {L"(?:a|ab)*c", false, false, L"aababc", "0-6"},
        {L"(?:\\w+\\s*)*;", false, false, L"ab cd ;", "0-7"},
        {L"(?:a|A)*b", true, false, L"aAb", "0-3"},
        {L"(?:[a-e]x|[c-h]y)*z", false, false, L"axcydxz", "0-7"},
        {L"(?:\xE9x|[^a]y)*z", false, false, L"\xE9x\xE9yz", "0-5"},
        {L"(?:a+b|c)*d", false, false, L"aabcabd", "0-7"},
        {L"(?:ab|a)*?b", false, false, L"aab", "0-3"},
    };
    for (const auto& c : shortCases) {
        const CSyntaxPattern pattern(c.pattern, c.ignoreCase, false, true);
        ASSERT_TRUE(pattern.getProgram()) << show(c.pattern);
        bool oneWay = false;
        for (const CPatternProgram::Node& n : pattern.getProgram()->nodes())
            oneWay = oneWay || (n.kind == CPatternProgram::Kind::Repeat && n.atomicRounds);
        EXPECT_EQ(oneWay, c.oneWay) << show(c.pattern);
        const std::wstring text = c.text;
        const CSyntaxPattern::Line line(text.data(), text.size());
        std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0, budget = CSyntaxPattern::lineBudget(line);
        const CSyntaxPattern::Result ours = pattern.search(line, 0, false, s1, e1, budget);
        const CSyntaxPattern::Result boost = pattern.searchByBoost(line, 0, false, s2, e2);
        EXPECT_EQ(result(ours, s1, e1), c.expected) << show(c.pattern);
        EXPECT_EQ(result(ours, s1, e1), result(boost, s2, e2)) << show(c.pattern);
    }
}
