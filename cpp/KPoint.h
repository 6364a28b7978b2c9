// A point without the toolkit.
#pragma once

#include "ce/CodeEditExport.h"

#include <cstdint>

namespace cpp {

// An immutable pair of 32-bit coordinates. It has no default constructor, so every point is built
// with both values.
class CODEEDIT_EXPORT KPoint
{
public:
    constexpr KPoint(std::int32_t x, std::int32_t y) : m_x(x), m_y(y) {}

    constexpr std::int32_t x() const { return m_x; }
    constexpr std::int32_t y() const { return m_y; }

    constexpr bool operator==(const KPoint& o) const { return m_x == o.m_x && m_y == o.m_y; }
    constexpr bool operator!=(const KPoint& o) const { return !(*this == o); }

private:
    std::int32_t m_x;
    std::int32_t m_y;
};

} // namespace cpp
