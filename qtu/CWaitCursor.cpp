/*
 * Pushes a wait override cursor only with a main widget in a GUI application, and pops it on
 * destruction only if pushed.
 */
#include "qtu/CWaitCursor.h"

#include "qtu/MainWidget.h"

#include <QCursor>
#include <QGuiApplication>

namespace qtu {

CWaitCursor::CWaitCursor()
{
    if (hasMainWidget() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    if (m_set && QCoreApplication::instance() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace qtu
