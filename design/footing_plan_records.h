// The plan size of each footing as its design left it, one record per footing support in
// support order, with the count. The footing design fills them; plan outlines read them.
#pragma once

#include <cstdint>

#include "model/fnd_tables.h"

struct footing_plan_record {
    int32_t support_index;  // 0-based point of the footing's support
    int32_t designed;       // 1 when the design succeeded
    double length;          // along plan x, length units
    double width;           // along plan z, length units
    double ecc_x;           // pedestal offsets from the point, dimension units
    double ecc_z;
};

extern footing_plan_record footing_plan_records[fnd_point_support_capacity];
extern int32_t footing_record_count;

// Not designed and not sized.
void init_footing_plan_record(footing_plan_record* record);
