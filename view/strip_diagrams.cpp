#include "view/strip_diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "app/gdiplus_loader.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "platform/gdi.h"
#include "settings/fnd_mesh_settings.h"
#include "results/strip_design_cuts.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;
constexpr double written_as_zero_sq = 1e-7;

// Out-of-plane shear and moment rows of a cut's force envelope.
constexpr int32_t shear_row = 2;
constexpr int32_t moment_row = 4;

COLORREF diagram_color() { return clr_result_value; }
COLORREF diagram_negative_color() { return clr_diagram; }

bool strip_drawn(const view_record& v, int32_t i)
{
    const uint8_t flag = v.designstrip_select ? v.designstrip_select[i] : item_selected;
    return (flag & item_selected) && !(flag & item_hidden) && fnd_strip_designs[i].designed;
}

POINT pixel_of(const double p[3])
{
    double px, py, depth;
    model_to_view(p[0], p[1], p[2], &px, &py, &depth);
    return {static_cast<int32_t>(px), static_cast<int32_t>(py)};
}

// The middle of a cut, in model length units.
void cut_centre(const design_cut& cut, double c[3])
{
    for (int32_t k = 0; k < 3; ++k)
        c[k] = (cut.end_1[k] + cut.end_2[k]) / 2.0 / length_unit_factor;
}

void outline_edge(HDC dc, POINT a, POINT b)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], diagram_color(), 0);
}

}  // namespace

void fill_diagram_band(HDC dc, const POINT corners[4], const band_fill& fill, COLORREF colour)
{
    if (gdiplus_ready && !report_to_printer && gdiplus.GdipCreateFromHDC) {
        GpGraphics* graphics = nullptr;
        gdiplus.GdipCreateFromHDC(dc, &graphics);
        if (graphics) {
            const int32_t xs[4] = {corners[0].x, corners[1].x, corners[2].x, corners[3].x};
            const int32_t ys[4] = {corners[0].y, corners[1].y, corners[2].y, corners[3].y};
            fill_quad(dc, graphics, xs, ys, colour, fill.opacity);
            gdiplus.GdipDeleteGraphics(graphics);
        }
        return;
    }
    if (!fill.gdi_filled)
        return;
    HBRUSH brush = fill.gdi_hatched ? CreateHatchBrush(HS_CROSS, colour) : CreateSolidBrush(colour);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ old_brush = SelectObject(dc, brush);
    Polygon(dc, corners, 4);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
}

void write_diagram_value(HDC dc, double value, double factor, POINT at, bool above, int32_t decimals)
{
    if (value == 0.0)
        return;
    const view_record& v = *current_view;
    if (at.x > v.draw_right - 24 || at.x < v.draw_left || at.y > v.draw_bottom || at.y < v.draw_top + 8)
        return;
    if (value * value < written_as_zero_sq)
        value = 0.0;
    const char* text = format_small_number(value / factor, decimals);
    const int length = static_cast<int>(std::strlen(text));
    SIZE extent{};
    GetTextExtentPoint32(dc, text, length, &extent);
    const int32_t h = extent.cy;
    SetTextColor(dc, value >= 0.0 ? diagram_color() : diagram_negative_color());
    TextOut(dc, at.x + h / 2, above ? at.y - h - h / 4 : at.y + h / 4, text, length);
}

band_end_points band_end(POINT base, POINT top, POINT bottom, double largest, double smallest)
{
    if (largest >= 0.0 && smallest >= 0.0)
        return {base, top};
    if (largest >= 0.0)
        return {bottom, top};
    return {bottom, base};
}

band_fill band_fill_for(int32_t transparency)
{
    double a = (100.0 - transparency) / 100.0;
    if (a < 0.1)
        a = 0.0;
    if (a > 0.9)
        a = 1.0;
    return {a, transparency < 95, transparency > 9, transparency > 9};
}

void draw_strip_diagrams(HDC dc, int32_t strip)
{
    if (!current_view || product_variant != variant_fnd)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    if (!o.results_drawable || !o.show_design_strips || !o.strip_diagram)
        return;
    const int32_t row = o.strip_diagram == 1 ? moment_row : shear_row;
    const double factor = unit_factor_or_one(o.strip_diagram == 1 ? factor_slot_moments : factor_slot_forces);
    const int32_t first = strip < 0 ? 0 : strip, last = strip < 0 ? fnd_strip_count - 1 : std::min(strip, fnd_strip_count - 1);

    double v_max = 0.0;
    for (int32_t i = first; i <= last; ++i) {
        if (!strip_drawn(v, i))
            continue;
        for (const design_cut& cut : fnd_strip_cuts[i])
            v_max = std::max({v_max, std::fabs(cut.force_envelope[row][0]), std::fabs(cut.force_envelope[row][1])});
    }
    const double scale = v_max > 0.0 ? v.diagram_scale * print_line_scale / (v.scale * v_max) : 1.0;
    const band_fill fill = band_fill_for(o.diagram_transparency);
    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    SetBkMode(dc, TRANSPARENT);

    for (int32_t i = first; i <= last; ++i) {
        const std::vector<design_cut>& cuts = fnd_strip_cuts[i];
        if (!strip_drawn(v, i) || cuts.size() < 2)
            continue;
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const design_cut* ends[2] = {&cuts[k], &cuts[k + 1]};
            double c[2][3];
            cut_centre(*ends[0], c[0]);
            cut_centre(*ends[1], c[1]);
            // Across the band's axis in the plan; none when the two cuts share their centre.
            double d1 = c[0][0] - c[1][0], d3 = c[0][2] - c[1][2];
            double across[3] = {0.0, 0.0, 0.0};
            const double length_sq = d1 * d1 + d3 * d3;
            if (length_sq >= small_value_threshold) {
                const double n = std::sqrt(length_sq);
                d1 /= n, d3 /= n;
                across[0] = -d3, across[2] = d1;
            }
            band_end_points end[2];
            double largest[2], smallest[2];
            for (int32_t e = 0; e < 2; ++e) {
                largest[e] = ends[e]->force_envelope[row][0];
                smallest[e] = ends[e]->force_envelope[row][1];
                double top[3], bottom[3];
                for (int32_t j = 0; j < 3; ++j) {
                    top[j] = c[e][j] + largest[e] * scale * across[j];
                    bottom[j] = c[e][j] + smallest[e] * scale * across[j];
                }
                end[e] = band_end(pixel_of(c[e]), pixel_of(top), pixel_of(bottom), largest[e], smallest[e]);
            }
            const POINT corners[4] = {end[0].upper, end[1].upper, end[1].lower, end[0].lower};
            fill_diagram_band(dc, corners, fill, diagram_color());
            if (fill.outlined) {
                outline_edge(dc, end[0].upper, end[1].upper);
                outline_edge(dc, end[0].lower, end[1].lower);
                outline_edge(dc, end[0].upper, end[0].lower);
                outline_edge(dc, end[1].upper, end[1].lower);
            }
            if (!o.diagram_values)
                continue;
            // The first end wins a tie.
            const int32_t big = largest[1] > largest[0] ? 1 : 0;
            const int32_t small = smallest[1] < smallest[0] ? 1 : 0;
            write_diagram_value(dc, largest[big], factor, end[big].upper, true, 2);
            write_diagram_value(dc, smallest[small], factor,
                                envelope_solution_done ? end[small].lower : end[small].upper, false, 2);
        }
    }
    SelectObject(dc, old_font);
}
