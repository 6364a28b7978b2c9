/*
 * Builds masks, loaded pictures, colours and painted patterns for widgets. Masks treat the colour
 * (192, 192, 192) as the transparent one. Caption colours come from the application palette, but
 * only when a GUI application object exists. fillCheckered keeps one 32 x 32 checker image per
 * process and rebuilds it only when the requested pattern colour differs from the last one.
 */
#include "qtu/PixmapHelpers.h"

#include "cpp/ModulePaths.h"
#include "qtu/QtStrings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace qtu {

QImage createMaskImage(const QImage& image)
{
    if (image.isNull())
        return QImage();
    // Scan lines are read below as QRgb words, so an image that is not 32 bits deep, such as an
    // 8-bit indexed icon, is converted to ARGB32 first.
    const QImage source =
        image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    // Colour index 0 is white and 1 is black: a (192, 192, 192) pixel gets 0 and every other pixel
    // gets 1.
    QImage mask(source.size(), QImage::Format_MonoLSB);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            mask.setPixel(x, y, (line[x] & 0x00FFFFFFu) == 0x00C0C0C0u ? 0 : 1);
    }
    return mask;
}

QBitmap createMaskBitmap(const QImage& image)
{
    return QBitmap::fromImage(createMaskImage(image));
}

QPixmap loadPixmap(const std::string& fileName)
{
    // The name passes through the module path helpers and the Latin-1 conversion before Qt opens
    // it; a failed load returns the null pixmap without a mask.
    QPixmap pixmap(toQString(cpp::nativePath(cpp::makePath(fileName))));
    if (!pixmap.isNull())
        pixmap.setMask(pixmap.createHeuristicMask(true));
    return pixmap;
}

QColor fromColorRef(std::uint32_t colorRef)
{
    // The low byte is red, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

namespace {

QColor paletteColor(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    // Without a QGuiApplication (none at all, or a core-only one) there is no palette to ask, so
    // an invalid QColor comes back.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QColor();
    return QGuiApplication::palette().color(group, role);
}

} // namespace

QColor activeCaptionColor()
{
    return paletteColor(QPalette::Active, QPalette::Highlight);
}

QColor inactiveCaptionColor()
{
    return paletteColor(QPalette::Inactive, QPalette::Highlight);
}

QColor captionTextColor()
{
    return paletteColor(QPalette::Active, QPalette::HighlightedText);
}

QColor inactiveCaptionTextColor()
{
    return paletteColor(QPalette::Inactive, QPalette::HighlightedText);
}

void drawFocusRect(QPainter* painter, const QRect& rect)
{
    if (painter == nullptr)
        return;
    const QPen oldPen = painter->pen();
    const QColor background = painter->background().color();
    // value() is the HSV brightness from 0 to 255, so a background of value 100 gets a white pen;
    // width 0 makes it a cosmetic one-pixel line.
    painter->setPen(QPen(background.value() < 128 ? Qt::white : Qt::black, 0, Qt::DotLine));
    // A one-pixel outline of a QRect covers one pixel past its right and bottom edges, so
    // shrinking by one keeps the frame inside rect.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setPen(oldPen);
}

namespace {

// The process's one checker picture and the colour it shows. A QImage, not a
// QPixmap: it may outlive the application object.
struct CheckerPattern
{
    QImage image;
    QColor color = Qt::black;
    bool built = false;
};

CheckerPattern& checkerPattern()
{
    static CheckerPattern pattern;
    return pattern;
}

} // namespace

void fillCheckered(QPainter* painter, int x, int y, int width, int height,
                   const QColor& patternColor, const QColor& backgroundColor)
{
    if (painter == nullptr)
        return;
    const QRect area(x, y, width, height);
    painter->fillRect(area, backgroundColor);
    CheckerPattern& pattern = checkerPattern();
    // The image is built on first use or when the colour changes; repeated fills with the same
    // colour reuse it.
    if (!pattern.built || pattern.color != patternColor) {
        pattern.image = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
        pattern.image.fill(Qt::transparent);
        // Alpha is forced to 255 so the odd cells cover the background fully while the even cells
        // stay transparent and show it.
        const QRgb opaque = patternColor.rgb() | 0xFF000000u;
        for (int py = 0; py < 32; ++py)
            for (int px = 0; px < 32; ++px)
                if ((px + py) % 2 == 1)
                    pattern.image.setPixel(px, py, opaque);
        pattern.color = patternColor;
        pattern.built = true;
    }
    painter->save();
    // Anchoring the brush at (x, y) makes the tiles start at the area's corner wherever it lies;
    // save and restore give the caller its own origin back.
    painter->setBrushOrigin(x, y);
    painter->fillRect(area, QBrush(pattern.image));
    painter->restore();
}

} // namespace qtu
