// The kernel handle table shared by files, searches, mutexes and (later) processes. Each kind
// derives from kernel_object; CloseHandle drops the table's reference, and the object goes when
// its last handle does. Handle numbers are never reused, so a stale one finds nothing.
#pragma once

#include "platform/system.h"

#include <memory>

struct kernel_object {
    virtual ~kernel_object() = default;
    // WaitForSingleObject on this object. Objects that cannot be waited on keep the default,
    // which fails with ERROR_INVALID_HANDLE as the platform does for them.
    virtual DWORD wait(DWORD milliseconds);
};

// A new handle for `object` (several handles may share one object).
HANDLE plat_add_handle(std::shared_ptr<kernel_object> object);

// The object behind `handle`, or null (GetLastError is then ERROR_INVALID_HANDLE).
std::shared_ptr<kernel_object> plat_handle_object(HANDLE handle);

// The object behind `handle` when it is of kind T; else null with ERROR_INVALID_HANDLE. The
// pointer stays valid until the handle is closed.
template <class T>
T* plat_handle_as(HANDLE handle)
{
    std::shared_ptr<kernel_object> object = plat_handle_object(handle);
    T* typed = dynamic_cast<T*>(object.get());
    if (object && !typed)
        SetLastError(ERROR_INVALID_HANDLE);
    return typed;
}
