/*
 * Out-of-line defaulted constructor and virtual destructor for the empty regions holder.
 */
#include "ce/text/CTextRegions.h"

namespace ce {

CTextRegions::CTextRegions() = default;
CTextRegions::~CTextRegions() = default;

} // namespace ce
