// Checking the staged model's references and copying it into the model tables.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "connections/steel_ry_factor.h"
#include "files/model_clearing.h"
#include "files/keyword_model_reader_stage.h"
#include "files/read_log.h"
#include "model/load_lists.h"
#include "settings/global_params.h"
#include "settings/hr_steel_default_ratio.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

// A boundary record may apply to every joint.
constexpr int32_t boundary_all_joints = -99;

// A reference from record `row` (from 0) of a section to item `item` of a table of `count` rows;
// `optional` allows 0 for none. Logs and returns false when the item does not exist.
bool reference_ok(const char* tag, size_t row, const char* kind, int32_t item, int32_t count, bool optional = false)
{
    if ((optional && item == 0) || (item >= 1 && item <= count))
        return true;
    char what[100];
    std::snprintf(what, sizeof what, "%s %d does not exist.", kind, item);
    log_record_error(tag, static_cast<int32_t>(row) + 1, what);
    return false;
}

// Loads of one kind are stored case after case: the cases may not claim more than were read.
bool claims_ok(const keyword_stage& stage, int32_t slot, size_t records, const char* what)
{
    int64_t claimed = 0;
    for (const staged_load_case& c : stage.load_cases)
        claimed += c.counts[slot];
    if (claimed <= static_cast<int64_t>(records))
        return true;
    char text[200];
    std::snprintf(text, sizeof text, "Read Error : [BASIC_LOAD_CASES]. The load cases hold %lld %s; %d were read.\n",
                  static_cast<long long>(claimed), what, static_cast<int32_t>(records));
    append_read_log(text);
    return false;
}

// Code of a point or distributed load that acts on a member.
constexpr int32_t load_on_member = 2;

bool supports_ok(const keyword_stage& stage, int32_t joints)
{
    for (size_t i = 0; i < stage.boundaries.size(); ++i) {
        const boundary_record& b = stage.boundaries[i];
        if (b.joint != boundary_all_joints && !reference_ok("[BOUNDARY_CONDITIONS]", i, "Joint", b.joint, joints))
            return false;
        for (int32_t code : b.codes)  // -k slaves the freedom to joint k
            if (code < 0 && !reference_ok("[BOUNDARY_CONDITIONS]", i, "Joint", -code, joints))
                return false;
    }
    for (size_t i = 0; i < stage.diaphragms.size(); ++i)
        if (!reference_ok("[DIAPHRAGMS]", i, "Joint", stage.diaphragms[i].joint, joints))
            return false;
    return true;
}

bool elements_ok(const keyword_stage& stage, int32_t joints)
{
    for (size_t i = 0; i < stage.members.size(); ++i) {
        const member_record& m = stage.members[i];
        if (!reference_ok("[.MEMBERS_MAIN_DATA]", i, "Joint", m.i_joint, joints) ||
            !reference_ok("[.MEMBERS_MAIN_DATA]", i, "Joint", m.j_joint, joints) ||
            !reference_ok("[.MEMBERS_MAIN_DATA]", i, "Joint", m.k_joint, joints, true))
            return false;
    }
    for (size_t i = 0; i < stage.plates.size(); ++i)
        for (int32_t c = 0; c < 4; ++c)
            if (!reference_ok("[PLATES]", i, "Joint", stage.plates[i].corners[c], joints, c == 3))
                return false;
    for (size_t i = 0; i < stage.solids.size(); ++i)
        for (int32_t corner : stage.solids[i].corners)
            if (!reference_ok("[SOLIDS]", i, "Joint", corner, joints))
                return false;
    return true;
}

bool loads_ok(const keyword_stage& stage, int32_t joints)
{
    const int32_t members = static_cast<int32_t>(stage.members.size());
    const int32_t plates = static_cast<int32_t>(stage.plates.size());
    for (size_t i = 0; i < stage.node_loads.size(); ++i)
        if (!reference_ok("[NODE_LOADS]", i, "Joint", stage.node_loads[i].joint, joints))
            return false;
    for (size_t i = 0; i < stage.point_loads.size(); ++i)
        if (stage.point_loads[i].int_two == load_on_member &&
            !reference_ok("[POINT_LOADS]", i, "Member", stage.point_loads[i].member, members))
            return false;
    for (size_t i = 0; i < stage.direct_dist_loads.size(); ++i)
        if (stage.direct_dist_loads[i].int_two == load_on_member &&
            !reference_ok("[DIRECT_DISTRIBUTED_LOADS]", i, "Member", stage.direct_dist_loads[i].member, members))
            return false;
    for (size_t i = 0; i < stage.area_loads.size(); ++i)
        for (int32_t c = 0; c < 4; ++c)
            if (!reference_ok("[AREA_LOADS]", i, "Joint", stage.area_loads[i].joints[c], joints, c == 3))
                return false;
    for (size_t i = 0; i < stage.surface_loads.size(); ++i)
        if (stage.surface_loads[i].element_kind == surface_on_plate &&
            !reference_ok("[SURFACE_LOADS]", i, "Plate", stage.surface_loads[i].element, plates))
            return false;
    return claims_ok(stage, 0, stage.node_loads.size(), "joint loads") &&
           claims_ok(stage, 1, stage.point_loads.size(), "point loads") &&
           claims_ok(stage, 3, stage.direct_dist_loads.size(), "distributed loads") &&
           claims_ok(stage, 4, stage.area_loads.size(), "area loads") &&
           claims_ok(stage, 5, stage.surface_loads.size(), "surface loads");
}

}  // namespace

int32_t check_staged_references(const keyword_stage& stage)
{
    const int32_t joints = static_cast<int32_t>(stage.joints.size());
    return supports_ok(stage, joints) && elements_ok(stage, joints) && loads_ok(stage, joints);
}

namespace {

// The file's unit choices become current without converting a value: the file holds its values
// in the units it names.
void apply_file_units(const keyword_stage& stage)
{
    if (!stage.has_units)
        return;
    const int32_t* u = stage.units;
    unit_selection& s = units_selection;
    s.consistent_units = u[0];
    s.lengths = u[1];
    s.dimensions = u[2];
    s.deflections = u[3];
    s.forces = u[4];
    s.linear_forces = u[5];
    s.trans_spring_forces = u[6];
    s.moments = u[7];
    s.rot_spring_forces = u[8];
    s.area_loads = u[9];
    s.stresses = u[10];
    s.material_strengths = u[11];
    s.weight_densities = u[12];
    s.temperatures = u[13];
    if (u[0] != 0)
        set_default_units();
    refresh_unit_labels();
}

// The solution parameters the model store keeps, as far as the file gave them.
void apply_solution_parameters(const keyword_stage& stage)
{
    const double* v = stage.solution;
    if (stage.has_solution >= 3 && v[2] >= 0 && v[2] <= 7)
        global_params.internal_sections_index = static_cast<int32_t>(v[2]);
    if (stage.has_solution >= 4 && v[3] >= 0)
        global_params.num_sections = static_cast<int32_t>(v[3]);
    if (stage.has_solution >= 7 && v[6] >= 1 && v[6] <= 3)
        global_params.vertical_axis = static_cast<int32_t>(v[6]);
    if (stage.has_solution >= 8 && v[7] > 0)
        global_params.merge_tolerance = v[7];
    if (product_variant == 1)
        global_params.vertical_axis = 2;
}

// An index past its material table becomes 0. Types 7 and 8 have no table (index 0 only); higher
// types are not checked.
void settle_material_index(int32_t type, int32_t& index)
{
    int32_t count = 0;
    switch (type) {
    case 0: count = mat_gen_count; break;
    case 1: count = mat_hrstl_count; break;
    case 2: count = mat_cfstl_count; break;
    case 3: count = mat_nds_count; break;
    case 4: count = mat_masonry_count; break;
    case 5: count = mat_conc_count; break;
    case 6: count = mat_alum_count; break;
    case 7:
    case 8: count = 1; break;
    default: return;
    }
    if (index > count - 1)
        index = 0;
}

void settle_material_indices()
{
    for (int32_t i = 0; i < member_count; ++i)
        settle_material_index(bm_data[i].material_type, bm_data[i].material);
    for (int32_t i = 0; i < plate_count; ++i)
        settle_material_index(plate_data[i].material_type, plate_data[i].material);
    for (int32_t i = 0; i < solid_count; ++i)
        settle_material_index(solid_data[i].material_type, solid_data[i].material);
}

template <typename Record>
void copy_table(const std::vector<Record>& rows, Record* table, int32_t& count)
{
    count = static_cast<int32_t>(rows.size());
    for (int32_t i = 0; i < count; ++i)
        table[i] = rows[i];
}

void commit_grid(const std::vector<staged_grid_line>& lines, int32_t& count, char (*labels)[label_size],
                 double* locations, double* increments)
{
    count = static_cast<int32_t>(lines.size());
    for (int32_t i = 0; i < count; ++i) {
        std::memcpy(labels[i], lines[i].label, label_size);
        labels[i][label_size - 1] = '\0';
        locations[i] = lines[i].location;
        increments[i] = lines[i].increment;
    }
}

void commit_materials(const keyword_stage& stage)
{
    if (stage.has_rules) {
        member_design_rule_count = static_cast<int32_t>(stage.rules.size());
        for (int32_t i = 0; i < member_design_rule_count; ++i)
            redesign_data[i] = stage.rules[i];
    }
    if (stage.has_grids) {
        commit_grid(stage.h_grid, pg_h_count, pg_h_label, pg_h_location, pg_h_increment);
        commit_grid(stage.v_grid, pg_v_count, pg_v_label, pg_v_location, pg_v_increment);
    }
    if (stage.has_materials) {
        copy_table(stage.general, mat_gen_data, mat_gen_count);
        copy_table(stage.hr_steel, mat_hrstl_data, mat_hrstl_count);
        // Files before 9.1 did not store Ry and Rt: both follow from the yield stress.
        if (stage.version < 9.1 - 1e-7)
            for (int32_t i = 0; i < mat_hrstl_count; ++i) {
                mat_hrstl_data[i].ry = steel_ry_factor(i);
                mat_hrstl_data[i].rt = hr_steel_default_ratio(i);
            }
        copy_table(stage.cf_steel, mat_cfstl_data, mat_cfstl_count);
        copy_table(stage.aluminum, mat_alum_data, mat_alum_count);
        copy_table(stage.wood, mat_nds_data, mat_nds_count);
        copy_table(stage.concrete, mat_conc_data, mat_conc_count);
        copy_table(stage.masonry, mat_masonry_data, mat_masonry_count);
    }
    if (stage.has_section_sets) {
        section_set_record* tables[section_set_families] = {HR_section_set_data,  CF_section_set_data,
                                                            NDS_section_set_data, GEN_section_set_data,
                                                            CONC_section_set_data, AL_section_set_data};
        int32_t* counts[section_set_families] = {&HR_section_set_count,  &CF_section_set_count,
                                                 &NDS_section_set_count, &GEN_section_set_count,
                                                 &CONC_section_set_count, &AL_section_set_count};
        for (int32_t f = 0; f < section_set_families; ++f)
            copy_table(stage.section_sets[f], tables[f], *counts[f]);
    }
}

template <typename Record>
void copy_rows(const std::vector<Record>& rows, Record* table)
{
    const size_t n = rows.size() < static_cast<size_t>(load_list_capacity) ? rows.size() : load_list_capacity;
    for (size_t i = 0; i < n; ++i)
        table[i] = rows[i];
}

}  // namespace

double staged_merge_tolerance(const keyword_stage& stage)
{
    const double inches = stage.has_solution >= 8 && stage.solution[7] > 0 ? stage.solution[7]
                                                                            : global_params.merge_tolerance;
    const double factor = staged_unit_factor(stage, length_unit_factor);
    return factor > 0 ? inches / factor : inches;
}

double staged_unit_factor(const keyword_stage& stage, const double& factor_slot)
{
    if (!stage.has_units)
        return factor_slot;
    // The factor of the file's unit, found through the unit refresh and then put back.
    const unit_selection current = units_selection;
    apply_file_units(stage);
    const double factor = factor_slot;
    units_selection = current;
    refresh_unit_labels();
    return factor;
}

void commit_keyword_stage(const keyword_stage& stage, int32_t check_materials)
{
    clear_model_before_store();
    apply_file_units(stage);
    apply_solution_parameters(stage);
    if (stage.has_version)
        model_file_version = stage.version;
    label_lengths = stage.lengths;
    commit_materials(stage);

    joint_count = static_cast<int32_t>(stage.joints.size());
    for (int32_t i = 0; i < joint_count; ++i) {
        joint_data[i] = stage.joints[i];
        std::memcpy(node_label[i], stage.joint_labels[i].text, label_size);
    }
    boundary_record_count = static_cast<int32_t>(stage.boundaries.size());
    for (int32_t i = 0; i < boundary_record_count; ++i)
        boundary_codes[i] = stage.boundaries[i];
    member_count = static_cast<int32_t>(stage.members.size());
    for (int32_t i = 0; i < member_count; ++i) {
        bm_data[i] = stage.members[i];
        aisc_parms[i] = stage.parms[i];
    }

    rigid_diaphragm_count = static_cast<int32_t>(stage.diaphragms.size());
    for (int32_t i = 0; i < rigid_diaphragm_count; ++i) {
        rigid_diaphragm_joint[i + 1] = stage.diaphragms[i].joint;
        rigid_diaphragm_plane[i + 1] = stage.diaphragms[i].plane;
        rigid_diaphragm_kind[i + 1] = stage.diaphragms[i].kind;
        rigid_diaphragm_active[i + 1] = stage.diaphragms[i].active;
    }
    if (stage.has_diaphragms)
        rigid_diaphragm_shared_value = stage.diaphragm_value;
    plate_count = static_cast<int32_t>(stage.plates.size());
    for (int32_t i = 0; i < plate_count; ++i)
        plate_data[i] = stage.plates[i];
    solid_count = static_cast<int32_t>(stage.solids.size());
    for (int32_t i = 0; i < solid_count; ++i)
        solid_data[i] = stage.solids[i];
    if (stage.has_footings) {
        footing_def_count = static_cast<int32_t>(stage.footings.size());
        std::copy(stage.footings.begin(), stage.footings.end(), footing_defs);
    }

    // The per-case counts in file order against the kinds of the per-case stores; no section
    // holds pattern distributed loads, so that kind starts empty.
    const blc_load_kind kind_of_slot[6] = {blc_joint_loads,       blc_point_loads, blc_dist_loads,
                                           blc_direct_dist_loads, blc_area_loads,  blc_surface_loads};
    for (size_t i = 0; i < stage.load_cases.size(); ++i) {
        const staged_load_case& c = stage.load_cases[i];
        std::memcpy(blc_description[i], c.label, label_size);
        blc_category[i] = c.category;
        blc_gravity_x[i] = c.gravity[0];
        blc_gravity_y[i] = c.gravity[1];
        blc_gravity_z[i] = c.gravity[2];
        for (int32_t slot = 0; slot < 6; ++slot)
            blc_load_counts[kind_of_slot[slot]][i + 1] = kind_of_slot[slot] == blc_dist_loads ? 0 : c.counts[slot];
    }
    copy_rows(stage.node_loads, all_node_loads);
    copy_rows(stage.point_loads, all_point_loads);
    copy_rows(stage.direct_dist_loads, all_direct_dist_loads);
    copy_rows(stage.area_loads, all_area_loads);
    copy_rows(stage.surface_loads, all_surface_loads);
    LC_count = static_cast<int32_t>(stage.combinations.size());
    for (int32_t i = 0; i < LC_count; ++i)
        LC_data[i] = stage.combinations[i];
    if (check_materials)
        settle_material_indices();
}
