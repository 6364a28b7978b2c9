// A breakpoint's state, as a host passes it when it inserts a breakpoint; the
// model turns it into the marker's DISABLED or INVALID flag.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CMarkerName.h"

namespace ce {

class CODEEDIT_EXPORT CBreakpointType : public CMarkerName<CBreakpointType>
{
public:
    using CMarkerName::CMarkerName;
};

CODEEDIT_EXPORT extern const CBreakpointType BREAKPOINT_ENABLED;  // "ENABLED"
CODEEDIT_EXPORT extern const CBreakpointType BREAKPOINT_DISABLED; // "DISABLED"
CODEEDIT_EXPORT extern const CBreakpointType BREAKPOINT_INVALID;  // "INVALID"

} // namespace ce
