#include "view/diaphragm_layer.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "floor/floor_link_regions.h"
#include "model/frame_load_state.h"
#include "model/frame_tables.h"
#include "view/drawing_primitives.h"
#include "view/floor_layers.h"
#include "view/point_projection.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "walls/diaphragms.h"

namespace {

constexpr COLORREF band_colour = RGB(128, 0, 128);
constexpr COLORREF line_colour = RGB(255, 0, 255);
constexpr COLORREF flexible_region_colour = RGB(205, 133, 63);
constexpr COLORREF rigid_region_colour = RGB(160, 32, 240);

bool shown_value(int32_t v) { return v == 1 || v == 3 || v == 5 || v == 7 || v == 9; }

uint8_t diaphragm_state(const uint8_t* flags, int32_t index, int32_t size)
{
    return flags && index >= 0 && index < size ? flags[index] : 0;
}

// A closed plan ring at its elevation, edge by edge, 3 pixels wide.
void draw_ring(HDC dc, const std::vector<double>& x, const std::vector<double>& z, double elevation, COLORREF colour)
{
    const size_t n = std::min(x.size(), z.size());
    for (size_t k = 0; k < n; ++k) {
        const size_t next = (k + 1) % n;
        double x1, y1, x2, y2, depth;
        model_to_view(x[k], elevation, z[k], &x1, &y1, &depth);
        model_to_view(x[next], elevation, z[next], &x2, &y2, &depth);
        draw_view_line(dc, static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
                       static_cast<int32_t>(y2), colour, 3);
    }
}

void draw_linked_regions(HDC dc, const view_record& v)
{
    const int32_t shown = v.display_options.show_diaphragms;
    const int32_t region_count = static_cast<int32_t>(KZ_diaph_list.size());
    if (shown == 5 || shown == 7 || shown == 9) {
        for (int32_t r = 0; r < region_count; ++r) {
            const floor_link_region& region = KZ_diaph_list[r];
            const uint8_t state = diaphragm_state(v.diaphragm_select_3d, r, diaphragm_select_3d_size);
            if (state == 2 || region.removed || region.x.empty())
                continue;
            const bool flexible = region.diaphragm >= 0 && region.diaphragm < diaphragm_count && diaphragms &&
                                  diaphragms[region.diaphragm].kind != 0;
            const COLORREF colour = state == 1 ? clr_unselected : flexible ? flexible_region_colour : rigid_region_colour;
            draw_ring(dc, region.x, region.z, region.elevation, colour);
        }
    }
    if (shown == 3 || shown == 7 || shown == 9)
        for (const floor_link_region& region : KZ_diaph_list)
            if (!region.removed)
                draw_diaphragm_regions(dc, region.diaphragm, -1, 0);
    for (const floor_link_opening& opening : KZ_open_list) {
        if (opening.region < 0 || opening.region >= region_count || KZ_diaph_list[opening.region].removed ||
            opening.x.empty())
            continue;
        draw_ring(dc, opening.x, opening.z, opening.elevation, clr_opening);
    }
}

struct corner {
    double x, y, depth;
};

// The model's extent along x, y and z over every joint.
void joint_extent(double low[3], double high[3])
{
    for (int32_t j = 0; j < joint_count; ++j) {
        const double p[3] = {joint_data[j].x, joint_data[j].y, joint_data[j].z};
        for (int32_t a = 0; a < 3; ++a) {
            low[a] = j == 0 ? p[a] : std::min(low[a], p[a]);
            high[a] = j == 0 ? p[a] : std::max(high[a], p[a]);
        }
    }
}

// Outer corners 0-3 and inner corners 4-7 of a diaphragm in `plane` through `at`.
bool frame_corners(int32_t plane, const double at[3], const double low[3], const double high[3], corner out[8])
{
    int32_t first, second, fixed;
    if (plane == 'X')
        first = 0, second = 1, fixed = 2;
    else if (plane == 'Y')
        first = 2, second = 1, fixed = 0;
    else if (plane == 'Z')
        first = 0, second = 2, fixed = 1;
    else
        return false;
    const double share[2] = {0.15, 0.05};
    for (int32_t ring = 0; ring < 2; ++ring) {
        const double d1 = high[first] - low[first], d2 = high[second] - low[second];
        const double a_min = low[first] - share[ring] * d1, a_max = high[first] + share[ring] * d1;
        const double b_min = low[second] - share[ring] * d2, b_max = high[second] + share[ring] * d2;
        const double in_plane[4][2] = {{a_min, b_min}, {a_max, b_min}, {a_max, b_max}, {a_min, b_max}};
        for (int32_t k = 0; k < 4; ++k) {
            double p[3];
            p[fixed] = at[fixed];
            p[first] = in_plane[k][0];
            p[second] = in_plane[k][1];
            corner& c = out[ring * 4 + k];
            view_picture_pixel(*current_view, p[0], p[1], p[2], &c.x, &c.y, &c.depth);
        }
    }
    return true;
}

void draw_frame_line(HDC dc, const corner& a, const corner& b, COLORREF band, COLORREF line)
{
    int32_t e[4], hidden = 0;
    clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
    if (hidden)
        return;
    draw_clipped_line(dc, e[0], e[1], e[2], e[3], band);
    draw_view_line(dc, e[0], e[1], e[2], e[3], line, 1);
}

void draw_rigid_diaphragms(HDC dc, const view_record& v, int32_t pass)
{
    double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    joint_extent(low, high);
    for (int32_t i = 1; i <= rigid_diaphragm_count; ++i) {
        const uint8_t state = diaphragm_state(v.diaphragm_select_3d, i - 1, diaphragm_select_3d_size);
        if (state == 2 || rigid_diaphragm_active[i] != 1)
            continue;
        const int32_t master = rigid_diaphragm_joint[i];
        if (master < 1 || master > joint_count)
            continue;
        const joint_record& m = joint_data[master - 1];
        const double at[3] = {m.x, m.y, m.z};
        corner c[8];
        if (!frame_corners(rigid_diaphragm_plane[i], at, low, high, c))
            continue;
        const COLORREF band = state == 1 ? clr_unselected : band_colour;
        const COLORREF line = state == 1 ? clr_unselected : line_colour;
        int32_t far = 0;
        for (int32_t k = 1; k < 4; ++k)
            if (c[k].depth > c[far].depth)
                far = k;
        // The back half hangs from the far corner, the front half from the corner opposite it.
        const int32_t at_corner = pass == 0 ? far : (far + 2) % 4;
        const int32_t n1 = at_corner % 2 ? 0 : 1, n2 = n1 + 2;
        draw_frame_line(dc, c[at_corner], c[n1], band, line);
        draw_frame_line(dc, c[at_corner], c[n2], band, line);
        if (rigid_diaphragm_kind[i] == 'M')
            continue;
        draw_frame_line(dc, c[at_corner], c[at_corner + 4], band, line);
        if (pass == 0) {
            draw_frame_line(dc, c[n1], c[n1 + 4], band, line);
            draw_frame_line(dc, c[n2], c[n2 + 4], band, line);
        }
        draw_frame_line(dc, c[n1 + 4], c[at_corner + 4], band, line);
        draw_frame_line(dc, c[n2 + 4], c[at_corner + 4], band, line);
    }
}

}  // namespace

void draw_diaphragms(HDC dc, int32_t pass)
{
    if (!dc || !current_view || product_variant == 0)
        return;
    const view_record& v = *current_view;
    if (!shown_value(v.display_options.show_diaphragms))
        return;
    if (floor_link_mode) {
        if (pass == 0 && !KZ_diaph_list.empty())
            draw_linked_regions(dc, v);
        return;
    }
    if (joint_count <= 0 || !joint_data || rigid_diaphragm_count <= 0 || !rigid_diaphragm_joint)
        return;
    draw_rigid_diaphragms(dc, v, pass);
}
