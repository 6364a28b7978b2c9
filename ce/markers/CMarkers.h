// The markers of one editor, by kind and by line. The set owns its markers,
// moves them with their lines as the model reports inserted and removed
// lines (it is the model's first observer), and tells its own observers of
// every marker added, about to be removed or moved.
//
// A load reports its whole text as new lines after line 0: markers keep their
// line numbers then, and those on lines the new text lacks are removed.
//
// Only lines that hold markers have a list, so following an edit costs the
// number of markers after it, never the number of lines.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>
#include <vector>

namespace ce {

class CCodeEditModel;
class CMarker;
class CMarkerType;
class CMarkersObserver;

class CODEEDIT_EXPORT CMarkers
{
public:
    typedef std::vector<CMarker*> MarkerList;

    // Registers with the model at once.
    explicit CMarkers(CCodeEditModel* model);
    virtual ~CMarkers();
    CMarkers(const CMarkers&) = delete;
    CMarkers& operator=(const CMarkers&) = delete;

    // Observers are told in the order of registration; uregisterObserver
    // removes every registration, and one removed while the set is telling
    // is not told any more.
    void registerObserver(CMarkersObserver* observer);
    void uregisterObserver(CMarkersObserver* observer);

    // Takes the marker: it goes to the line of its LINE_NUMBER, after the
    // markers of higher or equal PRIORITY and before those of lower.
    void add(CMarker* marker);
    // Removes and deletes the first marker of the kind on the line, if any.
    void remove(const CMarkerType& type, unsigned int line);
    // Removes and deletes every marker of the kind, the newest first.
    void removeAll(const CMarkerType& type);
    // Removes and deletes every marker.
    void clear();
    // Moves a held marker to another line, at its place by priority there.
    void move(CMarker* marker, unsigned int line);

    // The first marker of the kind on the line (the one of highest priority).
    CMarker* find(const CMarkerType& type, unsigned int line) const;
    // The first marker of the kind on the nearest line after the line, or
    // null; no wrap around the end of the text.
    CMarker* findNext(const CMarkerType& type, unsigned int line) const;
    // The last marker of the kind on the nearest line before the line, or
    // null; no wrap around the start of the text.
    CMarker* findPrevious(const CMarkerType& type, unsigned int line) const;

    // The kind's markers in the order they were added.
    const MarkerList& getMarkers(const CMarkerType& type) const;
    // The line's markers, highest priority first (empty for a line without).
    const MarkerList& getMarkersAt(unsigned int line) const;

    // The model says, just before it reports inserted or removed lines,
    // whether the change began after the start of the reported line, so
    // that line keeps its own text: its markers then stay on it. Otherwise
    // they move with the line's text (or go when the line is removed).
    void setLineStays(bool stays);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ce
