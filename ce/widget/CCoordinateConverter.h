// Turns document positions into pixels of the text area and back. Every
// character cell has one fixed width and every row one fixed height, measured
// once from the model's font; the first visible row and column say where the
// text area starts.
#pragma once

#include <QFontMetricsF>

#include <memory>

class QFont;
class QPaintDevice;

namespace ce {

class CCodeEditModel;

class CCoordinateConverter
{
public:
    explicit CCoordinateConverter(CCodeEditModel* model);
    // A grid measured on another device (a printer), in its pixels.
    CCoordinateConverter(CCodeEditModel* model, const QPaintDevice& device);
    virtual ~CCoordinateConverter();
    CCoordinateConverter(const CCoordinateConverter&) = delete;
    CCoordinateConverter& operator=(const CCoordinateConverter&) = delete;

    // Left edge of the character's cell; negative left of the visible area.
    // Characters beyond the line's end take one column each.
    int xFromPosition(unsigned line, unsigned character) const;
    // Top of the position's row; negative above the visible area.
    int yFromPosition(unsigned line, unsigned character) const;
    // The line at y: above the text area the first visible row's, below the
    // last row the last line.
    unsigned lineFromY(int y) const;
    // The character whose cell holds x on the line at y (column at least 1).
    unsigned characterFromPoint(int x, int y) const;

    unsigned getLineHeight() const;
    unsigned getCharWidth() const;
    // The font's ascent: where a row's baseline lies below its top.
    unsigned getAscent() const;
    // The metrics of a font on the device the grid was measured for.
    QFontMetricsF metricsOf(const QFont& font) const;

    void setFirstRow(unsigned row);
    unsigned getFirstRow() const;
    void setFirstColumn(unsigned column);
    unsigned getFirstColumn() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
