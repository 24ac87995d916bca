// The retaining-wall step of a solution: result records of every placed wall, the gating of the
// design by combinations and concrete code, and the design passes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Flag bits of a wall's results.
constexpr int32_t retwall_flag_intersecting = 1;
constexpr int32_t retwall_flag_unstable = 2;
constexpr int32_t retwall_flag_bearing = 4;
constexpr int32_t retwall_flag_bottom_spacing = 16;
constexpr int32_t retwall_flag_top_spacing = 32;

constexpr int32_t retwall_stations = 21;       // stem stations, footing top to wall top
constexpr int32_t retwall_lc_value_count = 31;

// One governing value of a section kind at its section: nominal and factored moment, phi,
// factored and nominal axial force.
struct retwall_stem_section {
    double Mn = 0.0, Mu = 0.0, phi = 0.0, Pu = 0.0, Pn = 0.0;
};

// Per wall, in display units. Combination fields are 1-based, -1 none.
struct retwall_results {
    double K_heel = 0.0, K_toe = 0.0, K_heel_saturated = 0.0;
    // Bar spacings (dimension units).
    double ext_spacing = 0.0, int_spacing = 0.0, hor_spacing = 0.0, top_spacing = 0.0, bot_spacing = 0.0,
           long_spacing = 0.0, dowel_spacing = 0.0;
    double heel_flexure_uc = 0.0;
    int32_t heel_flexure_comb = -1;
    double toe_flexure_uc = 0.0;
    int32_t toe_flexure_comb = -1;
    double heel_shear_uc = 0.0, toe_shear_uc = 0.0;
    double interior_uc = 0.0;
    int32_t interior_comb = -1;
    double exterior_uc = 0.0;
    int32_t exterior_comb = -1;
    double interior_location = 0.0, exterior_location = 0.0;
    double stem_shear = 0.0, stem_shear_uc = 0.0;
    int32_t stem_shear_comb = -1;
    double dowel_area = 0.0;
    double shear_friction = 1.0;
    double stem_shear_location = 0.0;
    double dowel_uc = 0.0;
    retwall_stem_section interior, exterior;
    double heel_Mn = 0.0, heel_phi = 0.0, toe_Mn = 0.0, toe_phi = 0.0;
    double stem_Vc = 0.0, toe_Vc = 0.0, heel_Vc = 0.0;
    double bearing_uc = 0.0;
    int32_t bearing_comb = -1;
    double allowable_bearing = 0.0;
    double overturning_uc = 0.0;
    int32_t overturning_comb = -1;
    double overturning_moment = 0.0;
    double sliding_uc = 0.0;
    int32_t sliding_comb = -1;
    double sliding_force = 0.0;
    double hor_steel = 0.0, hor_ratio = 0.0, hor_steel_min = 0.0, hor_ratio_min = 0.0;
    double int_vert_steel = 0.0, int_vert_ratio = 0.0, ext_vert_steel = 0.0, ext_vert_ratio = 0.0;
    double vert_steel_min = 0.0, vert_ratio_min = 0.0;
    // Envelopes of the applied loads, not used for design.
    double in_plane_moment = -1.0, in_plane_shear = -1.0, vertical_axis_moment = -1.0;
    int32_t envelope_combs[3] = {1, 1, 1};
    double bottom_flexure_min = 0.0, top_flexure_min = 0.0, long_ts_min = 0.0, trans_ts_min = 0.0;
    double toe_steel_required = 0.0, toe_steel_provided = 0.0, toe_shear = 0.0, toe_moment = 0.0;
    int32_t toe_shear_comb = -1;
    double heel_steel_required = 0.0, heel_steel_provided = 0.0, heel_shear = 0.0, heel_moment = 0.0;
    int32_t heel_shear_comb = -1;
    // By combination row; null where the combination is not marked for solution.
    std::vector<std::unique_ptr<std::array<double, retwall_lc_value_count>>> lc;
    int32_t flags = 0;
};

// Stem forces of every wall at every station: (0, axial, shear, moment).
struct retwall_station_forces {
    double values[4] = {0.0, 0.0, 0.0, 0.0};
};

// By wall row.
extern std::vector<retwall_results> fnd_retwall_results;
// By combination row: wall w, station j at w * 21 + j, five spare entries at the end.
extern std::vector<std::vector<retwall_station_forces>> retwall_LC_forces;

void retaining_wall_design();
