/*
 * Rethrows the exception in flight and logs its what() text, or a generic line, to Qt's warning
 * output.
 */
#include "qtu/EventGuard.h"

#include <QtGlobal>

#include <exception>

namespace qtu {

void reportCurrentException(const char* where) noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        qWarning("%s: %s", where, e.what());
    } catch (...) {
        qWarning("%s: unknown exception", where);
    }
}

} // namespace qtu
