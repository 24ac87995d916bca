#include "units/linear_force_conversion.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "design/retaining_wall_design.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/fnd_element_results.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "units/material_spring_conversion.h"
#include "units/unit_conversion_basics.h"

namespace {

constexpr int32_t LF = factor_slot_linear_forces;

// Thermal loads hold temperatures; code 125 (a distributed moment) is left to the moment step of the moment step.
constexpr int32_t direction_thermal = 'T';
constexpr int32_t direction_distributed_moment = 125;

void linear(double& v) { convert_value(v, LF); }

void convert_retaining_walls()
{
    const size_t walls = fnd_retaining_wall_count > 0 ? static_cast<size_t>(fnd_retaining_wall_count) : 0;
    for (size_t c = 0; c < retwall_LC_forces.size(); ++c) {
        if (!fnd_LC_data || static_cast<int32_t>(c) >= fnd_LC_count || !fnd_LC_data[c].solve)
            continue;
        std::vector<retwall_station_forces>& stations = retwall_LC_forces[c];
        for (size_t j = 0; j < std::min(stations.size(), walls * retwall_stations); ++j) {
            linear(stations[j].values[1]);
            linear(stations[j].values[2]);
        }
    }
    for (retwall_results& r : fnd_retwall_results)
        for (double* v : {&r.toe_shear, &r.heel_shear, &r.stem_shear, &r.stem_Vc, &r.toe_Vc, &r.heel_Vc, &r.sliding_force})
            linear(*v);
}

}  // namespace

void convert_linear_forces()
{
    const int32_t dist_rows = all_direct_dist_loads ? counted_store_rows(blc_direct_dist_loads) : 0;
    for (int32_t i = 0; i < dist_rows; ++i) {
        direct_dist_load_record& l = all_direct_dist_loads[i];
        if (l.direction == direction_thermal || l.direction == direction_distributed_moment)
            continue;
        linear(l.start_magnitude);
        linear(l.end_magnitude);
    }
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        linear(fnd_line_loads[i].start_magnitude);
        linear(fnd_line_loads[i].end_magnitude);
    }
    if (fnd_results_available)
        convert_retaining_walls();
}
