#include "view/fnd_deflected_beams.h"

#include <cmath>
#include <vector>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/plane_geometry.h"
#include "units/unit_factors.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "view/fnd_model_drawing.h"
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

}  // namespace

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
