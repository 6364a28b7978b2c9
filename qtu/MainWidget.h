// The host application's main widget. Qt 6 keeps none of its own, so the host
// registers it here; the library asks for it before it shows message boxes,
// raises windows or changes the cursor.
#pragma once

#include "ce/CodeEditExport.h"

class QWidget;

namespace qtu {

// Registers (or, with null, forgets) the main widget. The widget is watched:
// once it is destroyed the application has no main widget any more.
CODEEDIT_EXPORT void setMainWidget(QWidget* widget);

// The registered main widget, or null when none is set, it was destroyed, or
// no application object exists.
CODEEDIT_EXPORT QWidget* mainWidget();

// True when the application object exists and its main widget is set.
CODEEDIT_EXPORT bool hasMainWidget();

} // namespace qtu
