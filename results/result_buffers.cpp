#include "results/result_buffers.h"

#include "results/combination_expansion.h"

void clear_floor_member_buffers(int32_t, int32_t) {}
void clear_floor_member_results(int32_t, int32_t) {}
void reset_member_results_slot(int32_t) {}
void clear_member_design(int32_t) {}
void close_report_windows() {}
void sort_results_menu() {}

void expand_load_combination(int32_t)
{
    lc_has_moving_loads = 0;
}
