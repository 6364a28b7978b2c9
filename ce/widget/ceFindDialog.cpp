/*
 * Builds the find and replace form in code. It creates each child widget with an object name and
 * nests the layouts into a text column on the left and a button column on the right. It then sets
 * the texts and wires each button and the find field to a virtual slot or to reject.
 */
#include "ce/widget/ceFindDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ce {

namespace {

// Sets the object name and hands the widget back, so creation and naming fit on one line.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

ceFindDialog::ceFindDialog(QWidget* parent, const char* name) : QDialog(parent)
{
    setObjectName(QLatin1String(name ? name : "ceFindDialog"));
    setModal(false);
    setSizeGripEnabled(false);

    d_findLabel = named(new QLabel(this), "d_findLabel");
    d_findEdit = named(new QLineEdit(this), "d_findEdit");
    d_replacePanel = named(new QFrame(this), "d_replacePanel");
    d_findLabel_3 = named(new QLabel(d_replacePanel), "d_findLabel_3");
    d_replaceEdit = named(new QLineEdit(d_replacePanel), "d_replaceEdit");
    d_matchCase = named(new QCheckBox(this), "d_matchCase");
    d_searchUp = named(new QCheckBox(this), "d_searchUp");
    d_regularExp = named(new QCheckBox(this), "d_regularExp");
    d_inSelection = named(new QCheckBox(this), "d_inSelection");
    d_find = named(new QPushButton(this), "d_find");
    d_expReplace = named(new QPushButton(this), "d_expReplace");
    d_replace = named(new QPushButton(this), "d_replace");
    d_replaceAll = named(new QPushButton(this), "d_replaceAll");
    d_cancel = named(new QPushButton(this), "d_cancel");
    // The default button answers Enter from the text fields.
    d_find->setDefault(true);

    // The replace panel lines its label up with "Find what:" above it.
    d_replacePanel->setFrameShape(QFrame::NoFrame);
    // Zero margins keep the panel's label and edit on the same edges as the rows outside the
    // frame.
    auto* panelLayout = new QHBoxLayout(d_replacePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(d_findLabel_3);
    panelLayout->addWidget(d_replaceEdit);

    // The inner layouts are made without a parent; each goes to its holder through addLayout, and
    // the top layout, made on the dialog, owns them all.
    layout24 = new QHBoxLayout;
    layout24->setObjectName(QStringLiteral("layout24"));
    layout24->addWidget(d_findLabel);
    layout24->addWidget(d_findEdit);

    layout34 = new QVBoxLayout;
    layout34->setObjectName(QStringLiteral("layout34"));
    layout34->addWidget(d_matchCase);
    layout34->addWidget(d_searchUp);
    layout34->addWidget(d_regularExp);
    layout34->addWidget(d_inSelection);

    layout35 = new QVBoxLayout;
    layout35->setObjectName(QStringLiteral("layout35"));
    layout35->addWidget(d_replacePanel);
    layout35->addLayout(layout34);

    layout30 = new QVBoxLayout;
    layout30->setObjectName(QStringLiteral("layout30"));
    layout30->addWidget(d_find);
    layout30->addWidget(d_expReplace);
    layout30->addWidget(d_replace);
    layout30->addWidget(d_replaceAll);
    layout30->addWidget(d_cancel);
    // The expanding spacer holds the buttons at the top of their column.
    layout30->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* left = new QVBoxLayout;
    left->addLayout(layout24);
    left->addLayout(layout35);
    left->addStretch();
    auto* top = new QHBoxLayout(this);
    // Stretch 1 gives the text column every spare pixel of width, while the buttons keep their
    // size hint.
    top->addLayout(left, 1);
    top->addLayout(layout30);

    languageChange();
    resize(406, 154);

    connect(d_find, &QPushButton::clicked, this, &ceFindDialog::onFindClick);
    // Cancel goes to QDialog::reject, which hides the dialog; Escape does the same.
    connect(d_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(d_expReplace, &QPushButton::clicked, this, &ceFindDialog::onExpReplaceClick);
    connect(d_replace, &QPushButton::clicked, this, &ceFindDialog::onReplaceClick);
    connect(d_replaceAll, &QPushButton::clicked, this, &ceFindDialog::onReplaceAllClick);
    // textChanged fires on every edit of the find field, whether typed or set from code.
    connect(d_findEdit, &QLineEdit::textChanged, this, &ceFindDialog::onFindTextChanged);
}

// The child widgets and layouts are deleted through Qt's parent ownership.
ceFindDialog::~ceFindDialog() = default;

void ceFindDialog::languageChange()
{
    setWindowTitle(tr("Find"));
    d_findLabel->setText(tr("Find what:"));
    d_findLabel_3->setText(tr("Replace with:"));
    d_matchCase->setText(tr("Match case"));
    d_searchUp->setText(tr("Search up"));
    d_regularExp->setText(tr("Regular expressions"));
    d_inSelection->setText(tr("In selection"));
    d_find->setText(tr("&Find Next"));
    // The shortcut goes through tr as well, so a translation can change it along with the label's
    // mnemonic.
    d_find->setShortcut(QKeySequence(tr("Alt+F")));
    d_expReplace->setText(tr("Replace ..."));
    d_replace->setText(tr("Replace"));
    d_replaceAll->setText(tr("Replace All"));
    d_cancel->setText(tr("&Cancel"));
}

void ceFindDialog::onFindClick()
{
    qWarning("ceFindDialog::onFindClick(): Not implemented yet");
}

void ceFindDialog::onExpReplaceClick()
{
    qWarning("ceFindDialog::onExpReplaceClick(): Not implemented yet");
}

void ceFindDialog::onReplaceClick()
{
    qWarning("ceFindDialog::onReplaceClick(): Not implemented yet");
}

void ceFindDialog::onReplaceAllClick()
{
    qWarning("ceFindDialog::onReplaceAllClick(): Not implemented yet");
}

void ceFindDialog::onFindTextChanged(const QString&)
{
    qWarning("ceFindDialog::onFindTextChanged(const QString&): Not implemented yet");
}

} // namespace ce
