#include "ce/text/CTextStyle.h"
#include "ce/text/CTextStyles.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ce;

namespace {
// Counts deletions so the tests can see who deleted what.
struct CountedStyle : CTextStyle {
    CountedStyle(const std::wstring& name, int& deaths) : CTextStyle(name), deaths(deaths) {}
    ~CountedStyle() override { ++deaths; }
    int& deaths;
};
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
        EXPECT_EQ(intruderDeaths, 1);                          // and not leaked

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
