#include "sparse_solver/skyline_locks.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/frame_lock_log.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "units/unit_labels.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t fnd_instability_error = 2216;

// The combination being solved, without trailing blanks; empty when there is none.
void combination_label(char* text, size_t size)
{
    text[0] = '\0';
    if (!fnd_LC_data || current_combination < 0 || current_combination >= fnd_LC_count)
        return;
    std::snprintf(text, size, "%s", fnd_LC_data[current_combination].label);
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
}

bool point_owns_equation(int32_t point, int32_t equation)
{
    for (int32_t direction = 0; direction < 6; ++direction)
        if (fnd_nodedof[point][direction] == equation)
            return true;
    return false;
}

}  // namespace

void report_fnd_instability(int32_t equation)
{
    if (category_solution_mode)
        return;
    error_id = fnd_instability_error;
    char label[fnd_combination_label_size];
    combination_label(label, sizeof label);
    set_error_args(label, nullptr);
    if (!fnd_nodedof)
        return;
    const char* unit = units_labels[label_slot_lengths];
    for (int32_t point = 0; point < fnd_point_count; ++point) {
        if (!point_owns_equation(point, equation))
            continue;
        char warning[400];
        std::snprintf(warning, sizeof warning,
                      "%s: Instabilities detected at or around (Z= %g %s, X= %g %s). There could be net uplift "
                      "or no boundary conditions in the model.",
                      label, fnd_points[point].z, unit, fnd_points[point].x, unit);
        add_warning_message(warning);
    }
}

void skyline_report_lock(void* floor_context, int32_t floor, int32_t equation)
{
    (void)floor_context;
    (void)floor;
    // The floor program's lock log comes with its solution.
    if (product_variant == 3)
        report_fnd_instability(equation);
    else if (product_variant == 1 || product_variant == 2)
        log_locked_equation(equation);
}
