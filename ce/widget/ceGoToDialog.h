// The go-to form: a modal dialog that asks for a line number. It holds only
// widgets, texts and fixed geometry; CGoToDialog sets it up and reads it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace ce {

class ceGoToDialog : public QDialog
{
    Q_OBJECT

public:
    // Without a name the form is called "ceGoToDialog".
    explicit ceGoToDialog(QWidget* parent = nullptr, const char* name = nullptr);
    ~ceGoToDialog() override;

    QSpinBox* d_spinBox;
    QLabel* d_lineLabel;
    QPushButton* buttonCancel;
    QPushButton* buttonOk;

protected:
    // Sets every text of the form (through the translation call).
    virtual void languageChange();
};

} // namespace ce
