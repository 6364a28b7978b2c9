// Keeps mouse input away from the whole application while a long operation
// processes events: from construction to destruction, mouse clicks, double
// clicks and context-menu requests reach no widget, and every timer fires at
// most once. Keys and mouse moves pass.
#pragma once

#include "ce/CodeEditExport.h"

#include <memory>

namespace qtu {

class CODEEDIT_EXPORT CInputBlocker
{
public:
    CInputBlocker();
    ~CInputBlocker();
    CInputBlocker(const CInputBlocker&) = delete;
    CInputBlocker& operator=(const CInputBlocker&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qtu
