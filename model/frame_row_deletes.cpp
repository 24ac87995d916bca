#include "model/frame_row_deletes.h"

#include <cstring>

#include "analysis/dynamic_results.h"
#include "core/progress.h"
#include "floor/floor_plans.h"
#include "floor/load_case_store.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/program_links.h"
#include "model/view_notices.h"
#include "model/wall_tables.h"
#include "platform/windows.h"
#include "results/solution_flags.h"
#include "walls/wall_panel_geometry.h"
#include "walls/wall_panel_removal.h"

int32_t model_prepared = 0;
int32_t floor_created_case_count = 0;

namespace {

template <typename Row>
void close_gap(Row* rows, int32_t row, int32_t count_before)
{
    if (row + 1 < count_before)
        std::memmove(&rows[row], &rows[row + 1], sizeof(Row) * static_cast<size_t>(count_before - row - 1));
}

// Runs `edit` over every row of a working list and of the store of all cases; a row for which it
// returns true is removed, and the store's per-case count drops with it.
template <typename Load, typename Edit>
void edit_loads(Load* list, int32_t& list_count, Load* store, int32_t slot, Edit edit)
{
    int32_t kept = 0;
    for (int32_t i = 0; list && i < list_count; ++i) {
        if (edit(list[i]))
            continue;
        if (kept != i)
            list[kept] = list[i];
        ++kept;
    }
    if (list)
        list_count = kept;
    if (!store)
        return;
    int64_t read = 0;
    int64_t write = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c) {
        const int32_t count = blc_load_counts[slot][c];
        int32_t case_kept = 0;
        for (int32_t k = 0; k < count; ++k, ++read) {
            if (edit(store[read]))
                continue;
            if (write != read)
                store[write] = store[read];
            ++write;
            ++case_kept;
        }
        blc_load_counts[slot][c] = case_kept;
    }
}

// A reference to joint/member n removed: true when it pointed at n, and later ones drop by one.
bool drops_reference(int32_t& ref, int32_t n)
{
    if (ref == n)
        return true;
    if (ref > n)
        --ref;
    return false;
}

void lower_above(int32_t& ref, int32_t n)
{
    if (ref > n)
        --ref;
}

bool member_uses_joint(const member_record& m, int32_t n)
{
    return m.i_joint == n || m.j_joint == n;
}

template <size_t N>
bool holds(const int32_t (&joints)[N], int32_t count, int32_t n)
{
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(N); ++i)
        if (joints[i] == n)
            return true;
    return false;
}

// The refusals of delete_joint, tested before anything changes.
bool joint_may_go(int32_t n)
{
    if (joint_data[n - 1].companion_mark > 0)
        return false;
    for (int32_t m = 0; m < member_count; ++m) {
        const member_record& member = bm_data[m];
        // A member that would have to go with the joint but cannot keeps the joint too.
        if (member.companion_link > 0 && member_uses_joint(member, n))
            return false;
        if (attached_to_floor && member.companion_link > 0 && member.k_joint == n)
            return false;
    }
    if (attached_to_floor)
        for (int32_t w = 0; wallPanel && w < wall_panel_count; ++w)
            if (wall_panel_has_active_floor(w) && holds(wallPanel[w].corner_joints, wallPanel[w].node_count, n))
                return false;
    return true;
}

void remove_joint_row(int32_t n)
{
    const int32_t row = n - 1;
    close_gap(joint_data, row, joint_count);
    close_gap(node_label, row, joint_count);
    --joint_count;
    view_flags_row_removed(view_flags_points, row, joint_count);
}

void renumber_boundaries(int32_t n)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < boundary_record_count; ++i) {
        boundary_record record = boundary_codes[i];
        if (record.joint == n)
            continue;
        lower_above(record.joint, n);
        for (int32_t& code : record.codes) {
            if (code == -n)
                code = 0;
            else if (code < -n)
                ++code;
        }
        boundary_codes[kept++] = record;
    }
    boundary_record_count = kept;
}

void renumber_rigid_diaphragms(int32_t n)
{
    int32_t kept = 0;
    for (int32_t i = 1; i <= rigid_diaphragm_count; ++i) {
        if (rigid_diaphragm_joint[i] == n)
            continue;
        ++kept;
        rigid_diaphragm_joint[kept] = rigid_diaphragm_joint[i] > n ? rigid_diaphragm_joint[i] - 1
                                                                   : rigid_diaphragm_joint[i];
        rigid_diaphragm_plane[kept] = rigid_diaphragm_plane[i];
        rigid_diaphragm_kind[kept] = rigid_diaphragm_kind[i];
        rigid_diaphragm_active[kept] = rigid_diaphragm_active[i];
    }
    rigid_diaphragm_count = kept;
}

void renumber_joint_loads(int32_t n)
{
    edit_loads(cur_node_loads, cur_node_load_count, all_node_loads, blc_joint_loads,
               [n](node_load_record& load) { return drops_reference(load.joint, n); });
    edit_loads(cur_transient_node_loads, cur_transient_node_load_count, all_transient_node_loads,
               blc_transient_joint_loads,
               [n](node_load_record& load) { return drops_reference(load.joint, n); });
    auto area = [n](area_load_record& load) {
        if (holds(load.joints, 4, n))
            return true;
        for (int32_t& joint : load.joints)
            lower_above(joint, n);
        return false;
    };
    edit_loads(cur_area_loads, cur_area_load_count, all_area_loads, blc_area_loads, area);
}

void remove_elements_of_joint(int32_t n)
{
    for (int32_t m = 0; m < member_count; ++m)
        if (bm_data[m].k_joint == n)
            bm_data[m].k_joint = 0;
    for (int32_t m = 0; m < member_count;)
        if (member_uses_joint(bm_data[m], n) && delete_member(m + 1))
            continue;
        else
            ++m;
    for (int32_t m = 0; m < member_count; ++m) {
        lower_above(bm_data[m].i_joint, n);
        lower_above(bm_data[m].j_joint, n);
        lower_above(bm_data[m].k_joint, n);
    }
    for (int32_t p = 0; p < plate_count;)
        if (holds(plate_data[p].corners, 4, n))
            delete_frame_plate(p + 1);
        else
            ++p;
    for (int32_t p = 0; p < plate_count; ++p)
        for (int32_t& corner : plate_data[p].corners)
            lower_above(corner, n);
    for (int32_t w = 0; wallPanel && w < wall_panel_count;)
        if (!wall_panel_inactive(w) && holds(wallPanel[w].corner_joints, 4, n) && wall_panel_remove(w + 1))
            continue;
        else
            ++w;
    for (int32_t w = 0; wallPanel && w < wall_panel_count; ++w)
        for (int32_t& corner : wallPanel[w].corner_joints)
            lower_above(corner, n);
    for (int32_t s = 0; s < solid_count;)
        if (holds(solid_data[s].corners, 8, n))
            delete_solid(s + 1);
        else
            ++s;
    for (int32_t s = 0; s < solid_count; ++s)
        for (int32_t& corner : solid_data[s].corners)
            lower_above(corner, n);
}

// An offset below -0.1 names member trunc(-value).
void renumber_offset(double& offset, int32_t n)
{
    if (offset >= -0.1)
        return;
    const auto m = static_cast<int32_t>(-offset);
    if (m == n)
        offset = 0.0;
    else if (m > n)
        offset += 1.0;
}

void renumber_member_loads(int32_t n)
{
    auto point = [n](point_load_record& load) {
        return load.int_two == 2 && drops_reference(load.member, n);
    };
    edit_loads(cur_point_loads, cur_point_load_count, all_point_loads, blc_point_loads, point);
    edit_loads(cur_dist_loads, cur_dist_load_count, all_dist_loads, blc_dist_loads,
               [n](dist_load_record& load) { return drops_reference(load.member, n); });
    auto direct = [n](direct_dist_load_record& load) {
        return load.int_two == 2 && drops_reference(load.member, n);
    };
    edit_loads(cur_direct_dist_loads, cur_direct_dist_load_count, all_direct_dist_loads,
               blc_direct_dist_loads, direct);
}

void renumber_material(int32_t& material, int32_t index)
{
    if (material == index)
        material = 0;
    else if (material > index)
        --material;
}

void renumber_floor_materials(int32_t type, int32_t index)
{
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* floor = floor_plan_table[f];
        if (!floor)
            continue;
        for (int32_t b = 0; b < floor->beam_count; ++b)
            if (floor->beams[b].material_type == type)
                renumber_material(floor->beams[b].material_index, index);
        for (int32_t c = 0; c < floor->column_count; ++c)
            if (floor->columns[c].material_type == type)
                renumber_material(floor->columns[c].material_index, index);
    }
}

}  // namespace

int32_t delete_joint(int32_t n)
{
    if (!joint_data || n < 1 || n > joint_count || !joint_may_go(n))
        return 0;
    remove_joint_row(n);
    renumber_boundaries(n);
    // Renumbered attached or not: a stale entry would name the next joint.
    renumber_rigid_diaphragms(n);
    renumber_joint_loads(n);
    remove_elements_of_joint(n);
    model_prepared = 0;
    clear_results_for_edit(2);
    clear_dynamic_results(0);
    return 1;
}

int32_t delete_member(int32_t n)
{
    if (!bm_data || n < 1 || n > member_count || bm_data[n - 1].companion_link > 0)
        return 0;
    const int32_t row = n - 1;
    close_gap(bm_data, row, member_count);
    close_gap(aisc_parms, row, member_count);
    --member_count;
    view_flags_row_removed(view_flags_beams, row, member_count);
    for (int32_t m = 0; m < member_count; ++m) {
        renumber_offset(bm_data[m].i_offset, n);
        renumber_offset(bm_data[m].j_offset, n);
    }
    renumber_member_loads(n);
    return 1;
}

int32_t delete_frame_plate(int32_t n)
{
    if (!plate_data || n < 1 || n > plate_count)
        return 0;
    const int32_t row = n - 1;
    close_gap(plate_data, row, plate_count);
    --plate_count;
    view_flags_row_removed(view_flags_plates, row, plate_count);
    auto surface = [n](surface_load_record& load) {
        return load.element_kind == surface_on_plate && drops_reference(load.element, n);
    };
    edit_loads(cur_surface_loads, cur_surface_load_count, all_surface_loads, blc_surface_loads, surface);
    return 1;
}

int32_t delete_solid(int32_t n)
{
    if (!solid_data || n < 1 || n > solid_count)
        return 0;
    const int32_t row = n - 1;
    close_gap(solid_data, row, solid_count);
    --solid_count;
    view_flags_row_removed(view_flags_solids, row, solid_count);
    return 1;
}

void clear_basic_load_case(int32_t n)
{
    if (n < 1 || n > basic_load_case_capacity)
        return;
    if (attached_to_floor && n <= floor_created_case_count) {
        progress().error("Can't do mass delete of a Kazmira created Basic Load Case!", "");
        return;
    }
    store_current_blc_loads(0);
    // The transient joint loads stay: the case keeps them.
    const int32_t slots[] = {blc_joint_loads, blc_point_loads, blc_dist_loads, blc_direct_dist_loads,
                             blc_surface_loads, blc_area_loads};
    for (int32_t slot : slots) {
        int64_t start = 0;
        int64_t total = 0;
        for (int32_t c = 1; c <= basic_load_case_capacity; ++c) {
            if (c < n)
                start += blc_load_counts[slot][c];
            total += blc_load_counts[slot][c];
        }
        const int64_t gone = blc_load_counts[slot][n];
        const int64_t tail = total - start - gone;
        auto shift = [&](auto* store) {
            if (store && gone > 0 && tail > 0)
                std::memmove(store + start, store + start + gone, static_cast<size_t>(tail) * sizeof(*store));
        };
        switch (slot) {
        case blc_joint_loads: shift(all_node_loads); break;
        case blc_point_loads: shift(all_point_loads); break;
        case blc_dist_loads: shift(all_dist_loads); break;
        case blc_direct_dist_loads: shift(all_direct_dist_loads); break;
        case blc_surface_loads: shift(all_surface_loads); break;
        default: shift(all_area_loads); break;
        }
        blc_load_counts[slot][n] = 0;
    }
    std::memset(blc_description[n - 1], ' ', label_size - 1);
    blc_description[n - 1][label_size - 1] = '\0';
    blc_gravity_x[n - 1] = blc_gravity_y[n - 1] = blc_gravity_z[n - 1] = 0.0;
    blc_category[n - 1] = -1;
    load_current_blc_loads(0);
}

void renumber_material_refs(int32_t type, int32_t index)
{
    for (int32_t m = 0; bm_data && m < member_count; ++m)
        if (bm_data[m].material_type == type)
            renumber_material(bm_data[m].material, index);
    for (int32_t p = 0; plate_data && p < plate_count; ++p)
        if (plate_data[p].material_type == type)
            renumber_material(plate_data[p].material, index);
    for (int32_t w = 0; wallPanel && w < wall_panel_count; ++w)
        if (wallPanel[w].material_type == type)
            renumber_material(wallPanel[w].material_index, index);
    for (int32_t s = 0; solid_data && s < solid_count; ++s)
        if (solid_data[s].material_type == type)
            renumber_material(solid_data[s].material, index);
    renumber_floor_materials(type, index);
}
