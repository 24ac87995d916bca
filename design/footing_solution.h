// The work and result record of one spread footing under design: its size and status, the
// governing values of every check, steel and bar counts, the per-combination results of every
// footing combination, the load tables the design ran on and the pedestal results.
//
// One record per designed footing, allocated by the footing design dialogs and kept until the
// footing results are cleared. Fixed size (about 1.3 MB, so it lives on the heap); copies byte
// for byte. Per-combination arrays are indexed by the position of the combination in the
// footing combination list (0-based); every governing combination in the record is such a
// position, except the pedestal's, which are load combination numbers.
//
// Units are the model's: plan lengths (length, width) in the long length unit; thickness,
// eccentricities, covers and widths of the bar regions in the section-dimension unit; pressures,
// forces, moments and areas in their current units.
//
// Markers: -1 not sized or not computed (lengths, neutral axes, pedestal strengths); -999 not
// applicable (punching); 999 a failed steel design or a safety factor that stays uncapped;
// 1000.0 the start of the smallest safety factors that the report finds.
#pragma once

#include <cstdint>

constexpr int32_t footing_combination_capacity = 5000;
constexpr int32_t footing_category_capacity = 65;
constexpr int32_t footing_label_length = 81;  // 80 characters and a terminator

// Status codes held in footing_solution::status (a non-negative status is the governing maximum
// soil pressure; 0 with no results means no loads).
constexpr double footing_status_resultant_off = -1.0;
constexpr double footing_status_pedestal_overhangs = -2.0;
constexpr double footing_status_unstable = -3.0;
constexpr double footing_status_net_uplift = -4.0;
constexpr double footing_status_moments_without_load = -5.0;
constexpr double footing_status_no_service_combination = -7.0;
constexpr double footing_status_bearing_failure = -8.0;
constexpr double footing_status_geometry_impossible = -9.0;

constexpr int32_t pedestal_shear_x_governs = 120;  // 'x'
constexpr int32_t pedestal_shear_z_governs = 122;  // 'z'

// Unfactored loads of one load category at the footing's point, in the footing's axes.
struct category_load {
    int32_t category;  // 0 ... 64
    double p;          // vertical load, downward positive
    double v1;         // shear along local x
    double v2;         // shear along local z
    double m1;         // moment about local x
    double m2;         // moment about local z
};

// Factored loads of one footing combination at the pedestal top.
struct combination_load {
    double p;
    double v1;
    double v2;
    double m1;
    double m2;
};

struct footing_solution {
    // Identification and size
    char label[footing_label_length];  // "%s - %s": definition label, point label
    int32_t support_index;             // 0-based point (or joint), -1 none
    int32_t footing_def_index;         // row of the footing definition
    int32_t designed;                  // 1 when the design succeeded
    int32_t footing_number;            // position in the designed-footings list, -1 none
    double thickness;
    double length;                     // along local z
    double width;                      // along local x
    double ecc_x;                      // pedestal offset from the footing centre
    double ecc_z;
    double bottom_steel_offset;        // cover plus bar diameter (top cover and bar with top steel)

    // Service and strength results of the design
    double status;                     // negative: a status code; else the governing pressure
    double min_bearing;                // minimum pressure of the governing combination
    double governing_neutral_axis_x;   // -1 none
    double governing_neutral_axis_z;
    double governing_mu_xx;            // governing moment of the z-direction bottom bars
    double governing_mu_zz;            // governing moment of the x-direction bottom bars
    double bottom_as_x;                // 999: flexure failed
    double bottom_as_z;
    double top_as_req_x;
    double top_as_req_z;
    double top_as_x;                   // provided; 999: failed
    double top_as_z;
    double region_width[3];            // banding: region 1, band, region 3 (section units)
    double region_steel[3];
    double punching_ratio;             // -999: not applicable
    double one_way_ratio_x;
    double one_way_ratio_z;
    double service_load_ratio;
    double smallest_osf_xx;            // over the service combinations, 999 when none smaller
    double smallest_osf_zz;
    double bearing_demand;             // largest pedestal bearing load (over phi when checked)
    double bearing_capacity;
    double vc_one_way_x;               // shear strengths; -999 "NA"
    double vc_one_way_z;
    double vc_punching;
    double csa_strain_x;               // CSA longitudinal strains of the x and z bars
    double csa_strain_z;
    int32_t one_way_comb_x;            // combination of the x-cut shear ratio
    int32_t one_way_comb_z;
    double allowable_bearing;          // set by the caller
    int32_t allowable_is_gross;        // 1 gross, 0 net
    int32_t top_bars_required;         // some strength combination puts the top in tension
    int32_t has_pedestal;              // the pedestal was designed
    int32_t status_combination;        // combination of the status or of the bearing result
    int32_t status_corner;             // corner of the maximum pressure, 1 to 4 (A to D)
    int32_t controlling_direction;     // banded: 0 none, 1 x bars, 2 z bars
    // 0 normal, 1 minimum steel governs, -1 strain or ACI 318-99 10.3.3 limit, -2 above maximum
    int32_t steel_status_x_bottom;
    int32_t steel_status_z_bottom;
    int32_t steel_status_x_top;
    int32_t steel_status_z_top;
    int32_t governing_as_x_comb;       // combination of the x-bar moment
    int32_t governing_as_z_comb;       // combination of the z-bar moment
    int32_t spare_ints[3];             // cleared by the design, not used by it
    int32_t bearing_demand_comb;
    int32_t top_moment_comb[2];        // combinations of the largest top moments x and z
    int32_t region_bar_count[3];
    int32_t bottom_bar_count_x;
    int32_t bottom_bar_count_z;
    int32_t top_bar_count_x;
    int32_t top_bar_count_z;
    int32_t top_bar_count_set_x;       // user counts, 0 none
    int32_t top_bar_count_set_z;
    int32_t bottom_bar_count_set_x;
    int32_t bottom_bar_count_set_z;
    double development_length_required;  // section units
    double development_length_available;
    double pedestal_min_steel;
    int32_t pedestal_bar_count;        // copied from the pedestal envelope
    int32_t has_top_bars;              // top bars needed by moment

    // Per combination
    int32_t max_bearing_corner[footing_combination_capacity];  // 1 to 4 (A to D)
    // service
    double max_bearing[footing_combination_capacity];
    double bearing_2[footing_combination_capacity];  // minimum pressure
    double osf_xx[footing_combination_capacity];     // 999 as the cap
    double osf_zz[footing_combination_capacity];
    double q_a[footing_combination_capacity];        // corner pressures
    double q_b[footing_combination_capacity];
    double q_c[footing_combination_capacity];
    double q_d[footing_combination_capacity];
    double neutral_axis_x[footing_combination_capacity];  // -1 none
    double neutral_axis_z[footing_combination_capacity];
    double ms_xx[footing_combination_capacity];      // stabilising moment about xx
    double mo_xx[footing_combination_capacity];      // overturning moment about xx
    double ms_zz[footing_combination_capacity];
    double mo_zz[footing_combination_capacity];
    // strength
    double mu_xx[footing_combination_capacity];      // face moment of the z bars
    double mu_zz[footing_combination_capacity];      // face moment of the x bars
    double as_req_x[footing_combination_capacity];   // x steel for mu_zz; 999 failed
    double as_req_z[footing_combination_capacity];   // z steel for mu_xx
    double vu_punching[footing_combination_capacity];  // -999 not applicable
    double vu_one_way_x[footing_combination_capacity];
    double vu_one_way_z[footing_combination_capacity];
    double bu_bearing[footing_combination_capacity];   // pedestal bearing demand
    // sliding (service)
    double va_xx[footing_combination_capacity];      // applied shear x
    double vr_xx[footing_combination_capacity];      // resistance x
    double va_zz[footing_combination_capacity];
    double vr_zz[footing_combination_capacity];

    // Governing values, some found by the report
    double max_bearing_value;
    double max_bearing_ratio;
    int32_t max_bearing_comb;
    double max_punching_ratio;
    int32_t punching_comb;             // -1 when not applicable
    double max_mu_xx;
    int32_t max_mu_xx_comb;
    double max_mu_zz;
    int32_t max_mu_zz_comb;
    double top_mu_xx;                  // largest top moment of the z bars
    double top_mu_zz;                  // of the x bars
    double pedestal_tie_spacing;       // copied from the pedestal shear results
    double sw_ob_weight;               // self weight plus overburden force of the footing
    double top_bar_area;               // model area units
    double bottom_bar_area;
    double plain_moment_capacity_xx;   // plain concrete, z bars
    double plain_moment_capacity_zz;
    double min_osf_xx;
    int32_t min_osf_xx_comb;
    double min_osf_zz;
    int32_t min_osf_zz_comb;
    double min_sr_xx;
    int32_t min_sr_xx_comb;
    double min_sr_zz;
    int32_t min_sr_zz_comb;

    // Load tables, rebuilt for every design
    category_load category_loads[footing_category_capacity];
    combination_load combination_loads[footing_combination_capacity];  // compacted

    // Pedestal results. Combinations here are load combination numbers.
    int32_t pedestal_flags;            // flag bits of the unity envelope
    double pedestal_unity;
    int32_t pedestal_section;          // 0 top, 1 base
    int32_t pedestal_governing_comb;
    double pedestal_phi;
    double pedestal_pn;                // -1 not computed
    double pedestal_pu;
    double pedestal_mux;
    double pedestal_muz;
    double pedestal_mnx;               // -1 not computed
    double pedestal_mnz;
    double pedestal_mnox;
    double pedestal_mnoz;
    double pedestal_axial_limit;       // -1 not computed
    int32_t pedestal_strain_status;
    int32_t pedestal_tension_bar_count;
    int32_t pedestal_tension_bar_size;
    int32_t tie_bar_size;
    int32_t tie_count;
    int32_t tie_spacing_whole;
    double tie_spacing;
    double tie_av_req_x;               // tie area per spacing required, and provided
    double tie_av_req_z;
    double tie_av_provided;
    double pedestal_shear_uc;
    int32_t pedestal_shear_direction;  // pedestal_shear_x_governs or pedestal_shear_z_governs
    int32_t pedestal_shear_comb;
    double pedestal_vu_x;
    double pedestal_vu_z;
    double pedestal_vn_x;
    double pedestal_vc_x;
    double pedestal_vs_x;
    double pedestal_vn_z;
    double pedestal_vc_z;
    double pedestal_vs_z;
    double pedestal_csa_strain_x;      // CSA shear strains
    double pedestal_csa_strain_z;

    // Minimum steel (top flexure, bottom flexure, temperature and shrinkage) and the moment
    // strengths of the bottom steel.
    double as_min_top_z;
    double as_min_top_x;
    double as_min_flexure_z;
    double as_min_flexure_x;
    double as_min_ts_z;
    double as_min_ts_x;
    double phi_mn_z;                   // of the z bottom steel, resisting mu_xx
    double phi_mn_x;                   // of the x bottom steel, resisting mu_zz
};
