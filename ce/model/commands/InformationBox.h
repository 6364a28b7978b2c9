// Information for the user from a command (nothing found, how many were
// replaced): a box with one OK button over the editor, shown only when the
// application has a main widget, so a host without one is never blocked.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace ce {

void showInformation(QWidget* parent, const std::string& caption, const std::string& text);

// Takes the place of the box (still only when there is a main widget), so
// that tests can read what the user would be told; an empty sink restores
// the box.
typedef std::function<void(const std::string& caption, const std::string& text)> InformationSink;
void setInformationSink(InformationSink sink);

} // namespace ce
