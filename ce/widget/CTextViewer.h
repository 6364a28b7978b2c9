// The frame that shows the text: it paints the visible rows through an
// off-screen image together with the current-line band, the caret, the frame
// of the matching bracket and the right-margin guide, and blinks the caret
// while it has the focus. Keys, mouse and drops are the view's business.
#pragma once

#include <QFrame>

#include <memory>

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;

class CTextViewer : public QFrame
{
    Q_OBJECT
public:
    CTextViewer(QWidget* parent, CCodeEditModel* model, CCoordinateConverter* converter);
    ~CTextViewer() override;

    void setModel(CCodeEditModel* model);
    void setConverter(CCoordinateConverter* converter);
    void setFirstRow(unsigned row);
    unsigned getFirstRow() const;
    void setFirstColumn(unsigned column);
    unsigned getFirstColumn() const;

    // Shows the caret at once (called on every cursor move) and starts its
    // blink phase anew.
    void showCursor();
    void hideCursor();
    bool isCursorShown() const;

    // Schedules a repaint of what a cursor move changes: the caret, the
    // current-line band and the bracket frame where they were last painted
    // and where they are now. A selection painted or to be painted makes
    // it the whole viewer.
    void updateCursorArea();
    // Schedules a repaint of the visible rows whose text, styles or
    // selection changed since the last call (all of them after a scroll,
    // a resize or a change of tab size or invisible marks).
    void updateChangedRows();

public slots:
    void flashCursorTimerDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab belongs to the editor: it never moves the focus away.
    bool focusNextPrevChild(bool next) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
