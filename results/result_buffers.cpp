#include "results/result_buffers.h"

void clear_floor_member_buffers(int32_t, int32_t) {}
void clear_floor_member_results(int32_t, int32_t) {}
void clear_member_design(int32_t) {}
