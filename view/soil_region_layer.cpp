#include "view/soil_region_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/number_format.h"
#include "model/fnd_tables.h"
#include "platform/gdi.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/support_symbols.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

// Selected soil regions share the compression springs' slot: orange on white, yellow on black.
const COLORREF& soil_region_colour = clr_compression_spring;

// A spring without its stiffness text; `keep_auto` leaves the spring results option as it is.
void quiet_spring(HDC dc, view_record& v, const double p[3], double value, COLORREF colour, bool keep_auto)
{
    display_options_block& o = v.display_options;
    const int32_t values = o.show_spring_values, automatic = o.auto_springs;
    o.show_spring_values = 0;
    if (!keep_auto)
        o.auto_springs = 0;
    draw_spring_support(dc, 0, 0, p[0], p[1], p[2], value, colour, 2, &v);
    o.show_spring_values = values;
    o.auto_springs = automatic;
}

void region_label(HDC dc, const view_record& v, int32_t region, int32_t x, int32_t y, COLORREF colour)
{
    const fnd_soil_region& r = fnd_soil_regions[region];
    char text[96] = {};
    switch (v.display_options.soil_region_labels) {
    case 1: std::snprintf(text, sizeof text, "%.*s", static_cast<int>(label_size - 1), r.label); break;
    case 2: std::snprintf(text, sizeof text, "%d", region + 1); break;
    case 3:
        std::snprintf(text, sizeof text, "%s%s", format_spread_number(r.subgrade_modulus),
                      units_labels[label_slot_weight_densities]);
        break;
    default: return;
    }
    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SetTextColor(dc, colour);
    TextOut(dc, x, y - metrics.tmHeight, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, old_font);
}

bool valid_point(int32_t n) { return n >= 1 && n <= fnd_point_count; }

void draw_region(HDC dc, view_record& v, int32_t region, int32_t pass, COLORREF colour)
{
    const fnd_soil_region& r = fnd_soil_regions[region];
    const int32_t count = std::min(r.point_count, fnd_polygon_size);
    const double spacing =
        (report_to_printer ? print_line_scale : 1.0) * 10.0 / v.scale;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t a = r.points[k], b = r.points[(k + 1) % count];
        if (!valid_point(a) || !valid_point(b))
            continue;
        const double start[3] = {fnd_points[a - 1].x, 0.0, fnd_points[a - 1].z};
        const double end[3] = {fnd_points[b - 1].x, 0.0, fnd_points[b - 1].z};
        const double dx = end[0] - start[0], dz = end[2] - start[2];
        const double length = std::hypot(dx, dz);
        const double ux = length > 0.0 ? dx / length : 0.0, uz = length > 0.0 ? dz / length : 0.0;
        int32_t n;
        double step;
        soil_spring_layout(length, spacing, &n, &step);
        for (int32_t i = 0; i < n; ++i) {
            const double p[3] = {start[0] + i * step * ux, 0.0, start[2] + i * step * uz};
            quiet_spring(dc, v, p, r.subgrade_modulus, colour, false);
        }
        quiet_spring(dc, v, end, r.subgrade_modulus, colour, true);
        int32_t x1, y1, x2, y2;
        double depth;
        model_point_pixel(v, start, &x1, &y1, &depth);
        model_point_pixel(v, end, &x2, &y2, &depth);
        draw_view_line(dc, x1, y1, x2, y2, colour, 3);
        if (k == 0 && pass == 1 && v.display_options.soil_region_labels != 0)
            region_label(dc, v, region, x2, y2, colour);
    }
}

} // namespace

void soil_spring_layout(double length, double spacing, int32_t* count, double* step)
{
    const double ratio = spacing > 0.0 ? length / spacing : 0.0;
    int32_t n = static_cast<int32_t>(std::floor(ratio));
    if (ratio - n > 0.499)
        ++n;
    if (n <= 0) {
        *count = 1;
        *step = length;
        return;
    }
    *count = n;
    *step = length / n;
}

void draw_soil_regions(HDC dc, int32_t pass)
{
    if (!current_view || current_view->scale <= 0.0)
        return;
    view_record& v = *current_view;
    if (!(v.display_options.show_soil_regions & 1))
        return;
    for (int32_t region = 0; region < fnd_soil_region_count; ++region) {
        const uint8_t flags = v.soilregion_select ? v.soilregion_select[region] : item_selected;
        if (flags & item_hidden)
            continue;
        const bool selected = flags & item_selected;
        if (selected != (pass == 1))
            continue;
        draw_region(dc, v, region, pass, selected ? soil_region_colour : clr_unselected);
    }
}
