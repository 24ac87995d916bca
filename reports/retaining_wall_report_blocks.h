// The blocks of the retaining wall detail report. Each takes the device context, the report's
// left, top (where a new printed page starts) and right, the current y (advanced), the wall row,
// its definition row and the page number (advanced when printing breaks the page).
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Overturning and sliding of every service combination marked for solution.
void detail_overturning(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                        int32_t* page);
void detail_sliding(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                    int32_t* page);

// Geometry, materials and criteria in three columns.
void detail_wall_geometry(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                          int32_t* page);
// Wall design: the code check of both faces, the full wall's reinforcement, shear and dowels,
// the enveloped in-plane forces and the code messages.
void detail_wall_design(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                        int32_t* page);
// Bars of an area (square inches): area / bar area rounded by adding 0.499999 and truncating.
int32_t wall_bar_count(double area, int32_t bar);
// The largest bar spacing (inches) of a wall or footing `thickness` inches thick: 3 t, at most
// 18, for the ACI 318 codes (1, 2, 3, 12, 16); 18 otherwise.
double wall_max_bar_spacing(int32_t code, double thickness);
// The scale of a diagram `width` units wide over 21 station values: width / range, 1 when the
// range is below the small-value threshold.
void diagram_value_scale(const double* values, int32_t width, double* scale);
// The largest (sign 1) or smallest (sign -1) of 21 station values: a run of values within 0.001
// of its running average counts as one, at the integer average of its stations.
struct diagram_extreme {
    double value;
    int32_t station;
};
diagram_extreme wall_diagram_extreme(const double* values, int32_t sign);
// One framed diagram of 21 station values, station 0 at the base of the box.
void draw_wall_force_diagram(HDC dc, int32_t x, int32_t y, const double* values, int32_t top, const char* name,
                             const char* unit, COLORREF colour, double scale, int32_t box_width, int32_t box_height,
                             int32_t filled, double wall_height, int32_t mirrored);
// Footing design: minimum steel, the longitudinal bar check, the toe and heel tables.
void detail_footing_design(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                           int32_t* page);
// Longitudinal bars across a footing `length` long at `spacing` (both inches): ceil(length /
// spacing) after the 0.0001 clean-up, doubled for a footing with two layers; 0 without spacing.
int32_t footing_long_bar_count(double length, double spacing, int32_t single_layer);

// The categories and factors of combination `row` ("1.4DL+1.7LL"): "%+g" and the category's
// abbreviation per entry of category 0 to 57; a text longer than `limit` is cut to it and ".."
// follows; the leading "+" and every "0" right after a sign are dropped. `out` holds limit + 3.
void combination_factor_text(int32_t row, char* out, int32_t limit);

// Slots of a wall's per-combination values, in the order the wall design keeps them.
constexpr int32_t retwall_lc_overturning_moment = 0;
constexpr int32_t retwall_lc_resisting_moment = 1;
constexpr int32_t retwall_lc_sliding_force = 2;
constexpr int32_t retwall_lc_resisting_force = 3;
