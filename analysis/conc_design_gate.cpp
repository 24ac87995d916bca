#include "analysis/conc_design_gate.h"

#include "analysis/frame_solution_state.h"
#include "design/column_bending_design.h"
#include "design/column_envelope.h"
#include "design/concrete_column_redesign.h"

int32_t conc_design_blocked = 0;

void frame_combination_concrete_design(int32_t combination)
{
    conc_col_bending_design(0, combination);
    if (solution_kind == solution_batch || solution_kind == solution_envelope) env_conc_col_results(combination);
}

void frame_solution_concrete_design() { design_pass_frame(); }
