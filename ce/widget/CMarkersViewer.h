// The gutter left of the line numbers that shows a symbol for each
// breakpoint, bookmark, executed line and trace line of the visible rows,
// shows the markers' tool tips, and asks the controler to set or remove a
// breakpoint when it is pressed.
#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;
class ICodeEditControler;

class CMarkersViewer : public QFrame
{
    Q_OBJECT
public:
    CMarkersViewer(QWidget* parent, ICodeEditControler* controler, CCodeEditModel* model,
                   CCoordinateConverter* converter);
    ~CMarkersViewer() override;

    void setModel(CCodeEditModel* model);
    void setControler(ICodeEditControler* controler);
    void setConverter(CCoordinateConverter* converter);
    // The row shown at the top; updateChangedRows then repaints.
    void setFirstRow(unsigned row);
    unsigned getFirstRow() const;

    // Schedules a repaint of the visible rows whose markers changed since
    // the last call (all of them after a scroll). Costs the visible rows,
    // never the document or the marker count.
    void updateChangedRows();
    // The same, once, when control returns to the event loop: the marker
    // set reports every marker an edit moves, and one look is enough.
    void scheduleUpdateChangedRows();

    // The tool tip of a line: each marker's TOOLTIP (or its kind's name),
    // highest priority first, an empty line between two; empty without
    // markers.
    QString toolTipText(unsigned line) const;

    // Asks the controler to remove the line's breakpoint, or to set an
    // enabled one without tool tip when the line has none.
    static void toggleBreakpoint(ICodeEditControler& controler, CCodeEditModel& model,
                                 unsigned line);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
