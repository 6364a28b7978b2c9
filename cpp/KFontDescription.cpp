#include "cpp/KFontDescription.h"

#include "cpp/StringHelpers.h"

namespace cpp {

KFontDescription::KFontDescription() = default;

KFontDescription::KFontDescription(const std::string& family, std::int32_t pointSize, bool bold,
                                   bool italic, bool underline, bool relativeSize,
                                   std::int32_t sizePercent)
    : family(family), pointSize(pointSize), bold(bold), italic(italic), underline(underline),
      relativeSize(relativeSize), sizePercent(sizePercent)
{
}

int KFontDescription::getStyleBits() const
{
    return int(bold) * 2 + int(italic) * 4 + int(underline) * 8 + int(relativeSize) * 16;
}

bool KFontDescription::isFixedFamily() const
{
    return equalsNoCase(family, fixedFontFamily);
}

bool KFontDescription::isNonFixedFamily() const
{
    return equalsNoCase(family, nonFixedFontFamily);
}

std::int32_t KFontDescription::getEffectivePointSize(std::int32_t referenceMicrometres) const
{
    if (!relativeSize)
        return pointSize;
    // 72 points and 25,400 micrometres to the inch; the product is taken in
    // 64 bits so that large references cannot overflow.
    const std::int64_t length = std::int64_t(sizePercent) * referenceMicrometres / 100;
    return cpp::round(double(length) * 72.0 / 25400.0);
}

namespace {
// Relative sizes order after absolute ones; the key is computed in 64 bits
// where 32 would overflow for the largest point sizes.
std::int64_t sizeKey(const KFontDescription& f)
{
    return std::int64_t(f.isRelativeSize()) * 65536 + f.getPointSize();
}
} // namespace

bool operator<(const KFontDescription& a, const KFontDescription& b)
{
    const std::int64_t ka = sizeKey(a), kb = sizeKey(b);
    if (ka != kb)
        return ka < kb;
    if (a.getStyleBits() != b.getStyleBits())
        return a.getStyleBits() < b.getStyleBits();
    return a.getFamily() < b.getFamily();
}

} // namespace cpp
