/*
 * Defines the executor interface's constructor and destructor out of line; there is no other code.
 */
#include "bsc/CExecutor.h"

namespace bsc {

CExecutor::CExecutor() = default;

CExecutor::~CExecutor() = default;

} // namespace bsc
