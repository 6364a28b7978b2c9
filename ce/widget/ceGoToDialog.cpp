/*
 * Builds the go-to form with absolute geometry and no layout: a label over a spin box, with OK and
 * Cancel side by side below. OK accepts and Cancel rejects.
 */
#include "ce/widget/ceGoToDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace ce {

ceGoToDialog::ceGoToDialog(QWidget* parent, const char* name) : QDialog(parent)
{
    setObjectName(QLatin1String(name ? name : "ceGoToDialog"));
    setModal(true);
    setSizeGripEnabled(false);

    d_spinBox = new QSpinBox(this);
    d_spinBox->setObjectName(QStringLiteral("d_spinBox"));
    d_spinBox->setGeometry(10, 30, 190, 20);

    d_lineLabel = new QLabel(this);
    d_lineLabel->setObjectName(QStringLiteral("d_lineLabel"));
    d_lineLabel->setGeometry(10, 10, 100, 20);

    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonCancel->setGeometry(110, 60, 90, 26);

    buttonOk = new QPushButton(this);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setGeometry(10, 60, 90, 26);
    // As the default button, OK takes Enter, so a typed number can be confirmed without the mouse.
    buttonOk->setDefault(true);

    languageChange();
    resize(211, 97);

    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

ceGoToDialog::~ceGoToDialog() = default;

void ceGoToDialog::languageChange()
{
    setWindowTitle(tr("Go To Line"));
    d_lineLabel->setText(tr("Line number"));
    buttonCancel->setText(tr("&Cancel"));
    // An empty key sequence leaves each button without a keyboard shortcut of its own; Enter and
    // Escape still reach accept and reject through the dialog.
    buttonCancel->setShortcut(QKeySequence());
    buttonOk->setText(tr("&OK"));
    buttonOk->setShortcut(QKeySequence());
}

} // namespace ce
