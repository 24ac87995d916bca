#include "view/floor_layers.h"

#include <algorithm>
#include <cstdio>

#include "app/text_output.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/section_lookup.h"
#include "model/wall_tables.h"
#include "platform/gdi.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"
#include "view/floor_member_geometry.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"
#include "walls/diaphragm_regions.h"
#include "walls/diaphragms.h"
#include "walls/wall_floor_joints.h"

namespace {

constexpr COLORREF member_face_colour = RGB(128, 128, 128);
constexpr COLORREF plain_region_colour = RGB(128, 128, 128);

const floor_plan* other_floor_plan()
{
    const int32_t f = other_floor_of_view();
    return f < 0 ? nullptr : floor_plan_table[f];
}

// Pen width of the other floor's beams and columns (walls add 2).
int32_t other_floor_width()
{
    const int32_t t = current_view->display_options.member_thickness;
    return t & 4 ? 3 : t & 2 ? 2 : 1;
}

void draw_plan_segment(HDC dc, double x1, double z1, double x2, double z2, COLORREF colour, int32_t width)
{
    double a[2], b[2], depth;
    model_to_view(x1, 0.0, z1, &a[0], &a[1], &depth);
    model_to_view(x2, 0.0, z2, &b[0], &b[1], &depth);
    int32_t e[4], hidden = 0;
    clip_view_segment(a[0], a[1], b[0], b[1], &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, width);
}

const floor_point* plan_point(const floor_plan& floor, int32_t n)
{
    return n >= 1 && n <= floor.point_count && n <= floor_point_capacity ? &floor.points[n - 1] : nullptr;
}

void draw_point_pair(HDC dc, const floor_plan& floor, int32_t a, int32_t b, COLORREF colour, int32_t width)
{
    const floor_point* p = plan_point(floor, a);
    const floor_point* q = plan_point(floor, b);
    if (p && q)
        draw_plan_segment(dc, p->x, p->z, q->x, q->z, colour, width);
}

// Sine and cosine of k x 22.5 degrees from the five tabulated factors.
void sixteenth(int32_t k, double* s, double* c)
{
    static const double factor[5] = {0.0, 0.3827, 0.7071, 0.9239, 1.0};
    auto sine = [](int32_t j) {
        j = ((j % 16) + 16) % 16;
        const int32_t q = j % 8;
        const double v = factor[q <= 4 ? q : 8 - q];
        return j < 8 ? v : -v;
    };
    *s = sine(k);
    *c = sine(k + 4);
}

struct column_frame {
    double px, pz;   // plan point
    double y[3], z[3];
    // Pixel of section point (u along local y, v along local z), rounded.
    POINT at(double u, double v) const
    {
        double x, w, depth;
        model_to_view(px + u * y[0] + v * z[0], 0.0, pz + u * y[2] + v * z[2], &x, &w, &depth);
        return {static_cast<LONG>(x), static_cast<LONG>(w)};
    }
};

void column_line(HDC dc, const column_frame& f, double u1, double v1, double u2, double v2, COLORREF colour,
                 int32_t width)
{
    const POINT a = f.at(u1, v1), b = f.at(u2, v2);
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, width);
}

void draw_column_section(HDC dc, void* graphics, const column_frame& f, int32_t shape, double d, double b,
                         COLORREF colour, int32_t width)
{
    const double h = d / 2, w = b / 2;
    switch (shape) {
    case 0:
        column_line(dc, f, h, -w, -h, w, colour, width);
        column_line(dc, f, h, w, -h, -w, colour, width);
        return;
    case 1:
        column_line(dc, f, h, -w, h, w, colour, width);
        column_line(dc, f, -h, -w, -h, w, colour, width);
        column_line(dc, f, h, 0, -h, 0, colour, width);
        return;
    case 200:
        column_line(dc, f, h, w, h, 0, colour, width);
        column_line(dc, f, h, 0, -h, 0, colour, width);
        column_line(dc, f, -h, 0, -h, w, colour, width);
        return;
    case 2:
        column_line(dc, f, h, -w, h, w, colour, width);
        column_line(dc, f, h, w, -h, w, colour, width);
        column_line(dc, f, -h, w, -h, -w, colour, width);
        column_line(dc, f, -h, -w, h, -w, colour, width);
        return;
    case 8:
    case 88:
    case 250: {
        const POINT c[4] = {f.at(h, -w), f.at(h, w), f.at(-h, w), f.at(-h, -w)};
        const int32_t xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x}, ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
        const COLORREF fill = shape == 8 ? colour : shape == 88 ? clr_render_brown : clr_render_concrete;
        fill_quad(dc, graphics, xs, ys, fill, 1.0);
        return;
    }
    case 3:
    case 9:
    case 89:
    case 251: {
        POINT ring[16];
        for (int32_t k = 0; k < 16; ++k) {
            double s, c;
            sixteenth(k, &s, &c);
            ring[k] = f.at(h * s, h * c);
        }
        if (shape == 3) {
            for (int32_t k = 0; k < 16; ++k) {
                const POINT &a = ring[k], &e = ring[(k + 1) % 16];
                int32_t p[4], hidden = 0;
                clip_view_segment(a.x, a.y, e.x, e.y, &p[0], &p[1], &p[2], &p[3], &hidden);
                if (!hidden)
                    draw_view_line(dc, p[0], p[1], p[2], p[3], colour, width);
            }
            return;
        }
        const COLORREF face = shape == 9 ? member_face_colour : shape == 89 ? clr_render_brown : clr_render_concrete;
        HPEN pen = CreatePen(PS_SOLID, 0, clr_solid_outline);
        HBRUSH brush = CreateSolidBrush(face);
        HGDIOBJ old_pen = SelectObject(dc, pen);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        Polygon(dc, ring, 16);
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
        return;
    }
    default:
        return;
    }
}

int32_t diaphragm_display_value()
{
    const display_options_block& o = current_view->display_options;
    return product_variant == 0 ? o.floor_diaphragm_display : o.show_diaphragms;
}

void hatch_fill(HDC dc, const POINT corners[4], COLORREF colour)
{
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    for (int32_t hatch : {HS_BDIAGONAL, HS_FDIAGONAL}) {
        LOGBRUSH style{BS_HATCHED, colour, static_cast<ULONG_PTR>(hatch)};
        HBRUSH brush = CreateBrushIndirect(&style);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        Polygon(dc, corners, 4);
        SelectObject(dc, old_brush);
        DeleteObject(brush);
    }
    SelectObject(dc, old_pen);
}

void draw_region(HDC dc, const diaphragm_entry& d, const diaphragm_region& r, uint8_t state, bool labelled)
{
    POINT c[4];
    for (int32_t k = 0; k < 4; ++k) {
        const double y = product_variant == 0 ? 0.0 : r.corners[k][1];
        double x, w, depth;
        model_to_view(r.corners[k][0], y, r.corners[k][2], &x, &w, &depth);
        c[k] = {static_cast<LONG>(x), static_cast<LONG>(w)};
    }
    COLORREF fill = clr_unselected, outline = clr_unselected;
    if (state == 0) {
        if (d.kind != 0) {
            fill = legend_palette[(r.colour >= legend_palette_size ? r.colour - legend_palette_size : r.colour) %
                                  legend_palette_size];
            outline = clr_load;
        } else {
            fill = outline = plain_region_colour;
        }
    }
    hatch_fill(dc, c, fill);
    for (int32_t k = 0; k < 4; ++k)
        draw_view_line(dc, c[k].x, c[k].y, c[(k + 1) % 4].x, c[(k + 1) % 4].y, outline, 0);
    if (!labelled)
        return;
    char name[label_size + 1];
    std::snprintf(name, sizeof name, "%s", trim_copy(d.label, 2));
    char text[2 * label_size + 2];
    std::snprintf(text, sizeof text, "%s-%s", name, trim_copy(r.label, 2));
    SetTextColor(dc, state == 0 ? RGB(0, 0, 0) : clr_unselected);
    SetBkMode(dc, TRANSPARENT);
    text_out_centered(dc, text, std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x),
                      static_cast<int>((c[0].y + c[2].y) * 0.5));
}

}  // namespace

int32_t other_floor_of_view()
{
    if (!current_view)
        return -1;
    const int32_t shown = current_view->floor_index;
    if (shown < 0 || shown >= floor_count || !floor_plan_table[shown])
        return -1;
    const double e = floor_plan_table[shown]->elevation;
    const bool below = current_view->display_options.other_floor_below == 1;
    double best = 1e10;
    int32_t found = -1;
    for (int32_t f = 0; f < floor_count; ++f) {
        if (f == shown || !floor_plan_table[f])
            continue;
        const double other = floor_plan_table[f]->elevation;
        const double distance = below ? e - other : other - e;
        if (distance > 0.0 && distance < best)
            best = distance, found = f;
    }
    return found;
}

void draw_other_floor_beams(HDC dc)
{
    const floor_plan* floor = other_floor_plan();
    if (!dc || !floor)
        return;
    const COLORREF colour = static_cast<COLORREF>(current_view->display_options.other_floor_color);
    const int32_t width = other_floor_width();
    for (int32_t i = 0; i < std::min(floor->beam_count, floor_beam_capacity); ++i)
        if (floor->beams[i].mark != 2)
            draw_point_pair(dc, *floor, floor->beams[i].i_point, floor->beams[i].j_point, colour, width);
}

void draw_other_floor_walls(HDC dc)
{
    const int32_t f = other_floor_of_view();
    if (!dc || f < 0 || !wallPanel)
        return;
    const floor_plan& floor = *floor_plan_table[f];
    const COLORREF colour = static_cast<COLORREF>(current_view->display_options.other_floor_color);
    const int32_t width = other_floor_width() + 2;
    for (int32_t p = 0; p < wall_panel_count; ++p) {
        const wall_panel_record& panel = wallPanel[p];
        if (panel.activity_flags == 0 || !(panel.activity_flags & 2))
            continue;
        int32_t a = -1, b = -1;
        wall_panel_floor_joints(p, f, &a, &b);
        if (a == -1 && b == -1)
            continue;
        draw_point_pair(dc, floor, a, b, colour, width);
    }
}

void draw_other_floor_columns(HDC dc, void* graphics)
{
    const floor_plan* floor = other_floor_plan();
    if (!dc || !floor)
        return;
    const COLORREF colour = static_cast<COLORREF>(current_view->display_options.other_floor_color);
    const int32_t width = other_floor_width();
    const double size = current_view->display_options.floor_option_f & 2 ? 2.0 : 1.0;
    const double luf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    for (int32_t c = 0; c < std::min(floor->column_count, floor_column_capacity); ++c) {
        const floor_column& column = floor->columns[c];
        const floor_point* at = plan_point(*floor, column.point);
        if (column.mark == 2 || !at)
            continue;
        int32_t material_type = 0, material = 0, shape = 0;
        section_props section{};
        get_column_section(floor, c, &material_type, &material, &shape, &section);
        column_frame frame{at->x, at->z, {}, {}};
        double x[3];
        if (!floor_member_geometry(*floor, c, floor_member_column, x, frame.y, frame.z))
            continue;
        const double d = section.dimensions[0] / luf * size, b = section.dimensions[1] / luf * size;
        draw_column_section(dc, graphics, frame, shape, d, b, colour, width);
    }
}

void draw_diaphragm_regions(HDC dc, int32_t diaphragm, int32_t /*region*/, int32_t pass)
{
    if (!dc || !current_view || !diaphragms || diaphragm < 0 || diaphragm >= diaphragm_count)
        return;
    const int32_t v = diaphragm_display_value();
    if (v != 3 && v != 5 && v != 7 && v != 9)
        return;
    const diaphragm_entry& d = diaphragms[diaphragm];
    if (d.floor < 0)
        return;
    if (v == 5 || (product_variant != 0 && product_variant != 2))
        return;
    const std::vector<diaphragm_region>* regions = regions_of_diaphragm(diaphragm);
    if (!regions)
        return;
    const bool labelled = v == 3 || v == 7;
    const uint8_t* flags = current_view->diaphragm_region_select;
    for (const diaphragm_region& r : *regions) {
        const int32_t index = diaphragm * 1000 + r.number;
        const uint8_t state = flags && r.number >= 0 && r.number < 1000 && index < diaphragm_region_select_size
                                  ? flags[index]
                                  : 0;
        if ((pass == 1 && state != 1) || (pass == 2 && state != 0) || state == 2)
            continue;
        draw_region(dc, d, r, state, labelled);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

void draw_floor_diaphragm_regions(HDC dc, int32_t diaphragm, int32_t region, int32_t pass)
{
    if (diaphragm >= 0) {
        draw_diaphragm_regions(dc, diaphragm, region, pass);
        return;
    }
    if (!current_view || !diaphragms)
        return;
    for (int32_t a = 0; a < diaphragm_count; ++a)
        if (diaphragms[a].floor == current_view->floor_index)
            draw_diaphragm_regions(dc, a, -1, pass);
}
