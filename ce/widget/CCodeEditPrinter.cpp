#include "ce/widget/CCodeEditPrinter.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextStyle.h"
#include "ce/widget/CCodeEditPainter.h"
#include "ce/widget/CCoordinateConverter.h"
#include "qtu/QtStrings.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace ce {

namespace {

// Page layout. Rows and columns are the printer's own character cells; the
// side margins are 50 pixels of a 96 dpi screen, the same on paper at any
// resolution.
const double sideMarginInches = 50.0 / 96;
const int headerLines = 3;
const int footerLines = 3;
const int numberColumns = 5;
const int textIndentColumns = 6;

// The distance between rows on `device`, from the font's unhinted height.
// Hinting rounds a font's ascent and descent to whole device pixels, a
// different share of a row at each resolution, which over a page adds up
// to rows more or less; measured at a size where a pixel is negligible and
// scaled, the height is the same on paper at every resolution.
double unhintedRowPitch(const QFont& font, const QPaintDevice& device)
{
    const int referencePixels = 2048;
    QFont reference(font);
    reference.setPixelSize(referencePixels);
    const double perPixel = QFontMetricsF(reference).height() / referencePixels;
    // The font's size in the device's pixels: points at its resolution,
    // or the pixels the font was given in.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() * device.logicalDpiY() / 72.0
                                              : static_cast<double>(font.pixelSize());
    return perPixel * size;
}

} // namespace

struct CCodeEditPrinter::Impl
{
    CCodeEditModel* model = nullptr;
    CCoordinateConverter* converter = nullptr;
    std::unique_ptr<CCodeEditPainter> painter;
    std::unique_ptr<QPrinter> printer;
};

CCodeEditPrinter::CCodeEditPrinter(CCodeEditModel* model, CCoordinateConverter* converter)
    : d(new Impl)
{
    d->model = model;
    d->converter = converter;
    d->painter.reset(new CCodeEditPainter(model, converter));
    d->printer.reset(new QPrinter(QPrinter::ScreenResolution));
}

CCodeEditPrinter::~CCodeEditPrinter() = default;

void CCodeEditPrinter::setModel(CCodeEditModel* model)
{
    d->model = model;
    d->painter->setModel(model);
}

void CCodeEditPrinter::setConverter(CCoordinateConverter* converter)
{
    d->converter = converter;
    d->painter->setConverter(converter);
}

std::vector<CCodeEditPrinter::Sheet> CCodeEditPrinter::planSheets(unsigned rows,
                                                                  unsigned linesPerPage,
                                                                  unsigned copies,
                                                                  bool lastPageFirst)
{
    std::vector<Sheet> sheets;
    if (linesPerPage == 0 || rows == 0)
        return sheets;
    const unsigned pages = (rows + linesPerPage - 1) / linesPerPage;
    for (unsigned copy = 0; copy < copies; ++copy)
        for (unsigned i = 0; i < pages; ++i) {
            const unsigned p = lastPageFirst ? pages - 1 - i : i;
            const unsigned firstRow = p * linesPerPage + 1;
            sheets.push_back(Sheet{p + 1, firstRow, std::min(rows, firstRow + linesPerPage - 1)});
        }
    return sheets;
}

void CCodeEditPrinter::print()
{
    QPrintDialog dialog(d->printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    print(*d->printer);
}

void CCodeEditPrinter::print(QPrinter& printer)
{
    // The grid of this printer: its fonts have its resolution, so the rows
    // and the columns must too. Rows stand the font's unhinted height apart,
    // so that whole pixels do not add up down the page: a page carries the
    // same rows at the same places at any resolution.
    CCoordinateConverter pageGrid(d->model, printer);
    const QFont& font = d->model->getMainStyle().getFont();
    const double pitch = std::max(1.0, unhintedRowPitch(font, printer));
    const auto rowTop = [pitch](unsigned row) {
        return static_cast<int>(std::lround(row * pitch));
    };
    const int lh = static_cast<int>(pageGrid.getLineHeight());
    const int cw = static_cast<int>(pageGrid.getCharWidth());
    const int sideMargin = static_cast<int>(std::lround(sideMarginInches * printer.logicalDpiX()));
    // The painter's window is the printable area in device units.
    const int w = printer.width();
    // Rows on a page counted on paper, not in whole device pixels, for the
    // same count at every resolution.
    const double pitchPoints = pitch * 72.0 / printer.logicalDpiY();
    const double rowsOnPage =
        std::floor(printer.pageLayout().paintRect(QPageLayout::Point).height() / pitchPoints) -
        (headerLines + footerLines);
    const unsigned linesPerPage = rowsOnPage > 0 ? static_cast<unsigned>(rowsOnPage) : 0;

    // A printer that makes copies itself gets the sequence once.
    const unsigned copies = printer.supportsMultipleCopies()
                                ? 1u
                                : static_cast<unsigned>(std::max(1, printer.copyCount()));
    const std::vector<Sheet> sheets =
        planSheets(d->model->getRows().getRowsCount(), linesPerPage, copies,
                   printer.pageOrder() == QPrinter::LastPageFirst);
    if (sheets.empty())
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The row painter works on the printer's grid for this job only.
    struct JobGrid
    {
        CCodeEditPainter& rowPainter;
        CCoordinateConverter* screenGrid;
        ~JobGrid() { rowPainter.setConverter(screenGrid); }
    } jobGrid{*d->painter, d->converter};
    d->painter->setConverter(&pageGrid);
    painter.setFont(font);
    const CTextDocument& document = d->model->getDocument();
    const CTextRows& rows = d->model->getRows();
    const QString fileName = qtu::toQString(document.getFileName());

    bool firstSheet = true;
    for (const Sheet& sheet : sheets) {
        if (!firstSheet)
            printer.newPage();
        firstSheet = false;

        painter.setPen(Qt::black);
        painter.setFont(font);
        const QRect header(sideMargin, rowTop(1), w - 2 * sideMargin, lh);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, fileName);
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, QString::number(sheet.page));
        painter.drawLine(sideMargin, rowTop(2), w - sideMargin, rowTop(2));

        unsigned pageRow = headerLines;
        for (unsigned row = sheet.firstRow; row <= sheet.lastRow; ++row, ++pageRow) {
            const int y = rowTop(pageRow);
            painter.setPen(Qt::black);
            painter.setFont(font);
            painter.drawText(QRect(sideMargin, y, numberColumns * cw, lh),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(rows.getRow(row).line));
            d->painter->paintRow(painter, sideMargin + textIndentColumns * cw, y, row);
        }
    }
    painter.end();
}

} // namespace ce
