#include "view/footing_layer.h"

#include <cmath>

#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/footing_axes.h"
#include "units/unit_factors.h"
#include "view/box_faces.h"
#include "view/drawing_primitives.h"
#include "view/support_symbols.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;

const int32_t footing_faces[11][4] = {
    {0, 1, 2, 3}, {0, 1, 5, 4}, {0, 3, 7, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {8, 9, 10, 11},
    {12, 13, 14, 15}, {8, 9, 13, 12}, {9, 10, 14, 13}, {10, 11, 15, 14}, {8, 11, 15, 12}};

const footing_solution* solution_at(int32_t point)
{
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
        if (fnd_footing_solutions[i] && fnd_footing_solutions[i]->support_index == point)
            return fnd_footing_solutions[i];
    return nullptr;
}

struct footing_size {
    double ped_x, ped_z, ped_height, ex, ez, length, width, thickness;
    COLORREF face;
};

// The sizes a footing is drawn at, in length units; false when the design has no record of it.
bool footing_drawn_size(const footing_def& def, int32_t point, footing_size* s)
{
    const double d = section_dimension_factor / length_unit_factor;
    s->ped_x = def.ped_x * d, s->ped_z = def.ped_z * d, s->ped_height = def.ped_height * d;
    s->ex = def.ecc_x * d, s->ez = def.ecc_z * d;
    s->length = 0.5 * (def.max_length + def.min_length);
    s->width = 0.5 * (def.max_width + def.min_width);
    s->face = clr_boundary_a;
    if (!fnd_footings_designed) {
        s->thickness = 0.5 * (def.max_thickness + def.min_thickness) * d;
        // The footing grows to hold its pedestal, on whichever side the pedestal is set off.
        const double half_x = std::fabs(s->ex) + 0.5 * s->ped_x, half_z = std::fabs(s->ez) + 0.5 * s->ped_z;
        if (0.5 * s->width < half_x)
            s->width = 2.0 * half_x;
        if (0.5 * s->length < half_z)
            s->length = 2.0 * half_z;
        return true;
    }
    const footing_solution* r = solution_at(point);
    if (!r)
        return false;
    if (r->designed) {
        s->length = r->length, s->width = r->width;
        s->thickness = r->thickness * d, s->ex = r->ecc_x * d, s->ez = r->ecc_z * d;
        return true;
    }
    s->thickness = d;
    s->face = clr_boundary_b;
    return true;
}

} // namespace

COLORREF footing_line_colour(int32_t definition)
{
    return legend_palette[definition <= 14 ? definition : (definition - 15) % 14 + 1];
}

void draw_footings(HDC dc, void* graphics, int32_t p)
{
    if (!current_view || product_variant != variant_fnd)
        return;
    const display_options_block& o = current_view->display_options;
    if (!(o.show_footings & 1) || !fnd_footing_defs)
        return;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& s = fnd_point_supports[row];
        const int32_t c = s.definition;
        if (c < 0 || c >= fnd_footing_def_count || s.point < 1 || s.point > fnd_point_count)
            continue;
        if (p >= 0 && s.point != p + 1)
            continue;
        const int32_t point = s.point - 1;
        footing_size size;
        if (!footing_drawn_size(fnd_footing_defs[c], point, &size))
            continue;
        double x[3], y[3], z[3];
        footing_local_axes(c, point, row, x, y, z);
        double X[16], Y[16], Z[16];
        footing_outline_points(point, size.ped_x, size.ped_z, size.ped_height, size.ex, size.ez, size.length,
                               size.width, size.thickness, x, z, X, Y, Z);
        if (o.show_footings & 2)
            draw_footing_rendered(dc, graphics, X, Y, Z, size.face);
        else
            draw_footing_lines(dc, X, Y, Z, footing_line_colour(c));
        if (!(o.show_footings & 2) && (o.footing_axes & 1)) {
            const double at[3] = {fnd_points[point].x, 0.0, fnd_points[point].z};
            draw_local_axis_marks(dc, at, x, y, z);
        }
    }
}

void footing_outline_points(int32_t point, double ped_x, double ped_z, double ped_height, double ex, double ez,
                            double length, double width, double thickness, const double local_x[3],
                            const double local_z[3], double X[16], double Y[16], double Z[16])
{
    const bool valid = point >= 0 && point < fnd_point_count;
    const double P[3] = {valid ? fnd_points[point].x : 0.0, 0.0, valid ? fnd_points[point].z : 0.0};
    const double F[3] = {P[0] - ex * local_x[0] - ez * local_z[0], 0.0, P[2] - ex * local_x[2] - ez * local_z[2]};
    // Corner signs along local x and local z: (+, -), (-, -), (-, +), (+, +).
    const double sx[4] = {1, -1, -1, 1}, sz[4] = {-1, -1, 1, 1};
    const double heights[4] = {ped_height, 0.0, 0.0, -thickness};
    for (int32_t level = 0; level < 4; ++level) {
        const double* c = level < 2 ? P : F;
        const double hx = level < 2 ? 0.5 * ped_x : 0.5 * width, hz = level < 2 ? 0.5 * ped_z : 0.5 * length;
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t i = 4 * level + k;
            X[i] = c[0] + sx[k] * hx * local_x[0] + sz[k] * hz * local_z[0];
            Z[i] = c[2] + sx[k] * hx * local_x[2] + sz[k] * hz * local_z[2];
            Y[i] = heights[level];
        }
    }
}

void draw_footing_lines(HDC dc, const double X[16], const double Y[16], const double Z[16], COLORREF colour)
{
    if (!current_view)
        return;
    box_projection p;
    project_box_points(X, Y, Z, 16, &p);
    auto line = [&](int32_t a, int32_t b) { draw_view_line(dc, p.x[a], p.y[a], p.x[b], p.y[b], colour, 1); };
    for (int32_t loop = 0; loop < 4; ++loop)
        for (int32_t k = 0; k < 4; ++k)
            line(4 * loop + k, 4 * loop + (k + 1) % 4);
    for (int32_t k = 0; k < 4; ++k) {
        line(k, k + 4);
        line(k + 8, k + 12);
    }
}

void draw_footing_rendered(HDC dc, void* graphics, const double X[16], const double Y[16], const double Z[16],
                           COLORREF face_colour)
{
    if (!current_view)
        return;
    box_projection p;
    project_box_points(X, Y, Z, 16, &p);
    const double opacity = box_face_opacity(current_view->display_options.member_transparency);
    static const box_face_step from_above[6] = {{7, 9}, {8, 10}, {5, -1}, {1, 4}, {2, 3}, {0, -1}};
    static const box_face_step from_below[5] = {{1, 4}, {2, 3}, {7, 9}, {8, 10}, {6, -1}};
    if (box_face_depth(p, footing_faces, 6) >= box_face_depth(p, footing_faces, 5))
        draw_box_faces(dc, graphics, p, footing_faces, from_above, 6, face_colour, opacity);
    else
        draw_box_faces(dc, graphics, p, footing_faces, from_below, 5, face_colour, opacity);
}
