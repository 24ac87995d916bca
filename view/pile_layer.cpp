#include "view/pile_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include "analysis/fnd_region_lookup.h"
#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/plan_item_geometry.h"
#include "model/section_lookup.h"
#include "platform/gdi.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"
#include "view/box_faces.h"
#include "view/drawing_primitives.h"
#include "view/member_solids.h"
#include "view/support_symbols.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t rectangular_bar = 250;
constexpr int32_t round_bar = 251;
constexpr double foundation_element_mark = -99.0;
constexpr double pile_length_below = 36.0;  // inches below the underside of what a pile hangs from


double dimension_to_length() { return section_dimension_factor / length_unit_factor; }

int32_t first_pile_def_index() { return fnd_footing_def_count; }
int32_t first_cap_def_index() { return fnd_footing_def_count + fnd_pile_def_count; }

// First point-support row of point p (from 0) whose assignment lies in [from, from + count).
int32_t support_row_of(int32_t p, int32_t from, int32_t count)
{
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& s = fnd_point_supports[row];
        if (s.point == p + 1 && s.definition >= from && s.definition < from + count)
            return row;
    }
    return -1;
}

double projected_depth(const double p[3])
{
    double u, w, depth;
    world_to_screen(p[0], p[1], p[2], &u, &w, &depth);
    return depth;
}

// The depth range of a solid: empty, then both ends, then widened by `margin` on both sides.
void solid_depth_range(const double a[3], const double b[3], double margin, double* range_max, double* range_min)
{
    const view_record& v = *current_view;
    double hi = v.extent_depth_min - 1.0, lo = v.extent_depth_max + 1.0;
    for (const double* p : {a, b}) {
        const double d = projected_depth(p);
        hi = std::max(hi, d);
        lo = std::min(lo, d);
    }
    *range_max = hi + margin;
    *range_min = lo - margin;
}

// A vertical solid from `bottom` to `top`, its nearer end handed over as the second.
void draw_vertical_solid(HDC dc, void* graphics, const double bottom[3], const double top[3],
                         const double direction[3], const double local_y[3], const double local_z[3],
                         int32_t shape, const double* section, double margin)
{
    const bool top_nearer = projected_depth(top) < projected_depth(bottom);
    const double* first = top_nearer ? bottom : top;
    const double* second = top_nearer ? top : bottom;
    double range_max, range_min;
    solid_depth_range(first, second, margin, &range_max, &range_min);
    draw_member_3d(dc, graphics, first, second, direction, local_y, local_z, shape, section, range_max, range_min,
                   clr_solid_outline, 0);
}

void fill_section(double* section, int32_t shape, double size_1, double size_2, double wood_kind)
{
    std::fill(section, section + member_section_size, 0.0);
    for (int32_t k = 0; k < 6; ++k)
        section[k] = k % 2 ? size_2 : size_1;
    if (shape == rectangular_bar)
        std::fill(section + 2, section + 6, 0.0);
    section[member_section_wood_kind] = wood_kind;
    section[member_section_placement] = -1.0;
}

// Opacity of a cap's faces: 1 above 0.95, 0 below 0.05 (not halved, unlike footings and walls).
double cap_opacity(int32_t transparency)
{
    const double value = (100 - transparency) / 100.0;
    return value > 0.95 ? 1.0 : value < 0.05 ? 0.0 : value;
}

void negated(const double v[3], double out[3])
{
    for (int32_t k = 0; k < 3; ++k)
        out[k] = -v[k];
}

// The edge colour of rendered members (clr_solid_outline) and the member transparency, which
// the pile drawing changes, put back when it goes out of scope.
struct kept_member_look {
    COLORREF edge = clr_solid_outline;
    int32_t transparency = current_view->display_options.member_transparency;
    ~kept_member_look() { restore(); }
    void restore() const
    {
        clr_solid_outline = edge;
        current_view->display_options.member_transparency = transparency;
    }
};

struct cap_layout {
    double corner_z[pile_cap_corner_capacity] = {}, corner_x[pile_cap_corner_capacity] = {};
    double pile_z[pile_cap_corner_capacity] = {}, pile_x[pile_cap_corner_capacity] = {};
    int32_t corners = 0, piles = 0;
};

cap_layout cap_geometry(int32_t cap, int32_t point, int32_t row)
{
    cap_layout g;
    double length_z, length_x, tip_cut, back_cut;
    pile_cap_geometry(cap, point, row, g.corner_z, g.corner_x, &length_z, &length_x, &tip_cut, &back_cut,
                      &g.corners, g.pile_z, g.pile_x, &g.piles, 1);
    g.corners = std::clamp(g.corners, 0, pile_cap_corner_capacity);
    g.piles = std::clamp(g.piles, 0, pile_cap_corner_capacity);
    return g;
}

void draw_cap_pedestal(HDC dc, void* graphics, const pile_cap_def& def, int32_t point, int32_t row)
{
    double vertical[3], x[3], z[3];
    pile_local_axes(row, vertical, x, z);
    draw_pedestal_solid(dc, graphics, def.ped_height, def.ped_x * section_dimension_factor,
                        def.ped_z * section_dimension_factor, rectangular_bar, point, vertical, x, z, 1);
}

void write_pile_number(HDC dc, int32_t number, double X, double Z)
{
    const double head[3] = {X, 0.0, Z};
    int32_t px, py;
    double depth;
    model_point_pixel(*current_view, head, &px, &py, &depth);
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    HGDIOBJ old_font = SelectObject(dc, pile_label_font());
    SetTextColor(dc, clr_node_text);
    TextOut(dc, px, py, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, old_font);
}

} // namespace

void pile_local_axes(int32_t row, double vertical[3], double local_x[3], double local_z[3])
{
    const double angle = row >= 0 && row < fnd_point_support_count ? fnd_point_supports[row].angle : 0.0;
    vertical[0] = 0.0, vertical[1] = -1.0, vertical[2] = 0.0;
    if (std::fabs(angle) <= 0.01) {
        local_x[0] = 1.0, local_x[1] = 0.0, local_x[2] = 0.0;
        local_z[0] = 0.0, local_z[1] = 0.0, local_z[2] = 1.0;
        return;
    }
    const double a = angle * M_PI / 180.0;
    local_x[0] = std::cos(a), local_x[1] = 0.0, local_x[2] = std::sin(a);
    local_z[0] = -std::sin(a), local_z[1] = 0.0, local_z[2] = std::cos(a);
}

void pile_elevations(double top, double embedment, double* top_y, double* bottom_y)
{
    const double d = dimension_to_length();
    *top_y = std::min(-(top - embedment) * d, 0.0);
    *bottom_y = -(top * d + pile_length_below / length_unit_factor);
}

void draw_point_pile(HDC dc, void* graphics, int32_t p)
{
    if (!current_view || p < 0 || p >= fnd_point_count || !fnd_pile_defs)
        return;
    const display_options_block& o = current_view->display_options;
    if (!(o.show_piles & 1) || fnd_point_support_count <= 0)
        return;
    const int32_t row = support_row_of(p, first_pile_def_index(), fnd_pile_def_count);
    if (row < 0)
        return;
    const int32_t definition = fnd_point_supports[row].definition - first_pile_def_index();
    {
        kept_member_look kept;
        current_view->display_options.member_transparency = 100;
        clr_solid_outline = pile_colours[definition % 7];
        if (o.show_piles & 2)
            kept.restore();
        double top = 0.0;
        if (fnd_slab_count > 0 && o.plate_draw == 3) {
            const int32_t slab = find_soil_region_at(1, fnd_points[p].z, fnd_points[p].x, 0);
            if (slab >= 1 && slab <= fnd_slab_count)
                top = fnd_slabs[slab - 1].thickness;
        }
        draw_pile(dc, graphics, top, fnd_points[p].x, fnd_points[p].z, definition, row);
    }
    if ((o.show_piles & 7) == 5) {
        double vertical[3], x[3], z[3], minus_z[3];
        pile_local_axes(row, vertical, x, z);
        negated(z, minus_z);
        const double at[3] = {fnd_points[p].x, 0.0, fnd_points[p].z};
        draw_local_axis_marks(dc, at, x, vertical, minus_z);
    }
}

void draw_pile(HDC dc, void* graphics, double top, double X, double Z, int32_t definition, int32_t row)
{
    if (!current_view || definition < 0 || definition >= fnd_pile_def_count || !fnd_pile_defs)
        return;
    const pile_def& pile = fnd_pile_defs[definition];
    const double embedment = (current_view->display_options.show_pile_caps & 2) ? pile.embed : 0.0;
    double top_y, bottom_y;
    pile_elevations(top, embedment, &top_y, &bottom_y);
    const double head[3] = {X, top_y, Z}, foot[3] = {X, bottom_y, Z};

    // Twelve inches of depth either side in the small units, one length unit in the others.
    const double inches_per_unit = 1.0 / length_unit_factor;
    const bool small_unit = std::fabs(inches_per_unit - 1.0) < 1e-4 || std::fabs(inches_per_unit - 2.54) < 1e-4 ||
                            std::fabs(inches_per_unit - 25.4) < 1e-4;
    const double margin = small_unit ? 12.0 / length_unit_factor : 1.0;

    const int32_t shape = pile.shape == 1 ? rectangular_bar : round_bar;
    const double size = pile.diameter * dimension_to_length();
    double section[member_section_size];
    fill_section(section, shape, size, size, foundation_element_mark);
    double vertical[3], x[3], z[3], minus_x[3], minus_z[3];
    pile_local_axes(row, vertical, x, z);
    negated(x, minus_x);
    negated(z, minus_z);
    draw_vertical_solid(dc, graphics, foot, head, vertical, minus_x, minus_z, shape, section, margin);
}

void draw_pedestals(HDC dc, void* graphics, int32_t p)
{
    if (!current_view || !(current_view->display_options.show_pedestals & 1))
        return;
    int32_t row = -1;
    for (int32_t i = 0; i < fnd_pedestal_count && row < 0; ++i)
        if (fnd_pedestals[i].point == p + 1)
            row = i;
    if (row < 0)
        return;
    const fnd_pedestal& pedestal = fnd_pedestals[row];
    // The pedestal frame: x down the pedestal, y and z horizontal.
    double vertical[3], x[3], z[3];
    pedestal_local_axes(row, vertical, x, z);
    const int32_t shows = current_view->display_options.show_pedestals;
    {
        kept_member_look kept;
        current_view->display_options.member_transparency = 100;
        if (shows & 2)
            kept.restore();
        char name[sizeof pedestal.shape + 1] = {};
        std::memcpy(name, pedestal.shape, sizeof pedestal.shape);
        int32_t shape = -1, family = -1;
        section_props props{};
        get_shape_props(name, &shape, &family, &props, 0.0);
        draw_pedestal_solid(dc, graphics, pedestal.height, props.dimensions[0], props.dimensions[1], shape, p + 1,
                            vertical, x, z, 0);
    }
    if ((shows & 7) == 5) {
        double minus_z[3];
        negated(z, minus_z);
        const double at[3] = {fnd_points[p].x, 0.5 * pedestal.height * dimension_to_length(), fnd_points[p].z};
        draw_local_axis_marks(dc, at, x, vertical, minus_z);
    }
}

void draw_pedestal_solid(HDC dc, void* graphics, double height, double size_1, double size_2, int32_t shape,
                         int32_t point, const double vertical[3], const double local_x[3], const double local_z[3],
                         int32_t foundation_mark)
{
    if (!current_view || point < 1 || point > fnd_point_count)
        return;
    const fnd_point& at = fnd_points[point - 1];
    const double base[3] = {at.x, 0.0, at.z}, top[3] = {at.x, height * dimension_to_length(), at.z};
    double section[member_section_size];
    fill_section(section, shape, size_1 / length_unit_factor, size_2 / length_unit_factor,
                 foundation_mark ? foundation_element_mark : 0.0);
    double minus_x[3];
    negated(local_x, minus_x);
    draw_vertical_solid(dc, graphics, base, top, vertical, minus_x, local_z, shape, section, 1.0);
}

void draw_point_pile_cap(HDC dc, void* graphics, int32_t p)
{
    if (!current_view || p < 0 || p >= fnd_point_count || !fnd_pilecap_defs)
        return;
    const display_options_block& o = current_view->display_options;
    if (!(o.show_pile_caps & 1))
        return;
    const int32_t row = support_row_of(p, first_cap_def_index(), fnd_pilecap_def_count);
    if (row < 0)
        return;
    const int32_t cap = fnd_point_supports[row].definition - first_cap_def_index();
    const pile_cap_def& def = fnd_pilecap_defs[cap];
    {
        kept_member_look kept;
        current_view->display_options.member_transparency = 100;
        const int32_t k = std::max(def.pile_def, 0) % 7;
        clr_solid_outline = pile_colours[k];
        const COLORREF fill = legend_palette[k];
        double top = 0.0;
        if (o.show_pile_caps & 2) {
            kept.restore();
            top = def.thickness;
        }
        if (o.show_pile_caps & 2) {
            draw_pile_cap_rendered(dc, graphics, cap, p + 1, row, clr_fnd_pile_render);
        } else {
            const cap_layout g = cap_geometry(cap, p + 1, row);
            for (int32_t i = 0; i < g.piles; ++i) {
                draw_pile(dc, graphics, top, g.pile_x[i], g.pile_z[i], def.pile_def, row);
                if (o.show_pile_caps & 8)
                    write_pile_number(dc, i + 1, g.pile_x[i], g.pile_z[i]);
            }
            draw_pile_cap_outline(dc, graphics, cap, p + 1, row, 1, fill);
            clr_solid_outline = kept.edge;
            draw_cap_pedestal(dc, graphics, def, p + 1, row);
        }
    }
    if ((o.show_pile_caps & 7) == 5) {
        double x[3], y[3], z[3];
        support_local_axes(row, x, y, z);
        const double at[3] = {fnd_points[p].x, 0.0, fnd_points[p].z};
        draw_local_axis_marks(dc, at, x, y, z);
    }
}

void draw_pile_cap_outline(HDC dc, void* graphics, int32_t cap, int32_t point, int32_t row, int32_t at_top,
                           COLORREF fill)
{
    if (!current_view || cap < 0 || cap >= fnd_pilecap_def_count)
        return;
    const display_options_block& o = current_view->display_options;
    const double opacity = cap_opacity(o.member_transparency);
    const cap_layout g = cap_geometry(cap, point, row);
    if (g.corners < 2)
        return;
    const double y = at_top ? 0.0 : -fnd_pilecap_defs[cap].thickness * dimension_to_length();
    std::vector<int32_t> xs(static_cast<size_t>(g.corners)), ys(static_cast<size_t>(g.corners));
    for (int32_t i = 0; i < g.corners; ++i) {
        const double corner[3] = {g.corner_x[i], y, g.corner_z[i]};
        double depth;
        model_point_pixel(*current_view, corner, &xs[static_cast<size_t>(i)], &ys[static_cast<size_t>(i)], &depth);
    }
    auto outline = [&](COLORREF colour, int32_t width) {
        for (int32_t i = 0; i < g.corners; ++i) {
            const size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % g.corners);
            draw_view_line(dc, xs[a], ys[a], xs[b], ys[b], colour, width);
        }
    };
    const bool rendered = o.show_pile_caps & 2;
    if (!rendered && (o.plate_draw < 2 || opacity == 0.0)) {
        outline(clr_member, 2);
        return;
    }
    if (!(rendered && opacity == 0.0))
        draw_filled_polygon(dc, graphics, xs.data(), ys.data(), fill, opacity, g.corners);
    outline(RGB(0, 0, 0), 0);
}

void draw_pile_cap_rendered(HDC dc, void* graphics, int32_t cap, int32_t point, int32_t row, COLORREF face)
{
    if (!current_view || cap < 0 || cap >= fnd_pilecap_def_count)
        return;
    display_options_block& o = current_view->display_options;
    const double opacity = cap_opacity(o.member_transparency);
    o.plate_value_size = 0;
    const pile_cap_def& def = fnd_pilecap_defs[cap];
    const cap_layout g = cap_geometry(cap, point, row);
    if (g.corners < 2)
        return;
    const double t = def.thickness * dimension_to_length();

    // Side faces: corner i and i + 1 at the top, then at the bottom.
    struct side_face {
        int32_t x[4], y[4];
        double depth;
    };
    std::vector<side_face> sides(static_cast<size_t>(g.corners));
    for (int32_t i = 0; i < g.corners; ++i) {
        const int32_t j = (i + 1) % g.corners;
        const double corners[4][3] = {{g.corner_x[i], 0.0, g.corner_z[i]},
                                      {g.corner_x[j], 0.0, g.corner_z[j]},
                                      {g.corner_x[j], -t, g.corner_z[j]},
                                      {g.corner_x[i], -t, g.corner_z[i]}};
        side_face& f = sides[static_cast<size_t>(i)];
        f.depth = 0.0;
        for (int32_t k = 0; k < 4; ++k) {
            double depth;
            model_point_pixel(*current_view, corners[k], &f.x[k], &f.y[k], &depth);
            f.depth += 0.25 * depth;
        }
    }
    std::stable_sort(sides.begin(), sides.end(), [](const side_face& a, const side_face& b) { return a.depth > b.depth; });

    // Piles from the farthest, by the mean depth of head and foot.
    std::vector<int32_t> piles(static_cast<size_t>(g.piles));
    std::vector<double> keys(static_cast<size_t>(g.piles));
    std::iota(piles.begin(), piles.end(), 0);
    for (int32_t i = 0; i < g.piles; ++i) {
        const double head[3] = {g.pile_x[i], 0.0, g.pile_z[i]};
        const double foot[3] = {g.pile_x[i], -(t + pile_length_below / length_unit_factor), g.pile_z[i]};
        keys[static_cast<size_t>(i)] = 0.5 * (projected_depth(head) + projected_depth(foot));
    }
    std::stable_sort(piles.begin(), piles.end(),
                     [&](int32_t a, int32_t b) { return keys[static_cast<size_t>(a)] > keys[static_cast<size_t>(b)]; });

    auto draw_piles = [&] {
        for (int32_t i : piles)
            draw_pile(dc, graphics, def.thickness, g.pile_x[i], g.pile_z[i], def.pile_def, row);
    };
    auto draw_sides = [&] {
        for (const side_face& f : sides) {
            if (opacity > 0.0)
                fill_quad(dc, graphics, f.x, f.y, face, opacity);
            for (int32_t k = 0; k < 4; ++k)
                draw_view_line(dc, f.x[k], f.y[k], f.x[(k + 1) % 4], f.y[(k + 1) % 4], RGB(0, 0, 0), 0);
        }
    };
    const int32_t second = g.corners > 1 ? 1 : 0;
    const double top_corner[3] = {g.corner_x[second], 0.0, g.corner_z[second]};
    const double bottom_corner[3] = {g.corner_x[second], -t, g.corner_z[second]};
    if (projected_depth(bottom_corner) >= projected_depth(top_corner)) {
        draw_piles();
        draw_sides();
        draw_pile_cap_outline(dc, graphics, cap, point, row, 1, face);
        draw_cap_pedestal(dc, graphics, def, point, row);
    } else {
        draw_cap_pedestal(dc, graphics, def, point, row);
        draw_sides();
        draw_pile_cap_outline(dc, graphics, cap, point, row, 0, face);
        draw_piles();
    }
}
