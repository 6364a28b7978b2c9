// What of the model only the library's own commands use. A host that held
// the notifications could switch off every repaint, so this stays out of
// the installed interface.
#pragma once

namespace ce {

class CCodeEditModel;

class CCodeEditModelInternals
{
public:
    // While a hold is open, the observers hear that the data changed, and
    // where the cursor went, once: when the last hold is released (new and
    // removed lines they hear of as they happen). A command that makes many
    // changes holds them, so that the view looks at what is shown once.
    static void holdNotifications(CCodeEditModel& model);
    static void releaseNotifications(CCodeEditModel& model);
};

} // namespace ce
