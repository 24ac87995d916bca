#include "view/fnd_deflected_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/plane_geometry.h"
#include "units/unit_factors.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "analysis/fnd_member_axes.h"
#include "files/fnd_results_file.h"
#include "view/deflected_plates.h"
#include "view/fnd_model_drawing.h"
#include "view/joint_drawing.h"
#include "view/member_solids.h"
#include "view/plate_layer.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

bool valid_point(int32_t n) { return n >= 1 && n <= fnd_point_count; }

double plan_distance(int32_t a, int32_t b)
{
    return dist_2d(fnd_points[a - 1].x, fnd_points[a - 1].z, fnd_points[b - 1].x, fnd_points[b - 1].z);
}

void deflected_pixel(const deflection_source& source, int32_t point, double* x, double* y)
{
    double p[3], depth;
    source.deflected(point, p);
    project_unrounded(p, x, y, &depth);
}

struct deflected_point {
    double p[3];
    double x, y, depth;
};

// One beam piece between two points, in walk order.
struct deflected_piece {
    int32_t beam;
    int32_t walk_start, walk_end;
    beam_piece_layout layout;
    double length;
    double x[3], y[3], z[3];
};

struct deflected_plate {
    int32_t row;
    bool visible, triangle;
    int32_t corners[4];
};

bool segment_hidden(const deflected_point& a, const deflected_point& b)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    return hidden != 0;
}

}  // namespace

void render_fnd_deflected_model(HDC dc, void* graphics)
{
    if (!dc || !current_view || product_variant != 3)
        return;
    view_record& v = *current_view;
    display_options_block& o = v.display_options;
    if (o.deflected_kind == 0 || (o.deflected_kind == 1 && !fnd_results_available))
        return;
    o.plate_value_size = 0;
    o.plate_transparency = 0;
    const deflection_source source;
    std::vector<deflected_point> at(static_cast<size_t>(fnd_point_count));
    for (int32_t n = 1; n <= fnd_point_count; ++n) {
        deflected_point& d = at[n - 1];
        source.deflected(n, d.p);
        project_unrounded(d.p, &d.x, &d.y, &d.depth);
        d.x = push_pixel(d.x), d.y = push_pixel(d.y);
    }
    constexpr double no_key = -1e10;
    double far_end = v.extent_depth_min - 1, near_end = v.extent_depth_max + 1;
    auto widen = [&](double depth) {
        far_end = std::max(far_end, depth);
        near_end = std::min(near_end, depth);
    };

    // Every beam takes part, active or not; pieces keyed by the mean depth of their ends.
    std::vector<deflected_piece> pieces;
    std::vector<double> keys;
    beam_walk walk;
    const plan_point_index index;
    for (int32_t i = 0; o.member_draw >= 1 && i < fnd_beam_count; ++i) {
        const fnd_beam& beam = fnd_beams[i];
        if (!valid_point(beam.start_point) || !valid_point(beam.end_point))
            continue;
        walk_beam(index, i, at[beam.end_point - 1].depth >= at[beam.start_point - 1].depth, walk);
        const std::vector<int32_t>& list = walk.points;
        const std::vector<double>& lengths = walk.lengths;
        const std::vector<beam_piece_layout>& layout = walk.layout;
        deflected_piece base{};
        base.beam = i;
        std::copy(walk.x, walk.x + 3, base.x);
        std::copy(walk.y, walk.y + 3, base.y);
        std::copy(walk.z, walk.z + 3, base.z);
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            deflected_piece r = base;
            r.walk_start = list[k], r.walk_end = list[k + 1];
            r.layout = layout[k];
            r.length = lengths[k];
            pieces.push_back(r);
            const deflected_point &a = at[r.walk_start - 1], &b = at[r.walk_end - 1];
            double key = no_key;
            if (!segment_hidden(a, b) || o.member_draw == 3) {
                key = (a.depth + b.depth) / 2;
                widen(a.depth);
                widen(b.depth);
            }
            keys.push_back(key);
        }
    }

    // Mesh plates by the mean depth of their deflected corners, coded as the complement of the row.
    std::vector<deflected_plate> plates;
    std::vector<int32_t> codes(pieces.size());
    std::iota(codes.begin(), codes.end(), 0);
    for (int32_t p = 0; fnd_plate_data && p < fnd_plate_count; ++p) {
        plate_record& plate = fnd_plate_data[p];
        deflected_plate t{p, fnd_plate_shown(v, p), false, {}};
        for (int32_t k = 0; k < 4; ++k)
            t.corners[k] = plate.corners[k];
        t.triangle = t.corners[3] == 0 || t.corners[3] == t.corners[2] || t.corners[3] == t.corners[0];
        if (t.triangle)
            t.corners[3] = t.corners[0];
        bool valid = true;
        for (int32_t k = 0; k < 4; ++k)
            valid = valid && valid_point(t.corners[k]);
        t.visible = t.visible && valid;
        double key = no_key;
        if (t.visible) {
            bool all_outside = true;
            for (int32_t k = 0; k < 4; ++k)
                all_outside = all_outside && segment_hidden(at[t.corners[k] - 1], at[t.corners[(k + 1) % 4] - 1]);
            if (!all_outside) {
                const int32_t n = t.triangle ? 3 : 4;
                key = 0.0;
                for (int32_t k = 0; k < n; ++k) {
                    key += at[t.corners[k] - 1].depth / n;
                    widen(at[t.corners[k] - 1].depth);
                }
            }
            plate.plate_flags &= ~0xF0;
            for (int32_t k = 0; k < 4; ++k)
                if (key > at[t.corners[k] - 1].depth)
                    plate.plate_flags |= 16 << k;
        }
        plates.push_back(t);
        keys.push_back(key);
        codes.push_back(~p);
    }

    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return keys[a] > keys[b]; });
    while (!order.empty() && keys[order.back()] <= no_key)
        order.pop_back();

    // The lines of a line display are all redrawn with every piece; drawing them once, at the
    // last piece in the order, leaves the same picture.
    int32_t last_piece = -1;
    for (size_t j = 0; j < order.size(); ++j)
        if (codes[order[j]] >= 0)
            last_piece = static_cast<int32_t>(j);
    const double far_limit = far_end + 1, near_limit = near_end - 1;
    for (size_t j = 0; j < order.size(); ++j) {
        const int32_t code = codes[order[j]];
        if (code >= 0) {
            const deflected_piece& r = pieces[code];
            if (o.member_draw == 1) {
                if (static_cast<int32_t>(j) == last_piece)
                    draw_fnd_deflected_beam_lines(dc);
            } else if (r.layout.state != 1 && (!v.member_selection || (v.member_selection[r.beam] & item_selected))) {
                // Only the drawn part, rising from the walk start's deflection to the walk end's.
                const double* s = at[r.walk_start - 1].p;
                const double* e = at[r.walk_end - 1].p;
                const double f1 = r.length > 0.0 ? r.layout.a / r.length : 0.0;
                const double f2 = r.length > 0.0 ? (r.length - r.layout.b) / r.length : 1.0;
                double a[3], b[3];
                for (int32_t k = 0; k < 3; ++k)
                    a[k] = s[k] + f1 * (e[k] - s[k]), b[k] = s[k] + f2 * (e[k] - s[k]);
                double section[member_section_size];
                beam_piece_section(section_of_beam(r.beam), section);
                draw_member_3d(dc, graphics, a, b, r.x, r.y, r.z, section_of_beam(r.beam).shape, section, far_limit,
                               near_limit, 0, r.layout.joined);
            }
            draw_joints(dc, graphics, r.walk_start - 1);
            draw_joints(dc, graphics, r.walk_end - 1);
            continue;
        }
        const deflected_plate& t = plates[~code];
        if (o.plate_draw < 1 || !t.visible)
            continue;
        const int32_t flags = fnd_plate_data[t.row].plate_flags, n = t.triangle ? 3 : 4;
        for (int32_t k = 0; k < n; ++k)
            if (!(flags & (16 << k)))
                draw_joints(dc, graphics, t.corners[k] - 1);
        if (o.plate_draw == 3) {
            double coords[12];
            for (int32_t k = 0; k < 4; ++k) {
                const fnd_point& q = fnd_points[t.corners[k] - 1];
                coords[3 * k] = q.x, coords[3 * k + 1] = 0.0, coords[3 * k + 2] = q.z;
            }
            const double deflected = 0.0;  // asks for the deflected corners
            draw_rendered_shell_element(dc, graphics, fnd_plate_data[t.row].thickness, t.corners, coords, &deflected, 0,
                                        -1);
        } else {
            draw_deflected_plates(dc, graphics, t.row);
        }
        for (int32_t k = 0; k < n; ++k)
            if (flags & (16 << k))
                draw_joints(dc, graphics, t.corners[k] - 1);
    }
    if (o.show_joints != 0 || ((o.show_supports | o.show_footings | o.show_piles | o.show_pile_caps) & 1))
        for (int32_t n = 0; n < fnd_point_count; ++n)
            draw_joints(dc, graphics, n);
}

void draw_fnd_deflected_beam_lines(HDC dc)
{
    if (!dc || !current_view || product_variant != 3)
        return;
    const view_record& v = *current_view;
    if (v.display_options.member_draw != 1 || fnd_beam_count <= 0)
        return;
    const deflection_source source;
    if (!source.ready() || !source.foundation())
        return;
    const double luf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    const plan_point_index points;
    std::vector<int32_t> list;
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_beam& b = fnd_beams[i];
        if ((v.member_selection && !(v.member_selection[i] & item_selected)) || !(b.member_flags & item_active_bit))
            continue;
        if (!valid_point(b.start_point) || !valid_point(b.end_point))
            continue;
        const double length = plan_distance(b.start_point, b.end_point);
        const fnd_point &s = fnd_points[b.start_point - 1], &e = fnd_points[b.end_point - 1];
        const double x_axis[3] = {length > 0.0 ? (e.x - s.x) / length : 0.0, 0.0,
                                  length > 0.0 ? (e.z - s.z) / length : 0.0};
        double e_start = 0.0, e_end = 0.0;
        support_edge_distance(b.start_point, x_axis, &e_start);
        support_edge_distance(b.end_point, x_axis, &e_end);
        e_start /= luf, e_end /= luf;
        points.points_on(b.start_point, b.end_point, list);
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const int32_t p = list[k], q = list[k + 1];
            const double piece = plan_distance(p, q);
            const double t = plan_distance(b.start_point, p), u = plan_distance(b.end_point, p);
            // Wholly inside the footprint of the start or the end support.
            if (e_start >= t + piece || u <= e_end)
                continue;
            double a[2], c[2];
            deflected_pixel(source, p, &a[0], &a[1]);
            deflected_pixel(source, q, &c[0], &c[1]);
            if (piece > 0.0 && t < e_start) {
                const double f = (e_start - t) / piece;
                a[0] += f * (c[0] - a[0]), a[1] += f * (c[1] - a[1]);
            }
            if (piece > 0.0 && u - piece < e_end) {
                const double f = (e_end - (u - piece)) / piece;
                c[0] += f * (a[0] - c[0]), c[1] += f * (a[1] - c[1]);
            }
            for (double* value : {&a[0], &a[1], &c[0], &c[1]})
                round_for_int(value);
            int32_t ends[4], hidden = 0;
            clip_view_segment(a[0], a[1], c[0], c[1], &ends[0], &ends[1], &ends[2], &ends[3], &hidden);
            if (!hidden)
                draw_view_line(dc, ends[0], ends[1], ends[2], ends[3], clr_deflected, 1);
        }
    }
}
