// Paints one row of the document on a fixed character grid: its style runs,
// the selection, tab stops and the marks of invisible characters. The text
// viewer and the printer share it, so paper looks like the screen.
#pragma once

#include <QColor>

#include <memory>

class QPainter;
class QString;

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;

class CCodeEditPainter
{
public:
    CCodeEditPainter(CCodeEditModel* model, CCoordinateConverter* converter);
    virtual ~CCodeEditPainter();
    CCodeEditPainter(const CCodeEditPainter&) = delete;
    CCodeEditPainter& operator=(const CCodeEditPainter&) = delete;

    void setModel(CCodeEditModel* model);
    void setConverter(CCoordinateConverter* converter);

    // Paints the row whose first column's left edge is x and whose top is y;
    // a line still marked for highlighting is highlighted first. Returns the
    // width painted.
    int paintRow(QPainter& painter, int x, int y, unsigned row);

    // Draws `count` characters of text from the 0-based index `start`;
    // `column` is the row's running 0-based display column and advances by
    // what is drawn. Returns the width drawn.
    int drawSegment(QPainter& painter, int x, int y, const QString& text, unsigned& column,
                    unsigned start, unsigned count);

    // Colours shared with the viewer.
    static QColor invisibleColor() { return QColor(0xA0, 0xA0, 0xA0); }
    static QColor selectionBackground();
    static QColor selectionText();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
