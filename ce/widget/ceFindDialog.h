// The find and replace form: the widgets, texts, layout and connections of
// the dialog. Its slots only warn; CFindDialog's private part gives them
// their meaning.
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ce {

class ceFindDialog : public QDialog
{
    Q_OBJECT

public:
    // Without a name the form is called "ceFindDialog". It is not modal.
    explicit ceFindDialog(QWidget* parent = nullptr, const char* name = nullptr);
    ~ceFindDialog() override;

    QLabel* d_findLabel;
    QLineEdit* d_findEdit;
    QFrame* d_replacePanel;
    QLabel* d_findLabel_3;
    QLineEdit* d_replaceEdit;
    QCheckBox* d_matchCase;
    QCheckBox* d_searchUp;
    QCheckBox* d_regularExp;
    QCheckBox* d_inSelection;
    QPushButton* d_find;
    QPushButton* d_expReplace;
    QPushButton* d_replace;
    QPushButton* d_replaceAll;
    QPushButton* d_cancel;

public slots:
    virtual void onFindClick();
    virtual void onExpReplaceClick();
    virtual void onReplaceClick();
    virtual void onReplaceAllClick();
    virtual void onFindTextChanged(const QString& text);

protected:
    QHBoxLayout* layout24; // find label and edit, at the top
    QVBoxLayout* layout35; // the replace panel, then the options
    QVBoxLayout* layout34; // the four options
    QVBoxLayout* layout30; // the buttons, at the right

    // Sets every text of the form (through the translation call).
    virtual void languageChange();
};

} // namespace ce
