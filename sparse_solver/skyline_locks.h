// Reporting an equation the skyline decomposition has locked, as each product does it.
#pragma once

#include <cstdint>

// Equation `equation` (one-based) was locked. The foundation program, unless it solves load
// categories, sets error 2216 with the combination's label and warns once per point owning the
// equation; the frame and floor programs write their lock logs.
void skyline_report_lock(void* floor_context, int32_t floor, int32_t equation);

// The foundation program's report of a locked or pinned equation (one-based), shared with the
// sparse solver's pinning.
void report_fnd_instability(int32_t equation);
