#include "view/unselected_passes.h"

#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"
#include "model/wall_tables.h"
#include "view/view_colours.h"
#include "view/view_painting.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;

bool frame_program() { return product_variant == 1 || product_variant == 2; }

// The item goes to the main pass: selected, locked or inactive.
bool left_for_main(const uint8_t* selection, int32_t i, bool active, int32_t* left_for_main_pass)
{
    const uint8_t flags = selection ? selection[i] : item_selected;
    if (!(flags & (item_selected | item_hidden)) && active)
        return false;
    if (left_for_main_pass)
        *left_for_main_pass = 1;
    return true;
}

// Model position of joint (foundation point) n, 1-based; false outside the table.
bool node(int32_t n, double p[3])
{
    if (product_variant == variant_fnd) {
        if (n < 1 || n > fnd_point_count)
            return false;
        p[0] = fnd_points[n - 1].x, p[1] = 0.0, p[2] = fnd_points[n - 1].z;
        return true;
    }
    if (n < 1 || n > joint_count || !joint_data)
        return false;
    p[0] = joint_data[n - 1].x, p[1] = joint_data[n - 1].y, p[2] = joint_data[n - 1].z;
    return true;
}

void ring(HDC dc, const double (*p)[3], int32_t n)
{
    for (int32_t k = 0; k < n; ++k)
        draw_model_segment(dc, p[k], p[(k + 1) % n], clr_unselected, 1);
}

}  // namespace

void draw_unselected_plates(HDC dc, int32_t* left_for_main_pass)
{
    if (!dc || !current_view || current_view->display_options.plate_draw == 0)
        return;
    const view_record& v = *current_view;
    const bool fnd = product_variant == variant_fnd;
    if (!fnd && !frame_program())
        return;
    const plate_record* plates = fnd ? fnd_plate_data : plate_data;
    const int32_t count = fnd ? fnd_plate_count : plate_count;
    for (int32_t i = 0; plates && i < count; ++i) {
        const plate_record& plate = plates[i];
        if (left_for_main(v.plate_selection, i, plate.plate_flags & item_active_bit, left_for_main_pass))
            continue;
        int32_t corners[4] = {plate.corners[0], plate.corners[1], plate.corners[2], plate.corners[3]};
        const bool triangle = corners[3] == 0 || corners[3] == corners[2] || corners[3] == corners[0];
        const int32_t n = triangle ? 3 : 4;
        double p[4][3];
        bool valid = true;
        for (int32_t k = 0; k < n; ++k)
            valid = valid && node(corners[k], p[k]);
        if (valid)
            ring(dc, p, n);
    }
}

void draw_unselected_solids(HDC dc, int32_t* left_for_main_pass)
{
    if (!dc || !current_view || !frame_program() || current_view->display_options.solid_draw == 0)
        return;
    const view_record& v = *current_view;
    for (int32_t i = 0; solid_data && i < solid_count; ++i) {
        const solid_record& s = solid_data[i];
        if (left_for_main(v.solid_selection, i, s.solid_flags & item_active_bit, left_for_main_pass))
            continue;
        double p[8][3];
        bool valid = true;
        for (int32_t k = 0; k < 8; ++k)
            valid = valid && node(s.corners[k], p[k]);
        if (!valid)
            continue;
        // Bottom face, top face, and the four edges between them.
        ring(dc, p, 4);
        ring(dc, p + 4, 4);
        for (int32_t k = 0; k < 4; ++k)
            draw_model_segment(dc, p[k], p[k + 4], clr_unselected, 1);
    }
}

void draw_unselected_wall_panels(HDC dc, int32_t* left_for_main_pass, const view_record* view)
{
    if (!dc || !view || !frame_program() || view->display_options.wall_draw == 0)
        return;
    for (int32_t i = 0; wallPanel && i < wall_panel_count; ++i) {
        const wall_panel_record& w = wallPanel[i];
        if (left_for_main(view->wall_panel_selection, i, w.activity_flags != 0, left_for_main_pass))
            continue;
        double p[4][3];
        for (int32_t k = 0; k < 4; ++k)
            p[k][0] = w.nodes[k].x, p[k][1] = w.nodes[k].y, p[k][2] = w.nodes[k].z;
        ring(dc, p, 4);
    }
}
