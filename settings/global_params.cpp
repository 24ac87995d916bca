#include "settings/global_params.h"

#include "core/product_variant.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t foundation_variant = 3;

void set_solution_defaults(global_params_record& g)
{
    const double length = unit_factor_or_one(factor_slot_lengths);
    const double dimension = unit_factor_or_one(factor_slot_dimensions);
    const double deflection = unit_factor_or_one(factor_slot_deflections);
    g.freeze_model_design = 0;
    g.base_elevation = 0.0;
    g.merge_tolerance = 0.12;
    g.area_load_mesh = 144.0 / (dimension * dimension);
    g.shear_deformation = 1;
    g.reactions_factored = 0;
    g.use_column_stiffness = 1;
    g.reserved_solution_flag = 1;
    g.camber_min = 0.75 / deflection;
    g.camber_max = 3.0 / deflection;
    g.camber_increment = 0.25 / deflection;
    g.camber_dl_fraction = 0.75;
    g.camber_min_beam_length = 360.0 / length;
    g.pdelta_tolerance = 0.005;
    g.internal_sections_index = 6;
    g.num_sections = 5;
    g.torsional_warping = 1;
    g.vertical_axis = 2;
    g.member_orientation = 0;
    g.gravity_acceleration = 386.4 / length;
    g.subgrade_modulus = (100.0 / 1728.0) / unit_factor_or_one(factor_slot_weight_densities);
    g.allowable_bearing = (5.0 / 144.0) / unit_factor_or_one(factor_slot_area_loads);
    g.max_iterations = 10;
    g.fnd_mesh_size = 12.0 / dimension;
    g.fnd_num_sections = 5;
    g.fnd_internal_sections_index = 6;
    g.fnd_merge_tolerance = 0.12;
    g.solver_kind = 1;
    g.wall_mesh_size = 12.0 / dimension;
    g.move_invalid_joints = 1;
    g.wood_wall_transfer_off = 0;
    g.wind_nailing_increase = 1;
    g.friction_coefficient = 0.3;
    g.wall_pdelta = 1;
    g.wall_design_optimize = 1;
    g.wall_design_iterations = 3;
    g.column_skip_loading = 1;
    g.eigen_tolerance = 0.0001;
    g.dynamic_solver = 1;
}

void set_code_and_composite_defaults(global_params_record& g)
{
    const double dimension = unit_factor_or_one(factor_slot_dimensions);
    g.floor_llr_code = 3;
    g.roof_llr_code = 3;
    g.joist_girder_tolerance = 0.2;
    g.steel_code = 404;
    g.cold_formed_code = 17;
    g.wood_code = 3;
    g.wood_temperature = 0;
    g.concrete_code = 16;
    g.beam_vibration_code = 1;
    g.vibration_damping = 0.03;
    g.fnd_concrete_code = 16;
    g.direct_analysis = 1;
    g.masonry_code = 8;
    g.masonry_special_inspection = 1;
    g.aluminum_code = 3;
    g.aluminum_bridge = 0;
    g.direct_analysis_tau1 = 0;
    g.connection_code = 304;

    g.composite_noncomp_if_optimum = 1;
    g.composite_width_end_offset = 0.1;
    g.composite_orthogonal_angle = 45.0;
    g.composite_parallel_angle = 10.0;
    g.composite_uniform_studs = 0;
    g.composite_min_percent = 25.0;
    g.composite_max_percent = 100.0;
    g.stud_max_spacing = 36.0 / dimension;
    g.stud_min_spacing = 4.5 / dimension;
    g.stud_end_offset = 0.0;
    g.stud_two_row_width = 5.5 / dimension;
    g.stud_three_row_width = 8.5 / dimension;
    g.composite_min_studs_noncomp = 0;
}

void set_wind_defaults(global_params_record& g)
{
    g.wind_code = 8;
    g.wind_speed = 115.0;
    g.wind_exposure = 2;
    g.wind_occupancy = 1;
    g.wind_k1 = g.wind_k2 = g.wind_k3 = 0.0;
    g.wind_kd = 0.85;
    g.wind_show_dialog = 1;
    g.wind_base_elevation = elevation_not_given;
    g.wind_roof_loads = 1;
    g.is_wind_speed = 47.0;
    g.is_terrain_category = 2;
    g.is_building_class = 2;
    g.is_k1 = g.is_k3 = 1.0;
    g.is_cf_vx = g.is_cf_hz = 1.2;
    g.is_frictional_drag = 1;
    g.is_gust_effect = 1;
    g.is_cf2_vx = g.is_cf2_hz = 0.01;
    g.is_g_vx = g.is_g_hz = 1.0;
}

void set_seismic_defaults(global_params_record& g)
{
    g.seismic_code = 9;
    g.seismic_ct_x = g.seismic_ct_z = 0.02;
    g.seismic_ta_x = g.seismic_ta_z = -1.0;
    g.seismic_r_x = g.seismic_r_z = 3.0;
    g.seismic_zone = 3;
    g.seismic_occupancy = 3;
    g.seismic_nv = 1.0;
    g.mass_include_gravity = g.mass_include_deck = g.mass_include_lateral = 1;
    g.seismic_use_group = 0;
    g.seismic_cv = 0.54;
    g.seismic_ca = 0.36;
    g.seismic_sd1 = g.seismic_sds = g.seismic_s1 = 1.0;
    g.seismic_ct_exp_x = g.seismic_ct_exp_z = 0.75;
    g.seismic_show_dialog = 1;
    g.seismic_base_elevation = elevation_not_given;
    g.seismic_add_base_weight = 1;
    g.seismic_tl = 5.0;
    g.seismic_ubc_cv = 0.54;
    g.seismic_ubc_ca = 0.36;
    g.seismic_ibc_sd1 = g.seismic_ibc_sds = 1.0;
    g.seismic_asce_sd1 = g.seismic_asce_sds = 1.0;
    g.seismic_omega_x = g.seismic_omega_z = 1.0;
    g.seismic_rho_x = g.seismic_rho_z = 1.0;
    g.seismic_detailing_code = 0;
    g.is_period_const_x = g.is_period_const_z = 0.075;
    g.is_seismic_ta_x = g.is_seismic_ta_z = -1.0;
    g.is_seismic_r_x = g.is_seismic_r_z = 4.0;
    g.is_seismic_zone = 2;
    g.is_soil_type = 1;
    g.is_importance = 1.0;
    g.is_damping = 5.0;
    g.mex_t_x = g.mex_t_z = -1.0;
    g.mex_q_x = g.mex_q_z = 2;
    g.mex_irreg_x = g.mex_irreg_z = 0;
    g.mex_zone = 2;
    g.mex_group = 0;
    nbc_seismic_record& n = g.seismic_params;
    n = nbc_seismic_record{};
    n.importance = 1;
    n.site_class = 2;
    n.building_type = 0;
    n.sa_02 = 0.24;
    n.sa_05 = 0.6;
    n.sa_10 = 0.6;
    n.sa_20 = 0.34;
    n.rd = 3.5;
    n.ro = 1.5;
    g.nbc_seismic_present = 0;
}

void set_concrete_defaults(global_params_record& g)
{
    const double dimension = unit_factor_or_one(factor_slot_dimensions);
    g.shear_region_count = 4;
    g.region_spacing_increment = 4.0 / dimension;
    g.use_cracked_sections = 1;
    g.ignored_force_warnings = 1;
    g.min_bar_dia_spacing = 0;
    g.biaxial_method = 2;
    g.parme_beta = 0.65;
    g.stress_block = 1;
    g.rebar_set = 0;
    g.column_max_steel_pct = 8.0;
    g.concrete_shear_dimension = 2.0 / dimension;
    g.bad_framing_warnings = 0;
    g.fnd_region_spacing_increment = 4.0 / dimension;
    g.fnd_shear_region_count = 4;
    g.fnd_min_bar_dia_spacing = 0;
    g.fnd_stress_block = 1;
    g.fnd_rebar_set = 0;
    g.column_min_steel_pct = 1.0;
    g.fnd_parme_beta = 0.65;
    g.fnd_optimize_otm_sliding = 1;
    g.footing_extra_option = 0;
}

void set_footing_defaults(global_params_record& g)
{
    const double density = unit_factor_or_one(factor_slot_weight_densities);
    const double strength = unit_factor_or_one(factor_slot_material_strengths);
    const double dimension = unit_factor_or_one(factor_slot_dimensions);
    g.fnd_footing_concrete_weight = g.footing_concrete_weight = (0.145 / 1728.0) / density;
    g.fnd_footing_fc = 3.0 / strength;
    g.footing_fc = 4.0 / strength;
    g.fnd_footing_ec = 4000.0 / strength;
    g.footing_ec = 3644.0 / strength;
    g.fnd_footing_fy = g.footing_fy = 60.0 / strength;
    g.fnd_footing_min_steel = g.footing_min_steel = 0.0018;
    g.fnd_footing_max_steel = g.footing_max_steel = 0.0075;
    g.fnd_footing_otm_factor = 1.5;
    g.footing_otm_factor = 1.0;
    g.fnd_pedestal_cover = g.pedestal_cover = 1.5 / dimension;
    g.fnd_footing_bottom_cover = g.footing_bottom_cover = 3.5 / dimension;
    g.fnd_footing_top_cover = 3.5 / dimension;
    g.footing_top_cover = 2.0 / dimension;
    g.fnd_footing_top_bar = g.footing_top_bar = 3;
    g.fnd_footing_bottom_bar = g.footing_bottom_bar = 3;
    g.fnd_pedestal_bar = g.pedestal_bar = 3;
    g.fnd_pedestal_tie = g.pedestal_tie = 1;
    g.fnd_check_bearing = g.check_bearing = 1;
    g.fnd_footing_aux_check = g.footing_aux_check = 1;
    g.footing_lambda = 1.0;
    g.footing_optimize_otm = 1;
}

bool foundation() { return product_variant == foundation_variant; }

global_params_record builtin_global_params()
{
    global_params_record g{};
    set_solution_defaults(g);
    set_code_and_composite_defaults(g);
    set_wind_defaults(g);
    set_seismic_defaults(g);
    set_concrete_defaults(g);
    set_footing_defaults(g);
    return g;
}

}  // namespace

// Before start-up sets them (the unit factors are all 1 then), the built-in kip-inch values.
global_params_record global_params = builtin_global_params();
global_params_record global_params_saved = global_params;

void set_builtin_global_params()
{
    // The model file's mesh state and second solution option are not new-model values.
    const int32_t mesh_state = global_params.fnd_mesh_state;
    const int32_t solution_option = global_params.fnd_solution_option;
    global_params = builtin_global_params();
    global_params.fnd_mesh_state = mesh_state;
    global_params.fnd_solution_option = solution_option;
}

int32_t product_shear_region_count()
{
    return foundation() ? global_params.fnd_shear_region_count : global_params.shear_region_count;
}

double product_region_spacing_increment()
{
    return foundation() ? global_params.fnd_region_spacing_increment : global_params.region_spacing_increment;
}

int32_t product_min_bar_dia_spacing()
{
    return foundation() ? global_params.fnd_min_bar_dia_spacing : global_params.min_bar_dia_spacing;
}

int32_t product_stress_block()
{
    return foundation() ? global_params.fnd_stress_block : global_params.stress_block;
}

int32_t product_rebar_set()
{
    return foundation() ? global_params.fnd_rebar_set : global_params.rebar_set;
}
