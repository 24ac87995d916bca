#include "analysis/fnd_combination_solution.h"

#include "analysis/fnd_assembly.h"
#include "analysis/fnd_cycle_steps.h"
#include "analysis/fnd_load_vector.h"
#include "analysis/fnd_soil_springs.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_results_recovery_beams.h"
#include "analysis/fnd_solution_steps.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/fnd_storage_and_solve.h"
#include "analysis/frame_lock_log.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_zero_diagonals.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "sparse_solver/plate_results.h"
#include "settings/global_params.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t category_solution_mode = 0;
int32_t spring_iteration_state = 0;
int32_t lc_not_converged = 0;
int32_t stiffness_factor_valid = 0;
int32_t& solver_kind = global_params.solver_kind;

fnd_cycle_steps fnd_cycle = default_fnd_cycle_steps();

int32_t fnd_iteration_limit()
{
    return global_params.max_iterations < 1 ? 1 : global_params.max_iterations;
}

// The lock log of an earlier iteration names equations of another node order.
static void delete_lock_log()
{
    char path[1016];
    lock_log_file(path, sizeof path, "fnd_lock.log");
    std::remove(path);
}

static void show_iteration(int32_t cycle)
{
    if (!spring_iteration_state)
        return;
    char text[40];
    std::snprintf(text, sizeof text, "Solution Iteration %d", cycle);
    progress().set_text(progress_line::status, text);
}

static void warn_iteration_limit()
{
    char label[fnd_combination_label_size + 1] = {};
    if (fnd_LC_data && current_combination >= 0 &&
        (current_combination < fnd_LC_count || current_combination == category_solution_row))
        std::memcpy(label, fnd_LC_data[current_combination].label, fnd_combination_label_size);
    size_t n = std::strlen(label);
    while (n > 0 && label[n - 1] == ' ')
        label[--n] = '\0';
    char text[160];
    std::snprintf(text, sizeof text,
                  "%s: Solution reached the maximum number of iterations(%d) specified in the Global Dialog", label,
                  fnd_iteration_limit());
    add_warning_message(text);
    lc_not_converged = 1;
}

// One cycle up to the recovered displacements; false on an error.
static bool run_cycle(int32_t cycle, double*& loads, double*& temp_vector)
{
    show_iteration(cycle);
    fnd_cycle.order_and_number();
    if (error_id > 0)
        return false;
    const int32_t n = fnd_cycle.equation_count();
    fnd_cycle.prepare_storage();
    if (error_id > 0)
        return false;
    fnd_cycle.assemble();
    if (error_id > 0)
        return false;
    const size_t size = (size_t)n + 100;
    std::free(loads);
    loads = (double*)std::calloc(size, sizeof(double));
    if (!loads)
        alloc_failure_exit("load vector");
    if (cycle == 1) {
        std::free(temp_vector);
        temp_vector = (double*)std::calloc(size, sizeof(double));
        if (!temp_vector)
            alloc_failure_exit("temp_vector");
        fnd_cycle.calc_loads(loads);
        if (error_id > 0)
            return false;
        record_fnd_applied_load(loads, n);   // balanced against the reactions once the springs settle
        std::memcpy(temp_vector, loads, size * sizeof(double));
    } else {
        std::memcpy(loads, temp_vector, size * sizeof(double));
    }
    fnd_cycle.stabilize_zero_diagonals();
    if (error_id > 0)
        return false;
    const int32_t status = fnd_cycle.factor_and_solve(loads);
    if (status == -99)
        alloc_failure_exit("sparse solver");
    if (status < 0 && error_id == 0 && !cancel_requested)
        error_id = 2202;
    if (error_id > 0 || status < 0)
        return false;
    fnd_cycle.recover_results(loads);
    return error_id == 0;
}

void solve_fnd_combination()
{
    char text[64];
    if (current_combination == category_solution_row)
        std::snprintf(text, sizeof text, "Category Solution In Progress...");
    else
        std::snprintf(text, sizeof text, "Solution of Combination %d In Progress...", current_combination + 1);
    progress().set_text(progress_line::stage, text);
    progress().set_text(progress_line::step, "");
    fnd_results_available = 0;
    spring_iteration_state = 0;
    int32_t cycle = 1;
    double* loads = nullptr;
    double* temp_vector = nullptr;
    bool results = true;

    fnd_cycle.assign_soil_springs();
    stiffness_factor_valid = 0;
    if (error_id == 0 && category_solution_mode)
        fnd_cycle.set_beam_end_boundary_kind();
    if (error_id == 0)
        fnd_cycle.reset_iteration_flags();
    if (error_id == 0 && spring_iteration_state) {
        stiffness_factor_valid = 0;
        delete_lock_log();
    }
    while (error_id == 0) {
        if (!run_cycle(cycle, loads, temp_vector))
            break;
        if (spring_iteration_state != 2)
            break;
        ++cycle;
        stiffness_factor_valid = 0;
        if (cycle > fnd_iteration_limit()) {
            if (category_solution_mode)
                results = false;
            else
                warn_iteration_limit();
            break;
        }
        fnd_cycle.release_matrix();
        fnd_cycle.free_cycle_results();
    }
    if (error_id == 0 && results && !category_solution_mode) {
        fnd_cycle.beam_results();
        if (error_id == 0)
            fnd_cycle.plate_results();
        if (error_id == 0)
            fnd_cycle.calc_soil_pressure();
    }
    if (!stiffness_factor_valid)
        fnd_cycle.release_matrix();
    if (error_id == 2192)
        add_warning_message("Problem in Meshing. See Slabs \x96 Automatic Meshing");
    std::free(temp_vector);
    std::free(loads);
}

fnd_cycle_steps default_fnd_cycle_steps()
{
    fnd_cycle_steps s{};
    s.assign_soil_springs = assign_soil_springs;
    s.set_beam_end_boundary_kind = set_beam_end_boundary_kind;
    s.reset_iteration_flags = reset_iteration_flags;
    s.order_and_number = number_fnd_equations;
    s.equation_count = fnd_equation_count;
    s.prepare_storage = prepare_fnd_storage;
    s.assemble = assemble_stiffness_matrix;
    s.calc_loads = calc_loads_into;
    s.stabilize_zero_diagonals = stabilize_zero_diagonals;
    s.factor_and_solve = factor_and_solve_fnd;
    s.recover_results = recover_fnd_results;
    s.release_matrix = release_fnd_matrix;
    s.free_cycle_results = free_fnd_cycle_results;
    s.beam_results = alloc_fnd_result_arrays;
    s.plate_results = plate_results;
    s.calc_soil_pressure = calc_soil_pressure;
    return s;
}
