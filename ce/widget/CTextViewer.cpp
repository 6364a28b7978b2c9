#include "ce/widget/CTextViewer.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"
#include "ce/widget/CCodeEditPainter.h"
#include "ce/widget/CCoordinateConverter.h"
#include "qtu/EventGuard.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ce {

namespace {

const QColor currentLineColor(0xEA, 0xEA, 0xEF);
const int dragCaretWidth = 3;
const int insertCaretWidth = 2;

} // namespace

struct CTextViewer::Impl
{
    CTextViewer* owner = nullptr;
    QTimer* flashTimer = nullptr;
    std::unique_ptr<CCodeEditPainter> painter;
    CCodeEditModel* model = nullptr;
    CCoordinateConverter* converter = nullptr;
    unsigned firstRow = 1;
    unsigned firstColumn = 1;
    unsigned marginColumn = 80;
    bool caretShown = false;

    // Where the last cursor-dependent parts were scheduled or painted, in
    // viewer coordinates, so that a cursor move repaints only them.
    QRect lastBand;
    QRect lastBracket;
    bool selectionPainted = false;

    // What the visible rows held when last compared, so that a change of
    // the text repaints only the rows it touched.
    std::vector<std::size_t> rowSignatures;
    std::size_t viewSignature = 0;
    bool signaturesValid = false;

    std::size_t computeViewSignature() const;
    // Brings the highlighting of the first `count` rows shown up to date,
    // top down: a line whose end state changed marks the rows below it,
    // which are then highlighted in turn and so compare as changed.
    void highlightShown(unsigned count);
    std::size_t computeRowSignature(unsigned row) const;
    void takeSignatures();
    // The rows that meet the viewer, the last one perhaps in part.
    unsigned visibleRows() const
    {
        return static_cast<unsigned>(std::max(0, owner->height())) / converter->getLineHeight() + 1;
    }

    int lineHeight() const { return static_cast<int>(converter->getLineHeight()); }
    int charWidth() const { return static_cast<int>(converter->getCharWidth()); }

    // The current-line band, across the viewer.
    QRect bandRect() const
    {
        const CPositionInText p = model->getCursor().getPosition();
        return QRect(0, converter->yFromPosition(p.line, p.column), owner->width(), lineHeight());
    }
    // The caret's cell, wide enough for each of its shapes.
    QRect caretRect() const
    {
        const CPositionInText p = model->getCursor().getPosition();
        return QRect(converter->xFromPosition(p.line, p.column),
                     converter->yFromPosition(p.line, p.column),
                     std::max(charWidth(), dragCaretWidth) + 1, lineHeight());
    }
    // The matching bracket's cell, or an empty rectangle.
    QRect bracketRect() const
    {
        const CPositionInText b = model->getCursor().getBracketPosition();
        if (b.line == 0 || b.column == 0)
            return QRect();
        return QRect(converter->xFromPosition(b.line, b.column),
                     converter->yFromPosition(b.line, b.column), charWidth(), lineHeight());
    }

    void paint(const QRect& r);
    void drawCaret(QPainter& painter, int cx, int cy) const;

    // What a change of focus repaints: the caret's cell on its band, and
    // the bracket frame, which shows with the caret.
    void updateFocusArea()
    {
        owner->update(bandRect());
        owner->update(bracketRect());
    }
};

CTextViewer::CTextViewer(QWidget* parent, CCodeEditModel* model, CCoordinateConverter* converter)
    : QFrame(parent), d(new Impl)
{
    d->owner = this;
    // Every pixel is painted from the off-screen image: nothing is erased
    // first, and a resize repaints only the new part.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setMaximumSize(10000, 10000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->model = model;
    d->converter = converter;
    d->painter.reset(new CCodeEditPainter(model, converter));
    d->flashTimer = new QTimer(this);
    connect(d->flashTimer, &QTimer::timeout, this, &CTextViewer::flashCursorTimerDone);
    setAcceptDrops(true);
}

CTextViewer::~CTextViewer() = default;

void CTextViewer::setModel(CCodeEditModel* model)
{
    d->model = model;
    d->painter->setModel(model);
}

void CTextViewer::setConverter(CCoordinateConverter* converter)
{
    d->converter = converter;
    d->painter->setConverter(converter);
}

void CTextViewer::setFirstRow(unsigned row)
{
    d->firstRow = row;
}

unsigned CTextViewer::getFirstRow() const
{
    return d->firstRow;
}

void CTextViewer::setFirstColumn(unsigned column)
{
    d->firstColumn = column;
}

unsigned CTextViewer::getFirstColumn() const
{
    return d->firstColumn;
}

void CTextViewer::showCursor()
{
    d->caretShown = true;
    // Typing keeps the caret visible: the blink starts its phase anew.
    if (d->flashTimer->isActive())
        d->flashTimer->start();
}

void CTextViewer::hideCursor()
{
    d->caretShown = false;
}

bool CTextViewer::isCursorShown() const
{
    return d->caretShown;
}

void CTextViewer::updateCursorArea()
{
    if (d->selectionPainted || d->model->getSelection().isActive()) {
        update();
        return;
    }
    const QRect band = d->bandRect();
    const QRect bracket = d->bracketRect();
    update(d->lastBand);
    update(d->lastBracket);
    update(band);
    update(bracket);
    d->lastBand = band;
    d->lastBracket = bracket;
}

void CTextViewer::updateChangedRows()
{
    // After a scroll (or before the first paint) every row is repainted:
    // the rows are highlighted and their signatures taken when they are
    // painted, so that rows that are never shown (select all scrolls to the
    // end, Delete brings the view back) cost nothing.
    if (!d->signaturesValid || d->computeViewSignature() != d->viewSignature) {
        d->signaturesValid = false;
        update();
        return;
    }
    const unsigned count = d->visibleRows();
    d->highlightShown(count);
    const unsigned lh = d->converter->getLineHeight();
    // Rows that a taller viewer adds compare as changed.
    d->rowSignatures.resize(count, ~std::size_t(0));
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t signature = d->computeRowSignature(d->firstRow + i);
        if (signature != d->rowSignatures[i])
            update(0, static_cast<int>(i * lh), width(), static_cast<int>(lh));
        d->rowSignatures[i] = signature;
    }
}

// Called after a paint of the whole viewer, whose rows are now highlighted.
void CTextViewer::Impl::takeSignatures()
{
    const unsigned count = visibleRows();
    rowSignatures.resize(count);
    for (unsigned i = 0; i < count; ++i)
        rowSignatures[i] = computeRowSignature(firstRow + i);
    viewSignature = computeViewSignature();
    signaturesValid = true;
}

void CTextViewer::Impl::highlightShown(unsigned count)
{
    CTextDocument& document = model->getDocument();
    const CTextRows& rows = model->getRows();
    const unsigned last = std::min(rows.getRowsCount(), firstRow + count - 1);
    for (unsigned row = firstRow; row <= last; ++row) {
        document.ensureHighlighted(rows.getRow(row).line);
    }
}

std::size_t CTextViewer::Impl::computeViewSignature() const
{
    std::size_t seed = 0;
    boost::hash_combine(seed, firstRow);
    boost::hash_combine(seed, firstColumn);
    boost::hash_combine(seed, model->getDocument().getTabSize());
    boost::hash_combine(seed, model->isShowInvisible() ? 1 : 0);
    return seed;
}

std::size_t CTextViewer::Impl::computeRowSignature(unsigned row) const
{
    const CTextRows& rows = model->getRows();
    if (row > rows.getRowsCount())
        return 0;
    const unsigned line = rows.getRow(row).line;
    const CRichString& rich = model->getDocument().getLine(line);
    std::size_t seed = std::hash<std::wstring>()(rich.getText());
    boost::hash_combine(seed, rich.isDirty() ? 1 : 0);
    for (std::size_t r = 0, runs = rich.getRunsCount(); r < runs; ++r) {
        const CRichString::Run run = rich.getRun(r);
        boost::hash_combine(seed, run.first);
        boost::hash_combine(seed, reinterpret_cast<std::size_t>(run.second));
        if (run.second)
            boost::hash_combine(seed, run.second->getColor().rgba());
    }
    const CTextSelection& selection = model->getSelection();
    if (selection.isActive()) {
        const std::pair<unsigned, unsigned> span = selection.getLineSpan(line, 1);
        boost::hash_combine(seed, span.first);
        boost::hash_combine(seed, span.second);
    }
    return seed;
}

void CTextViewer::flashCursorTimerDone()
{
    qtu::guarded("CTextViewer::flashCursorTimerDone", [this] {
        d->caretShown = !d->caretShown;
        update(d->caretRect());
        update(d->bracketRect());
    });
}

void CTextViewer::paintEvent(QPaintEvent* event)
{
    qtu::guarded("CTextViewer::paintEvent", [this, event] { d->paint(event->rect()); });
}

void CTextViewer::Impl::paint(const QRect& r)
{
    if (r.isEmpty())
        return;
    const int lh = lineHeight();
    const int cw = charWidth();
    const int rx = r.x();
    const int ry = r.y();
    const int rw = r.width();
    const int rh = r.height();

    const int x0 = -static_cast<int>(firstColumn - 1) * cw - rx;
    const int y0 = -(ry % lh);

    const CTextCursor& cursor = model->getCursor();
    const CPositionInText p = cursor.getPosition();
    const int cx = converter->xFromPosition(p.line, p.column) - rx;
    const int cy = converter->yFromPosition(p.line, p.column) - ry;

    const unsigned rowCount = model->getRows().getRowsCount();
    const unsigned first = static_cast<unsigned>(ry / lh) + firstRow;
    unsigned last = static_cast<unsigned>(rh / lh) + first + (rh % lh != 0 ? 1 : 0);
    last = std::min(last, rowCount);

    const qreal dpr = owner->devicePixelRatioF();
    QImage image(QSize(rw, rh) * dpr, QImage::Format_RGB32);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(dpr);

    QPainter ip(&image);
    ip.setFont(model->getMainStyle().getFont());
    ip.fillRect(0, 0, rw, rh, Qt::white);
    ip.fillRect(0, cy, rw, lh, currentLineColor);

    int y = y0;
    for (unsigned row = first; row <= last; ++row, y += lh)
        painter->paintRow(ip, x0, y, row);

    drawCaret(ip, cx, cy);

    const CPositionInText b = cursor.getBracketPosition();
    if (b.line != 0 && b.column != 0 && caretShown) {
        QPen pen(CCodeEditPainter::invisibleColor(), 0, Qt::SolidLine);
        ip.setPen(pen);
        ip.setBrush(Qt::NoBrush);
        ip.drawRect(converter->xFromPosition(b.line, b.column) - rx,
                    converter->yFromPosition(b.line, b.column) - ry, cw - 1, lh - 1);
    }

    // A dotted guide after the margin column; the dots keep their parity in
    // viewer coordinates so that partial repaints line up.
    ip.setPen(QPen(Qt::black, 0));
    const int mx = x0 + cw * static_cast<int>(marginColumn);
    if (mx >= 0 && mx < rw) {
        // One call for all the dots: each call costs far more than a dot.
        std::vector<QPoint> dots;
        dots.reserve(static_cast<std::size_t>(rh / 2 + 1));
        for (int yy = (ry % 2 == 0) ? 1 : 0; yy < rh; yy += 2)
            dots.emplace_back(mx, yy);
        ip.drawPoints(dots.data(), static_cast<int>(dots.size()));
    }
    ip.end();

    QPainter wp(owner);
    wp.drawImage(rx, ry, image);

    lastBand = QRect(0, cy + ry, owner->width(), lh);
    lastBracket = bracketRect();
    selectionPainted = model->getSelection().isActive();
    if (!signaturesValid && r.contains(owner->rect()))
        takeSignatures();
}

void CTextViewer::Impl::drawCaret(QPainter& painter, int cx, int cy) const
{
    if (!caretShown)
        return;
    const CTextCursor& cursor = model->getCursor();
    int h = lineHeight();
    if (cursor.isBeyondLineEnd())
        h /= 2;
    // The caret inverts what lies under it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (model->doIsDragAndDrop()) {
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cx, cy, dragCaretWidth - 1, h - 1);
    } else if (cursor.getMode() == CTextCursor::Insert) {
        painter.fillRect(cx, cy, insertCaretWidth, h, Qt::white);
    } else {
        painter.fillRect(cx, cy, charWidth(), h, Qt::white);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The frame's own focus handlers repaint the whole viewer; only the caret
// (and the band it stands on) looks different with or without the focus.
void CTextViewer::focusInEvent(QFocusEvent*)
{
    qtu::guarded("CTextViewer::focusInEvent", [this] {
        const int t = QApplication::cursorFlashTime();
        if (t >= 1)
            d->flashTimer->start(std::max(1, t / 2));
        d->updateFocusArea();
    });
}

void CTextViewer::focusOutEvent(QFocusEvent*)
{
    qtu::guarded("CTextViewer::focusOutEvent", [this] {
        d->flashTimer->stop();
        hideCursor();
        d->updateFocusArea();
    });
}

bool CTextViewer::focusNextPrevChild(bool)
{
    return false;
}

} // namespace ce
