// Drives modal dialogs from a timer: `show` runs code that opens one or more
// modal dialogs in turn, and each action is applied to the next new modal
// widget that comes up. Whatever is still open after thirty seconds is ended,
// so a broken test fails instead of hanging.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

template <class Result>
Result driveModals(const std::function<Result()>& show,
                   std::vector<std::function<void(QWidget*)>> actions)
{
    std::size_t next = 0;
    QPointer<QWidget> last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == last || next >= actions.size())
            return;
        last = modal;
        actions[next++](modal);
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
