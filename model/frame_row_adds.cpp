#include "model/frame_row_adds.h"

#include <cstdio>
#include <cstring>

#include "analysis/dynamic_results.h"
#include "core/product_variant.h"
#include "files/model_file_lock.h"
#include "floor/unique_labels.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/member_geometry.h"
#include "model/program_links.h"
#include "model/view_notices.h"
#include "model/wall_tables.h"
#include "results/result_buffers.h"
#include "results/solution_flags.h"
#include "sections/section_set_apply.h"
#include "walls/wall_panel_list_copy.h"
#include "walls/wall_panel_mesh_plates.h"
#include "walls/wall_panel_removal.h"

int32_t analysis_joint_count = 0;

namespace {

// Steps every adder of a model item takes first: the model changed and any dynamic solution no
// longer belongs to it.
void model_changed()
{
    model_saved = 0;
    model_prepared = 0;
    if (dynamic_results_present)
        clear_dynamic_results(0);
}

void make_label(int32_t kind, const char* prefix, int32_t number, char* label)
{
    char stem[label_size] = "";
    std::snprintf(stem, sizeof stem, "%s", prefix ? prefix : "");
    make_unique_label(kind, stem, number, label);
}

// Rows of the six per-case load kinds together; copies stop when it reaches the list capacity.
int32_t all_case_load_rows()
{
    const int32_t kinds[] = {blc_joint_loads, blc_point_loads, blc_dist_loads,
                             blc_direct_dist_loads, blc_surface_loads, blc_area_loads};
    int32_t total = 0;
    for (int32_t kind : kinds)
        for (int32_t c = 1; c <= basic_load_case_capacity; ++c)
            total += blc_load_counts[kind][c];
    return total;
}

// Copies, case by case, the rows of `store` that `belongs` accepts to the end of their case,
// re-pointed by `retarget`. Returns false once the lists are full.
template <class Row, class Belongs, class Retarget>
bool copy_case_loads(Row* store, int32_t kind, Belongs belongs, Retarget retarget, int32_t& total)
{
    if (!store)
        return true;
    int32_t stored = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c)
        stored += blc_load_counts[kind][c];
    int32_t start = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c) {
        const int32_t count = blc_load_counts[kind][c];
        int32_t copies = 0;
        for (int32_t r = start; r < start + count; ++r) {
            if (!belongs(store[r]))
                continue;
            if (total >= load_list_capacity) {
                blc_load_counts[kind][c] += copies;
                return false;
            }
            const int32_t at = start + count + copies;
            std::memmove(&store[at + 1], &store[at], sizeof(Row) * static_cast<size_t>(stored - at));
            store[at] = store[r];
            retarget(store[at]);
            ++stored;
            ++copies;
            ++total;
        }
        blc_load_counts[kind][c] += copies;
        start += count + copies;
    }
    return true;
}

}  // namespace

int32_t member_flags_for_activity(int32_t activity)
{
    switch (activity) {
    case 1: return 3;
    case 2: return 1;
    default: return 19;
    }
}

int32_t item_state_for_activity(int32_t activity)
{
    switch (activity) {
    case 1: return 7;
    case 2: return 0;
    default: return 3;
    }
}

void reset_joint_state(int32_t joint)
{
    if (product_variant != 2 || attached_to_floor || joint <= 0 || !joint_data ||
        joint > joint_count)
        return;
    int32_t& mark = joint_data[joint - 1].companion_mark;
    if (mark == 4)
        mark = 3;
    if (mark == 2)
        mark = 1;
}

void add_member(int32_t i_joint, int32_t j_joint, int32_t k_joint, int32_t section_set,
                int32_t material_type, int32_t material, int32_t check_a, int32_t check_b,
                double rotation, int32_t member_int, double i_offset, double j_offset,
                int32_t activity, const char* prefix, const char* design_list)
{
    if (i_joint == j_joint || !bm_data || member_count >= member_capacity)
        return;
    model_changed();
    const int32_t row = member_count++;
    member_record& member = bm_data[row];
    init_bm_data(&member);
    aisc_parms_record& parms = aisc_parms[row];
    init_aisc_parms(&parms);
    make_label(label_kind_member, prefix, member_count, member.label);
    member.member_flags = member_flags_for_activity(activity);
    reset_joint_state(i_joint);
    reset_joint_state(j_joint);
    member.values_after_offsets[0] = -1.0;
    member.values_after_offsets[1] = -1.0;
    member.i_joint = i_joint;
    member.j_joint = j_joint;
    member.k_joint = k_joint;
    member.section_set = section_set;
    member.material_type = material_type;
    member.word_block[19] = -1;

    parms.int_first = 1;
    for (double& value : parms.values_before_k)
        value = -1.0;
    parms.k_yy = -1.0;
    parms.k_zz = -1.0;
    for (double& value : parms.values_after_k)
        value = -1.0;
    parms.value_after_sway = -1.0;
    parms.values_block[0] = -1.0;
    parms.values_block[1] = -1.0;

    if (section_set < 0) {
        member.material = material;
        member.design_rule = 0;
        set_padded_text(member.shape, "None", label_size - 1);
        set_padded_text(member.design_list, design_list ? design_list : "", label_size - 1);
        member.int_after_tc_only = 1;
    } else {
        apply_section_set_to_member(section_set, material_type, row);
    }
    member.rotate = rotation;
    member.i_offset = i_offset;
    member.j_offset = j_offset;
    member.ints_after_offsets[0] = member_int;
    member.ints_before_joints[0] = check_a;
    member.ints_before_joints[1] = check_b;
    // The key text is 36 characters; the field keeps what it has room for.
    char key[40] = "";
    new_guid_text(key);
    std::snprintf(member.text_35, sizeof member.text_35, "%s", key);
    clear_member_design(row);
    view_flags_row_added(view_flags_beams, row);
}

void add_plate(const int32_t corners[4], int32_t material_type, int32_t material,
               double thickness, double direction_1, double direction_2, int32_t activity,
               int32_t formulation, const int32_t releases[4], const char* prefix, int32_t owner,
               int32_t plate_int_f)
{
    if (!(thickness > 0.0) || !(direction_1 >= -1.0 && direction_1 <= 1.0) ||
        !(direction_2 >= -1.0 && direction_2 <= 1.0) || !plate_data ||
        plate_count >= plate_capacity)
        return;
    if (owner >= 0 && (!wallPanel || owner >= wall_panel_count))
        return;
    model_saved = 0;
    model_prepared = 0;
    plate_record* plate = nullptr;
    int32_t label_number = 0;
    if (owner < 0) {
        if (dynamic_results_present)
            clear_dynamic_results(0);
        plate = &plate_data[plate_count++];
        label_number = plate_count;
    } else {
        plate = append_wall_panel_plate(owner);
        ++wall_panel_plate_count;
        label_number = wall_panel_plate_count + plate_count;
    }
    init_plate(plate);
    make_label(label_kind_plate, prefix, label_number, plate->label);
    for (int32_t c = 0; c < 4; ++c) {
        reset_joint_state(corners[c]);
        plate->corners[c] = corners[c];
        plate->corner_releases[c] = releases ? releases[c] : 0;
    }
    plate->material_type = material_type;
    plate->material = material;
    plate->thickness = thickness;
    plate->values_not_in_file[0] = direction_1;
    plate->values_not_in_file[1] = direction_2;
    plate->plate_flags = item_state_for_activity(activity);
    plate->plane_stress = formulation;
    plate->ints_after_plane_stress[0] = plate_int_f;
    if (owner < 0)
        view_flags_row_added(view_flags_plates, plate_count - 1);
}

void add_wall_panel(const int32_t corners[4], int32_t material_type, int32_t material,
                    int32_t activity, const char* prefix, double thickness, int32_t design_rule)
{
    if (!wallPanel || wall_panel_count >= wall_panel_capacity)
        return;
    model_changed();
    const int32_t row = wall_panel_count++;
    wall_panel_record& panel = wallPanel[row];
    init_wall_panel(&panel);
    make_label(label_kind_wall_panel, prefix, wall_panel_count, panel.label);
    panel.is_3d_panel = 1;  // free, not bound to floors
    panel.is_gravity_wall = 0;
    panel.design_rule = design_rule;
    for (int32_t c = 0; c < 4; ++c) {
        reset_joint_state(corners[c]);
        panel.corner_joints[c] = corners[c];
        const int32_t j = corners[c];
        if (joint_data && j >= 1 && j <= joint_count)
            panel.nodes[c] = {joint_data[j - 1].x, joint_data[j - 1].y, joint_data[j - 1].z};
    }
    panel.node_count = 4;
    panel.activity_flags = item_state_for_activity(activity);
    panel.material_type = material_type;
    panel.material_index = material;
    if (material_type == material_general || material_type == material_concrete)
        panel.thickness = thickness;
    view_flags_row_added(view_flags_wall_panels, row);
}

void add_solid(const int32_t joints[8], int32_t material_type, int32_t material, int32_t activity,
               const char* prefix)
{
    if (!solid_data || solid_count >= solid_capacity)
        return;
    model_changed();
    const int32_t row = solid_count++;
    solid_record& solid = solid_data[row];
    init_solid(&solid);
    make_label(label_kind_solid, prefix, solid_count, solid.label);
    for (int32_t c = 0; c < 8; ++c) {
        reset_joint_state(joints[c]);
        solid.corners[c] = joints[c];
    }
    solid.material_type = material_type;
    solid.material = material;
    solid.solid_flags = item_state_for_activity(activity);
    view_flags_row_added(view_flags_solids, row);
}

void add_generated_joint(double x, double y, double z, int32_t source, int32_t copy_loads,
                         const char* prefix)
{
    if (!joint_data || joint_count >= joint_capacity)
        return;
    model_changed();
    const int32_t row = joint_count;
    joint_record& joint = joint_data[row];
    init_node(&joint);
    joint.x = x;
    joint.y = y;
    joint.z = z;
    if (source >= 1 && source <= joint_count)
        joint.temperature = joint_data[source - 1].temperature;
    joint.selection_mask = 0xffff;
    char label[label_size];
    make_label(label_kind_joint, prefix, row + 1, label);
    std::memcpy(node_label[row], label, label_size);
    if (analysis_joint_count < joint_count)
        analysis_joint_count = joint_count;
    ++analysis_joint_count;
    ++joint_count;
    view_flags_row_added(view_flags_points, row);

    if (copy_loads) {
        int32_t total = all_case_load_rows();
        const int32_t number = row + 1;
        copy_case_loads(
            all_node_loads, blc_joint_loads,
            [source](const node_load_record& load) { return load.joint == source; },
            [number](node_load_record& load) {
                load.joint = number;
                load.link = -1;
            },
            total);
    }

    int32_t position = -1;
    find_joint_boundary(source - 1, &position, 0);
    if (position < 0 || position >= boundary_record_count || !boundary_codes ||
        boundary_record_count >= joint_capacity)
        return;
    boundary_record copy = boundary_codes[position];
    copy.joint = row + 1;
    copy.ints_after_springs[0] = -1;
    for (int32_t d = 0; d < 3; ++d)
        if (copy.codes[d] > 999)
            copy.codes[d] = 0;
    boundary_codes[boundary_record_count++] = copy;
}

void add_generated_plate(const int32_t corners[4], int32_t source, int32_t copy_loads,
                         const char* prefix)
{
    if (!plate_data || plate_count >= plate_capacity || source < 1 || source > plate_count)
        return;
    model_changed();
    const int32_t row = plate_count++;
    plate_record& plate = plate_data[row];
    plate = plate_data[source - 1];
    for (int32_t c = 0; c < 4; ++c)
        plate.corners[c] = corners[c];
    plate.selection_mask = 0xffff;
    plate.ints_after_flags[0] = 0;
    plate.ints_after_flags[1] = 0;
    for (double& value : plate.optional_values)
        value = -1.0;
    plate.ints_minus_one[0] = -1;
    make_label(label_kind_plate, prefix, plate_count, plate.label);
    view_flags_row_added(view_flags_plates, row);
    if (!copy_loads)
        return;
    int32_t total = all_case_load_rows();
    const int32_t number = row + 1;
    copy_case_loads(
        all_surface_loads, blc_surface_loads,
        [source](const surface_load_record& load) {
            return load.element == source && load.element_kind == surface_on_plate;
        },
        [number](surface_load_record& load) {
            load.element = number;
            load.link = -1;
        },
        total);
}

void add_generated_solid(const int32_t joints[8], int32_t source, const char* prefix)
{
    if (!solid_data || solid_count >= solid_capacity || source < 1 || source > solid_count)
        return;
    model_changed();
    const int32_t row = solid_count++;
    solid_record& solid = solid_data[row];
    solid = solid_data[source - 1];
    for (int32_t c = 0; c < 8; ++c)
        solid.corners[c] = joints[c];
    solid.selection_mask = 0xffff;
    make_label(label_kind_solid, prefix, solid_count, solid.label);
    view_flags_row_added(view_flags_solids, row);
}

void add_generated_wall_panel(const int32_t corners[4], int32_t source, int32_t copy_loads,
                              const char* prefix)
{
    if (!wallPanel || wall_panel_count >= wall_panel_capacity || source < 1 ||
        source > wall_panel_count)
        return;
    model_changed();
    wall_panel_free_mesh();
    clear_wall_panel_plates();
    const int32_t row = wall_panel_count++;
    wall_panel_record& panel = wallPanel[row];
    init_wall_panel(&panel);
    wall_panel_copy_lists(row, source - 1, 0);
    transfer_wall_panel_regions(row, source - 1);
    for (int32_t c = 0; c < 4; ++c) {
        panel.corner_joints[c] = corners[c];
        // The copy must stand at its own corners, not at the source's.
        const int32_t j = corners[c];
        if (joint_data && j >= 1 && j <= joint_count)
            panel.nodes[c] = {joint_data[j - 1].x, joint_data[j - 1].y, joint_data[j - 1].z};
    }
    panel.is_3d_panel = 1;
    panel.is_gravity_wall = 0;
    make_label(label_kind_wall_panel, prefix, wall_panel_count, panel.label);
    view_flags_row_added(view_flags_wall_panels, row);
    if (!copy_loads)
        return;
    int32_t total = all_case_load_rows();
    const int32_t number = row + 1;
    if (!copy_case_loads(
            all_surface_loads, blc_surface_loads,
            [source](const surface_load_record& load) {
                return load.element == source && load.element_kind == surface_on_wall_panel;
            },
            [number](surface_load_record& load) {
                load.element = number;
                load.link = -1;
            },
            total))
        return;
    if (!copy_case_loads(
            all_point_loads, blc_point_loads,
            [source](const point_load_record& load) {
                return load.member == source && load.int_two == surface_on_wall_panel &&
                       load.companion_link < 1;
            },
            [number](point_load_record& load) {
                load.member = number;
                load.link = -1;
            },
            total))
        return;
    copy_case_loads(
        all_direct_dist_loads, blc_direct_dist_loads,
        [source](const direct_dist_load_record& load) {
            return load.member == source && load.int_two == surface_on_wall_panel &&
                   load.companion_link < 1;
        },
        [number](direct_dist_load_record& load) {
            load.member = number;
            load.link = -1;
        },
        total);
}
