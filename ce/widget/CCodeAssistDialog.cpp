#include "ce/widget/CCodeAssistDialog.h"

#include "ce/model/ICodeEditControler.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CodeAssistItems.h"
#include "qtu/EventGuard.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace ce {

namespace {

// A page with its upper right corner folded, lines of text on it.
const char* const templateIcon[] = {
    "12 16 4 1",    "  c None",     ". c #202020",  "w c #FFFFFF",  "o c #808000",  " .......    ",
    " .wwwww..   ", " .wwwww.w.  ", " .wwwww.... ", " .wwwwwwww. ", " .woooooow. ", " .wwwwwwww. ",
    " .woooooow. ", " .wwwwwwww. ", " .woooowww. ", " .wwwwwwww. ", " .woooooow. ", " .wwwwwwww. ",
    " .woooowww. ", " .wwwwwwww. ", " .......... "};

// A bold letter K.
const char* const keywordIcon[] = {"12 16 2 1",    "  c None",     ". c #000000",  "            ",
                                   "            ", "  ...   ... ", "  ...  ...  ", "  ... ...   ",
                                   "  ......    ", "  .....     ", "  ....      ", "  .....     ",
                                   "  ......    ", "  ... ...   ", "  ...  ...  ", "  ...   ... ",
                                   "            ", "            ", "            "};

} // namespace

struct CCodeAssistDialog::Impl : public ICodeAssistItemVisitor
{
    CCodeAssistDialog* owner;
    QPixmap templatePixmap{templateIcon};
    QPixmap keywordPixmap{keywordIcon};
    ICodeEditControler* controler;
    CTextRange range{1, 1, 1, 1};

    Impl(CCodeAssistDialog* owner, ICodeEditControler* controler)
        : owner(owner), controler(controler)
    {
    }

    // A template replaces the typed word: the word is selected, deleted, and
    // the template goes in where it stood.
    void visit(CTemplateItem* item) override
    {
        const std::wstring name = item->getName();
        const CTextRange r = range;
        controler->onSelectText(r.start.line, r.start.column, r.end.line, r.end.column, 0, 0);
        controler->onDeleteText(0);
        controler->onInsertTemplate(name);
    }

    // A keyword completes the typed word: its rest goes in after the word
    // and is left selected, so that typing on replaces it.
    void visit(CKeywordItem* item) override
    {
        const std::wstring keyword = item->getKeyword();
        const CTextRange r = range;
        const std::size_t typed = r.end.column > r.start.column ? r.end.column - r.start.column : 0;
        const std::wstring rest = typed < keyword.size() ? keyword.substr(typed) : std::wstring();
        const unsigned end = r.end.column + static_cast<unsigned>(rest.size());
        controler->onInsertText(wstring2QString(rest), r.end.line, r.end.column, 0);
        controler->onSelectText(r.end.line, r.end.column, r.end.line, end, 0, 0);
    }
};

void CCodeAssistDialog::setControler(ICodeEditControler* controler)
{
    d->controler = controler;
}

CCodeAssistDialog::CCodeAssistDialog(ICodeEditControler* controler, QWidget* parent)
    : QTreeWidget(parent), d(new Impl(this, controler))
{
    setObjectName(QStringLiteral("aqq"));
    setWindowFlags(Qt::Popup);
    setHeaderHidden(true);
    setAllColumnsShowFocus(true);
    setFocusPolicy(Qt::ClickFocus);
    setRootIsDecorated(false);
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Name")});
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setMinimumSize(250, 100);
    hide();
}

CCodeAssistDialog::~CCodeAssistDialog() = default;

void CCodeAssistDialog::addTemplate(CTemplate* templ)
{
    CTemplateItem* item = new CTemplateItem(this, templ);
    item->setIcon(0, QIcon(d->templatePixmap));
}

void CCodeAssistDialog::addKeyword(const std::wstring& keyword)
{
    CKeywordItem* item = new CKeywordItem(this, keyword);
    item->setIcon(0, QIcon(d->keywordPixmap));
}

void CCodeAssistDialog::setRange(const CTextRange& range)
{
    d->range = range;
}

CTextRange CCodeAssistDialog::getRange() const
{
    return d->range;
}

bool CCodeAssistDialog::popup()
{
    // As the list takes the focus, its first row becomes the current one.
    if (!currentItem() && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
    show();
    return true;
}

void CCodeAssistDialog::chooseCurrent()
{
    hide();
    if (ICodeAssistItem* item = dynamic_cast<ICodeAssistItem*>(currentItem()))
        item->accept(d.get());
}

void CCodeAssistDialog::keyPressEvent(QKeyEvent* event)
{
    qtu::guarded("CCodeAssistDialog::keyPressEvent", [this, event] {
        switch (event->key()) {
        case Qt::Key_Escape:
            hide();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseCurrent();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            QTreeWidget::keyPressEvent(event);
            break;
        default:
            // Everything else is the text's: the list closes and the view
            // takes the key as if it had been typed there.
            hide();
            if (QWidget* view = parentWidget())
                QCoreApplication::sendEvent(view, event);
            event->ignore();
            break;
        }
    });
}

bool CCodeAssistDialog::event(QEvent* event)
{
    // A press outside the list (it holds the mouse while open) closes it.
    if (event->type() == QEvent::MouseButtonPress) {
        bool outside = false;
        qtu::guarded("CCodeAssistDialog::event", [this, event, &outside] {
            outside = !rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (outside)
                hide();
        });
        if (outside)
            return true;
    }
    return QTreeWidget::event(event);
}

bool CCodeAssistDialog::viewportEvent(QEvent* event)
{
    // A single press on a row chooses it.
    if (event->type() == QEvent::MouseButtonPress) {
        qtu::guarded("CCodeAssistDialog::viewportEvent", [this, event] {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (QTreeWidgetItem* item = itemAt(at)) {
                setCurrentItem(item);
                chooseCurrent();
            }
        });
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void CCodeAssistDialog::focusOutEvent(QFocusEvent* event)
{
    qtu::guarded("CCodeAssistDialog::focusOutEvent", [this, event] {
        QTreeWidget::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason)
            hide();
    });
}

} // namespace ce
