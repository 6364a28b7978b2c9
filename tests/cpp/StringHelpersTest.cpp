/*
 * Checks the string helpers against fixed expectations, mostly by walking a table of cases through
 * one function and streaming the inputs of any failing row into the message. Two tests feed inputs
 * that a naive search or backtracking matcher would take far too long on, so they finish only if
 * the helper does one pass. The number test installs a global locale with a decimal comma and
 * grouped thousands, then puts the previous one back, so every expected text there must come out
 * the same under any global locale.
 */
#include "cpp/StringHelpers.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

using namespace cpp;

namespace {

// One replaceAll row: the input, the pattern sought, what replaces each occurrence, and the result
// expected.
struct ReplaceCase
{
    std::string text, pattern, replacement, expected;
};

// Trace of the CR LF row: the match at index 1 becomes LF, giving CR LF LF; the search resumes
// after the inserted text, so the CR LF now at index 0 stays.
const ReplaceCase replaceCases[] = {
    {"aXbXc", "X", "--", "a--b--c"},
    {"abc", "", "zz", "abc"},             // empty pattern: unchanged
    {"", "x", "y", ""},                   //
    {"\r\r\n\n", "\r\n", "\n", "\r\n\n"}, // one pass: the new CR LF is not replaced again
    {"aaa", "a", "aa", "aaaaaa"},         // replacement holds the pattern: still ends
    {"abab", "ab", "", ""},               //
    {"line1\r\nline2\r\n", "\r\n", "\n", "line1\nline2\n"},
    {"aaaa", "aa", "b", "bb"}, // occurrences do not overlap
};

} // namespace

TEST(StringHelpers, ReplaceAll)
{
    // The streamed text names the failing row, since the loop hides which case it was.
    for (const auto& c : replaceCases)
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.expected)
            << "text '" << c.text << "' pattern '" << c.pattern << "'";
}

TEST(StringHelpers, ReplaceAllOnLargeTextIsLinear)
{
    // Restarting the search at the start after each replacement would take
    // quadratic time here; one pass finishes at once.
    std::string text;
    // 200000 copies of three bytes make 600000 bytes; each replacement drops one byte, which
    // leaves the 400000 checked below.
    for (int i = 0; i < 200000; ++i)
        text += "x\r\n";
    const std::string result = replaceAll(text, "\r\n", "\n");
    EXPECT_EQ(result.size(), 400000u);
    EXPECT_EQ(result.substr(0, 4), "x\nx\n");
}

TEST(StringHelpers, SplitKeepsEmptyPiecesAndAppends)
{
    std::vector<std::string> pieces;
    // split returns the vector's size after appending, not the number of pieces it added.
    EXPECT_EQ(split(pieces, "a,,b", ','), 3u);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
    // The two pieces "c" and "" come after the earlier three, hence 5.
    EXPECT_EQ(split(pieces, "c,", ','), 5u); // appended, trailing empty piece kept
    EXPECT_EQ(pieces.back(), "");
    EXPECT_EQ(split(pieces, "", ','), 5u); // empty text appends nothing

    std::vector<std::string> any;
    // With true, the empty piece between ";;" is dropped while the empty one after the final ','
    // stays; the vector started empty, so the count is the pieces alone.
    EXPECT_EQ(splitAny(any, "a;;b,c,", ";,", true), 4u); // empty pieces skipped but the last
    EXPECT_EQ(any, (std::vector<std::string>{"a", "b", "c", ""}));
    any.clear();
    // With false the empty piece is kept: "a", "", "b".
    EXPECT_EQ(splitAny(any, "a;;b", ";,", false), 3u);

    std::pair<std::string, std::string> pair("old", "old");
    // Only the first separator splits; the return value counts the parts found, 2 here.
    EXPECT_EQ(splitPair(pair, "key=value=x", '='), 2);
    EXPECT_EQ(pair.first, "key");
    EXPECT_EQ(pair.second, "value=x");
    // Without a separator the whole text is the first part and the old second part is cleared.
    EXPECT_EQ(splitPair(pair, "alone", '='), 1);
    EXPECT_EQ(pair.second, "");
    EXPECT_EQ(splitPair(pair, "=v", '='), 1);
    // An empty text yields 0 parts and clears the first part too.
    EXPECT_EQ(splitPair(pair, "", '='), 0);
    EXPECT_EQ(pair.first, "");

    // join appends to what the string holds, so the leading "x" survives.
    std::string joined = "x";
    join(joined, {"a", "b", "c"}, '|');
    EXPECT_EQ(joined, "xa|b|c");
}

TEST(StringHelpers, Trimming)
{
    // Spaces, tabs, CR and LF go from both ends; the inner space stays.
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trimUnquote("  \"quoted\"  "), "quoted");
    // A lone opening quote is removed as well, and a text of just one quote becomes empty.
    EXPECT_EQ(trimUnquote("\"open"), "open");
    EXPECT_EQ(trimUnquote("\""), "");
    EXPECT_EQ(stripTilde("~name"), "name");
    // Only a tilde at the start is removed.
    EXPECT_EQ(stripTilde("a~"), "a~");
    EXPECT_EQ(removeChar("a-b-c", '-'), "abc");
    EXPECT_EQ(removeChars("a-b+c", "+-"), "abc");
    EXPECT_EQ(replaceChar("a/b/c", '/', '\\'), "a\\b\\c");
    // Line breaks are removed, not turned into spaces, so the neighbouring words join.
    EXPECT_EQ(removeLineBreaks("a\r\nb\nc"), "abc");
    // Bytes above 0x7F are not white space and do not upset classification.
    EXPECT_EQ(trim("\xE9x\xA0"), "\xE9x\xA0");
}

// patterns is a comma-separated list of alternatives, and the text matches when any one of them
// matches it.
struct WildcardCase
{
    const char* patterns;
    const char* text;
    bool caseSensitive;
    bool expected;
};

// Rows pair each pattern feature with a hit and a miss: "?" needs exactly one character, a set
// "[..]" one of its members, and a ',' ends an alternative except inside a set.
const WildcardCase wildcardCases[] = {
    {"*.cpp,*.h", "main.cpp", true, true},
    {"*.cpp,*.h", "util.h", true, true},
    {"*.cpp,*.h", "util.hpp", true, false},
    {"[]", "", true, true},
    {"[]", "x", true, false},
    {"", "", true, true},
    {"", "a", true, false},
    {"*", "", true, true},
    {"a*", "A", false, true},
    {"a*", "A", true, false},
    {"*.TXT", "notes.txt", false, true},
    {"*.TXT", "notes.txt", true, false},
    {"?", "x", true, true},
    {"?", "", true, false},
    {"??", "x", true, false},
    {"[m-p]", "n", true, true},
    {"[p-m]", "n", true, true}, // range ends in either order
    {"[m-p]", "q", true, false},
    {"[m-p]", "N", false, true}, // letters compare by upper case without the flag
    {"[m-p]", "N", true, false},
    {"[abc]x", "bx", true, true},
    {"[a-]", "-", true, true},  // a range needs three characters before ']'
    {"[a,b]", "b", true, true}, // a ',' inside a set is a member
    {"[ab", "a", true, false},  // unclosed set matches nothing
    {"a*b*c", "aXXbYYc", true, true},
    {"a*b*c", "aXXbYY", true, false},
    {"*a", "banana", true, true},
    {"x,*.h,", "", true, true}, // trailing empty alternative matches the empty text
    {"x,*.h", "", true, false},
    {"*,", "anything", true, true},
};

TEST(StringHelpers, MatchWildcard)
{
    // Prints the patterns, the text and the case flag of any failing row.
    for (const auto& c : wildcardCases)
        EXPECT_EQ(matchWildcard(c.patterns, c.text, c.caseSensitive), c.expected)
            << "patterns '" << c.patterns << "' text '" << c.text << "' case " << c.caseSensitive;
}

TEST(StringHelpers, MatchWildcardManyStarsDoNotBacktrackExponentially)
{
    // Backtracking into every star would take 2^n steps on this failing match.
    const std::string pattern = std::string(40, '*') + "b";
    // Forty stars and a 'b' against 5000 'a's can never match; the test finishes quickly only if
    // the matcher does not retry every split of the text between the stars.
    const std::string text(5000, 'a');
    EXPECT_FALSE(matchWildcard(pattern, text, true));
    // Twenty 'a's separated by stars fit the text; a final 'c' does not, even with case ignored.
    EXPECT_TRUE(matchWildcard("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*", text, true));
    EXPECT_FALSE(matchWildcard("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*c", text, false));
}

TEST(StringHelpers, NaturalOrder)
{
    // Digit runs compare by their value, so 9 sorts before 10 though '1' is less than '9'.
    EXPECT_LT(compareNatural("file9", "file10"), 0);
    EXPECT_GT(compareNatural("file10", "file9"), 0);
    EXPECT_LT(compareNatural("file10", "file10a"), 0);
    EXPECT_LT(compareNatural("FILE9", "file10"), 0); // case does not count
    EXPECT_EQ(compareNatural("File10", "file10"), 0);
    EXPECT_LT(compareNatural("file(9)", "file(10)"), 0); // one trailing bracket allowed
    EXPECT_LT(compareNatural("abc", "abd"), 0);
    EXPECT_LT(compareNatural("", "a1"), 0);
    // Digit runs longer than any integer still order by value.
    EXPECT_LT(compareNatural("v99999999999999999999", "v100000000000000000000"), 0);

    // With the flag set case counts, and upper case sorts before lower case, as "A1" before "a1"
    // shows.
    EXPECT_LT(compareNaturalCase("a2b", "a10b", true), 0);
    EXPECT_LT(compareNaturalCase("x9y2", "x9y10", true), 0);
    EXPECT_GT(compareNaturalCase("b1", "a2", true), 0);
    EXPECT_LT(compareNaturalCase("A1", "a1", true), 0);
    EXPECT_EQ(compareNaturalCase("A1", "a1", false), 0);
    EXPECT_LT(compareNaturalCase("a1", "a1b", true), 0);
    // "a01" and "a1" hold the same value; the leading zero still orders them, and the two argument
    // orders give opposite results.
    EXPECT_NE(compareNaturalCase("a01", "a1", true), 0); // zeros break the tie
    EXPECT_EQ(compareNaturalCase("a01", "a1", true), -compareNaturalCase("a1", "a01", true));
}

TEST(StringHelpers, TrailingNumber)
{
    // start and end are the inclusive indices of the first and last digit of the trailing number,
    // or npos when there is none.
    struct Case
    {
        const char* text;
        std::size_t start, end;
    };
    const std::size_t none = std::string::npos;
    // "file10" gives 4 and 5; "x(12)" gives 2 and 3 because one closing bracket may follow the
    // digits; "a)" and "12a" end in no number.
    const Case cases[] = {
        {"", none, none}, {"a", none, none},   {"7", 0, 0},        {"file10", 4, 5},
        {"x(12)", 2, 3},  {"abc", none, none}, {"a)", none, none}, {"12a", none, none},
    };
    for (const auto& c : cases) {
        // Both start at 0, so the npos results show the function writes each output itself.
        std::size_t s = 0, e = 0;
        findTrailingNumber(c.text, s, e);
        EXPECT_EQ(s, c.start) << c.text;
        EXPECT_EQ(e, c.end) << c.text;
    }
}

TEST(StringHelpers, CaseInsensitiveComparisons)
{
    EXPECT_TRUE(equalsNoCase("Hello", std::string("hELLO")));
    EXPECT_TRUE(equalsNoCase(L"Hello", L"HELLO"));
    EXPECT_FALSE(equalsNoCase("Hello", "Hell"));
    EXPECT_LT(compareNoCase("abc", "ABD"), 0);
    EXPECT_GT(compareNoCase(std::wstring(L"b"), std::wstring(L"A")), 0);
    // A null pointer compares equal to the empty text.
    EXPECT_EQ(compareNoCase(static_cast<const char*>(nullptr), ""), 0);
    // The result is the index of the first match ignoring case, -1 when there is none, and 0 for
    // an empty needle.
    EXPECT_EQ(findNoCase("Hello World", "WORLD"), 6);
    EXPECT_EQ(findNoCase("Hello", "xyz"), -1);
    EXPECT_EQ(findNoCase("Hello", ""), 0);
    // Slashes and backslashes count as the same character, and case is ignored.
    EXPECT_TRUE(pathTextEquals("C:/Dir\\File", "c:\\dir/file"));
    EXPECT_TRUE(pathTextDiffers("a/b", "a/bc"));
    EXPECT_TRUE(charEquals('a', 'A', false));
    EXPECT_FALSE(charEquals('a', 'A', true));
    // Only ASCII letters change; the byte above 0x7F stays as it is.
    EXPECT_EQ(toUpper("abc\xE9"), "ABC\xE9");
    EXPECT_EQ(toLower("ABC"), "abc");
}

namespace {

// A global locale with a decimal comma and digit grouping, as an application
// may install.
struct CommaPunct : std::numpunct<char>
{
    // A comma for the decimal point and a dot between groups of three digits, the opposite of the
    // C locale.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The same punctuation for wide streams, so toWString is tested under it too.
struct WideCommaPunct : std::numpunct<wchar_t>
{
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(StringHelpers, NumberTextsInTheCLocale)
{
    // std::locale::global returns the locale it replaces, which is put back at the end. Any stream
    // using the global locale would write 1234567 as "1.234.567" and 1.5 as "1,500000".
    const std::locale saved = std::locale::global(
        std::locale(std::locale(std::locale::classic(), new CommaPunct), new WideCommaPunct));

    EXPECT_EQ(toString(-42), "-42");
    EXPECT_EQ(toString(1234567L), "1234567");
    EXPECT_EQ(toString(-9000000000LL), "-9000000000");
    EXPECT_EQ(toString(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(toString(std::size_t(12)), "12");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
    EXPECT_EQ(toWString(-7000), L"-7000");
    EXPECT_EQ(toFixedText(1.5), "1.500000");
    EXPECT_EQ(toFixed(3.14159, 2), "3.14");
    EXPECT_EQ(toFixed(0.05, 2), "0.05");
    EXPECT_EQ(toFixed(-1.5, 1), "-1.5");
    // With no decimals the point still ends the text, and 3.7 rounds up to 4.
    EXPECT_EQ(toFixed(3.7, 0), "4.");
    EXPECT_EQ(toFixed(12345.5, 1), "12345.5");
    EXPECT_EQ(toShortText(2.5), "2.5");
    // toShortText drops a zero fraction, including the point.
    EXPECT_EQ(toShortText(3.0), "3");
    EXPECT_EQ(toShortText(0.0), "0");
    // The number at the start is read and the rest ignored; text with no leading number gives 0.
    EXPECT_DOUBLE_EQ(toDoubleValue("2.75xyz"), 2.75);
    EXPECT_DOUBLE_EQ(toDoubleValue("abc"), 0.0);

    // Restores the locale so the tests that follow see the usual one.
    std::locale::global(saved);
}

TEST(StringHelpers, NumberTests)
{
    // Leading spaces are skipped and reading stops at the first non-digit; no digits gives 0.
    EXPECT_EQ(toInt("  -12abc"), -12);
    EXPECT_EQ(toInt("abc"), 0);
    EXPECT_EQ(toInt("99999999999999999999"), 2147483647); // clamped, not undefined
    EXPECT_EQ(toLong("123"), 123L);
    // isInteger accepts any nonempty run of digits and '-', in any order, and rejects '.';
    // isNumber accepts '.' as well, but not an exponent.
    EXPECT_TRUE(isInteger("-"));
    EXPECT_TRUE(isInteger("12-3"));
    EXPECT_FALSE(isInteger(""));
    EXPECT_FALSE(isInteger("1.5"));
    EXPECT_TRUE(isNumber("1.5.2"));
    EXPECT_FALSE(isNumber("1e5"));
    EXPECT_TRUE(isBoolText("TRUE"));
    EXPECT_TRUE(isBoolText("False"));
    // Accepted: "true" and "false" in any case, and "1"; words such as "yes" are not.
    EXPECT_TRUE(isBoolText("1"));
    EXPECT_FALSE(isBoolText("yes"));
    // round takes 2.5 to 2 and -2.5 to -3, while roundDouble takes 2.5 to 3.0; values beyond int
    // clamp to its maximum.
    EXPECT_EQ(cpp::round(2.5), 2);
    EXPECT_EQ(cpp::round(2.6), 3);
    EXPECT_EQ(cpp::round(-2.5), -3);
    EXPECT_EQ(cpp::round(1e300), 2147483647);
    EXPECT_DOUBLE_EQ(roundDouble(2.5), 3.0);
    EXPECT_EQ(absValue(-5), 5);
    EXPECT_EQ(absValue(7), 7);
    // Only checks that some date text is produced, since its content changes with the clock.
    EXPECT_FALSE(getDateText().empty());
}

TEST(StringHelpers, CharacterClasses)
{
    EXPECT_TRUE(isIdentChar('_'));
    EXPECT_TRUE(isIdentChar('z'));
    EXPECT_FALSE(isIdentChar('-'));
    // Where char is signed, a byte above 0x7F arrives as a negative value.
    EXPECT_FALSE(isIdentChar('\xE9')); // a negative char is safe
    // 127 is the last ASCII value and 128 the first outside it.
    EXPECT_TRUE(isAscii(127));
    EXPECT_FALSE(isAscii(128));
    for (char c : std::string("()<>[]{}"))
        EXPECT_TRUE(isBracket(c)) << c;
    EXPECT_FALSE(isBracket('|'));
}

TEST(StringHelpers, TclQuoting)
{
    struct Case
    {
        const char* text;
        const char* quoted;
    };
    // Text with a space or '$' goes in braces; a brace, a leading '#' and quotes are escaped with
    // a backslash; with a newline present both newline and space are escaped instead of bracing;
    // an empty text becomes "{}".
    const Case cases[] = {
        {"abc", "abc"}, {"a b", "{a b}"},     {"", "{}"},       {"a{b", "a\\{b"},
        {"#x", "\\#x"}, {"\"q\"", "\\\"q\""}, {"a$b", "{a$b}"}, {"a\nb c", "a\\nb\\ c"},
        {"x#y", "x#y"}, {"a\\b", "a\\\\b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteForTcl(c.text), c.quoted) << c.text;
    // The space and ';' each get a backslash.
    EXPECT_EQ(escapeForTcl("a #b;c"), "a\\ #b\\;c"); // '#' escaped only in front
}
