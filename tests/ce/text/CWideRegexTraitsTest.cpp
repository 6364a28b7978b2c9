/*
 * Checks that CWideRegexTraits answers exactly as boost::regex_traits<wchar_t> does, first per
 * code unit and then through whole searches. classMasks supplies the class masks to compare: named
 * classes, single bits and unions. allMatches turns every match of a left-to-right search into a
 * string, so a search run with WideRegex and one run with boost::wregex can be compared with a
 * single EXPECT_EQ. The per-unit checks cover lower-casing, translation and class tests, both with
 * the default locale and after imbuing the classic one.
 */
#include "ce/text/CWideRegexTraits.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <string>
#include <vector>

using namespace ce;

namespace {

// Every code unit a document line can hold: 0..0xFFFF (bytes 0x80..0xFF
// widen to 0xFF80..0xFFFF).
constexpr unsigned codeUnits = 0x10000;

// Returns 21 named masks, then the 32 single bits, then unions; since b stops below 21, only pairs
// of named masks are joined, giving 210 unions and 263 masks in all.
std::vector<CWideRegexTraits::char_class_type> classMasks(const CWideRegexTraits& traits)
{
    std::vector<CWideRegexTraits::char_class_type> masks;
    for (const wchar_t* name :
         {L"alnum", L"alpha",   L"blank", L"cntrl", L"d",     L"digit", L"graph",
          L"h",     L"l",       L"lower", L"print", L"punct", L"s",     L"space",
          L"u",     L"unicode", L"upper", L"v",     L"w",     L"word",  L"xdigit"}) {
        const std::wstring n(name);
        const auto mask = traits.lookup_classname(n.data(), n.data() + n.size());
        // A name the traits don't know gives mask 0, and comparing a 0 mask would test nothing, so
        // every name must resolve.
        EXPECT_NE(mask, 0u) << std::string(n.begin(), n.end());
        masks.push_back(mask);
    }
    // Single bits also reach bits that no class name sets, so both traits must answer alike even
    // for those.
    for (unsigned bit = 0; bit < 32; ++bit)
        masks.push_back(CWideRegexTraits::char_class_type(1) << bit);
    // Unions, as bracket expressions such as [\w\s] build them.
    const std::size_t named = masks.size();
    for (std::size_t a = 0; a < named; ++a)
        for (std::size_t b = a + 1; b < 21; ++b)
            masks.push_back(masks[a] | masks[b]);
    return masks;
}

// The matches of an expression over a text, left to right as a search for
// all of them finds them: "start-end" of each group.
template <class Regex>
std::wstring allMatches(const std::wstring& pattern, bool icase, const std::wstring& text)
{
    // Perl syntax, with icase added only when asked, so every pattern is tried both with and
    // without case folding.
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
    if (icase)
        flags |= boost::regex_constants::icase;
    const Regex regex(pattern, flags);
    std::wstring out;
    boost::match_results<std::wstring::const_iterator> m;
    // match_not_null forbids empty matches; otherwise a pattern such as "\\d+|\\s+|\\S" could
    // match empty at from and the loop would never advance.
    boost::regex_constants::match_flag_type matchFlags = boost::regex_constants::match_not_null;
    auto from = text.begin();
    // Passing text.begin() as the base keeps the whole text as the frame for offsets and for
    // boundary tests at the start of each search.
    while (from != text.end() &&
           boost::regex_search(from, text.end(), m, regex, matchFlags, text.begin())) {
        for (std::size_t g = 0; g < m.size(); ++g) {
            // Each match becomes "[s-e,s-e]" with offsets from the text start; a group that didn't
            // take part leaves an empty slot, e.g. "[0-3,]".
            out += g ? L"," : L"[";
            if (m[g].matched)
                out += std::to_wstring(m[g].first - text.begin()) + L"-" +
                       std::to_wstring(m[g].second - text.begin());
        }
        out += L"]";
        // The next search starts where this match ended, and match_prev_avail tells boost that a
        // character precedes from, so \\b, \\< and \\> look at it rather than treating from as the
        // text start.
        from = m[0].second;
        matchFlags |= boost::regex_constants::match_prev_avail;
    }
    return out;
}

} // namespace

// The tables stand in for the locale calls: any character or class mask on
// which they answered otherwise would change what an expression matches.
TEST(WideRegexTraits, AnswersAsTheStandardTraitsForEveryCodeUnit)
{
    // Every one of the 0x10000 code units is checked against all 263 masks and each translate
    // form; ASSERT stops at the first difference.
    const CWideRegexTraits fast;
    const boost::regex_traits<wchar_t> standard;
    const auto masks = classMasks(fast);
    for (unsigned u = 0; u < codeUnits; ++u) {
        const wchar_t c = static_cast<wchar_t>(u);
        ASSERT_EQ(fast.tolower(c), standard.tolower(c)) << u;
        ASSERT_EQ(fast.translate_nocase(c), standard.translate_nocase(c)) << u;
        ASSERT_EQ(fast.translate(c, true), standard.translate(c, true)) << u;
        ASSERT_EQ(fast.translate(c, false), standard.translate(c, false)) << u;
        ASSERT_EQ(fast.translate(c), standard.translate(c)) << u;
        for (const auto mask : masks)
            ASSERT_EQ(fast.isctype(c, mask), standard.isctype(c, mask)) << u << " mask " << mask;
    }
}

// After imbue both traits must still agree; only the first 0x100 units are checked here.
TEST(WideRegexTraits, ImbuedLocaleKeepsTheStandardAnswers)
{
    CWideRegexTraits fast;
    boost::regex_traits<wchar_t> standard;
    fast.imbue(std::locale::classic());
    standard.imbue(std::locale::classic());
    const auto masks = classMasks(fast);
    for (unsigned u = 0; u < 0x100; ++u) {
        const wchar_t c = static_cast<wchar_t>(u);
        ASSERT_EQ(fast.tolower(c), standard.tolower(c)) << u;
        for (const auto mask : masks)
            ASSERT_EQ(fast.isctype(c, mask), standard.isctype(c, mask)) << u << " mask " << mask;
    }
}

// Expressions with case folding, classes, word boundaries and ranges, over
// texts with ASCII, Latin-1 and the widened bytes 0xFF80..0xFFFF: the same
// matches and groups with either traits, with and without icase.
TEST(WideRegexTraits, ExpressionsMatchAsWithTheStandardTraits)
{
    // The patterns mix case-sensitive words, POSIX classes, boundaries, ranges over the widened
    // units and Perl shorthand classes.
    const wchar_t* patterns[] = {
        L"\\<end\\>",
        L"\\bEND\\s+(process|if)\\b",
        L"\\w+",
        L"\\W+",
        L"[[:alpha:]]+",
        L"[[:upper:]][[:lower:]]*",
        L"[[:punct:][:space:]]",
        L"[^[:alnum:]_]+",
        L"\\d+|\\s+|\\S",
        L"[0-9]*[bBoOxXdD]\"[0-9a-fA-F_]*\"",
        L"\\<[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?\\>",
        L"[a-z_][a-z0-9_]*",
        L"[A-Z]+",
        L"\\x{FFE9}+",
        L"[\\x{FF80}-\\x{FFFF}]+",
        L"\\h+\\v?",
        L"[[:xdigit:]]{2,}",
        L"'.'",
        L"\\>.",
        L"(?i:Ab)c",
        L"[[:word:]]+[[:blank:]]*",
        L"\\u\\l+",
    };
    // Texts pair ASCII with Latin-1 values and with units in 0xFF80..0xFFFF, with case variants of
    // the same words.
    const std::wstring texts[] = {
        L"End process; END IF; end\tif",
        L"signal Abc_1 : std_logic := '0'; -- Remark",
        L"x\"FF\" b\"0101\" 16#FF# 3.14e+10 1_000",
        L"caf\xFFE9 CAF\xFFC9 \xFFE9t\xFFE9 \xFF80\xFFFF\xFFDF\xFFFE",
        L"\xE9t\xE9 \xC9T\xC9 na\xEFve \xDF \xFF \xB5",
        L"A\x7F\x01_z~ \x0B\x0C\r\n\x85\xA0 end",
        L"ENDend EnDx end_ xend \xFFE9nd end\xFFE9",
        L"abcABC \xFFE1\xFFC1 \xFFA0\xFFB0\xFFC0\xFFD0\xFFF0",
    };
    // 22 patterns, 8 texts and two icase settings give 352 comparisons; the extra parentheses keep
    // the template's comma out of the macro arguments.
    for (const wchar_t* pattern : patterns)
        for (const std::wstring& text : texts)
            for (bool icase : {false, true})
                EXPECT_EQ((allMatches<WideRegex>(pattern, icase, text)),
                          (allMatches<boost::wregex>(pattern, icase, text)))
                    << "icase " << icase << " pattern "
                    << std::string(pattern, pattern + std::wcslen(pattern));
}
