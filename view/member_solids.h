// One straight member piece drawn as a rendered solid of its section, clipped in depth.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Slots of the section record.
constexpr int32_t member_section_size = 15;
constexpr int32_t member_section_top_code = 6;     // 1 to 4 put one extreme of the outline on the line
constexpr int32_t member_section_plies = 7;        // above 1: ply lines on a rectangular bar
constexpr int32_t member_section_wood_kind = 8;    // -99 marks a foundation pile or pedestal
constexpr int32_t member_section_built_up = 9;     // 1 or 2: built-up channel and cold-formed drawing
constexpr int32_t member_section_fibre_neg_y = 10;  // centroid to the -y face
constexpr int32_t member_section_fibre_neg_z = 11;  // centroid to the -z face
constexpr int32_t member_section_placement = 12;   // negative: fixed proportions; else by the fibres
constexpr int32_t member_section_fibre_pos_y = 13;
constexpr int32_t member_section_fibre_pos_z = 14;

// Draws first -> second (the farther end first) with the local axes of the piece. Shapes -1, -2
// and -3 are line kinds in `colour`; 0 and up are section shape codes. depth_max and depth_min
// are the far and near limits: an end beyond one moves onto it and gets no end cap. Joined-ends
// flags: 1 the start continues into a drawn neighbour, 2 the end, 3 both (no caps there).
// Section dimensions 0-5 are in model length units, as are the fibre distances.
void draw_member_3d(HDC dc, void* graphics, const double first[3], const double second[3],
                    const double direction[3], const double local_y[3], const double local_z[3],
                    int32_t shape, const double section[member_section_size], double depth_max,
                    double depth_min, COLORREF colour, int32_t joined_ends);
