/*
 * Routes user information either to a replaceable sink or to a plain message box. Both paths are
 * skipped when qtu reports no main widget.
 */
#include "ce/model/commands/InformationBox.h"

#include "qtu/MainWidget.h"
#include "qtu/QtStrings.h"
#include "qtu/WindowHelpers.h"

#include <utility>

namespace ce {

namespace {

InformationSink& sink()
{
    // A function-local static, created on first use and shared by both functions below.
    static InformationSink theSink;
    return theSink;
}

} // namespace

void showInformation(QWidget* parent, const std::string& caption, const std::string& text)
{
    if (!qtu::hasMainWidget())
        return;
    // An empty std::function tests false here, so it falls back to the box.
    if (sink())
        sink()(caption, text);
    else
        qtu::showPlainMessage(QMessageBox::Information, parent, qtu::toQString(caption),
                              qtu::toQString(text));
}

void setInformationSink(InformationSink newSink)
{
    sink() = std::move(newSink);
}

} // namespace ce
