// The gutter left of the text that shows each visible row's line number,
// right-aligned. Its width follows the number of digits of the line count;
// its mouse events are the view's (it filters them).
#pragma once

#include <QFrame>

#include <memory>

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;
class ICodeEditControler;

class CLinesViewer : public QFrame
{
    Q_OBJECT
public:
    CLinesViewer(QWidget* parent, ICodeEditControler* controler, CCodeEditModel* model,
                 CCoordinateConverter* converter);
    ~CLinesViewer() override;

    void setModel(CCodeEditModel* model);
    void setConverter(CCoordinateConverter* converter);
    // The row shown at the top; updateChangedRows then repaints.
    void setFirstRow(unsigned row);
    unsigned getFirstRow() const;

    // Follows the first row and the row count: takes the width the count's
    // digits need and schedules a repaint of what changed (everything after
    // a scroll, else the rows whose number appeared or went). Costs the
    // same for any size of text.
    void updateChangedRows();

    // The width for a text of so many lines.
    int widthForLines(unsigned lines) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
