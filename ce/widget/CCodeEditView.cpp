/*
 * Puts a text viewer, a marker gutter, a line-number gutter and two scroll bars on one grid, and
 * turns mouse, drag-and-drop, wheel and key input into calls on the controler rather than editing
 * the model itself. Impl observes the model and its markers and filters the events of the viewer
 * and the line gutter. Model notifications resize the scroll ranges, refresh the gutters and keep
 * the cursor in view. The first visible row and column are held by the viewer, the converter, the
 * gutters and the scroll bars at once, and scrollTo keeps all of them in step. The constructor
 * registers the observers and event filters, and the destructor removes them before it deletes the
 * viewer and gutters, which still need the converter that Impl owns.
 */
#include "ce/widget/CCodeEditView.h"

#include "ce/markers/CMarkers.h"
#include "ce/markers/CMarkersObserver.h"
#include "ce/model/CCodeEditModel.h"
#include "ce/model/CCodeEditModelObserver.h"
#include "ce/model/EditCodes.h"
#include "ce/model/ICodeEditControler.h"
#include "ce/text/CTextCursor.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextDrag.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCodeAssistDialog.h"
#include "ce/widget/CCodeEditKeys.h"
#include "ce/widget/CCodeEditPrinter.h"
#include "ce/widget/CCoordinateConverter.h"
#include "ce/widget/CDefaultContextMenuProvider.h"
#include "ce/widget/CFindDialog.h"
#include "ce/widget/CLinesViewer.h"
#include "ce/widget/CMarkersViewer.h"
#include "ce/widget/CTextViewer.h"
#include "ce/widget/CodeAssist.h"
#include "ce/widget/IContextMenuProvider.h"
#include "qtu/EventGuard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace ce {

namespace {

// Milliseconds between auto-scroll ticks while a selection or drag holds the pointer outside the
// viewer; QTimer::start takes milliseconds.
const int autoScrollInterval = 100;

} // namespace

// Holds the view's state and does its listening: it observes the model and markers, and it is a
// QObject so it can be installed as an event filter on child widgets. The widgets have the view as
// their Qt parent, while the converter is owned here.
struct CCodeEditView::Impl : public CCodeEditModelObserver, public CMarkersObserver, public QObject
{
    CCodeEditView* view = nullptr;
    QGridLayout* grid = nullptr;
    QHBoxLayout* gutterBox = nullptr;
    CTextViewer* viewer = nullptr;
    QScrollBar* vBar = nullptr;
    QScrollBar* hBar = nullptr;
    CLinesViewer* lineGutter = nullptr;
    CMarkersViewer* markerGutter = nullptr;
    // Shared by pointer with the viewer, both gutters and every printer made by print(); scrollTo
    // sets its first row and column so that painting and hit-testing agree.
    std::unique_ptr<CCoordinateConverter> converter;
    QTimer* autoScrollTimer = nullptr;
    CCodeEditModel* model = nullptr;
    // Every cursor move, selection, move, insert or delete the mouse makes goes through it.
    ICodeEditControler* controler = nullptr;
    // Null means CDefaultContextMenuProvider is used.
    IContextMenuProvider* contextMenuProvider = nullptr;
    CCodeAssistDialog* codeAssist = nullptr;
    std::unique_ptr<CCodeEditKeys> keys;
    // The find dialog, a child window that frees its handle when it goes.
    CFindDialog* findDialog = nullptr;
    // A QPointer turns null when the dialog's widget is destroyed, so isNull tells whether
    // findDialog still refers to a live dialog; findDialog itself is never reset.
    QPointer<QWidget> findWindow;

    // The text's size as last announced: rows and widest row in columns.
    unsigned rows = 1;
    // Kept so a resize, which brings no size notification, can recompute the scroll ranges.
    unsigned width = 1;
    // The payload of a drag started here while it runs, and whether it was
    // dropped here: then the drop has moved the text and the drag's end
    // must not delete it.
    const QMimeData* ownDrag = nullptr;
    // Set by drop() and read by startDrag() once execDrag has returned.
    bool droppedOnSelf = false;

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    Impl() = default;

    // Model observer.
    void notifyDataChanged() override;
    void notifySizeOfDataChanged(unsigned rows, unsigned width) override;
    void notifyCursorPositionChanged(unsigned line, unsigned column) override;

    // Markers observer: the marker gutter looks at its rows once the
    // changes are done (an edit moves every marker below it).
    void notifyAddMarker(CMarker* marker) override;
    void notifyBeforeRemoveMarker(CMarker* marker) override;
    void notifyMoveMarker(CMarker* marker) override;

    // Filters the text viewer's mouse, drop and resize events and the
    // line-number gutter's mouse events.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterViewer(QEvent* event);
    bool filterLineGutter(QEvent* event);
    // `at` is the point in the viewer's coordinates, which may differ from the event's own
    // position.
    bool filterMouse(QEvent* event, const QPointF& at);

    void updateGutters();

    // These helpers read the converter's metrics and the viewer's current size.
    unsigned lineHeight() const { return converter->getLineHeight(); }
    unsigned charWidth() const { return converter->getCharWidth(); }
    // Integer division counts only whole rows: a viewer 10 pixels high with 16-pixel rows gives 0,
    // hence the max(1u, ...) at several callers.
    unsigned visibleRows() const { return static_cast<unsigned>(viewer->height()) / lineHeight(); }
    unsigned visibleColumns() const { return static_cast<unsigned>(viewer->width()) / charWidth(); }

    void setScrollRanges(unsigned width, unsigned rows);
    // A value below 1 keeps the current row or column.
    void scrollTo(int column, int row);
    void ensureCursorVisible();

    void offerCodeAssist();
    void closeCodeAssist();

    void mousePress(const QMouseEvent& event);
    void mouseDoubleClick(const QMouseEvent& event);
    void mouseMove(const QMouseEvent& event);
    void startDrag();
    void dragToPoint(const QPoint& position, bool select, bool column);
    bool dragEnter(QDragEnterEvent* event);
    bool dragMove(QDragMoveEvent* event);
    bool drop(QDropEvent* event);
    void setDragAndDrop(bool on);
};

// ---------------------------------------------------------------------------
// Construction

CCodeEditView::CCodeEditView(QWidget* parent, ICodeEditControler* controler, CCodeEditModel* model)
    : QFrame(parent), d(new Impl)
{
    d->view = this;
    d->model = model;
    // Both observers stay registered until the destructor removes them.
    model->registerObserver(d.get());
    model->getMarkers().registerObserver(d.get());
    d->controler = controler;
    setLineWidth(1);

    // Created before the viewer and gutters, which take its pointer.
    d->converter.reset(new CCoordinateConverter(model));
    d->grid = new QGridLayout(this);
    d->grid->setContentsMargins(0, 0, 0, 0);
    d->grid->setSpacing(0);

    d->vBar = new QScrollBar(Qt::Vertical, this);
    d->hBar = new QScrollBar(Qt::Horizontal, this);

    d->viewer = new CTextViewer(this, model, d->converter.get());
    QPalette palette = d->viewer->palette();
    palette.setColor(QPalette::Window, Qt::white);
    d->viewer->setPalette(palette);
    d->viewer->setFocusPolicy(Qt::WheelFocus);
    d->viewer->setCursor(Qt::IBeamCursor);
    d->viewer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The Impl sees the viewer's mouse, drag, input-method and resize events before the viewer
    // does.
    d->viewer->installEventFilter(d.get());
    // Focus given to the frame goes to the viewer, which takes key and wheel focus.
    setFocusProxy(d->viewer);

    // Column 0 holds the gutters beside the text.
    d->gutterBox = new QHBoxLayout();
    d->gutterBox->setContentsMargins(0, 0, 0, 0);
    d->gutterBox->setSpacing(0);

    // Wide enough for a symbol of the row's height and the separator.
    d->markerGutter = new CMarkersViewer(this, controler, model, d->converter.get());
    d->markerGutter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // At least 20 pixels, otherwise the row height plus 2: 16-pixel rows give 20, 24-pixel rows
    // give 26.
    d->markerGutter->setFixedWidth(
        std::max(20, static_cast<int>(d->converter->getLineHeight()) + 2));
    d->gutterBox->addWidget(d->markerGutter, 16);

    // Its width follows the line count (updateChangedRows fixes it).
    d->lineGutter = new CLinesViewer(this, controler, model, d->converter.get());
    // Mouse events on the line numbers are rerouted to the text, so clicking a number places the
    // cursor on its line.
    d->lineGutter->installEventFilter(d.get());
    d->lineGutter->setFocusProxy(d->viewer);
    d->lineGutter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    palette = d->lineGutter->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::darkCyan);
    d->lineGutter->setPalette(palette);
    d->gutterBox->addWidget(d->lineGutter, 16);

    // Row 1 holds the gutters, the viewer and the vertical bar from left to right; the horizontal
    // bar sits in row 2 under the viewer only.
    d->grid->addWidget(d->vBar, 1, 2);
    d->grid->addWidget(d->hBar, 2, 1);
    d->grid->addWidget(d->viewer, 1, 1);
    d->grid->addLayout(d->gutterBox, 1, 0);

    // Has the view as its parent but is deleted explicitly in the destructor.
    d->codeAssist = new CCodeAssistDialog(controler, this);
    // The callbacks let the key handler open code assist and the find dialog; the first captures
    // the raw Impl pointer, which lives as long as keys does because Impl owns keys.
    d->keys = std::make_unique<CCodeEditKeys>(
        model, controler, this, [impl = d.get()] { impl->offerCodeAssist(); },
        [this] { showFindDialog(false); });
    d->autoScrollTimer = new QTimer(this);
    // A placeholder range; the bars' signals are blocked inside, so this scrolls nothing.
    d->setScrollRanges(1, 1);

    connect(d->autoScrollTimer, &QTimer::timeout, this, &CCodeEditView::autoScrollTimerDone);
    connect(d->hBar, &QScrollBar::valueChanged, this, &CCodeEditView::hScrollBarValueChanged);
    connect(d->vBar, &QScrollBar::valueChanged, this, &CCodeEditView::vScrollBarValueChanged);

    // The cursor may stand past a line's end, which is why scrollTo and setScrollRanges let ranges
    // grow beyond the text.
    model->getCursor().setVirtualSpaces(true);
    d->rows = model->getRows().getRowsCount();
    d->width = model->getRows().getWidestWidth();
    d->updateGutters();
}

CCodeEditView::~CCodeEditView()
{
    // Stopped first so no timeout reaches a view being torn down.
    d->autoScrollTimer->stop();
    delete d->codeAssist;
    d->codeAssist = nullptr;
    // Filters and observers are removed before the widgets go, so no event or notification reaches
    // a half-destroyed Impl.
    d->viewer->removeEventFilter(d.get());
    d->lineGutter->removeEventFilter(d.get());
    d->model->uregisterObserver(d.get());
    d->model->getMarkers().uregisterObserver(d.get());
    // The viewer and the gutters go before the converter they paint with:
    // losing the focus on the way out still asks it where the caret is.
    delete d->lineGutter;
    d->lineGutter = nullptr;
    delete d->markerGutter;
    d->markerGutter = nullptr;
    delete d->viewer;
    d->viewer = nullptr;
}

void CCodeEditView::showFindDialog(bool replace)
{
    // Created on first use and again after its window has been destroyed; otherwise the same
    // dialog is reused.
    if (d->findWindow.isNull()) {
        d->findDialog = CFindDialog::create(this, d->controler);
        d->findWindow = d->findDialog->widget();
    }
    if (replace)
        d->findDialog->showReplace();
    else
        d->findDialog->hideReplace();
    d->findDialog->show();
}

// Passes the new controler to every part that holds one; the find dialog only while its window
// exists.
void CCodeEditView::setControler(ICodeEditControler* controler)
{
    d->controler = controler;
    d->keys->setControler(controler);
    d->markerGutter->setControler(controler);
    d->codeAssist->setControler(controler);
    if (!d->findWindow.isNull())
        d->findDialog->setControler(controler);
}

void CCodeEditView::print()
{
    // A new printer per call, on the model and the screen converter; the printer swaps in its own
    // grid for the job and restores this converter afterwards.
    CCodeEditPrinter printer(d->model, d->converter.get());
    printer.print();
}

void CCodeEditView::print(QPrinter& target)
{
    CCodeEditPrinter printer(d->model, d->converter.get());
    printer.print(target);
}

void CCodeEditView::setContextMenuProvider(IContextMenuProvider* provider)
{
    d->contextMenuProvider = provider;
}

CTextViewer* CCodeEditView::getTextViewer() const
{
    return d->viewer;
}

CCoordinateConverter* CCodeEditView::getConverter() const
{
    return d->converter.get();
}

CLinesViewer* CCodeEditView::getLinesViewer() const
{
    return d->lineGutter;
}

CMarkersViewer* CCodeEditView::getMarkersViewer() const
{
    return d->markerGutter;
}

QScrollBar* CCodeEditView::getVerticalScrollBar() const
{
    return d->vBar;
}

QScrollBar* CCodeEditView::getHorizontalScrollBar() const
{
    return d->hBar;
}

bool CCodeEditView::isAutoScrolling() const
{
    return d->autoScrollTimer->isActive();
}

// ---------------------------------------------------------------------------
// Model notifications

void CCodeEditView::Impl::notifyDataChanged()
{
    // A change of the text ends any code-assist offer before the changed rows are redrawn.
    closeCodeAssist();
    viewer->updateChangedRows();
}

void CCodeEditView::Impl::notifySizeOfDataChanged(unsigned newRows, unsigned newWidth)
{
    rows = newRows;
    width = newWidth;
    setScrollRanges(width, rows);
}

// Order matters: the caret is shown, the view scrolled to it, and only then is the caret's area
// repainted at the new scroll position.
void CCodeEditView::Impl::notifyCursorPositionChanged(unsigned, unsigned)
{
    closeCodeAssist();
    viewer->showCursor();
    ensureCursorVisible();
    viewer->updateCursorArea();
}

// ---------------------------------------------------------------------------
// Scrolling

void CCodeEditView::Impl::setScrollRanges(unsigned textWidth, unsigned rowCount)
{
    // The last row and the column after the widest row can both be brought
    // into view; a first row or column already beyond (a cursor in virtual
    // space) stays reachable.
    const long vMax =
        std::max(1L, static_cast<long>(rowCount) - static_cast<long>(visibleRows()) + 1);
    // For example, 100 rows with 30 visible give a vertical maximum of 71 (rows 71 to 100); a
    // widest row of 80 with 60 visible columns gives a horizontal maximum of 22 (columns 22 to
    // 81).
    const long hMax =
        std::max(1L, static_cast<long>(textWidth) + 2 - static_cast<long>(visibleColumns()));
    // setRange can clamp a bar's value and emit valueChanged, which would call scrollTo; with
    // signals blocked, the view is adjusted explicitly below instead.
    const QSignalBlocker vBlock(vBar);
    const QSignalBlocker hBlock(hBar);
    vBar->setRange(1, static_cast<int>(std::max<long>(vMax, 1)));
    vBar->setPageStep(static_cast<int>(std::max(1u, visibleRows())));
    // Never below the current first column, so a view scrolled into virtual space is not clamped
    // back.
    hBar->setRange(1, static_cast<int>(std::max<long>(hMax, viewer->getFirstColumn())));
    hBar->setPageStep(static_cast<int>(std::max(1u, visibleColumns())));
    // A bar with nothing to scroll is hidden.
    vBar->setVisible(vBar->minimum() < vBar->maximum());
    hBar->setVisible(hBar->minimum() < hBar->maximum());
    // A shorter text pulls the view back so that no empty page is shown.
    if (viewer->getFirstRow() > static_cast<unsigned>(vBar->maximum()))
        scrollTo(-1, vBar->maximum());
    updateGutters();
}

void CCodeEditView::Impl::updateGutters()
{
    // The gutters take their first row from the viewer, so this must follow any change of it.
    lineGutter->setFirstRow(viewer->getFirstRow());
    lineGutter->updateChangedRows();
    markerGutter->setFirstRow(viewer->getFirstRow());
    markerGutter->updateChangedRows();
}

// ---------------------------------------------------------------------------
// Marker notifications

void CCodeEditView::Impl::notifyAddMarker(CMarker*)
{
    markerGutter->scheduleUpdateChangedRows();
}

void CCodeEditView::Impl::notifyBeforeRemoveMarker(CMarker*)
{
    markerGutter->scheduleUpdateChangedRows();
}

void CCodeEditView::Impl::notifyMoveMarker(CMarker*)
{
    // Also a marker shown again on another line (the executed line): its
    // old row must lose the symbol.
    markerGutter->scheduleUpdateChangedRows();
}

// Moves the viewer, the converter and both bars to a new first row and column.
void CCodeEditView::Impl::scrollTo(int column, int row)
{
    const unsigned newRow = row < 1 ? viewer->getFirstRow() : static_cast<unsigned>(row);
    const unsigned newColumn =
        column < 1 ? viewer->getFirstColumn() : static_cast<unsigned>(column);
    // Returns early only when the viewer and both bars already agree, so a bar that is out of step
    // is still corrected.
    if (newRow == viewer->getFirstRow() && newColumn == viewer->getFirstColumn() &&
        vBar->value() == static_cast<int>(newRow) && hBar->value() == static_cast<int>(newColumn))
        return;
    // Viewer and converter each hold the first row and column; they are set together so painted
    // rows and hit-tested rows match.
    viewer->setFirstRow(newRow);
    viewer->setFirstColumn(newColumn);
    converter->setFirstRow(newRow);
    converter->setFirstColumn(newColumn);
    {
        // The bars follow without calling back; a range that is too short
        // (the cursor stands beyond the text) grows instead of clamping.
        const QSignalBlocker vBlock(vBar);
        const QSignalBlocker hBlock(hBar);
        if (vBar->maximum() < static_cast<int>(newRow))
            vBar->setMaximum(static_cast<int>(newRow));
        if (hBar->maximum() < static_cast<int>(newColumn)) {
            hBar->setMaximum(static_cast<int>(newColumn));
            hBar->setVisible(true);
        }
        vBar->setValue(static_cast<int>(newRow));
        hBar->setValue(static_cast<int>(newColumn));
    }
    viewer->update();
    updateGutters();
}

// Scrolls as little as needed vertically, but horizontally jumps so the cursor lands three
// quarters across the visible columns.
void CCodeEditView::Impl::ensureCursorVisible()
{
    const CTextCursor& cursor = model->getCursor();
    const CPositionInText p = cursor.getPosition();
    const unsigned row = model->getRows().getDocumentLine(p);
    // The cursor's character index becomes a display column, which differs from the index where
    // tabs widen the text.
    const unsigned column = model->getDocument().character2column(p.line, p.column);
    // Before the first resize the viewer may hold no whole row or column.
    const unsigned rowsShown = std::max(1u, visibleRows());
    const unsigned columnsShown = std::max(1u, visibleColumns());

    unsigned firstRow = viewer->getFirstRow();
    unsigned firstColumn = viewer->getFirstColumn();
    if (row < firstRow)
        firstRow = row;
    // For example, first row 1, 30 rows shown and the cursor on row 35 give first row 6, putting
    // the cursor on the bottom row.
    if (row > firstRow + rowsShown - 1)
        firstRow = row - rowsShown + 1;
    // For example, 80 columns shown from column 1 with the cursor at column 100 give first column
    // 40, leaving 20 columns to its right; the condition ensures column is at least columnsShown,
    // so the subtraction stays non-negative.
    if (column >= firstColumn + columnsShown)
        firstColumn = column - (columnsShown * 3) / 4;
    if (column < firstColumn)
        firstColumn = column;
    scrollTo(static_cast<int>(firstColumn), static_cast<int>(firstRow));
}

// Only a user's move of the bar reaches here, since scrollTo blocks the bars' signals while it
// sets them.
void CCodeEditView::vScrollBarValueChanged(int value)
{
    qtu::guarded("CCodeEditView::vScrollBarValueChanged",
                 [this, value] { d->scrollTo(-1, value); });
}

void CCodeEditView::hScrollBarValueChanged(int value)
{
    qtu::guarded("CCodeEditView::hScrollBarValueChanged",
                 [this, value] { d->scrollTo(value, -1); });
}

void CCodeEditView::wheelEvent(QWheelEvent* event)
{
    qtu::guarded("CCodeEditView::wheelEvent", [this, event] {
        const QPoint delta = event->angleDelta();
        // The dominant axis picks the bar; the bar handles the wheel event, and its valueChanged
        // then scrolls the view.
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? d->hBar : d->vBar;
        QCoreApplication::sendEvent(bar, event);
    });
}

// Scroll ranges are recomputed on the viewer's own resize in filterViewer, since its size is what
// sets the visible rows and columns.
void CCodeEditView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

// ---------------------------------------------------------------------------
// Keys

bool CCodeEditView::event(QEvent* event)
{
    // Accepting a ShortcutOverride keeps Qt from running a matching shortcut and delivers the key
    // as a KeyPress instead.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        QKeyEvent* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // Handled here because QWidget::event uses Tab and Backtab for focus navigation before
        // keyPressEvent would see them.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab edits; it never moves the focus.
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(key);
            else
                key->accept();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
        case Qt::Key_Delete:
        case Qt::Key_Home:
            // A host's shortcut on these keys must not take them from the editor.
            key->accept();
            // The KeyPress itself goes on to QFrame::event and so to keyPressEvent.
            if (event->type() == QEvent::ShortcutOverride)
                return true;
            break;
        default:
            break;
        }
    }
    return QFrame::event(event);
}

void CCodeEditView::keyPressEvent(QKeyEvent* event)
{
    // The event is accepted afterwards in every case, so it never propagates to the parent.
    qtu::guarded("CCodeEditView::keyPressEvent", [this, event] { d->keys->handle(event); });
    event->accept();
}

void CCodeEditView::Impl::offerCodeAssist()
{
    runCodeAssist(*model, *controler, *codeAssist, *viewer, *converter);
}

void CCodeEditView::Impl::closeCodeAssist()
{
    // What the list offers was taken from the text as it stood: a change
    // made while it is open (by the host) ends the offer.
    if (codeAssist && codeAssist->isVisible()) {
        codeAssist->hide();
        codeAssist->clear();
    }
}

// ---------------------------------------------------------------------------
// Context menu

void CCodeEditView::contextMenuEvent(QContextMenuEvent* event)
{
    qtu::guarded("CCodeEditView::contextMenuEvent", [this, event] {
        const QPoint global = event->globalPos();
        IContextMenuProvider* provider = d->contextMenuProvider;
        // Without a host's provider, the default one for this view is used.
        if (!provider)
            provider = &CDefaultContextMenuProvider::instance(this);
        provider->showContextMenu(global.x(), global.y());
    });
    event->accept();
}

// ---------------------------------------------------------------------------
// Mouse, drag and drop

bool CCodeEditView::Impl::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    // Only the viewer and the line gutter are watched; false lets the event continue to its
    // widget.
    if (watched == viewer)
        qtu::guarded("CCodeEditView::eventFilter", [&] { consumed = filterViewer(event); });
    else if (watched == lineGutter)
        qtu::guarded("CCodeEditView::eventFilter", [&] { consumed = filterLineGutter(event); });
    return consumed;
}

bool CCodeEditView::Impl::filterLineGutter(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // A number stands for its line: the press lands at the left edge of
        // the text, at the same height (the gutter and the viewer share
        // their top).
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        // For example, a click in the gutter at y 40 becomes a press at (0, 40) in the viewer.
        return filterMouse(event, QPointF(0, mouse->position().y()));
    }
    default:
        return false;
    }
}

bool CCodeEditView::Impl::filterMouse(QEvent* event, const QPointF& at)
{
    const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
    // A copy moved to `at`, since the handlers map positions through the converter in viewer
    // pixels; the global position comes from the viewer.
    const QMouseEvent moved(mouse->type(), at, viewer->mapToGlobal(at), mouse->button(),
                            mouse->buttons(), mouse->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePress(moved);
        return true;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClick(moved);
        return true;
    case QEvent::MouseMove:
        mouseMove(moved);
        return true;
    // A release only ends auto-scrolling; returning true for all four mouse events keeps them from
    // the watched widget.
    case QEvent::MouseButtonRelease:
        autoScrollTimer->stop();
        return true;
    default:
        return false;
    }
}

bool CCodeEditView::Impl::filterViewer(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return filterMouse(event, static_cast<QMouseEvent*>(event)->position());
    case QEvent::DragEnter:
        return dragEnter(static_cast<QDragEnterEvent*>(event));
    case QEvent::DragMove:
        return dragMove(static_cast<QDragMoveEvent*>(event));
    // Leaving ends the drag mode that dragEnter turned on.
    case QEvent::DragLeave:
        autoScrollTimer->stop();
        setDragAndDrop(false);
        return true;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent*>(event));
    case QEvent::InputMethod: {
        // What an input method commits is typed text.
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Only committed text is inserted; preedit text is ignored.
        if (!input->commitString().isEmpty())
            keys->insertTyped(input->commitString());
        input->accept();
        return true;
    }
    // false lets the viewer still handle its resize; the cursor's page size, used for paging,
    // follows the visible rows, at least 1.
    case QEvent::Resize:
        setScrollRanges(width, rows);
        model->getCursor().setPageSize(std::max(1u, visibleRows()));
        return false;
    default:
        return false;
    }
}

void CCodeEditView::Impl::mousePress(const QMouseEvent& event)
{
    // Only the left button acts.
    if (event.button() != Qt::LeftButton)
        return;
    const QPoint p = event.position().toPoint();
    const unsigned line = converter->lineFromY(p.y());
    const unsigned character = converter->characterFromPoint(p.x(), p.y());
    // A press inside the selection starts dragging it instead of moving the cursor.
    if (model->doIsSelection() && model->getSelection().isSelected(line, character)) {
        startDrag();
        return;
    }
    // Shift and Alt are passed as the two flags for the controler to interpret.
    controler->onMoveTextCursor(line, character, (event.modifiers() & Qt::ShiftModifier) != 0,
                                (event.modifiers() & Qt::AltModifier) != 0);
}

void CCodeEditView::Impl::mouseDoubleClick(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    // Selects the word at the point by asking the controler.
    controler->onSelectText(converter->lineFromY(p.y()),
                            converter->characterFromPoint(p.x(), p.y()), 0, 0, SelectWord,
                            MoveToPosition);
}

void CCodeEditView::Impl::mouseMove(const QMouseEvent& event)
{
    // With the left button held the selection follows the pointer, in column mode when Alt is
    // held; otherwise auto-scrolling stops.
    if (event.buttons() & Qt::LeftButton)
        dragToPoint(event.position().toPoint(), true, (event.modifiers() & Qt::AltModifier) != 0);
    else
        autoScrollTimer->stop();
}

void CCodeEditView::Impl::startDrag()
{
    // The text is taken in column form when the selection is a column block, and the payload is
    // marked so a drop can rebuild it.
    const CTextRange range = model->doGetSelection();
    const bool column = model->doIsColumnMode();
    const std::wstring text = model->doGetText(range.start.line, range.start.column, range.end.line,
                                               range.end.column, column ? ColumnText : StreamText);
    CTextDrag* payload = new CTextDrag(wstring2QString(text));
    if (column)
        payload->setSubtype(QStringLiteral("column"));
    QDrag* drag = new QDrag(view);
    drag->setMimeData(payload);
    droppedOnSelf = false;
    // Lets drop() recognise this payload even when the event's source is not this view.
    ownDrag = payload;
    Qt::DropAction action = Qt::IgnoreAction;
    // ownDrag must not outlive the drag, so it is cleared even when execDrag throws, before the
    // exception is rethrown.
    try {
        action = view->execDrag(drag);
    } catch (...) {
        ownDrag = nullptr;
        throw;
    }
    ownDrag = nullptr;
    // Only a move to another widget deletes; a copy, a drop here, or a selection gone in the
    // meantime leaves the text.
    if (action != Qt::MoveAction || droppedOnSelf || !model->doIsSelection())
        return;
    // Moved to another widget: the text leaves this one, as the block it
    // was when the selection is a column.
    const CTextRange moved = model->doGetSelection();
    const bool movedColumn = model->doIsColumnMode();
    model->doDeactivateSelection();
    controler->onDeleteText(moved.start.line, moved.start.column, moved.end.line, moved.end.column,
                            movedColumn ? ColumnText : StreamText, 0);
}

Qt::DropAction CCodeEditView::execDrag(QDrag* drag)
{
    // Offers copy and move with move as the default; QDrag::exec blocks until the drag ends.
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void CCodeEditView::Impl::dragToPoint(const QPoint& position, bool select, bool column)
{
    // The auto-scroll timer runs exactly while the pointer is outside the viewer and stops once it
    // returns.
    const bool outside = position.x() < 0 || position.x() > viewer->width() || position.y() < 0 ||
                         position.y() > viewer->height();
    if (!autoScrollTimer->isActive() && outside)
        autoScrollTimer->start(autoScrollInterval);
    else if (autoScrollTimer->isActive() && !outside)
        autoScrollTimer->stop();

    const unsigned line = converter->lineFromY(position.y());
    const unsigned character = converter->characterFromPoint(position.x(), position.y());
    if (select) {
        const int mode = column ? SelectColumn : 0;
        // With a selection already present only the second position is passed, otherwise only the
        // first.
        if (model->doIsSelection())
            controler->onSelectText(0, 0, line, character, mode + 4, MoveToPosition);
        else
            controler->onSelectText(line, character, 0, 0, mode + 2, MoveToPosition);
    } else {
        // Without selecting, the cursor follows the point, which is how a drop position is shown
        // during a drag.
        controler->onMoveTextCursor(line, character, false, column);
    }
}

void CCodeEditView::autoScrollTimerDone()
{
    qtu::guarded("CCodeEditView::autoScrollTimerDone", [this] {
        // The pointer is read on each tick because no mouse event arrives while it stands still
        // outside the viewer; during drag-and-drop the tick moves the cursor instead of selecting.
        const QPoint p = d->viewer->mapFromGlobal(QCursor::pos());
        d->dragToPoint(p, !d->model->doIsDragAndDrop(), false);
    });
}

void CCodeEditView::Impl::setDragAndDrop(bool on)
{
    model->doSetDragAndDrop(on);
    // The caret changes its shape.
    viewer->updateCursorArea();
}

bool CCodeEditView::Impl::dragEnter(QDragEnterEvent* event)
{
    // Only payloads CTextDrag can decode are accepted; the return tells the filter whether the
    // event was used.
    if (CTextDrag::canDecode(event->mimeData())) {
        event->acceptProposedAction();
        setDragAndDrop(true);
    }
    return event->isAccepted();
}

bool CCodeEditView::Impl::dragMove(QDragMoveEvent* event)
{
    if (!CTextDrag::canDecode(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    dragToPoint(event->position().toPoint(), false, false);
    return event->isAccepted();
}

bool CCodeEditView::Impl::drop(QDropEvent* event)
{
    autoScrollTimer->stop();
    QString text;
    // An undecodable payload ends the drag mode and lets the viewer have the event.
    if (!CTextDrag::decode(event->mimeData(), text)) {
        setDragAndDrop(false);
        return false;
    }
    int column = CTextDrag::isColumn(event->mimeData()) ? ColumnText : StreamText;
    // Carriage returns are removed before the text reaches the model.
    text.remove(QLatin1Char('\r'));
    const QPoint p = event->position().toPoint();
    const unsigned line = converter->lineFromY(p.y());
    const unsigned character = converter->characterFromPoint(p.x(), p.y());
    // A drop counts as its own when it comes from this view or carries the payload started here,
    // and a selection still exists.
    const bool own = (event->source() == view || (ownDrag && event->mimeData() == ownDrag)) &&
                     model->doIsSelection();
    CTextRange range;
    if (own) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // Tells startDrag the text has been moved here, so its move action must not delete it.
        droppedOnSelf = true;
        range = model->doGetSelection();
        // A column selection moves as a column block even when the payload was not marked as one.
        if (model->doIsColumnMode())
            column |= ColumnText;
        model->doDeactivateSelection();
    } else {
        event->acceptProposedAction();
    }
    // The drag is over whatever the controler makes of the drop.
    struct EndDrag
    {
        Impl* impl;
        // Drag mode is reset when drop returns, even if the controler call throws.
        ~EndDrag()
        {
            qtu::guarded("CCodeEditView::drop", [this] { impl->setDragAndDrop(false); });
        }
    } endDrag{this};
    // Its own text moves from the selection to the point; foreign text is inserted there.
    if (own)
        controler->onMoveText(range.start.line, range.start.column, range.end.line,
                              range.end.column, column, line, character);
    else
        controler->onInsertText(text, line, character, column);
    return event->isAccepted();
}

} // namespace ce
