#include "sparse_solver/solver_progress.h"

#include "core/progress.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdio>

namespace {

// Kept between calls: the bar is redrawn only when its range or position really changes.
struct progress_state {
    int32_t equation_count = 0;
    int32_t iteration = 0;
    int32_t range = 0;
    int32_t last_position = 0;
    int32_t last_range = 0;
};
progress_state state;

void set_bar_position(int32_t position)
{
    progress().set_position(position);
}

void set_status(const char* text)
{
    progress().set_text(progress_line::step, text);
}

void move_bar(int32_t value)
{
    // The bar never moves back within a stage.
    int32_t position = std::max(std::min(value, state.range), state.last_position);
    if (state.range == state.last_range && position == state.last_position)
        return;
    progress().set_range(state.range);
    progress().set_position(position);
    state.last_range = state.range;
    state.last_position = position;
}

void start_stage(int32_t code, int32_t value)
{
    char text[64] = "";
    switch (code) {
    case solver_analyzing:
        std::snprintf(text, sizeof text, "(DOF %d) Analyzing...", state.equation_count);
        break;
    case solver_factorizing:
        std::snprintf(text, sizeof text, "(DOF %d) Factorizing...", state.equation_count);
        break;
    case solver_eigen_iteration:
        std::snprintf(text, sizeof text, "Eigensolver Iteration %d", ++state.iteration);
        break;
    case solver_matrix_shift:
        std::snprintf(text, sizeof text, "Matrix Shift");
        break;
    case solver_missing_eigenvalues:
        std::snprintf(text, sizeof text, "Check Missing Eigenvalues");
        break;
    default:
        std::snprintf(text, sizeof text, "Compute Error Norms");
        break;
    }
    set_bar_position(0);
    set_status(text);
    state.range = value;
    state.last_position = 0;
    state.last_range = 0;
}

}  // namespace

int32_t solver_progress(int32_t code, int32_t value)
{
    if (progress().cancelled())
        return 1;
    if (value == solver_cancel_poll)
        return 0;
    switch (code) {
    case solver_position:
        move_bar(value);
        break;
    case solver_start:
        state.equation_count = value;
        state.iteration = 0;
        set_bar_position(0);
        state.last_position = 0;
        state.last_range = 0;
        break;
    case solver_analyzing:
    case solver_factorizing:
    case solver_eigen_iteration:
    case solver_matrix_shift:
    case solver_missing_eigenvalues:
    case solver_error_norms:
        start_stage(code, value);
        break;
    default:
        break;
    }
    return 0;
}

double solver_seconds()
{
    return double(plat_clock_ms()) / 1000.0;
}
