#include "ce/text/CTextStyles.h"
#include "ce/text/CTextStyle.h"

#include "ce/syntax/CSyntaxHighlighter.h"
#include "ce/text/CTextDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ce;

namespace {
// Counts deletions so the tests can see who deleted what.
struct CountedStyle : CTextStyle
{
    CountedStyle(const std::wstring& name, int& deaths) : CTextStyle(name), deaths(deaths) {}
    ~CountedStyle() override { ++deaths; }
    int& deaths;
};

// A style at an address that no style had before, as in a host whose other
// objects take the memory of the styles that died: the memory is kept until
// the test ends.
struct FreshStyle : CTextStyle
{
    explicit FreshStyle(const std::wstring& name) : CTextStyle(name) {}
    static void* operator new(std::size_t size)
    {
        kept.emplace_back(new char[size]);
        return kept.back().get();
    }
    static void operator delete(void*) {}
    static std::vector<std::unique_ptr<char[]>> kept;
};
std::vector<std::unique_ptr<char[]>> FreshStyle::kept;
} // namespace

TEST(TextStyles, MainIsAlwaysThereAndNeverDeleted)
{
    int mainDeaths = 0;
    auto mainStyle = std::make_unique<CountedStyle>(L"main", mainDeaths);
    {
        CTextStyles styles(mainStyle.get());
        EXPECT_EQ(styles.size(), 1u);
        EXPECT_EQ(styles.getStyle(L"main"), mainStyle.get());

        int intruderDeaths = 0;
        styles.addStyle(L"main", new CountedStyle(L"main", intruderDeaths));
        EXPECT_EQ(styles.getStyle(L"main"), mainStyle.get()); // never replaced
        EXPECT_EQ(intruderDeaths, 1);                         // and not leaked

        styles.clear();
        EXPECT_EQ(styles.size(), 1u);
        EXPECT_EQ(styles.getStyle(L"main"), mainStyle.get());
    }
    EXPECT_EQ(mainDeaths, 0);
}

TEST(TextStyles, UnknownNameIsEnteredAsNull)
{
    CTextStyle mainStyle(L"main");
    CTextStyles styles(&mainStyle);
    EXPECT_EQ(styles.getStyle(L"nothing"), nullptr);
    EXPECT_EQ(styles.size(), 2u);
    styles.clear(); // skips the null entry
    EXPECT_EQ(styles.size(), 1u);
}

TEST(TextStyles, ReplacedStyleLivesUntilClear)
{
    CTextStyle mainStyle(L"main");
    CTextStyles styles(&mainStyle);
    int d1 = 0, d2 = 0;
    auto* s1 = new CountedStyle(L"kw", d1);
    auto* s2 = new CountedStyle(L"kw", d2);
    styles.addStyle(L"kw", s1);
    styles.addStyle(L"kw", s2);
    EXPECT_EQ(styles.getStyle(L"kw"), s2);
    EXPECT_EQ(d1, 0); // lines may still point at it
    styles.clear();
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(d2, 1);
    EXPECT_EQ(styles.size(), 1u);
}

TEST(TextStyles, LegacyWeights)
{
    EXPECT_EQ(CTextStyle::weightFromLegacy(25), QFont::Light);
    EXPECT_EQ(CTextStyle::weightFromLegacy(50), QFont::Normal);
    EXPECT_EQ(CTextStyle::weightFromLegacy(63), QFont::DemiBold);
    EXPECT_EQ(CTextStyle::weightFromLegacy(75), QFont::Bold);
}

// A host that opens documents for a long time loads their language again and
// again, each time with new style objects: a line highlighted after 50,000
// loads costs what it cost after the first.
TEST(TextStyles, LanguageLoadedOverAndOverKeepsLinesAsSmall)
{
    CTextStyle mainStyle(L"main");
    CTextStyles styles(&mainStyle);
    CTextDocument document(&mainStyle);
    CSyntaxHighlighter highlighter(&document, &styles);
    highlighter.addKeywords(L"kw", L"if", false);
    highlighter.addMatch(L"num", L"[0-9]+", false);
    highlighter.addRegion(L"com", L"/\\*", L"\\*/", false, L"");
    document.setLine(1, L"if 1 /* c */ x");
    const CRichString& line = document.getLine(1);
    std::size_t bytes = 0;
    for (int load = 0; load < 50000; ++load) {
        styles.clear();
        for (const wchar_t* name : {L"kw", L"num", L"com"})
            styles.addStyle(name, new FreshStyle(name));
        document.highlightLine(1);
        if (load == 0)
            bytes = line.getRunsBytes();
        ASSERT_EQ(line.getRunsBytes(), bytes) << "load " << load;
        ASSERT_EQ(line.getRun(4).second, styles.getStyle(L"com")) << "load " << load;
    }
    EXPECT_LT(bytes, line.getRunsCount() * sizeof(CRichString::Run));
    styles.clear();
    FreshStyle::kept.clear();
}
