/*
 * Defines the marker kinds; markers compare kinds by text, so these names must stay distinct.
 */
#include "ce/markers/CMarkerType.h"

namespace ce {

const CMarkerType MARKER_BREAKPOINT("BREAKPOINT");
const CMarkerType MARKER_BOOKMARK("BOOKMARK");
const CMarkerType MARKER_EXECUTED_LINE("EXECUTED_LINE");
const CMarkerType MARKER_TRACE_LINE("TRACE_LINE");
const CMarkerType MARKER_TODO("TODO");

} // namespace ce
