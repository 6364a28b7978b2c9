#include "ce/widget/CCoordinateConverter.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextStyle.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ce {

struct CCoordinateConverter::Impl
{
    CCodeEditModel* model = nullptr;
    const QPaintDevice* device = nullptr; // null: the screen
    unsigned charWidth = 1;
    unsigned lineHeight = 1;
    unsigned ascent = 0;
    unsigned firstRow = 1;
    unsigned firstColumn = 1;

    void measure()
    {
        // Measured once: a later font change does not move the grid. A font
        // that measures 0 still gives a grid of 1 pixel, so nothing divides
        // by 0.
        const QFont& font = model->getMainStyle().getFont();
        const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
        charWidth =
            static_cast<unsigned>(std::max(1, metrics.horizontalAdvance(QLatin1String("a"))));
        lineHeight = static_cast<unsigned>(std::max(1, metrics.height()));
        // On a printer rows may stand the font's exact height apart, which
        // the whole-pixel height must cover: a selection's background then
        // leaves no gap between rows.
        if (device)
            lineHeight = std::max(
                lineHeight, static_cast<unsigned>(std::ceil(QFontMetricsF(font, device).height())));
        ascent = static_cast<unsigned>(std::max(0, metrics.ascent()));
    }

    int lineHeightInt() const { return static_cast<int>(lineHeight); }
    int charWidthInt() const { return static_cast<int>(charWidth); }
};

CCoordinateConverter::CCoordinateConverter(CCodeEditModel* model) : d(new Impl)
{
    d->model = model;
    d->measure();
}

CCoordinateConverter::CCoordinateConverter(CCodeEditModel* model, const QPaintDevice& device)
    : d(new Impl)
{
    d->model = model;
    d->device = &device;
    d->measure();
}

CCoordinateConverter::~CCoordinateConverter() = default;

int CCoordinateConverter::xFromPosition(unsigned line, unsigned character) const
{
    // The document counts a character beyond the line's end as one column,
    // as if the line went on with blanks.
    const unsigned column = d->model->getDocument().character2column(line, character);
    return (static_cast<int>(column) - static_cast<int>(d->firstColumn)) * d->charWidthInt();
}

int CCoordinateConverter::yFromPosition(unsigned line, unsigned character) const
{
    const unsigned row = d->model->getRows().getDocumentLine(line, character);
    return (static_cast<int>(row) - static_cast<int>(d->firstRow)) * d->lineHeightInt();
}

unsigned CCoordinateConverter::lineFromY(int y) const
{
    const CTextRows& rows = d->model->getRows();
    long row = y / d->lineHeightInt() + static_cast<long>(d->firstRow);
    const long count = static_cast<long>(rows.getRowsCount());
    if (row <= 0)
        row = d->firstRow;
    if (row > count)
        row = count;
    if (row < 1)
        row = 1;
    return rows.getDocumentLine(static_cast<unsigned>(row), 1);
}

unsigned CCoordinateConverter::characterFromPoint(int x, int y) const
{
    const unsigned line = lineFromY(y);
    const long column = std::max(1L, x / d->charWidthInt() + static_cast<long>(d->firstColumn));
    return d->model->getDocument().column2character(line, static_cast<unsigned>(column)).first;
}

unsigned CCoordinateConverter::getLineHeight() const
{
    return d->lineHeight;
}

unsigned CCoordinateConverter::getCharWidth() const
{
    return d->charWidth;
}

unsigned CCoordinateConverter::getAscent() const
{
    return d->ascent;
}

QFontMetricsF CCoordinateConverter::metricsOf(const QFont& font) const
{
    return d->device ? QFontMetricsF(font, d->device) : QFontMetricsF(font);
}

void CCoordinateConverter::setFirstRow(unsigned row)
{
    d->firstRow = std::max(1u, row);
}

unsigned CCoordinateConverter::getFirstRow() const
{
    return d->firstRow;
}

void CCoordinateConverter::setFirstColumn(unsigned column)
{
    d->firstColumn = std::max(1u, column);
}

unsigned CCoordinateConverter::getFirstColumn() const
{
    return d->firstColumn;
}

} // namespace ce
