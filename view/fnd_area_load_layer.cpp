#include "view/fnd_area_load_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "core/alloc_failure.h"
#include "core/number_format.h"
#include "model/fnd_tables.h"
#include "platform/gdi.h"
#include "results/combination_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

COLORREF area_load_color() { return clr_slab_value; }

bool corners_shown(const fnd_area_load& load)
{
    const uint8_t* flags = current_view->joint_selection;
    for (int32_t k = 0; k < load.point_count; ++k) {
        const int32_t p = load.points[k];
        if (p < 1 || p > fnd_point_count || (flags && !(flags[p - 1] & item_selected)))
            return false;
    }
    return true;
}

struct listed_load {
    int32_t row;
    double value;  // factored
};

// One load: its arrows, tail lines, value and hatched tail polygon; nothing when its point array
// cannot be had.
void draw_area_load(HDC dc, const fnd_area_load& load, double value, double scale)
{
    const view_record& v = *current_view;
    const int32_t n = load.point_count;
    std::vector<POINT> tails;
    try {
        tails.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return;
    }
    const COLORREF colour = area_load_color();
    static const double up[3] = {0.0, 1.0, 0.0};
    auto arrow = [&](int32_t corner, int32_t* tail_x, int32_t* tail_y, int32_t* quadrant) {
        const fnd_point& p = fnd_points[load.points[corner] - 1];
        const double tip[3] = {p.x, 0.0, p.z};
        double px, py, depth;
        model_to_view(tip[0], tip[1], tip[2], &px, &py, &depth);
        draw_force_arrow(dc, up, tip, -value, scale, static_cast<int32_t>(px), static_cast<int32_t>(py), 0, tail_x,
                         tail_y, quadrant, colour, v.draw_left, v.draw_right, v.draw_top, v.draw_bottom,
                         v.extent_x_min, v.extent_y_min, v.extent_pixel_x, v.extent_pixel_y, v.scale);
    };
    for (int32_t k = 0; k < n; ++k) {
        int32_t x1, y1, x2, y2, q1, q2;
        arrow(k, &x1, &y1, &q1);
        arrow((k + 1) % n, &x2, &y2, &q2);
        draw_view_line(dc, x1, y1, x2, y2, colour, 0);
        tails[static_cast<size_t>(k)] = {x1, y1};
        if (k == 0 && v.display_options.show_load_values) {
            char text[64];
            std::snprintf(text, sizeof text, "%s%s", format_spread_number(value), units_labels[label_slot_area_loads]);
            HGDIOBJ old_font = SelectObject(dc, view_text_font());
            SetTextColor(dc, colour);
            SetBkMode(dc, TRANSPARENT);
            write_at_arrow_tail(dc, text, x2, y2, q2);
            SelectObject(dc, old_font);
        }
    }
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, colour);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ old_brush = SelectObject(dc, hatch);
    Polygon(dc, tails.data(), n);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(hatch);
}

}  // namespace

void draw_fnd_sla(HDC dc, const double* factors, int32_t)
{
    if (!current_view || !factors)
        return;
    std::vector<listed_load> list;
    double q_max_sq = 0.0;
    bool any = false;
    try {
        for (int32_t c = 0; c < fnd_load_category_count; ++c) {
            const double f = factors[c];
            if (f == 0.0)
                continue;
            for (int32_t i = 0; i < fnd_area_load_count; ++i) {
                const fnd_area_load& load = fnd_area_loads[i];
                if (load.category != c)
                    continue;
                any = true;
                const double value = f * load.magnitude;
                q_max_sq = std::max(q_max_sq, value * value);
                if (value != 0.0)
                    list.push_back({i, value});
            }
        }
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("draw_fnd_sla.c");
    }
    if (!any)
        return;
    const double q_max = std::sqrt(q_max_sq);
    const double length = report_to_printer ? 40.0 * print_line_scale : 40.0;
    const double scale = q_max > 0.0 ? length / (q_max * current_view->scale) : 1.0;
    for (const listed_load& entry : list) {
        const fnd_area_load& load = fnd_area_loads[entry.row];
        if (load.point_count < 1 || load.point_count > fnd_polygon_size || !corners_shown(load))
            continue;
        // A load whose point array cannot be had is skipped; the others still draw.
        draw_area_load(dc, load, entry.value, scale);
    }
}
