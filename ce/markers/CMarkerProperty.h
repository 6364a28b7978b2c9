// The name of a marker property. A marker keeps flags, unsigned numbers and
// texts in separate maps, so one name may hold a value of each kind.
#pragma once

#include "ce/CodeEditExport.h"
#include "ce/markers/CMarkerName.h"

namespace ce {

class CODEEDIT_EXPORT CMarkerProperty : public CMarkerName<CMarkerProperty>
{
public:
    using CMarkerName::CMarkerName;
};

// Unsigned: the order of the markers of one line, higher first; read with
// the default DEFAULT_MARKER_PRIORITY.
CODEEDIT_EXPORT extern const CMarkerProperty PROPERTY_PRIORITY; // "PRIORITY"
// Unsigned: the 1-based line the marker stands on; 0 means not set.
CODEEDIT_EXPORT extern const CMarkerProperty PROPERTY_LINE_NUMBER; // "LINE_NUMBER"
// Flags of a breakpoint.
CODEEDIT_EXPORT extern const CMarkerProperty PROPERTY_DISABLED; // "DISABLED"
CODEEDIT_EXPORT extern const CMarkerProperty PROPERTY_INVALID;  // "INVALID"
// Text: the marker's tool tip.
CODEEDIT_EXPORT extern const CMarkerProperty PROPERTY_TOOLTIP; // "TOOLTIP"

const unsigned int DEFAULT_MARKER_PRIORITY = 5;

} // namespace ce
