// Linked with the README's minimal host, taken from the README as it stands:
// once its window is up, this checks what a user sees (a real window size,
// the file's text, the modified mark while typing and after undoing, the
// host controler's breakpoint message) and ends the program with the number
// of failures.
#include "ce/model/CCodeEditModel.h"
#include "ce/widget/CCodeEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int failures = 0;

void check(bool ok, const std::string& what)
{
    if (!ok) {
        std::cerr << "FAILED: the README's host: " << what << "\n";
        ++failures;
    }
}

void press(QWidget* widget, Qt::Key key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

void checkHost()
{
    QMainWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w))
            window = main;
    ce::CCodeEdit* edit = window ? window->findChild<ce::CCodeEdit*>() : nullptr;
    if (!edit) {
        std::cerr << "FAILED: the README's host shows no editor in a main window\n";
        QApplication::exit(1);
        return;
    }
    check(window->width() >= 600 && window->height() >= 400,
          "the window is " + std::to_string(window->width()) + "x" +
              std::to_string(window->height()));

    const QStringList arguments = QApplication::arguments();
    std::ifstream in(arguments.value(1).toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::wstring text = edit->getModel()->doGetAllText();
    check(text == std::wstring(bytes.begin(), bytes.end()), "the file's text is shown");
    check(!window->isWindowModified(), "no modified mark after the load");

    // Keys sent to the widget, as a host's own GUI test sends them.
    press(edit, Qt::Key_X, QStringLiteral("x"));
    check(window->isWindowModified(), "the modified mark while typing");
    check(!window->statusBar()->currentMessage().isEmpty(), "the command named in the status bar");

    press(edit, Qt::Key_F9);
    check(window->statusBar()->currentMessage() == QStringLiteral("Breakpoint on line 1"),
          "the host controler's message, not \"" +
              window->statusBar()->currentMessage().toStdString() + "\"");

    while (edit->UndoPossible())
        edit->Undo();
    check(!window->isWindowModified(), "no modified mark once everything is undone");
    QApplication::exit(failures);
}

void scheduleCheck()
{
    QTimer::singleShot(0, &checkHost);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleCheck)
