// Keeps exceptions out of Qt's event loop: every slot, event handler and
// timer callback of the library runs its body through guarded(), which
// reports a failure on the toolkit's warning output instead of letting it
// unwind through Qt.
#pragma once

#include "ce/CodeEditExport.h"

#include <utility>

namespace qtu {

// Reports the exception being handled; call it only inside a catch block.
// `where` names the class and operation, as in "KIntSignal::slot".
CODEEDIT_EXPORT void reportCurrentException(const char* where) noexcept;

// Runs f; returns false (after reporting) when it threw.
template <class F> bool guarded(const char* where, F&& f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        reportCurrentException(where);
        return false;
    }
}

} // namespace qtu
