/*
 * Geometry on the four stored edges. The constructors go through setCoords, and each corner setter
 * ends in normalize, so any rectangle they build has left <= right and top <= bottom. translate
 * and inflate change edges in place without that step.
 */
#include "cpp/KRect.h"

#include <utility>

namespace cpp {

KRect::KRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    setCoords(left, top, right, bottom);
}

KRect::KRect(const KPoint& topLeft, const KPoint& bottomRight)
{
    setCorners(topLeft, bottomRight);
}

// For example, left -3 and right 4 sum to 1, and 1 / 2 truncates to 0.
KPoint KRect::center() const
{
    // In 64 bits: the sum of two edges may not fit in 32.
    return KPoint(std::int32_t((std::int64_t(m_left) + m_right) / 2),
                  std::int32_t((std::int64_t(m_top) + m_bottom) / 2));
}

bool KRect::contains(const KPoint& p) const
{
    // Inclusive on all four sides: a point on the right or bottom edge is inside.
    return m_left <= p.x() && p.x() <= m_right && m_top <= p.y() && p.y() <= m_bottom;
}

bool KRect::intersects(const KRect& o) const
{
    return m_left <= o.m_right && m_right >= o.m_left && m_top <= o.m_bottom && m_bottom >= o.m_top;
}

bool KRect::operator==(const KRect& o) const
{
    return m_left == o.m_left && m_top == o.m_top && m_right == o.m_right && m_bottom == o.m_bottom;
}

void KRect::unite(const KPoint& p)
{
    // The else is enough for a normalised rectangle, where one coordinate cannot be both left of
    // the left edge and right of the right edge.
    if (p.x() < m_left)
        m_left = p.x();
    else if (p.x() > m_right)
        m_right = p.x();
    if (p.y() < m_top)
        m_top = p.y();
    else if (p.y() > m_bottom)
        m_bottom = p.y();
}

void KRect::unite(const KRect& o)
{
    // The two corners are the extremes of the other rectangle, so growing to both of them covers
    // all of it.
    unite(o.topLeft());
    unite(o.bottomRight());
}

void KRect::translate(std::int32_t dx, std::int32_t dy)
{
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
}

KRect& KRect::operator+=(const KPoint& offset)
{
    translate(offset.x(), offset.y());
    return *this;
}

void KRect::inflate(std::int32_t dx, std::int32_t dy)
{
    inflate(dx, dy, dx, dy);
}

void KRect::inflate(std::int32_t dLeft, std::int32_t dTop, std::int32_t dRight,
                    std::int32_t dBottom)
{
    // Negative amounts shrink the rectangle. Shrinking past the opposite edge leaves left > right,
    // and isValid then reports false.
    m_left -= dLeft;
    m_top -= dTop;
    m_right += dRight;
    m_bottom += dBottom;
}

void KRect::setCoords(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    normalize();
}

void KRect::setTopLeft(std::int32_t x, std::int32_t y)
{
    m_left = x;
    m_top = y;
    // This may swap edges: setting the top-left to (10, 0) on a rectangle whose right edge is 5
    // gives left 5 and right 10.
    normalize();
}

void KRect::setBottomRight(std::int32_t x, std::int32_t y)
{
    m_right = x;
    m_bottom = y;
    normalize();
}

void KRect::setCorners(const KPoint& a, const KPoint& b)
{
    setCoords(a.x(), a.y(), b.x(), b.y());
}

void KRect::normalize()
{
    if (m_left > m_right)
        std::swap(m_left, m_right);
    if (m_top > m_bottom)
        std::swap(m_top, m_bottom);
}

} // namespace cpp
