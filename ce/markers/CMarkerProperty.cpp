/*
 * Defines the shared property names that markers and the marker set read and write.
 */
#include "ce/markers/CMarkerProperty.h"

namespace ce {

const CMarkerProperty PROPERTY_PRIORITY("PRIORITY");
const CMarkerProperty PROPERTY_LINE_NUMBER("LINE_NUMBER");
const CMarkerProperty PROPERTY_DISABLED("DISABLED");
const CMarkerProperty PROPERTY_INVALID("INVALID");
const CMarkerProperty PROPERTY_TOOLTIP("TOOLTIP");

} // namespace ce
