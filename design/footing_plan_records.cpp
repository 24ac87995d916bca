#include "design/footing_plan_records.h"

footing_plan_record footing_plan_records[fnd_point_support_capacity];
int32_t footing_record_count = 0;

void init_footing_plan_record(footing_plan_record* record)
{
    if (!record)
        return;
    *record = footing_plan_record{-1, 0, -1.0, -1.0, 0.0, 0.0};
}
