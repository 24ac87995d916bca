#include "results/member_station_rows.h"

#include <algorithm>

#include "analysis/frame_station_results.h"
#include "model/frame_tables.h"

void member_station_results(int32_t member, int32_t combination,
                            double rows[station_row_count][station_row_length])
{
    for (int32_t r = 0; r < station_row_count; ++r)
        std::fill(rows[r], rows[r] + station_row_length, 0.0);
    if (member < 0 || member >= member_count)
        return;
    const int32_t stations = std::min(member_result_stations, station_row_length);
    for (int32_t s = 0; s < stations; ++s) {
        if (const member_station_forces* f = station_forces_of(combination, member, s)) {
            rows[row_axial][s] = f->axial;
            rows[row_shear_y][s] = f->shear_y;
            rows[row_shear_z][s] = f->shear_z;
            rows[row_torsion][s] = f->torque;
            rows[row_moment_y][s] = f->moment_yy;
            rows[row_moment_z][s] = f->moment_zz;
        }
        if (const member_station_deflections* d = station_deflections_of(combination, member, s)) {
            rows[row_deflection_y][s] = d->y_defl;
            rows[row_deflection_z][s] = d->z_defl;
        }
    }
    // The section stresses come with the steel section properties of the shape database.
}
