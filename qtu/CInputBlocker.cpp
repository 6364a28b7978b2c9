/*
 * Blocks mouse clicks and context menus across the whole application by installing Impl, a
 * QObject, as an event filter on the application object for as long as the blocker lives.
 */
#include "qtu/CInputBlocker.h"

#include "qtu/EventGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include <set>

namespace qtu {

struct CODEEDIT_HIDDEN CInputBlocker::Impl : QObject
{
    std::set<int> firedTimers;

    Impl()
    {
        // When no application object exists yet, nothing is filtered.
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    // QObject's destructor takes the filter out of the application.

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Timer: {
            bool swallow = false;
            guarded("CInputBlocker::eventFilter", [&] {
                const int id = static_cast<QTimerEvent*>(event)->timerId();
                // insert reports false for an id already in the set, so a timer's first event
                // passes and every later event with the same id is swallowed.
                swallow = !firedTimers.insert(id).second;
            });
            return swallow;
        }
        default:
            return false;
        }
    }
};

CInputBlocker::CInputBlocker() : d(new Impl) {}

CInputBlocker::~CInputBlocker() = default;

} // namespace qtu
