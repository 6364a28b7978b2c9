/*
 * The dialog is built in init from up to five button specifiers. init turns them into codes,
 * records which slot is the default and which the escape button, and lays out an icon label, the
 * text label and a row of equally sized buttons. A click ends the box with the clicked button's
 * code, and Escape, mnemonic keys and closing the window go through the same buttons or the escape
 * code. The static helpers create a self-deleting modal box, either from specifiers (returning a
 * code) or from texts, where slot i gets code i+1 and the result is shifted back to a 0-based
 * number.
 */
#include "qtu/KMessageBoxEx.h"

#include "qtu/EventGuard.h"
#include "qtu/KMessageBoxExLabel.h"
#include "qtu/MainWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <array>

namespace qtu {

namespace {

// Slots are fixed at five; in init a code above NoAll counts as invalid.
const int maxButtons = 5;
const int lastButtonCode = KMessageBoxEx::NoAll;

// Looks up text under KMessageBoxEx's translation context, so every string of this file shares one
// context.
QString translated(const char* text)
{
    return KMessageBoxEx::tr(text);
}

// Ampersands mark mnemonics, which keyPressEvent also answers without Alt; an unknown code gives a
// null string and so an empty caption.
QString standardButtonText(int code)
{
    switch (code) {
    case KMessageBoxEx::Ok:
        return translated("OK");
    case KMessageBoxEx::Cancel:
        return translated("Cancel");
    case KMessageBoxEx::Yes:
        return translated("&Yes");
    case KMessageBoxEx::No:
        return translated("&No");
    case KMessageBoxEx::Abort:
        return translated("&Abort");
    case KMessageBoxEx::Retry:
        return translated("&Retry");
    case KMessageBoxEx::Ignore:
        return translated("&Ignore");
    case KMessageBoxEx::YesAll:
        return translated("Yes to &All");
    case KMessageBoxEx::NoAll:
        return translated("N&o to All");
    default:
        return QString();
    }
}

// Both constructors add these flags; the customize hint makes the frame show only the hints listed
// here.
const Qt::WindowFlags boxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

} // namespace

// button holds the code of each slot (0 for none), pb the matching push button for the first
// numButtons slots, and defButton and escButton hold a slot index or -1.
struct KMessageBoxExData
{
    int numButtons = 0;
    KMessageBoxEx::Icon icon = KMessageBoxEx::NoIcon;
    QLabel* iconLabel = nullptr;
    std::array<int, maxButtons> button = {};
    int defButton = -1;
    int escButton = -1;
    std::array<QPushButton*, maxButtons> pb = {};
};

KMessageBoxEx::KMessageBoxEx(QWidget* parent, const char* name) : QDialog(parent, boxFlags)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    // With all other slots 0, init turns slot 0 into a plain OK button; no text or icon is set.
    init(Ok, 0, 0, 0, 0);
}

KMessageBoxEx::KMessageBoxEx(const QString& caption, const QString& text, Icon icon, int button0,
                             int button1, int button2, int button3, int button4, QWidget* parent,
                             const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags | boxFlags)
{
    setObjectName(QString::fromLatin1(name));
    setModal(modal);
    // init must come before setText and setIcon, since it creates the labels they write to.
    init(button0, button1, button2, button3, button4);
    setWindowTitle(caption);
    setText(text);
    setIcon(icon);
}

KMessageBoxEx::~KMessageBoxEx() = default;

void KMessageBoxEx::init(int button0, int button1, int button2, int button3, int button4)
{
    std::array<int, maxButtons> spec = {button0, button1, button2, button3, button4};
    m_label = new KMessageBoxExLabel(this);
    // A gap among the first three slots clears all three; slot 0 then becomes OK below. For
    // example, {0, Yes, No, 0, 0} becomes a single OK button.
    if ((spec[2] != 0 && spec[1] == 0) || (spec[1] != 0 && spec[0] == 0)) {
        qWarning("KMessageBoxEx: Inconsistent button parameters");
        spec[0] = spec[1] = spec[2] = 0;
    }

    d = std::make_unique<KMessageBoxExData>();
    d->iconLabel = new QLabel(this);
    d->iconLabel->setObjectName("icon");
    d->iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Flags are read before the code is checked, so a flag on a slot that is later dropped still
    // records that slot; a second Default or Escape is warned about and ignored.
    for (int i = 0; i < maxButtons; ++i) {
        if (spec[i] & Default) {
            if (d->defButton >= 0)
                qWarning("KMessageBoxEx: There can be at most one default button");
            else
                d->defButton = i;
        }
        if (spec[i] & Escape) {
            if (d->escButton >= 0)
                qWarning("KMessageBoxEx: There can be at most one escape button");
            else
                d->escButton = i;
        }
        // The flags are masked off, leaving only the button code.
        int code = spec[i] & ButtonMask;
        // For example, {Yes|Default, No|Escape, 0, 0, 0} yields codes 3 and 4, defButton 0,
        // escButton 1 and numButtons 2.
        if (code == 0 && i == 0) {
            code = Ok;
        } else if (code > lastButtonCode) {
            qWarning("KMessageBoxEx: Invalid button specifier");
            code = Ok;
        } else if (code != 0 && i > 0 && d->button[i - 1] == 0) {
            qWarning("KMessageBoxEx: Inconsistent button parameters; button %d defined but not "
                     "button %d",
                     i + 1, i);
            code = 0;
        }
        d->button[i] = code;
        if (code != 0)
            ++d->numButtons;
    }

    // The buttons sit in slot order, centered between two stretches.
    auto* row = new QHBoxLayout;
    row->setSpacing(7);
    row->addStretch(1);
    for (int i = 0; i < d->numButtons; ++i) {
        auto* button = new QPushButton(standardButtonText(d->button[i]), this);
        button->setObjectName(QString("button%1").arg(i + 1));
        // The default button also takes focus, so Enter presses it at once.
        if (i == d->defButton) {
            button->setDefault(true);
            button->setFocus();
        }
        // With autoDefault, whichever button has focus takes Enter.
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, &KMessageBoxEx::buttonClicked);
        d->pb[i] = button;
        row->addWidget(button);
    }
    row->addStretch(1);

    // The icon sits top-left, the text to its right takes the spare width, and the button row
    // spans both columns; SetMinimumSize keeps the dialog at least as large as its content.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(d->iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_label, 0, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(row, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    // Runs only after every button exists, since it measures all of them.
    resizeButtons();
}

void KMessageBoxEx::resizeButtons()
{
    QSize largest(0, 0);
    for (int i = 0; i < d->numButtons; ++i) {
        // The minimum is cleared first so that an earlier fixed size does not hold. All buttons
        // then get the largest hint in each dimension: hints 75x23 and 90x25 give every button
        // 90x25.
        d->pb[i]->setMinimumSize(0, 0);
        largest = largest.expandedTo(d->pb[i]->sizeHint());
    }
    for (int i = 0; i < d->numButtons; ++i)
        d->pb[i]->setFixedSize(largest);
}

QString KMessageBoxEx::text() const
{
    return m_label->text();
}

void KMessageBoxEx::setText(const QString& text)
{
    m_label->setText(text);
}

KMessageBoxEx::Icon KMessageBoxEx::icon() const
{
    return d->icon;
}

void KMessageBoxEx::setIcon(Icon icon)
{
    // For NoIcon, standardIcon gives a null pixmap and the label shows nothing.
    d->iconLabel->setPixmap(standardIcon(icon));
    d->icon = icon;
}

void KMessageBoxEx::setIcon(const QPixmap& pixmap)
{
    // Unlike setIconPixmap, this only changes the window's icon; the label and the stored kind
    // stay.
    setWindowIcon(QIcon(pixmap));
}

QPixmap KMessageBoxEx::iconPixmap() const
{
    return d->iconLabel->pixmap();
}

void KMessageBoxEx::setIconPixmap(const QPixmap& pixmap)
{
    d->iconLabel->setPixmap(pixmap);
    // NoIcon stops changeEvent from replacing this picture on a style change.
    d->icon = NoIcon;
}

Qt::TextFormat KMessageBoxEx::textFormat() const
{
    return m_label->textFormat();
}

void KMessageBoxEx::setTextFormat(Qt::TextFormat format)
{
    m_label->setTextFormat(format);
}

QString KMessageBoxEx::buttonText(int button) const
{
    // When a code appears in more than one slot, the first match is used.
    for (int i = 0; i < d->numButtons; ++i)
        if (d->button[i] == button)
            return d->pb[i]->text();
    return QString();
}

void KMessageBoxEx::setButtonText(int button, const QString& text)
{
    for (int i = 0; i < d->numButtons; ++i) {
        if (d->button[i] == button) {
            d->pb[i]->setText(text);
            // A new caption can widen the row, so every button is resized; an absent code does
            // nothing.
            resizeButtons();
            return;
        }
    }
}

QPixmap KMessageBoxEx::standardIcon(Icon icon)
{
    QStyle::StandardPixmap which;
    switch (icon) {
    case Information:
        which = QStyle::SP_MessageBoxInformation;
        break;
    case Warning:
        which = QStyle::SP_MessageBoxWarning;
        break;
    case Critical:
        which = QStyle::SP_MessageBoxCritical;
        break;
    case Question:
        which = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        return QPixmap();
    }
    // The style belongs to QApplication; with only a core or GUI application there is no widget
    // style, so there is no picture.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return QPixmap();
    QStyle* style = QApplication::style();
    // The picture is sized to the style's message-box icon size.
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    return style->standardIcon(which).pixmap(size, size);
}

void KMessageBoxEx::buttonClicked()
{
    guarded("KMessageBoxEx::buttonClicked", [&] {
        // reply stays 0 when the sender is not one of the box's buttons; done then ends exec with
        // that value.
        int reply = 0;
        for (int i = 0; i < d->numButtons; ++i)
            if (d->pb[i] == sender())
                reply = d->button[i];
        done(reply);
    });
}

void KMessageBoxEx::keyPressEvent(QKeyEvent* event)
{
    guarded("KMessageBoxEx::keyPressEvent", [&] {
        // Escape animates the escape button, whose click then goes through buttonClicked; with no
        // escape button the key reaches QDialog, which rejects the box.
        if (event->key() == Qt::Key_Escape && d->escButton >= 0 && d->escButton < d->numButtons) {
            d->pb[d->escButton]->animateClick();
            event->accept();
            return;
        }
        if (!(event->modifiers() & Qt::AltModifier)) {
            // A button's mnemonic works without Alt too, as in the toolkit's box.
            const int key = event->key();
            for (QPushButton* button : findChildren<QPushButton*>()) {
                // mnemonic yields the Alt combination of the letter after the ampersand; only its
                // key part is compared with the plain key pressed, so Y alone presses "&Yes".
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                if (!mnemonic.isEmpty() && mnemonic[0].key() == key) {
                    button->animateClick();
                    event->accept();
                    return;
                }
            }
        }
        // Keys that no button claimed get the dialog's usual handling.
        QDialog::keyPressEvent(event);
    });
}

void KMessageBoxEx::closeEvent(QCloseEvent* event)
{
    guarded("KMessageBoxEx::closeEvent", [&] {
        // QDialog's handling runs first. The setResult that follows makes the escape button's code
        // the result exec hands back; without an escape button the result is whatever QDialog set.
        QDialog::closeEvent(event);
        if (d->escButton >= 0 && d->escButton < d->numButtons)
            setResult(d->button[d->escButton]);
    });
}

void KMessageBoxEx::changeEvent(QEvent* event)
{
    guarded("KMessageBoxEx::changeEvent", [&] {
        // On a style change the standard picture is fetched again from the new style; pictures set
        // through setIconPixmap are kept.
        if (event->type() == QEvent::StyleChange && d->icon != NoIcon)
            d->iconLabel->setPixmap(standardIcon(d->icon));
        QDialog::changeEvent(event);
    });
}

namespace {

// A modal box that deletes itself once it is closed.
KMessageBoxEx* newBox(KMessageBoxEx::Icon icon, const char* name, QWidget* parent,
                      const QString& caption, const QString& text, int button0, int button1 = 0,
                      int button2 = 0, int button3 = 0, int button4 = 0)
{
    // The box is always modal, and unused slots default to no button.
    auto* box = new KMessageBoxEx(caption, text, icon, button0, button1, button2, button3, button4,
                                  parent, name, true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

int showBySpecifiers(KMessageBoxEx::Icon icon, const char* name, QWidget* parent,
                     const QString& caption, const QString& text, int button0, int button1,
                     int button2, int button3, int button4)
{
    // exec deletes the box
    return newBox(icon, name, parent, caption, text, button0, button1, button2, button3, button4)
        ->exec();
}

int showByTexts(KMessageBoxEx::Icon icon, QWidget* parent, const QString& caption,
                const QString& text, const std::array<QString, maxButtons>& texts,
                int defaultButtonNumber, int escapeButtonNumber)
{
    // Slot 0 always exists with code 1, and slot i with a text gets code i+1. The standard codes
    // serve only as slot numbers here, because the captions are replaced below.
    std::array<int, maxButtons> spec = {1, 0, 0, 0, 0};
    for (int i = 1; i < maxButtons; ++i)
        spec[i] = texts[i].isEmpty() ? 0 : i + 1;
    // Default and Escape are only added to slots that exist; the default escape number -1 adds
    // none.
    if (defaultButtonNumber >= 0 && defaultButtonNumber < maxButtons &&
        spec[defaultButtonNumber] != 0)
        spec[defaultButtonNumber] |= KMessageBoxEx::Default;
    if (escapeButtonNumber >= 0 && escapeButtonNumber < maxButtons && spec[escapeButtonNumber] != 0)
        spec[escapeButtonNumber] |= KMessageBoxEx::Escape;

    KMessageBoxEx* box = newBox(icon, "qt_msgbox_information", parent, caption, text, spec[0],
                                spec[1], spec[2], spec[3], spec[4]);
    // Slot 0 always carries code Ok, so it is renamed through that code.
    box->setButtonText(KMessageBoxEx::Ok, texts[0].isEmpty() ? translated("OK") : texts[0]);
    for (int i = 1; i < maxButtons; ++i)
        if (!texts[i].isEmpty())
            box->setButtonText(i + 1, texts[i]);
    box->setCursor(Qt::ArrowCursor);
    // The code minus 1 is the slot number. With texts Save and Discard and escape number 1,
    // clicking Discard ends with 2 and returns 1; a box that ends with 0 returns -1.
    return box->exec() - 1;
}

} // namespace

int KMessageBoxEx::information(QWidget* parent, const QString& caption, const QString& text,
                               int button0, int button1, int button2, int button3, int button4)
{
    return showBySpecifiers(Information, "qt_msgbox_information", parent, caption, text, button0,
                            button1, button2, button3, button4);
}

int KMessageBoxEx::question(QWidget* parent, const QString& caption, const QString& text,
                            int button0, int button1, int button2, int button3, int button4)
{
    return showBySpecifiers(Question, "qt_msgbox_information", parent, caption, text, button0,
                            button1, button2, button3, button4);
}

int KMessageBoxEx::warning(QWidget* parent, const QString& caption, const QString& text,
                           int button0, int button1, int button2, int button3, int button4)
{
    return showBySpecifiers(Warning, "qt_msgbox_warning", parent, caption, text, button0, button1,
                            button2, button3, button4);
}

int KMessageBoxEx::critical(QWidget* parent, const QString& caption, const QString& text,
                            int button0, int button1, int button2, int button3, int button4)
{
    return showBySpecifiers(Critical, "qt_msgbox_critical", parent, caption, text, button0, button1,
                            button2, button3, button4);
}

int KMessageBoxEx::information(QWidget* parent, const QString& caption, const QString& text,
                               const QString& button0Text, const QString& button1Text,
                               const QString& button2Text, const QString& button3Text,
                               const QString& button4Text, int defaultButtonNumber,
                               int escapeButtonNumber)
{
    return showByTexts(Information, parent, caption, text,
                       {button0Text, button1Text, button2Text, button3Text, button4Text},
                       defaultButtonNumber, escapeButtonNumber);
}

int KMessageBoxEx::question(QWidget* parent, const QString& caption, const QString& text,
                            const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, const QString& button3Text,
                            const QString& button4Text, int defaultButtonNumber,
                            int escapeButtonNumber)
{
    return showByTexts(Question, parent, caption, text,
                       {button0Text, button1Text, button2Text, button3Text, button4Text},
                       defaultButtonNumber, escapeButtonNumber);
}

int KMessageBoxEx::warning(QWidget* parent, const QString& caption, const QString& text,
                           const QString& button0Text, const QString& button1Text,
                           const QString& button2Text, const QString& button3Text,
                           const QString& button4Text, int defaultButtonNumber,
                           int escapeButtonNumber)
{
    return showByTexts(Warning, parent, caption, text,
                       {button0Text, button1Text, button2Text, button3Text, button4Text},
                       defaultButtonNumber, escapeButtonNumber);
}

int KMessageBoxEx::critical(QWidget* parent, const QString& caption, const QString& text,
                            const QString& button0Text, const QString& button1Text,
                            const QString& button2Text, const QString& button3Text,
                            const QString& button4Text, int defaultButtonNumber,
                            int escapeButtonNumber)
{
    return showByTexts(Critical, parent, caption, text,
                       {button0Text, button1Text, button2Text, button3Text, button4Text},
                       defaultButtonNumber, escapeButtonNumber);
}

void KMessageBoxEx::about(QWidget* parent, const QString& caption, const QString& text)
{
    KMessageBoxEx* box =
        newBox(Information, "qt_msgbox_simple_about_box", parent, caption, text, Ok | Default);
    // An about text is the host's own, and often carries markup.
    box->setTextFormat(Qt::AutoText);
    // The picture is looked up in order: the parent's own icon, its top-level window's icon, then
    // the main widget's icon.
    QIcon icon;
    if (parent != nullptr) {
        icon = parent->windowIcon();
        if (icon.isNull())
            icon = parent->window()->windowIcon();
    }
    if (icon.isNull()) {
        if (QWidget* main = mainWidget())
            icon = main->windowIcon();
    }
    if (!icon.isNull()) {
        // A found icon is scaled to the style's message-box icon size and replaces the Information
        // picture.
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        box->setIconPixmap(icon.pixmap(size, size));
    }
    box->exec();
}

QString KMessageBoxEx::aboutQtText()
{
    // %1 is filled with the version of Qt found at run time, not the one built against.
    return translated("<h3>About Qt</h3>"
                      "<p>This program uses Qt version %1.</p>"
                      "<p>Qt is a C++ toolkit for cross-platform application development.</p>")
        .arg(QString::fromLatin1(qVersion()));
}

void KMessageBoxEx::aboutQt(QWidget* parent, const QString& caption)
{
    KMessageBoxEx* box =
        newBox(NoIcon, "qt_msgbox_about_qt", parent,
               caption.isEmpty() ? translated("About Qt") : caption, aboutQtText(), Ok | Default);
    box->setTextFormat(Qt::RichText);
    // The logo that Qt Widgets carries in its resources.
    const QPixmap logo(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
    // When the resource is missing, the box has no picture, since the kind is NoIcon.
    if (!logo.isNull())
        box->setIconPixmap(logo.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box->exec();
}

} // namespace qtu
