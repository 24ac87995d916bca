#include "analysis/fnd_first_point.h"

#include "analysis/fnd_dof.h"
#include "core/alloc_failure.h"
#include "model/fnd_tables.h"

#include <cstdlib>

void find_first_supported_joint()
{
    int32_t* used = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (fnd_point_count + 1)));
    if (!used)
        alloc_failure_exit("fnd_first_point");
    point_has_support_or_wall(-1, used);
    for (int32_t i = 0; i < fnd_point_count; ++i)
        if (used[i]) {
            fnd_node_order_start = i + 1;
            break;
        }
    std::free(used);
}
