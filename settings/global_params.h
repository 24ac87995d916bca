// The model-wide parameters of the Global Parameters sheet: project description, solution options,
// design codes, composite, wind, seismic, concrete and footing options. Every product keeps the
// whole record and edits its own part; the mesher, the analysis and the design read their values
// here, and the model files and the defaults file fill it.
//
// Fields with a unit hold their value in the current unit of their kind (the defaults file holds
// kip-inch values, divided by the unit factor on reading); the two merge tolerances are always
// in inches.
#pragma once

#include <cstdint>

constexpr int32_t global_text_size = 200;   // at most 198 characters are taken from a page
constexpr int32_t global_notes_size = 2000;  // at most 1998

// The wind or seismic base elevation that was not given.
constexpr double elevation_not_given = -999999.0;

// NBC 2005 seismic values.
struct nbc_seismic_record {
    int32_t importance;
    int32_t site_class;
    int32_t building_type;
    int32_t period_given_1;
    double period_1;           // seconds
    int32_t period_given_2;
    double period_2;
    double sa_02, sa_05, sa_10, sa_20;
    double rd, ro;
};

struct global_params_record {
    // Project description: the foundation program's set and the frame and floor programs' set.
    char fnd_model_title[global_text_size];
    char fnd_company_name[global_text_size];
    char fnd_designer_name[global_text_size];
    char fnd_job_number[global_text_size];
    char fnd_checker_name[global_text_size];
    char fnd_model_notes[global_notes_size];
    char model_title[global_text_size];
    char company_name[global_text_size];
    char designer_name[global_text_size];
    char job_number[global_text_size];
    char checker_name[global_text_size];
    char model_notes[global_notes_size];

    // Solution parameters, in the defaults file's order.
    int32_t freeze_model_design;
    double base_elevation;                // length
    double merge_tolerance;               // inches, 0.0001..12
    double area_load_mesh;                // dimension squared
    int32_t shear_deformation;
    int32_t reactions_factored;
    int32_t use_column_stiffness;
    int32_t reserved_solution_flag;       // kept in files only
    double camber_min;                    // deflection
    double camber_max;                    // deflection
    double camber_increment;              // deflection
    double camber_dl_fraction;
    double camber_min_beam_length;        // length
    double pdelta_tolerance;
    int32_t internal_sections_index;      // position in 5, 10, 20, 40, 60, 80, 100, 150, 200
    int32_t num_sections;                 // result sections shown per member, 2..20
    int32_t torsional_warping;
    int32_t vertical_axis;                // 1 X, 2 Y, 3 Z
    int32_t member_orientation;
    double gravity_acceleration;          // length per second squared
    double subgrade_modulus;              // weight density; where no soil region lies
    double allowable_bearing;             // pressure, net; where no soil region lies
    int32_t max_iterations;               // of the spring-state iteration
    double fnd_mesh_size;                 // dimension
    int32_t fnd_num_sections;             // result sections shown per foundation beam, 2..20
    int32_t fnd_internal_sections_index;  // as internal_sections_index, for foundation beams
    double fnd_merge_tolerance;           // inches, 0.0001..12
    int32_t solver_kind;                  // 0 skyline, 1 sparse
    double wall_mesh_size;                // dimension
    int32_t move_invalid_joints;
    int32_t wood_wall_transfer_off;
    int32_t wind_nailing_increase;
    double friction_coefficient;          // footings and mats
    int32_t wall_pdelta;
    int32_t wall_design_optimize;
    int32_t wall_design_iterations;       // 1..5
    int32_t column_skip_loading;
    // Not in the defaults file.
    double eigen_tolerance;
    int32_t dynamic_solver;
    // Carried by the foundation model file's solution record only: the mesh state and a second
    // solution option, written back as read.
    int32_t fnd_mesh_state;
    int32_t fnd_solution_option;

    // Design codes.
    int32_t floor_llr_code;
    int32_t roof_llr_code;
    double joist_girder_tolerance;        // kips
    int32_t steel_code;
    int32_t cold_formed_code;
    int32_t wood_code;
    int32_t wood_temperature;
    int32_t concrete_code;
    int32_t beam_vibration_code;
    double vibration_damping;
    int32_t fnd_concrete_code;
    int32_t direct_analysis;
    int32_t masonry_code;
    int32_t masonry_special_inspection;
    int32_t aluminum_code;
    int32_t aluminum_bridge;
    int32_t direct_analysis_tau1;
    int32_t connection_code;

    // Composite parameters.
    int32_t composite_noncomp_if_optimum;
    double composite_width_end_offset;    // fraction
    double composite_orthogonal_angle;    // degrees
    double composite_parallel_angle;      // degrees
    int32_t composite_uniform_studs;
    double composite_min_percent;
    double composite_max_percent;
    double stud_max_spacing;              // dimension
    double stud_min_spacing;              // dimension
    double stud_end_offset;               // dimension
    double stud_two_row_width;            // dimension
    double stud_three_row_width;          // dimension
    int32_t composite_min_studs_noncomp;

    // Wind parameters.
    int32_t wind_code;
    double wind_speed;                    // mph
    int32_t wind_exposure;
    int32_t wind_occupancy;
    double wind_k1, wind_k2, wind_k3;
    double wind_kd;
    int32_t wind_show_dialog;
    double wind_base_elevation;           // length, or elevation_not_given
    int32_t wind_roof_loads;
    double is_wind_speed;                 // m/s
    int32_t is_terrain_category;
    int32_t is_building_class;
    double is_k1, is_k3;
    double is_cf_vx, is_cf_hz;
    int32_t is_frictional_drag;
    int32_t is_gust_effect;
    double is_cf2_vx, is_cf2_hz;
    double is_g_vx, is_g_hz;

    // Seismic parameters.
    int32_t seismic_code;
    double seismic_ct_x, seismic_ct_z;
    double seismic_ta_x, seismic_ta_z;    // negative: not given
    double seismic_r_x, seismic_r_z;
    int32_t seismic_zone;
    int32_t seismic_occupancy;
    double seismic_nv;
    int32_t mass_include_gravity;
    int32_t mass_include_deck;
    int32_t mass_include_lateral;
    int32_t seismic_use_group;
    double seismic_cv, seismic_ca;
    double seismic_sd1, seismic_sds, seismic_s1;
    double seismic_ct_exp_x, seismic_ct_exp_z;
    int32_t seismic_show_dialog;
    double seismic_base_elevation;        // length, or elevation_not_given
    int32_t seismic_add_base_weight;
    double seismic_tl;
    double seismic_ubc_cv, seismic_ubc_ca;
    double seismic_ibc_sd1, seismic_ibc_sds;
    double seismic_asce_sd1, seismic_asce_sds;
    double seismic_omega_x, seismic_omega_z;
    double seismic_rho_x, seismic_rho_z;
    int32_t seismic_detailing_code;
    double is_period_const_x, is_period_const_z;
    double is_seismic_ta_x, is_seismic_ta_z;
    double is_seismic_r_x, is_seismic_r_z;
    int32_t is_seismic_zone;
    int32_t is_soil_type;
    double is_importance;
    double is_damping;                    // percent
    double mex_t_x, mex_t_z;
    int32_t mex_q_x, mex_q_z;
    int32_t mex_irreg_x, mex_irreg_z;
    int32_t mex_zone;
    int32_t mex_group;
    nbc_seismic_record seismic_params;
    int32_t nbc_seismic_present;          // the defaults file held the NBC values

    // Concrete parameters.
    int32_t shear_region_count;           // 2 or 4
    double region_spacing_increment;      // dimension
    int32_t use_cracked_sections;
    int32_t ignored_force_warnings;
    int32_t min_bar_dia_spacing;
    int32_t biaxial_method;
    double parme_beta;
    int32_t stress_block;                 // 1 rectangular, 2 parabolic
    int32_t rebar_set;
    double column_max_steel_pct;
    double concrete_shear_dimension;      // dimension
    int32_t bad_framing_warnings;
    double fnd_region_spacing_increment;  // dimension
    int32_t fnd_shear_region_count;       // 2 or 4
    int32_t fnd_min_bar_dia_spacing;
    int32_t fnd_stress_block;
    int32_t fnd_rebar_set;                // 0 A615, 1 A615M, 4 CSA G30.18
    double column_min_steel_pct;
    double fnd_parme_beta;
    int32_t fnd_optimize_otm_sliding;
    int32_t footing_extra_option;

    // Footing parameters: the foundation program's set, then the frame programs' set.
    double fnd_footing_concrete_weight;   // weight density
    double fnd_footing_fc;                // modulus
    double fnd_footing_ec;                // modulus
    double fnd_footing_fy;                // modulus
    double fnd_footing_min_steel;
    double fnd_footing_max_steel;
    double fnd_footing_otm_factor;        // overturning and sliding safety factor
    double fnd_pedestal_cover;            // dimension
    double fnd_footing_bottom_cover;      // dimension
    double fnd_footing_top_cover;         // dimension
    int32_t fnd_footing_top_bar;
    int32_t fnd_footing_bottom_bar;
    int32_t fnd_pedestal_bar;
    int32_t fnd_pedestal_tie;
    int32_t fnd_check_bearing;
    int32_t fnd_footing_aux_check;
    double footing_concrete_weight;
    double footing_fc;
    double footing_ec;
    double footing_fy;
    double footing_min_steel;
    double footing_max_steel;
    double footing_otm_factor;
    double pedestal_cover;
    double footing_bottom_cover;
    double footing_top_cover;
    int32_t footing_top_bar;
    int32_t footing_bottom_bar;
    int32_t pedestal_bar;
    int32_t pedestal_tie;
    int32_t check_bearing;
    int32_t footing_aux_check;
    double footing_lambda;
    int32_t footing_optimize_otm;
};

extern global_params_record global_params;
// Taken when the Global Parameters sheet opens, to give back on Cancel.
extern global_params_record global_params_saved;

// Every field to its built-in value, dimensional ones in the current units.
void set_builtin_global_params();

// The concrete options of the running product: the foundation program's own set in the
// foundation program, the frame and floor programs' set elsewhere.
int32_t product_shear_region_count();
double product_region_spacing_increment();
int32_t product_min_bar_dia_spacing();
int32_t product_stress_block();
int32_t product_rebar_set();
