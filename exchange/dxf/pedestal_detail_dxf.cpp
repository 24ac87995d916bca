// The detail drawing of one pedestal: its plan section with bars and tie, its elevation on the
// slab below, their dimensions and the title. Five drawing units to the inch.
#include "exchange/dxf/footing_detail_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/fnd_plan_outlines.h"
#include "core/number_format.h"
#include "design/design_cut_flexure.h"
#include "design/punching_perimeters.h"
#include "design/punching_records.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "reports/report_drawing.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "sparse_solver/skyline_neighbours.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr double drawing_scale = 5.0;  // drawing units per inch

double length_inches() { return length_unit_factor > 0 ? length_unit_factor : 1.0; }
double dimension_inches() { return section_dimension_factor > 0 ? section_dimension_factor : 1.0; }

void segment(std::FILE* f, double x1, double y1, double x2, double y2, double thickness = 4)
{
    const double xs[] = {x1, x2}, ys[] = {y1, y2};
    write_dxf_polyline(f, "LINES", 2, 1, thickness, xs, ys);
}

void title_text(std::FILE* f, double x, double y, const std::string& value, double height)
{
    write_dxf_text(f, "TITLE", x, y, 0, 0, value.c_str(), height, 1, 0, 0);
}

std::string dimension_text(double value) { return format_length_fraction(value, 2); }

double clamped(double size) { return std::clamp(size, 20.0, 80.0); }

double slab_thickness_under(const fnd_point& p)
{
    const int32_t slab = find_plan_item_at(plan_item_slab, p.z, p.x, plan_filter_all);
    return slab >= 1 && slab <= fnd_slab_count ? fnd_slabs[slab - 1].thickness : 0.0;
}

// The bars of a rectangular tie, as the footing's pedestal plan places them.
void rectangle_bars(std::FILE* f, double x, double top, double across, double down, int32_t count)
{
    const int32_t n = count / 4;
    auto bar = [&](double bx, double by) { write_dxf_circle(f, "CIRCLES", bx, by, 0, 2, 2.5, 0, 0); };
    if (n == 0) {
        // No spacing exists: the bars stand at the tie's corners.
        const double cx[] = {x, x + across, x + across, x}, cy[] = {top, top, top - down, top - down};
        for (int32_t k = 0; k < std::min(count, 4); ++k)
            bar(cx[k], cy[k]);
        return;
    }
    const double sa = across / n, sd = down / n;
    for (int32_t i = 0; i <= n; ++i)
        bar(x + i * sa, top);
    for (int32_t i = 1; i <= n; ++i)
        bar(x + n * sa, top - i * sd);
    for (int32_t i = 1; i <= n; ++i)
        bar(x, top - i * sd);
    for (int32_t i = 1; i < n; ++i)
        bar(x + i * sa, top - n * sd);
}

}  // namespace

bool draw_pedestal_dxf(std::FILE* f, int32_t i, double* y, double x)
{
    if (i < 0 || i >= fnd_pedestal_count)
        return false;
    const fnd_pedestal& p = fnd_pedestals[i];
    const design_rule_record& rule = slab_design_rule(p.design_rule);
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(p.shape, &type, &family, &props, 0.0);
    const double first = props.dimensions[0], second = props.dimensions[1];  // inches
    const pedestal_design_envelope* e =
        static_cast<size_t>(i) < fnd_pedestal_results.size() ? &fnd_pedestal_results[static_cast<size_t>(i)].envelope
                                                             : nullptr;
    const int32_t bars = e ? e->bar_count : 0;
    const double tie_spacing = e ? e->tie_spacing : 0.0;
    const std::string bar_name = rebar_name(rule.rebar_ints[5], 2), tie_name = rebar_name(rule.rebar_ints[6], 2);
    const bool round = type == shape_concrete_round;
    const fnd_point* point = p.point >= 1 && p.point <= fnd_point_count ? &fnd_points[p.point - 1] : nullptr;

    *y += 100;
    const int32_t y0 = static_cast<int32_t>(*y), x0 = static_cast<int32_t>(x - 50);
    const double a = clamped(first * drawing_scale), b = clamped(second * drawing_scale);
    const double DF = dimension_inches();

    // Plan section.
    double yl = y0 - 9, label_x = x0 + a;
    if (round) {
        int32_t n = 0;
        double zs[16] = {}, xs[16] = {};
        pedestal_corners(i, &n, zs, xs, 1);
        n = std::clamp(n, 0, 16);
        auto at = [&](int32_t k, double factor, double* px, double* py) {
            *px = x0 + a / 2 + drawing_scale * length_inches() * zs[k] * factor;
            *py = y0 - a / 2 + drawing_scale * length_inches() * xs[k] * factor;
        };
        for (double factor : {1.0, 0.9})
            for (int32_t k = 0; k < n; ++k) {
                double x1, y1, x2, y2;
                at(k, factor, &x1, &y1);
                at((k + 1) % n, factor, &x2, &y2);
                segment(f, x1, y1, x2, y2);
            }
        const double radius = std::trunc(0.4 * a);
        for (int32_t k = 0; k < bars; ++k) {
            double dx = radius * std::cos(2 * M_PI * k / bars), dy = radius * std::sin(2 * M_PI * k / bars);
            dx = std::fabs(dx) < 0.0001 ? 0 : dx;
            dy = std::fabs(dy) < 0.0001 ? 0 : dy;
            write_dxf_circle(f, "CIRCLES", x0 + a / 2 + dx, y0 - a / 2 + dy, 0, 2, 2.5, 0, 0);
        }
        if (n > 8) {
            double px0, py0, px8, py8;
            at(0, 1.0, &px0, &py0);
            at(8, 1.0, &px8, &py8);
            const int32_t x8 = static_cast<int32_t>(px8);
            dxf_dimension(f, x8, y0 + 18, std::abs(static_cast<int32_t>(px0) - x8), 8, 1, 1,
                          dimension_text(first / DF).c_str());
            yl = static_cast<int32_t>(py0) - 9;
            label_x = static_cast<int32_t>(px0);
        }
    } else {
        const double xs[] = {double(x0), x0 + a, x0 + a, double(x0)}, ys[] = {double(y0), double(y0), y0 - b, y0 - b};
        write_dxf_polyline(f, "LINES", 4, 1, 2, xs, ys);
        const double ts[] = {x0 + 5.0, x0 + a - 5, x0 + a - 5, x0 + 5.0}, us[] = {y0 - 5.0, y0 - 5.0, y0 - b + 5, y0 - b + 5};
        write_dxf_polyline(f, "LINES", 4, 1, 2, ts, us);
        rectangle_bars(f, x0 + 7.5, y0 - 7.5, a - 15, b - 15, bars);
        dxf_dimension(f, x0, y0 + 18, static_cast<int32_t>(a), 8, 1, 1, dimension_text(first / DF).c_str());
        dxf_dimension(f, x0 - 18, static_cast<int32_t>(y0 - b), static_cast<int32_t>(b), 8, 2, 1,
                      dimension_text(second / DF).c_str());
    }
    segment(f, x0 + a + 22.5, yl, x0 + a - 3.5, yl);
    segment(f, x0 + a - 3.5, yl, x0 + a + 6.5, yl + 4);
    segment(f, x0 + a - 3.5, yl, x0 + a + 6.5, yl - 4);
    char text[160];
    if (round) {
        std::snprintf(text, sizeof text, "%d", bars);
        title_text(f, label_x + 22, yl, text, 3);
        title_text(f, label_x + 26, yl, bar_name, 3);
    } else {
        std::snprintf(text, sizeof text, "%d%s ", bars, bar_name.c_str());
        title_text(f, x0 + a + 22.5, yl, text, 3);
    }

    // Elevation on the slab below.
    const double slab = point ? slab_thickness_under(*point) : 0.0;
    double hs = p.height * DF * drawing_scale, ts = slab * DF * drawing_scale;
    const double sum = hs + ts;
    if (sum > 160)
        hs *= 80 / sum, ts *= 80 / sum;
    else if (sum > 0 && sum < 40)
        hs *= 40 / sum, ts *= 40 / sum;
    const double w = clamped(std::trunc(first * drawing_scale));
    const double xe = x0 + 2.5 * b, xr = xe + w, yb = y0 - b, ys = yb + ts, yt = ys + hs;
    const double ox[] = {xe, xr, xr, xe}, oy[] = {yt, yt, ys, ys};
    write_dxf_polyline(f, "LINES", 4, 1, 2, ox, oy);
    segment(f, xe - 20, ys, xr + 20, ys);
    segment(f, xe - 20, yb, xr + 20, yb);
    const double ym = yb + ts / 2;
    for (double bx : {xe - 20, xr + 20}) {
        segment(f, bx, ys, bx, ym + 2);
        segment(f, bx, ym - 2, bx, yb);
        segment(f, bx - 5, ym + 2, bx + 5, ym + 2);
        segment(f, bx - 5, ym - 2, bx + 5, ym - 2);
    }
    dxf_dimension(f, static_cast<int32_t>(xe - 45), static_cast<int32_t>(ys), static_cast<int32_t>(hs), 8, 2, 1,
                  dimension_text(p.height).c_str());
    dxf_dimension(f, static_cast<int32_t>(xr + 30), static_cast<int32_t>(yb), static_cast<int32_t>(ts), 8, 2, 2,
                  dimension_text(slab).c_str());
    segment(f, xe - 11, yb + 5, xr + 11, yb + 5, 2);
    if (bars > 0) {
        segment(f, xe + 5, yt - 4, xe + 5, yb + 7, 2);
        segment(f, xr - 4, yt - 4, xr - 4, yb + 7, 2);
        segment(f, xe + 5, yb + 7, xe - 10.5, yb + 7, 2);
        segment(f, xr - 4, yb + 7, xr + 10.5, yb + 7, 2);
    }
    if (tie_spacing * DF > zero_tolerance && p.height > 0) {
        const int32_t count = static_cast<int32_t>(std::ceil(p.height / tie_spacing));
        for (int32_t k = 0; k < count; ++k) {
            const double yi = std::max(std::trunc(yt - 4 - k * hs / count), std::trunc(ys));
            segment(f, xe + 5, yi, xr - 4, yi);
        }
        const double xl = xr - 6.5;
        segment(f, xl, yt - 18, xl, yt - 8);
        segment(f, xl, yt - 8, xl - 4, yt - 13);
        segment(f, xl, yt - 8, xl + 4, yt - 13);
        segment(f, xl, yt - 18, xr + 25, yt - 18);
        std::snprintf(text, sizeof text, "%s @ %s %s ", tie_name.c_str(), format_fixed_number(tie_spacing, 2),
                      dimension_unit_label);
        title_text(f, xr + 30, yt - 18, text, 3);
    }
    std::string label = point ? std::string(point->label, strnlen(point->label, sizeof point->label)) : std::string();
    label.erase(label.find_last_not_of(' ') + 1);
    label.erase(0, std::min(label.size(), label.find_first_not_of(' ')));
    title_text(f, x0 + 60, y0 - b - 30, "Pedestal - " + label, 10);
    return true;
}
