// An integer rectangle without the toolkit, stored by its four edges; both
// edges of each pair belong to the rectangle.
//
// Constructors and the setters of corners and edges normalise (left <= right,
// top <= bottom); translate, inflate and unite move edges as told and do not.
#pragma once

#include "ce/CodeEditExport.h"
#include "cpp/KPoint.h"

#include <cstdint>

namespace cpp {

class CODEEDIT_EXPORT KRect
{
public:
    KRect() = default;
    KRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    KRect(const KPoint& topLeft, const KPoint& bottomRight);

    std::int32_t left() const { return m_left; }
    std::int32_t top() const { return m_top; }
    std::int32_t right() const { return m_right; }
    std::int32_t bottom() const { return m_bottom; }
    KPoint topLeft() const { return KPoint(m_left, m_top); }
    KPoint bottomRight() const { return KPoint(m_right, m_bottom); }
    // Each coordinate halfway between the edges, truncated toward zero.
    KPoint center() const;
    // The distance between the edges (not the number of units covered).
    std::int32_t width() const { return m_right - m_left; }
    std::int32_t height() const { return m_bottom - m_top; }

    bool contains(const KPoint& p) const;
    // Touching edges count.
    bool intersects(const KRect& o) const;
    // Zero width and zero height.
    bool isNull() const { return m_left == m_right && m_top == m_bottom; }
    bool isValid() const { return m_left <= m_right && m_top <= m_bottom; }
    bool operator==(const KRect& o) const;
    bool operator!=(const KRect& o) const { return !(*this == o); }

    // Grows to include the point (or both corners of the rectangle).
    void unite(const KPoint& p);
    void unite(const KRect& o);
    void translate(std::int32_t dx, std::int32_t dy);
    KRect& operator+=(const KPoint& offset);
    void inflate(std::int32_t dx, std::int32_t dy);
    void inflate(std::int32_t dLeft, std::int32_t dTop, std::int32_t dRight, std::int32_t dBottom);

    void setCoords(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void setTopLeft(std::int32_t x, std::int32_t y);
    void setTopLeft(const KPoint& p) { setTopLeft(p.x(), p.y()); }
    void setBottomRight(std::int32_t x, std::int32_t y);
    void setBottomRight(const KPoint& p) { setBottomRight(p.x(), p.y()); }
    void setCorners(const KPoint& a, const KPoint& b);
    void normalize();

private:
    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
    std::int32_t m_right = 0;
    std::int32_t m_bottom = 0;
};

} // namespace cpp
