#include "analysis/joint_distance.h"

#include <cmath>

#include "model/frame_tables.h"

void joint_distance(int32_t a, int32_t b, double* distance)
{
    *distance = 0.0;
    if (!joint_data || a < 1 || b < 1 || a > joint_count || b > joint_count)
        return;
    const joint_record& p = joint_data[a - 1];
    const joint_record& q = joint_data[b - 1];
    *distance = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
}
