// Text forms and conversions of toolkit values: rectangles, points, colours,
// font descriptions, byte arrays and string lists. Parsing never throws: it
// answers false and leaves its target as it was.
#pragma once

#include "ce/CodeEditExport.h"
#include "cpp/KColor.h"
#include "cpp/KFontDescription.h"
#include "cpp/KPoint.h"
#include "cpp/KRect.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace qtu {

// "left,top,width,height". Reading takes four integers, each pair separated
// by any one non-blank character; blanks before an item and trailing text
// are ignored.
CODEEDIT_EXPORT std::string toString(const QRect& rect);
CODEEDIT_EXPORT bool fromString(QRect& rect, const std::string& text);
// "x,y", read the same way.
CODEEDIT_EXPORT std::string toString(const QPoint& point);
CODEEDIT_EXPORT bool fromString(QPoint& point, const std::string& text);
// "family,pointSize,bold,italic,underline,relativeSize,sizePercent" with the
// flags as 1 or 0. Reading needs the family and the point size; the three
// style flags and then the two relative-size fields are taken only when
// their group reads whole.
CODEEDIT_EXPORT std::string toString(const cpp::KFontDescription& font);
CODEEDIT_EXPORT bool fromString(cpp::KFontDescription& font, const std::string& text);

CODEEDIT_EXPORT QPoint toQPoint(const cpp::KPoint& point);
CODEEDIT_EXPORT cpp::KPoint toKPoint(const QPoint& point);
// By the corners; both edges belong to the rectangle on both sides.
CODEEDIT_EXPORT QRect toQRect(const cpp::KRect& rect);
CODEEDIT_EXPORT cpp::KRect toKRect(const QRect& rect);

// The colour of the three components; the default colour (-1, -1, -1) gives
// an invalid QColor.
CODEEDIT_EXPORT QColor toQColor(const cpp::KColor& color);
CODEEDIT_EXPORT cpp::KColor makeColor(int red, int green, int blue);
CODEEDIT_EXPORT cpp::KColor toKColor(const QColor& color);
// Each component c becomes 255 - c.
CODEEDIT_EXPORT QColor invertColor(const QColor& color);

// The family, with "FIXED" and "NONFIXED" (any letter case) replaced by the
// toolkit's default typewriter and sans-serif families.
CODEEDIT_EXPORT std::string fontFamily(const cpp::KFontDescription& font);
CODEEDIT_EXPORT int fontPointSize(const cpp::KFontDescription& font);
CODEEDIT_EXPORT int fontPointSize(const cpp::KFontDescription& font, int referenceMicrometres);
CODEEDIT_EXPORT QFont toQFont(const cpp::KFontDescription& font);
CODEEDIT_EXPORT QFont toQFont(const cpp::KFontDescription& font, int referenceMicrometres);

// The bytes, without a terminating zero.
CODEEDIT_EXPORT QByteArray toByteArray(const std::string& text);
CODEEDIT_EXPORT QByteArray toByteArray(const std::stringstream& stream);
// False (target untouched) when the array holds a zero byte.
CODEEDIT_EXPORT bool fromByteArray(std::string& text, const QByteArray& bytes);
CODEEDIT_EXPORT bool fromByteArray(std::stringstream& stream, const QByteArray& bytes);

// Each element as Latin-1 text, in order.
CODEEDIT_EXPORT QStringList toQStringList(const std::vector<std::string>& texts);

} // namespace qtu

// "width height", "x y", and "left top right bottom" (the corners).
CODEEDIT_EXPORT std::ostream& operator<<(std::ostream& os, const QSize& size);
CODEEDIT_EXPORT std::ostream& operator<<(std::ostream& os, const QPoint& point);
CODEEDIT_EXPORT std::ostream& operator<<(std::ostream& os, const QRect& rect);
