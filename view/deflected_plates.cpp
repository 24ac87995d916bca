#include "view/deflected_plates.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "reports/animation_frames.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "view/plate_contours.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/results_choice.h"
#include "view/view_record.h"
#include "platform/gdi.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;

// Foundation node-stress values by contour quantity: shears, moments, then soil pressure,
// spring force and displacement (quantities 16 to 18).
int32_t fnd_value_index(int32_t quantity)
{
    static const int32_t plate_terms[5] = {3, 4, 0, 1, 2};
    if (quantity >= 0 && quantity <= 4)
        return plate_terms[quantity];
    if (quantity == 16)
        return 5;
    if (quantity == 17 || quantity == 18)
        return quantity - 10;
    return -1;
}

// Frame node-stress values: Fx Fy Fxy Mx My Mxy Qx Qy, then the top and bottom stresses.
int32_t frame_value_index(int32_t quantity)
{
    static const int32_t plate_terms[8] = {6, 7, 3, 4, 5, 0, 1, 2};
    if (quantity >= 0 && quantity <= 7)
        return plate_terms[quantity];
    return quantity >= 8 && quantity <= 15 ? quantity : -1;
}

// The corners of a plate: three when D is 0 or repeats A or C.
int32_t plate_corners(const plate_record& p, int32_t corners[4])
{
    for (int32_t k = 0; k < 4; ++k)
        corners[k] = p.corners[k];
    return p.corners[3] == 0 || p.corners[3] == p.corners[0] || p.corners[3] == p.corners[2] ? 3 : 4;
}

bool shown(const uint8_t* flags, int32_t row) { return !flags || (flags[row] & 1); }

// The slab of a mesh plate is shown in the view.
bool slab_shown(const view_record& v, const plate_record& p)
{
    if (!v.slab_select)
        return true;
    const int32_t slab = p.ints_after_plane_stress[1];
    return slab >= 1 && slab <= fnd_slab_count && v.slab_select[slab - 1] != 0;
}

struct projected_plate {
    int32_t count;
    int32_t joints[4];
    screen_point corners[4];
    int32_t xs[4], ys[4];
    int32_t cx, cy;
    bool in_view[4];
};

// Projects the corners (already placed in model space) and clips the edges; false when no edge
// is in view.
bool project_plate(const double points[4][3], projected_plate& q)
{
    double sx = 0.0, sy = 0.0;
    for (int32_t k = 0; k < q.count; ++k) {
        q.corners[k] = project_to_screen(points[k]);
        q.xs[k] = q.corners[k].ix, q.ys[k] = q.corners[k].iy;
        double x, y, depth;
        project_unrounded(points[k], &x, &y, &depth);
        sx += x, sy += y;
    }
    q.cx = static_cast<int32_t>(push_pixel(sx / q.count));
    q.cy = static_cast<int32_t>(push_pixel(sy / q.count));
    if (q.count == 3)
        q.xs[3] = q.xs[0], q.ys[3] = q.ys[0];
    bool any = false;
    for (int32_t k = 0; k < q.count; ++k) {
        const screen_point &a = q.corners[k], &b = q.corners[(k + 1) % q.count];
        int32_t e[4], hidden = 0;
        clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
        q.in_view[k] = !hidden;
        any = any || !hidden;
    }
    return any;
}

void draw_edges(HDC dc, const projected_plate& q, COLORREF colour)
{
    for (int32_t k = 0; k < q.count; ++k) {
        if (!q.in_view[k])
            continue;
        const screen_point &a = q.corners[k], &b = q.corners[(k + 1) % q.count];
        int32_t e[4], hidden = 0;
        clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, 1);
    }
}

void draw_centre_marks(HDC dc, const projected_plate& q, COLORREF colour)
{
    const view_record& v = *current_view;
    if (q.cx <= v.draw_left + 1 || q.cx >= v.draw_right - 1 || q.cy <= v.draw_top + 1 || q.cy >= v.draw_bottom - 1)
        return;
    for (int32_t k = 0; k < q.count; ++k)
        draw_segment_end(dc, q.cx, q.cy, q.xs[k], q.ys[k], colour, 3, 1);
}

void draw_plate_number(HDC dc, const projected_plate& q, int32_t row)
{
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%d", row + 1);
    SetTextColor(dc, clr_text);
    SetBkMode(dc, TRANSPARENT);
    const UINT align = SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    TextOut(dc, q.cx, q.cy, text, n);
    SetTextAlign(dc, align);
}

}  // namespace

COLORREF plate_fill_colour(int32_t material)
{
    const view_record& v = *current_view;
    if (v.display_options.plate_color_basis != 1 || material < 0)
        return v.plate_color;
    return legend_palette[material % legend_palette_size];
}

bool plate_corner_value(int32_t combination, int32_t plate, int32_t joint, int32_t quantity, double* value)
{
    if (joint < 1)
        return false;
    if (product_variant == variant_fnd) {
        const int32_t index = fnd_value_index(quantity);
        if (index < 0 || combination < 0 || static_cast<size_t>(combination) >= fnd_results.combinations.size())
            return false;
        const auto& rows = fnd_results.combinations[static_cast<size_t>(combination)].node_stresses;
        if (static_cast<size_t>(joint - 1) >= rows.size())
            return false;
        *value = rows[static_cast<size_t>(joint - 1)].values[index];
        return true;
    }
    const frame_combination_tables* t = frame_results_of(combination);
    const int32_t index = frame_value_index(quantity);
    if (!t || index < 0)
        return false;
    if (const corner_correction* c = find_corner_correction(t->stress_corrections, plate, joint - 1, quantity)) {
        *value = c->value;
        return true;
    }
    if (static_cast<size_t>(joint - 1) >= t->node_stresses.size())
        return false;
    *value = t->node_stresses[static_cast<size_t>(joint - 1)].values[index];
    return true;
}

void draw_plate_rows(HDC dc, void* graphics, int32_t plate, bool deflected)
{
    if (!current_view || product_variant == variant_floor)
        return;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    if (o.plate_draw == 0)
        return;
    if (deflected) {
        if (o.deflected_kind == 0 || !deflected_results_due(v))
            return;
        if (o.same_lc_for_loads && v.results_list_mode != 2)
            return;
    }
    const bool foundation = product_variant == variant_fnd;
    const plate_record* plates = foundation ? fnd_plate_data : plate_data;
    const int32_t count = foundation ? fnd_plate_count : plate_count;
    if (!plates || count <= 0 || plate >= count)
        return;
    std::optional<deflection_source> source;
    if (deflected) {
        source.emplace();
        if (!source->ready())
            return;
    }
    const bool mode_view = deflected && source->mode_shape();
    const bool results = foundation ? fnd_results_available != 0 : frame_solution_done && !envelope_solution_done;
    int32_t contour_mode = 0;
    if (!mode_view && results && (deflected || results_shown_for_view())) {
        if (o.plate_contours && o.plate_draw == 1)
            contour_mode = 1;
        else if (o.plate_color_basis == 3 && o.plate_draw == 2)
            contour_mode = 2;
    }
    const double opacity = fill_opacity(o.plate_transparency);
    // Light grey edges (the same in both colour sets) round filled or contoured plates.
    const COLORREF line = deflected ? clr_plate_deflected : clr_plate_outline;
    const COLORREF outline = o.plate_draw == 2 || contour_mode ? clr_solid_edge : line;
    double scale_values = 1.0;
    if (building_animation_frames && animation_base_scale * animation_base_scale > small_value_zero)
        scale_values = v.deflection_scale / animation_base_scale;

    for (int32_t row = plate < 0 ? 0 : plate; row < count && (plate < 0 || row == plate); ++row) {
        const plate_record& p = plates[row];
        if (!shown(v.plate_selection, row) || !(p.plate_flags & 2))
            continue;
        if (foundation && !slab_shown(v, p))
            continue;
        projected_plate q{};
        q.count = plate_corners(p, q.joints);
        double points[4][3];
        bool placed = true;
        for (int32_t k = 0; k < q.count && placed; ++k) {
            placed = deflected ? source->deflected(q.joints[k], points[k])
                               : deflection_source::base_point(q.joints[k], points[k]);
            // A corner released in translation moves with its own displacement where one is kept.
            if (placed && deflected && !mode_view && !foundation && (p.corner_releases[k] & 7)) {
                const frame_combination_tables* t = frame_results_of(v.results_combination);
                double base[3];
                deflection_source::base_point(q.joints[k], base);
                for (int32_t axis = 0; t && axis < 3; ++axis)
                    if (const corner_correction* c =
                            find_corner_correction(t->deflection_corrections, row, q.joints[k] - 1, axis))
                        points[k][axis] = base[axis] + c->value * source->factor();
            }
        }
        if (!placed || !project_plate(points, q))
            continue;
        const COLORREF fill = plate_fill_colour(p.material);
        if (mode_view) {
            if (o.plate_draw == 2)
                fill_quad(dc, graphics, q.xs, q.ys, fill, opacity);
            draw_edges(dc, q, outline);
            if (o.plate_draw == 1)
                draw_centre_marks(dc, q, outline);
            continue;
        }
        if (o.plate_draw == 2 && !contour_mode)
            fill_quad(dc, graphics, q.xs, q.ys, fill, opacity);
        if (contour_mode) {
            double values[4];
            bool valued = true;
            for (int32_t k = 0; k < q.count && valued; ++k) {
                valued = plate_corner_value(v.results_combination, row, q.joints[k], o.contour_value, &values[k]);
                if (valued)
                    values[k] *= scale_values;
            }
            if (valued)
                draw_contoured_polygon(dc, graphics, q.xs, q.ys, values, q.count, q.cx, q.cy, contour_mode,
                                       contour_table_plate);
        }
        bool outlined;
        if (foundation && deflected)
            outlined = (o.plate_draw == 1 && (o.plate_outline & 2)) || (o.plate_draw == 2 && (o.plate_outline & 1)) ||
                       (o.plate_draw == 1 && o.deflected_kind == 1);
        else
            outlined = !(o.plate_draw == 2 && !(o.plate_outline & 1));
        if (outlined)
            draw_edges(dc, q, outline);
        if (deflected && !foundation && o.plate_draw == 1 && contour_mode == 0)
            draw_centre_marks(dc, q, outline);
        if (!deflected && o.plate_labels)
            draw_plate_number(dc, q, row);
    }
}

void draw_deflected_plates(HDC dc, void* graphics, int32_t plate) { draw_plate_rows(dc, graphics, plate, true); }
