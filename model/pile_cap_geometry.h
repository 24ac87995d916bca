// Plan geometry of a pile cap placed at a point: its outline, sizes and pile positions.
#pragma once

#include <cstdint>

// Cap of definition `definition` (0-based) at point `point` (from 1) of support row `support`.
// Corner and pile arrays take 45 values each and are filled only when both of a pair are given;
// the counts and sizes are always written. Sizes in inches.
// The cap shapes are not built yet: the cap has no outline (0 corners, sizes 0) and its
// pattern + 2 piles all stand on the point.
void pile_cap_geometry(int32_t definition, int32_t point, int32_t support, double* corner_z,
                       double* corner_x, double* length_z, double* length_x, double* tip_cut,
                       double* back_cut, int32_t* corner_count, double* pile_z, double* pile_x,
                       int32_t* pile_count, int32_t rounding);
