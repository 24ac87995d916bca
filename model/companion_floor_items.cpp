#include "model/companion_floor_items.h"

#include <cmath>

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "design/steel_design_state.h"
#include "files/model_snapshot.h"
#include "floor/column_stack_build.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "floor/load_case_store.h"
#include "model/floor_tables.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/point_finders.h"
#include "model/section_lookup.h"
#include "model/wall_tables.h"
#include "results/solution_flags.h"
#include "walls/wall_panel_removal.h"

namespace {

// Drops the rows with a mark above 0 from the store of all cases, keeping the order of the rest.
template <typename Load, typename Mark>
void drop_generated(Load* store, int32_t slot, Mark mark)
{
    if (!store)
        return;
    int64_t read = 0;
    int64_t write = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c) {
        const int32_t count = blc_load_counts[slot][c];
        int32_t kept = 0;
        for (int32_t k = 0; k < count; ++k, ++read) {
            if (mark(store[read]) > 0)
                continue;
            if (write != read)
                store[write] = store[read];
            ++write;
            ++kept;
        }
        blc_load_counts[slot][c] = kept;
    }
}

template <size_t N>
bool holds(const int32_t (&joints)[N], int32_t count, int32_t n)
{
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(N); ++i)
        if (joints[i] == n)
            return true;
    return false;
}

bool member_lists_joint(int32_t member, int32_t joint, bool& failed)
{
    int32_t joints[1024];
    int32_t count = 1024;
    error_id = 0;
    get_member_node_list(member, joints, &count);
    if (error_id != 0) {
        failed = true;
        return false;
    }
    for (int32_t i = 0; i < count; ++i)
        if (joints[i] == joint)
            return true;
    return false;
}

int32_t section_kind(int32_t member)
{
    int32_t type = 0;
    int32_t index = 0;
    int32_t kind = 0;
    get_member_section(nullptr, member, &type, &index, &kind, nullptr);
    return kind;
}

bool in_rigid_diaphragm_plane(const joint_record& joint)
{
    if (joint.diaphragm_state == 1)
        return false;
    const double tolerance = merge_tolerance_current();
    for (int32_t i = 1; i <= rigid_diaphragm_count; ++i) {
        const int32_t other = rigid_diaphragm_joint[i];
        if (other < 1 || other > joint_count)
            continue;
        const joint_record& plane = joint_data[other - 1];
        const int32_t axis = rigid_diaphragm_plane[i];
        const double a = axis == 'X' ? joint.z : axis == 'Y' ? joint.x : joint.y;
        const double b = axis == 'X' ? plane.z : axis == 'Y' ? plane.x : plane.y;
        if (std::fabs(a - b) <= tolerance)
            return true;
    }
    return false;
}

// Whether the model's own items keep generated joint `n`; `failed` when a member's joint list
// could not be made, in which case the joint goes at once.
bool joint_kept(int32_t n, bool& failed)
{
    for (int32_t m = 0; m < member_count; ++m) {
        const member_record& member = bm_data[m];
        if (member.companion_link >= 1)
            continue;
        if (member.i_joint == n || member.j_joint == n)
            return true;
        if (member.physical || section_kind(m) == 91) {
            if (member_lists_joint(m, n, failed))
                return true;
            if (failed)
                return false;
        }
    }
    if (in_rigid_diaphragm_plane(joint_data[n - 1]))
        return true;
    for (int32_t s = 0; s < solid_count; ++s)
        if (holds(solid_data[s].corners, 8, n))
            return true;
    return false;
}

}  // namespace

void purge_companion_loads()
{
    store_current_blc_loads(blc_joint_loads);
    store_current_blc_loads(blc_point_loads);
    store_current_blc_loads(blc_direct_dist_loads);
    drop_generated(all_node_loads, blc_joint_loads, [](const node_load_record& l) { return l.companion_link; });
    drop_generated(all_point_loads, blc_point_loads, [](const point_load_record& l) { return l.companion_link; });
    drop_generated(all_direct_dist_loads, blc_direct_dist_loads,
                   [](const direct_dist_load_record& l) { return l.companion_link; });
    drop_generated(all_area_loads, blc_area_loads, [](const area_load_record& l) { return l.int_after_joints; });
    load_current_blc_loads(blc_joint_loads);
    load_current_blc_loads(blc_point_loads);
    load_current_blc_loads(blc_direct_dist_loads);
    load_current_blc_loads(blc_area_loads);
}

void delete_companion_members()
{
    for (int32_t m = 0; bm_data && m < member_count;) {
        if (bm_data[m].companion_link > 0) {
            bm_data[m].companion_link = 0;
            if (delete_member(m + 1))
                continue;
        }
        ++m;
    }
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* floor = floor_plan_table[f];
        if (!floor || floor->inactive)
            continue;
        for (int32_t b = 0; b < floor->beam_count; ++b)
            floor->beams[b].link_3d = 0;
        for (int32_t c = 0; c < floor->column_count; ++c)
            floor->columns[c].link_3d = 0;
    }
}

void clear_companion_wall_panel_joints()
{
    wall_panel_free_mesh();
    for (int32_t w = 0; wallPanel && w < wall_panel_count; ++w)
        for (int32_t i = 0; i < wallPanel[w].node_count && i < 4; ++i)
            wallPanel[w].corner_joints[i] = 0;
}

void delete_companion_plates()
{
    for (int32_t p = 0; plate_data && p < plate_count;) {
        if (plate_data[p].ints_after_flags[0] > 0) {
            plate_data[p].ints_after_flags[0] = 0;
            delete_frame_plate(p + 1);
            continue;
        }
        ++p;
    }
}

void delete_unattached_companion_joints()
{
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* floor = floor_plan_table[f];
        if (!floor || floor->inactive)
            continue;
        for (int32_t p = 0; p < floor->point_count; ++p)
            floor->points[p].link_3d = 0;
    }
    for (int32_t row = 0; joint_data && row < joint_count;) {
        if (joint_data[row].companion_mark < 1) {
            ++row;
            continue;
        }
        bool failed = false;
        const bool kept = joint_kept(row + 1, failed);
        joint_data[row].companion_mark = 0;
        if (!kept && delete_joint(row + 1))
            continue;
        ++row;
    }
    error_id = 0;
}

void purge_companion_items()
{
    if (!clear_results_for_edit(0))
        return;
    model_prepared = 0;
    clear_dynamic_results(0);
    delete_companion_members();
    clear_companion_wall_panel_joints();
    delete_unattached_companion_joints();
}

void refresh_companion_model()
{
    if (frame_solution_done || dynamic_results_present)
        save_model_snapshot();
    build_column_stacks();
    update_floor_model_from_members();
    free_floor_polygon_lists(2);
    steel_design_sign_state = 0;
    for (int32_t m = 0; bm_data && m < member_count; ++m)
        if (bm_data[m].companion_link != 0)
            bm_data[m].interior_joints[0] = 0;
    rigid_diaphragm_count = 0;
    purge_companion_loads();
}
