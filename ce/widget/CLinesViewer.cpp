#include "ce/widget/CLinesViewer.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/GutterPainting.h"
#include "qtu/EventGuard.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ce {

namespace {

// Room left of the widest number and right of every number.
const int leftMargin = 4;
const int rightMargin = 5;

unsigned digitCount(unsigned n)
{
    unsigned digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace

struct CLinesViewer::Impl
{
    CLinesViewer* owner = nullptr;
    CCodeEditModel* model = nullptr;
    CCoordinateConverter* converter = nullptr;
    unsigned firstRow = 1;

    // Widest digit of the font, measured when the font changes.
    int digitWidth = 1;
    // The digit count the width was made for, and the first and last
    // numbered row of the last update, to find what a new row count changes.
    unsigned digits = 0;
    unsigned shownFirst = 1;
    unsigned shownLast = 0;

    void measureFont();
    unsigned lastNumberedRow() const;
};

void CLinesViewer::Impl::measureFont()
{
    const QFontMetrics metrics(owner->font());
    int widest = 1;
    for (char c = '0'; c <= '9'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    digitWidth = widest;
}

unsigned CLinesViewer::Impl::lastNumberedRow() const
{
    const std::pair<unsigned, unsigned> range = gutterRows(
        0, owner->height(), firstRow, converter->getLineHeight(), model->getRows().getRowsCount());
    return range.second;
}

// The controler is the gutters' common construction; the view handles this
// gutter's mouse, so it keeps none.
CLinesViewer::CLinesViewer(QWidget* parent, ICodeEditControler*, CCodeEditModel* model,
                           CCoordinateConverter* converter)
    : QFrame(parent), d(new Impl)
{
    d->owner = this;
    d->model = model;
    d->converter = converter;
    // The rows paint every pixel: no erasing first, and a resize paints only
    // what it uncovers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setMaximumSize(10000, 10000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->measureFont();
}

CLinesViewer::~CLinesViewer() = default;

void CLinesViewer::setModel(CCodeEditModel* model)
{
    d->model = model;
}

void CLinesViewer::setConverter(CCoordinateConverter* converter)
{
    d->converter = converter;
}

void CLinesViewer::setFirstRow(unsigned row)
{
    d->firstRow = std::max(1u, row);
}

unsigned CLinesViewer::getFirstRow() const
{
    return d->firstRow;
}

int CLinesViewer::widthForLines(unsigned lines) const
{
    return leftMargin + static_cast<int>(digitCount(lines)) * d->digitWidth + rightMargin;
}

void CLinesViewer::updateChangedRows()
{
    const unsigned lines = d->model->getRows().getRowsCount();
    const unsigned digits = digitCount(lines);
    if (digits != d->digits) {
        d->digits = digits;
        setFixedWidth(widthForLines(lines));
        // Numbers are right-aligned: a new width moves all of them.
        update();
    }
    const unsigned last = d->lastNumberedRow();
    if (d->shownFirst != d->firstRow) {
        update();
    } else if (last != d->shownLast) {
        // Only rows between the old and the new end gain or lose a number.
        const int lh = static_cast<int>(d->converter->getLineHeight());
        const unsigned from = std::min(last, d->shownLast) + 1;
        const unsigned to = std::max(last, d->shownLast);
        const int top = (static_cast<int>(from) - static_cast<int>(d->firstRow)) * lh;
        update(0, top, width(), static_cast<int>(to - from + 1) * lh);
    }
    d->shownFirst = d->firstRow;
    d->shownLast = last;
}

void CLinesViewer::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    qtu::guarded("CLinesViewer::paintEvent", [this, event] {
        paintGutter(*this, event->rect(), d->firstRow, d->converter->getLineHeight(),
                    d->model->getRows(), palette().color(QPalette::Active, QPalette::Text),
                    [](QPainter& p, const GutterBand& b) {
                        p.drawText(QRect(b.x0, b.y, b.width - rightMargin, b.lineHeight),
                                   Qt::AlignRight | Qt::AlignVCenter, QString::number(b.line));
                    });
    });
}

void CLinesViewer::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        qtu::guarded("CLinesViewer::changeEvent", [this] {
            d->measureFont();
            d->digits = 0;
            updateChangedRows();
        });
}

} // namespace ce
