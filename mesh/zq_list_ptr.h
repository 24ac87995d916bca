// Pooled pointer lists of mesh vertices and polylines, with the object that holds them.
#pragma once

#include "mesh/zq_list.h"

struct zqVertex;
class zqPolyLine;

// Without a pool of nodes given, each list makes its own.
template <typename E>
class zqListPtr : public zqList_With_Pool<E*> {
public:
    zqListPtr() = default;
    zqListPtr(typename ListBase<E*>::pool_type* shared_pool, void* holder)
        : zqList_With_Pool<E*>(shared_pool), owner(holder)
    {
    }

    void* owner = nullptr;
};

class zqListPtrVertex : public zqListPtr<zqVertex> {
public:
    using zqListPtr<zqVertex>::zqListPtr;
};

class zqListPtrPolyLine : public zqListPtr<zqPolyLine> {
public:
    using zqListPtr<zqPolyLine>::zqListPtr;
};
