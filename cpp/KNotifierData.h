// Payload of a notification: a reference-counted object that travels by
// intrusive pointer, so a notifier's subscribers share one payload.
//
// The count is a plain integer: a payload and every pointer to it belong to
// one thread.
#pragma once

#include "ce/CodeEditExport.h"

#include <boost/intrusive_ptr.hpp>

namespace cpp {

class CODEEDIT_EXPORT KNotifierData
{
public:
    KNotifierData() = default;
    // A copy is a new object: it starts with no references of its own.
    KNotifierData(const KNotifierData&) : m_refCount(0) {}
    KNotifierData& operator=(const KNotifierData&) { return *this; }
    virtual ~KNotifierData();

    int refCount() const { return m_refCount; }

private:
    friend CODEEDIT_EXPORT void intrusive_ptr_add_ref(KNotifierData* data);
    friend CODEEDIT_EXPORT void intrusive_ptr_release(KNotifierData* data);

    int m_refCount = 0;
};

CODEEDIT_EXPORT void intrusive_ptr_add_ref(KNotifierData* data);
// Deletes the payload through its virtual destructor when the last
// reference goes.
CODEEDIT_EXPORT void intrusive_ptr_release(KNotifierData* data);

// The argument of a notification; null is allowed.
using KNotifierDataPtr = boost::intrusive_ptr<KNotifierData>;

} // namespace cpp
