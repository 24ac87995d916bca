// The soil pressure under a spread footing in the model view: bands of equal pressure step from
// the governing corner to the zero-pressure line, in the colours of the view's contour legend.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

struct footing_solution;

// One painted band: its corners in plan (model x and z, length unit) and its legend band.
struct footing_pressure_band {
    std::vector<double> x, z;
    int32_t band = 0;
};

// The plan frame of the painting, length unit: the centre, half sizes of the painted rectangle
// (2 dimension units beyond the footing each side) and the level of the footing base.
struct footing_pressure_frame {
    double cx = 0, cz = 0;
    double length = 0, width = 0;  // the footing's (designed, or its definition's mean)
    double half_length = 0, half_width = 0;
    double y = 0;
    double local_x[3] = {1, 0, 0}, local_z[3] = {0, 0, 1};
};

// The frame of footing r standing on its point with the given local axes.
footing_pressure_frame footing_pressure_frame_of(const footing_solution& r, const double local_x[3],
                                                 const double local_z[3]);

// The bands of one combination: corner 1 A ... 4 D (A at +x +z, B +x -z, C -x -z, D -x +z),
// greatest pressure p_max, pressure p_min of the last band, distances dz along the length and
// dx along the width in the dimension unit (-1 none).
std::vector<footing_pressure_band> footing_pressure_bands(const footing_pressure_frame& f, int32_t corner,
                                                          double p_max, double p_min, double dz, double dx);

// Paints the bands of footing r and letters its corners; ends with the black stock pen.
void draw_footing_pressure_contours(HDC dc, void* graphics, const footing_solution& r, int32_t corner, double p_max,
                                    double p_min, double dz, double dx);
