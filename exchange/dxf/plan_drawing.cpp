#include "exchange/dxf/plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/error_state.h"
#include "core/progress.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/drawing_grids.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"

std::string trimmed(const char* text)
{
    const std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

std::string dxf_layer_text(const char* name)
{
    std::string text = trimmed(name);
    for (char& c : text)
        if (static_cast<unsigned char>(c) <= ' ' || std::strchr("<>/\\\":;?*|=`", c))
            c = '_';
    return text;
}

std::string dxf_text_value(const char* text)
{
    std::string value = text ? text : "";
    for (char& c : value)
        if (static_cast<unsigned char>(c) < ' ')
            c = ' ';
    return value;
}

plan_drawing::plan_drawing(std::FILE* out) : file(out)
{
    const dxf_export_settings_record& s = dxf_export_settings;
    U = dxf_unit_factor(s.units);
    S = s.scale_factor > 0 ? s.scale_factor : 1.0;
    const double LF = length_unit_factor > 0 ? length_unit_factor : 1.0;
    DF = section_dimension_factor > 0 ? section_dimension_factor : 1.0;
    F = LF * U * S;
    th = U * s.text_size * S;
    overhang = 120 * U * S;
    arrow = 50 * U * S;
    for (int32_t k = 0; k < dxf_layer_count; ++k)
        layers[k] = dxf_layer_text(s.layers[k]);
}

void plan_drawing::lower_to(double x, double y)
{
    lowest_y = std::min(lowest_y, y);
    leftmost_x = std::min(leftmost_x, x);
}

plan_point plan_drawing::point(int32_t number) const
{
    if (number < 1 || number > fnd_point_count)
        return {};
    return {fnd_points[number - 1].x * F, fnd_points[number - 1].z * F};
}

double clean_angle_radians(double degrees)
{
    return std::fabs(degrees) < 0.01 ? 0.0 : degrees * M_PI / 180.0;
}

void write_dxf_insert(std::FILE* file, const char* layer, const char* block, double x, double y, double x_scale,
                      double y_scale)
{
    write_dxf_string(file, 0, "INSERT");
    write_dxf_string(file, 8, layer);
    write_dxf_string(file, 2, block);
    write_dxf_point(file, 10, x, y, 0);
    write_dxf_real(file, 41, x_scale);
    write_dxf_real(file, 42, y_scale);
}

void write_centred_text(std::FILE* file, const char* layer, plan_point at, const char* text, double height)
{
    write_dxf_text(file, layer, at.x, at.y, 0, 0, dxf_text_value(text).c_str(), height, 1, 1, 2);
}

void write_closed_polyline(std::FILE* file, const char* layer, int32_t n, const plan_point* points, double thickness)
{
    double x[fnd_polygon_size], y[fnd_polygon_size];
    n = std::clamp(n, 0, fnd_polygon_size);
    for (int32_t k = 0; k < n; ++k) {
        x[k] = points[k].x;
        y[k] = points[k].y;
    }
    write_dxf_polyline(file, layer, n, 1, thickness, x, y);
}

void write_axis_symbol(const plan_drawing& d, const char* layer, plan_point p, plan_point u, const char* u_letter,
                       plan_point v, const char* v_letter, double length)
{
    const double A = length;
    for (int pass = 0; pass < 2; ++pass) {
        const plan_point a = pass == 0 ? u : v;  // the arrow's direction
        const plan_point c = pass == 0 ? v : u;  // its head strokes lean along the other
        const plan_point tip{p.x + A * a.x, p.y + A * a.y};
        write_dxf_line(d.file, layer, p.x, p.y, 0, tip.x, tip.y, 0);
        for (double side : {1.0, -1.0})
            write_dxf_line(d.file, layer, tip.x, tip.y, 0, p.x + 0.9 * A * a.x + side * 0.1 * A * c.x,
                           p.y + 0.9 * A * a.y + side * 0.1 * A * c.y, 0);
        write_dxf_text(d.file, layer, p.x + (A + d.th) * a.x, p.y + (A + d.th) * a.y, 0, 0,
                       pass == 0 ? u_letter : v_letter, 0.6 * d.th, 1, 0, 0);
    }
}

void write_plan_grid(plan_drawing& d, const char* block, double hw, double hh)
{
    progress().set_text(progress_line::step, "Writing Grid Line Data...");
    progress().begin_stage(pg_h_count + pg_v_count + 1);
    const int32_t nh = std::clamp(pg_h_count, 0, grid_line_capacity);
    const int32_t nv = std::clamp(pg_v_count, 0, grid_line_capacity);
    const double x_first = nh > 0 ? pg_h_location[0] * d.F : 0.0;
    const double x_last = nh > 0 ? pg_h_location[nh - 1] * d.F : 0.0;
    const double z_first = nv > 0 ? pg_v_location[0] * d.F : 0.0;
    const double z_last = nv > 0 ? pg_v_location[nv - 1] * d.F : 0.0;
    if (!d.on(dxf_layer_grid))
        return;
    const char* layer = d.layer(dxf_layer_grid);
    const double o = d.overhang;
    for (int32_t k = 0; k < nh; ++k) {
        const double x = pg_h_location[k] * d.F;
        write_dxf_line(d.file, layer, x, z_first - o, 0, x, z_last + o, 0);
        const plan_point at{x, z_last + o + hh};
        write_dxf_insert(d.file, layer, block, at.x, at.y, d.S, d.S);
        write_centred_text(d.file, layer, at, trimmed(pg_h_label[k]).c_str(), d.th);
        d.lowest_y = std::min(d.lowest_y, z_first);
        d.leftmost_x = std::min(d.leftmost_x, x);
        progress().step();
    }
    for (int32_t k = 0; k < nv; ++k) {
        const double y = pg_v_location[k] * d.F;
        write_dxf_line(d.file, layer, x_first - o, y, 0, x_last + o, y, 0);
        const plan_point at{x_first - o - hw, y};
        write_dxf_insert(d.file, layer, block, at.x, at.y, d.S, d.S);
        write_centred_text(d.file, layer, at, trimmed(pg_v_label[k]).c_str(), d.th);
        d.leftmost_x = std::min(d.leftmost_x, x_first);
        progress().step();
    }
}

bool report_open_failure(const char* path)
{
    error_id = 1080;
    char entry[200];
    std::snprintf(entry, sizeof entry, "%.199s", path ? path : "");
    set_error_entry_text(entry);
    progress().pending_error();
    error_id = 0;
    return false;
}
