#include "view/plate_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/product_variant.h"
#include "units/unit_factors.h"
#include "view/deflected_plates.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;

struct shell_face {
    int32_t corners[4];  // indices into the slab's corner list
    int32_t count;
    double key;
    COLORREF colour;
};

}  // namespace

void draw_plate_layer(HDC dc, void* graphics, int32_t item) { draw_plate_rows(dc, graphics, item, false); }

void draw_rendered_shell_element(HDC dc, void* graphics, double thickness, const int32_t corners[4],
                                 const double coords[12], const double* values, int32_t, int32_t panel)
{
    if (!current_view || !corners || !coords)
        return;
    const view_record& v = *current_view;
    const bool foundation = product_variant == variant_fnd;
    if (foundation && v.display_options.plate_draw != 3)
        return;
    const int32_t n = corners[3] == 0 || corners[3] == corners[0] || corners[3] == corners[2] ? 3 : 4;
    double top[4][3];
    for (int32_t k = 0; k < n; ++k)
        for (int32_t a = 0; a < 3; ++a)
            top[k][a] = coords[3 * k + a];
    if (values) {
        const deflection_source source;
        for (int32_t k = 0; k < n && source.ready(); ++k)
            if (const force_result* row = source.row_of(corners[k]))
                add_displacement(top[k], row->values, source.factor(), foundation && !source.mode_shape());
    }
    // The plate's normal from its diagonals (two edges for a triangle).
    const double* a = top[0];
    const double* b = top[1];
    const double* c = top[2];
    const double* d = n == 4 ? top[3] : top[0];
    const double u[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double w[3] = {n == 4 ? d[0] - b[0] : b[0] - a[0], n == 4 ? d[1] - b[1] : b[1] - a[1],
                         n == 4 ? d[2] - b[2] : b[2] - a[2]};
    double normal[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (length <= 0.0)
        return;
    for (double& t : normal)
        t /= length;
    const double depth = thickness * section_dimension_factor / unit_factor_or_one(factor_slot_lengths);
    // The foundation slab's top is the plan; other shells are centred on their plane.
    double up[3], down[3];
    for (int32_t k = 0; k < 3; ++k) {
        up[k] = foundation ? 0.0 : normal[k] * depth / 2;
        down[k] = foundation ? (k == 1 ? -depth : 0.0) : -normal[k] * depth / 2;
    }
    screen_point s[8];
    for (int32_t k = 0; k < n; ++k) {
        double p[3] = {top[k][0] + up[0], top[k][1] + up[1], top[k][2] + up[2]};
        double q[3] = {top[k][0] + down[0], top[k][1] + down[1], top[k][2] + down[2]};
        s[k] = project_to_screen(p);
        s[4 + k] = project_to_screen(q);
    }
    std::vector<shell_face> faces;
    faces.push_back({{0, 1, 2, n == 4 ? 3 : 0}, n, 0.0, clr_plate_render_blue});
    faces.push_back({{4, 5, 6, n == 4 ? 7 : 4}, n, 0.0, clr_plate_render_blue});
    for (int32_t k = 0; k < n; ++k) {
        const int32_t next = (k + 1) % n;
        faces.push_back({{k, next, 4 + next, 4 + k}, 4, 0.0, clr_plate_render_dark});
    }
    for (shell_face& f : faces) {
        for (int32_t k = 0; k < f.count; ++k)
            f.key += s[f.corners[k]].depth;
        f.key /= f.count;
    }
    // Farthest first, so nearer faces paint over them.
    std::stable_sort(faces.begin(), faces.end(), [](const shell_face& l, const shell_face& r) { return l.key > r.key; });
    const int32_t transparency = panel >= 0 ? v.display_options.wall_transparency : v.display_options.plate_transparency;
    const double opacity = fill_opacity(transparency);
    for (const shell_face& f : faces) {
        int32_t xs[4], ys[4];
        for (int32_t k = 0; k < 4; ++k)
            xs[k] = s[f.corners[k]].ix, ys[k] = s[f.corners[k]].iy;
        if (opacity > 0.0)
            fill_quad(dc, graphics, xs, ys, f.colour, opacity);
        for (int32_t k = 0; k < f.count; ++k) {
            const screen_point &p = s[f.corners[k]], &q = s[f.corners[(k + 1) % f.count]];
            int32_t e[4], hidden = 0;
            clip_view_segment(p.x, p.y, q.x, q.y, &e[0], &e[1], &e[2], &e[3], &hidden);
            if (!hidden)
                draw_view_line(dc, e[0], e[1], e[2], e[3], clr_plate_render_light, 1);
        }
    }
}
