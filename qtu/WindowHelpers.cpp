/*
 * Implements the window helpers on top of the running QApplication. The helpers that reach the
 * application first check that a widget application exists; without one they fall back to standard
 * error, null or an empty list. Title searches walk top-level widgets, or a parent's direct
 * children, and compare titles exactly.
 */
#include "qtu/WindowHelpers.h"

#include "qtu/MainWidget.h"
#include "qtu/QtStrings.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <boost/regex.hpp>

#include <cstdio>

namespace qtu {

namespace {

bool haveWidgetApplication()
{
    // qobject_cast yields null, and so false, when there is no application object or it is only a
    // QCoreApplication or QGuiApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QWidget* dialogParent(QWidget* widget)
{
    if (widget != nullptr)
        return widget;
    if (!haveWidgetApplication())
        return nullptr;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return mainWidget();
}

int showPlainMessage(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                     const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // exec() blocks in a local event loop until the box is closed.
    return box.exec();
}

int showSystemMessage(const std::string& text, const std::string& caption)
{
    if (!haveWidgetApplication()) {
        // The message is written on one line as "caption: text".
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return 0;
    }
    showPlainMessage(QMessageBox::Warning, nullptr, toQString(caption), toQString(text));
    return 1;
}

unsigned disableErrorDialogs()
{
    return 0;
}

void setApplicationIcon(QWidget* widget)
{
    QWidget* main = mainWidget();
    if (widget != nullptr && main != nullptr)
        widget->setWindowIcon(main->windowIcon());
}

std::vector<std::string> getWindowTitles()
{
    std::vector<std::string> titles;
    if (!haveWidgetApplication())
        return titles;
    // topLevelWidgets() also lists hidden top-level widgets, so their titles are included too.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString title = window->windowTitle();
        if (!title.isEmpty())
            titles.push_back(toStdString(title));
    }
    return titles;
}

std::vector<std::string> findWindows(const boost::regex& expression)
{
    std::vector<std::string> found;
    for (const std::string& title : getWindowTitles())
        if (boost::regex_match(title, expression))
            found.push_back(title);
    return found;
}

QWidget* findChildWindow(const std::string& title, QWidget* parent)
{
    const QString wanted = toQString(title);
    if (parent == nullptr) {
        if (!haveWidgetApplication())
            return nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == wanted)
                return window;
        return nullptr;
    }
    // FindDirectChildrenOnly keeps grandchildren out, and the first child in the toolkit's order
    // wins.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->windowTitle() == wanted)
            return child;
    return nullptr;
}

} // namespace qtu
