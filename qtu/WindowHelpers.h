// Dialog parents, system messages and the search over windows. Another
// process's windows cannot be seen here, so the searches cover this
// process's own top-level windows.
#pragma once

#include "ce/CodeEditExport.h"

#include <QMessageBox>
#include <boost/regex_fwd.hpp>

#include <string>
#include <vector>

namespace qtu {

// The widget when it is given; else the active window, else the main
// widget; null when there is no application object.
CODEEDIT_EXPORT QWidget* dialogParent(QWidget* widget);

// A modal box with one OK button over the parent that shows its text as it
// is: a file name or a searched text that looks like markup is not read as
// rich text. Returns what the box's exec returns.
CODEEDIT_EXPORT int showPlainMessage(QMessageBox::Icon icon, QWidget* parent,
                                     const QString& caption, const QString& text);

// A warning box with an OK button and no owner, its text plain; returns 1
// (OK). Without a widget application the message goes to standard error
// and 0 is returned.
CODEEDIT_EXPORT int showSystemMessage(const std::string& text, const std::string& caption);

// Keeps the process from showing error dialogs of its own: on this system
// the runtime already reports to standard error, and there is no error mode
// to change. Returns the former mode, always 0.
CODEEDIT_EXPORT unsigned disableErrorDialogs();

// Gives the widget the main widget's icon; nothing without either.
CODEEDIT_EXPORT void setApplicationIcon(QWidget* widget);

// The titles of this process's top-level windows, in the toolkit's order,
// windows without a title skipped.
CODEEDIT_EXPORT std::vector<std::string> getWindowTitles();
// The titles that the expression matches whole, in the same order.
CODEEDIT_EXPORT std::vector<std::string> findWindows(const boost::regex& expression);
// The first direct child window of the parent (of the top level when the
// parent is null) with exactly that title, or null.
CODEEDIT_EXPORT QWidget* findChildWindow(const std::string& title, QWidget* parent);

} // namespace qtu
