/*
 * Counts the intrusive references to a payload and deletes the payload when the count reaches
 * zero.
 */
#include "cpp/KNotifierData.h"

namespace cpp {

KNotifierData::~KNotifierData() = default;

void intrusive_ptr_add_ref(KNotifierData* data)
{
    ++data->m_refCount;
}

void intrusive_ptr_release(KNotifierData* data)
{
    if (--data->m_refCount == 0)
        delete data;
}

} // namespace cpp
