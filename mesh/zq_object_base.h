// Small base pieces of the refinement framework: the root of its list nodes, per-object extension
// slots, and a scope holder for a vertex array that a routine may have built for itself.
#pragma once

#include <cstdint>

#include "mesh/zq_dynamic_array.h"

class zqClassBase {
public:
    virtual ~zqClassBase() = default;
};

// Slots where clients keep records of their own per object. The table never owns the records.
class zqClass_Extend {
public:
    zqClass_Extend() : extensions(6) {}
    virtual ~zqClass_Extend() = default;

    // Null when the slot was never set or has been cleared.
    void* get_extension(int32_t slot) const;
    void clear_extension(int32_t slot);
    // Lengthens the table with null entries as needed.
    void set_extension(int32_t slot, void* record);

    zq_dynamic_array<void*> extensions;
};

// Deletes the array it holds on every exit path; holds nothing when the routine borrowed one.
template <typename Array>
class SafeArrayPtr {
public:
    explicit SafeArrayPtr(Array* owned = nullptr) : array(owned) {}
    virtual ~SafeArrayPtr() { delete array; }
    SafeArrayPtr(const SafeArrayPtr&) = delete;
    SafeArrayPtr& operator=(const SafeArrayPtr&) = delete;

    Array* array;
};

class ArrayPtrVertex;
using SafeArrayPtrVertex = SafeArrayPtr<ArrayPtrVertex>;
