#include "ce/model/commands/InformationBox.h"

#include "qtu/MainWidget.h"
#include "qtu/QtStrings.h"

#include <QMessageBox>

#include <utility>

namespace ce {

namespace {

InformationSink& sink()
{
    static InformationSink theSink;
    return theSink;
}

} // namespace

void showInformation(QWidget* parent, const std::string& caption, const std::string& text)
{
    if (!qtu::hasMainWidget())
        return;
    if (sink())
        sink()(caption, text);
    else
        QMessageBox::information(parent, qtu::toQString(caption), qtu::toQString(text),
                                 QMessageBox::Ok);
}

void setInformationSink(InformationSink newSink)
{
    sink() = std::move(newSink);
}

} // namespace ce
