// The blocks of the pile cap detail report. Each takes the device context, the report's left,
// top (where a new printed page starts) and right, the current y (advanced), the pile cap
// definition (0-based), the point-support row, the row of the cap's results, the design rule and
// the page number (advanced when printing breaks the page).
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct design_rule_record;

// Geometry, materials and criteria.
void draw_pilecap_geometry_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                 int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
// Pile capacity checks: the governing values, or with `expanded` every pile of every service
// combination.
void draw_pile_capacity_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                              int32_t definition, int32_t support, int32_t results, const design_rule_record& rule,
                              int32_t* page);
// Flexural design, one-way (deep beam) shear and pedestal design.
void draw_pilecap_flexure_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
void draw_one_way_shear_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                              int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
void draw_pedestal_design_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
// Punching: the pedestal (summary only), the piles and the perimeter geometry.
void draw_pedestal_punching_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                  int32_t support, int32_t results, const design_rule_record& rule, int32_t* page);
void draw_pile_punching_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                              int32_t definition, int32_t support, int32_t results, const design_rule_record& rule,
                              int32_t* page);
void draw_punching_geometry_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                                  int32_t definition, int32_t support, int32_t results, const design_rule_record& rule,
                                  int32_t* page);

// "INTERIOR" for 1, "EDGE" for 2 and 4, "CORNER" for 3, "NC" otherwise.
void punching_location_text(int32_t code, char* text);

// Kernels of the blocks.
// The provided-steel ratios (bottom + top) / (cap size across the bars x thickness), in inches:
// x bars spread across the width (along local z), z bars across the length (along local x).
struct pile_cap_steel_ratios {
    double x = 0.0, z = 0.0;
};
pile_cap_steel_ratios pile_cap_max_steel_ratios(double x_bottom, double x_top, double z_bottom, double z_top,
                                                double width, double length, double thickness);
// The one-way shear spans (inches) from the pedestal faces to the nearest piles on the positive
// side of the support's local x and z axes, plus the pile tolerance, floored at 0; 0 when no pile
// lies on that side. Pile offsets and projections below the small-value threshold count as 0.
struct pile_cap_spans {
    double x = 0.0, z = 0.0;
};
pile_cap_spans pile_cap_shear_spans(int32_t definition, int32_t support);
