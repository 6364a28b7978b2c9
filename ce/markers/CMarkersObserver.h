// What the marker set tells of its markers. It calls after its lists are up
// to date, so an observer may read them (or change them) from a call. Every
// operation has an empty body.
#pragma once

#include "ce/CodeEditExport.h"

namespace ce {

class CMarker;

class CODEEDIT_EXPORT CMarkersObserver
{
public:
    virtual ~CMarkersObserver() = default;

    virtual void notifyAddMarker(CMarker* marker) { (void)marker; }
    // The marker has left the set and is deleted when the call returns.
    virtual void notifyBeforeRemoveMarker(CMarker* marker) { (void)marker; }
    // The marker's LINE_NUMBER changed.
    virtual void notifyMoveMarker(CMarker* marker) { (void)marker; }
};

} // namespace ce
