#include "design/retaining_wall_design.h"

#include "core/warning_log.h"
#include "design/retaining_wall_footing.h"
#include "design/retaining_wall_loads.h"
#include "design/retaining_wall_stem.h"
#include "model/fnd_definitions.h"
#include "settings/global_params.h"

std::vector<retwall_results> fnd_retwall_results;
std::vector<std::vector<retwall_station_forces>> retwall_LC_forces;

namespace {

// ACI 318-99, -02, -05, -08 and -11.
bool wall_code(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

}  // namespace

void retaining_wall_design()
{
    const int32_t walls = fnd_retaining_wall_count > 0 ? fnd_retaining_wall_count : 0;
    const int32_t combinations = fnd_LC_count > 0 ? fnd_LC_count : 0;
    bool service = false, strength = false;
    retwall_LC_forces.assign(static_cast<size_t>(combinations),
                             std::vector<retwall_station_forces>(static_cast<size_t>(walls) * retwall_stations + 5));
    for (int32_t c = 0; c < combinations; ++c)
        if (fnd_LC_data[c].solved) {
            service = service || fnd_LC_data[c].service == 1;
            strength = strength || fnd_LC_data[c].service != 1;
        }
    fnd_retwall_results.clear();
    fnd_retwall_results.resize(static_cast<size_t>(walls));
    for (retwall_results& r : fnd_retwall_results) {
        r.lc.resize(static_cast<size_t>(combinations));
        for (int32_t c = 0; c < combinations; ++c)
            if (fnd_LC_data[c].solve)
                r.lc[static_cast<size_t>(c)] = std::make_unique<std::array<double, retwall_lc_value_count>>();
    }
    if (!service || !strength) {
        add_warning_message("Retaining wall design requires at least one service combination and at least one design "
                            "combination. No retaining wall design!");
        return;
    }
    if (!wall_code(global_params.fnd_concrete_code)) {
        add_warning_message("Currently selected concrete design code is not supported for retaining wall design.");
        return;
    }
    // A wall whose earth pressures have no value is refused once, here, and skipped by both passes.
    std::vector<char> usable(static_cast<size_t>(walls), 0);
    for (int32_t w = 0; w < walls; ++w) {
        const fnd_retaining_wall& placed = fnd_retainingwall_values[w];
        retwall_earth e;
        usable[static_cast<size_t>(w)] = placed.definition >= 0 && placed.definition < fnd_retainwall_def_count &&
                                         retwall_earth_pressures(w, e, 0);
    }
    retwall_stem_analysis_and_design(usable);
    retwall_stability_and_footing_design(usable);
}
