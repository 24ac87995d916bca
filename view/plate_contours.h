// Contour bands and contour lines of plate (and solid and wall-panel) results: the level tables
// the contour legends fill, the band of a value, the crossings of the levels along an edge, and
// the painting of one contoured polygon as lines or colour bands.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

constexpr int32_t contour_level_count = 9;  // levels, descending
constexpr int32_t contour_band_count = 10;  // bands 0 (above level 0) to 9 (below level 8)

// Filled by the contour ranges before the items are drawn.
extern double contour_level_bounds[contour_level_count];
extern double solid_contour_level_bounds[contour_level_count];
extern double wall_contour_level_bounds[contour_level_count];

enum contour_table : int32_t { contour_table_plate = 0, contour_table_solid = 1, contour_table_wall = 2 };

// Colour of band (and of contour line) `b`, 0 to 9, of the table's colour set.
COLORREF contour_level_color(int32_t b, int32_t table);

// 1 + the largest level index k with value < level k, or 0 when the value is below none: the
// number of levels above the value. A value equal to a level lies in the band above it.
int32_t contour_band(double value, int32_t table);

// Where the levels cross the edges of one triangle: per level a first and a second crossing with
// the edge (1, 2 or 3) each was found on, -1 for none.
struct contour_crossings {
    int32_t x1[contour_band_count], y1[contour_band_count], edge1[contour_band_count];
    int32_t x2[contour_band_count], y2[contour_band_count], edge2[contour_band_count];
    void clear();
};

// Adds to `record` the crossings of every level between the values at point 1 and point 2 along
// that edge, as first crossings where a level has none yet, else as second ones.
void contour_edge_crossings(double value1, int32_t x1, int32_t y1, double value2, int32_t x2, int32_t y2,
                            contour_crossings& record, int32_t edge, int32_t table);

// One polygon of `count` (3 or 4) pixel corners with a value at each, split into triangles about
// its centre (cx, cy). Mode 1 draws the contour lines, mode 2 paints the colour bands.
void draw_contoured_polygon(HDC dc, void* graphics, const int32_t* xs, const int32_t* ys, const double* values,
                            int32_t count, int32_t cx, int32_t cy, int32_t mode, int32_t table);
