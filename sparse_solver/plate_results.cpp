#include "sparse_solver/plate_results.h"

#include "analysis/frame_solution_state.h"
#include "analysis/plate_element_forces.h"
#include "analysis/solution_progress.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

#include <cstring>

namespace {

// The plate rows of the combination, every record in its initial state; null without deflections.
fnd_combination_results* fresh_plate_rows()
{
    if (current_combination < 0 ||
        current_combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(current_combination)];
    const size_t plates = fnd_plate_count > 0 ? static_cast<size_t>(fnd_plate_count) : 0;
    const size_t points = fnd_point_count > 0 ? static_cast<size_t>(fnd_point_count) : 0;
    lc.elements.resize(plates);
    for (plate_element_result& r : lc.elements)
        init_plate_element_result(&r);
    lc.corner_forces.resize(plates);
    for (corner_forces_result& r : lc.corner_forces)
        init_corner_forces(&r);
    lc.node_stresses.resize(points);
    for (node_stress_result& r : lc.node_stresses)
        std::memset(&r, 0, sizeof r);
    return &lc;
}

// One count serves the five summed values of a point.
void average_node_stresses(fnd_combination_results& lc)
{
    for (node_stress_result& r : lc.node_stresses)
        if (r.first > 1)
            for (int32_t k = fnd_ns_mzz; k <= fnd_ns_shear_x; ++k)
                r.values[k] /= r.first;
}

}  // namespace

void plate_results()
{
    // The frame programs keep their plate results elsewhere; only the foundation mesh is here.
    if (product_variant != 3)
        return;
    fnd_combination_results* lc = fresh_plate_rows();
    if (!lc || fnd_plate_count <= 0)
        return;
    begin_solution_step("Calculate Plate Results...", fnd_plate_count / 3);
    for (int32_t plate = 0; plate < fnd_plate_count; ++plate) {
        if (plate % 3 == 0) {
            progress().step();
            if (progress().cancelled())
                return;
        }
        plate_element_forces(plate, -1, 0, 0, nullptr, nullptr);
        plate_internal_forces(plate, -1, 2, 0, nullptr, nullptr, nullptr, nullptr);
    }
    average_node_stresses(*lc);
}
