// Pictures, masks and colours for painting.
#pragma once

#include "ce/CodeEditExport.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <cstdint>
#include <string>

class QPainter;

namespace qtu {

// A one-bit mask of the image's size: every pixel set (opaque) except those
// of the colour (192, 192, 192), alpha ignored. A null image gives a null one.
CODEEDIT_EXPORT QImage createMaskImage(const QImage& image);
CODEEDIT_EXPORT QBitmap createMaskBitmap(const QImage& image);

// The picture in the file, masked with the toolkit's heuristic mask.
CODEEDIT_EXPORT QPixmap loadPixmap(const std::string& fileName);

// A 0x00BBGGRR colour value.
CODEEDIT_EXPORT QColor fromColorRef(std::uint32_t colorRef);

// Title-bar colours. The window system's own are not available here; the
// palette's highlight colours play that part.
CODEEDIT_EXPORT QColor activeCaptionColor();
CODEEDIT_EXPORT QColor inactiveCaptionColor();
CODEEDIT_EXPORT QColor captionTextColor();
CODEEDIT_EXPORT QColor inactiveCaptionTextColor();

// A dotted focus frame, white on a dark background and black on a light one;
// the painter's pen is kept.
CODEEDIT_EXPORT void drawFocusRect(QPainter* painter, const QRect& rect);

// Fills the rectangle with the background colour and tiles a 32 x 32 checker
// of the pattern colour over it from its top-left corner (pixels whose x + y
// is odd).
CODEEDIT_EXPORT void fillCheckered(QPainter* painter, int x, int y, int width, int height,
                                   const QColor& patternColor, const QColor& backgroundColor);

} // namespace qtu
