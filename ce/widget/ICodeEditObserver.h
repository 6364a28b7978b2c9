// What a host hears of the editor: before and after every command that runs
// through CCodeEdit::Execute, and every marker added, about to be removed or
// moved. Every operation has an empty body.
#pragma once

#include "ce/CodeEditExport.h"

namespace bsc {
class CCommand;
}

namespace ce {

class CCodeEdit;
class CMarker;

struct CODEEDIT_EXPORT ICodeEditObserver
{
    virtual ~ICodeEditObserver() = default;

    virtual void notifyCursorPositionChanged(CCodeEdit* edit) { (void)edit; }
    virtual void notifyAddMarker(CCodeEdit* edit, CMarker* marker)
    {
        (void)edit;
        (void)marker;
    }
    virtual void notifyBeforeRemoveMarker(CCodeEdit* edit, CMarker* marker)
    {
        (void)edit;
        (void)marker;
    }
    virtual void notifyMoveMarker(CCodeEdit* edit, CMarker* marker)
    {
        (void)edit;
        (void)marker;
    }
    virtual void notifyBeforeCommandExecute(CCodeEdit* edit, bsc::CCommand* command)
    {
        (void)edit;
        (void)command;
    }
    virtual void notifyAfterCommandExecute(CCodeEdit* edit, bsc::CCommand* command)
    {
        (void)edit;
        (void)command;
    }
};

} // namespace ce
