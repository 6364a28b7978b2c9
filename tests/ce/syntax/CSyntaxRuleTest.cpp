/*
 * Unit tests for the three rule kinds and the pattern analysis they share. Keyword rules build one
 * \<word\> alternative per space-separated piece and may scan words directly. Match rules wrap
 * their expression in a group and pass over empty matches, and region rules keep their start and
 * end expressions as given. Searches go through find, which uses the rule's own search, or
 * findByRegex, which calls the base CSyntaxRule::search; both return a Found that is compared with
 * ==. The corpus test sets these two searches against each other from every column of random
 * lines, and the last two tests check what a pattern needs at a search start and whether it sees
 * the line before the column.
 */
#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxMatchRule.h"
#include "ce/syntax/CSyntaxRegionRule.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <random>
#include <vector>

using namespace ce;

namespace {

// One search's outcome, filled in by find or findByRegex.
struct Found
{
    bool found = false;
    std::size_t start = 0, end = 0;
    bool operator==(const Found& o) const
    {
        // Two misses are equal whatever positions each search left behind, so only hits are
        // compared by column.
        return found == o.found && (!found || (start == o.start && end == o.end));
    }
};

// Goes through the virtual search, so a keyword rule uses its word scan where it has one.
Found find(const CSyntaxRule& rule, const std::wstring& text, std::size_t from,
           bool anchored = false)
{
    Found f;
    f.found = rule.search(text.data(), text.size(), from, anchored, f.start, f.end);
    return f;
}

// The same search through the rule's compiled expression.
Found findByRegex(const CSyntaxRule& rule, const std::wstring& text, std::size_t from,
                  bool anchored)
{
    Found f;
    // The qualified call skips any override, so a derived rule's own search can be checked against
    // the base search of the same text.
    f.found = rule.CSyntaxRule::search(text.data(), text.size(), from, anchored, f.start, f.end);
    return f;
}

} // namespace

TEST(SyntaxKeywordRule, PatternHasOneAlternativePerPiece)
{
    struct Case
    {
        const wchar_t* words;
        const wchar_t* pattern;
    };
    // Pieces are split at each single space, so leading, trailing or doubled spaces give empty
    // pieces, each an empty \<\> alternative: "if  else " has four pieces, and an empty word list
    // still has one.
    const Case cases[] = {
        {L"if else", L"\\<if\\>|\\<else\\>"},
        {L" if else", L"\\<\\>|\\<if\\>|\\<else\\>"},
        {L"if  else ", L"\\<if\\>|\\<\\>|\\<else\\>|\\<\\>"},
        {L"", L"\\<\\>"},
        {L"a.b", L"\\<a.b\\>"}, // inserted unescaped
    };
    for (const Case& c : cases) {
        CSyntaxKeywordRule rule(L"kw", c.words, true);
        EXPECT_EQ(rule.getPattern(), c.pattern) << c.words;
        // A keyword pattern is single-line whatever its words.
        EXPECT_TRUE(rule.isSingleLine());
    }
}

TEST(SyntaxKeywordRule, FindsWholeWordsOnly)
{
    CSyntaxKeywordRule rule(L"kw", L"if else", false);
    EXPECT_TRUE(rule.isWordScan());
    const Found inLine = find(rule, L"x if y", 0);
    EXPECT_TRUE(inLine.found);
    EXPECT_EQ(inLine.start, 2u);
    EXPECT_EQ(inLine.end, 4u);
    // Inside "elif" the "if" has a word character before it, and in "iffy" one after it, so
    // neither is a whole word.
    EXPECT_FALSE(find(rule, L"elif iffy", 0).found);
    EXPECT_FALSE(find(rule, L"IF", 0).found); // case-sensitive
    // The search start counts as a word start, even in the middle of a word.
    const Found midWord = find(rule, L"xelse", 1);
    EXPECT_TRUE(midWord.found);
    EXPECT_EQ(midWord.start, 1u);
    EXPECT_EQ(midWord.end, 5u);

    // With ignoreCase true, one mixed-case word matches both the upper- and lower-case spelling.
    CSyntaxKeywordRule folded(L"kw", L"Begin", true);
    EXPECT_TRUE(find(folded, L"BEGIN", 0).found);
    EXPECT_TRUE(find(folded, L"begin", 0).found);
}

TEST(SyntaxKeywordRule, EmptyPiecesNeverMatch)
{
    // A single space gives two empty pieces; a word start and a word end never share a column, so
    // \<\> finds nothing even between the letters of "a b  c".
    CSyntaxKeywordRule rule(L"kw", L" ", true);
    EXPECT_FALSE(find(rule, L"", 0).found);
    EXPECT_FALSE(find(rule, L"a b  c", 0).found);
}

TEST(SyntaxKeywordRule, WordsWithOtherCharactersUseTheExpression)
{
    CSyntaxKeywordRule rule(L"kw", L"std_logic a.b", true);
    // The '.' in "a.b" is not a word character, so this rule cannot take the word scan.
    EXPECT_FALSE(rule.isWordScan());
    const Found f = find(rule, L"x := ab; c aXb", 0);
    EXPECT_TRUE(f.found);
    // The "ab" at column 5 is one character short of a.b, so the first hit is "aXb".
    EXPECT_EQ(f.start, 11u); // '.' is any character
}

// The word scan must give exactly the hits of the expression it replaces,
// from every column, anchored or not, with and without case.
TEST(SyntaxKeywordRule, WordScanAgreesWithTheExpressionOverACorpus)
{
    // Plain ASCII words take the word scan; whether the others do depends on
    // the locale's classification, and the results must agree either way.
    const std::wstring plain = L"if else ELSIF end_if a x9 _";
    const std::wstring other = plain + L" über \xFFE9t\xFFE9 \x3B1\x3B2";
    const std::vector<std::wstring> vocabulary = {L"if",
                                                  L"IF",
                                                  L"If",
                                                  L"else",
                                                  L"elsif",
                                                  L"ELSIF",
                                                  L"end_if",
                                                  L"endif",
                                                  L"a",
                                                  L"A",
                                                  L"x9",
                                                  L"X9",
                                                  L"_",
                                                  L"__",
                                                  L"über",
                                                  L"ÜBER",
                                                  L"\xFFE9t\xFFE9",
                                                  L"\x3B1\x3B2",
                                                  L"\x391\x392",
                                                  L"elif",
                                                  L"ifelse",
                                                  L"9x"};
    // '_' and '0' are word characters, so as separators they join their neighbours into longer
    // words that must not match.
    const std::wstring separators = L" \t.,;:()'\"-+*/=<>#\xE9\xFFE9\x3B1_0";
    // A fixed seed gives the same lines on every run, so a failure can be reproduced from its line
    // number.
    std::mt19937 random(12345);
    for (int variant = 0; variant < 4; ++variant) {
        // Variants 0 and 2 ignore case; variants 0 and 1 use the ASCII words, which must take the
        // word scan.
        const bool ignoreCase = variant % 2 == 0;
        CSyntaxKeywordRule rule(L"kw", variant < 2 ? plain : other, ignoreCase);
        if (variant < 2) {
            ASSERT_TRUE(rule.isWordScan());
        }
        for (int line = 0; line < 400; ++line) {
            std::wstring text;
            // Up to 11 tokens, each a vocabulary word or a single separator with equal odds.
            const int tokens = static_cast<int>(random() % 12);
            for (int t = 0; t < tokens; ++t) {
                if (random() % 2)
                    text += vocabulary[random() % vocabulary.size()];
                else
                    text += separators[random() % separators.size()];
            }
            // from also takes text.size(), the column past the last character.
            for (std::size_t from = 0; from <= text.size(); ++from) {
                for (bool anchored : {false, true}) {
                    EXPECT_EQ(find(rule, text, from, anchored),
                              findByRegex(rule, text, from, anchored))
                        << "line " << line << " from " << from << " anchored " << anchored
                        << " icase " << ignoreCase;
                }
            }
        }
    }
}

TEST(SyntaxMatchRule, PatternIsParenthesisedAndNeverMatchesEmpty)
{
    CSyntaxMatchRule rule(L"m", L"x*", false);
    EXPECT_EQ(rule.getPattern(), L"(x*)");
    const Found f = find(rule, L"abxx", 0);
    EXPECT_TRUE(f.found); // the empty match at 0 is passed over
    EXPECT_EQ(f.start, 2u);
    EXPECT_EQ(f.end, 4u);
    // With no x in "abc", every match of x* is empty, so the search finds nothing.
    EXPECT_FALSE(find(rule, L"abc", 0).found);
}

TEST(SyntaxMatchRule, CaseFlagAndAnchorsAtTheSearchStart)
{
    // The third argument is ignoreCase: with true, "abc" finds "ABC"; with false, it does not.
    EXPECT_TRUE(find(CSyntaxMatchRule(L"m", L"abc", true), L"xABC", 0).found);
    EXPECT_FALSE(find(CSyntaxMatchRule(L"m", L"abc", false), L"xABC", 0).found);
    CSyntaxMatchRule anchored(L"m", L"^b", false);
    EXPECT_FALSE(find(anchored, L"ab", 0).found);
    EXPECT_TRUE(find(anchored, L"ab", 1).found); // the search start is the text's start
}

TEST(SyntaxRules, BadExpressionsThrow)
{
    // Each constructor compiles its expressions at once and lets Boost's regex_error through; a
    // region rule checks its end expression as well as its start.
    EXPECT_THROW(CSyntaxMatchRule(L"m", L"(", true), boost::regex_error);
    EXPECT_THROW(CSyntaxKeywordRule(L"k", L"a( b", true), boost::regex_error);
    EXPECT_THROW(CSyntaxRegionRule(L"r", L"[", L"x", true), boost::regex_error);
    EXPECT_THROW(CSyntaxRegionRule(L"r", L"x", L"[", true), boost::regex_error);
    // The text holds 16-bit code units: a character beyond them is refused,
    // not cut to its low half (U+10022 would match '"').
    EXPECT_THROW(CSyntaxMatchRule(L"m", L"[\U00010022]", true), boost::regex_error);
    EXPECT_THROW(CSyntaxKeywordRule(L"k", L"a \U00010022", true), boost::regex_error);
    EXPECT_THROW(CSyntaxRegionRule(L"r", L"\U00010022", L"x", true), boost::regex_error);
    EXPECT_THROW(CSyntaxRegionRule(L"r", L"x", L"y\U00010022", true), boost::regex_error);
}

TEST(SyntaxRegionRule, KeepsBothExpressionsUnchanged)
{
    CSyntaxRegionRule rule(L"comment", L"/\\*", L"\\*/", true);
    EXPECT_EQ(rule.getPattern(), L"/\\*");
    EXPECT_EQ(rule.getEndPattern(), L"\\*/");
    // Unlike a match rule's pattern, the end expression gets no added group.
    EXPECT_EQ(rule.getEndRegex().str(), L"\\*/");
    // A region may span lines, so it is not single-line.
    EXPECT_FALSE(rule.isSingleLine());
    EXPECT_EQ(rule.getStyleName(), L"comment");
}

TEST(SyntaxRule, StartContextOfPatterns)
{
    struct Case
    {
        const wchar_t* pattern;
        CSyntaxRule::StartContext context;
    };
    // Where alternatives need different contexts, the strongest wins, so \<a|^b needs the full
    // context. Inside a bracket class, ^ is no anchor, and after an escaped backslash '<' is a
    // plain character.
    const Case cases[] = {
        {L"<[^>]*>", CSyntaxRule::ContextFree},
        {L"\"[^\"\\\\]*\"", CSyntaxRule::ContextFree},
        {L"[]^]x", CSyntaxRule::ContextFree},
        {L"[[:alpha:]^]+", CSyntaxRule::ContextFree},
        {L"\\\\<x", CSyntaxRule::ContextFree}, // an escaped backslash, then '<'
        {L"a(?=b)", CSyntaxRule::ContextFree},
        {L"\\<if\\>", CSyntaxRule::WordContext},
        {L"a\\b", CSyntaxRule::WordContext},
        {L"^#", CSyntaxRule::FullContext},
        {L"\\Gx", CSyntaxRule::FullContext},
        {L"\\<a|^b", CSyntaxRule::FullContext},
        // \B never holds where a search starts, whatever the character before.
        {L"\\B-x", CSyntaxRule::FullContext},
        {L"x$", CSyntaxRule::FullContext},
        // Searched by Boost alone.
        {L"a\\Kb", CSyntaxRule::NoReuse},
        {L"a(*SKIP)b", CSyntaxRule::NoReuse},
        {L"(?<name>a)", CSyntaxRule::NoReuse},
        // A rule that looks behind sees the line: only \G ties it to the column.
        {L"(?<=a)b", CSyntaxRule::ContextFree},
        {L"(?<!a)\\<b|^c", CSyntaxRule::ContextFree},
        {L"\\A#", CSyntaxRule::ContextFree},
        {L"\\G(?!\\A)b", CSyntaxRule::FullContext},
    };
    // The failure message narrows each wide character to char, which suits these ASCII patterns.
    for (const Case& c : cases)
        EXPECT_EQ(CSyntaxMatchRule(L"m", c.pattern, false).getStartContext(), c.context)
            << std::string(c.pattern, c.pattern + std::wcslen(c.pattern));
}

// Which patterns see the line before the column.
TEST(SyntaxRule, PatternsThatSeeTheLine)
{
    struct Case
    {
        const wchar_t* pattern;
        bool seesLine;
    };
    // A leading ^ alone does not make a pattern see the line, while a look-behind or \A does.
    // "(?<=" inside a bracket class and the named group (?<n>a) are not look-behinds.
    const Case cases[] = {
        {L"a", false},       {L"^a", false},         {L"(?i)^a", false},  {L"[(]^a", false},
        {L"\\^a", false},    {L"(?<=a)b", true},     {L"(?<!a)b", true},  {L"\\Aa", true},
        {L"^a(?<=a)", true}, {L"\\G(?!\\A)a", true}, {L"[(?<=]a", false}, {L"(?<n>a)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSyntaxRule::seesLine(c.pattern), c.seesLine)
            << std::string(c.pattern, c.pattern + std::wcslen(c.pattern));
}
