// What the foundation program's plan-type DXF drawings share: the transform from model plan to
// drawing units, the text height, the layers of the export settings as they go into the file,
// the running lowest y and leftmost x of the drawn plan, and the small drawing helpers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "settings/dxf_export_settings.h"

struct plan_point {
    double x = 0;
    double y = 0;
};

// A layer name as written: leading and trailing blanks removed and every character a DXF reader
// refuses in a layer name (blanks and <>/\":;?*|=`) replaced by "_". Empty stays empty.
std::string dxf_layer_text(const char* name);
// A text value kept on its one line: control characters become blanks.
std::string dxf_text_value(const char* text);
// Leading and trailing blanks removed.
std::string trimmed(const char* text);

struct plan_drawing {
    std::FILE* file = nullptr;
    double U = 1;       // inches to drawing units
    double S = 1;       // scale factor
    double F = 1;       // model length unit to drawing units
    double DF = 1;      // inches per section-dimension unit
    double th = 14;     // base text height
    double overhang = 120;
    double arrow = 50;  // local-axis arrow length
    std::string layers[dxf_layer_count];
    double lowest_y = 1e8;
    double leftmost_x = 1e8;
    double hex_hw = 10, hex_hh = 10;
    double circ_hw = 10, circ_hh = 10;
    double diamond_hw = 10, diamond_hh = 10;

    explicit plan_drawing(std::FILE* out);

    bool on(dxf_layer layer) const { return !layers[layer].empty(); }
    const char* layer(dxf_layer layer) const { return layers[layer].c_str(); }
    void lower_to(double x, double y);
    // The drawing point of a model point (number from 1); the origin for a number outside the table.
    plan_point point(int32_t number) const;
    // Where the schedules start: the running minima, or the origin when nothing was drawn.
    double schedule_left() const { return leftmost_x >= 1e8 ? 0.0 : leftmost_x; }
    double schedule_lowest() const { return lowest_y >= 1e8 ? 0.0 : lowest_y; }
};

// The plan directions of rotation angle t (degrees; below 0.01 in magnitude taken as 0).
double clean_angle_radians(double degrees);

void write_dxf_insert(std::FILE* file, const char* layer, const char* block, double x, double y, double x_scale,
                      double y_scale);
// A centred text (72 = 1, 73 = 2) of width factor 1.
void write_centred_text(std::FILE* file, const char* layer, plan_point at, const char* text, double height);
// A closed POLYLINE of the points.
void write_closed_polyline(std::FILE* file, const char* layer, int32_t n, const plan_point* points,
                           double thickness);
// Two arrows from p along u and v with their letters, beside every footing, pedestal and cap mark.
void write_axis_symbol(const plan_drawing& d, const char* layer, plan_point p, plan_point u, const char* u_letter,
                       plan_point v, const char* v_letter, double length);

// The project grid with its bubbles ("Writing Grid Line Data..."): `block` and its half extents.
void write_plan_grid(plan_drawing& d, const char* block, double hw, double hh);

// Error 1080 with the path (cut to 199 characters) for a file that cannot be created; false.
bool report_open_failure(const char* path);
