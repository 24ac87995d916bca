#include "reports/footing_sketches.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/concrete_bar_layout.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "reports/footing_detail_report.h"
#include "reports/report_drawing.h"
#include "reports/report_text.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"

namespace {

constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF green = RGB(0, 128, 0);
constexpr COLORREF dark_red = RGB(128, 0, 0);
constexpr COLORREF maroon = RGB(128, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF dark_green = RGB(0, 128, 0);

double LF() { return length_unit_factor > 0 ? length_unit_factor : 1.0; }
double DF() { return section_dimension_factor > 0 ? section_dimension_factor : 1.0; }

SIZE average_char(HDC dc, HFONT font)
{
    SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return {tm.tmAveCharWidth, tm.tmHeight};
}

void letter(HDC dc, int32_t x, int32_t y, const char* text, HFONT font, COLORREF colour)
{
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    report_text(dc, x, y, text);
}

void rect(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, HBRUSH brush, HPEN pen)
{
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    Rectangle(dc, x1, y1, x2, y2);
}

void seg(HDC dc, double x1, double y1, double x2, double y2) { draw_segment(dc, x1, y1, x2, y2); }

std::string length_text(double v) { return format_length_fraction(v, 1); }
std::string dimension_text(double v) { return format_length_fraction(v, 2); }

// Clear distances (inches) from the left and top edges to the pedestal's faces.
double pedestal_lz(const footing_solution& r)
{
    return r.length * LF() / 2 - (r.ecc_z + pedestal_pz / 2) * DF();
}
double pedestal_lx(const footing_solution& r)
{
    return r.width * LF() / 2 - (r.ecc_x + pedestal_px / 2) * DF();
}

void dimension(HDC dc, int32_t x, int32_t y, int32_t n, int32_t tick, int32_t orientation, int32_t side,
               const std::string& caption)
{
    SelectObject(dc, report_note_font);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    draw_dimension_line(dc, x, y, n, tick, orientation, side, caption.c_str());
}

// n lines spread from `from` over `span`, each drawn by `draw` at its offset.
template <typename Draw>
void spread(int32_t n, double from, double span, Draw draw)
{
    if (n == 1)
        draw(from);
    for (int32_t k = 0; n > 1 && k < n; ++k)
        draw(from + k * span / (n - 1));
}

}  // namespace

void set_clip_to_logical_rect(HDC dc, const RECT& r)
{
    SIZE window{}, viewport{};
    GetWindowExtEx(dc, &window);
    GetViewportExtEx(dc, &viewport);
    const double sx = window.cx ? static_cast<double>(viewport.cx) / window.cx : 1.0;
    const double sy = window.cy ? static_cast<double>(viewport.cy) / window.cy : 1.0;
    auto device = [](double ratio, double v) { return static_cast<int32_t>(ratio * v + 0.499); };
    HRGN region = CreateRectRgn(device(sx, r.left), device(sy, r.top), device(sx, r.right), device(sy, r.bottom));
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

void draw_footing_plan_sketch(HDC dc, const footing_solution& r, int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t f, int32_t* out_y)
{
    const double L = r.length * LF(), W = r.width * LF();
    const double depth = (r.thickness + pedestal_height) * DF();
    if (L <= 0 || W <= 0 || depth <= 0) {
        *out_y = y;
        return;
    }
    const double s = std::min({(width - 4.0 * f) / (2 * L), (height - 2.0 * f) / W, (height - 2.0 * f) / depth});
    const int32_t rh = 2 * f + static_cast<int32_t>(s * W);
    const int32_t Lpx = static_cast<int32_t>(L * s + 0.4999), Wpx = static_cast<int32_t>(W * s + 0.4999);
    const int32_t left = x + (width / 2 - Lpx) / 2, top = y + f;
    rect(dc, left, top, left + Lpx + 1, top + Wpx + 1, palette_brushes[colour_light_grey],
         static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    dimension(dc, left, top + Wpx + 2, Lpx, 16, 1, 2, length_text(r.length));
    dimension(dc, left + Lpx + 2, top, Wpx, 16, 2, 2, length_text(r.width));
    auto shown = [](double v) { return std::fabs(v) < small_value_threshold ? 0.0 : v; };
    const double lz = shown(pedestal_lz(r) / LF()), lx = shown(pedestal_lx(r) / LF());
    const int32_t lz_px = std::max(2, static_cast<int32_t>(lz * LF() * s));
    const int32_t lx_px = std::max(2, static_cast<int32_t>(lx * LF() * s));
    dimension(dc, left, top - 18, lz_px, 16, 1, 1, length_text(lz));
    dimension(dc, left - 18 - (lz < 1 ? 12 : 0), top, lx_px, 16, 2, 1, length_text(lx));
    const int32_t pz = static_cast<int32_t>(pedestal_pz * DF() * s), px = static_cast<int32_t>(pedestal_px * DF() * s);
    const int32_t pl = left + static_cast<int32_t>(pedestal_lz(r) * s), pt = top + static_cast<int32_t>(pedestal_lx(r) * s);
    rect(dc, pl, pt, pl + pz, pt + px, palette_brushes[colour_grey], static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    dimension(dc, pl, r.ecc_x > 0 ? pt + px : pt - 18, pz, 16, 1, r.ecc_x > 0 ? 2 : 1, dimension_text(pedestal_pz));
    dimension(dc, r.ecc_z > 0 ? pl + pz : pl - 18, pt, px, 16, 2, r.ecc_z > 0 ? 2 : 1, dimension_text(pedestal_px));
    const SIZE c = average_char(dc, tiny_bold_font);
    letter(dc, left - c.cx - 10, top - c.cy, "A", tiny_bold_font, green);
    letter(dc, left + Lpx + 5, top - c.cy, "B", tiny_bold_font, green);
    letter(dc, left + Lpx + 5, top + Wpx + 2, "C", tiny_bold_font, green);
    letter(dc, left - c.cx - 10, top + Wpx + 2, "D", tiny_bold_font, green);
    // Axis arrows: x up from the top edge, z left from the left edge.
    const SIZE t = average_char(dc, small_fonts[0]);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    const int32_t mx = left + Lpx / 2, my = top + Wpx / 2;
    seg(dc, mx, top, mx, top - 2 * t.cy);
    seg(dc, mx, top - 2 * t.cy, mx - t.cx / 2, top - 1.5 * t.cy);
    seg(dc, mx, top - 2 * t.cy, mx + t.cx / 2, top - 1.5 * t.cy);
    letter(dc, mx + t.cx, top - 2 * t.cy, "x", small_fonts[0], RGB(0, 0, 0));
    seg(dc, left, my, left - 2 * t.cy, my);
    seg(dc, left - 2 * t.cy, my, left - 1.5 * t.cy, my - t.cx / 2);
    seg(dc, left - 2 * t.cy, my, left - 1.5 * t.cy, my + t.cx / 2);
    letter(dc, left - 2 * t.cy, my + t.cx, "z", small_fonts[0], RGB(0, 0, 0));
    // Elevation in the right half.
    const int32_t Tpx = static_cast<int32_t>(r.thickness * DF() * s), Hpx = static_cast<int32_t>(pedestal_height * DF() * s);
    const int32_t left2 = x + width / 2 + (width / 2 - Lpx) / 2, top2 = y + (rh - Tpx - Hpx) / 2;
    const int32_t pl2 = left2 + static_cast<int32_t>(pedestal_lz(r) * s);
    if (Hpx > 0)
        rect(dc, pl2, top2, pl2 + pz, top2 + Hpx, palette_brushes[colour_grey], static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    rect(dc, left2, top2 + Hpx, left2 + Lpx, top2 + Hpx + Tpx, palette_brushes[colour_light_grey],
         static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    if (Hpx > 0)
        dimension(dc, pl2 + pz + 2, top2, Hpx, 16, 2, 2, dimension_text(pedestal_height));
    dimension(dc, left2 + Lpx + 2, top2 + Hpx, Tpx, 16, 2, 2, dimension_text(r.thickness));
    letter(dc, left2 + Lpx + 2, top2 + Hpx + Tpx + 2, "C", tiny_bold_font, green);
    letter(dc, left2 - c.cx - 2, top2 + Hpx + Tpx + 2, "D", tiny_bold_font, green);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    *out_y = y + rh;
}

void draw_soil_bearing_sketch(HDC dc, const footing_solution& r, int32_t x, int32_t y, int32_t* out_y, int32_t w,
                              int32_t h, int32_t corner, double greatest, double dz, double dx)
{
    const double L = r.length * LF(), W = r.width * LF();
    *out_y = y;
    if (L <= 0 || W <= 0)
        return;
    const double s = std::min(w / L, h / W);
    const SIZE c = average_char(dc, small_fonts[0]);
    const int32_t left = x + c.cx + 2, top = y;
    const int32_t Lpx = static_cast<int32_t>(L * s + 0.4999), Wpx = static_cast<int32_t>(W * s + 0.4999);
    const int32_t right = left + Lpx, bottom = top + Wpx;
    letter(dc, x - 2, y, "A", small_fonts[0], RGB(0, 0, 0));
    letter(dc, right + 4, y, "B", small_fonts[0], RGB(0, 0, 0));
    letter(dc, right + 4, bottom - c.cy, "C", small_fonts[0], RGB(0, 0, 0));
    letter(dc, x - 2, bottom - c.cy, "D", small_fonts[0], RGB(0, 0, 0));
    const double dz_in = dz != -1 ? dz * DF() : -1, dx_in = dx != -1 ? dx * DF() : -1;
    set_clip_to_logical_rect(dc, RECT{left, top, right, bottom});
    auto band = [&](int32_t k, const POINT* pts, int32_t n) {
        SelectObject(dc, contour_pens[k]);
        SelectObject(dc, contour_brushes[k]);
        Polygon(dc, pts, n);
    };
    const bool top_corner = corner == 1 || corner == 2, left_corner = corner == 1 || corner == 4;
    if (dz_in == -1 && dx_in == -1) {
        if (greatest == 0) {
            rect(dc, left, top, right, bottom, white_brush, palette_pens[colour_white]);
        } else {
            const POINT pts[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
            band(0, pts, 4);
        }
    } else if (dz_in == -1 || dx_in == -1) {
        // Bands parallel to one edge, from the governing corner's edge.
        const bool across_width = dz_in == -1;  // only x given: bands parallel to A-B
        const double extent = across_width ? Wpx : Lpx;
        const double reach = across_width ? dx_in : dz_in;
        const double step = (reach * s < extent ? reach * s : extent) / 20.0;
        const bool from_start = across_width ? top_corner : left_corner;
        for (int32_t k = 0; k < 20; ++k) {
            const double a = k * step, b = (k + 1) * step;
            POINT pts[4];
            if (across_width) {
                const int32_t y1 = from_start ? static_cast<int32_t>(top + a + 0.4999) : static_cast<int32_t>(bottom - a - 0.4999);
                const int32_t y2 = from_start ? static_cast<int32_t>(top + b + 0.4999) : static_cast<int32_t>(bottom - b - 0.4999);
                pts[0] = {left, y1}, pts[1] = {right, y1}, pts[2] = {right, y2}, pts[3] = {left, y2};
            } else {
                const int32_t x1 = from_start ? static_cast<int32_t>(left + a + 0.4999) : static_cast<int32_t>(right - a - 0.4999);
                const int32_t x2 = from_start ? static_cast<int32_t>(left + b + 0.4999) : static_cast<int32_t>(right - b - 0.4999);
                pts[0] = {x1, top}, pts[1] = {x2, top}, pts[2] = {x2, bottom}, pts[3] = {x1, bottom};
            }
            band(k, pts, 4);
        }
    } else {
        // Oblique: bands parallel to the neutral axis from the governing corner. The reach is
        // limited to the pressure line through the opposite corner; dz <= 1e-8 is the x-only case.
        double ez = dz_in, ex = dx_in;
        const double dmax = ez > 1e-8 ? (ex / ez) * L + W : ex;
        if (ex > dmax && ex > 0)
            ez *= dmax / ex, ex = dmax;
        const double cx = left_corner ? left : right, cy = top_corner ? top : bottom;
        const double sx = left_corner ? 1 : -1, sy = top_corner ? 1 : -1;
        // Each band spans 1/20 of each distance along the two edges meeting at the corner, drawn
        // as a strip long enough to leave the plan.
        for (int32_t k = 0; k < 20; ++k) {
            const double a = k / 20.0, b = (k + 1) / 20.0;
            const double za = ez * s * a, zb = ez * s * b, xa = ex * s * a, xb = ex * s * b;
            // Points on the z edge and x edge extended by the same ratio beyond.
            const double grow = 4.0;
            POINT pts[4] = {{static_cast<LONG>(cx + sx * za * (1 + grow)), static_cast<LONG>(cy - sy * xa * grow)},
                            {static_cast<LONG>(cx - sx * za * grow), static_cast<LONG>(cy + sy * xa * (1 + grow))},
                            {static_cast<LONG>(cx - sx * zb * grow), static_cast<LONG>(cy + sy * xb * (1 + grow))},
                            {static_cast<LONG>(cx + sx * zb * (1 + grow)), static_cast<LONG>(cy - sy * xb * grow)}};
            band(k, pts, 4);
        }
    }
    // The pedestal in plan.
    const int32_t pl = left + static_cast<int32_t>((pedestal_lz(r) / DF() + 0.4999) * DF() * s);
    const int32_t pt = top + static_cast<int32_t>((pedestal_lx(r) / DF() + 0.4999) * DF() * s);
    SelectClipRgn(dc, nullptr);
    SelectObject(dc, black_pen_2);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, pl, pt, pl + static_cast<int32_t>(0.4999 + pedestal_pz * DF() * s),
              pt + static_cast<int32_t>(0.4999 + pedestal_px * DF() * s));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, left, top, right, bottom);
    *out_y = bottom + 2;
}

void draw_load_icon(HDC dc, int32_t x, int32_t y, int32_t kind)
{
    if (kind < 1 || kind > 6)
        return;
    rect(dc, x + 1, y + 19, x + 39, y + 27, palette_brushes[colour_light_grey], static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    rect(dc, x + 9, y + 12, x + 18, y + 20, palette_brushes[colour_grey], static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    {
        report_pen pen(dc, PS_SOLID, 1, RGB(128, 0, 0), red);
        auto head = [&](POINT a, POINT b, POINT c) {
            const POINT pts[] = {a, b, c};
            Polygon(dc, pts, 3);
        };
        switch (kind) {
        case 1:
            seg(dc, x + 13, y + 2, x + 13, y + 12);
            head({x + 13, y + 12}, {x + 10, y + 7}, {x + 16, y + 7});
            break;
        case 2:
        case 3:
            seg(dc, x + 19, y + 11, x + 2, y + 11);
            head({x + 2, y + 11}, {x + 7, y + 8}, {x + 7, y + 14});
            break;
        case 4:
        case 5:
            Arc(dc, x + 6, y + 4, x + 22, y + 18, kind == 4 ? x + 22 : x + 6, y + 11, kind == 4 ? x + 6 : x + 22, y + 11);
            if (kind == 4)
                head({x + 22, y + 11}, {x + 19, y + 6}, {x + 24, y + 7});
            else
                head({x + 6, y + 11}, {x + 4, y + 7}, {x + 9, y + 6});
            break;
        case 6:
            for (int32_t bx : {x + 3, x + 7, x + 21, x + 25, x + 29, x + 33, x + 37}) {
                seg(dc, bx, y + 12, bx, y + 18);
                head({bx, y + 19}, {bx - 2, y + 15}, {bx + 2, y + 15});
            }
            break;
        }
    }
    static const char* const texts[] = {"+P", "+Vx", "+Vz", "+Mx", "+Mz", "+Over"};
    if (kind == 6)
        letter(dc, x + 4, y - 1, texts[5], small_fonts[0], RGB(0, 0, 0));
    else
        letter(dc, x + 21, y + 1, texts[kind - 1], small_fonts[0], RGB(0, 0, 0));
    static const char* const letters[7][2] = {{}, {}, {"A", "D"}, {"D", "C"}, {"D", "C"}, {"A", "D"}, {}};
    if (letters[kind][0]) {
        letter(dc, x + 1, y + 28, letters[kind][0], tiny_bold_font, green);
        letter(dc, x + 31, y + 28, letters[kind][1], tiny_bold_font, green);
    }
    SelectObject(dc, palette_pens[colour_light_grey]);
}

namespace {

struct rebar_plan {
    int32_t x0, y0, Lpx, Wpx;
    double s;
};

rebar_plan plan_frame(HDC dc, const footing_solution& r, int32_t x, int32_t y, int32_t bw, int32_t bh, bool arrows,
                      int32_t* out_y)
{
    const double L = r.length * LF(), W = r.width * LF();
    double s = std::min(bw / L, bh / W);
    if (L * s > bw / 2.0)
        s = (bw / 2.0) / L;
    const SIZE c = average_char(dc, tiny_bold_font);
    rebar_plan p{x + c.cx + 2, y, static_cast<int32_t>(L * s), static_cast<int32_t>(W * s), s};
    const int32_t right = p.x0 + p.Lpx, bottom = p.y0 + p.Wpx;
    letter(dc, p.x0 - c.cx - 2, p.y0 - c.cy, "A", tiny_bold_font, green);
    letter(dc, right + 2, p.y0 - c.cy, "B", tiny_bold_font, green);
    letter(dc, right + 2, bottom, "C", tiny_bold_font, green);
    letter(dc, p.x0 - c.cx - 2, bottom, "D", tiny_bold_font, green);
    if (arrows) {
        const SIZE t = average_char(dc, small_fonts[0]);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        const double a = 1.3 * t.cy;
        seg(dc, p.x0 + p.Lpx / 2, p.y0, p.x0 + p.Lpx / 2, p.y0 - a);
        seg(dc, p.x0, p.y0 + p.Wpx / 2, p.x0 - a, p.y0 + p.Wpx / 2);
    }
    *out_y = bottom + 2;
    return p;
}

// The caption of a set: leader and "name @spacing".
void set_caption(HDC dc, int32_t x, int32_t y, const std::string& name, const std::string& spacing)
{
    SelectObject(dc, GetStockObject(BLACK_PEN));
    seg(dc, x + 15, y, x - 4, y);
    seg(dc, x - 4, y, x + 6, y - 4);
    seg(dc, x - 4, y, x + 6, y + 4);
    seg(dc, x + 15, y, x + 50, y);
    SelectObject(dc, report_note_font);
    SetTextColor(dc, navy);
    const std::string text = name + " @" + spacing;
    report_text(dc, x + 30, y - average_char(dc, report_note_font).cy, text.c_str());
}

std::string spacing_text(double clear_in, int32_t n, bool na_for_few)
{
    if (n < 2 || clear_in <= 0)
        return na_for_few ? "NA)" : dimension_text(0.0);
    double spacing = std::atof(format_fixed_number(clear_in / (n - 1) / DF(), 2));
    round_bar_spacing(spacing, &spacing);
    return dimension_text(spacing);
}

// Lines of one set: vertical (x bars) or horizontal (z bars).
void set_lines(HDC dc, const rebar_plan& p, bool vertical, int32_t n)
{
    if (n <= 0)
        return;
    if (vertical)
        spread(n, p.x0 + 3, p.Lpx - 6, [&](double at) { seg(dc, at, p.y0 + 3, at, p.y0 + p.Wpx - 2); });
    else
        spread(n, p.y0 + 3, p.Wpx - 6, [&](double at) { seg(dc, p.x0 + 3, at, p.x0 + p.Lpx - 2, at); });
}

// Region offsets (px) of the banded direction.
void region_lines(HDC dc, const footing_solution& r, const rebar_plan& p, bool vertical)
{
    const double scale = DF() * p.s;
    const double w1 = r.region_width[0] * scale, w2 = r.region_width[1] * scale, w3 = r.region_width[2] * scale;
    const int32_t n1 = r.region_bar_count[0], n2 = r.region_bar_count[1], n3 = r.region_bar_count[2];
    std::vector<double> at;
    for (int32_t k = 0; k < n1; ++k)
        at.push_back(3 + k * std::max(1.0, (w1 - 3) / n1));
    for (int32_t k = 0; n2 > 1 && k < n2; ++k)
        at.push_back(w1 + k * std::max(1.0, w2 / (n2 - 1)) - (k == n2 - 1 && n3 == 0 ? 3 : 0));
    for (int32_t k = 1; k <= n3; ++k)
        at.push_back(w1 + w2 + k * std::max(1.0, (w3 - 3) / n3));
    const double extent = vertical ? p.Lpx : p.Wpx;
    for (double o : at) {
        if (o > extent + 0.001)
            continue;
        if (vertical)
            seg(dc, p.x0 + o, p.y0 + 3, p.x0 + o, p.y0 + p.Wpx - 2);
        else
            seg(dc, p.x0 + 3, p.y0 + std::min(o, p.Wpx - 3.0), p.x0 + p.Lpx - 2, p.y0 + std::min(o, p.Wpx - 3.0));
    }
}

}  // namespace

void draw_bottom_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t uniform_band,
                            int32_t x, int32_t y, int32_t* out_y, int32_t width, int32_t height)
{
    const rebar_plan p = plan_frame(dc, r, x, y, width, height, true, out_y);
    const std::string name = rebar_name(c.bottom_bar_size, 2);
    const double cover = c.bottom_cover * DF();
    const double L = r.length * LF(), W = r.width * LF();
    const bool banded_x = r.controlling_direction == 1 && !uniform_band;
    const bool banded_z = r.controlling_direction == 2 && !uniform_band;
    {
        report_pen pen(dc, PS_SOLID, 0, maroon);
        if (banded_x)
            region_lines(dc, r, p, true);
        else
            set_lines(dc, p, true, r.bottom_bar_count_x);
    }
    {
        report_pen pen(dc, PS_SOLID, 0, blue);
        if (banded_z)
            region_lines(dc, r, p, false);
        else
            set_lines(dc, p, false, r.bottom_bar_count_z);
    }
    const int32_t right = p.x0 + p.Lpx, bottom = p.y0 + p.Wpx;
    if (!banded_x && r.bottom_bar_count_x > 1)
        set_caption(dc, right, p.y0 + 5, name, spacing_text(L - 2 * cover, r.bottom_bar_count_x, true));
    if (!banded_z && r.bottom_bar_count_z > 1) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        seg(dc, right - 20, bottom - 17, right - 20, bottom - 38);
        seg(dc, right - 20, bottom - 38, right - 24, bottom - 28);
        seg(dc, right - 20, bottom - 38, right - 16, bottom - 28);
        seg(dc, right - 20, bottom - 17, right + 49, bottom - 17);
        SelectObject(dc, report_note_font);
        SetTextColor(dc, navy);
        const std::string text = name + " @" + spacing_text(W - 2 * cover, r.bottom_bar_count_z, true);
        report_text(dc, right + 30, bottom - 17 - average_char(dc, report_note_font).cy, text.c_str());
        *out_y = std::max(*out_y, bottom + average_char(dc, tiny_bold_font).cy);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, p.x0, p.y0, right, bottom);
    dimension(dc, p.x0, bottom + 2, p.Lpx, 10, 1, 2, length_text(r.length));
    dimension(dc, right + 2, p.y0, p.Wpx, 10, 2, 2, length_text(r.width));
}

void draw_top_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t x, int32_t y,
                         int32_t* out_y, int32_t width, int32_t height)
{
    const rebar_plan p = plan_frame(dc, r, x, y, width, height, false, out_y);
    const std::string name = rebar_name(c.top_bar_size, 2);
    const double cover = c.bottom_cover * DF();
    const double L = r.length * LF(), W = r.width * LF();
    {
        report_pen pen(dc, PS_SOLID, 0, maroon);
        set_lines(dc, p, true, r.top_bar_count_x);
    }
    {
        report_pen pen(dc, PS_SOLID, 0, blue);
        set_lines(dc, p, false, r.top_bar_count_z);
    }
    const int32_t right = p.x0 + p.Lpx, bottom = p.y0 + p.Wpx;
    if (r.top_bar_count_x > 0)
        set_caption(dc, right - 2, p.y0 + 5, name, spacing_text(L - 2 * cover, r.top_bar_count_x, false));
    if (r.top_bar_count_z > 0)
        set_caption(dc, right, bottom - 17, name, spacing_text(W - 2 * cover, r.top_bar_count_z, false));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, p.x0, p.y0, right, bottom);
    dimension(dc, p.x0, bottom + 2, p.Lpx, 10, 1, 2, length_text(r.length));
    dimension(dc, right + 2, p.y0, p.Wpx, 10, 2, 2, length_text(r.width));
}

void draw_footing_elevation(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t uniform_band,
                            int32_t x, int32_t y, int32_t* out_y)
{
    const double L = r.length * LF();
    const double depth = (r.thickness + pedestal_height) * DF();
    *out_y = y;
    if (L <= 0 || depth <= 0)
        return;
    const double s = std::min(399.0 / (2 * L), 120.0 / depth);
    const int32_t Lpx = static_cast<int32_t>(L * s + 0.4999);
    const int32_t left = x + static_cast<int32_t>((279.5 - Lpx) / 2);
    const int32_t pl = left + static_cast<int32_t>(pedestal_lz(r) * s);
    const int32_t pw = static_cast<int32_t>(s * pedestal_pz * DF()), ph = static_cast<int32_t>(s * pedestal_height * DF());
    const int32_t t = static_cast<int32_t>(s * r.thickness * DF());
    const int32_t ftop = y + ph, fbottom = ftop + t, right = left + Lpx;
    if (ph > 0)
        rect(dc, pl, y, pl + pw, ftop, white_brush, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    rect(dc, left, ftop, right, fbottom, white_brush, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    if (ph > 0)
        dimension(dc, pl + pw + 2, y, ph, 10, 2, 2, dimension_text(pedestal_height));
    dimension(dc, right + 2, ftop, t, 10, 2, 2, dimension_text(r.thickness));
    dimension(dc, left - 25, fbottom - 5, 4, 10, 2, 1, dimension_text(c.bottom_cover));
    if (r.has_top_bars)
        dimension(dc, left - 10, ftop, 3, 8, 2, 1, dimension_text(c.top_cover));
    {
        report_pen pen(dc, PS_SOLID, 0, blue, blue);
        Rectangle(dc, left + 4, fbottom - 5, right - 4, fbottom - 3);
        if (r.has_top_bars)
            Rectangle(dc, left + 4, ftop + 3, right - 4, ftop + 5);
    }
    if (r.has_pedestal && ph > 0) {
        report_pen pen(dc, PS_SOLID, 0, red, red);
        for (int32_t bx : {pl + 4, pl + pw - 6}) {
            Rectangle(dc, bx, y + 4, bx + 2, fbottom - 7);
            const bool left_bar = bx == pl + 4;
            Rectangle(dc, left_bar ? static_cast<int32_t>(bx - 10.5) : static_cast<int32_t>(bx - 4.5), fbottom - 9,
                      left_bar ? static_cast<int32_t>(bx + 4.5) : static_cast<int32_t>(bx + 10.5), fbottom - 7);
        }
    }
    if (r.has_pedestal && r.pedestal_tie_spacing * DF() > small_value_threshold && ph > 0) {
        report_pen pen(dc, PS_SOLID, 0, dark_green);
        const double step = r.pedestal_tie_spacing * DF() * s;
        for (double ty = y + 4; ty <= ftop && step > 0; ty += step)
            seg(dc, pl + 4, ty, pl + pw - 4, ty);
        seg(dc, pl + 4, ftop, pl + pw - 4, ftop);
    }
    if (r.has_pedestal && ph > 0) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        const double ax = pl + pw - 6 - 2.5;
        seg(dc, ax, y + 18, ax, y + 8);
        seg(dc, ax, y + 8, ax - 4, y + 13);
        seg(dc, ax, y + 8, ax + 4, y + 13);
        seg(dc, ax, y + 18, pl + pw + 35, y + 18);
        char text[120];
        std::snprintf(text, sizeof text, "%s @%s", rebar_name(c.tie_size, 2).c_str(),
                      dimension_text(static_cast<int32_t>(std::round(r.pedestal_tie_spacing * 10000.0) / 10000.0)).c_str());
        letter(dc, pl + pw + 35, y + 9, text, report_note_font, navy);
    }
    const SIZE lc = average_char(dc, tiny_bold_font);
    letter(dc, right + 2, fbottom + 2, "C", tiny_bold_font, green);
    letter(dc, left - lc.cx - 2, fbottom + 2, "D", tiny_bold_font, green);
    // Bar dots of the x bars 6 units above the bottom.
    {
        report_pen pen(dc, PS_SOLID, 0, red, red);
        auto dot = [&](double dx, double dy) { Ellipse(dc, static_cast<int>(dx - 2), static_cast<int>(dy - 2), static_cast<int>(dx + 2), static_cast<int>(dy + 2)); };
        const double scale = DF() * s;
        if (r.controlling_direction == 1 && uniform_band && r.region_bar_count[1] > 1) {
            const double step = r.region_width[1] * scale / (r.region_bar_count[1] - 1);
            for (double o = 6; o <= Lpx - 6 + 0.001 && step > 0; o += step)
                dot(left + o, fbottom - 6);
        } else if (r.controlling_direction == 1) {
            const double w1 = r.region_width[0] * scale, w2 = r.region_width[1] * scale, w3 = r.region_width[2] * scale;
            const int32_t n1 = r.region_bar_count[0], n2 = r.region_bar_count[1], n3 = r.region_bar_count[2];
            for (int32_t k = 0; k < n1; ++k)
                dot(left + 4 + k * (w1 - 5) / n1, fbottom - 6);
            for (int32_t k = 0; n2 > 1 && k < n2; ++k)
                dot(left + w1 + k * w2 / (n2 - 1), fbottom - 6);
            for (int32_t k = 1; k <= n3; ++k)
                dot(left + w1 + w2 + k * (w3 - 5) / n3, fbottom - 6);
        } else {
            spread(r.bottom_bar_count_x, left + 6, Lpx - 12, [&](double at) { dot(at, fbottom - 6); });
        }
        if (r.top_bars_required && r.top_bar_count_x > 0)
            spread(r.top_bar_count_x, left + 6, Lpx - 12, [&](double at) { dot(at, ftop + 6); });
    }
    *out_y = fbottom + lc.cy;
}

void draw_pedestal_rebar_plan(HDC dc, const footing_solution& r, const footing_report_call& c, int32_t x, int32_t y,
                              int32_t* out_y, int32_t pw, int32_t ph)
{
    const double pz = pedestal_pz * DF(), px = pedestal_px * DF();
    *out_y = y;
    if (pz <= 0 || px <= 0)
        return;
    const double s = std::max(0.0, std::min((pw - 304) / (2 * pz), (ph - 144) / px));
    const int32_t W = static_cast<int32_t>(pz * s + 0.4999), H = static_cast<int32_t>(px * s + 0.4999);
    const int32_t left = x + (pw / 2 - W) / 2, top = y + 40;
    rect(dc, left, top, left + W, top + H, white_brush, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    {
        report_pen pen(dc, PS_SOLID, 0, dark_green, GetStockObject(NULL_BRUSH));
        Rectangle(dc, left + 5, top + 5, left + W - 5, top + H - 5);
    }
    {
        report_pen pen(dc, PS_SOLID, 0, red, red);
        const int32_t n = r.pedestal_bar_count / 4;
        auto dot = [&](double dx, double dy) { Ellipse(dc, static_cast<int>(dx - 2.5), static_cast<int>(dy - 2.5), static_cast<int>(dx + 2.5), static_cast<int>(dy + 2.5)); };
        if (n > 0) {
            const double sx = (W - 15.0) / n, sy = (H - 15.0) / n;
            const double x0 = left + 7.5, y0 = top + 7.5;
            for (int32_t i = 0; i <= n; ++i)
                dot(x0 + i * sx, y0);
            for (int32_t i = 1; i <= n; ++i) {
                dot(x0, y0 + i * sy);
                dot(x0 + n * sx, y0 + i * sy);
            }
            for (int32_t i = 1; i < n; ++i)
                dot(x0 + i * sx, y0 + n * sy);
        }
    }
    dimension(dc, left, top - 18, W, 10, 1, 1, dimension_text(pedestal_pz));
    dimension(dc, left - 18, top, H, 10, 2, 1, dimension_text(pedestal_px));
    dimension(dc, left + W + 2, top + H - 10, 5, 10, 2, 2, dimension_text(c.pedestal_cover));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    seg(dc, left + W + 37.5, top + 9, left + W - 3.5, top + 9);
    seg(dc, left + W - 3.5, top + 9, left + W + 6.5, top + 5);
    seg(dc, left + W - 3.5, top + 9, left + W + 6.5, top + 13);
    char text[80];
    std::snprintf(text, sizeof text, "%d %s", r.pedestal_bar_count, rebar_name(c.pedestal_bar_size, 2).c_str());
    letter(dc, static_cast<int32_t>(left + W + 37.5), top, text, report_note_font, dark_red);
    *out_y = top + H - 5;
}
