// The "Sketch" block of the pile cap detail report: the cap and its pedestal in plan and in
// elevation, and an enlarged plan with the numbered piles, their position dimensions, the pile
// spacing and the pile size.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <utility>
#include <vector>

struct pile_cap_def;

// The cap's plan in the sketch's own frame: horizontal h along the page (local z, positive to
// the left turned to the right by the shift) and vertical v up the page (local x), shifted so
// that the smallest corner h and the largest corner v are 0. Length units.
struct pile_cap_plan {
    std::vector<double> corner_h, corner_v, pile_h, pile_v;
    double support_h = 0.0, support_v = 0.0;
    double length = 0.0, width = 0.0;  // along h and v, whole inches
    double cut_1 = 0.0, cut_2 = 0.0;   // the extra sizes of caps with more than four corners
};
// The plan of the cap of definition `definition` at point support row `support`, the same
// whatever the support's rotation.
pile_cap_plan pile_cap_plan_of(int32_t definition, int32_t support);

// The cap polygon at (ox, oy) and `scale` units per inch with its "x" and "z" axis arrows:
// filled light grey with the grey pedestal for the sketch, outlined only for the rebar plans.
void draw_pile_cap_outline(HDC dc, const pile_cap_plan& plan, double ox, double oy, double scale,
                           const pile_cap_def& def, bool filled);

// The two extra sizes of a cap with more than four corners as dimension lines 15 units outside
// the plan at (ox, oy): the first centred on the support above the top edge, the second along the
// lower end of the left edge. Nothing for other caps.
void draw_pile_cap_cut_sizes(HDC dc, const pile_cap_plan& plan, double ox, double oy, double scale);
// The cap's corners in drawn units of the plan at (ox, oy).
std::vector<std::pair<double, double>> pile_cap_outline_points(const pile_cap_plan& plan, double ox, double oy,
                                                               double scale);

// Draws the block below *y and raises *y to its lowest point plus 60 (never lowers it).
void draw_pile_cap_sketch(HDC dc, int32_t left, int32_t right, int32_t* y, int32_t definition, int32_t support);
