// The find and replace dialog. It searches nothing itself: each button turns
// the fields and options into one call of the controler, which builds the
// matching command. It is modeless; the user keeps editing while it is open.
#pragma once

class QWidget;

namespace ce {

class ICodeEditControler;

class CFindDialog
{
public:
    // A new dialog with empty fields and every option off, replace part
    // hidden. The window is a child of the parent; the handle lives exactly
    // as long as the window: destroying the parent frees both, and so does
    // deleting the handle. Cancel and closing only hide the window, which
    // keeps its fields for the next show. The controler must outlive the
    // dialog, or be replaced by setControler before it goes.
    static CFindDialog* create(QWidget* parent, ICodeEditControler* controler);
    CFindDialog(QWidget* parent, ICodeEditControler* controler);
    virtual ~CFindDialog();
    void setControler(ICodeEditControler* controler);
    CFindDialog(const CFindDialog&) = delete;
    CFindDialog& operator=(const CFindDialog&) = delete;

    void showReplace();
    void hideReplace();
    // Shows the window again and raises it; true.
    bool show();
    // The dialog's window.
    QWidget* widget() const;

    // The buttons' actions.
    void onFindClick();
    void onExpReplaceClick();
    void onReplaceClick();
    void onReplaceAllClick();
    void onFindTextChanged();
    void reject();

private:
    struct Impl;
    // Not a unique_ptr: the window may go first (closed, or its parent
    // destroyed), and then takes this handle with it.
    Impl* d;
};

} // namespace ce
