#include "floor/load_case_store.h"

#include <cstring>

#include "core/product_variant.h"
#include "model/load_lists.h"

namespace {

// Puts `count` rows of the list in place of the case's loads, shifting the later cases.
template <typename Load>
void store_case(Load* store, int32_t slot, int32_t load_case, const Load* list, int32_t count)
{
    if (!store || !list || load_case < 1 || load_case > basic_load_case_capacity)
        return;
    int64_t start = 0;
    int64_t total = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c) {
        if (c < load_case)
            start += blc_load_counts[slot][c];
        total += blc_load_counts[slot][c];
    }
    const int64_t old_count = blc_load_counts[slot][load_case];
    const int64_t others = total - old_count;
    int64_t fresh = count < 0 ? 0 : count;
    if (others + fresh > load_list_capacity)
        fresh = load_list_capacity - others < 0 ? 0 : load_list_capacity - others;
    const int64_t tail = total - start - old_count;
    if (tail > 0 && fresh != old_count)
        std::memmove(store + start + fresh, store + start + old_count,
                     static_cast<size_t>(tail) * sizeof(Load));
    if (fresh > 0)
        std::memcpy(store + start, list, static_cast<size_t>(fresh) * sizeof(Load));
    blc_load_counts[slot][load_case] = static_cast<int32_t>(fresh);
}

}  // namespace

void store_current_blc_loads(int32_t kind)
{
    const bool all = kind == 0;
    if (all || kind == blc_joint_loads) {
        store_case(all_node_loads, blc_joint_loads, cur_node_load_case, cur_node_loads,
                   cur_node_load_count);
        store_case(all_transient_node_loads, blc_transient_joint_loads, cur_node_load_case,
                   cur_transient_node_loads, cur_transient_node_load_count);
    }
    if (all || kind == blc_point_loads)
        store_case(all_point_loads, blc_point_loads, cur_point_load_case, cur_point_loads,
                   cur_point_load_count);
    if (all || kind == blc_dist_loads)
        store_case(all_dist_loads, blc_dist_loads, cur_dist_load_case, cur_dist_loads,
                   cur_dist_load_count);
    if (all || kind == blc_direct_dist_loads)
        store_case(all_direct_dist_loads, blc_direct_dist_loads, cur_direct_dist_load_case,
                   cur_direct_dist_loads, cur_direct_dist_load_count);
    const bool plates = product_variant != 1;
    if (plates && (all || kind == blc_surface_loads))
        store_case(all_surface_loads, blc_surface_loads, cur_surface_load_case,
                   cur_surface_loads, cur_surface_load_count);
    if (plates && (all || kind == blc_area_loads))
        store_case(all_area_loads, blc_area_loads, cur_area_load_case, cur_area_loads,
                   cur_area_load_count);
}
