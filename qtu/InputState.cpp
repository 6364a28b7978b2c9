/*
 * Maps Qt key and button codes to classic virtual-key numbers, and answers whether a key or button
 * is down right now. Keys are checked through their virtual code: only shift, control and alt map
 * to a modifier flag that is asked of the window system. Buttons are tested in the toolkit's
 * current button mask. Without a QGuiApplication every query reads false.
 */
#include "qtu/InputState.h"

#include <QGuiApplication>

namespace qtu {

int toVirtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return 0;
    }
}

int toVirtualButton(int qtButton)
{
    switch (qtButton) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

namespace {

bool haveGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

bool isKeyPressed(int qtKey)
{
    // Without a GUI application there is no keyboard state to query.
    if (!haveGuiApplication())
        return false;
    Qt::KeyboardModifier modifier;
    // Key_Shift gives 16 and so ShiftModifier; Key_Space gives 32 and falls to the default.
    switch (toVirtualKey(qtKey)) {
    case 16:
        modifier = Qt::ShiftModifier;
        break;
    case 17:
        modifier = Qt::ControlModifier;
        break;
    case 18:
        modifier = Qt::AltModifier;
        break;
    default:
        return false; // no window system here reports single keys
    }
    // queryKeyboardModifiers asks the window system now, not the state of the last handled event.
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

bool isMouseButtonPressed(int qtButton)
{
    // Only left, right and middle pass; for them the Qt value is itself a MouseButton flag.
    if (!haveGuiApplication() || toVirtualButton(qtButton) == 0)
        return false;
    return QGuiApplication::mouseButtons().testFlag(Qt::MouseButton(qtButton));
}

bool isShiftPressed()
{
    return isKeyPressed(Qt::Key_Shift);
}

bool isAltPressed()
{
    return isKeyPressed(Qt::Key_Alt);
}

bool isControlPressed()
{
    return isKeyPressed(Qt::Key_Control);
}

bool isLeftButtonPressed()
{
    return isMouseButtonPressed(Qt::LeftButton);
}

bool isMidButtonPressed()
{
    return isMouseButtonPressed(Qt::MiddleButton);
}

bool isRightButtonPressed()
{
    return isMouseButtonPressed(Qt::RightButton);
}

} // namespace qtu
