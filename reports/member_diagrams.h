// The result diagrams of the member detail pages: the common pixel scale of a row of diagrams,
// one framed diagram of station values, and the required-steel hatch of a grade beam.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The common scale (pixels per unit) of the two diagrams a and b, or three with c when n >= 3,
// that share one drawing row of `length` pixels. Each max row holds `stations` values (60 when
// n < 0); the min rows (a_min null: none) always hold `stations` and only lower the minimums.
// A negligible governing extent gives 1.
void detail_diagram_row(int32_t n, int32_t stations, const double* a_max, const double* b_max, const double* c_max,
                        const double* a_min, const double* b_min, const double* c_min, double length,
                        double* scale_out);
// Sets the first `stations` values of the row to 0.
void zero_diagram_row(double* row, int32_t stations);
// The scale that lets one diagram (0 taken as a value) fill 0.7 of `length`; 0.7 when the row
// is negligible.
double diagram_max_abs(const double* row, int32_t stations, double length);

// Capacity rows and faces of support of a concrete beam of the frame and floor programs; each row
// may be null. Face distances in dimension units, 0 for none.
struct diagram_capacity {
    const double* moment_top = nullptr;
    const double* moment_bottom = nullptr;
    const double* shear = nullptr;
    double i_face = 0.0;
    double j_face = 0.0;
    bool face_marks = false;  // frame programs mark the faces of support, floor beams do not
};

// One diagram of `stations` values in a grey frame whose top left corner is (x, y): the curve
// (filled or outlined) centred in band_height pixels, the optional minimum curve, the capacity
// overlays of a concrete beam (shear rows on "Vy"/"V"/"Vz", moment rows on "Mz"/"M"), the extreme
// values with their locations along member_length, the label and the unit. flipped draws each
// value with the opposite sign.
void draw_member_diagram(HDC hdc, int32_t x, int32_t y, const double* values, const double* min_values,
                         int32_t stations, const char* label, const char* units, COLORREF colour, double scale,
                         double band_height, int32_t filled, double member_length, int32_t flipped,
                         const diagram_capacity* capacity = nullptr);

// The required steel of a grade beam as vertical lines from the baseline, the largest and smallest
// values marked and written, in a frame whose top left corner is (x, y).
void draw_required_steel_diagram(HDC hdc, int32_t x, int32_t y, const double* values, int32_t stations,
                                 double scale, double band_height, COLORREF colour);
