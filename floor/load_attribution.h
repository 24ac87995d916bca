// Load attribution of the floor program: which loads reach which beam, and the beam end values
// that follow. Attribution is not built yet: no beam carries attributed loads, spokes or links,
// so each of these has nothing to do.
#pragma once

#include <cstdint>

struct floor_plan;

// Frees the framing spoke lists of a floor layout.
void free_framing_spokes(floor_plan* layout);
// Clears the per-beam attribution flags on the floor (every floor for -1).
void reset_attribution_flags(int32_t floor);
// Fills the two end values of the beam from its attributed loads.
void floor_member_end_loads(int32_t floor, int32_t beam_row);
// Recomputes the end values of member `member` (0-based) linked to a floor member.
void floor_member_end_values(int32_t member);
// Rebuilds the links between frame member `member` (0-based) and the floor members made from it.
void find_floor_member_links(int32_t member);
// Finds the beams framing into the column and, mode 1, zeroes their end value at that end, mode
// 0, computes it again.
void set_floor_member_end_loads(int32_t floor, int32_t column_row, int32_t mode);
// Checks the wall panels of a floor against its columns (merge 0 also merges them).
void check_wallpanel_column_intersections(int32_t floor, int32_t merge);
