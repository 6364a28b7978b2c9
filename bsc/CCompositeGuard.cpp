/*
 * Defines the guard interface's virtual destructor out of line; there is no other code.
 */
#include "bsc/CCompositeGuard.h"

namespace bsc {

CCompositeGuard::~CCompositeGuard() = default;

} // namespace bsc
