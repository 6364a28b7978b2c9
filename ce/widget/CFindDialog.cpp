/*
 * A modeless find and replace window whose buttons turn the edit fields and check boxes into one
 * call of the controler each. Impl is the window itself and CFindDialog is only a handle to it.
 * The two own each other: whichever is destroyed first clears the other's pointer back to it, then
 * deletes it, so one deletion frees both exactly once. Every button action runs through act, so a
 * throwing controler never reaches the event loop.
 */
#include "ce/widget/CFindDialog.h"

#include "ce/model/EditCodes.h"
#include "ce/model/ICodeEditControler.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/ceFindDialog.h"
#include "qtu/EventGuard.h"
#include "qtu/MainWidget.h"
#include "qtu/WindowHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <stdexcept>

namespace ce {

struct CFindDialog::Impl : public ceFindDialog
{
    Impl(CFindDialog* owner, QWidget* parent, ICodeEditControler* controler)
        : ceFindDialog(parent, "FindDialog"), owner(owner), controler(controler)
    {
        hideReplace();
    }

    // Clearing handle->d first makes ~CFindDialog skip deleting this window again while it is
    // being destroyed.
    ~Impl() override
    {
        // The window goes first: take the handle with it.
        if (CFindDialog* handle = owner) {
            owner = nullptr;
            handle->d = nullptr;
            delete handle;
        }
    }

    // Null once the handle's destructor has started, so this destructor does not delete it a
    // second time.
    CFindDialog* owner;
    ICodeEditControler* controler; // not owned

    // The search options as they stand when a button is pressed.
    int flags() const
    {
        // With match case off and search up on, this gives FindIgnoreCase | FindUpwards; the other
        // options add nothing.
        int f = 0;
        if (!d_matchCase->isChecked())
            f |= FindIgnoreCase;
        if (d_searchUp->isChecked())
            f |= FindUpwards;
        if (d_regularExp->isChecked())
            f |= FindRegularExpression;
        if (d_inSelection->isChecked())
            f |= FindInSelection;
        return f;
    }

    std::wstring findText() const { return QString2wstring(d_findEdit->text()); }
    std::wstring replacement() const { return QString2wstring(d_replaceEdit->text()); }

    void showReplace()
    {
        // The replace button is hidden while the replace part shows, and shown again when it
        // hides.
        d_replacePanel->show();
        d_replace->show();
        d_replaceAll->show();
        d_expReplace->hide();
    }

    void hideReplace()
    {
        d_replacePanel->hide();
        d_replace->hide();
        d_replaceAll->hide();
        d_expReplace->show();
    }

    void findNext() { controler->onFindText(findText(), flags()); }

    // A button's action must not throw into the event loop: a failure (an
    // invalid regular expression, say) is reported, and shown to the user
    // when the application has a main widget.
    template <class F> void act(const char* where, F&& action)
    {
        try {
            action();
        } catch (const std::exception& e) {
            qtu::reportCurrentException(where);
            if (qtu::hasMainWidget())
                qtu::showPlainMessage(QMessageBox::Warning, this, windowTitle(),
                                      QString::fromLatin1(e.what()));
        } catch (...) {
            // Anything not derived from std::exception is only reported, with no message to the
            // user.
            qtu::reportCurrentException(where);
        }
    }

    void onFindClick() override
    {
        act("CFindDialog::onFindClick", [this] { findNext(); });
    }

    void onExpReplaceClick() override
    {
        act("CFindDialog::onExpReplaceClick", [this] { showReplace(); });
    }

    void onReplaceClick() override
    {
        act("CFindDialog::onReplaceClick", [this] {
            // The last match is replaced first, then the next one is searched, so repeated presses
            // walk through the matches one by one.
            controler->onReplaceLastSearched(findText(), replacement());
            findNext();
        });
    }

    void onReplaceAllClick() override
    {
        act("CFindDialog::onReplaceAllClick", [this] {
            // Replace all uses the current options plus FindReplaceAll.
            controler->onReplaceText(findText(), replacement(), flags() | FindReplaceAll, true);
        });
    }

    // A change of the find text triggers nothing.
    void onFindTextChanged(const QString&) override {}
};

CFindDialog* CFindDialog::create(QWidget* parent, ICodeEditControler* controler)
{
    return new CFindDialog(parent, controler);
}

CFindDialog::CFindDialog(QWidget* parent, ICodeEditControler* controler) : d(nullptr)
{
    // The check comes before the window is made, so a null controler leaves no window behind.
    if (!controler)
        throw std::invalid_argument("Null controler");
    d = new Impl(this, parent, controler);
}

void CFindDialog::setControler(ICodeEditControler* controler)
{
    // On null the old controler stays in use.
    if (!controler)
        throw std::invalid_argument("Null controler");
    if (d)
        d->controler = controler;
}

CFindDialog::~CFindDialog()
{
    if (Impl* window = d) {
        // Clearing owner keeps ~Impl from deleting this handle again.
        d = nullptr;
        window->owner = nullptr;
        delete window;
    }
}

void CFindDialog::showReplace()
{
    d->showReplace();
}

void CFindDialog::hideReplace()
{
    d->hideReplace();
}

bool CFindDialog::show()
{
    d->show();
    d->raise();
    d->activateWindow();
    // Always true.
    return true;
}

QWidget* CFindDialog::widget() const
{
    return d;
}

void CFindDialog::onFindClick()
{
    d->onFindClick();
}

void CFindDialog::onExpReplaceClick()
{
    d->onExpReplaceClick();
}

void CFindDialog::onReplaceClick()
{
    d->onReplaceClick();
}

void CFindDialog::onReplaceAllClick()
{
    d->onReplaceAllClick();
}

void CFindDialog::onFindTextChanged()
{
    // The text argument is ignored by the window's handler.
    d->onFindTextChanged(QString());
}

void CFindDialog::reject()
{
    d->reject();
}

} // namespace ce
