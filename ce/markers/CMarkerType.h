// A marker kind.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CMarkerName.h"

namespace ce {

class CODEEDIT_EXPORT CMarkerType : public CMarkerName<CMarkerType>
{
public:
    using CMarkerName::CMarkerName;
};

CODEEDIT_EXPORT extern const CMarkerType MARKER_BREAKPOINT;    // "BREAKPOINT"
CODEEDIT_EXPORT extern const CMarkerType MARKER_BOOKMARK;      // "BOOKMARK"
CODEEDIT_EXPORT extern const CMarkerType MARKER_EXECUTED_LINE; // "EXECUTED_LINE"
CODEEDIT_EXPORT extern const CMarkerType MARKER_TRACE_LINE;    // "TRACE_LINE"
// Defined for hosts; the editor never creates a marker of this kind.
CODEEDIT_EXPORT extern const CMarkerType MARKER_TODO; // "TODO"

} // namespace ce
