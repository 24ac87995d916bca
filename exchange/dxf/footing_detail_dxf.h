// The detail drawing of one designed spread footing in a DXF file: top and bottom rebar plans
// with their placement notes, the elevation through footing and pedestal, the pedestal rebar
// plan and the footing's label. Drawing units are inches; the drawing grows up and right from
// its origin.
#pragma once

#include <cstdint>
#include <cstdio>

#include "reports/footing_detail_report.h"

struct footing_solution;

// The reinforcement settings of the footing (covers and bar sizes as its report takes them) and
// the pedestal it carries (section-dimension unit).
struct footing_dxf_settings {
    footing_report_call bars;
    int32_t no_banded_reinforcing = 0;
    double pedestal_px = 0, pedestal_pz = 0, pedestal_height = 0;
};

// A dimension: direction 1 horizontal, 2 vertical; side 1 puts the text above (left of) it,
// side 2 below (right). Integer positions, e / 2 and (d - 1) / 2 halved as integers.
void dxf_dimension(std::FILE* file, int32_t x, int32_t y, int32_t d, int32_t e, int32_t direction, int32_t side,
                   const char* text);

// Draws the footing with its origin at (x, *y); *y becomes the top of the bottom plan's x arrow
// plus 10 (Yb + W + 46). The bar counts the drawing shows are the record's settled ones.
void draw_footing_dxf(std::FILE* file, const footing_solution& r, const footing_dxf_settings& s, double* y, double x);

// Draws one pedestal of fnd_pedestals (0-based) with its origin at (x - 50, *y + 100); false for
// a row outside the table.
bool draw_pedestal_dxf(std::FILE* file, int32_t pedestal, double* y, double x);
