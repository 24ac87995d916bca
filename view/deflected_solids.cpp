#include "view/deflected_solids.h"

#include <algorithm>
#include <array>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/frame_tables.h"
#include "reports/animation_frames.h"
#include "view/deflected_plates.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "view/plate_contours.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;

// Corners A B C D (first face) and E F G H (opposite face) are 0 to 7.
constexpr int32_t face_corners[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                        {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
constexpr int32_t edge_ends[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                      {6, 7}, {7, 4}, {4, 0}, {5, 1}, {6, 2}, {7, 3}};

struct projected_solid {
    screen_point corners[8];
    bool in_view[12];
    double face_x[6], face_y[6], face_key[6];
    int32_t cx, cy;
};

void project_solid(const double points[8][3], projected_solid& s)
{
    double sx = 0.0, sy = 0.0;
    for (int32_t k = 0; k < 8; ++k) {
        s.corners[k] = project_to_screen(points[k]);
        sx += s.corners[k].x, sy += s.corners[k].y;
    }
    s.cx = static_cast<int32_t>(push_pixel(sx / 8));
    s.cy = static_cast<int32_t>(push_pixel(sy / 8));
    for (int32_t f = 0; f < 6; ++f) {
        s.face_x[f] = s.face_y[f] = s.face_key[f] = 0.0;
        for (int32_t corner : face_corners[f]) {
            s.face_x[f] += s.corners[corner].x / 4;
            s.face_y[f] += s.corners[corner].y / 4;
            s.face_key[f] += s.corners[corner].depth / 4;
        }
    }
    for (int32_t e = 0; e < 12; ++e) {
        const screen_point &a = s.corners[edge_ends[e][0]], &b = s.corners[edge_ends[e][1]];
        int32_t out[4], hidden = 0;
        clip_view_segment(a.x, a.y, b.x, b.y, &out[0], &out[1], &out[2], &out[3], &hidden);
        s.in_view[e] = !hidden;
    }
}

// The chain of edges a solid must have in view to be drawn in the combination view.
bool edge_chain_holds(const bool* in_view)
{
    return (in_view[0] || in_view[1] || in_view[2]) && in_view[3] && (in_view[4] || in_view[5] || in_view[6]) &&
           in_view[7] && in_view[8] && in_view[9] && in_view[10] && in_view[11];
}

void face_pixels(const projected_solid& s, int32_t f, int32_t xs[4], int32_t ys[4])
{
    for (int32_t k = 0; k < 4; ++k)
        xs[k] = s.corners[face_corners[f][k]].ix, ys[k] = s.corners[face_corners[f][k]].iy;
}

void draw_solid_edges(HDC dc, const projected_solid& s, COLORREF colour)
{
    for (int32_t e = 0; e < 12; ++e) {
        if (!s.in_view[e])
            continue;
        const screen_point &a = s.corners[edge_ends[e][0]], &b = s.corners[edge_ends[e][1]];
        int32_t out[4], hidden = 0;
        clip_view_segment(a.x, a.y, b.x, b.y, &out[0], &out[1], &out[2], &out[3], &hidden);
        draw_view_line(dc, out[0], out[1], out[2], out[3], colour, 1);
    }
}

void draw_solid_centre_marks(HDC dc, const projected_solid& s, COLORREF colour)
{
    const view_record& v = *current_view;
    if (s.cx <= v.draw_left + 1 || s.cx >= v.draw_right - 1 || s.cy <= v.draw_top + 1 || s.cy >= v.draw_bottom - 1)
        return;
    for (int32_t f = 0; f < 6; ++f)
        draw_segment_end(dc, s.cx, s.cy, static_cast<int32_t>(push_pixel(s.face_x[f])),
                         static_cast<int32_t>(push_pixel(s.face_y[f])), colour, 3, 1);
}

// The joint of corner `joint` at its deflected place; the foundation moves it across the plan by
// the first and third components and down by the second.
bool solid_corner(const deflection_source& source, int32_t joint, double p[3])
{
    if (!source.foundation() || source.mode_shape())
        return source.deflected(joint, p);
    if (!deflection_source::base_point(joint, p))
        return false;
    if (const force_result* row = source.row_of(joint)) {
        p[0] += row->values[0] * source.factor();
        p[2] += row->values[2] * source.factor();
        p[1] = 0.0 - row->values[1] * source.factor();
    }
    return true;
}

}  // namespace

void draw_deflected_solids(HDC dc, void* graphics, int32_t solid)
{
    if (!current_view || product_variant == variant_floor || !solid_data)
        return;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    if (o.solid_draw == 0 || o.deflected_kind == 0 || o.results_drawable == 0 || !deflected_results_due(v))
        return;
    if (solid >= solid_count)
        return;
    const deflection_source source;
    if (!source.ready())
        return;
    const bool mode_view = source.mode_shape();
    const bool foundation = product_variant == variant_fnd;
    const bool results = foundation ? fnd_results_available != 0 : frame_solution_done && !envelope_solution_done;
    int32_t contour_mode = 0;
    if (!mode_view && results && (product_variant == variant_3d || foundation)) {
        if (o.solid_contours && o.solid_draw == 1)
            contour_mode = 1;
        else if (o.solid_color_basis == 2 && o.solid_draw == 2)
            contour_mode = 2;
    }
    const double opacity = fill_opacity(o.solid_transparency);
    const COLORREF edge = o.solid_draw == 2 || contour_mode ? clr_solid_edge : clr_deflected;
    double scale_values = 1.0;
    if (building_animation_frames && animation_base_scale * animation_base_scale > small_value_zero)
        scale_values = v.deflection_scale / animation_base_scale;
    const frame_combination_tables* tables = frame_results_of(v.results_combination);

    for (int32_t row = solid < 0 ? 0 : solid; row < solid_count && (solid < 0 || row == solid); ++row) {
        const solid_record& r = solid_data[row];
        if ((v.solid_selection && !(v.solid_selection[row] & 1)) || !(r.solid_flags & 2))
            continue;
        double points[8][3];
        bool placed = true;
        for (int32_t k = 0; k < 8 && placed; ++k)
            placed = solid_corner(source, r.corners[k], points[k]);
        if (!placed)
            continue;
        projected_solid s{};
        project_solid(points, s);
        const COLORREF fill = o.solid_color_basis == 1 && r.material >= 0
                                  ? legend_palette[r.material % legend_palette_size]
                                  : v.solid_color;
        if (mode_view) {
            if (o.solid_draw == 2 && opacity > 0.0)
                for (int32_t f = 0; f < 6; ++f) {
                    int32_t xs[4], ys[4];
                    face_pixels(s, f, xs, ys);
                    fill_quad(dc, graphics, xs, ys, fill, opacity);
                }
            draw_solid_edges(dc, s, edge);
            if (o.solid_draw == 1)
                draw_solid_centre_marks(dc, s, edge);
            continue;
        }
        if (!edge_chain_holds(s.in_view))
            continue;
        if (o.solid_draw == 2 && !contour_mode && opacity > 0.0)
            for (int32_t f = 0; f < 6; ++f) {
                int32_t xs[4], ys[4];
                face_pixels(s, f, xs, ys);
                fill_quad(dc, graphics, xs, ys, fill, opacity);
            }
        if (contour_mode && tables && o.solid_value >= 0 && o.solid_value < 10) {
            // Farthest face first.
            std::array<int32_t, 6> order = {0, 1, 2, 3, 4, 5};
            std::stable_sort(order.begin(), order.end(),
                             [&](int32_t a, int32_t b) { return s.face_key[a] > s.face_key[b]; });
            for (int32_t f : order) {
                int32_t xs[4], ys[4];
                double values[4];
                bool valued = true;
                face_pixels(s, f, xs, ys);
                for (int32_t k = 0; k < 4 && valued; ++k) {
                    const int32_t joint = r.corners[face_corners[f][k]];
                    valued = joint >= 1 && static_cast<size_t>(joint) <= tables->solid_stresses.size();
                    if (valued)
                        values[k] = tables->solid_stresses[static_cast<size_t>(joint - 1)].values[o.solid_value] *
                                    scale_values;
                }
                if (valued)
                    draw_contoured_polygon(dc, graphics, xs, ys, values, 4, static_cast<int32_t>(push_pixel(s.face_x[f])),
                                           static_cast<int32_t>(push_pixel(s.face_y[f])), contour_mode,
                                           contour_table_solid);
            }
        }
        if (!(o.solid_draw == 2 && o.solid_outline == 0))
            draw_solid_edges(dc, s, edge);
        if (o.solid_draw == 1 && contour_mode == 0)
            draw_solid_centre_marks(dc, s, edge);
    }
}
