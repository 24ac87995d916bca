#include "view/box_faces.h"

#include "view/drawing_primitives.h"
#include "view/support_symbols.h"
#include "view/symbol_primitives.h"
#include "view/view_record.h"

double box_face_opacity(int32_t transparency)
{
    // Box faces are shaded at half the view's opacity between the limits.
    const double opacity = fill_opacity(transparency);
    return opacity > 0.0 && opacity < 1.0 ? opacity * 0.5 : opacity;
}

void project_box_points(const double* X, const double* Y, const double* Z, int32_t count, box_projection* out)
{
    for (int32_t i = 0; i < count && i < 32; ++i) {
        const double p[3] = {X[i], Y[i], Z[i]};
        model_point_pixel(*current_view, p, &out->x[i], &out->y[i], &out->depth[i]);
    }
}

double box_face_depth(const box_projection& p, const int32_t faces[][4], int32_t face)
{
    const int32_t* f = faces[face];
    return 0.25 * (p.depth[f[0]] + p.depth[f[1]] + p.depth[f[2]] + p.depth[f[3]]);
}

void draw_box_faces(HDC dc, void* graphics, const box_projection& p, const int32_t faces[][4],
                    const box_face_step* steps, int32_t step_count, COLORREF colour, double opacity)
{
    for (int32_t s = 0; s < step_count; ++s) {
        int32_t face = steps[s].first;
        if (steps[s].second >= 0 && box_face_depth(p, faces, steps[s].second) < box_face_depth(p, faces, face))
            face = steps[s].second;
        const int32_t* f = faces[face];
        const int32_t xs[4] = {p.x[f[0]], p.x[f[1]], p.x[f[2]], p.x[f[3]]};
        const int32_t ys[4] = {p.y[f[0]], p.y[f[1]], p.y[f[2]], p.y[f[3]]};
        // On paper and without GDI+ a fill is opaque, so an invisible face must not be filled.
        if (opacity > 0.0)
            fill_quad(dc, graphics, xs, ys, colour, opacity);
        for (int32_t k = 0; k < 4; ++k)
            draw_view_line(dc, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], RGB(0, 0, 0), 0);
    }
}
