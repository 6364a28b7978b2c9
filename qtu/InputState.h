// Key and mouse-button state at this moment, whatever the event queue holds.
//
// The virtual-key codes are the classic ones (space 32, tab 9, backspace 8,
// shift 16, control 17, alt 18; left 1, right 2, middle 4), kept for callers
// that store them. The state of shift, control and alt comes from the window
// system; the mouse buttons from the toolkit's last known state. Other keys
// cannot be asked for here and read as up.
#pragma once

#include "ce/CodeEditExport.h"

namespace qtu {

// Qt key code -> virtual-key code; 0 for keys without one.
CODEEDIT_EXPORT int toVirtualKey(int qtKey);
// Qt mouse button -> virtual-key code; 0 for other buttons.
CODEEDIT_EXPORT int toVirtualButton(int qtButton);

CODEEDIT_EXPORT bool isKeyPressed(int qtKey);
CODEEDIT_EXPORT bool isMouseButtonPressed(int qtButton);
CODEEDIT_EXPORT bool isShiftPressed();
CODEEDIT_EXPORT bool isAltPressed();
CODEEDIT_EXPORT bool isControlPressed();
CODEEDIT_EXPORT bool isLeftButtonPressed();
CODEEDIT_EXPORT bool isMidButtonPressed();
CODEEDIT_EXPORT bool isRightButtonPressed();

} // namespace qtu
