#include "analysis/fnd_load_vector.h"

#include "analysis/fnd_area_loads.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_line_loads.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/fnd_self_weight.h"
#include "analysis/frame_solution_state.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "sparse_solver/plate_self_weight.h"

#include <cstdlib>

// The vector calc_loads owns; the cycle passes its own to calc_loads_into instead.
static double* owned_load_vector = nullptr;

static void add_self_weight()
{
    double factors[fnd_load_category_count];
    fnd_combination_factors(current_combination, factors);
    gravity_factors[0] = 0.0;
    gravity_factors[1] = -factors[0];
    gravity_factors[2] = 0.0;
    if (gravity_factors[1] == 0.0)
        return;
    beam_self_weight_loads();
    if (error_id == 0)
        plate_self_weight_loads(-1, -1, nullptr);
    if (error_id == 0)
        pedestal_self_weight_loads();
    if (error_id == 0)
        pile_cap_self_weight_loads();
}

static void add_combination_loads()
{
    if (fnd_point_load_count > 0)
        calc_point_loads();
    if (error_id != 0)
        return;
    if (fnd_line_load_count > 0)
        calc_line_loads();
    if (error_id != 0)
        return;
    if (fnd_area_load_count > 0)
        calc_area_loads();
    if (error_id != 0)
        return;
    add_self_weight();
}

void calc_loads()
{
    if (load_vector == owned_load_vector)
        load_vector = nullptr;
    std::free(owned_load_vector);
    owned_load_vector = (double*)std::calloc((size_t)fnd_num_equations + 100, sizeof(double));
    if (!owned_load_vector)
        alloc_failure_exit("vector");
    load_vector = owned_load_vector;
    add_combination_loads();
}

void calc_loads_into(double* loads)
{
    double* const previous = load_vector;
    load_vector = loads;
    add_combination_loads();
    load_vector = previous;
}
