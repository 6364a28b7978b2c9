// Drives modal dialogs from a timer: `show` runs code that opens one or more
// modal dialogs in turn, and each action is applied to the next modal window
// that is shown. A window is known by its showing, not by its address: a
// dialog built where the previous one stood, or the same dialog shown again,
// is a new one to act on. Whatever is still open after thirty seconds is
// ended, so a broken test fails instead of hanging.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Notes every showing of a modal window, in order, while it lives.
class ModalShowings : public QObject
{
public:
    ModalShowings() { QApplication::instance()->installEventFilter(this); }
    ~ModalShowings() override { QApplication::instance()->removeEventFilter(this); }

    // The windows shown and not yet acted on; null once a window is gone.
    std::deque<QPointer<QWidget>> pending;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow() && widget->isModal())
                pending.emplace_back(widget);
        }
        return false;
    }
};

template <class Result>
Result driveModals(const std::function<Result()>& show,
                   std::vector<std::function<void(QWidget*)>> actions)
{
    std::size_t next = 0;
    ModalShowings showings;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A window that went before its turn is passed over; the count
        // below then tells.
        while (!showings.pending.empty() && showings.pending.front().isNull())
            showings.pending.pop_front();
        if (showings.pending.empty() || next >= actions.size())
            return;
        // Acted on once its own event loop runs it.
        QWidget* shown = showings.pending.front();
        if (shown != QApplication::activeModalWidget() || !shown->isVisible())
            return;
        showings.pending.pop_front();
        actions[next++](shown);
    });
    poll.start(10);
    QTimer failsafe;
    QObject::connect(&failsafe, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(-99);
    });
    failsafe.start(30000); // generous: a loaded CI machine is slow
    const Result result = show();
    EXPECT_EQ(next, actions.size()) << "not every dialog came up";
    return result;
}
