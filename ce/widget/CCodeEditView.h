// The frame that fills the editor widget: the text viewer with its scroll
// bars and the marker and line-number gutters beside it. It turns keys,
// mouse, wheel and drops into calls of the controler or into scrolling, and
// keeps the painted text, the gutters, the scroll bars and the cursor's
// visibility in step with the model.
// It never edits the text itself, so a host controler sees every intent.
#pragma once

#include <QFrame>

#include <memory>

class QDrag;
class QPrinter;
class QScrollBar;

namespace ce {

class CCodeEditModel;
class CCoordinateConverter;
class CLinesViewer;
class CMarkersViewer;
class CTextViewer;
class ICodeEditControler;
struct IContextMenuProvider;

class CCodeEditView : public QFrame
{
    Q_OBJECT
public:
    CCodeEditView(QWidget* parent, ICodeEditControler* controler, CCodeEditModel* model);
    ~CCodeEditView() override;

    // Asks for a printer and prints the document.
    void print();
    // Prints on the given printer without asking.
    void print(QPrinter& printer);

    // Shows the view's one find dialog, built on first use, with its replace
    // part shown or hidden; its fields stay as the user left them. It goes
    // with the view.
    void showFindDialog(bool replace);

    // Every part of the view that asks the controler asks this one from now
    // on (the widget's stand-in when the host's controler goes first).
    void setControler(ICodeEditControler* controler);

    // Null returns to the default (no menu).
    void setContextMenuProvider(IContextMenuProvider* provider);

    // The parts the widget's helpers (gutters, pop-ups) work with.
    CTextViewer* getTextViewer() const;
    CCoordinateConverter* getConverter() const;
    CLinesViewer* getLinesViewer() const;
    CMarkersViewer* getMarkersViewer() const;
    QScrollBar* getVerticalScrollBar() const;
    QScrollBar* getHorizontalScrollBar() const;
    bool isAutoScrolling() const;

public slots:
    void vScrollBarValueChanged(int value);
    void hScrollBarValueChanged(int value);
    void autoScrollTimerDone();

protected:
    // Runs the platform's drag loop for a drag started in the text; returns
    // the action the drop took. A subclass may stand in for the platform.
    virtual Qt::DropAction execDrag(QDrag* drag);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
