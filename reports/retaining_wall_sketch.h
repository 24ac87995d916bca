// The "Sketch" and "Loading Diagram" blocks of the retaining wall detail report: the wall
// section to scale with its soil, water, dimensions and bars, and the same outline with the
// loads and pressures of the chosen combination.
#pragma once

#include "platform/windows.h"

#include <cstdint>

struct retaining_wall_def;

// The section as both blocks draw it (see the symbols of the sketch): scale s in units per inch,
// x positions of the faces and ends, y positions of the levels.
struct retwall_section {
    double B = 0.0, D = 0.0, s = 0.0;
    double xL = 0.0, xR = 0.0, xH = 0.0, xT = 0.0, xK = 0.0;
    double yT = 0.0, yF = 0.0, yB = 0.0, yK = 0.0, yS = 0.0, yH = 0.0, yW = 0.0;
    double alpha = 0.0;  // backfill angle, radians
    bool key = false;
};
// The wall top lies `top_gap` below the block's top line, plus the backfill rise.
retwall_section retwall_section_of(const retaining_wall_def& d, int32_t left, double top_line, double top_gap);
// The outline polyline and the light grey fill of footing, key and wall.
void draw_retwall_outline(HDC dc, const retaining_wall_def& d, const retwall_section& g);

// Per combination, what the loading diagram shows (pressures in ksi, bearing length in length
// units, wall-top forces in display units, the thrust in kips per inch).
struct retwall_lc_loads {
    double top_axial = 0.0, top_shear = 0.0, top_moment = 0.0, heel_thrust_vertical = 0.0;
    double heel_pressure_wall = 0.0, heel_pressure_end = 0.0, toe_pressure = 0.0;
    double bearing_toe = 0.0, bearing_heel = 0.0, bearing_length = 0.0;
    double lateral_top = 0.0, lateral_mid = 0.0, lateral_water_top = 0.0, lateral_water_footing = 0.0;
    double lateral_footing_bottom = 0.0, lateral_key_bottom = 0.0, toe_lateral = 0.0, passive_bottom = 0.0;
};
// The loads of wall row `wall` in combination row `lc`; all zero where the wall has none.
using retwall_loads_source = retwall_lc_loads (*)(int32_t wall, int32_t lc);
retwall_lc_loads retwall_lc_loads_of(int32_t wall, int32_t lc);
// Replaces the source of the loads (null: the design records); returns the previous one.
retwall_loads_source set_retwall_loads_source(retwall_loads_source source);

// The blocks; both advance *y. The sketch never breaks the page.
void detail_sketch(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                   int32_t* page);
void detail_loading_diagram(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall,
                            int32_t definition, int32_t* page);
