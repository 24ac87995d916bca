#include "settings/global_defaults_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "files/number_text.h"
#include "files/tagged_text.h"
#include "settings/default_file_write.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "units/unit_factors.h"

namespace {

// How a value is held in the file.
enum class unit : int32_t {
    none,
    length,
    dimension,
    dimension_squared,
    deflection,
    density,
    density_thousandths,  // kips per cubic inch times 1000
    pressure,
    strength,
    elevation,            // length, unless it is the not-given marker
};

struct field {
    bool integer;
    void* target;
    unit kind;
};

field i(int32_t& v) { return {true, &v, unit::none}; }
field r(double& v, unit kind = unit::none) { return {false, &v, kind}; }

double factor(unit kind)
{
    const auto slot = unit_factor_or_one;
    switch (kind) {
    case unit::length:
    case unit::elevation: return slot(factor_slot_lengths);
    case unit::dimension: return slot(factor_slot_dimensions);
    case unit::dimension_squared: return slot(factor_slot_dimensions) * slot(factor_slot_dimensions);
    case unit::deflection: return slot(factor_slot_deflections);
    case unit::density: return slot(factor_slot_weight_densities);
    case unit::density_thousandths: return slot(factor_slot_weight_densities) * 1000.0;
    case unit::pressure: return slot(factor_slot_area_loads);
    case unit::strength: return slot(factor_slot_material_strengths);
    case unit::none: break;
    }
    return 1.0;
}

bool is_marker(double v) { return v <= elevation_not_given + 1.0; }

using fields = std::vector<field>;

fields solution_fields(global_params_record& g)
{
    return {i(g.freeze_model_design), r(g.base_elevation, unit::length), r(g.merge_tolerance),
            r(g.area_load_mesh, unit::dimension_squared), i(g.shear_deformation), i(g.reactions_factored),
            i(g.use_column_stiffness), i(g.reserved_solution_flag), r(g.camber_min, unit::deflection),
            r(g.camber_max, unit::deflection), r(g.camber_increment, unit::deflection), r(g.camber_dl_fraction),
            r(g.camber_min_beam_length, unit::length), r(g.pdelta_tolerance), i(g.internal_sections_index),
            i(g.num_sections), i(g.torsional_warping), i(g.vertical_axis), i(g.member_orientation),
            r(g.gravity_acceleration, unit::length), r(g.subgrade_modulus, unit::density_thousandths),
            r(g.allowable_bearing, unit::pressure), i(g.max_iterations), r(g.fnd_mesh_size, unit::dimension),
            i(g.fnd_num_sections), i(g.fnd_internal_sections_index), r(g.fnd_merge_tolerance), i(g.solver_kind),
            r(g.wall_mesh_size, unit::dimension), i(g.move_invalid_joints), i(g.wood_wall_transfer_off),
            i(g.wind_nailing_increase), r(g.friction_coefficient), i(g.wall_pdelta), i(g.wall_design_optimize),
            i(g.wall_design_iterations), i(g.column_skip_loading)};
}

// Positions (from 0) of the solution values whose unit depends on the file's age.
constexpr size_t subgrade_position = 20, bearing_position = 21, mesh_position = 23, wall_mesh_position = 28;

fields code_fields(global_params_record& g)
{
    return {i(g.floor_llr_code), i(g.roof_llr_code), r(g.joist_girder_tolerance), i(g.steel_code),
            i(g.cold_formed_code), i(g.wood_code), i(g.wood_temperature), i(g.concrete_code),
            i(g.beam_vibration_code), r(g.vibration_damping), i(g.fnd_concrete_code), i(g.direct_analysis),
            i(g.masonry_code), i(g.masonry_special_inspection), i(g.aluminum_code), i(g.aluminum_bridge),
            i(g.direct_analysis_tau1), i(g.connection_code)};
}

fields composite_fields(global_params_record& g)
{
    return {i(g.composite_noncomp_if_optimum), r(g.composite_width_end_offset), r(g.composite_orthogonal_angle),
            r(g.composite_parallel_angle), i(g.composite_uniform_studs), r(g.composite_min_percent),
            r(g.composite_max_percent), r(g.stud_max_spacing, unit::dimension),
            r(g.stud_min_spacing, unit::dimension), r(g.stud_end_offset, unit::dimension),
            r(g.stud_two_row_width, unit::dimension), r(g.stud_three_row_width, unit::dimension),
            i(g.composite_min_studs_noncomp)};
}

fields wind_fields(global_params_record& g)
{
    return {i(g.wind_code), r(g.wind_speed), i(g.wind_exposure), i(g.wind_occupancy), r(g.wind_k1), r(g.wind_k2),
            r(g.wind_k3), r(g.wind_kd), i(g.wind_show_dialog), r(g.wind_base_elevation, unit::elevation),
            i(g.wind_roof_loads)};
}

fields is_wind_fields(global_params_record& g)
{
    return {r(g.is_wind_speed), i(g.is_terrain_category), i(g.is_building_class), r(g.is_k1), r(g.is_k3),
            r(g.is_cf_vx), r(g.is_cf_hz), i(g.is_frictional_drag), i(g.is_gust_effect), r(g.is_cf2_vx),
            r(g.is_cf2_hz), r(g.is_g_vx), r(g.is_g_hz)};
}

fields seismic_fields(global_params_record& g)
{
    return {i(g.seismic_code), r(g.seismic_ct_x), r(g.seismic_ct_z), r(g.seismic_ta_x), r(g.seismic_ta_z),
            r(g.seismic_r_x), r(g.seismic_r_z), i(g.seismic_zone), i(g.seismic_occupancy), r(g.seismic_nv),
            i(g.mass_include_gravity), i(g.mass_include_deck), i(g.mass_include_lateral), i(g.seismic_use_group),
            r(g.seismic_cv), r(g.seismic_ca), r(g.seismic_sd1), r(g.seismic_sds), r(g.seismic_s1),
            r(g.seismic_ct_exp_x), r(g.seismic_ct_exp_z), i(g.seismic_show_dialog),
            r(g.seismic_base_elevation, unit::elevation), i(g.seismic_add_base_weight), r(g.seismic_tl),
            r(g.seismic_ubc_cv), r(g.seismic_ubc_ca), r(g.seismic_ibc_sd1), r(g.seismic_ibc_sds),
            r(g.seismic_asce_sd1), r(g.seismic_asce_sds)};
}

fields detailing_fields(global_params_record& g)
{
    return {r(g.seismic_omega_x), r(g.seismic_omega_z), r(g.seismic_rho_x), r(g.seismic_rho_z),
            i(g.seismic_detailing_code)};
}

fields is_seismic_fields(global_params_record& g)
{
    return {r(g.is_period_const_x), r(g.is_period_const_z), r(g.is_seismic_ta_x), r(g.is_seismic_ta_z),
            r(g.is_seismic_r_x), r(g.is_seismic_r_z), i(g.is_seismic_zone), i(g.is_soil_type),
            r(g.is_importance), r(g.is_damping)};
}

fields mexican_fields(global_params_record& g)
{
    return {r(g.mex_t_x), r(g.mex_t_z), i(g.mex_q_x), i(g.mex_q_z), i(g.mex_irreg_x), i(g.mex_irreg_z),
            i(g.mex_zone), i(g.mex_group)};
}

fields nbc_fields(global_params_record& g)
{
    nbc_seismic_record& n = g.seismic_params;
    return {i(n.importance), i(n.site_class), i(n.building_type), i(n.period_given_1), r(n.period_1),
            i(n.period_given_2), r(n.period_2), r(n.sa_02), r(n.sa_05), r(n.sa_10), r(n.sa_20), r(n.rd),
            r(n.ro)};
}

fields concrete_fields(global_params_record& g)
{
    return {i(g.shear_region_count), r(g.region_spacing_increment, unit::dimension), i(g.use_cracked_sections),
            i(g.ignored_force_warnings), i(g.min_bar_dia_spacing), i(g.biaxial_method), r(g.parme_beta),
            i(g.stress_block), i(g.rebar_set), r(g.column_max_steel_pct),
            r(g.concrete_shear_dimension, unit::dimension), i(g.bad_framing_warnings),
            r(g.fnd_region_spacing_increment, unit::dimension), i(g.fnd_shear_region_count),
            i(g.fnd_min_bar_dia_spacing), i(g.fnd_stress_block), i(g.fnd_rebar_set), r(g.column_min_steel_pct),
            r(g.fnd_parme_beta), i(g.fnd_optimize_otm_sliding), i(g.footing_extra_option)};
}

fields fnd_footing_fields(global_params_record& g)
{
    return {r(g.fnd_footing_concrete_weight, unit::density), r(g.fnd_footing_fc, unit::strength),
            r(g.fnd_footing_ec, unit::strength), r(g.fnd_footing_fy, unit::strength), r(g.fnd_footing_min_steel),
            r(g.fnd_footing_max_steel), r(g.fnd_footing_otm_factor), r(g.fnd_pedestal_cover, unit::dimension),
            r(g.fnd_footing_bottom_cover, unit::dimension), r(g.fnd_footing_top_cover, unit::dimension),
            i(g.fnd_footing_top_bar), i(g.fnd_footing_bottom_bar), i(g.fnd_pedestal_bar), i(g.fnd_pedestal_tie),
            i(g.fnd_check_bearing), i(g.fnd_footing_aux_check)};
}

fields frame_footing_fields(global_params_record& g)
{
    return {r(g.footing_concrete_weight, unit::density), r(g.footing_fc, unit::strength),
            r(g.footing_ec, unit::strength), r(g.footing_fy, unit::strength), r(g.footing_min_steel),
            r(g.footing_max_steel), r(g.footing_otm_factor), r(g.pedestal_cover, unit::dimension),
            r(g.footing_bottom_cover, unit::dimension), r(g.footing_top_cover, unit::dimension),
            i(g.footing_top_bar), i(g.footing_bottom_bar), i(g.pedestal_bar), i(g.pedestal_tie),
            i(g.check_bearing), i(g.footing_aux_check), r(g.footing_lambda), i(g.footing_optimize_otm)};
}

bool foundation() { return product_variant == 3; }
bool frame_and_floor_versions() { return product_variant == 0 || product_variant == 2; }

// ---------------------------------------------------------------------------------------------
// Writing

void put_number(std::string& text, double value)
{
    // Seventeen digits, so that every value reads back as it was held.
    char number[40];
    format_general(number, sizeof number, value, 0, 17);
    text += number;
}

void put_record(std::string& text, const fields& list, const char* end)
{
    for (size_t k = 0; k < list.size(); ++k) {
        if (k > 0)
            text += ' ';
        const field& f = list[k];
        if (f.integer) {
            text += std::to_string(*static_cast<int32_t*>(f.target));
            continue;
        }
        const double v = *static_cast<double*>(f.target);
        put_number(text, f.kind == unit::elevation && is_marker(v) ? elevation_not_given : v * factor(f.kind));
    }
    text += end;
}

void put_section(std::string& text, const char* name, const fields& list, bool counted = true,
                 const char* end = ";\n")
{
    text += std::string("[") + name + "]" + (counted ? " <1>\n" : "\n");
    put_record(text, list, end);
    std::string closing(name);
    closing.insert(closing.find_first_not_of('.'), "END_");
    text += "[" + closing + "]\n\n";
}

void put_description(std::string& text, const global_params_record& g)
{
    const bool fnd = foundation();
    const char* texts[6][2] = {{"MODEL_TITLE", fnd ? g.fnd_model_title : g.model_title},
                               {"COMPANY_NAME", fnd ? g.fnd_company_name : g.company_name},
                               {"DESIGNER_NAME", fnd ? g.fnd_designer_name : g.designer_name},
                               {"CHECKER_NAME", fnd ? g.fnd_checker_name : g.checker_name},
                               {"JOB_NUMBER", fnd ? g.fnd_job_number : g.job_number},
                               {"MODEL_NOTES", fnd ? g.fnd_model_notes : g.model_notes}};
    text += "[.PROJECT_DESCRIPTION]\n\n";
    for (const auto& t : texts) {
        if (!t[1][0])
            continue;
        text += std::string("[..") + t[0] + "] <1>\n" + t[1] + "\n[..END_" + t[0] + "]\n\n";
    }
    text += "[.END_PROJECT_DESCRIPTION]\n\n";
}

void put_version(std::string& text)
{
    char line[80];
    text += "[.VERSION]\n";
    if (frame_and_floor_versions()) {
        format_fixed(line, sizeof line, frame_version, 0, 6);
        text += line;
        text += ' ';
        format_fixed(line, sizeof line, floor_version, 0, 6);
        text += line;
    } else {
        format_fixed(line, sizeof line, foundation() ? fnd_version : frame_version, 0, 6);
        text += line;
    }
    text += ";\n[.END_VERSION]\n\n";
}

// ---------------------------------------------------------------------------------------------
// Reading

// Converts the fields in turn, stopping at the first that does not convert; returns how many did.
size_t scan_record(const char* p, const fields& list)
{
    size_t done = 0;
    for (const field& f : list) {
        if (f.integer) {
            int32_t v = 0;
            if (!parse_int32(&p, &v))
                break;
            *static_cast<int32_t*>(f.target) = v;
        } else {
            double v = 0.0;
            if (!parse_real(&p, &v))
                break;
            *static_cast<double*>(f.target) = v;
        }
        ++done;
    }
    return done;
}

// Divides the converted values by their factors; `skip` names positions left as read.
void to_current_units(const fields& list, size_t converted, const std::vector<size_t>& skip = {})
{
    for (size_t k = 0; k < converted && k < list.size(); ++k) {
        const field& f = list[k];
        if (f.integer || f.kind == unit::none || f.kind == unit::elevation)
            continue;
        bool skipped = false;
        for (size_t s : skip)
            skipped = skipped || s == k;
        if (!skipped)
            *static_cast<double*>(f.target) /= factor(f.kind);
    }
}

// The record after a section tag sought from the start of `block`; null when the tag is missing.
const char* section_record(const char* block, const char* tag)
{
    char* cursor = const_cast<char*>(block);
    int32_t count = 0;
    if (!seek_tag_count(tag, &cursor, &count) || !cursor)
        return nullptr;
    return cursor + 1;
}

struct file_versions {
    double frame = 1.0;  // the 3D program's, or the program's own in variants 1 and 3
    double floor = 1.0;
};

file_versions read_versions(const char* block)
{
    file_versions v;
    if (const char* p = section_record(block, "[.VERSION]")) {
        parse_real(&p, &v.frame);
        if (frame_and_floor_versions())
            parse_real(&p, &v.floor);
    }
    return v;
}

// The version that decides the fix-ups of older files in the running product, with the limits
// of the 3D program (the floor program's limits are given beside them).
double version_for_fixups(const file_versions& v) { return product_variant == 0 ? v.floor : v.frame; }

bool below(double version, double limit) { return version < limit - 1e-7; }

// Base elevations: older files wrote a negative value for "not given".
void read_elevation(double& value, double version, double negative_limit)
{
    if (frame_and_floor_versions() && below(version, negative_limit) && value < 0.0) {
        value = elevation_not_given;
        return;
    }
    if (!is_marker(value))
        value /= factor(unit::length);
}

void read_description(global_params_record& g, const char* block)
{
    char* section = nullptr;
    if (!extract_tagged_block("[.PROJECT_DESCRIPTION]", "[.END_PROJECT_DESCRIPTION]", block, &section))
        return;
    const bool fnd = foundation();
    read_free_text_section(section, "MODEL_TITLE", fnd ? g.fnd_model_title : g.model_title, global_text_size, 0);
    read_free_text_section(section, "COMPANY_NAME", fnd ? g.fnd_company_name : g.company_name, global_text_size, 0);
    read_free_text_section(section, "DESIGNER_NAME", fnd ? g.fnd_designer_name : g.designer_name, global_text_size,
                           0);
    read_free_text_section(section, "CHECKER_NAME", fnd ? g.fnd_checker_name : g.checker_name, global_text_size, 0);
    read_free_text_section(section, "JOB_NUMBER", fnd ? g.fnd_job_number : g.job_number, global_text_size, 0);
    read_free_text_section(section, "MODEL_NOTES", fnd ? g.fnd_model_notes : g.model_notes, global_notes_size, 1);
    free_text_image(section);
}

// Subgrade modulus, allowable bearing and mesh size were held in display units before.
bool solution_units_in_file(const file_versions& v)
{
    switch (product_variant) {
    case 2: return v.frame >= 8.0;
    case 0: return v.floor >= 4.0;
    case 3: return v.frame > 1.13;
    default: return false;
    }
}

void read_solution(global_params_record& g, const char* block, const file_versions& versions)
{
    const char* p = section_record(block, "[.SOLUTION_PARAMETERS]");
    if (!p)
        return;
    const double wall_mesh = g.wall_mesh_size;
    const fields list = solution_fields(g);
    const size_t converted = scan_record(p, list);
    std::vector<size_t> skip{wall_mesh_position};
    if (!solution_units_in_file(versions))
        skip.insert(skip.end(), {subgrade_position, bearing_position, mesh_position});
    to_current_units(list, converted, skip);
    if (converted > wall_mesh_position)
        g.wall_mesh_size = g.wall_mesh_size >= 0.001 ? g.wall_mesh_size / factor(unit::dimension) : wall_mesh;
}

void read_wind(global_params_record& g, const char* block, const file_versions& versions)
{
    const char* p = section_record(block, "[.WIND_PARAMETERS]");
    if (!p)
        return;
    const fields list = wind_fields(g);
    const size_t converted = scan_record(p, list);
    to_current_units(list, converted);
    const double version = version_for_fixups(versions);
    const bool floor = product_variant == 0;
    if (frame_and_floor_versions() && below(version, floor ? 4.03 : 8.03)) {
        if (g.wind_code == 4)
            g.wind_code = 5;
        else if (g.wind_code == 5)
            g.wind_code = 4;
    }
    if (converted > 9)
        read_elevation(g.wind_base_elevation, version, floor ? 3.1 : 7.0);
    if (const char* q = section_record(block, "[..IS_WIND_PARAMETERS]"))
        scan_record(q, is_wind_fields(g));
}

void read_seismic(global_params_record& g, const char* block, const file_versions& versions)
{
    const char* p = section_record(block, "[.SEISMIC_PARAMETERS]");
    if (!p)
        return;
    const fields list = seismic_fields(g);
    const size_t converted = scan_record(p, list);
    const double version = version_for_fixups(versions);
    const bool floor = product_variant == 0;
    if (frame_and_floor_versions()) {
        if (below(version, floor ? 4.1 : 8.1)) {
            const int32_t remap[3][2] = {{5, 6}, {6, 7}, {7, 5}};
            for (const auto& m : remap)
                if (g.seismic_code == m[0]) {
                    g.seismic_code = m[1];
                    break;
                }
        }
        if (below(version, floor ? 5.0 : 9.0)) {
            g.seismic_ubc_cv = g.seismic_cv;
            g.seismic_ubc_ca = g.seismic_ca;
            g.seismic_ibc_sd1 = g.seismic_asce_sd1 = g.seismic_sd1;
            g.seismic_ibc_sds = g.seismic_asce_sds = g.seismic_sds;
        }
    }
    if (converted > 22)
        read_elevation(g.seismic_base_elevation, version, floor ? 3.1 : 7.0);

    // The sub-blocks are found from the seismic section on.
    if (const char* q = section_record(p, "[..SEISMIC_DETAILING]"))
        scan_record(q, detailing_fields(g));
    if (const char* q = section_record(p, "[..IS_SEISMIC_PARAMETERS]"))
        scan_record(q, is_seismic_fields(g));
    if (const char* q = section_record(block, "[..MEXICAN_SEISMIC_PARAMETERS]"))
        scan_record(q, mexican_fields(g));
    if (const char* q = section_record(block, "[..NBC_SEISMIC_PARAMETERS]")) {
        scan_record(q, nbc_fields(g));
        g.nbc_seismic_present = 1;
    }
}

void read_plain_section(const char* block, const char* tag, const fields& list)
{
    if (const char* p = section_record(block, tag))
        to_current_units(list, scan_record(p, list));
}

}  // namespace

void global_defaults_path(char* path, size_t size)
{
    const char* suffix = foundation() ? "fnd" : product_variant == 1 ? "2d" : "3d_kz";
    std::snprintf(path, size, "%s_global_%s.def", data_folder, suffix);
}

std::string global_defaults_text()
{
    global_params_record& g = global_params;
    std::string text = "[GLOBAL_PARAMETERS]\n\n";
    put_version(text);
    put_description(text, g);
    put_section(text, ".SOLUTION_PARAMETERS", solution_fields(g));
    put_section(text, ".DESIGN_CODES", code_fields(g));
    put_section(text, ".COMPOSITE_PARAMETERS", composite_fields(g));

    text += "[.WIND_PARAMETERS] <1>\n";
    put_record(text, wind_fields(g), ";\n");
    put_section(text, "..IS_WIND_PARAMETERS", is_wind_fields(g), true, "\n");
    text += "[.END_WIND_PARAMETERS]\n\n";

    text += "[.SEISMIC_PARAMETERS] <1>\n";
    put_record(text, seismic_fields(g), ";\n");
    put_section(text, "..SEISMIC_DETAILING", detailing_fields(g));
    put_section(text, "..IS_SEISMIC_PARAMETERS", is_seismic_fields(g));
    put_section(text, "..MEXICAN_SEISMIC_PARAMETERS", mexican_fields(g));
    put_section(text, "..NBC_SEISMIC_PARAMETERS", nbc_fields(g));
    text += "[.END_SEISMIC_PARAMETERS]\n\n";

    put_section(text, ".CONCRETE_PARAMETERS", concrete_fields(g), false);
    if (foundation()) {
        text += "[.FND_FOOTING_PARAMETERS] <1>\n";
        put_record(text, fnd_footing_fields(g), ";\n");
    } else {
        text += "[.FOOTING_PARAMETERS] <1>\n";
        put_record(text, frame_footing_fields(g), ";\n");
    }
    text += "[.END_FOOTING_PARAMETERS]\n\n";
    text += "[END_GLOBAL_PARAMETERS]";
    return text;
}

void write_global_defaults()
{
    char path[700];
    global_defaults_path(path, sizeof path);
    replace_default_file(path, global_defaults_text());
}

void read_global_defaults_text(const char* text)
{
    char* block = nullptr;
    if (!extract_tagged_block("[GLOBAL_PARAMETERS]", "[END_GLOBAL_PARAMETERS]", text, &block))
        return;
    global_params_record& g = global_params;
    const file_versions versions = read_versions(block);
    read_description(g, block);
    read_solution(g, block, versions);
    read_plain_section(block, "[.DESIGN_CODES]", code_fields(g));
    read_plain_section(block, "[.COMPOSITE_PARAMETERS]", composite_fields(g));
    read_wind(g, block, versions);
    read_seismic(g, block, versions);
    read_plain_section(block, "[.CONCRETE_PARAMETERS]", concrete_fields(g));
    if (foundation())
        read_plain_section(block, "[.FND_FOOTING_PARAMETERS]", fnd_footing_fields(g));
    else
        read_plain_section(block, "[.FOOTING_PARAMETERS]", frame_footing_fields(g));
    free_text_image(block);
}

void read_global_defaults()
{
    char path[700];
    global_defaults_path(path, sizeof path);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    strip_comment_lines(image);
    read_global_defaults_text(image);
    free_text_image(image);
}
