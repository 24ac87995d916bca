#include "view/member_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/product_variant.h"
#include "model/small_geometry.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"
#include "view/point_projection.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;
constexpr double pile_or_pedestal_mark = -99.0;

// One end of a piece as the shape routines see it: its model point and its picture pixel.
struct piece_end {
    double at[3];
    double px, py, depth;
};

struct solid_piece {
    piece_end first, second;
    const double* x;
    const double* y;
    const double* z;
    bool start_cap, end_cap;
};

struct corner_pixel {
    int32_t x, y;
    double depth;
};

void project(piece_end& e)
{
    model_to_view(e.at[0], e.at[1], e.at[2], &e.px, &e.py, &e.depth);
}

// The pixel and depth of the point (y, z) of the section placed at one end.
corner_pixel section_corner(const piece_end& e, const solid_piece& p, double y, double z)
{
    double x, py, depth;
    model_to_view(e.at[0] + y * p.y[0] + z * p.z[0], e.at[1] + y * p.y[1] + z * p.z[1],
                  e.at[2] + y * p.y[2] + z * p.z[2], &x, &py, &depth);
    return {static_cast<int32_t>(x), static_cast<int32_t>(py), depth};
}

double member_opacity()
{
    const double opacity = (100.0 - current_view->display_options.member_transparency) / 100.0;
    return opacity > 0.95 ? 1.0 : opacity < 0.05 ? 0.0 : opacity;
}

void line_between(HDC dc, const corner_pixel& a, const corner_pixel& b, COLORREF colour)
{
    draw_view_line(dc, a.x, a.y, b.x, b.y, colour, 0);
}

// A flat face of the swept section: two outline points, taken at both ends.
struct face {
    double y1, z1, y2, z2;
    COLORREF colour;
    int32_t id;
    corner_pixel a1, b1, a2, b2;  // first end: a1 b1; second end: a2 b2
    double depth;
};

void place_face(face& f, const solid_piece& p)
{
    f.a1 = section_corner(p.first, p, f.y1, f.z1);
    f.b1 = section_corner(p.first, p, f.y2, f.z2);
    f.a2 = section_corner(p.second, p, f.y1, f.z1);
    f.b2 = section_corner(p.second, p, f.y2, f.z2);
    f.depth = (f.a1.depth + f.b1.depth + f.a2.depth + f.b2.depth) / 4.0;
}

// Farthest first by a selection sort, the first of equal depths found taken first: the order
// among faces at one depth decides which of them stays visible.
template <typename T>
void sort_far_to_near(std::vector<T>& faces)
{
    const int32_t n = static_cast<int32_t>(faces.size());
    std::vector<double> depths(faces.size());
    std::vector<int32_t> order(faces.size());
    for (int32_t i = 0; i < n; ++i)
        depths[i] = faces[i].depth, order[i] = i;
    max_sort_with_index(n, depths.data(), order.data());
    std::vector<T> sorted;
    sorted.reserve(faces.size());
    for (const int32_t i : order)
        sorted.push_back(faces[i]);
    faces.swap(sorted);
}

void paint_face(HDC dc, void* graphics, const face& f, double opacity, bool start_cap)
{
    if (opacity > 0.0) {
        const int32_t xs[4] = {f.a1.x, f.b1.x, f.b2.x, f.a2.x};
        const int32_t ys[4] = {f.a1.y, f.b1.y, f.b2.y, f.a2.y};
        fill_quad(dc, graphics, xs, ys, f.colour, opacity);
    }
    line_between(dc, f.a1, f.a2, clr_solid_outline);
    line_between(dc, f.b1, f.b2, clr_solid_outline);
    if (start_cap)
        line_between(dc, f.a1, f.b1, clr_solid_outline);
}

// Moves the outline so that the extreme the placement code names lies on the member line.
void place_by_top_code(int32_t code, double y_min, double y_max, double z_min, double z_max, double* dy, double* dz)
{
    *dy = *dz = 0.0;
    switch (code) {
    case 1: *dy = -y_max; break;
    case 2: *dy = -y_min; break;
    case 3: *dz = -z_max; break;
    case 4: *dz = -z_min; break;
    default: break;
    }
}

// Ply boundaries: n - 1 lines joining the points at i/n of the edges a -> b and c -> d.
void draw_ply_lines(HDC dc, int32_t plies, const corner_pixel& a, const corner_pixel& b, const corner_pixel& c,
                    const corner_pixel& d)
{
    for (int32_t i = 1; i < plies; ++i)
        draw_view_line(dc, a.x + (b.x - a.x) * i / plies, a.y + (b.y - a.y) * i / plies,
                       c.x + (d.x - c.x) * i / plies, c.y + (d.y - c.y) * i / plies, clr_solid_outline, 0);
}

// The y and z spans of a section of depth d and width b: by fixed shares of d and b about the
// member line (y_share of d above it), or by the fibre distances when the record asks for them.
struct section_span {
    double y_lo, y_hi, z_lo, z_hi;
};

section_span span_of(const double* s, double y_share, double z_share)
{
    const double d = s[0], b = s[1];
    if (s[member_section_placement] >= 0.0) {
        const double fy = s[member_section_fibre_neg_y], fz = s[member_section_fibre_neg_z];
        return {-fy, d - fy, -fz, b - fz};
    }
    return {(y_share - 1.0) * d, y_share * d, (z_share - 1.0) * b, z_share * b};
}

// Rectangular bar: the two nearest of the four sides, and the end face; a bar of several plies
// shows their boundaries on its faces normal to local y and on its end face.
void render_rectangular_bar(HDC dc, void* graphics, const solid_piece& p, const double* section, COLORREF face_colour,
                            COLORREF side_colour)
{
    const section_span r = span_of(section, 0.5, 0.5);
    double dy, dz;
    place_by_top_code(static_cast<int32_t>(section[member_section_top_code]), r.y_lo, r.y_hi, r.z_lo, r.z_hi, &dy,
                      &dz);
    const int32_t plies = static_cast<int32_t>(section[member_section_plies]);
    const double opacity = member_opacity();
    const COLORREF side = opacity < 1.0 ? face_colour : side_colour;
    const double y0 = r.y_lo + dy, y1 = r.y_hi + dy, z0 = r.z_lo + dz, z1 = r.z_hi + dz;
    std::vector<face> faces = {
        {y1, z0, y1, z1, face_colour, 0, {}, {}, {}, {}, 0.0},
        {y0, z0, y0, z1, face_colour, 1, {}, {}, {}, {}, 0.0},
        {y0, z0, y1, z0, side, 2, {}, {}, {}, {}, 0.0},
        {y0, z1, y1, z1, side, 3, {}, {}, {}, {}, 0.0},
    };
    for (face& f : faces)
        place_face(f, p);
    sort_far_to_near(faces);
    for (size_t i = 2; i < faces.size(); ++i) {
        const face& f = faces[i];
        paint_face(dc, graphics, f, opacity, p.start_cap);
        if (f.id <= 1)
            draw_ply_lines(dc, plies, f.a1, f.b1, f.a2, f.b2);
    }
    if (!p.end_cap)
        return;
    const corner_pixel c[4] = {section_corner(p.second, p, y0, z0), section_corner(p.second, p, y0, z1),
                               section_corner(p.second, p, y1, z1), section_corner(p.second, p, y1, z0)};
    if (opacity > 0.0) {
        const int32_t xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x};
        const int32_t ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
        fill_quad(dc, graphics, xs, ys, face_colour, opacity);
    }
    for (int32_t k = 0; k < 4; ++k)
        line_between(dc, c[k], c[(k + 1) % 4], clr_solid_outline);
    draw_ply_lines(dc, plies, c[0], c[1], c[3], c[2]);
}

// Concrete beam: a web with an optional flange on each side at its top. Faces: 1 top, 2 and 4
// the web faces, 3 the web bottom, 5 and 7 the flanges' outer edges, 6 and 8 their undersides.
void render_concrete_beam(HDC dc, void* graphics, const solid_piece& p, const double* section, COLORREF colour)
{
    const double h = section[0], w = section[1] / 2;
    const double fw1 = section[2] > 0.0001 ? section[2] : 0.0, ft1 = fw1 > 0.0 ? section[3] : 0.0;
    const double fw2 = section[4] > 0.0001 ? section[4] : 0.0, ft2 = fw2 > 0.0 ? section[5] : 0.0;
    double dy, dz;
    place_by_top_code(static_cast<int32_t>(section[member_section_top_code]), -h / 2, h / 2, -w, w, &dy, &dz);
    const double top = h / 2 + dy, bottom = -h / 2 + dy, left = -w + dz, right = w + dz;
    const double outer_left = left - fw1, outer_right = right + fw2;
    const double opacity = member_opacity();
    // Translucent members are one colour; the concrete pair is one colour anyway.
    std::vector<face> faces = {
        {top, outer_left, top, outer_right, colour, 1, {}, {}, {}, {}, 0.0},
        {bottom, left, top - ft1, left, colour, 2, {}, {}, {}, {}, 0.0},
        {bottom, left, bottom, right, colour, 3, {}, {}, {}, {}, 0.0},
        {bottom, right, top - ft2, right, colour, 4, {}, {}, {}, {}, 0.0},
    };
    if (fw1 > 0.0) {
        faces.push_back({top - ft1, outer_left, top, outer_left, colour, 5, {}, {}, {}, {}, 0.0});
        faces.push_back({top - ft1, outer_left, top - ft1, left, colour, 6, {}, {}, {}, {}, 0.0});
    }
    if (fw2 > 0.0) {
        faces.push_back({top - ft2, outer_right, top, outer_right, colour, 7, {}, {}, {}, {}, 0.0});
        faces.push_back({top - ft2, right, top - ft2, outer_right, colour, 8, {}, {}, {}, {}, 0.0});
    }
    for (face& f : faces)
        place_face(f, p);
    // The top's depth is that of the nearest-lying of the web top and the flange tops.
    auto top_depth = [&](double z0, double z1) {
        face t{top, z0, top, z1, colour, 0, {}, {}, {}, {}, 0.0};
        place_face(t, p);
        return t.depth;
    };
    double top_key = top_depth(left, right);
    if (fw1 > 0.0)
        top_key = std::max(top_key, top_depth(outer_left, left));
    if (fw2 > 0.0)
        top_key = std::max(top_key, top_depth(right, outer_right));
    faces[0].depth = top_key;
    sort_far_to_near(faces);
    auto position = [&](int32_t id) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].id == id)
                return static_cast<int32_t>(i);
        return -1;
    };
    std::vector<bool> dropped(faces.size(), false);
    auto drop_farther = [&](int32_t a, int32_t b) {
        const int32_t i = position(a), j = position(b);
        if (i >= 0 && j >= 0)
            dropped[std::min(i, j)] = true;
    };
    if (fw1 > 0.0 && fw2 > 0.0)
        drop_farther(5, 7);
    drop_farther(2, 4);
    int32_t decider = 0;
    for (int32_t i = static_cast<int32_t>(faces.size()) - 1; i >= 0 && !decider; --i)
        if (faces[i].id == 1 || faces[i].id == 3 || faces[i].id == 6 || faces[i].id == 8)
            decider = faces[i].id;
    for (size_t i = 0; i < faces.size(); ++i) {
        const int32_t id = faces[i].id;
        if (decider == 1 ? (id == 3 || id == 6 || id == 8) : id == 1)
            dropped[i] = true;
    }
    for (size_t i = 0; i < faces.size(); ++i)
        if (!dropped[i])
            paint_face(dc, graphics, faces[i], opacity, p.start_cap);
    if (!p.end_cap)
        return;
    auto fill_rect = [&](double y0, double y1, double z0, double z1) {
        if (opacity <= 0.0)
            return;
        const corner_pixel c[4] = {section_corner(p.second, p, y0, z0), section_corner(p.second, p, y0, z1),
                                   section_corner(p.second, p, y1, z1), section_corner(p.second, p, y1, z0)};
        const int32_t xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x};
        const int32_t ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
        fill_quad(dc, graphics, xs, ys, colour, opacity);
    };
    fill_rect(bottom, top, left, right);
    if (fw1 > 0.0)
        fill_rect(top - ft1, top, outer_left, left);
    if (fw2 > 0.0)
        fill_rect(top - ft2, top, right, outer_right);
    // The whole T or L outline as one closed line.
    std::vector<std::array<double, 2>> outline = {{bottom, left}, {bottom, right}};
    if (fw2 > 0.0) {
        outline.push_back({top - ft2, right});
        outline.push_back({top - ft2, outer_right});
    }
    outline.push_back({top, outer_right});
    outline.push_back({top, outer_left});
    if (fw1 > 0.0) {
        outline.push_back({top - ft1, outer_left});
        outline.push_back({top - ft1, left});
    }
    for (size_t k = 0; k < outline.size(); ++k) {
        const auto& a = outline[k];
        const auto& b = outline[(k + 1) % outline.size()];
        line_between(dc, section_corner(p.second, p, a[0], a[1]), section_corner(p.second, p, b[0], b[1]),
                     clr_solid_outline);
    }
}

int32_t round_away(double v) { return static_cast<int32_t>(v < 0.0 ? v - 0.5 : v + 0.5); }

// Round bar or pipe, drawn in screen space: a body between the two end ellipses.
void render_round_member(HDC dc, void* graphics, const solid_piece& p, const double* section, bool solid,
                         COLORREF face_colour, COLORREF side_colour)
{
    const view_record& v = *current_view;
    const double dx = p.second.px - p.first.px, dy = p.second.py - p.first.py;
    const double length = std::hypot(dx, dy);
    const double ux = length < 1e-8 ? 1.0 : dx / length, uy = length < 1e-8 ? 0.0 : -dy / length;
    const double opacity = member_opacity();
    const double diameter = section[0];
    const double radius = diameter * v.scale / 2.0;
    const double c = std::fabs(v.view_dir_x * p.x[0] + v.view_dir_y * p.x[1] + v.view_dir_z * p.x[2]) * diameter * v.scale;
    const int32_t x1 = static_cast<int32_t>(p.first.px), y1 = static_cast<int32_t>(p.first.py);
    const int32_t x2 = static_cast<int32_t>(p.second.px), y2 = static_cast<int32_t>(p.second.py);
    const int32_t sx = round_away(uy * radius), sy = round_away(ux * radius);
    const corner_pixel f0{x1 - sx, y1 - sy, 0}, f12{x1 + sx, y1 + sy, 0};
    const corner_pixel s0{x2 - sx, y2 - sy, 0}, s12{x2 + sx, y2 + sy, 0};
    const bool translucent_layers = graphics && !report_to_printer;
    if (c < 0.00001) {
        if (opacity > 0.0) {
            const int32_t xs[4] = {f0.x, f12.x, s12.x, s0.x};
            const int32_t ys[4] = {f0.y, f12.y, s12.y, s0.y};
            for (int32_t pass = 0; pass < (translucent_layers ? 2 : 1); ++pass)
                fill_quad(dc, graphics, xs, ys, face_colour, opacity);
        }
        if (p.start_cap)
            line_between(dc, f0, f12, clr_solid_outline);
        line_between(dc, f0, s0, clr_solid_outline);
        line_between(dc, f12, s12, clr_solid_outline);
        if (p.end_cap)
            line_between(dc, s0, s12, clr_solid_outline);
        return;
    }
    static const double shares[13] = {-1, -0.9375, -0.875, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 0.875, 0.9375, 1};
    // Ellipse points 0 to 12 on the +n side, 13 to 23 back on the -n side.
    auto ellipse = [&](int32_t cx, int32_t cy, int32_t xs[24], int32_t ys[24]) {
        for (int32_t i = 0; i < 24; ++i) {
            const double share = i <= 12 ? shares[i] : shares[24 - i];
            const double s = share * radius;
            const double n = (i <= 12 ? 1.0 : -1.0) * std::sqrt(std::max(0.0, 1.0 - share * share)) * c / 2.0;
            xs[i] = cx + round_away(uy * s + ux * n);
            ys[i] = cy + round_away(ux * s - uy * n);
        }
    };
    int32_t ax[24], ay[24], bx[24], by[24];
    ellipse(x1, y1, ax, ay);
    ellipse(x2, y2, bx, by);
    std::vector<int32_t> px, py;
    for (int32_t i = 12; i <= 23; ++i)
        px.push_back(bx[i]), py.push_back(by[i]);
    px.push_back(bx[0]), py.push_back(by[0]);
    px.push_back(ax[0]), py.push_back(ay[0]);
    for (int32_t i = 23; i >= 12; --i)
        px.push_back(ax[i]), py.push_back(ay[i]);
    const int32_t fills = opacity > 0.0 ? (translucent_layers ? 2 : 1) : 0;
    for (int32_t pass = 0; pass < fills; ++pass)
        draw_filled_polygon(dc, graphics, px.data(), py.data(), face_colour, opacity, static_cast<int32_t>(px.size()));
    if (p.start_cap) {
        draw_view_line(dc, bx[0], by[0], ax[0], ay[0], clr_solid_outline, 0);
        draw_view_line(dc, ax[0], ay[0], ax[23], ay[23], clr_solid_outline, 0);
        for (int32_t i = 23; i > 12; --i)
            draw_view_line(dc, ax[i], ay[i], ax[i - 1], ay[i - 1], clr_solid_outline, 0);
        draw_view_line(dc, ax[12], ay[12], bx[12], by[12], clr_solid_outline, 0);
    }
    if (p.end_cap) {
        for (int32_t pass = 0; pass < fills; ++pass)
            draw_filled_polygon(dc, graphics, bx, by, solid ? face_colour : side_colour, opacity, 24);
        for (int32_t i = 0; i < 24; ++i)
            draw_view_line(dc, bx[i], by[i], bx[(i + 1) % 24], by[(i + 1) % 24], clr_solid_outline, 0);
    }
    draw_view_line(dc, ax[0], ay[0], bx[0], by[0], clr_solid_outline, 0);
    draw_view_line(dc, ax[12], ay[12], bx[12], by[12], clr_solid_outline, 0);
}

// A section outline swept between the ends: each face joins one outline segment at the first
// end to the same segment at the second end; `edges` says which long edges it draws (1 the
// first point's, 2 the second's), so that a flange half draws its tip and the web the junctions.
struct swept_face {
    double y1, z1, y2, z2;      // first end
    double sy1, sz1, sy2, sz2;  // second end
    bool side;
    int32_t edges;
};

swept_face uniform_face(double y1, double z1, double y2, double z2, bool side, int32_t edges = 3)
{
    return {y1, z1, y2, z2, y1, z1, y2, z2, side, edges};
}

void render_swept_outline(HDC dc, void* graphics, const solid_piece& p, const std::vector<swept_face>& outline,
                          COLORREF face_colour, COLORREF side_colour)
{
    const double opacity = member_opacity();
    struct placed {
        const swept_face* f;
        corner_pixel a1, b1, a2, b2;
        double depth;
    };
    std::vector<placed> faces;
    for (const swept_face& f : outline) {
        placed q{&f, section_corner(p.first, p, f.y1, f.z1), section_corner(p.first, p, f.y2, f.z2),
                 section_corner(p.second, p, f.sy1, f.sz1), section_corner(p.second, p, f.sy2, f.sz2), 0.0};
        q.depth = (q.a1.depth + q.b1.depth + q.a2.depth + q.b2.depth) / 4.0;
        faces.push_back(q);
    }
    sort_far_to_near(faces);
    for (const placed& q : faces) {
        if (opacity > 0.0) {
            const int32_t xs[4] = {q.a1.x, q.b1.x, q.b2.x, q.a2.x};
            const int32_t ys[4] = {q.a1.y, q.b1.y, q.b2.y, q.a2.y};
            fill_quad(dc, graphics, xs, ys, q.f->side && opacity >= 1.0 ? side_colour : face_colour, opacity);
        }
        if (q.f->edges & 1)
            line_between(dc, q.a1, q.a2, clr_solid_outline);
        if (q.f->edges & 2)
            line_between(dc, q.b1, q.b2, clr_solid_outline);
        if (p.start_cap)
            line_between(dc, q.a1, q.b1, clr_solid_outline);
    }
    if (p.end_cap)
        for (const placed& q : faces)
            line_between(dc, q.a2, q.b2, clr_solid_outline);
}

// Moves every point of the outline by the placement code of the section record.
void place_outline(std::vector<swept_face>& outline, int32_t code)
{
    double y_min = 1e300, y_max = -1e300, z_min = 1e300, z_max = -1e300;
    for (const swept_face& f : outline)
        for (const auto& [y, z] : {std::array<double, 2>{f.y1, f.z1}, std::array<double, 2>{f.y2, f.z2}}) {
            y_min = std::min(y_min, y), y_max = std::max(y_max, y);
            z_min = std::min(z_min, z), z_max = std::max(z_max, z);
        }
    double dy, dz;
    place_by_top_code(code, y_min, y_max, z_min, z_max, &dy, &dz);
    for (swept_face& f : outline) {
        f.y1 += dy, f.y2 += dy, f.sy1 += dy, f.sy2 += dy;
        f.z1 += dz, f.z2 += dz, f.sz1 += dz, f.sz2 += dz;
    }
}

// An I outline of depth d with top flange width bt and bottom flange width bb.
void i_faces(std::vector<swept_face>& out, double d, double bt, double bb)
{
    out.push_back(uniform_face(d / 2, -bt / 2, d / 2, 0, false, 1));
    out.push_back(uniform_face(d / 2, 0, d / 2, bt / 2, false, 2));
    out.push_back(uniform_face(-d / 2, -bb / 2, -d / 2, 0, false, 1));
    out.push_back(uniform_face(-d / 2, 0, -d / 2, bb / 2, false, 2));
    out.push_back(uniform_face(d / 2, 0, -d / 2, 0, true, 3));
}

// The steel, wood and aluminum families drawn by their outline; false for a shape not drawn so.
bool steel_family_outline(int32_t shape, const double* s, std::vector<swept_face>& out)
{
    const double d = s[0], b = s[1];
    switch (shape) {
    case 1: case 450: case 451: i_faces(out, d, b, b); return true;
    case 91: {
        // Each end its own depth and flange widths: depth, top width, then the second end's, then
        // the bottom widths of both ends.
        std::vector<swept_face> first, second;
        i_faces(first, s[0], s[1], s[4]);
        i_faces(second, s[2], s[3], s[5]);
        for (size_t k = 0; k < first.size(); ++k) {
            swept_face f = first[k];
            f.sy1 = second[k].y1, f.sz1 = second[k].z1, f.sy2 = second[k].y2, f.sz2 = second[k].z2;
            out.push_back(f);
        }
        return true;
    }
    case 2: case 461:
        out.push_back(uniform_face(d / 2, -b / 2, d / 2, b / 2, false));
        out.push_back(uniform_face(-d / 2, -b / 2, -d / 2, b / 2, false));
        out.push_back(uniform_face(-d / 2, -b / 2, d / 2, -b / 2, true));
        out.push_back(uniform_face(-d / 2, b / 2, d / 2, b / 2, true));
        return true;
    case 4: case 459: case 200: {
        const section_span r = span_of(s, 0.5, 0.5);
        out.push_back(uniform_face(r.y_hi, r.z_lo, r.y_hi, r.z_hi, false));
        out.push_back(uniform_face(r.y_lo, r.z_lo, r.y_lo, r.z_hi, false));
        out.push_back(uniform_face(r.y_hi, r.z_lo, r.y_lo, r.z_lo, true));
        return true;
    }
    case 5: case 453: {
        const section_span r = span_of(s, 0.2, 0.5);
        out.push_back(uniform_face(r.y_hi, r.z_lo, r.y_hi, 0, false, 1));
        out.push_back(uniform_face(r.y_hi, 0, r.y_hi, r.z_hi, false, 2));
        out.push_back(uniform_face(r.y_hi, 0, r.y_lo, 0, true, 3));
        return true;
    }
    case 6: case 458: {
        const section_span r = span_of(s, 0.2, 0.5);
        for (double sign : {-1.0, 1.0}) {
            out.push_back(uniform_face(r.y_hi, sign * 0.5 * b, r.y_hi, sign * 0.1 * b, false));
            out.push_back(uniform_face(r.y_hi, sign * 0.1 * b, r.y_lo, sign * 0.1 * b, true));
        }
        return true;
    }
    case 7: case 457: {
        const section_span r = span_of(s, 0.8, 0.8);
        out.push_back(uniform_face(r.y_lo, r.z_lo, r.y_lo, r.z_hi, false));
        out.push_back(uniform_face(r.y_hi, r.z_lo, r.y_lo, r.z_lo, true));
        return true;
    }
    default: return false;
    }
}

// The arbitrary section: two plates crossing on the member line out to its fibre distances, each
// at most 24 inches from it.
void arbitrary_outline(const double* s, std::vector<swept_face>& out)
{
    const double reach = 24.0 / (length_unit_factor > 0.0 ? length_unit_factor : 1.0);
    auto tip = [&](int32_t slot) { return std::min(s[slot], reach); };
    out.push_back(uniform_face(0, 0, 0, -tip(member_section_fibre_neg_z), false));
    out.push_back(uniform_face(0, 0, 0, tip(member_section_fibre_pos_z), false));
    out.push_back(uniform_face(0, 0, tip(member_section_fibre_pos_y), 0, true));
    out.push_back(uniform_face(0, 0, -tip(member_section_fibre_neg_y), 0, true));
}

// A band about two pixels wide along the piece.
void render_flat_member(HDC dc, void* graphics, const solid_piece& p)
{
    const double dx = p.second.px - p.first.px, dy = p.second.py - p.first.py;
    const double length = std::hypot(dx, dy);
    const double ux = length < 1e-8 ? 1.0 : dx / length, uy = length < 1e-8 ? 0.0 : -dy / length;
    const int32_t ox = round_away(uy), oy = round_away(ux);
    const int32_t x1 = static_cast<int32_t>(p.first.px), y1 = static_cast<int32_t>(p.first.py);
    const int32_t x2 = static_cast<int32_t>(p.second.px), y2 = static_cast<int32_t>(p.second.py);
    const double opacity = member_opacity();
    if (opacity > 0.0) {
        const int32_t xs[4] = {x1 - ox, x1 + ox, x2 + ox, x2 - ox};
        const int32_t ys[4] = {y1 - oy, y1 + oy, y2 + oy, y2 - oy};
        fill_quad(dc, graphics, xs, ys, opacity < 1.0 ? clr_solid_unselected : clr_solid_edge, opacity);
    }
    draw_view_line(dc, x1 - ox, y1 - oy, x2 - ox, y2 - oy, clr_solid_outline, 0);
    draw_view_line(dc, x1 + ox, y1 + oy, x2 + ox, y2 + oy, clr_solid_outline, 0);
    if (p.start_cap)
        draw_view_line(dc, x1 - ox, y1 - oy, x1 + ox, y1 + oy, clr_solid_outline, 0);
    if (p.end_cap)
        draw_view_line(dc, x2 - ox, y2 - oy, x2 + ox, y2 + oy, clr_solid_outline, 0);
}

// The piece as a line: thin in a rendered view and in the foundation program, 3 pixels otherwise.
void line_kind(HDC dc, const solid_piece& p, int32_t shape, COLORREF colour)
{
    const int32_t x1 = static_cast<int32_t>(p.first.px), y1 = static_cast<int32_t>(p.first.py);
    const int32_t x2 = static_cast<int32_t>(p.second.px), y2 = static_cast<int32_t>(p.second.py);
    const int32_t display = current_view->display_options.member_draw;
    if (shape == -1) {
        if (display > 2 || product_variant == variant_fnd)
            draw_view_line(dc, x1, y1, x2, y2, colour, 0);
        else
            draw_clipped_line(dc, x1, y1, x2, y2, colour);
        return;
    }
    if (display <= 2) {
        draw_clipped_line(dc, x1, y1, x2, y2, colour);
        return;
    }
    draw_view_line(dc, x1, y1, x2, y2, colour, 2);
    for (const auto& [x, y] : {std::array<int32_t, 2>{x1, y1}, std::array<int32_t, 2>{x2, y2}}) {
        if (shape == -2)
            draw_circle_marker(dc, x, y, 4, colour, 1, 1);
        else
            draw_view_line(dc, x - 4, y, x + 4, y, colour, 2);
    }
}

// The cold-formed, built-up and joist outlines are drawn as their axis until their shape
// routines come.
void cold_formed_axis(HDC dc, const solid_piece& p)
{
    draw_view_line(dc, static_cast<int32_t>(p.first.px), static_cast<int32_t>(p.first.py),
                   static_cast<int32_t>(p.second.px), static_cast<int32_t>(p.second.py), clr_solid_outline, 0);
}

}  // namespace

void draw_member_3d(HDC dc, void* graphics, const double first[3], const double second[3],
                    const double direction[3], const double local_y[3], const double local_z[3], int32_t shape,
                    const double section[member_section_size], double depth_max, double depth_min, COLORREF colour,
                    int32_t joined_ends)
{
    if (!dc || !current_view)
        return;
    solid_piece p{};
    for (int32_t k = 0; k < 3; ++k)
        p.first.at[k] = first[k], p.second.at[k] = second[k];
    p.x = direction, p.y = local_y, p.z = local_z;
    project(p.first);
    project(p.second);
    int32_t ends[4], hidden = 0;
    clip_view_segment(p.first.px, p.first.py, p.second.px, p.second.py, &ends[0], &ends[1], &ends[2], &ends[3],
                      &hidden);
    if (hidden && current_view->display_options.member_draw != 3)
        return;
    const double ds = p.first.depth, de = p.second.depth;
    if ((ds > depth_max && de > depth_max) || (ds < depth_min && de < depth_min))
        return;
    // Ends beyond the depth limits move onto them and lose their caps. The move is made on the
    // model points, so that the section corners are projected where they lie.
    const piece_end start = p.first, end = p.second;
    auto point_at = [&](double t, piece_end& e) {
        for (int32_t k = 0; k < 3; ++k)
            e.at[k] = start.at[k] + t * (end.at[k] - start.at[k]);
        project(e);
    };
    p.start_cap = ds <= depth_max;
    if (!p.start_cap)
        point_at((ds - depth_max) / (ds - de), p.first);
    p.end_cap = de >= depth_min;
    if (!p.end_cap)
        point_at((ds - depth_min) / (ds - de), p.second);
    if (joined_ends & 1)
        p.start_cap = false;
    if (joined_ends & 2)
        p.end_cap = false;

    const double built_up_code = section[member_section_built_up];
    const bool built_up = built_up_code == 1.0 || built_up_code == 2.0;
    const bool fnd_element = product_variant == variant_fnd && section[member_section_wood_kind] == pile_or_pedestal_mark;
    const COLORREF concrete = fnd_element ? clr_fnd_pile_render : clr_render_concrete;
    switch (shape) {
    case -1:
    case -2:
    case -3: line_kind(dc, p, shape, colour); break;
    case 0: render_flat_member(dc, graphics, p); break;
    case 8: render_rectangular_bar(dc, graphics, p, section, clr_solid_unselected, clr_solid_edge); break;
    case 9: render_round_member(dc, graphics, p, section, true, clr_solid_unselected, clr_solid_edge); break;
    case 3: render_round_member(dc, graphics, p, section, false, clr_solid_unselected, clr_solid_edge); break;
    case 250: render_concrete_beam(dc, graphics, p, section, concrete); break;
    case 251: render_round_member(dc, graphics, p, section, true, concrete, concrete); break;
    case 88: {
        const COLORREF wood = section[member_section_wood_kind] > 0.0 ? clr_render_copper : clr_render_brown;
        render_rectangular_bar(dc, graphics, p, section, wood, wood);
        break;
    }
    case 89: render_round_member(dc, graphics, p, section, true, clr_render_brown, clr_render_brown); break;
    case 400: case 410: case 411: case 420:
        render_rectangular_bar(dc, graphics, p, section, clr_render_gold, clr_render_gold);
        break;
    case 454: case 455: case 456:
        render_rectangular_bar(dc, graphics, p, section, clr_render_pale_edge, clr_render_pale);
        break;
    case 460: render_round_member(dc, graphics, p, section, false, clr_render_pale_edge, clr_render_pale); break;
    case 99: {
        std::vector<swept_face> outline;
        arbitrary_outline(section, outline);
        place_outline(outline, static_cast<int32_t>(section[member_section_top_code]));
        render_swept_outline(dc, graphics, p, outline, RGB(0x97, 0xD2, 0x3E), RGB(0xD1, 0xEB, 0xAB));
        break;
    }
    case 4: case 200: case 459:
        if (built_up) {
            cold_formed_axis(dc, p);
            break;
        }
        [[fallthrough]];
    case 1: case 2: case 5: case 6: case 7: case 91:
    case 450: case 451: case 453: case 457: case 458: case 461: {
        std::vector<swept_face> outline;
        steel_family_outline(shape, section, outline);
        if (shape != 91)
            place_outline(outline, static_cast<int32_t>(section[member_section_top_code]));
        const bool aluminum = shape >= 450;
        const bool cold_formed = shape == 200;
        render_swept_outline(dc, graphics, p, outline,
                             aluminum ? clr_render_pale_edge : cold_formed ? clr_render_teal : clr_solid_unselected,
                             aluminum ? clr_render_pale : cold_formed ? clr_render_cyan : clr_solid_edge);
        break;
    }
    case 201: case 202: case 203: case 204: case 205: case 206: case 207:
    case 300: case 301: case 302: case 303: case 304: case 305: case 452: cold_formed_axis(dc, p); break;
    default: break;  // 252, 253 and unknown shapes draw nothing
    }
}
