#include "design/fnd_design_passes.h"

#include <algorithm>
#include <cstddef>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "design/concrete_code_factors.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"


namespace {

constexpr int32_t designed_beam_bits = 0x10 | 0x2;

void raise(double* max, double* min, size_t s, double value)
{
    if (max != nullptr && value > max[s])
        max[s] = value;
    if (min != nullptr && value < min[s])
        min[s] = value;
}

}  // namespace

void update_beam_envelopes()
{
    if (global_params.fnd_concrete_code == 0 || units_selection.consistent_units != 0 || fnd_bm_terms == nullptr ||
        current_combination < 0 || static_cast<size_t>(current_combination) >= fnd_results.combinations.size())
        return;
    const std::vector<force_result>& forces =
        fnd_results.combinations[static_cast<size_t>(current_combination)].beam_forces;
    const int32_t sections = fnd_results.num_sections;
    // The station arrays hold member_result_stations + 2 values; more solved sections than that
    // would write past them.
    const int32_t stations = std::min(sections, std::max(member_result_stations, 0) + 2);
    for (int32_t beam = 0; beam < fnd_beam_count && sections > 0; ++beam) {
        fnd_bm_term& t = fnd_bm_terms[beam];
        const size_t first = static_cast<size_t>(beam) * static_cast<size_t>(sections);
        if ((t.flags & designed_beam_bits) != designed_beam_bits || forces.size() < first + static_cast<size_t>(sections))
            continue;
        for (size_t s = 0; s < static_cast<size_t>(stations); ++s) {
            const double* v = forces[first + s].values;
            raise(t.paxial_max, t.paxial_min, s, v[0]);
            raise(t.pshear_y_max, t.pshear_y_min, s, v[1]);
            raise(t.pshear_z_max, t.pshear_z_min, s, v[2]);
            raise(t.ptorque_max, t.ptorque_min, s, v[3]);
            raise(t.pmoment_yy_max, t.pmoment_yy_min, s, v[4]);
            raise(t.pmoment_zz_max, t.pmoment_zz_min, s, v[5]);
        }
    }
    env_conc_ready = 1;
}
