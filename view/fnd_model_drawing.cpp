#include "view/fnd_model_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_member_axes.h"
#include "analysis/plate_element_forces.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/footing_axes.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"
#include "model/frame_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/point_finders.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"
#include "view/plate_contours.h"
#include "view/drawing_primitives.h"
#include "view/fnd_beam_layer.h"
#include "view/footing_pressure_contours.h"
#include "view/joint_drawing.h"
#include "view/member_solids.h"
#include "view/plate_layer.h"
#include "view/point_projection.h"
#include "view/retaining_wall_drawing.h"
#include "view/slab_layer.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr double no_key = -1e10;
constexpr double dropped_key = -9e9;
constexpr double piece_lift = 0.0001;  // a beam piece sorts just in front of a face at its depth
constexpr double pi = 3.14159265358979323846;
constexpr int32_t soil_pressure_contour = 16;

// The colour slots of the foundation model drawing.
COLORREF slab_edge_color() { return clr_plate_render_light; }
COLORREF slab_face_fill_color() { return clr_plate_render_blue; }
COLORREF rendered_slab_color() { return clr_plate_render_dark; }
COLORREF foreground_color() { return clr_member; }

bool valid_point(int32_t n) { return n >= 1 && n <= fnd_point_count; }

double luf() { return length_unit_factor > 0.0 ? length_unit_factor : 1.0; }

struct projected {
    double x, y, depth;
};

projected project_plan(double x, double elevation, double z)
{
    projected p{};
    model_to_view(x, elevation, z, &p.x, &p.y, &p.depth);
    return p;
}

projected project_point(int32_t n) { return project_plan(fnd_points[n - 1].x, 0.0, fnd_points[n - 1].z); }

bool wholly_outside(const projected& a, const projected& b)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    return hidden != 0;
}

double plan_distance(int32_t a, int32_t b)
{
    return std::hypot(fnd_points[b - 1].x - fnd_points[a - 1].x, fnd_points[b - 1].z - fnd_points[a - 1].z);
}

// The footing solution of a point (from 1), null when none.
const footing_solution* footing_solution_of(int32_t point)
{
    for (int32_t k = 0; k < fnd_footing_solution_count; ++k)
        if (fnd_footing_solutions[k] && fnd_footing_solutions[k]->support_index == point - 1)
            return fnd_footing_solutions[k];
    return nullptr;
}

}  // namespace

plan_point_index::plan_point_index()
{
    const int32_t n = fnd_point_count;
    if (n <= 0)
        return;
    x_min_ = x_max_ = fnd_points[0].x;
    z_min_ = z_max_ = fnd_points[0].z;
    for (int32_t i = 1; i < n; ++i) {
        x_min_ = std::min(x_min_, fnd_points[i].x), x_max_ = std::max(x_max_, fnd_points[i].x);
        z_min_ = std::min(z_min_, fnd_points[i].z), z_max_ = std::max(z_max_, fnd_points[i].z);
    }
    side_ = std::max(1, static_cast<int32_t>(std::sqrt(static_cast<double>(n))));
    cell_x_ = x_max_ > x_min_ ? (x_max_ - x_min_) / side_ : 1.0;
    cell_z_ = z_max_ > z_min_ ? (z_max_ - z_min_) / side_ : 1.0;
    start_.assign(static_cast<size_t>(side_) * side_ + 1, 0);
    for (int32_t i = 0; i < n; ++i)
        ++start_[cell_of(fnd_points[i].x, fnd_points[i].z) + 1];
    for (size_t c = 1; c < start_.size(); ++c)
        start_[c] += start_[c - 1];
    members_.resize(n);
    std::vector<int32_t> next(start_.begin(), start_.end() - 1);
    for (int32_t i = 0; i < n; ++i)
        members_[next[cell_of(fnd_points[i].x, fnd_points[i].z)]++] = i + 1;
}

int32_t plan_point_index::column(double x) const
{
    return std::clamp(static_cast<int32_t>((x - x_min_) / cell_x_), 0, side_ - 1);
}

int32_t plan_point_index::row(double z) const
{
    return std::clamp(static_cast<int32_t>((z - z_min_) / cell_z_), 0, side_ - 1);
}

int32_t plan_point_index::cell_of(double x, double z) const { return row(z) * side_ + column(x); }

void plan_point_index::points_on(int32_t first, int32_t second, std::vector<int32_t>& list) const
{
    list.clear();
    if (!valid_point(first) || !valid_point(second))
        return;
    // The same test and order as find_points_on_segment, over the cells the segment's box meets.
    const double tol = merge_tolerance_current();
    const double ax = fnd_points[first - 1].x, az = fnd_points[first - 1].z;
    const double bx = fnd_points[second - 1].x, bz = fnd_points[second - 1].z;
    const double length = dist_3d(ax, 0.0, az, bx, 0.0, bz);
    std::vector<std::pair<double, int32_t>> between;
    if (length > 0.0 && side_ > 0) {
        const double reach = std::fabs(tol);
        const int32_t c0 = column(std::min(ax, bx) - reach), c1 = column(std::max(ax, bx) + reach);
        const int32_t r0 = row(std::min(az, bz) - reach), r1 = row(std::max(az, bz) + reach);
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c)
                for (int32_t k = start_[r * side_ + c]; k < start_[r * side_ + c + 1]; ++k) {
                    const int32_t n = members_[k];
                    if (n == first || n == second)
                        continue;
                    const double px = fnd_points[n - 1].x, pz = fnd_points[n - 1].z;
                    const double t = ((px - ax) * (bx - ax) + (0.0 - 0.0) * (0.0 - 0.0) + (pz - az) * (bz - az)) /
                                     (length * length);
                    if (t < 0.0 || t > 1.0)
                        continue;
                    const double off =
                        dist_3d(px, 0.0, pz, ax + t * (bx - ax), 0.0 + t * (0.0 - 0.0), az + t * (bz - az));
                    if (off <= tol)
                        between.emplace_back(t, n);
                }
    }
    std::sort(between.begin(), between.end());
    list.push_back(first);
    for (const auto& entry : between)
        list.push_back(entry.second);
    list.push_back(second);
}

namespace {


// One drawn piece of a beam.
struct piece_record {
    int32_t beam;
    int32_t walk_start, walk_end;
    beam_piece_layout layout;
    double length;
    double x[3], y[3], z[3];
    beam_section section;
};

struct face_record {
    int32_t slab;      // row from 0
    bool tagged;
    double corner[4][3];  // top of a, top of b, bottom of b, bottom of a
    int32_t px[4], py[4];
    double depth[4];
};

struct plate_record_temp {
    int32_t row;
    bool visible;
    bool triangle;
    double thickness;
    double coords[12];
    int32_t corners[4];
};

bool point_display_on(const display_options_block& o)
{
    return o.show_joints != 0 || ((o.show_supports | o.show_footings | o.show_piles | o.show_pile_caps) & 1);
}

bool soil_pressure_shown(const display_options_block& o)
{
    return o.plate_color_basis == 3 && o.plate_draw == 2 && fnd_results_available &&
           o.contour_value == soil_pressure_contour;
}

// The points, drawn once each, in front-to-back interleave with the items.
class point_painter {
public:
    point_painter(HDC dc, void* graphics) : dc_(dc), graphics_(graphics)
    {
        depth_.resize(fnd_point_count);
        drawn_.assign(fnd_point_count, 0);
        for (int32_t i = 0; i < fnd_point_count; ++i)
            depth_[i] = project_point(i + 1).depth;
        order_.resize(fnd_point_count);
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(), [this](int32_t a, int32_t b) { return depth_[a] > depth_[b]; });
    }
    double depth(int32_t n) const { return depth_[n - 1]; }
    void draw(int32_t n)
    {
        if (!valid_point(n) || drawn_[n - 1])
            return;
        drawn_[n - 1] = 1;
        draw_joints(dc_, graphics_, n - 1);
    }
    // Every point not drawn yet whose depth is at least `depth`, farthest first.
    void draw_down_to(double depth)
    {
        while (next_ < order_.size() && depth_[order_[next_]] >= depth)
            draw(order_[next_++] + 1);
    }
    void draw_rest()
    {
        for (; next_ < order_.size(); ++next_)
            draw(order_[next_] + 1);
    }

private:
    HDC dc_;
    void* graphics_;
    std::vector<double> depth_;
    std::vector<int32_t> drawn_;
    std::vector<int32_t> order_;
    size_t next_ = 0;
};

void draw_piece(HDC dc, void* graphics, const piece_record& r, double far_limit, double near_limit)
{
    const fnd_point& s = fnd_points[r.walk_start - 1];
    const double start[3] = {s.x, 0.0, s.z};
    auto along = [&](double t, double out[3]) {
        for (int32_t k = 0; k < 3; ++k)
            out[k] = start[k] + t * r.x[k];
    };
    double section[member_section_size];
    beam_piece_section(r.section, section);
    double thin[member_section_size] = {0, 0, 0, 0, 0, 0, 1.0};
    thin[member_section_placement] = -1.0;
    double a[3], b[3];
    const beam_piece_layout& l = r.layout;
    if (l.a > 0.0) {
        along(0.0, a);
        along(std::min(l.a, r.length), b);
        draw_member_3d(dc, graphics, a, b, r.x, r.y, r.z, -1, thin, far_limit, near_limit, 0, 0);
    }
    if (l.state == 1)
        return;
    along(l.a, a);
    along(r.length - l.b, b);
    draw_member_3d(dc, graphics, a, b, r.x, r.y, r.z, r.section.shape, section, far_limit, near_limit, 0, l.joined);
    if (l.b != 0.0) {
        along(r.length, a);
        draw_member_3d(dc, graphics, b, a, r.x, r.y, r.z, -1, thin, far_limit, near_limit, 0, 0);
    }
}

// The walk runs from the beam end with the greater depth; at equal depths from the end point.
bool walk_from_end(const fnd_beam& beam)
{
    return project_point(beam.end_point).depth >= project_point(beam.start_point).depth;
}

void footing_pressures(HDC dc, void* graphics)
{
    const view_record& v = *current_view;
    const int32_t combination = v.results_combination;
    if (!fnd_LC_data || combination < 0 || combination >= fnd_LC_count || !fnd_LC_data[combination].solved)
        return;
    int32_t position = 0;
    for (int32_t k = 0; k < combination; ++k)
        position += fnd_LC_data[k].solved ? 1 : 0;
    if (position >= footing_combination_capacity)
        return;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& support = fnd_point_supports[s];
        if (support.definition < 0 || support.definition >= fnd_footing_def_count || !valid_point(support.point))
            continue;
        const footing_solution* f = footing_solution_of(support.point);
        if (!f)
            continue;
        const uint8_t joint_flags = v.joint_selection ? v.joint_selection[support.point - 1] : item_selected;
        if (!(v.display_options.show_footings & 1) || !(joint_flags & item_selected))
            continue;
        draw_footing_pressure_contours(dc, graphics, *f, f->max_bearing_corner[position], f->max_bearing[position],
                                       f->bearing_2[position], f->neutral_axis_z[position], f->neutral_axis_x[position]);
    }
}

}  // namespace

double beam_pullback_share(int32_t pullback_kind, double pullback_distance, double clear_length)
{
    if (pullback_kind >= 10) {
        if (clear_length <= 0.0)
            return 0.45;
        return std::clamp(pullback_distance / luf() / clear_length, 0.0, 0.45);
    }
    return 0.05 * std::clamp(pullback_kind, 0, 9);
}

std::vector<beam_piece_layout> lay_out_beam_pieces(const std::vector<double>& lengths, double L, double e_start,
                                                   double e_far, double share)
{
    const double W = L - e_start - e_far;
    const double m = e_start + share * W, o = L - share * W - e_far;
    std::vector<beam_piece_layout> out;
    double l = 0.0;
    for (double length : lengths) {
        beam_piece_layout r{1, length, length, 0};
        if (l + length >= m && l <= m)
            r = {2, m - l, 0.0, 2};
        if (l <= m && l + length >= o)
            r = {3, m - l, l + length - o, 0};
        if (l > m && o > l + length)
            r = {4, 0.0, 0.0, 3};
        if (l > m && o <= l + length)
            r = {5, 0.0, l + length - o, 1};
        if (l >= o)
            r = {1, length, length, 0};
        out.push_back(r);
        l += length;
    }
    return out;
}

void support_edge_distance(int32_t point, const double direction[3], double* distance)
{
    *distance = 0.0;
    int32_t row = -1;
    for (int32_t s = 0; s < fnd_point_support_count && row < 0; ++s)
        if (fnd_point_supports[s].point == point)
            row = s;
    if (row < 0)
        return;
    const int32_t definition = fnd_point_supports[row].definition;
    double a = 0.0, b = 0.0, x[3] = {}, y[3] = {}, z[3] = {};
    if (definition >= 0 && definition < fnd_footing_def_count) {
        const footing_def& d = fnd_footing_defs[definition];
        const footing_solution* f = footing_solution_of(point);
        // Length runs along the footing's local z, width along its local x, as the design has them.
        if (f && f->designed == 1) {
            a = f->width / 2;
            b = f->length / 2;
        } else {
            a = (d.min_width + d.max_width) / 4;
            b = (d.min_length + d.max_length) / 4;
        }
        a *= length_unit_factor;
        b *= length_unit_factor;
        footing_local_axes(definition, point - 1, row, x, y, z);
    } else if (definition >= fnd_footing_def_count + fnd_pile_def_count &&
               definition < fnd_footing_def_count + fnd_pile_def_count + fnd_pilecap_def_count) {
        double length_z = 0.0, length_x = 0.0, tip = 0.0, back = 0.0;
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(definition - fnd_footing_def_count - fnd_pile_def_count, point, row, nullptr, nullptr,
                          &length_z, &length_x, &tip, &back, &corners, nullptr, nullptr, &piles, 0);
        a = length_x / 2;
        b = length_z / 2;
        support_local_axes(row, x, y, z);
    } else {
        return;
    }
    const double u = std::acos(std::min(1.0, std::fabs(direction[0] * x[0] + direction[2] * x[2])));
    if (std::fabs(u - pi / 2) >= 0.001 && a * std::tan(u) <= b) {
        *distance = std::hypot(a, a * std::tan(u));
        return;
    }
    const double w = std::acos(std::min(1.0, std::fabs(direction[0] * z[0] + direction[2] * z[2])));
    *distance = std::hypot(b, b * std::tan(w));
}

void draw_beam_soil_pressure(HDC dc, void* graphics)
{
    if (!dc || !current_view)
        return;
    const view_record& v = *current_view;
    const int32_t combination = v.results_combination;
    if (!fnd_LC_data || combination < 0 || combination >= fnd_LC_count || !fnd_LC_data[combination].service)
        return;
    if (combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return;
    const std::vector<node_stress_result>& stresses = fnd_results.combinations[combination].node_stresses;
    auto pressure = [&](int32_t n) {
        return n - 1 < static_cast<int32_t>(stresses.size()) ? stresses[n - 1].values[fnd_ns_soil_pressure] : 0.0;
    };
    std::vector<int32_t> list;
    const plan_point_index index;
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_beam& beam = fnd_beams[i];
        const bool selected = !v.member_selection || (v.member_selection[i] & item_selected);
        if (!selected || !(beam.member_flags & item_active_bit) || v.display_options.member_draw < 1 ||
            !valid_point(beam.start_point) || !valid_point(beam.end_point))
            continue;
        const double L = plan_distance(beam.start_point, beam.end_point);
        if (L <= 0.0)
            continue;
        const fnd_point& s = fnd_points[beam.start_point - 1];
        const double u[3] = {(fnd_points[beam.end_point - 1].x - s.x) / L, 0.0, (fnd_points[beam.end_point - 1].z - s.z) / L};
        const double n[3] = {-u[2], 0.0, u[0]};  // across the beam in plan
        double ei = 0.0, ej = 0.0;
        support_edge_distance(beam.start_point, u, &ei);
        support_edge_distance(beam.end_point, u, &ej);
        ei = std::max(0.0, ei / luf());
        ej = std::max(0.0, ej / luf());
        const double clear_end = L - ej;
        if (clear_end <= ei)
            continue;
        const double half = section_of_beam(i).width / 2;
        auto corner_pixels = [&](double t0, double t1, int32_t xs[4], int32_t ys[4]) {
            const double at[4][2] = {{t0, -half}, {t1, -half}, {t1, half}, {t0, half}};
            for (int32_t k = 0; k < 4; ++k) {
                const projected p = project_plan(s.x + at[k][0] * u[0] + at[k][1] * n[0], 0.0,
                                                  s.z + at[k][0] * u[2] + at[k][1] * n[2]);
                xs[k] = static_cast<int32_t>(p.x);
                ys[k] = static_cast<int32_t>(p.y);
            }
        };
        index.points_on(beam.start_point, beam.end_point, list);
        double l = 0.0;
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const double length = plan_distance(list[k], list[k + 1]);
            const double t0 = std::max(l, ei), t1 = std::min(l + length, clear_end);
            l += length;
            if (t1 - t0 <= 1e-8)
                continue;
            const double m = (pressure(list[k]) + pressure(list[k + 1])) / 2;
            int32_t xs[4], ys[4];
            corner_pixels(t0, t1, xs, ys);
            fill_quad(dc, graphics, xs, ys, contour_level_color(contour_band(m, contour_table_plate), contour_table_plate), 1.0);
        }
        int32_t xs[4], ys[4];
        corner_pixels(ei, clear_end, xs, ys);
        for (int32_t k = 0; k < 4; ++k)
            draw_view_line(dc, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], RGB(0, 0, 0), 1);
    }
}

void walk_beam(const plan_point_index& index, int32_t beam, bool from_end, beam_walk& walk)
{
    const fnd_beam& b = fnd_beams[beam];
    index.points_on(b.start_point, b.end_point, walk.points);
    if (from_end)
        std::reverse(walk.points.begin(), walk.points.end());
    member_local_axes(beam, axes_kind_beam, walk.x, walk.y, walk.z);
    if (from_end)
        for (int32_t k = 0; k < 3; ++k)
            walk.x[k] = -walk.x[k], walk.z[k] = -walk.z[k];
    const double L = plan_distance(b.start_point, b.end_point);
    double e_start = 0.0, e_far = 0.0;
    support_edge_distance(walk.points.front(), walk.x, &e_start);
    support_edge_distance(walk.points.back(), walk.x, &e_far);
    e_start /= luf();
    e_far /= luf();
    walk.lengths.clear();
    for (size_t k = 0; k + 1 < walk.points.size(); ++k)
        walk.lengths.push_back(std::max(0.0, plan_distance(walk.points[k], walk.points[k + 1])));
    const view_record& v = *current_view;
    const double share =
        beam_pullback_share(v.display_options.pullback_kind, v.pullback_distance, L - e_start - e_far);
    walk.layout = lay_out_beam_pieces(walk.lengths, L, e_start, e_far, share);
}

beam_section section_of_beam(int32_t row)
{
    section_props props{};
    const int32_t shape = fnd_beam_section(row, &props);
    return {shape, props.dimensions[0] / luf(), props.dimensions[1] / luf()};
}

void beam_piece_section(const beam_section& s, double section[member_section_size])
{
    // Top on the beam line; no fibre distances are known, so the outline goes by proportions.
    const double values[7] = {s.depth, s.width, s.depth, s.width, s.width, s.width, 1.0};
    std::fill(section, section + member_section_size, 0.0);
    std::copy(values, values + 7, section);
    section[member_section_placement] = -1.0;
    if (s.shape == shape_concrete_rectangle)
        section[2] = section[3] = section[4] = section[5] = 0.0;  // no flanges on a grade beam
}

bool fnd_plate_shown(const view_record& v, int32_t row)
{
    const plate_record& plate = fnd_plate_data[row];
    const int32_t slab = plate.ints_after_plane_stress[1] - 1;
    const bool slab_shown = slab >= 0 && slab < fnd_slab_count &&
                            (!v.slab_select || (v.slab_select[slab] & item_selected)) &&
                            (fnd_slabs[slab].slab_attr & 2);
    return slab_shown && (!v.plate_selection || (v.plate_selection[row] & item_selected)) &&
           (plate.plate_flags & item_active_bit) && v.display_options.plate_draw >= 1;
}

void draw_fnd_model(HDC dc, void* graphics)
{
    if (!dc || !current_view)
        return;
    view_record& v = *current_view;
    display_options_block& o = v.display_options;
    const double alpha = fill_opacity(o.plate_transparency);
    const COLORREF edge_colour = alpha < 0.01 ? foreground_color() : slab_edge_color();
    o.plate_value_size = 0;
    double far_end = v.extent_depth_min - 1, near_end = v.extent_depth_max + 1;
    auto widen = [&](double depth) {
        far_end = std::max(far_end, depth);
        near_end = std::min(near_end, depth);
    };

    // Beam pieces, each keyed by the mean depth of its ends.
    std::vector<piece_record> pieces;
    std::vector<double> keys;
    beam_walk walk;
    const plan_point_index index;
    if (o.member_draw >= 1) {
        for (int32_t i = 0; i < fnd_beam_count; ++i) {
            const fnd_beam& beam = fnd_beams[i];
            if (!(beam.member_flags & item_active_bit) || !valid_point(beam.start_point) ||
                !valid_point(beam.end_point))
                continue;
            walk_beam(index, i, walk_from_end(beam), walk);
            const std::vector<int32_t>& list = walk.points;
            const std::vector<double>& lengths = walk.lengths;
            const std::vector<beam_piece_layout>& layout = walk.layout;
            piece_record base{};
            base.beam = i;
            base.section = section_of_beam(i);
            std::copy(walk.x, walk.x + 3, base.x);
            std::copy(walk.y, walk.y + 3, base.y);
            std::copy(walk.z, walk.z + 3, base.z);
            for (size_t k = 0; k + 1 < list.size(); ++k) {
                piece_record r = base;
                r.walk_start = list[k];
                r.walk_end = list[k + 1];
                r.layout = layout[k];
                r.length = lengths[k];
                pieces.push_back(r);
                const projected a = project_point(r.walk_start), b = project_point(r.walk_end);
                double key = no_key;
                if (!wholly_outside(a, b) || o.member_draw == 3) {
                    key = (a.depth + b.depth) / 2 - piece_lift;
                    widen(a.depth);
                    widen(b.depth);
                }
                keys.push_back(key);
            }
        }
    }
    const int32_t P = static_cast<int32_t>(pieces.size());

    // Slab mesh plates, or the slabs' side faces.
    const bool mesh = fnd_plate_count > 0 && fnd_plate_data;
    std::vector<plate_record_temp> plates;
    std::vector<double> plate_keys;
    if (mesh) {
        for (int32_t p = 0; p < fnd_plate_count; ++p) {
            plate_record& plate = fnd_plate_data[p];
            plate_record_temp t{};
            t.row = p;
            t.visible = fnd_plate_shown(v, p);
            double key = no_key;
            for (int32_t k = 0; k < 4; ++k)
                t.corners[k] = plate.corners[k];
            t.triangle = t.corners[3] == 0 || t.corners[3] == t.corners[2] || t.corners[3] == t.corners[0];
            if (t.triangle)
                t.corners[3] = t.corners[0];
            bool corners_valid = true;
            for (int32_t k = 0; k < 4; ++k)
                corners_valid = corners_valid && valid_point(t.corners[k]);
            if (t.visible && corners_valid) {
                t.thickness = plate.thickness;
                projected c[4];
                for (int32_t k = 0; k < 4; ++k) {
                    const fnd_point& q = fnd_points[t.corners[k] - 1];
                    t.coords[3 * k] = q.x, t.coords[3 * k + 1] = 0.0, t.coords[3 * k + 2] = q.z;
                    double x, y, depth;
                    project_joint(t.corners[k], &x, &y, &depth);
                    c[k] = {x, y, depth};
                }
                bool all_outside = true;
                for (int32_t k = 0; k < 4; ++k)
                    all_outside = all_outside && wholly_outside(c[k], c[(k + 1) % 4]);
                if (!all_outside) {
                    const int32_t n = t.triangle ? 3 : 4;
                    key = 0.0;
                    for (int32_t k = 0; k < n; ++k) {
                        key += c[k].depth / n;
                        widen(c[k].depth);
                    }
                }
                // Front-corner marks: the corners lying in front of the plate's mean depth.
                plate.plate_flags &= ~0xF0;
                for (int32_t k = 0; k < 4; ++k)
                    if (key > c[k].depth)
                        plate.plate_flags |= 16 << k;
            } else {
                t.visible = t.visible && corners_valid;
            }
            plates.push_back(t);
            plate_keys.push_back(key);
        }
    }
    std::vector<face_record> faces;
    std::vector<double> face_keys;
    const bool collect_faces = !mesh || o.plate_draw == 3 || (o.plate_draw == 2 && o.plate_color_basis != 3);
    bool any_slab_shown = false;
    if (collect_faces) {
        // The table grows with the slab edges shown, so no model overruns it.
        for (int32_t s = 0; s < fnd_slab_count; ++s) {
            const fnd_slab& slab = fnd_slabs[s];
            const uint8_t flags = v.slab_select ? v.slab_select[s] : item_selected;
            if (!flags || (flags & item_hidden) || slab.point_count < 1 || slab.point_count > fnd_polygon_size)
                continue;
            bool valid = true;
            for (int32_t k = 0; k < slab.point_count; ++k)
                valid = valid && valid_point(slab.points[k]);
            if (!valid)
                continue;
            any_slab_shown = true;
            const double bottom = -slab.thickness * section_dimension_factor / luf();
            for (int32_t k = 0; k < slab.point_count; ++k) {
                const fnd_point& a = fnd_points[slab.points[k] - 1];
                const fnd_point& b = fnd_points[slab.points[(k + 1) % slab.point_count] - 1];
                face_record f{};
                f.slab = s;
                const double corners[4][3] = {{a.x, 0.0, a.z}, {b.x, 0.0, b.z}, {b.x, bottom, b.z}, {a.x, bottom, a.z}};
                for (int32_t c = 0; c < 4; ++c) {
                    std::copy(corners[c], corners[c] + 3, f.corner[c]);
                    const projected p = project_plan(corners[c][0], corners[c][1], corners[c][2]);
                    f.px[c] = static_cast<int32_t>(p.x);
                    f.py[c] = static_cast<int32_t>(p.y);
                    f.depth[c] = p.depth;
                    widen(p.depth);
                }
                faces.push_back(f);
                face_keys.push_back((f.depth[0] + f.depth[1]) / 2);
            }
        }
    }

    // Retaining walls drawn rendered are items of their own.
    const bool walls_rendered = (o.show_retaining_walls & 3) == 3;
    std::vector<int32_t> wall_far_end;
    std::vector<double> wall_keys;
    if (walls_rendered && fnd_retainingwall_values) {
        for (int32_t w = 0; w < fnd_retaining_wall_count; ++w) {
            const fnd_retaining_wall& wall = fnd_retainingwall_values[w];
            double key = no_key;
            int32_t far_point = 0;
            if (valid_point(wall.start_point) && valid_point(wall.end_point)) {
                const projected a = project_point(wall.start_point), b = project_point(wall.end_point);
                far_point = b.depth >= a.depth ? wall.end_point : wall.start_point;
                if (!wholly_outside(a, b) || o.member_draw == 3) {
                    key = (a.depth + b.depth) / 2 - piece_lift;
                    widen(a.depth);
                    widen(b.depth);
                }
            }
            wall_far_end.push_back(far_point);
            wall_keys.push_back(key);
        }
    }
    const int32_t W = static_cast<int32_t>(wall_keys.size());

    if (soil_pressure_shown(o))
        draw_beam_soil_pressure(dc, graphics);

    // Items: pieces 1..P, faces or plates -1..-F, walls P+1..P+W; farthest first.
    const std::vector<double>& area_keys = collect_faces ? face_keys : plate_keys;
    std::vector<double> all_keys = keys;
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < P; ++i)
        codes.push_back(i + 1);
    for (size_t i = 0; i < area_keys.size(); ++i) {
        all_keys.push_back(area_keys[i]);
        codes.push_back(-static_cast<int32_t>(i) - 1);
    }
    for (int32_t i = 0; i < W; ++i) {
        all_keys.push_back(wall_keys[i]);
        codes.push_back(P + 1 + i);
    }
    std::vector<int32_t> order(all_keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return all_keys[a] > all_keys[b]; });
    while (!order.empty() && all_keys[order.back()] < dropped_key)
        order.pop_back();
    const size_t K = order.size();

    // Each shown slab's top (or, seen from below, bottom) polygon goes with its nearest face.
    int32_t top_flag = 1;
    if (collect_faces && any_slab_shown) {
        if (o.plate_draw == 3 && !faces.empty() && faces[0].depth[2] < faces[0].depth[1])
            top_flag = 0;
        std::vector<bool> tagged(fnd_slab_count, false);
        for (size_t j = K; j-- > 0;) {
            const int32_t code = codes[order[j]];
            if (code >= 0)
                continue;
            face_record& f = faces[-code - 1];
            if (!tagged[f.slab])
                tagged[f.slab] = f.tagged = true;
        }
    }

    if (soil_pressure_shown(o))
        footing_pressures(dc, graphics);

    point_painter points(dc, graphics);
    const fnd_beam_line_painter beam_lines;
    const bool show_points = point_display_on(o);
    if (show_points)
        points.draw_down_to(far_end);
    const double near_before = near_end;
    const double far_limit = far_end + 1, near_limit = near_end - 1;

    for (size_t j = 0; j < K; ++j) {
        const double key = all_keys[order[j]];
        points.draw_down_to(key);
        if (j + 1 == K)
            points.draw_down_to(near_before);
        const int32_t code = codes[order[j]];
        if (code < 0 && collect_faces) {
            if (o.plate_draw < 1)
                continue;
            const face_record& f = faces[-code - 1];
            if (o.plate_draw == 3 && alpha > 0.0)
                fill_quad(dc, graphics, f.px, f.py, slab_face_fill_color(), alpha);
            if (f.tagged && o.plate_draw >= 2)
                draw_fnd_slabs(dc, graphics, f.slab, o.plate_draw == 3 ? rendered_slab_color() : v.plate_color,
                               top_flag, 0, 1);
            const int32_t edges = o.plate_draw == 3 ? 4 : 1;
            for (int32_t e = 0; e < edges; ++e)
                draw_view_line(dc, f.px[e], f.py[e], f.px[(e + 1) % 4], f.py[(e + 1) % 4], edge_colour, 0);
        } else if (code < 0) {
            const plate_record_temp& t = plates[-code - 1];
            if (o.plate_draw < 1 || !t.visible)
                continue;
            const int32_t flags = fnd_plate_data[t.row].plate_flags;
            const int32_t n = t.triangle ? 3 : 4;
            for (int32_t k = 0; k < n; ++k)
                if (!(flags & (16 << k)))
                    points.draw(t.corners[k]);
            if (o.plate_draw == 3)
                draw_rendered_shell_element(dc, graphics, t.thickness, t.corners, t.coords, nullptr, 0, -1);
            else
                draw_plate_layer(dc, graphics, t.row);
            for (int32_t k = 0; k < n; ++k)
                points.draw(t.corners[k]);
        } else if (code > P) {
            const int32_t w = code - P - 1;
            points.draw(wall_far_end[w]);
            draw_retaining_wall(dc, v, w);
        } else if (o.member_draw >= 1) {
            const piece_record& r = pieces[code - 1];
            const bool start_farther = points.depth(r.walk_start) >= points.depth(r.walk_end);
            points.draw(start_farther ? r.walk_start : r.walk_end);
            if (o.member_draw == 1)
                beam_lines.draw(dc, r.beam);
            else if (!v.member_selection || (v.member_selection[r.beam] & item_selected))
                draw_piece(dc, graphics, r, far_limit, near_limit);
            points.draw(start_farther ? r.walk_end : r.walk_start);
        }
    }
    if (show_points)
        points.draw_rest();
}
