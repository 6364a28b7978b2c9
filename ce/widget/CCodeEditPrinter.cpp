#include "ce/widget/CCodeEditPrinter.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextStyle.h"
#include "ce/widget/CCodeEditPainter.h"
#include "ce/widget/CCoordinateConverter.h"
#include "qtu/QtStrings.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <algorithm>

namespace ce {

namespace {

// Page layout in printer units (screen resolution).
const int sideMargin = 50;
const int headerLines = 3;
const int footerLines = 3;
const int numberColumns = 5;
const int textIndentColumns = 6;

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
    const int lh = static_cast<int>(d->converter->getLineHeight());
    const int cw = static_cast<int>(d->converter->getCharWidth());
    // The painter's window is the printable area in device units.
    const int w = printer.width();
    const int h = printer.height();
    const int usable = h - (headerLines + footerLines) * lh;
    const unsigned linesPerPage = usable > 0 ? static_cast<unsigned>(usable / lh) : 0;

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
    painter.setFont(d->model->getMainStyle().getFont());
    const CTextDocument& document = d->model->getDocument();
    const CTextRows& rows = d->model->getRows();
    const QString fileName = qtu::toQString(document.getFileName());

    bool firstSheet = true;
    for (const Sheet& sheet : sheets) {
        if (!firstSheet)
            printer.newPage();
        firstSheet = false;

        painter.setPen(Qt::black);
        painter.setFont(d->model->getMainStyle().getFont());
        const QRect header(sideMargin, lh, w - 2 * sideMargin, lh);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, fileName);
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, QString::number(sheet.page));
        painter.drawLine(sideMargin, 2 * lh, w - sideMargin, 2 * lh);

        int y = headerLines * lh;
        for (unsigned row = sheet.firstRow; row <= sheet.lastRow; ++row, y += lh) {
            painter.setPen(Qt::black);
            painter.setFont(d->model->getMainStyle().getFont());
            painter.drawText(QRect(sideMargin, y, numberColumns * cw, lh),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(rows.getRow(row).line));
            d->painter->paintRow(painter, sideMargin + textIndentColumns * cw, y, row);
        }
    }
    painter.end();
}

} // namespace ce
