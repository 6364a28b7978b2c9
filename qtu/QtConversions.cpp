/*
 * Gives text forms of rectangles, points and font descriptions, and conversions between the
 * toolkit's types and the library's K types. Parsing reads through a classic-locale string stream,
 * and writing joins the values with commas using std::to_string. Font conversion first resolves
 * the generic family names and then builds a QFont from the family, the size and the style flags.
 */
#include "qtu/QtConversions.h"

#include "qtu/QtStrings.h"

#include <locale>

namespace qtu {

namespace {

// A stream that reads numbers the same way in every locale.
std::istringstream reader(const std::string& text)
{
    std::istringstream is(text);
    // The classic locale groups no digits, so a user locale that uses ',' as a thousands separator
    // cannot read "10,20" as one number.
    is.imbue(std::locale::classic());
    return is;
}

std::string joined(std::initializer_list<long long> values)
{
    std::string text;
    for (const long long v : values) {
        if (!text.empty())
            text += ',';
        text += std::to_string(v);
    }
    return text;
}

} // namespace

std::string toString(const QRect& rect)
{
    return joined({rect.left(), rect.top(), rect.width(), rect.height()});
}

bool fromString(QRect& rect, const std::string& text)
{
    std::istringstream is = reader(text);
    int left = 0, top = 0, width = 0, height = 0;
    char sep = 0;
    // sep takes each separator, whatever character it is: "10,20,300,200" gives left 10, top 20,
    // width 300 and height 200. Any failed read returns before rect is touched.
    if (!(is >> left >> sep >> top >> sep >> width >> sep >> height))
        return false;
    rect = QRect(left, top, width, height);
    return true;
}

std::string toString(const QPoint& point)
{
    return joined({point.x(), point.y()});
}

bool fromString(QPoint& point, const std::string& text)
{
    std::istringstream is = reader(text);
    int x = 0, y = 0;
    char sep = 0;
    if (!(is >> x >> sep >> y))
        return false;
    point = QPoint(x, y);
    return true;
}

std::string toString(const cpp::KFontDescription& font)
{
    return font.getFamily() + "," +
           joined({font.getPointSize(), font.isBold() ? 1 : 0, font.isItalic() ? 1 : 0,
                   font.isUnderline() ? 1 : 0, font.isRelativeSize() ? 1 : 0,
                   font.getSizePercent()});
}

bool fromString(cpp::KFontDescription& font, const std::string& text)
{
    // The family is everything before the first comma. The stream starts at that comma, so the
    // first read of sep consumes it.
    const std::string::size_type comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    std::istringstream is = reader(text.substr(comma));
    char sep = 0;
    std::int32_t pointSize = 0;
    if (!(is >> sep >> pointSize))
        return false;
    // The parse starts from the target's own values, so fields missing from the text are kept:
    // "Courier,10" changes only the family and the size.
    bool bold = font.isBold(), italic = font.isItalic(), underline = font.isUnderline();
    bool relative = font.isRelativeSize();
    std::int32_t percent = font.getSizePercent();
    int b = 0, i = 0, u = 0;
    // Each group is taken whole or not at all. "Arial,10,1,0" reads two flags, fails on the third,
    // and so leaves all three style flags as they were.
    if (is >> sep >> b >> sep >> i >> sep >> u) {
        bold = b != 0;
        italic = i != 0;
        underline = u != 0;
        int r = 0;
        std::int32_t p = 0;
        if (is >> sep >> r >> sep >> p) {
            relative = r != 0;
            percent = p;
        }
    }
    font = cpp::KFontDescription(text.substr(0, comma), pointSize, bold, italic, underline,
                                 relative, percent);
    return true;
}

QPoint toQPoint(const cpp::KPoint& point)
{
    return QPoint(point.x(), point.y());
}

cpp::KPoint toKPoint(const QPoint& point)
{
    return cpp::KPoint(point.x(), point.y());
}

QRect toQRect(const cpp::KRect& rect)
{
    // QRect's corner constructor counts both corners as inside, so corners (0,0) and (9,9) give a
    // 10 x 10 QRect.
    return QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), rect.bottom()));
}

cpp::KRect toKRect(const QRect& rect)
{
    return cpp::KRect(toKPoint(rect.topLeft()), toKPoint(rect.bottomRight()));
}

QColor toQColor(const cpp::KColor& color)
{
    const auto inRange = [](std::int32_t c) { return c >= 0 && c <= 255; };
    if (!inRange(color.red) || !inRange(color.green) || !inRange(color.blue))
        return QColor(); // invalid, without the toolkit's range warning
    return QColor(color.red, color.green, color.blue);
}

cpp::KColor makeColor(int red, int green, int blue)
{
    return cpp::KColor(red, green, blue);
}

cpp::KColor toKColor(const QColor& color)
{
    return cpp::KColor(color.red(), color.green(), color.blue());
}

QColor invertColor(const QColor& color)
{
    // Alpha is not carried over, so the result is always opaque.
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
}

std::string fontFamily(const cpp::KFontDescription& font)
{
    // Either generic flag asks QFont for the default family of that style hint; any other family
    // is passed through unchanged.
    if (font.isNonFixedFamily() || font.isFixedFamily()) {
        QFont generic;
        generic.setStyleHint(font.isFixedFamily() ? QFont::TypeWriter : QFont::SansSerif,
                             QFont::PreferDefault);
        return toStdString(generic.defaultFamily());
    }
    return font.getFamily();
}

int fontPointSize(const cpp::KFontDescription& font)
{
    return font.getPointSize();
}

int fontPointSize(const cpp::KFontDescription& font, int referenceMicrometres)
{
    return font.getEffectivePointSize(referenceMicrometres);
}

namespace {

QFont makeFont(const cpp::KFontDescription& font, int pointSize)
{
    // A size of 0 or less becomes -1, which leaves QFont at its default point size.
    QFont result(toQString(fontFamily(font)), pointSize > 0 ? pointSize : -1,
                 font.isBold() ? QFont::Bold : QFont::Normal, font.isItalic());
    result.setUnderline(font.isUnderline());
    return result;
}

} // namespace

QFont toQFont(const cpp::KFontDescription& font)
{
    return makeFont(font, fontPointSize(font));
}

QFont toQFont(const cpp::KFontDescription& font, int referenceMicrometres)
{
    return makeFont(font, fontPointSize(font, referenceMicrometres));
}

QByteArray toByteArray(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray toByteArray(const std::stringstream& stream)
{
    return toByteArray(stream.str());
}

bool fromByteArray(std::string& text, const QByteArray& bytes)
{
    // One zero byte anywhere refuses the whole array; an empty array succeeds and empties text.
    if (bytes.contains('\0'))
        return false;
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool fromByteArray(std::stringstream& stream, const QByteArray& bytes)
{
    std::string text;
    if (!fromByteArray(text, bytes))
        return false;
    stream.str(text);
    // clear() drops the end-of-file and fail flags left by earlier reads, so the new text can be
    // read from the start.
    stream.clear();
    return true;
}

QStringList toQStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list << toQString(text);
    return list;
}

} // namespace qtu

std::ostream& operator<<(std::ostream& os, const QSize& size)
{
    return os << size.width() << ' ' << size.height();
}

std::ostream& operator<<(std::ostream& os, const QPoint& point)
{
    return os << point.x() << ' ' << point.y();
}

// The right and bottom edges are QRect's inclusive ones, so QRect(0, 0, 10, 5) prints "0 0 9 4".
std::ostream& operator<<(std::ostream& os, const QRect& rect)
{
    return os << rect.left() << ' ' << rect.top() << ' ' << rect.right() << ' ' << rect.bottom();
}
