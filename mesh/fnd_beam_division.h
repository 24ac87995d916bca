// Dividing the foundation beams for the solution: points along each beam outside the slabs, so
// that a beam is carried by several elements and springs rather than one.
#pragma once

#include <cstdint>

// How many pieces a beam of plan length `length` (current length unit) is cut into: one per mesh
// size, at least 5, at most one less than the member result width. At least 1.
int32_t fnd_beam_piece_count(double length);

// Finds or adds a point at every division of every beam that lies in no slab; the points it adds
// are marked generated, so clear_generated_points removes them with the slab mesh. Returns the
// number of points added, or -1 when the point table filled up (the points added so far stay).
int32_t divide_fnd_beams();
