// Self weight of plates as corner forces: onto the load vector, into the seismic story weights,
// or subtracted from one element's force vector.
#pragma once

#include <cstdint>

// Multiples of the weight acting along global X, Y and Z, set by the load-vector step.
extern double gravity_factors[3];

// plate = -1, panel = -1: every active plate (foundation program: fnd_plate_data; frame programs:
// plate_data, then the plates of every active wall panel) to load_vector, or to the story weights
// while seismic_weight_gathering is set (wall-panel plates never go to the story weights).
// plate >= 0, panel = -1: that plate of the plate table; plate >= 0, panel >= 0: that plate of
// the panel's own list. In these two forms the plate's corner forces are subtracted from
// element_forces: 24 doubles, six (Fx, Fy, Fz, Mx, My, Mz) per element node B, A, D, C, or
// A, A, C, B for a triangle, whose first node gets nothing.
// Failures set error_id with the plate label: 1200 coinciding corners, 2068 corners off the
// plane, 2066 (2192 in the foundation program) a degenerate plate.
void plate_self_weight_loads(int32_t plate, int32_t panel, double* element_forces);

// Each corner's share of a plate's area, in element node order, from local corner coordinates x,
// y (element node order; a triangle's first node repeats its second and gets a share of 0). A
// corner's share is the region bounded by the corner, the midpoints of its two edges and the
// point where the lines joining opposite edge midpoints meet (the medians' point for a
// triangle). Sets error_id 2066 (2192 in the foundation program) and zeroes the shares when the
// plate has no area or the shares miss its area by more than 1 %.
void triangle_centroid_area(const double x[4], const double y[4], int32_t triangle,
                            double shares[4]);

// Lateral-load generators: while non-zero, plate self weight goes to the story weights.
extern int32_t seismic_weight_gathering;

// Adds a vertical weight at `joint` to the seismic weight of its story; end code 0 for a joint or
// corner load. Stories are not built yet: the weight is not kept.
void add_to_story_weight(double weight, int32_t joint, int32_t end_code);
