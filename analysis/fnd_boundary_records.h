// The foundation boundary table rebuilt before a solution: point supports (user conditions,
// footings on soil, piles, pile caps) and the small stabilising springs of slab outlines, free
// beam ends and retaining-wall ends. Soil springs under slabs and beams come later, per
// combination.
#pragma once

#include <cstdint>

#include "model/frame_tables.h"

// Placed piles and pile caps counted by the last point_support_springs.
extern int32_t fnd_placed_pile_count;
extern int32_t fnd_placed_pilecap_count;


// Stabilising springs in the current spring units.
double stabilising_translational_spring();
double stabilising_rotational_spring();

// The record of point `number` (from 1); appended, initialised, when it has none. Null when the
// table is full.
boundary_record* fnd_boundary_for_point(int32_t number);

// Rebuilds the whole boundary table from the point supports, slabs, beams and walls.
void point_support_springs();
// One boundary record per point support.
void support_boundaries();
// X and Z stabilising springs at slab outline points; four at the ends of beams touching no slab.
void slab_beam_stabilisers();
// The rotational spring of pile cap support row `support` at point `point` (from 1) on its
// piles: mode 1 about X, mode 2 about Z, in the current rotational spring unit.
double pile_group_rotational_spring(int32_t support, int32_t point, int32_t cap,
                                    int32_t pile_definition, int32_t mode);
