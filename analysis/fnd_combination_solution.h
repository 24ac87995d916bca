// Solving one foundation load combination, repeating the whole cycle while one-way springs
// (compression-only soil, piles) change state.
#pragma once

#include <cstdint>

// The spare combination row the footing design dialogs solve single load categories in.
constexpr int32_t category_solution_row = 4999;

extern int32_t category_solution_mode;  // non-zero while the footing dialogs solve categories
extern int32_t spring_iteration_state;  // 0 linear or converged, 1 first cycle, 2 a spring changed
extern int32_t lc_not_converged;        // a combination reached the iteration limit
extern int32_t stiffness_factor_valid;  // non-zero: the factored matrix may be reused
extern int32_t& solver_kind;            // the Global Parameters choice: 0 skyline, 1 sparse

// The work of one solution cycle. Each step reports failure through error_id. The table starts
// with the program's own steps; tests may swap entries to watch the cycle.
struct fnd_cycle_steps {
    void (*assign_soil_springs)();
    void (*set_beam_end_boundary_kind)();
    void (*reset_iteration_flags)();        // sets spring_iteration_state to 1 for one-way springs
    void (*order_and_number)();             // start point, node order and equation numbers
    int32_t (*equation_count)();
    void (*prepare_storage)();              // skyline heights or sparse structure
    void (*assemble)();
    void (*calc_loads)(double* loads);      // fills equation_count() + 100 doubles
    void (*stabilize_zero_diagonals)();
    // Factors and solves in place; 0 done, -99 out of memory, another negative value failed.
    int32_t (*factor_and_solve)(double* loads);
    // Stores deflections and reactions and moves spring_iteration_state to 0 or 2.
    void (*recover_results)(const double* displacements);
    void (*release_matrix)();
    void (*free_cycle_results)();           // the combination's arrays of a cycle to be redone
    void (*beam_results)();
    void (*plate_results)();
    void (*calc_soil_pressure)();
};

extern fnd_cycle_steps fnd_cycle;
// The steps fnd_cycle starts with.
fnd_cycle_steps default_fnd_cycle_steps();

// The iteration limit of the Global Parameters, at least 1 in effect.
int32_t fnd_iteration_limit();

// Solves the combination of fnd_LC_data row current_combination; failure through error_id.
void solve_fnd_combination();
