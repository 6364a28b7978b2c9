/*
 * Asks for a line number with a modal dialog whose spin box runs from 1 to the line count. askLine
 * returns false on cancel and leaves the out value as it was. getLine falls back to the current
 * line in that case. The checks on d let the calls answer even when the window is already gone.
 */
#include "ce/widget/CGoToDialog.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/widget/ceGoToDialog.h"

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <climits>

namespace ce {

struct CGoToDialog::Impl : public ceGoToDialog
{
    Impl(CGoToDialog* owner, QWidget* parent, unsigned int currentLine, unsigned int lineCount)
        : ceGoToDialog(parent, "GoToDialog"), owner(owner)
    {
        // Clamping keeps the range valid: 0 lines still gives the range 1 to 1, and a count above
        // INT_MAX fits in an int.
        const int last = int(std::clamp(lineCount, 1u, unsigned(INT_MAX)));
        d_spinBox->setRange(1, last);
        d_spinBox->setSingleStep(1);
        d_spinBox->setValue(int(std::min(currentLine, unsigned(last))));
        d_spinBox->selectAll();
        d_spinBox->setFocus();
    }

    CGoToDialog* owner;
};

CGoToDialog::CGoToDialog(QWidget* parent, unsigned int currentLine, unsigned int lineCount)
    : d(new Impl(this, parent, currentLine, lineCount)), m_currentLine(currentLine)
{
}

CGoToDialog::~CGoToDialog()
{
    delete d.data();
}

int CGoToDialog::exec()
{
    return d ? d->exec() : QDialog::Rejected;
}

int CGoToDialog::getValue() const
{
    // When the window is gone, the line given at construction is returned.
    return d ? d->d_spinBox->value() : int(m_currentLine);
}

bool CGoToDialog::askLine(unsigned int currentLine, unsigned int lineCount, QWidget* parent,
                          unsigned int& line)
{
    CGoToDialog dialog(parent, currentLine, lineCount);
    if (dialog.exec() != QDialog::Accepted || !dialog.d)
        return false;
    // Text typed but not yet taken (the user pressed OK while editing)
    // is taken now; what the spin box refuses leaves the last valid value.
    dialog.d->d_spinBox->interpretText();
    line = unsigned(dialog.getValue());
    return true;
}

bool CGoToDialog::askLine(CCodeEditModel& model, QWidget* parent, unsigned int& line)
{
    unsigned int chosen = 0;
    if (!askLine(model.doGetTextCursorPosition().line, model.doGetLinesCount(), parent, chosen))
        return false;
    // The answer is capped to the model's line count, which is taken as at least 1.
    line = std::min(chosen, std::max(model.doGetLinesCount(), 1u));
    return true;
}

unsigned int CGoToDialog::getLine(unsigned int currentLine, unsigned int lineCount, QWidget* parent)
{
    unsigned int line = currentLine;
    askLine(currentLine, lineCount, parent, line);
    return line;
}

} // namespace ce
