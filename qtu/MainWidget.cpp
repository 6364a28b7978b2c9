/*
 * Keeps the registered main widget in a function-local QPointer, so a destroyed widget reads back
 * as null, and every query answers null while no application object exists.
 */
#include "qtu/MainWidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace qtu {

namespace {

QPointer<QWidget>& mainWidgetCell()
{
    static QPointer<QWidget> cell;
    return cell;
}

} // namespace

void setMainWidget(QWidget* widget)
{
    mainWidgetCell() = widget;
}

QWidget* mainWidget()
{
    if (QCoreApplication::instance() == nullptr)
        return nullptr;
    return mainWidgetCell().data();
}

bool hasMainWidget()
{
    return mainWidget() != nullptr;
}

} // namespace qtu
