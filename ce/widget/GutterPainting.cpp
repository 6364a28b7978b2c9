/*
 * Paints a gutter's exposed rectangle off-screen: first the background, then one callback-drawn
 * band for each row it touches, then the dotted separator, and finally one copy to the widget.
 * gutterRows turns the rectangle's pixel offsets into the row range that the band loop walks.
 */
#include "ce/widget/GutterPainting.h"

#include "ce/text/CTextRows.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace ce {

std::pair<unsigned, unsigned> gutterRows(int top, int height, unsigned firstRow,
                                         unsigned lineHeight, unsigned rowCount)
{
    // A zero line height counts as one pixel, which keeps the divisions defined.
    const int lh = static_cast<int>(std::max(1u, lineHeight));
    const unsigned first = static_cast<unsigned>(std::max(0, top) / lh) + firstRow;
    const int h = std::max(0, height);
    // Example: top 25, height 40, line height 16 and firstRow 10 give first 11 and last 11 + 2 + 1
    // = 14, before the cut at the row count.
    unsigned last = first + static_cast<unsigned>(h / lh) + (h % lh != 0 ? 1u : 0u);
    last = std::min(last, rowCount);
    return std::make_pair(first, last);
}

void paintGutter(QWidget& gutter, const QRect& exposed, unsigned firstRow, unsigned lineHeight,
                 const CTextRows& rows, const QColor& separator,
                 const std::function<void(QPainter&, const GutterBand&)>& band)
{
    if (exposed.isEmpty())
        return;
    const int lh = static_cast<int>(std::max(1u, lineHeight));
    const int left = exposed.x();
    const int top = exposed.y();
    const int w = exposed.width();
    const int h = exposed.height();

    const qreal dpr = gutter.devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio, so drawing stays in widget
    // units yet is sharp on dense screens.
    QPixmap pixmap(QSize(w, h) * dpr);
    if (pixmap.isNull())
        return;
    pixmap.setDevicePixelRatio(dpr);

    const QPalette& palette = gutter.palette();
    QPainter p(&pixmap);
    p.setFont(gutter.font());
    p.fillRect(0, 0, w, h, palette.brush(QPalette::Active, QPalette::Window).color());
    p.setPen(palette.color(QPalette::Active, QPalette::Text));

    const std::pair<unsigned, unsigned> range =
        gutterRows(top, h, firstRow, lineHeight, rows.getRowsCount());
    // The first band starts top % lh pixels above the pixmap: with top 25 and line height 16 it
    // sits at y = -9.
    GutterBand b{-left, -(top % lh), gutter.width(), lh, 0};
    for (unsigned row = range.first; row <= range.second; ++row, b.y += lh) {
        b.line = rows.getRow(row).line;
        // A symbol stays in its own row, so a row looks the same whether it
        // is painted alone or with its neighbours.
        p.save();
        p.setClipRect(0, b.y, w, lh);
        band(p, b);
        p.restore();
    }

    // One dot on every odd pixel row of the gutter, so that partial repaints
    // keep the pattern.
    p.setPen(QPen(separator, 0));
    // This is the gutter's last column, drawn only when the exposed rectangle reaches it.
    const int sx = b.x0 + gutter.width() - 1;
    if (sx >= 0 && sx < w)
        for (int y = (top % 2 == 0) ? 1 : 0; y < h; y += 2)
            p.drawPoint(sx, y);
    p.end();

    QPainter wp(&gutter);
    wp.drawPixmap(left, top, pixmap);
}

} // namespace ce
