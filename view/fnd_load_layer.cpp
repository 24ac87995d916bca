#include "view/fnd_load_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "core/alloc_failure.h"
#include "core/number_format.h"
#include "design/design_all_footings.h"
#include "floor/plan_segment_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/gdi.h"
#include "settings/fnd_mesh_settings.h"
#include "results/combination_factors.h"
#include "tools/text_rotated.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr double on_segment_tolerance = 0.001;
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Colours of the load layers by their own names.
COLORREF point_load_color() { return clr_point_load; }
COLORREF line_load_color() { return clr_load; }

double pixels(double size) { return report_to_printer ? size * print_line_scale : size; }

// A dimension-unit value in the coordinate length unit.
double dimension_to_length(double value)
{
    return value * unit_factor_or_one(factor_slot_dimensions) / unit_factor_or_one(factor_slot_lengths);
}

bool point_shown(int32_t point)
{
    const uint8_t* flags = current_view->joint_selection;
    return !flags || (flags[point - 1] & item_selected);
}

bool valid_point(int32_t point) { return point >= 1 && point <= fnd_point_count; }

struct plan_point {
    double x, z;
};
plan_point plan_of(int32_t point) { return {fnd_points[point - 1].x, fnd_points[point - 1].z}; }

bool on_segment(plan_point a, plan_point b, plan_point p)
{
    return segments_intersect(a.x, a.z, b.x, b.z, p.x, p.z, on_segment_tolerance) != 0;
}

// Height of placed wall `w`, or NaN when the wall or its definition is not usable.
bool wall_ends(const fnd_retaining_wall& wall, double* height)
{
    if (!valid_point(wall.start_point) || !valid_point(wall.end_point) || wall.definition < 0 ||
        wall.definition >= fnd_retainwall_def_count || !fnd_retainwall_defs)
        return false;
    *height = fnd_retainwall_defs[wall.definition].wall_height;
    return true;
}

double wall_height_at_point(int32_t point)
{
    double best = 0.0;
    const plan_point p = plan_of(point);
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i) {
        const fnd_retaining_wall& wall = fnd_retainingwall_values[i];
        double h;
        if (!wall_ends(wall, &h))
            continue;
        if (point == wall.start_point || point == wall.end_point ||
            on_segment(plan_of(wall.start_point), plan_of(wall.end_point), p))
            best = std::max(best, h);
    }
    return best;
}

// The top of the footing, pedestal or pile cap under each point, found once per drawing.
class support_tops {
public:
    support_tops()
        : footing_(static_cast<size_t>(fnd_point_count) + 1, none),
          pedestal_(footing_.size(), none),
          cap_(footing_.size(), none)
    {
        std::vector<double> designed(footing_.size(), none);
        for (int32_t i = 0; i < fnd_footing_solution_count; ++i) {
            const footing_solution* s = fnd_footing_solutions[i];
            if (s && s->designed && s->support_index >= 0 && s->support_index < fnd_point_count)
                designed[static_cast<size_t>(s->support_index) + 1] = s->thickness;
        }
        const int32_t first_cap = fnd_footing_def_count + fnd_pile_def_count;
        for (int32_t i = 0; i < fnd_point_support_count; ++i) {
            const fnd_point_support& s = fnd_point_supports[i];
            if (!valid_point(s.point))
                continue;
            const size_t p = static_cast<size_t>(s.point);
            const int32_t d = s.definition;
            if (d >= 0 && d < fnd_footing_def_count && std::isnan(footing_[p])) {
                // The designed thickness once there is one; before design the mean of the limits,
                // as the footing itself is drawn.
                const footing_def& f = fnd_footing_defs[d];
                const double t = std::isnan(designed[p]) ? 0.5 * (f.max_thickness + f.min_thickness) : designed[p];
                footing_[p] = dimension_to_length(t);
            } else if (d >= first_cap && d < first_cap + fnd_pilecap_def_count && std::isnan(cap_[p])) {
                cap_[p] = dimension_to_length(fnd_pilecap_defs[d - first_cap].thickness);
            }
        }
        for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
            const fnd_pedestal& ped = fnd_pedestals[i];
            if (valid_point(ped.point) && std::isnan(pedestal_[static_cast<size_t>(ped.point)]))
                pedestal_[static_cast<size_t>(ped.point)] = dimension_to_length(ped.height);
        }
    }
    double elevation(int32_t point) const
    {
        const size_t p = static_cast<size_t>(point);
        for (const std::vector<double>* top : {&footing_, &pedestal_, &cap_})
            if (!std::isnan((*top)[p]))
                return (*top)[p];
        return wall_height_at_point(point);
    }

private:
    std::vector<double> footing_, pedestal_, cap_;
};

// A load component as drawn: raised to the smallest length, limited to the largest.
double drawn_value(double v, double smallest, double largest)
{
    double d = v;
    if (std::fabs(d) < smallest)
        d = d < 0.0 ? -smallest : smallest;
    if (std::fabs(d) > largest)
        d = d < 0.0 ? -largest : largest;
    return d;
}

// An arrow with its head at the model point `tip` (projected to (tx, ty)); returns the tail pixel
// and the tail's quadrant.
void arrow_at(HDC dc, const double direction[3], const double tip[3], double value, double scale, int32_t tx,
              int32_t ty, int32_t filled, COLORREF colour, int32_t* tail_x, int32_t* tail_y, int32_t* quadrant)
{
    const view_record& v = *current_view;
    draw_force_arrow(dc, direction, tip, value, scale, tx, ty, filled, tail_x, tail_y, quadrant, colour, v.draw_left,
                     v.draw_right, v.draw_top, v.draw_bottom, v.extent_x_min, v.extent_y_min, v.extent_pixel_x,
                     v.extent_pixel_y, v.scale);
}

void model_pixel(const double p[3], int32_t* x, int32_t* y)
{
    double px, py, depth;
    model_to_view(p[0], p[1], p[2], &px, &py, &depth);
    *x = static_cast<int32_t>(px);
    *y = static_cast<int32_t>(py);
}

// The spreadsheet format, or a fixed number of decimals when `decimals` is 0 or more.
std::string value_text(double value, int32_t decimals, const char* unit)
{
    char text[64];
    if (decimals >= 0)
        std::snprintf(text, sizeof text, "%.*f%s", static_cast<int>(decimals), value, unit);
    else
        std::snprintf(text, sizeof text, "%s%s", format_spread_number(value), unit);
    return text;
}

}  // namespace

double fnd_point_load_elevation(int32_t point)
{
    if (!valid_point(point))
        return 0.0;
    return support_tops().elevation(point);
}

double fnd_line_load_elevation(int32_t start, int32_t end)
{
    if (!valid_point(start) || !valid_point(end))
        return 0.0;
    const plan_point s = plan_of(start), e = plan_of(end);
    double best = 0.0;
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i) {
        const fnd_retaining_wall& wall = fnd_retainingwall_values[i];
        double h;
        if (!wall_ends(wall, &h))
            continue;
        const bool same_ends = (start == wall.start_point && end == wall.end_point) ||
                               (start == wall.end_point && end == wall.start_point);
        if (!same_ends) {
            const plan_point a = plan_of(wall.start_point), b = plan_of(wall.end_point);
            double x, z;
            const uint32_t bits = segment_intersection(a.x, a.z, b.x, b.z, s.x, s.z, e.x, e.z, on_segment_tolerance,
                                                       &x, &z);
            if (!(bits & (seg_collinear | seg_collinear_disjoint | seg_collinear_overlap | seg_p3_beyond_p1)))
                continue;
            const bool s_on = on_segment(a, b, s), e_on = on_segment(a, b, e);
            const bool wall_in_load = on_segment(s, e, a) && on_segment(s, e, b);
            if (!(s_on && e_on) && !wall_in_load && s_on == e_on)
                continue;
            if (!wall_in_load) {
                const bool s_shared = start == wall.start_point || start == wall.end_point;
                const bool e_shared = end == wall.start_point || end == wall.end_point;
                if ((s_shared && !e_on) || (e_shared && !s_on))
                    h = 0.0;
            }
        }
        best = std::max(best, h);
    }
    return best;
}

void fndplplot(HDC dc, const double* factors, int32_t point)
{
    if (!current_view || !factors)
        return;
    const view_record& v = *current_view;
    std::vector<double> jt_loads;
    try {
        jt_loads.assign(6 * (static_cast<size_t>(fnd_point_count) + 1), 0.0);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("jt_loads in fndplplot");
    }
    static const char codes[6] = {'X', 'Y', 'Z', 'x', 'y', 'z'};
    bool matched = false;
    for (int32_t c = 0; c < fnd_load_category_count; ++c) {
        const double f = factors[c];
        if (f == 0.0)
            continue;
        for (int32_t i = 0; i < fnd_point_load_count; ++i) {
            const fnd_point_load& load = fnd_point_loads[i];
            if (load.category != c || !valid_point(load.point))
                continue;
            const char* code = std::find(codes, codes + 6, static_cast<char>(load.direction));
            if (code == codes + 6 || load.direction > 127)
                continue;  // no drawing for other direction codes
            jt_loads[6 * static_cast<size_t>(load.point) + static_cast<size_t>(code - codes)] += f * load.magnitude;
            matched = true;
        }
    }
    if (!matched)
        return;
    point_vector_style style;
    style.values = v.display_options.show_load_values != 0;
    style.colour = point_load_color();
    draw_point_vectors(dc, jt_loads, point, style);
}

void draw_point_vectors(HDC dc, const std::vector<double>& jt_loads, int32_t point, const point_vector_style& style)
{
    if (!current_view || jt_loads.size() < 6 * (static_cast<size_t>(fnd_point_count) + 1))
        return;
    const view_record& v = *current_view;
    double f_max = 0.0, m_max = 0.0;
    for (int32_t p = 1; p <= fnd_point_count; ++p)
        for (int32_t k = 0; k < 6; ++k) {
            if (!(style.components & (1 << k)))
                continue;
            double& largest = k < 3 ? f_max : m_max;
            largest = std::max(largest, std::fabs(jt_loads[6 * static_cast<size_t>(p) + static_cast<size_t>(k)]));
        }

    const double longest = pixels(style.longest), shortest = pixels(style.shortest);
    const double f_min = f_max * shortest / longest, m_min = m_max * shortest / longest;
    const double force_scale = f_max > 0.0 ? longest / (f_max * v.scale) : 1.0;
    const double moment_scale = m_max > 0.0 ? longest / (m_max * 3.0 * v.scale) : 1.0;
    const COLORREF colour = style.colour;
    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    const support_tops tops;

    static const double force_directions[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    static const double arc_planes[3][2][3] = {
        {{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}}};
    const int32_t first = point < 0 ? 1 : point + 1, last = point < 0 ? fnd_point_count : std::min(point + 1, fnd_point_count);
    for (int32_t p = first; p <= last; ++p) {
        if (!point_shown(p))
            continue;
        const double* sums = &jt_loads[6 * static_cast<size_t>(p)];
        if (std::all_of(sums, sums + 6, [](double s) { return s * s <= small_value_threshold; }))
            continue;
        const double anchor[3] = {fnd_points[p - 1].x, tops.elevation(p), fnd_points[p - 1].z};
        int32_t ax, ay;
        model_pixel(anchor, &ax, &ay);
        if (ax < v.draw_left || ax > v.draw_right || ay < v.draw_top || ay > v.draw_bottom)
            continue;
        for (int32_t k = 0; k < 6; ++k) {
            const double value = sums[k];
            if (value * value <= small_value_threshold || !(style.components & (1 << k)))
                continue;
            if (k < 3) {
                double d = drawn_value(value, f_min, f_max);
                if (k == 1 && style.positive_y_down)
                    d = -d;  // the tail of a downward (positive) vertical load stands above the point
                int32_t tx, ty, quadrant;
                arrow_at(dc, force_directions[k], anchor, d, force_scale, ax, ay, 1, colour, &tx, &ty, &quadrant);
                if (style.values)
                    write_at_arrow_tail(dc, value_text(value, style.decimals, units_labels[label_slot_forces]).c_str(),
                                        tx, ty, quadrant);
                continue;
            }
            double radius = drawn_value(value, m_min, m_max) * moment_scale;
            int32_t sense = 1;
            if (radius < 0.0)
                radius = -radius, sense = 2;
            int32_t lx = 0, ly = 0;
            draw_moment_arc(dc, ax, ay, radius, arc_planes[k - 3][0], arc_planes[k - 3][1], colour, sense, &lx, &ly);
            if (style.values) {
                const std::string text = value_text(value, style.decimals, units_labels[label_slot_moments]);
                TextOut(dc, lx, ly, text.c_str(), static_cast<int>(text.size()));
            }
        }
    }
    SelectObject(dc, old_font);
}

void fnd_line_load_plot(HDC dc, const double* factors)
{
    if (!current_view || !factors)
        return;
    const view_record& v = *current_view;
    struct line_entry {
        int32_t start, end;
        double start_value, end_value;
    };
    std::vector<line_entry> line_set;
    std::map<std::pair<int32_t, int32_t>, size_t> index_of;  // same orientation only
    try {
        for (int32_t c = 0; c < fnd_load_category_count; ++c) {
            const double f = factors[c];
            if (f == 0.0)
                continue;
            for (int32_t i = 0; i < fnd_line_load_count; ++i) {
                const fnd_line_load& load = fnd_line_loads[i];
                if (load.category != c)
                    continue;
                const auto [at, added] = index_of.try_emplace({load.start_point, load.end_point}, line_set.size());
                if (added)
                    line_set.push_back({load.start_point, load.end_point, 0.0, 0.0});
                line_set[at->second].start_value += f * load.start_magnitude;
                line_set[at->second].end_value += f * load.end_magnitude;
            }
        }
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("line_set in kzdlplot");
    }
    if (line_set.empty())
        return;
    double q_max = 0.0;
    for (const line_entry& e : line_set)
        q_max = std::max({q_max, std::fabs(e.start_value), std::fabs(e.end_value)});
    const double scale = q_max > 0.0 ? pixels(40.0) / (q_max * v.scale) : 1.0;
    const double spacing = pixels(10.0) / v.scale;
    const COLORREF colour = line_load_color();
    static const double up[3] = {0.0, 1.0, 0.0};

    for (const line_entry& e : line_set) {
        if (!valid_point(e.start) || !valid_point(e.end) || !point_shown(e.start) || !point_shown(e.end))
            continue;
        if (e.start_value == 0.0 && e.end_value == 0.0)
            continue;
        const double w = fnd_line_load_elevation(e.start, e.end);
        const plan_point s = plan_of(e.start), f = plan_of(e.end);
        const double length = std::hypot(f.x - s.x, f.z - s.z);
        const double ux = length > 0.0 ? (f.x - s.x) / length : 0.0, uz = length > 0.0 ? (f.z - s.z) / length : 0.0;
        const double ratio = length / spacing;
        int32_t n = static_cast<int32_t>(ratio);
        if (ratio - n > 0.499)
            ++n;
        const double interval = n > 0 ? length / n : length;
        const double step = n > 0 ? (e.end_value - e.start_value) / n : e.end_value - e.start_value;

        int32_t first_x = 0, first_y = 0, last_x = 0, last_y = 0;
        auto arrow = [&](double along, double magnitude, int32_t* tail_x, int32_t* tail_y) {
            const double tip[3] = {s.x + along * ux, w, s.z + along * uz};
            int32_t px, py, quadrant;
            model_pixel(tip, &px, &py);
            arrow_at(dc, up, tip, -magnitude, scale, px, py, 0, colour, tail_x, tail_y, &quadrant);
        };
        // A load shorter than half the spacing still shows its start arrow.
        for (int32_t k = 0; k < std::max(n, 1); ++k) {
            int32_t tx, ty;
            arrow(k * interval, e.start_value + k * step, &tx, &ty);
            if (k == 0)
                first_x = tx, first_y = ty;
        }
        arrow(length, e.end_value, &last_x, &last_y);
        draw_view_line(dc, first_x, first_y, last_x, last_y, colour, 0);
        if (v.display_options.show_load_values) {
            const char* unit = units_labels[label_slot_linear_forces];
            draw_text_rotated(dc, value_text(e.start_value, -1, unit).c_str(), first_x, first_y, last_x, last_y, 0, 1,
                              colour);
            if (e.end_value != e.start_value)
                draw_text_rotated(dc, value_text(e.end_value, -1, unit).c_str(), first_x, first_y, last_x, last_y, 0, 2,
                                  colour);
        }
    }
}
