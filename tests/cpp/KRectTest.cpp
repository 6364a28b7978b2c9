/*
 * Checks KRect's edge handling: corners are sorted into left ≤ right and top ≤ bottom when set,
 * and edges are inclusive. Width and height are the edge distance with no + 1. unite, translate
 * and inflate move edges without sorting them again.
 */
#include "cpp/KRect.h"

#include <gtest/gtest.h>

using cpp::KPoint;
using cpp::KRect;

namespace {
void expectEdges(const KRect& r, int l, int t, int rt, int b)
{
    EXPECT_EQ(r.left(), l);
    EXPECT_EQ(r.top(), t);
    EXPECT_EQ(r.right(), rt);
    EXPECT_EQ(r.bottom(), b);
}
} // namespace

TEST(KRect, ConstructionNormalises)
{
    expectEdges(KRect(), 0, 0, 0, 0);
    // The corners (10, 20) and (0, 5) are sorted into left 0, top 5, right 10, bottom 20.
    expectEdges(KRect(10, 20, 0, 5), 0, 5, 10, 20);
    expectEdges(KRect(KPoint(5, 1), KPoint(2, 8)), 2, 1, 5, 8);
    KRect r(0, 0, 10, 10);
    // Moving the top-left corner past the bottom-right one swaps them: (50, 50) and (10, 10)
    // become 10, 10, 50, 50.
    r.setTopLeft(50, 50);
    expectEdges(r, 10, 10, 50, 50);
    // The corners (10, 10) and (0, 60) are sorted again into 0, 10, 10, 60.
    r.setBottomRight(KPoint(0, 60));
    expectEdges(r, 0, 10, 10, 60);
    r.setCorners(KPoint(3, 3), KPoint(1, 1));
    expectEdges(r, 1, 1, 3, 3);
}

TEST(KRect, InclusiveEdges)
{
    const KRect zero;
    EXPECT_EQ(zero.width(), 0);
    EXPECT_EQ(zero.height(), 0);
    EXPECT_TRUE(zero.isNull());
    EXPECT_TRUE(zero.isValid());
    EXPECT_TRUE(zero.contains(KPoint(0, 0)));

    const KRect r(0, 0, 10, 10);
    EXPECT_EQ(r.width(), 10); // distance between the edges, no + 1
    EXPECT_TRUE(r.contains(KPoint(10, 10)));
    EXPECT_FALSE(r.contains(KPoint(11, 10)));
    EXPECT_TRUE(r.intersects(KRect(10, 10, 20, 20))); // a shared corner
    EXPECT_FALSE(r.intersects(KRect(11, 0, 20, 10)));
    EXPECT_FALSE(r.isNull());

    EXPECT_EQ(KRect(-3, -3, 0, 0).center(), KPoint(-1, -1)); // toward zero
    EXPECT_EQ(KRect(0, 0, 3, 3).center(), KPoint(1, 1));
    // The edges sum to 4294967246, which is beyond INT_MAX, yet the expected centre is the exact
    // midpoint 2147483623.
    EXPECT_EQ(KRect(2147483600, 0, 2147483646, 0).center(), KPoint(2147483623, 0));
}

TEST(KRect, UniteTranslateInflate)
{
    KRect r(0, 0, 10, 10);
    r.unite(KPoint(-5, 20));
    expectEdges(r, -5, 0, 10, 20);
    r.unite(KRect(0, -1, 30, 2));
    expectEdges(r, -5, -1, 30, 20);

    r = KRect(0, 0, 10, 10);
    r.translate(3, -2);
    expectEdges(r, 3, -2, 13, 8);
    r += KPoint(-3, 2);
    EXPECT_EQ(r, KRect(0, 0, 10, 10));

    r.inflate(1, 2);
    expectEdges(r, -1, -2, 11, 12);
    // The four-value form moves each side on its own: the left edge moves 1 outward, the bottom 3
    // outward, and top and right stay.
    r.inflate(1, 0, 0, 3);
    expectEdges(r, -2, -2, 11, 15);

    // Shrinking past the middle is not normalised and stays invalid.
    r = KRect(0, 0, 10, 10);
    r.inflate(-20, 0);
    // The edges are (20, 0) and (-10, 10): left now exceeds right.
    expectEdges(r, 20, 0, -10, 10);
    EXPECT_FALSE(r.isValid());
    EXPECT_NE(r, KRect(0, 0, 10, 10));
}
