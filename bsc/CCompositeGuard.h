// Asked by an executor whether a composite command may begin.
#pragma once

#include "ce/CodeEditExport.h"

namespace bsc {

class CODEEDIT_EXPORT CCompositeGuard
{
public:
    virtual ~CCompositeGuard();
    // True allows the composite to begin.
    virtual bool CompositeAllowed() = 0;
};

} // namespace bsc
