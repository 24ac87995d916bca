// The eleven station rows of a frame member that its detail page draws for one combination.
#pragma once

#include <cstdint>

constexpr int32_t station_row_count = 11;
constexpr int32_t station_row_length = 210;

enum station_row : int32_t {
    row_axial = 0,
    row_shear_y,
    row_shear_z,
    row_torsion,
    row_moment_y,
    row_moment_z,
    row_deflection_y,
    row_deflection_z,
    row_fa,
    row_fc,
    row_ft,
};

// Fills the rows of member row `member` in combination row `combination` at each of its result
// stations (at most station_row_length); values the solution did not store stay 0.
void member_station_results(int32_t member, int32_t combination,
                            double rows[station_row_count][station_row_length]);
