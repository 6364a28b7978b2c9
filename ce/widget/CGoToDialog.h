// Asks the user for a line number between 1 and the document's line count.
#pragma once

#include <QPointer>

class QWidget;

namespace ce {

class CCodeEditModel;

class CGoToDialog
{
public:
    // The spin box offers 1 .. max(1, line count) and starts at the current
    // line (clamped into that range), selected and with the focus.
    CGoToDialog(QWidget* parent, unsigned int currentLine, unsigned int lineCount);
    virtual ~CGoToDialog();
    CGoToDialog(const CGoToDialog&) = delete;
    CGoToDialog& operator=(const CGoToDialog&) = delete;

    // Runs the dialog modally; 1 when the user accepted.
    int exec();
    // The line in the spin box.
    int getValue() const;

    // Runs a dialog; the chosen line, or the current line when the user
    // cancels.
    static unsigned int getLine(unsigned int currentLine, unsigned int lineCount, QWidget* parent);

    // Runs a dialog; true and the chosen line in `line` when the user
    // accepted, false (and `line` untouched) when he cancelled.
    static bool askLine(unsigned int currentLine, unsigned int lineCount, QWidget* parent,
                        unsigned int& line);

    // Runs a dialog on the model's cursor line and line count; the chosen
    // line lies within the text as it is when the dialog closes (it may have
    // shrunk meanwhile).
    static bool askLine(CCodeEditModel& model, QWidget* parent, unsigned int& line);

private:
    struct Impl;
    // The dialog is a Qt child of the parent, which may delete it first.
    QPointer<Impl> d;
    unsigned int m_currentLine;
};

} // namespace ce
