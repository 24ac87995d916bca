#include "analysis/frame_joint_kinds.h"

#include "core/alloc_failure.h"
#include "model/frame_tables.h"

#include <cstdlib>

int32_t* node_calc_order = nullptr;

namespace {
void mark(int32_t* kinds, int32_t number, int32_t kind)
{
    if (number < 1 || number > joint_count)
        return;
    int32_t& slot = kinds[number - 1];
    if (kind == joint_framed || slot == joint_unused)
        slot = kind;
}
}

void number_boundary_codes(int32_t joint, int32_t* kinds)
{
    if (joint != -1 || !kinds)
        return;
    for (int32_t i = 0; i < joint_count; ++i)
        kinds[i] = joint_unused;
    for (int32_t m = 0; bm_data && m < member_count; ++m) {
        mark(kinds, bm_data[m].i_joint, joint_framed);
        mark(kinds, bm_data[m].j_joint, joint_framed);
    }
    for (int32_t p = 0; plate_data && p < plate_count; ++p)
        for (int32_t corner : plate_data[p].corners)
            mark(kinds, corner, joint_framed);
    for (int32_t s = 0; solid_data && s < solid_count; ++s)
        for (int32_t corner : solid_data[s].corners)
            mark(kinds, corner, joint_solids_only);
}

void natural_node_calc_order()
{
    std::free(node_calc_order);
    node_calc_order = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (joint_count + 10)));
    if (!node_calc_order)
        alloc_failure_exit("pwave");
    for (int32_t i = 0; i < joint_count; ++i)
        node_calc_order[i] = i + 1;
}
