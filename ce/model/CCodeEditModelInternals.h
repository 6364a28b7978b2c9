// What of the model only the library's own commands use. A host that held
// the notifications could switch off every repaint, so this stays out of
// the installed interface.
#pragma once

#include "ce/markers/CMarkerType.h"
#include "ce/text/CPositionInText.h"
#include "ce/text/CTextRange.h"

#include <string>

namespace ce {

class CCodeEditModel;
class CMarker;

// Hears of every change of the text, and of every marker that goes with
// its line, when the text and the rows have changed and before anyone else
// (the marker set, an observer) hears of it: whatever fails after that, the
// listener knows what to take back.
class CTextChangeListener
{
public:
    virtual ~CTextChangeListener() = default;
    // Text went in: asked at `at` (blanks filled before it included in the
    // range, not in the text), standing at `range`.
    virtual void textInserted(const CPositionInText& at, const CTextRange& range,
                              const std::wstring& text, int mode) = 0;
    // Text stood at `range`; `fill` are the blanks added to reach its start.
    // The listener may take the text (it is held once).
    virtual void textDeleted(const CTextRange& fill, const CTextRange& range, std::wstring& text,
                             int mode) = 0;
    // The marker leaves the set with its line; it is deleted afterwards.
    // `shownLineChanges` is the model's count for its kind, as it was then.
    virtual void markerTaken(const CMarker& marker, unsigned shownLineChanges) = 0;
    // Whether a change that starts now belongs to the listener's own
    // (a command run inside another one).
    virtual bool learning() const = 0;
};

class CCodeEditModelInternals
{
public:
    // While a hold is open, the observers hear that the data changed, and
    // where the cursor went, once: when the last hold is released (new and
    // removed lines they hear of as they happen). A command that makes many
    // changes holds them, so that the view looks at what is shown once.
    static void holdNotifications(CCodeEditModel& model);
    static void releaseNotifications(CCodeEditModel& model);

    // The one listener to the model's changes, null for none.
    static CTextChangeListener* changeListener(CCodeEditModel& model);
    static void setChangeListener(CCodeEditModel& model, CTextChangeListener* listener);
    // For the marker set: tells the listener of a marker taken with its line.
    static void markerTaken(CCodeEditModel& model, const CMarker& marker);

    // Counts the times the host showed or hid the executed or the trace line:
    // a marker of that kind given back by an undo must not stand beside the
    // one the host showed since (or come back after the host hid it).
    static unsigned shownLineChanges(CCodeEditModel& model, const CMarkerType& type);

    // What doInsertText does, on a text that stays the caller's: an undo
    // puts a deleted text back and keeps it until it is in, without a copy
    // (it may be a whole file's).
    static CTextRange insertText(CCodeEditModel& model, const std::wstring& text, unsigned line,
                                 unsigned column, int mode);
};

} // namespace ce
