/*
 * Defines the three breakpoint states a host can pass, each built from the name it carries.
 */
#include "ce/markers/CBreakpointType.h"

namespace ce {

const CBreakpointType BREAKPOINT_ENABLED("ENABLED");
const CBreakpointType BREAKPOINT_DISABLED("DISABLED");
const CBreakpointType BREAKPOINT_INVALID("INVALID");

} // namespace ce
