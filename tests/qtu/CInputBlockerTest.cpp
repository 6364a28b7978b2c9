/*
 * Checks that a CInputBlocker, while it exists, swallows mouse clicks, double clicks and context
 * menu requests but lets typing through, and that blocking stops once it is destroyed. A second
 * test shows that a repeating timer fires only once during the blocker's life and runs normally
 * afterwards.
 */
#include "qtu/CInputBlocker.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the context menu events that reach it, so the test can tell whether the blocker ate one.
class ContextMenuCounter : public QWidget
{
public:
    int requests = 0;

protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++requests; }
};

} // namespace

TEST(InputBlocker, EatsClicksAndContextMenusLetsKeysThrough)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("Go", &window);
    auto* edit = new QLineEdit(&window);
    // Made without a parent; addWidget places it in the window, which then owns it.
    auto* menuTarget = new ContextMenuCounter;
    layout->addWidget(button);
    layout->addWidget(edit);
    layout->addWidget(menuTarget);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));

    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::sendEvent(menuTarget, &menuRequest);
    ASSERT_EQ(clicks.count(), 1); // the harness does deliver clicks
    ASSERT_EQ(menuTarget->requests, 1);
    {
        qtu::CInputBlocker blocker;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseDClick(button, Qt::LeftButton);
        QApplication::sendEvent(menuTarget, &menuRequest);
        edit->setFocus();
        QTest::keyClicks(edit, "abc");
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(menuTarget->requests, 1);
        EXPECT_EQ(edit->text(), "abc");
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2); // the filter is gone with the blocker
}

TEST(InputBlocker, RepeatingTimerFiresOnceWhileBlocked)
{
    QTimer timer;
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(5);
    {
        qtu::CInputBlocker blocker;
        // The timer's period is 5 ms, so 100 ms would bring many timeouts, yet exactly one arrives
        // while the blocker lives.
        QTest::qWait(100);
        EXPECT_EQ(fired, 1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 2; }, 20000));
}
