/*
 * Paints the marker gutter, shows its tool tips and turns presses into breakpoint requests.
 * Painting goes through paintGutter, which calls back once per visible row band, and drawMarker
 * draws each marker of that row. updateChangedRows keeps one hash per visible row of its markers'
 * kinds and DISABLED/INVALID flags. It repaints only the rows whose hash changed, or the whole
 * gutter when the first row moved. scheduleUpdateChangedRows folds any number of requests made
 * before control returns to the event loop into one queued call.
 */
#include "ce/widget/CMarkersViewer.h"

#include "ce/markers/CBreakpointType.h"
#include "ce/markers/CMarker.h"
#include "ce/markers/CMarkerProperty.h"
#include "ce/markers/CMarkerType.h"
#include "ce/markers/CMarkers.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/ICodeEditControler.h"
#include "ce/text/CTextRows.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/GutterPainting.h"
#include "qtu/EventGuard.h"
#include "qtu/QtStrings.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <functional>
#include <vector>

namespace ce {

namespace {

// One marker's symbol in the square (x, y, w, h); kinds without a symbol
// draw nothing. Outlines stay inside the square.
void drawMarker(QPainter& p, const CMarker& marker, int x, int y, int w, int h)
{
    const CMarkerType type = marker.getType();
    if (type == MARKER_BREAKPOINT) {
        p.setPen(QColor(Qt::darkRed));
        if (marker.getBool(PROPERTY_DISABLED, false)) {
            p.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree, so 360 * 16 draws the whole circle as
            // an outline.
            p.drawArc(x, y, w - 1, h - 1, 0, 360 * 16);
        } else {
            p.setBrush(QColor(Qt::darkRed));
            p.drawEllipse(x, y, w - 1, h - 1);
        }
        if (marker.getBool(PROPERTY_INVALID, false)) {
            // Crisp on the small circle, as the other symbols are.
            QFont font = p.font();
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.setPen(QColor(Qt::white));
            p.drawText(QRect(x, y, w, h), Qt::AlignHCenter, QStringLiteral("?"));
        }
    } else if (type == MARKER_BOOKMARK) {
        p.setPen(QColor(Qt::black));
        p.setBrush(QColor(Qt::cyan));
        p.drawRect(x, y, w - 1, h - 1);
    } else if (type == MARKER_EXECUTED_LINE) {
        // The length of the arrow's shaft. With h = 14 (a line height of 16 less the inset), a =
        // (28 - 8) / 3 = 6, so the shaft runs from x to x + 6 between y + 5 and y + 9. The head
        // widens to y + 2 .. y + 12 and reaches its point at x + w, y + 7.
        const int a = (2 * h - 8) / 3;
        QPolygon arrow;
        arrow << QPoint(x, y + 5) << QPoint(x + a, y + 5) << QPoint(x + a, y + 2)
              << QPoint(x + w, y + h / 2) << QPoint(x + a, y + h - 2) << QPoint(x + a, y + h - 5)
              << QPoint(x, y + h - 5) << QPoint(x, y + 5);
        p.setPen(QColor(Qt::black));
        p.setBrush(QColor(Qt::yellow));
        p.drawPolygon(arrow);
    } else if (type == MARKER_TRACE_LINE) {
        QPolygon triangle;
        // A triangle pointing right, closed by repeating its first point.
        triangle << QPoint(x, y) << QPoint(x + w, y + h / 2) << QPoint(x, y + h) << QPoint(x, y);
        p.setPen(QColor(Qt::black));
        p.setBrush(QColor(Qt::green));
        p.drawPolygon(triangle);
    }
}

} // namespace

struct CMarkersViewer::Impl
{
    // Shows the tool tip of the line under a point of the gutter.
    struct CToolTip
    {
        CMarkersViewer* gutter = nullptr;
        // Gives the tip access to the converter; the constructor sets both pointers.
        Impl* impl = nullptr;
        // True when a tip is shown.
        bool maybeTip(const QPoint& at, const QPoint& global) const;
    };

    CMarkersViewer* owner = nullptr;
    ICodeEditControler* controler = nullptr;
    CCodeEditModel* model = nullptr;
    CCoordinateConverter* converter = nullptr;
    unsigned firstRow = 1;
    CToolTip toolTip;

    // What the markers of each visible row looked like when last compared,
    // and the first row they were compared for.
    std::vector<std::size_t> rowSignatures;
    // Zero means nothing was compared. setFirstRow never stores a row below 1, so the next
    // updateChangedRows repaints everything. setModel and setConverter reset it to zero for that
    // reason.
    unsigned comparedFirstRow = 0;
    // Set by scheduleUpdateChangedRows and cleared by updateChangedRows, so a direct call made
    // before the queued one runs turns the queued one into a no-op.
    bool updatePending = false;

    std::size_t rowSignature(unsigned row) const;
    int lineHeight() const { return static_cast<int>(converter->getLineHeight()); }
};

std::size_t CMarkersViewer::Impl::rowSignature(unsigned row) const
{
    const CTextRows& rows = model->getRows();
    // Rows past the end hash to 0, while an existing row without markers keeps the seed 1, so a
    // row that appears or goes compares as changed.
    if (row > rows.getRowsCount())
        return 0;
    std::size_t seed = 1;
    for (const CMarker* marker : model->getMarkers().getMarkersAt(rows.getRow(row).line)) {
        // hash_combine depends on order, so a change in the markers' order also counts as a
        // change.
        boost::hash_combine(seed, std::hash<std::string>()(marker->getType().getName()));
        boost::hash_combine(seed, marker->getBool(PROPERTY_DISABLED, false) ? 1 : 0);
        boost::hash_combine(seed, marker->getBool(PROPERTY_INVALID, false) ? 1 : 0);
    }
    return seed;
}

bool CMarkersViewer::Impl::CToolTip::maybeTip(const QPoint& at, const QPoint& global) const
{
    const unsigned line = impl->converter->lineFromY(at.y());
    const QString text = gutter->toolTipText(line);
    if (text.isEmpty())
        return false;
    // The tip's area is the line's band across the gutter; Qt hides the tip once the pointer
    // leaves it.
    const QRect area(0, impl->converter->yFromPosition(line, 1), gutter->width(),
                     impl->lineHeight());
    QToolTip::showText(global, text, gutter, area);
    return true;
}

CMarkersViewer::CMarkersViewer(QWidget* parent, ICodeEditControler* controler,
                               CCodeEditModel* model, CCoordinateConverter* converter)
    : QFrame(parent), d(new Impl)
{
    d->owner = this;
    d->controler = controler;
    d->model = model;
    d->converter = converter;
    d->toolTip.gutter = this;
    // Points into the Impl that d owns, so it lives exactly as long as the viewer.
    d->toolTip.impl = d.get();
    // The rows paint every pixel: no erasing first, and a resize paints only
    // what it uncovers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setMaximumSize(10000, 10000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CMarkersViewer::~CMarkersViewer() = default;

void CMarkersViewer::setModel(CCodeEditModel* model)
{
    d->model = model;
    d->comparedFirstRow = 0;
}

void CMarkersViewer::setControler(ICodeEditControler* controler)
{
    d->controler = controler;
}

void CMarkersViewer::setConverter(CCoordinateConverter* converter)
{
    d->converter = converter;
    d->comparedFirstRow = 0;
}

void CMarkersViewer::setFirstRow(unsigned row)
{
    d->firstRow = std::max(1u, row);
}

unsigned CMarkersViewer::getFirstRow() const
{
    return d->firstRow;
}

void CMarkersViewer::updateChangedRows()
{
    d->updatePending = false;
    const int lh = d->lineHeight();
    // The rows that meet the gutter, the last perhaps in part: a height of 100 with a line height
    // of 14 gives 7 + 1 = 8.
    const unsigned count = static_cast<unsigned>(std::max(0, height())) / lh + 1;
    const bool all = d->comparedFirstRow != d->firstRow;
    // Rows that a taller gutter adds compare as changed.
    d->rowSignatures.resize(count, ~std::size_t(0));
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t signature = d->rowSignature(d->firstRow + i);
        // The signatures are stored even when everything is repainted, so the next call compares
        // against what is shown now.
        if (!all && signature != d->rowSignatures[i])
            update(0, static_cast<int>(i) * lh, width(), lh);
        d->rowSignatures[i] = signature;
    }
    d->comparedFirstRow = d->firstRow;
    // After a scroll, one whole repaint replaces the per-row ones.
    if (all)
        update();
}

void CMarkersViewer::scheduleUpdateChangedRows()
{
    if (d->updatePending)
        return;
    d->updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct updateChangedRows may have run since scheduling; it cleared the flag, and
            // the queued call then does nothing.
            if (d->updatePending)
                qtu::guarded("CMarkersViewer::updateChangedRows", [this] { updateChangedRows(); });
        },
        Qt::QueuedConnection);
}

QString CMarkersViewer::toolTipText(unsigned line) const
{
    QString text;
    bool first = true;
    for (const CMarker* marker : d->model->getMarkers().getMarkersAt(line)) {
        if (!first)
            text += QStringLiteral("\n\n");
        first = false;
        // A marker without a TOOLTIP shows its kind's name.
        text += qtu::toQString(marker->getString(PROPERTY_TOOLTIP, marker->getType().getName()));
    }
    return text;
}

void CMarkersViewer::toggleBreakpoint(ICodeEditControler& controler, CCodeEditModel& model,
                                      unsigned line)
{
    // Only a breakpoint marker on that exact line decides; other markers on the line do not count.
    if (model.getMarkers().find(MARKER_BREAKPOINT, line))
        controler.onDeleteBreakpoint(line);
    else
        controler.onInsertBreakpoint(line, std::string(), BREAKPOINT_ENABLED);
}

bool CMarkersViewer::event(QEvent* event)
{
    // Only tool tip events are handled here; everything else goes to the frame.
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    qtu::guarded("CMarkersViewer::event", [this, event] {
        const QHelpEvent* help = static_cast<QHelpEvent*>(event);
        // Without text for that line, any tip already shown is hidden and the event is ignored.
        if (!d->toolTip.maybeTip(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
    });
    // The event counts as handled in both cases, so QFrame never sees a ToolTip event.
    return true;
}

void CMarkersViewer::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    qtu::guarded("CMarkersViewer::paintEvent", [this, event] {
        const CMarkers& markers = d->model->getMarkers();
        // Each marker's square is inset by 2 pixels with a side of lineHeight - 2. A line height
        // of 16 puts a 14-pixel square at (x0 + 2, y + 2).
        paintGutter(
            *this, event->rect(), d->firstRow, d->converter->getLineHeight(), d->model->getRows(),
            QColor(Qt::black), [&markers](QPainter& p, const GutterBand& b) {
                // Highest priority first, so the lowest ends on top.
                for (const CMarker* marker : markers.getMarkersAt(b.line))
                    drawMarker(p, *marker, b.x0 + 2, b.y + 2, b.lineHeight - 2, b.lineHeight - 2);
            });
    });
}

void CMarkersViewer::mousePressEvent(QMouseEvent* event)
{
    qtu::guarded("CMarkersViewer::mousePressEvent", [this, event] {
        // Any button: the gutter only asks; the marker set reports the change
        // and the gutter repaints then.
        toggleBreakpoint(*d->controler, *d->model,
                         d->converter->lineFromY(static_cast<int>(event->position().y())));
    });
    // Accepted so that the press does not reach the parent widget.
    event->accept();
}

void CMarkersViewer::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

} // namespace ce
