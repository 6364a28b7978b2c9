#include "ce/syntax/CSyntaxHighlighter.h"
#include "LanguageTestSupport.h"
#include "ReferenceHighlighter.h"
#include "TestSupport.h"
#include "bench/VhdlCorpus.h"
#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxPattern.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"
#include "ce/text/TextConversions.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <algorithm>
#include <random>
#include <stdexcept>

using namespace ce;
using testsupport::keywordReference;
using testsupport::matchReference;
using testsupport::RecordingSettings;
using testsupport::referenceHighlight;
using testsupport::ReferenceRule;
using testsupport::regionReference;
using testsupport::runsText;

namespace {

// A document, its styles and a highlighter, as the model wires them.
struct Highlighting
{
    CTextStyle mainStyle{L"main"};
    CTextStyles styles{&mainStyle};
    CTextDocument document{&mainStyle};
    CSyntaxHighlighter highlighter{&document, &styles};

    Highlighting()
    {
        for (const wchar_t* name : {L"kw", L"str", L"com", L"num", L"tag", L"x"})
            styles.addStyle(name, new CTextStyle(name));
    }

    void setLines(const std::vector<std::wstring>& lines)
    {
        document.clear();
        for (const std::wstring& line : lines)
            document.apptoLine(CRichString(line, &mainStyle));
    }

    std::wstring runs(unsigned n) { return testsupport::runsOf(document.getLine(n)); }

    // Highlights one text after a line ending in `state`; returns its end
    // state after checking that state-only mode agrees.
    int line(const std::wstring& text, int state = -1)
    {
        setLines({text});
        const int full = highlighter.highlight(1, state, false);
        EXPECT_EQ(highlighter.highlight(1, state, true), full) << text;
        return full;
    }
};

} // namespace

TEST(SyntaxHighlighter, NoRulesGiveOneMainRun)
{
    Highlighting h;
    EXPECT_EQ(h.line(L"abc def"), -1);
    EXPECT_EQ(h.runs(1), L"main:abc def");
    EXPECT_EQ(h.line(L""), -1);
    EXPECT_EQ(h.runs(1), L"main:");
}

TEST(SyntaxHighlighter, KeywordsMatchesAndGaps)
{
    Highlighting h;
    h.highlighter.addKeywords(L"kw", L"if else", true);
    h.highlighter.addMatch(L"num", L"[0-9]+", false);
    EXPECT_EQ(h.line(L"x if y"), -1);
    EXPECT_EQ(h.runs(1), L"main:x |kw:if|main: y");
    h.line(L"elif IF 12");
    EXPECT_EQ(h.runs(1), L"main:elif |kw:IF|main: |num:12|main:");
    // A keyword may begin where a token ended in the middle of a word.
    h.line(L"12else");
    EXPECT_EQ(h.runs(1), L"num:12|kw:else|main:");
}

TEST(SyntaxHighlighter, FirstAddedRuleWinsAtTheSameColumn)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"ab", false);
    h.highlighter.addMatch(L"tag", L"abc", false);
    h.line(L"abc");
    EXPECT_EQ(h.runs(1), L"x:ab|main:c");
}

TEST(SyntaxHighlighter, RegionsOnOneLineAndOverLines)
{
    Highlighting h;
    h.highlighter.addKeywords(L"kw", L"end", true);
    h.highlighter.addRegion(L"com", L"/\\*", L"\\*/", false, L"");
    EXPECT_EQ(h.line(L"a /* b */ end"), -1);
    EXPECT_EQ(h.runs(1), L"main:a |com:/* b */|main: |kw:end|main:");

    EXPECT_EQ(h.line(L"a /* b end"), 1);
    EXPECT_EQ(h.runs(1), L"main:a |com:/* b end|main:");
    EXPECT_EQ(h.line(L"still end", 1), 1);
    EXPECT_EQ(h.runs(1), L"com:still end");
    EXPECT_EQ(h.line(L"", 1), 1);
    EXPECT_EQ(h.runs(1), L"com:");
    EXPECT_EQ(h.line(L"x */ end", 1), -1);
    EXPECT_EQ(h.runs(1), L"com:x */|main: |kw:end|main:");
}

// An empty line never ends a region. An empty end at a line's first
// character ends the region there, and the line is searched as going on
// after a line break: a look-behind sees the break, \A does not match.
TEST(SyntaxHighlighter, EmptyEndMatch)
{
    Highlighting h;
    h.highlighter.addRegion(L"com", L"<", L"x*", false, L"");
    h.highlighter.addMatch(L"kw", L"(?<=\\n)a|\\Aq", false);
    EXPECT_EQ(h.line(L"", 0), 0);
    EXPECT_EQ(h.runs(1), L"com:");
    EXPECT_EQ(h.line(L"xxb", 0), -1);
    EXPECT_EQ(h.runs(1), L"com:xx|main:b");
    EXPECT_EQ(h.line(L"ab", 0), -1);
    EXPECT_EQ(h.runs(1), L"kw:a|main:b");
    EXPECT_EQ(h.line(L"qa<b", 0), 0);
    EXPECT_EQ(h.runs(1), L"main:qa|com:<b|main:");
    // A line that begins no region's continuation sees no line break.
    EXPECT_EQ(h.line(L"ab", -1), -1);
    EXPECT_EQ(h.runs(1), L"main:ab");
    EXPECT_EQ(h.line(L"qa", -1), -1);
    EXPECT_EQ(h.runs(1), L"kw:q|main:a");
}

// A region's end is searched from where the region's text goes on, that
// column counting as the start of the text: on a line after an open region
// from its first character, after a region's start from the start's end.
TEST(SyntaxHighlighter, ARegionsEndIsSearchedFromWhereItsTextGoesOn)
{
    const struct
    {
        const wchar_t* start;
        const wchar_t* end;
        const wchar_t* text;
        int state;
        const wchar_t* runs;
        int endState;
    } cases[] = {
        {L"/\\*", L"\\*/", L"ab*/c", 0, L"com:ab*/|main:c", -1},
        {L"/\\*", L"\\*/", L"abc", 0, L"com:abc", 0},
        {L"<", L"x*", L"xxb", 0, L"com:xx|main:b", -1},
        {L"<", L"^b", L"a<b", -1, L"main:a|com:<b|main:", -1},
        {L"<", L"^b", L"ab", 0, L"com:ab", 0},
    };
    for (const auto& c : cases) {
        Highlighting h;
        h.highlighter.addRegion(L"com", c.start, c.end, false, L"");
        EXPECT_EQ(h.line(c.text, c.state), c.endState) << ce::wstring2string(c.text);
        EXPECT_EQ(h.runs(1), c.runs) << ce::wstring2string(c.text);
    }
}

// In state-only mode a match rule before a region rule must not hide the
// region: the state carried to the next line is the same as in full mode.
TEST(SyntaxHighlighter, StateOnlyModeRunsEveryRule)
{
    Highlighting h;
    h.highlighter.addMatch(L"str", L"\"[^\"]*\"", false);
    h.highlighter.addRegion(L"com", L"/\\*", L"\\*/", false, L"");
    h.setLines({L"a /* open", L"b"});
    EXPECT_EQ(h.highlighter.highlight(1, -1, true), 1);
    EXPECT_EQ(h.highlighter.highlight(1, -1, false), 1);
    // A quoted start is a string, not a region.
    EXPECT_EQ(h.line(L"\"/*\" x"), -1);
    EXPECT_EQ(h.runs(1), L"str:\"/*\"|main: x");
}

// The state-only pass skips a line where no region start can match from
// any column, judged by one search in which each test of where a search
// starts passes both ways. A start that commits to one way (an atomic
// group, a possessive repeat) could then miss a match, so it is not judged
// so: the line's state is the same whether or not the line before it was
// shown first. After "z", a search from column 1 sees no \B there.
TEST(SyntaxHighlighter, StateOnlyPassAgreesForRegionStartsThatCommit)
{
    for (const wchar_t* start : {L"(?>\\B|a)\\W", L"(?:\\Ba-|a)++-"}) {
        Highlighting h;
        h.highlighter.addMatch(L"kw", L"z", false);
        h.highlighter.addRegion(L"com", start, L"QQQ", false, L"");
        EXPECT_EQ(h.line(L"za-"), 1) << ce::wstring2string(start); // also state only
        h.setLines({L"za-", L"next"});
        h.document.highlightLine(2); // walks back over line 1, state only
        EXPECT_EQ(h.runs(2), L"com:next") << ce::wstring2string(start);
    }
}

TEST(SyntaxHighlighter, EmptyMatchesMakeProgress)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"x*", false);
    h.highlighter.addMatch(L"num", L"\\d*?", false);
    EXPECT_EQ(h.line(L"axxb"), -1);
    EXPECT_EQ(h.runs(1), L"main:a|x:xx|main:b");
    h.line(L"a12");
    EXPECT_EQ(h.runs(1), L"main:a|num:1|num:2|main:");
}

TEST(SyntaxHighlighter, StateOfANonRegionRuleCountsAsNoRegion)
{
    Highlighting h;
    h.highlighter.addKeywords(L"kw", L"end", true);
    h.highlighter.addRegion(L"com", L"/\\*", L"\\*/", false, L"");
    for (int state : {0, 2, 99, -7}) {
        EXPECT_EQ(h.line(L"x end", state), -1) << state;
        EXPECT_EQ(h.runs(1), L"main:x |kw:end|main:") << state;
    }
}

TEST(SyntaxHighlighter, TooComplexExpressionGivesNoHitForItsRule)
{
    const std::wstring pathological = L"(x+x+)+y";
    const std::wstring text = std::wstring(40, L'x') + L" end";
    // The expression really does give up on this text ...
    boost::wsmatch m;
    EXPECT_THROW(boost::regex_search(text, m, boost::wregex(pathological)), std::runtime_error);

    // ... and the highlighter goes on with the other rules; a region whose
    // end expression gives up stays open.
    Highlighting h;
    h.highlighter.addMatch(L"x", pathological, false);
    h.highlighter.addKeywords(L"kw", L"end", true);
    h.highlighter.addRegion(L"com", L"<", pathological, false, L"");
    const std::wstring xs(40, L'x');
    EXPECT_EQ(h.line(xs + L" end <" + xs), 2);
    EXPECT_EQ(h.runs(1), L"main:" + xs + L" |kw:end|main: |com:<" + xs + L"|main:");
}

// The same expression among other match rules of its case flag, which are
// searched together with it: where the search of all of them gives up, each
// is searched alone, and only the one that really is too complex is lost.
TEST(SyntaxHighlighter, TooComplexExpressionAmongOthersLosesOnlyItsOwnHits)
{
    Highlighting h;
    h.highlighter.addMatch(L"num", L"[0-9]+", false);
    h.highlighter.addMatch(L"x", L"(x+x+)+y", false);
    h.highlighter.addMatch(L"str", L"\"[^\"]*\"", false);
    h.highlighter.addKeywords(L"kw", L"end", true);
    const std::wstring xs(40, L'x');
    EXPECT_EQ(h.line(L"1 " + xs + L" \"s\" end 22 xxy"), -1);
    EXPECT_EQ(h.runs(1),
              L"num:1|main: " + xs + L" |str:\"s\"|main: |kw:end|main: |num:22|main: xxy");
    // Without the text that is too much for it, the expression is found.
    EXPECT_EQ(h.line(L"1 xxy \"s\""), -1);
    EXPECT_EQ(h.runs(1), L"num:1|main: |x:xxy|main: |str:\"s\"|main:");
}

// A rule has one budget for a line, shared by its trials at every column:
// once it is spent the rule finds nothing more on that line, and the other
// rules go on. Here each trial of the first rule reads on to the "c" and
// fails, so the line would cost its length squared; the "ab" after it is
// not found.
TEST(SyntaxHighlighter, ARuleHasOneBudgetForALine)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"a[^bc]*b", false);
    h.highlighter.addMatch(L"kw", L"c", false);
    const std::wstring as(3000, L'a');
    EXPECT_EQ(h.line(as + L"cab"), -1);
    EXPECT_EQ(h.runs(1), L"main:" + as + L"|kw:c|main:ab");
    // On a line of its own the budget is fresh.
    EXPECT_EQ(h.line(L"cab"), -1);
    EXPECT_EQ(h.runs(1), L"kw:c|x:ab|main:");
}

// A pattern the matcher takes is searched by the matcher alone: where its
// budget is spent, Boost does not search the line again (with a larger
// bound of its own, it would find the "xxy").
TEST(SyntaxHighlighter, WhereTheMatcherGivesUpBoostDoesNotSearchAgain)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"(x+x+)+y", false);
    const std::wstring text = std::wstring(12, L'x') + L"zxxy";
    boost::wsmatch m;
    ASSERT_TRUE(boost::regex_search(text, m, boost::wregex(L"(x+x+)+y")));
    EXPECT_EQ(m[0].first - text.begin(), 13);
    EXPECT_EQ(h.line(text), -1);
    EXPECT_EQ(h.runs(1), L"main:" + text);
}

// A rule that only Boost searches (a back-reference, an inline option)
// draws on its budget for each character Boost reads. Boost bounds the
// states of a search, but each state of the back-reference compares a
// sub-match again: the first rule gives up instead of costing the line's
// length cubed, and the second, whose searches read little, finds every
// hit of a long line.
TEST(SyntaxHighlighter, ABoostRuleSpendsItsBudgetOnWhatItReads)
{
    const std::wstring patterns[] = {L"(a+)\\2b", L"(?i)Z"};
    Highlighting h;
    for (const std::wstring& pattern : patterns) {
        // as a match rule holds it, in a group of its own
        ASSERT_EQ(CSyntaxPattern(L"(" + pattern + L")", false, false, false).getProgram(), nullptr);
        h.highlighter.addMatch(pattern == patterns[0] ? L"x" : L"kw", pattern, false);
    }
    const std::wstring as(1500, L'a');
    EXPECT_EQ(h.line(as + L"z aab"), -1);
    EXPECT_EQ(h.runs(1), L"main:" + as + L"|kw:z|main: aab");
    EXPECT_EQ(h.line(L"z aab"), -1);
    EXPECT_EQ(h.runs(1), L"kw:z|main: |x:aab|main:");

    std::wstring many, expected;
    for (int i = 0; i < 5000; ++i) {
        many += L"z ";
        expected += (i ? L"|" : L"") + std::wstring(L"kw:z|main: ");
    }
    EXPECT_EQ(h.line(many), -1);
    EXPECT_EQ(h.runs(1), expected);
}

// A rule has one answer, the matcher's, with Perl's semantics, on a short
// line and on a long one: Boost would begin the match at the last "a",
// and it took over where the matcher once gave up on a long line.
TEST(SyntaxHighlighter, ARuleHasOneAnswerWhateverItsLine)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"(?:a(?:xy)*)+\\>", false);
    for (const std::size_t count : {3, 600}) {
        const std::wstring as(count, L'a');
        EXPECT_EQ(h.line(as + L" c"), -1);
        EXPECT_EQ(h.runs(1), L"x:" + as + L"|main: c") << count;
    }
}

TEST(SyntaxHighlighter, BadExpressionAddsNoRule)
{
    Highlighting h;
    h.highlighter.addMatch(L"x", L"a", false);
    EXPECT_THROW(h.highlighter.addMatch(L"x", L"(", false), boost::regex_error);
    EXPECT_THROW(h.highlighter.addRegion(L"x", L"a", L"[", false, L""), boost::regex_error);
    EXPECT_EQ(h.highlighter.getRulesCount(), 1u);
    h.highlighter.clear();
    EXPECT_EQ(h.highlighter.getRulesCount(), 0u);
}

TEST(SyntaxHighlighter, UnknownStyleGivesNullRuns)
{
    Highlighting h;
    h.highlighter.addMatch(L"nostyle", L"a", false);
    h.line(L"ba");
    EXPECT_EQ(h.runs(1), L"main:b|?:a|main:");
}

// Through the document: a region opened on one line colours the following
// lines until its end, and closing it re-highlights them.
TEST(SyntaxHighlighter, RegionsCarryOverThroughTheDocument)
{
    Highlighting h;
    h.highlighter.addKeywords(L"kw", L"end", true);
    h.highlighter.addRegion(L"com", L"/\\*", L"\\*/", false, L"");
    h.setLines({L"a end", L"b end", L"c end */ end", L"d end"});
    h.document.highlightLine(4); // walks back over the unknown lines, state only
    EXPECT_EQ(h.runs(4), L"main:d |kw:end|main:");

    h.document.setLine(1, L"a /* end");
    EXPECT_TRUE(h.document.getLine(1).isDirty()); // highlighted when shown
    h.document.highlightLine(1);
    EXPECT_EQ(h.document.getLine(1).getState(), 1);
    for (unsigned n = 2; n <= 4; ++n)
        EXPECT_TRUE(h.document.getLine(n).isDirty()) << n;
    for (unsigned n = 2; n <= 4; ++n)
        h.document.highlightLine(n);
    EXPECT_EQ(h.runs(2), L"com:b end");
    EXPECT_EQ(h.runs(3), L"com:c end */|main: |kw:end|main:");
    EXPECT_EQ(h.runs(4), L"main:d |kw:end|main:");

    // Reading the state of a never-shown line walks back through state-only mode.
    h.setLines({L"/* a", L"b", L"c */ end"});
    h.document.highlightLine(3);
    EXPECT_EQ(h.document.getLine(1).getState(), 1);
    EXPECT_EQ(h.document.getLine(2).getState(), 1);
    EXPECT_EQ(h.runs(3), L"com:c */|main: |kw:end|main:");

    h.document.setLine(1, L"no comment");
    h.document.highlightLine(3);
    EXPECT_EQ(h.runs(3), L"main:c */ |kw:end|main:");
}

// Property over generated lines and rule lists: the highlighter's runs and
// end states equal those of the plain algorithm, and state-only mode ends
// in the same state as full mode.
TEST(SyntaxHighlighter, AgreesWithThePlainAlgorithmOnGeneratedLines)
{
    struct Kind
    {
        int kind;
        const wchar_t* a;
        const wchar_t* b;
    };
    // 0 keywords, 1 match, 2 region
    const Kind pool[] = {
        {0, L"if end else x", nullptr},
        {0, L"a.b end", nullptr},
        {1, L"\"[^\"]*\"", nullptr},
        {1, L"\\<[0-9]+\\>", nullptr},
        {1, L"^\\s*#.*", nullptr},
        {1, L"\\bx\\w*", nullptr},
        {1, L"(?<=a)b", nullptr},
        {1, L"\\Bnd", nullptr},
        {1, L"<[^>]*>", nullptr},
        {1, L"[a-z]+(?==)", nullptr},
        {1, L"e\\Kn", nullptr},
        {2, L"/\\*", L"\\*/"},
        {2, L"<!--", L"-->"},
        {2, L"\\<if\\>", L"$"},
        {2, L"^a", L"\\>"},
        // Rules with groups, back-references, anchors, empty matches,
        // alternatives of different lengths at one column, inline options
        // and odd parentheses: single-line rules are searched together
        // where they can be, and must still give their own hits.
        {1, L"(a|e)\\2", nullptr},
        {1, L"(x)(y)?", nullptr},
        {1, L"e|en", nullptr},
        {1, L"en|e", nullptr},
        {1, L"a*", nullptr},
        {1, L"(?i)X", nullptr},
        {1, L"a)|(b", nullptr},
        {1, L"\\Gb", nullptr},
        {1, L"d$", nullptr},
        {1, L"(?>a+)b", nullptr},
        {1, L"(?#c)if", nullptr},
        {1, L"[[:alpha:]]+\\d", nullptr},
        {1, L"\\d+", nullptr},
        {1, L"(?:x|xy)y?", nullptr},
        {1, L"(?<n>e)\\k<n>", nullptr},
        {1, L"\\Qa.\\E", nullptr},
        {0, L"e.d x+ if", nullptr},
        {2, L"a*", L"b"},
        {2, L"\\ben", L"$"},
        // Region starts that begin with one plain character, in either case
        // where case is ignored: a line without it opens no region.
        {2, L"Xy", L"b"},
        {2, L"\\.e", L"\\*/"},
        // Keyword lists of plain words, scanned together: words shared
        // between lists, lists of either case flag, an empty piece.
        {0, L"END x2 If", nullptr},
        {0, L"xy en  ab", nullptr},
        {0, L"else b _", nullptr},
        {0, L"(?<=a)b x", nullptr}, // a word list is expression text too
        // Classes, case and escapes, which lines of ASCII text may match
        // through an expression compiled for bytes.
        {1, L"[[:upper:]][[:lower:]]*", nullptr},
        {1, L"\\w+\\s", nullptr},
        {1, L"[\\x20-\\xFF]n", nullptr},
        {1, L"[^\\xE9]b", nullptr},
        // Rules that see the line before the column, and rules that match
        // only where their search starts (^ also after a line separator).
        {1, L"(?<=[;{a])\\s*#", nullptr},
        {1, L"\\A\\s*(if|#)", nullptr},
        {1, L"\\G(?!\\A)\\s*e", nullptr},
        {1, L"(?<!x)\\<en", nullptr},
        {1, L"^\\s*b|\\Ga", nullptr},
        {2, L"\\G=", L"\""},
    };
    const wchar_t* pieces[] = {
        L"if",     L"end",  L"else", L"x",  L"xy",          L"a",      L"b",       L"ab",
        L"1",      L"12",   L" ",    L"  ", L"\"",          L"/*",     L"*/",      L"<",
        L">",      L"<!--", L"-->",  L"=",  L"#",           L"\t",     L"nd",      L"a.b",
        L"aXb",    L"e",    L"en",   L"_",  L"<t a=\"v\">", L"\xFFC9", L"\xFFE9n", L"\xFF80",
        L"\xFFFF", L"\x7F", L";",    L"{",  L"\f"};
    std::mt19937 random(2024);
    for (int round = 0; round < 150; ++round) {
        Highlighting h;
        std::vector<ReferenceRule> reference;
        const int ruleCount = 1 + static_cast<int>(random() % 8);
        for (int r = 0; r < ruleCount; ++r) {
            const Kind& k = pool[random() % (sizeof pool / sizeof pool[0])];
            const bool icase = random() % 2;
            const std::wstring style = r % 2 ? L"kw" : L"str";
            if (k.kind == 0) {
                h.highlighter.addKeywords(style, k.a, icase);
                reference.push_back(keywordReference(style, k.a, icase));
            } else if (k.kind == 1) {
                h.highlighter.addMatch(style, k.a, icase);
                reference.push_back(matchReference(style, k.a, icase));
            } else {
                h.highlighter.addRegion(L"com", k.a, k.b, icase, L"");
                reference.push_back(regionReference(L"com", k.a, k.b, icase));
            }
        }
        for (int l = 0; l < 40; ++l) {
            std::wstring text;
            const int count = static_cast<int>(random() % 16);
            for (int p = 0; p < count; ++p)
                text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
            const int state = static_cast<int>(random() % (ruleCount + 1)) - 1;

            std::vector<std::pair<std::wstring, std::size_t>> expected;
            const int expectedState = referenceHighlight(reference, text, state, expected);
            const int full = h.line(text, state); // also checks state-only mode
            EXPECT_EQ(full, expectedState) << "round " << round << " line " << l;

            EXPECT_EQ(h.runs(1), runsText(text, expected)) << "round " << round << " line " << l;
        }
    }
}

// One-line files (XML without line ends) must not cost hits x rules x length.
TEST(SyntaxHighlighter, LongLineWithManyHits)
{
    Highlighting h;
    h.highlighter.addRegion(L"com", L"<!--", L"-->", false, L"");
    h.highlighter.addMatch(L"tag", L"</?[A-Za-z_][-A-Za-z0-9_.:]*|/?>", false);
    h.highlighter.addMatch(L"str", L"\"[^\"]*\"", false);
    h.highlighter.addMatch(L"kw", L"[A-Za-z_][-A-Za-z0-9_.:]*(?=\\s*=)", false);
    h.highlighter.addMatch(L"num", L"&[#A-Za-z0-9]+;", false);
    std::wstring text;
    for (int i = 0; i < 20000; ++i)
        text += L"<a b=\"1\">t&amp;</a>";
    h.setLines({text});
    EXPECT_EQ(h.highlighter.highlight(1, -1, false), -1);
    // <a, blank, b, =, "1", >, t, &amp;, </a, > and a last empty "main" run
    EXPECT_EQ(h.document.getLine(1).getStyles().size(), 20000u * 10 + 1);
}

// The shipped languages over the benchmark's generated VHDL, some lines with
// widened bytes in their words: line by line, the highlighter (with its
// table-driven traits) gives the runs and end states that the plain algorithm
// gives with the standard traits.
TEST(SyntaxHighlighter, ShippedLanguagesAgreeWithTheStandardTraitsOnGeneratedVhdl)
{
    const std::string corpus = bench::makeVhdl(1500);
    std::vector<std::wstring> lines;
    std::size_t at = 0;
    while (at < corpus.size()) {
        const std::size_t end = corpus.find('\n', at);
        std::wstring line = string2wstring(corpus.substr(at, end - at));
        if (lines.size() % 4 == 1)
            std::replace(line.begin(), line.end(), L'e', widenChar('\xE9'));
        if (lines.size() % 4 == 2)
            std::replace(line.begin(), line.end(), L'S', widenChar('\xC9'));
        if (lines.size() % 9 == 3)
            line += L" \xFF80x\xFFFF /* \xFFDF";
        if (lines.size() % 9 == 7)
            line += L" *\xFFFE/ */";
        lines.push_back(line);
        at = end + 1;
    }
    for (const char* language : {"vhdl", "tcl", "xml"}) {
        RecordingSettings settings;
        ASSERT_TRUE(
            settings.setLanguage(testsupport::resourceDir() + "/languages/" + language + ".xml"));
        ASSERT_EQ(settings.reference.size(), settings.highlighter.getRulesCount()) << language;
        settings.document.clear();
        for (const std::wstring& line : lines)
            settings.document.apptoLine(CRichString(line, &settings.mainStyle));
        int state = -1;
        int expectedState = -1;
        for (unsigned n = 1; n <= lines.size(); ++n) {
            std::vector<std::pair<std::wstring, std::size_t>> expected;
            expectedState =
                referenceHighlight(settings.reference, lines[n - 1], expectedState, expected);
            state = settings.highlighter.highlight(n, state, false);
            ASSERT_EQ(state, expectedState) << language << " line " << n;
            ASSERT_EQ(settings.runs(n), runsText(lines[n - 1], expected))
                << language << " line " << n;
        }
    }
}

// A line of ASCII text and one with a character beyond it are searched
// alike and give up at the same bound, so a line ending in '~' and the
// same line ending in a widened byte (which no rule here tells from '~')
// get the same runs, for the shipped languages' rules and for rules that
// backtrack a lot.
TEST(SyntaxHighlighter, AsciiAndWideLinesGetTheSameRunsWithinTheSameBound)
{
    const std::wstring backtracking =
        std::wstring(22, L'a') + L"Xab" + std::wstring(4000, L'c') + std::wstring(10000, L'a');
    const std::wstring lines[] = {
        backtracking,
        L"entity e is port (a : in std_logic := '1'); -- x \"y\"",
        L"puts \"abc\"-x; set v $a(1) {\"q\"} # c",
        L"<a b=\"1\" c='2'>t&amp;<!-- c --></a>",
        L"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx end <xxxxxxxxxxxxxxxxxxxxxxx",
    };
    const wchar_t widened = widenChar('\xE9');
    auto asAscii = [widened](std::wstring runs) {
        std::replace(runs.begin(), runs.end(), widened, L'~');
        return runs;
    };
    const char* const languages[] = {"vhdl", "tcl", "xml", nullptr};
    for (const char* language : languages) {
        RecordingSettings settings;
        if (language) {
            ASSERT_TRUE(settings.setLanguage(testsupport::resourceDir() + "/languages/" + language +
                                             ".xml"));
        } else {
            settings.addSHMatch(L"x", L"(a+)+b", false);
            settings.addSHMatch(L"x", L"(x+x+)+y", true);
            settings.addSHRegion(L"x", L"<", L"(x+x+)+y", false, L"");
        }
        for (const std::wstring& line : lines) {
            settings.document.clear();
            settings.document.apptoLine(CRichString(line + L'~', &settings.mainStyle));
            settings.document.apptoLine(CRichString(line + widened, &settings.mainStyle));
            const int asciiState = settings.highlighter.highlight(1, -1, false);
            const int wideState = settings.highlighter.highlight(2, -1, false);
            EXPECT_EQ(asciiState, wideState) << (language ? language : "crafted");
            EXPECT_EQ(settings.runs(1), asAscii(settings.runs(2)))
                << (language ? language : "crafted");
        }
    }
}

// Lines on which a hit found by a search from an earlier column is not the
// one a search from the current column finds: Tcl's option rule begins with
// \B, which never holds where a search starts (so "-x" after a string is no
// option), and a rule whose group recursion means another group once the
// pattern is read without its outer parentheses. The highlighter gives the
// runs of the plain algorithm.
TEST(SyntaxHighlighter, HitsDependOnlyOnTheColumnTheSearchStartsFrom)
{
    struct Case
    {
        const char* language; // or null: the rules below
        const wchar_t* line;
    };
    const Case cases[] = {
        {"tcl", L"puts \"abc\"-x"},
        {"tcl", L"puts \"a$b\"-x"},
        {"tcl", L"puts {a}-x -y"},
        {nullptr, L"zzq qzq zq"},
    };
    for (const Case& c : cases) {
        RecordingSettings settings;
        if (c.language) {
            ASSERT_TRUE(settings.setLanguage(testsupport::resourceDir() + "/languages/" +
                                             c.language + ".xml"));
        } else {
            settings.addStyle(L"x", new CTextStyle(L"x"));
            settings.addStyle(L"kw", new CTextStyle(L"kw"));
            settings.addSHMatch(L"x", L"(?2)(z)(q)", false);
            settings.addSHKeywords(L"kw", L"qzq", false);
        }
        settings.document.clear();
        settings.document.apptoLine(CRichString(c.line, &settings.mainStyle));
        std::vector<std::pair<std::wstring, std::size_t>> expected;
        const int expectedState = referenceHighlight(settings.reference, c.line, -1, expected);
        EXPECT_EQ(settings.highlighter.highlight(1, -1, false), expectedState);
        EXPECT_EQ(settings.runs(1), runsText(c.line, expected));
    }
}
