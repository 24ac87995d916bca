#include "design/fnd_beam_design_pass.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/progress.h"
#include "design/bar_development_length.h"
#include "design/fnd_beam_element_design.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"

namespace {

int32_t poll_cancel()
{
    return progress().cancelled() ? 1 : 0;
}

}  // namespace

fnd_beam_design_steps default_fnd_beam_design_steps()
{
    return {design_concrete_beam_flexure, conc_beam_detailing, design_concrete_beam_shear, poll_cancel,
            fnd_beam_station_envelope};
}

fnd_beam_design_steps fnd_beam_design = default_fnd_beam_design_steps();

namespace {

// The cancel poll after a step; true when the pass must stop.
bool stop_after_step()
{
    const int32_t cancelled = fnd_beam_design.poll();
    return cancelled != 0 || error_id > 0;
}

}  // namespace

void design_pass_fnd_beams()
{
    fnd_beam_design.flexure(-1);
    if (stop_after_step())
        return;
    fnd_beam_design.detailing(-1);
    if (stop_after_step())
        return;
    fnd_beam_design.shear(-1);
    if (stop_after_step())
        return;
    // Again, so that the development lengths see the shear design.
    fnd_beam_design.detailing(-1);
    fnd_beam_design.poll();
}

void fnd_beam_station_envelope(int32_t beam, fnd_beam_station_forces* out)
{
    *out = fnd_beam_station_forces{};
    const int32_t sections = fnd_results.num_sections;
    if (beam < 0 || beam >= fnd_beam_count || sections <= 0 || fnd_LC_data == nullptr)
        return;
    const size_t first = static_cast<size_t>(beam) * static_cast<size_t>(sections);
    bool any = false;
    const int32_t rows = std::min<int32_t>(fnd_LC_count, static_cast<int32_t>(fnd_results.combinations.size()));
    for (int32_t k = 0; k < rows; ++k) {
        const fnd_load_combination& lc = fnd_LC_data[k];
        const std::vector<force_result>& forces = fnd_results.combinations[static_cast<size_t>(k)].beam_forces;
        if (lc.service != 0 || lc.solved != 1 || forces.size() < first + static_cast<size_t>(sections))
            continue;
        if (!any) {
            out->moment_max.assign(static_cast<size_t>(sections), -1e300);
            out->moment_min.assign(static_cast<size_t>(sections), 1e300);
            out->shear_max.assign(static_cast<size_t>(sections), -1e300);
            out->shear_min.assign(static_cast<size_t>(sections), 1e300);
            any = true;
        }
        for (size_t s = 0; s < static_cast<size_t>(sections); ++s) {
            const force_result& f = forces[first + s];
            out->moment_max[s] = std::max(out->moment_max[s], f.values[5]);
            out->moment_min[s] = std::min(out->moment_min[s], f.values[5]);
            out->shear_max[s] = std::max(out->shear_max[s], f.values[1]);
            out->shear_min[s] = std::min(out->shear_min[s], f.values[1]);
        }
    }
}
