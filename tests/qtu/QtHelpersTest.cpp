/*
 * Checks the smaller qtu helpers: key and button codes, a press detector, the wait cursor, dialog
 * parents and icons, window searches, masks, colours and painting. Several of them read the main
 * widget registered with qtu::setMainWidget, which is global. Each test that sets it ends with
 * setMainWidget(nullptr), so later tests start without one. Message boxes are answered through
 * driveModals, and painting is checked pixel by pixel on QImage canvases.
 */
#include "qtu/CKeyPressDetector.h"
#include "qtu/CWaitCursor.h"
#include "qtu/InputState.h"
#include "qtu/MainWidget.h"
#include "qtu/PixmapHelpers.h"
#include "qtu/WindowHelpers.h"

#include "ModalDriver.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>
#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(InputState, VirtualCodes)
{
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Space), 32);
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Tab), 9);
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Backspace), 8);
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Shift), 16);
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Control), 17);
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_Alt), 18);
    // Key_A and BackButton have no code and give 0.
    EXPECT_EQ(qtu::toVirtualKey(Qt::Key_A), 0);
    EXPECT_EQ(qtu::toVirtualButton(Qt::LeftButton), 1);
    EXPECT_EQ(qtu::toVirtualButton(Qt::RightButton), 2);
    EXPECT_EQ(qtu::toVirtualButton(Qt::MiddleButton), 4);
    EXPECT_EQ(qtu::toVirtualButton(Qt::BackButton), 0);
    EXPECT_FALSE(qtu::isKeyPressed(Qt::Key_A)); // not reported here: reads as up
    EXPECT_FALSE(qtu::isMouseButtonPressed(Qt::BackButton));
}

TEST(InputState, KeyPressDetectorOncePerPress)
{
    bool down = true;
    // The detector reads the key state through the given function; it reports true only when the
    // state goes from up to down, so a held key counts once.
    qtu::CKeyPressDetector detector(Qt::Key_Space, [&](int) { return down; });
    EXPECT_TRUE(detector.wasPressed());
    EXPECT_FALSE(detector.wasPressed());
    EXPECT_FALSE(detector.wasPressed());
    down = false;
    EXPECT_FALSE(detector.wasPressed());
    down = true;
    // Releasing the key and pressing it again gives a new report.
    EXPECT_TRUE(detector.wasPressed());
}

TEST(WaitCursor, OnlyWithMainWidgetAndOnlyItsOwn)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        qtu::CWaitCursor wait; // no main widget: nothing changes
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    auto main = std::make_unique<QWidget>();
    qtu::setMainWidget(main.get());
    {
        qtu::CWaitCursor wait;
        // With a main widget, the wait cursor is the application's override cursor for as long as
        // the guard lives.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Leaving the scope removes the override again, so no cursor is left on the stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The main widget goes away meanwhile: the cursor still comes back.
        auto wait = std::make_unique<qtu::CWaitCursor>();
        main.reset();
        wait.reset();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    qtu::setMainWidget(nullptr);
}

TEST(WindowHelpers, ParentsAndIconsWithoutMainWidget)
{
    qtu::setMainWidget(nullptr);
    QWidget given;
    // A given parent comes back unchanged; only a null one falls back to the active window.
    EXPECT_EQ(qtu::dialogParent(&given), &given);
    EXPECT_EQ(qtu::dialogParent(nullptr), QApplication::activeWindow());
    qtu::setApplicationIcon(&given); // no main widget: nothing, no crash
    qtu::setApplicationIcon(nullptr);

    QWidget main;
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    main.setWindowIcon(QIcon(icon));
    qtu::setMainWidget(&main);
    // The main widget's icon is given to the passed widget, which had none before.
    qtu::setApplicationIcon(&given);
    EXPECT_FALSE(given.windowIcon().isNull());
    qtu::setMainWidget(nullptr);
    // The test expects 0 from disableErrorDialogs here.
    EXPECT_EQ(qtu::disableErrorDialogs(), 0u);
}

// The system message shows its text as it is: markup is not interpreted.
TEST(WindowHelpers, SystemMessageShowsPlainText)
{
    const std::string text = "<b>q</b> in \"<i>a.txt</i>\"";
    const int shown =
        driveModals<int>([&] { return qtu::showSystemMessage(text, "Caption"); }, {[&](QWidget* w) {
                             auto* box = qobject_cast<QMessageBox*>(w);
                             ASSERT_NE(nullptr, box);
                             EXPECT_EQ(Qt::PlainText, box->textFormat());
                             EXPECT_EQ(QString::fromStdString(text), box->text());
                             box->close();
                         }});
    EXPECT_EQ(1, shown);
}

TEST(WindowHelpers, SearchesOwnTopLevelWindows)
{
    QWidget first, second, untitled;
    first.setWindowTitle("Velmora - top.vhd");
    second.setWindowTitle("Velmora - tb.vhd");
    auto* child = new QWidget(&first);
    child->setWindowTitle("Find");

    // The list may hold no empty entry, although the untitled top-level window is open.
    const auto titles = qtu::getWindowTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Velmora - top.vhd"), titles.end());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 0);

    auto found = qtu::findWindows(boost::regex("Velmora - .*\\.vhd"));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Velmora - tb.vhd", "Velmora - top.vhd"}));
    EXPECT_TRUE(qtu::findWindows(boost::regex("Velmora")).empty()); // whole match only

    // findChildWindow looks for the title among the parent's children; with a null parent it finds
    // the top-level window second instead.
    EXPECT_EQ(qtu::findChildWindow("Find", &first), child);
    EXPECT_EQ(qtu::findChildWindow("Find", &second), nullptr);
    EXPECT_EQ(qtu::findChildWindow("Velmora - tb.vhd", nullptr), &second);
}

TEST(PixmapHelpers, MaskClearsOnlyTheKeyGrey)
{
    // A null image gives a null mask.
    EXPECT_TRUE(qtu::createMaskImage(QImage()).isNull());
    QImage image(3, 1, QImage::Format_RGB888); // not 32 bits: converted first
    image.setPixel(0, 0, qRgb(192, 192, 192));
    // Only the exact key grey is cleared: a value one step off in blue keeps the pixel in the
    // mask.
    image.setPixel(1, 0, qRgb(192, 192, 193));
    image.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage mask = qtu::createMaskImage(image);
    EXPECT_EQ(mask.depth(), 1);
    EXPECT_EQ(mask.size(), image.size());
    EXPECT_EQ(mask.pixelIndex(0, 0), 0);
    EXPECT_EQ(mask.pixelIndex(1, 0), 1);
    EXPECT_EQ(mask.pixelIndex(2, 0), 1);
    // Index 0 is white and marks cleared pixels; index 1 is black and marks kept ones.
    EXPECT_EQ(mask.color(0), qRgb(255, 255, 255));
    EXPECT_EQ(mask.color(1), qRgb(0, 0, 0));
    EXPECT_FALSE(qtu::createMaskBitmap(image).isNull());
    EXPECT_TRUE(qtu::loadPixmap("/nonexistent/picture.png").isNull());
}

TEST(PixmapHelpers, ColoursAndChecker)
{
    // The lowest byte becomes red and the third byte blue: 0x00332211 gives 0x11, 0x22 and 0x33.
    EXPECT_EQ(qtu::fromColorRef(0x00332211u), QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(qtu::activeCaptionColor().isValid());

    // Two pattern colours show that the pattern colour is used as given.
    for (const QColor& pattern : {QColor(Qt::black), QColor(Qt::blue)}) {
        QImage canvas(40, 40, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        {
            QPainter painter(&canvas);
            // Fills the 34 by 34 area whose corner is (3, 4) with the pattern colour and white.
            qtu::fillCheckered(&painter, 3, 4, 34, 34, pattern, Qt::white);
        }
        // From the area's corner: even x + y shows the background, odd the pattern.
        EXPECT_EQ(canvas.pixelColor(3, 4), QColor(Qt::white));
        EXPECT_EQ(canvas.pixelColor(4, 4), pattern);
        EXPECT_EQ(canvas.pixelColor(3 + 33, 4), pattern); // across the 32-pixel tile
        // (0, 0) lies outside the area and keeps the green fill.
        EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::green));
    }

    QImage canvas(10, 10, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setBackground(Qt::black);
    const QPen pen(Qt::red);
    painter.setPen(pen);
    qtu::drawFocusRect(&painter, QRect(0, 0, 10, 10));
    // The caller's pen is back in place after drawing.
    EXPECT_EQ(painter.pen(), pen);
    painter.end();
    int white = 0, red = 0; // white dots on a dark background, never the caller's pen
    for (int x = 0; x < 10; ++x) {
        white += canvas.pixelColor(x, 0) == QColor(Qt::white);
        red += canvas.pixelColor(x, 0) == QColor(Qt::red);
    }
    EXPECT_GT(white, 0);
    EXPECT_EQ(red, 0);
    // A null painter is accepted and nothing is drawn.
    qtu::drawFocusRect(nullptr, QRect());
}
