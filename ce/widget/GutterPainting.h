// The painting both gutters share: the rows that an exposed rectangle
// touches, each drawn as one band of the line height through an off-screen
// pixmap that is copied in one step, and the dotted separator on the right.
#pragma once

#include <QColor>

#include <functional>
#include <utility>

class QPainter;
class QRect;
class QWidget;

namespace ce {

class CTextRows;

struct GutterBand
{
    int x0;         // the gutter's left edge in pixmap coordinates
    int y;          // the band's top in pixmap coordinates
    int width;      // the gutter's width
    int lineHeight; // the band's height
    unsigned line;  // the document line of the band's row
};

// Paints `exposed` of the gutter: the background of its palette, one band a
// row from firstRow on (rows beyond the last row stay blank), then the
// separator in `separator`. The painter that `band` receives has the
// palette's text colour as pen and the gutter's font.
void paintGutter(QWidget& gutter, const QRect& exposed, unsigned firstRow, unsigned lineHeight,
                 const CTextRows& rows, const QColor& separator,
                 const std::function<void(QPainter&, const GutterBand&)>& band);

// The range of rows [first, last] that a rectangle from top to top + height
// touches, with firstRow at the top, cut at the row count (last < first when
// none of them exists).
std::pair<unsigned, unsigned> gutterRows(int top, int height, unsigned firstRow,
                                         unsigned lineHeight, unsigned rowCount);

} // namespace ce
