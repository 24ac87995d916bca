#include "view/slab_layer.h"

#include "view/deflected_plates.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/table_basics.h"
#include "platform/gdi.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

// The colour slots of the slab drawing: the muted outline of unselected slabs and the outline
// and label colour of shown ones.
COLORREF unselected_outline_color() { return clr_unselected; }
COLORREF slab_outline_color() { return clr_member_detail; }

bool valid_polygon(const fnd_slab& s)
{
    if (s.point_count < 1 || s.point_count > fnd_polygon_size)
        return false;
    for (int32_t k = 0; k < s.point_count; ++k)
        if (s.points[k] < 1 || s.points[k] > fnd_point_count)
            return false;
    return true;
}

void project_polygon(const fnd_slab& s, double elevation, std::vector<int32_t>& xs, std::vector<int32_t>& ys)
{
    xs.assign(s.point_count + 100, 0);
    ys.assign(s.point_count + 100, 0);
    for (int32_t k = 0; k < s.point_count; ++k) {
        const fnd_point& p = fnd_points[s.points[k] - 1];
        double x, y, depth;
        model_to_view(p.x, elevation, p.z, &x, &y, &depth);
        xs[k] = static_cast<int32_t>(x);
        ys[k] = static_cast<int32_t>(y);
    }
}

void draw_outline(HDC dc, int32_t n, const std::vector<int32_t>& xs, const std::vector<int32_t>& ys, COLORREF colour)
{
    for (int32_t k = 0; k < n; ++k)
        draw_view_line(dc, xs[k], ys[k], xs[(k + 1) % n], ys[(k + 1) % n], colour, 2);
}

void write_label(HDC dc, const char* text, int32_t x, int32_t y)
{
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, length, &extent);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, slab_outline_color());
    TextOut(dc, x - extent.cx / 2, y - extent.cy / 2, text, length);
    SelectObject(dc, old);
    DeleteObject(font);
}

}  // namespace

void slab_label_text(int32_t slab, int32_t kind, char* text, int32_t size)
{
    if (size <= 0)
        return;
    text[0] = '\0';
    if (slab < 0 || slab >= fnd_slab_count)
        return;
    const fnd_slab& s = fnd_slabs[slab];
    char buffer[128] = "";
    switch (kind) {
    case 1: std::snprintf(buffer, sizeof buffer, "%.32s", s.label); break;
    case 2: std::snprintf(buffer, sizeof buffer, "%d", slab + 1); break;
    case 3: std::snprintf(buffer, sizeof buffer, "%s %s", format_spread_number(s.thickness), dimension_unit_label); break;
    case 4: {
        char label[label_size + 1] = "";
        get_material_label(label, s.material, material_concrete);
        std::snprintf(buffer, sizeof buffer, "%s", label);
        break;
    }
    default: return;
    }
    trim_text(buffer, 2);
    std::snprintf(text, static_cast<size_t>(size), "%s", buffer);
}

void draw_fnd_slabs(HDC dc, void* graphics, int32_t slab, COLORREF fill_colour, int32_t top, int32_t outline_only,
                    int32_t pass)
{
    if (!dc || !current_view)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const double alpha = fill_opacity(o.plate_transparency);
    const double luf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    std::vector<int32_t> xs, ys;
    for (int32_t i = slab < 0 ? 0 : slab; i < fnd_slab_count && (slab < 0 || i == slab); ++i) {
        const fnd_slab& s = fnd_slabs[i];
        const uint8_t flags = v.slab_select ? v.slab_select[i] : item_selected;
        if ((flags & item_hidden) || !valid_polygon(s))
            continue;
        const bool selected = flags & item_selected;
        if (pass == 0) {
            if (selected)
                continue;
            project_polygon(s, 0.0, xs, ys);
            draw_outline(dc, s.point_count, xs, ys, unselected_outline_color());
            continue;
        }
        if (!selected)
            continue;
        const double elevation = top ? 0.0 : -s.thickness * section_dimension_factor / luf;
        project_polygon(s, elevation, xs, ys);
        COLORREF colour = fill_colour;
        if (o.plate_color_basis == 1) {
            const int32_t m = s.material < 0 ? 0 : s.material;
            colour = legend_palette[m < legend_palette_size ? m : (m - legend_palette_size) % legend_palette_size];
        }
        if (o.plate_draw > 1 && alpha > 0.0 && !outline_only)
            draw_filled_polygon(dc, graphics, xs.data(), ys.data(), colour, alpha, s.point_count);
        if (o.plate_draw == 2 || o.plate_draw == 3)
            continue;
        if (o.plate_draw == 1 || outline_only)
            draw_outline(dc, s.point_count, xs, ys, slab_outline_color());
        if (o.slab_labels < 1 || o.slab_labels > 4 || o.plate_draw != 1)
            continue;
        double sx = 0.0, sy = 0.0;
        for (int32_t k = 0; k < s.point_count; ++k)
            sx += xs[k], sy += ys[k];
        double lx = sx / s.point_count, ly = sy / s.point_count;
        round_for_int(&lx);
        round_for_int(&ly);
        char text[128];
        slab_label_text(i, o.slab_labels, text, sizeof text);
        if (text[0])
            write_label(dc, text, static_cast<int32_t>(lx), static_cast<int32_t>(ly));
    }
}
