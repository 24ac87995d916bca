#include "files/fnd_results_file_store.h"

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

fnd_results_store fnd_results;

void clear_fnd_results_store()
{
    fnd_results.nreact = 0;
    fnd_results.num_sections = 0;
    fnd_results.num_sections_display = 0;
    fnd_results.num_sections_between = 0;
    fnd_results.design_code_set = 0;
    fnd_results.standard_units = 1;
    fnd_results.warnings_shown = 0;
    fnd_results.combinations.clear();
    fnd_results.beams.clear();
}

template <typename T>
static void size_records(std::vector<T>& records, int32_t count, void (*init)(T*))
{
    records.resize(count > 0 ? static_cast<size_t>(count) : 0);
    for (T& record : records)
        init(&record);
}

fnd_combination_results& fnd_results_for_combination(int32_t k)
{
    if (static_cast<int32_t>(fnd_results.combinations.size()) <= k)
        fnd_results.combinations.resize(static_cast<size_t>(k) + 1);
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
    const int32_t sections = fnd_beam_count * fnd_results.num_sections;
    size_records(lc.deflections, fnd_point_count, init_force_result);
    size_records(lc.reactions, fnd_results.nreact, init_reaction_result);
    size_records(lc.beam_forces, sections, init_force_result);
    size_records(lc.beam_displacements, sections, init_force_result);
    size_records(lc.elements, fnd_plate_count, init_plate_element_result);
    size_records(lc.corner_forces, fnd_plate_count, init_corner_forces);
    size_records(lc.node_stresses, fnd_point_count, init_node_stress_result);
    return lc;
}

void size_fnd_beam_envelopes()
{
    fnd_results.beams.assign(fnd_beam_count > 0 ? static_cast<size_t>(fnd_beam_count) : 0, fnd_beam_envelope{});
    for (fnd_beam_envelope& beam : fnd_results.beams) {
        for (std::vector<double>& term : beam.terms)
            term.assign(fnd_results.num_sections > 0 ? static_cast<size_t>(fnd_results.num_sections) : 0, 0.0);
        beam.per_combination.assign(fnd_LC_count > 0 ? static_cast<size_t>(fnd_LC_count) : 0, 0);
    }
}
