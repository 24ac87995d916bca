#include "view/plate_contours.h"

#include <limits>

#include "core/number_format.h"
#include "view/drawing_primitives.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"

double contour_level_bounds[contour_level_count];
double solid_contour_level_bounds[contour_level_count];
double wall_contour_level_bounds[contour_level_count];

namespace {

const double* levels_of(int32_t table)
{
    if (table == contour_table_plate)
        return contour_level_bounds;
    return table == contour_table_solid ? solid_contour_level_bounds : wall_contour_level_bounds;
}

// Level k - 1 of a sweep; above level 0 lies nothing, so band 0 reaches up without bound.
double level_before(const double* levels, int32_t k)
{
    return k >= 1 ? levels[k - 1] : std::numeric_limits<double>::infinity();
}

int32_t rounded(double value)
{
    round_for_int(&value);
    return static_cast<int32_t>(value);
}

void fill_corners(HDC dc, void* graphics, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                  int32_t dx, int32_t dy, COLORREF colour)
{
    const int32_t xs[4] = {ax, bx, cx, dx}, ys[4] = {ay, by, cy, dy};
    fill_quad(dc, graphics, xs, ys, colour, 1.0);
}

void draw_level_line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(x1, y1, x2, y2, &e[0], &e[1], &e[2], &e[3], &hidden);
    if (!hidden)
        draw_view_line(dc, e[0], e[1], e[2], e[3], colour, 1);
}

}  // namespace

COLORREF contour_level_color(int32_t b, int32_t table)
{
    if (b < 0 || b >= contour_band_count)
        b = b < 0 ? 0 : contour_band_count - 1;
    return table == contour_table_solid ? solid_band_colours[b + 1] : plate_band_colours[b + 1];
}

int32_t contour_band(double value, int32_t table)
{
    const double* levels = levels_of(table);
    for (int32_t k = contour_level_count - 1; k >= 0; --k)
        if (value < levels[k])
            return k + 1;
    return 0;
}

void contour_crossings::clear()
{
    for (int32_t k = 0; k < contour_band_count; ++k) {
        x1[k] = y1[k] = x2[k] = y2[k] = 0;
        edge1[k] = edge2[k] = -1;
    }
}

void contour_edge_crossings(double value1, int32_t x1, int32_t y1, double value2, int32_t x2, int32_t y2,
                            contour_crossings& record, int32_t edge, int32_t table)
{
    const int32_t a = contour_band(value1, table), b = contour_band(value2, table);
    if (a == b)
        return;
    const double* levels = levels_of(table);
    auto cross = [&](int32_t k) {
        // Bands differ, so the two values differ and straddle level k.
        const double t = (levels[k] - value2) / (value1 - value2);
        const int32_t x = rounded(x2 + (x1 - x2) * t), y = rounded(y2 + (y1 - y2) * t);
        if (record.edge1[k] == -1) {
            record.x1[k] = x, record.y1[k] = y, record.edge1[k] = edge;
        } else {
            record.x2[k] = x, record.y2[k] = y, record.edge2[k] = edge;
        }
    };
    if (b < a)
        for (int32_t k = b; k < a; ++k)
            cross(k);
    else
        for (int32_t k = b - 1; k >= a; --k)
            cross(k);
}

void draw_contoured_polygon(HDC dc, void* graphics, const int32_t* xs, const int32_t* ys, const double* values,
                            int32_t count, int32_t cx, int32_t cy, int32_t mode, int32_t table)
{
    if (count < 3 || count > 4 || (mode != 1 && mode != 2))
        return;
    const double* levels = levels_of(table);
    double centre = 0.0;
    for (int32_t i = 0; i < count; ++i)
        centre += values[i];
    centre /= count;
    const int32_t c = contour_band(centre, table);
    if (mode == 2) {
        const int32_t last = count - 1;
        fill_corners(dc, graphics, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[last == 2 ? 0 : 3],
                     ys[last == 2 ? 0 : 3], contour_level_color(c, table));
    }
    contour_crossings r;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = (i + 1) % count;
        r.clear();
        contour_edge_crossings(values[i], xs[i], ys[i], centre, cx, cy, r, 1, table);
        contour_edge_crossings(values[j], xs[j], ys[j], centre, cx, cy, r, 2, table);
        contour_edge_crossings(values[j], xs[j], ys[j], values[i], xs[i], ys[i], r, 3, table);
        if (mode == 1) {
            for (int32_t k = 0; k < contour_band_count; ++k)
                if (r.edge1[k] != -1 && r.edge2[k] != -1)
                    draw_level_line(dc, r.x1[k], r.y1[k], r.x2[k], r.y2[k], contour_level_color(k, table));
            continue;
        }
        // From the centre's band outwards to corner i: each level's far side overpaints the last.
        const bool i_above = values[i] > centre;
        for (int32_t k = i_above ? c - 1 : c; k >= 0 && k < contour_band_count;) {
            if (r.edge1[k] == 1 && r.edge2[k] != -1) {
                const bool on_2 = r.edge2[k] == 2;
                fill_corners(dc, graphics, r.x1[k], r.y1[k], r.x2[k], r.y2[k], on_2 ? xs[j] : xs[i],
                             on_2 ? ys[j] : ys[i], xs[i], ys[i], contour_level_color(i_above ? k : k + 1, table));
                r.edge1[k] = r.edge2[k] = -1;
            }
            const double before = level_before(levels, k);
            if (!i_above) {
                if (values[i] > before)
                    break;
                ++k;
            } else {
                if (values[i] < before)
                    break;
                --k;
            }
        }
        // The levels left cut off corner j.
        const bool j_above = values[j] > centre;
        for (int32_t k = j_above ? c - 1 : c; k >= 0 && k < contour_band_count; k += j_above ? -1 : 1) {
            if (r.edge1[k] == -1 || r.edge2[k] == -1)
                continue;
            fill_corners(dc, graphics, r.x1[k], r.y1[k], r.x2[k], r.y2[k], xs[j], ys[j], xs[j], ys[j],
                         contour_level_color(j_above ? k : k + 1, table));
            r.edge1[k] = r.edge2[k] = -1;
        }
    }
}
