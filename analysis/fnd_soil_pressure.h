// Soil pressure and allowable bearing of every supported point of a solved combination, and the
// point of each slab and beam with the highest ratio of pressure to allowable bearing.
#pragma once

#include <cstdint>
#include <vector>

// Pressure and allowable stored at a point whose support carries a footing, pile or pile cap.
constexpr double no_soil_pressure = -0.99;

// Per slab and per beam (by row), one entry per load combination: the 0-based index of the
// point with the highest pressure ratio; 0 for combinations not solved or not service.
struct fnd_soil_pressure_points {
    std::vector<std::vector<int32_t>> slabs;
    std::vector<std::vector<int32_t>> beams;
};
extern fnd_soil_pressure_points fnd_max_soil_prs_points;

// For current_combination: turns the vertical deflections to downward positive, stores pressure,
// allowable bearing, soil reaction and deflection in the node-stress records, warns where a
// service combination's pressure passes the allowable, and interpolates the pressure of load and
// region points lying inside plates. Cancel (every tenth reaction row) leaves error_id 2062.
void calc_soil_pressure();

// Rebuilds the governing-point entries of every slab and beam for every combination.
void cal_max_soil_prs_point_offset();
