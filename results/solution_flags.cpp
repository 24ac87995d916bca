#include "results/solution_flags.h"

int32_t floor_results_stage = 0;
int32_t floor_solution_state = 0;
int32_t dynamic_results_present = 0;

namespace {

clear_results_gate installed_gate = nullptr;

}  // namespace

clear_results_gate set_clear_results_gate(clear_results_gate gate)
{
    const clear_results_gate previous = installed_gate;
    installed_gate = gate;
    return previous;
}

int32_t clear_results_for_edit(int32_t mode)
{
    return installed_gate ? installed_gate(mode) : 1;
}
