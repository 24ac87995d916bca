#include "view/view_painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "app/drawing_resources.h"
#include "app/gdiplus_loader.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "files/fnd_results_file.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/global_params.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "view/contour_cut_drawing.h"
#include "view/contour_ranges.h"
#include "view/deflected_layers.h"
#include "view/design_cut_drawing.h"
#include "view/diaphragm_layer.h"
#include "view/floor_layers.h"
#include "view/fnd_deflected_model.h"
#include "view/drawing_primitives.h"
#include "view/fnd_beam_layer.h"
#include "view/fnd_model_drawing.h"
#include "view/joint_drawing.h"
#include "view/load_dispatch.h"
#include "view/member_diagram_layer.h"
#include "view/pile_layer.h"
#include "view/plate_layer.h"
#include "view/retaining_wall_drawing.h"
#include "view/soil_region_layer.h"
#include "view/project_grid_lines.h"
#include "view/reaction_layer.h"
#include "view/results_choice.h"
#include "view/slab_layer.h"
#include "view/strip_diagrams.h"
#include "view/strip_layer.h"
#include "view/unselected_passes.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;

constexpr COLORREF beam_colour = 0xC80000;

bool frame_program() { return product_variant == variant_2d || product_variant == variant_3d; }

// A static solution of the frame programs that is not an envelope.
bool frame_static_results() { return frame_solution_done && !envelope_solution_done; }

// A deflected shape is due and its results are there.
bool deflected_shape_due(const view_record& v)
{
    const int32_t kind = v.display_options.deflected_kind;
    if (product_variant == variant_fnd)
        return kind == 1 && fnd_results_available;
    return (frame_program() && kind == 1 && frame_static_results()) || (kind == 2 && dynamic_results_available());
}

// A solution whose reactions and corner forces can be drawn.
bool solution_loaded()
{
    return product_variant == variant_fnd ? fnd_results_available != 0 : frame_program() && frame_static_results();
}

// Clips the device, and the translucent fill object when it draws on the screen, to the area.
void clip_to_area(HDC dc, void* graphics, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    IntersectClipRect(dc, left, top, right + 1, bottom + 1);
    if (!graphics || report_to_printer || !gdiplus_ready || !gdiplus.GdipSetClipHrgn)
        return;
    HRGN area = CreateRectRgn(left, top, right + 1, bottom + 1);
    gdiplus.GdipSetClipHrgn(static_cast<GpGraphics*>(graphics), area, Gdiplus::CombineModeReplace);
    DeleteObject(area);
}

// Lifts the clip of the translucent fill object again (the device's is restored with its state).
void unclip_graphics(void* graphics)
{
    if (!graphics || report_to_printer || !gdiplus_ready || !gdiplus.GdipSetClipHrgn)
        return;
    HRGN everything = CreateRectRgn(-1000000, -1000000, 1000000, 1000000);
    gdiplus.GdipSetClipHrgn(static_cast<GpGraphics*>(graphics), everything, Gdiplus::CombineModeReplace);
    DeleteObject(everything);
}

void draw_selected_points(HDC dc, void* graphics, const view_record& v, int32_t bit_field,
                          void (*draw)(HDC, void*, int32_t))
{
    for (int32_t i = 0; (bit_field & 1) && i < fnd_point_count; ++i)
        if (!v.joint_selection || (v.joint_selection[i] & item_selected))
            draw(dc, graphics, i);
}

// The rendered pass: the deflected model, or the model in depth order.
void draw_rendered_pass(HDC dc, void* graphics, const view_record& v)
{
    const display_options_block& o = v.display_options;
    if (deflected_shape_due(v)) {
        if (o.undeflected_shadow) {
            draw_plate_layer(dc, graphics, -1);
            draw_member_layer(dc, -1);
        }
        if (product_variant == variant_fnd)
            render_fnd_deflected_model(dc, graphics);
        else
            draw_deflected_layers(dc, graphics);  // the frame programs' deflected lines until drawn in depth order
        return;
    }
    if (v.grid_shown)
        draw_joints(dc, graphics, -2);
    if (product_variant == variant_fnd) {
        draw_fnd_model(dc, graphics);
        return;
    }
    // Until the frame and floor models are drawn in depth order they are drawn as lines.
    draw_member_layer(dc, -1);
    draw_joints(dc, graphics, -1);
}

void draw_wireframe_pass(HDC dc, void* graphics, const view_record& v)
{
    if (product_variant == variant_floor && v.display_options.show_other_floor == 1) {
        draw_other_floor_beams(dc);
        draw_other_floor_walls(dc);
        draw_other_floor_columns(dc, graphics);
    }
    draw_joints(dc, graphics, -1);
    draw_member_layer(dc, -1);
    draw_plate_layer(dc, graphics, -1);
    draw_deflected_layers(dc, graphics);
    if (product_variant == variant_fnd && v.display_options.deflected_kind == 1 && fnd_results_available &&
        fnd_beam_count > 0)
        draw_fnd_deflected_beam_lines(dc);
}

bool floor_shown(const view_record& v) { return v.floor_index >= 0 && v.floor_index < floor_count; }

}  // namespace

void draw_member_layer(HDC dc, int32_t member)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    if (v.display_options.member_draw == 0)
        return;
    double a[3], b[3];
    if (product_variant == variant_fnd) {
        draw_fnd_beam_lines(dc, member);
        return;
    }
    for (int32_t i = member < 0 ? 0 : member; bm_data && i < member_count && (member < 0 || i == member); ++i) {
        const member_record& m = bm_data[i];
        if (m.i_joint < 1 || m.i_joint > joint_count || m.j_joint < 1 || m.j_joint > joint_count)
            continue;
        // Unselected members belong to the unselected pass.
        if (v.member_selection && !(v.member_selection[i] & item_selected))
            continue;
        const joint_record& s = joint_data[m.i_joint - 1];
        const joint_record& e = joint_data[m.j_joint - 1];
        a[0] = s.x, a[1] = s.y, a[2] = s.z;
        b[0] = e.x, b[1] = e.y, b[2] = e.z;
        draw_model_segment(dc, a, b, beam_colour, 2);
    }
}

void draw_model_segment(HDC dc, const double a[3], const double b[3], COLORREF colour, int32_t width)
{
    double p[3] = {a[0], a[1], a[2]}, q[3] = {b[0], b[1], b[2]};
    if (!clip_segment_to_near_plane(*current_view, p, q))
        return;
    double x1, y1, x2, y2, depth;
    view_picture_pixel(*current_view, p[0], p[1], p[2], &x1, &y1, &depth);
    view_picture_pixel(*current_view, q[0], q[1], q[2], &x2, &y2, &depth);
    int32_t ends[4], hidden = 0;
    clip_view_segment(x1, y1, x2, y2, &ends[0], &ends[1], &ends[2], &ends[3], &hidden);
    if (!hidden)
        draw_view_line(dc, ends[0], ends[1], ends[2], ends[3], colour, width);
}

void paint_model_view(HDC dc, void* graphics, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!dc || !current_view)
        return;
    view_record& v = *current_view;
    display_options_block& o = v.display_options;
    const bool fnd = product_variant == variant_fnd;
    o.results_drawable = results_shown_for_view();
    HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));

    // Every layer clips against the area being painted.
    const int32_t saved[4] = {v.draw_left, v.draw_top, v.draw_right, v.draw_bottom};
    v.draw_left = left, v.draw_top = top, v.draw_right = right, v.draw_bottom = bottom;
    const int saved_dc = SaveDC(dc);
    clip_to_area(dc, graphics, left, top, right, bottom);
    SetBkMode(dc, TRANSPARENT);

    // A printed view is white whatever the screen shows, and the page is not filled.
    const bool black = o.black_background == 1 && !report_to_printer;
    SetBkColor(dc, black ? 0x000000 : 0xFFFFFF);
    if (!report_to_printer) {
        RECT area = {left, top, right + 1, bottom + 1};
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(black ? BLACK_BRUSH : WHITE_BRUSH)));
    }
    // Every layer takes its colours from the set that fits the background; paper is always white.
    set_view_colours(black ? 1 : 0);

    if (product_variant == variant_floor && floor_shown(v))
        draw_floor_diaphragm_regions(dc, -1, -1, 1);
    if (o.show_diaphragms)
        draw_diaphragms(dc, 0);

    // Items left unselected are drawn first; anything else is left for the main pass.
    int32_t left_for_main_pass = 0;
    draw_unselected_solids(dc, &left_for_main_pass);
    draw_unselected_wall_panels(dc, &left_for_main_pass, &v);
    draw_unselected_plates(dc, &left_for_main_pass);
    draw_unselected_members(dc, &left_for_main_pass);
    const bool fnd_slabs_shown = fnd && o.plate_draw > 0 && fnd_slab_count > 0;
    if (fnd) {
        draw_selected_points(dc, graphics, v, o.show_piles, draw_point_pile);
        left_for_main_pass = 1;
        if (fnd_slabs_shown)
            draw_fnd_slabs(dc, graphics, -1, v.plate_color, 1, 1, 0);
        if (fnd_soil_region_count > 0)
            draw_soil_regions(dc, 0);
        if (fnd_strip_count > 0)
            draw_design_strips(dc, 0);
    }
    plate_contour_range();
    if (product_variant == variant_3d)
        solid_contour_range();
    draw_project_grid_lines(dc);
    if (product_variant == variant_floor ? v.floor_index < 0 || v.floor_index >= floor_count
                                         : o.gravity_elements && o.member_draw == 3)
        left_for_main_pass = 1;

    // The main pass: rendered when the options ask for it, otherwise wireframe.
    const bool rendered = o.member_draw > 1 || (product_variant != variant_floor && o.plate_draw > 1) ||
                          (product_variant == variant_3d && o.solid_draw > 1) || (!fnd && o.wall_draw > 1);
    const bool rendered_pass = rendered && left_for_main_pass;
    if (rendered_pass)
        draw_rendered_pass(dc, graphics, v);
    else
        draw_wireframe_pass(dc, graphics, v);
    if (product_variant == variant_floor && floor_shown(v))
        draw_floor_diaphragm_regions(dc, -1, -1, 2);

    if (o.reaction_mask != 0 && solution_loaded())
        draw_reactions(dc);
    if ((frame_program() && o.load_kind > 0) ||
        (product_variant == variant_floor && o.floor_load_kind > 0 && floor_shown(v)) ||
        (fnd && o.fnd_load_kind > 0))
        draw_loads(dc, graphics, -1, -1);
    if (fnd) {
        if (fnd_slabs_shown)
            draw_fnd_slabs(dc, graphics, -1, v.plate_color, 1, 1, 1);
        if (fnd_soil_region_count > 0)
            draw_soil_regions(dc, 1);
        if (fnd_strip_count > 0) {
            draw_design_strips(dc, 1);
            draw_strip_diagrams(dc, -1);
        }
        draw_selected_points(dc, graphics, v, o.show_pedestals, draw_pedestals);
        // Walls shown rendered in the rendered pass are drawn by the foundation model itself.
        const bool walls_in_model = rendered_pass && !deflected_shape_due(v) && (o.show_retaining_walls & 3) == 3;
        if (fnd_retaining_wall_count > 0 && !walls_in_model && (o.show_retaining_walls & 1))
            draw_retaining_walls(dc, v);
        draw_design_cuts(dc);
    }
    if (o.member_diagram != 0 && frame_program() && frame_solution_done)
        draw_member_diagrams(dc, -1);
    if (o.show_diaphragms)
        draw_diaphragms(dc, 1);
    draw_contour_cut(dc);

    unclip_graphics(graphics);
    RestoreDC(dc, saved_dc);
    v.draw_left = saved[0], v.draw_top = saved[1], v.draw_right = saved[2], v.draw_bottom = saved[3];

    if (report_to_printer && o.show_axes == 1) {
        HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
        const int32_t side = static_cast<int32_t>(axes_window_size * print_line_scale);
        Rectangle(dc, v.draw_left, v.draw_top, v.draw_left + side, v.draw_top + side);
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        const int32_t centre = static_cast<int32_t>(0.5 * print_line_scale * axes_window_size);
        draw_global_axes(dc, v.draw_left + centre, v.draw_top + centre, axes_window_size);
    }
    SetCursor(cursor ? cursor : LoadCursor(nullptr, IDC_ARROW));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

namespace {

struct axis_point {
    int32_t x, y;
    double depth;
};

axis_point project_axis_point(double x, double y, double z)
{
    double u = 0.0, w = 0.0, depth = 0.0;
    world_to_screen(x, y, z, &u, &w, &depth);
    auto round = [](double t) { return static_cast<int32_t>(t < 0.0 ? t - 0.5 : t + 0.5); };
    return {round(u), round(w), depth};
}

void fill_square(HDC dc, const axis_point& a, const axis_point& b, const axis_point& c, const axis_point& d,
                 HBRUSH brush, HPEN pen)
{
    const POINT corners[4] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}};
    HGDIOBJ old_brush = SelectObject(dc, brush);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    Polygon(dc, corners, 4);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
}

void end_dot(HDC dc, const axis_point& p, int32_t radius, HBRUSH brush)
{
    HGDIOBJ old = SelectObject(dc, brush);
    Ellipse(dc, p.x - radius, p.y - radius, p.x + radius, p.y + radius);
    SelectObject(dc, old);
}

}  // namespace

void draw_global_axes(HDC dc, int32_t x, int32_t y, int32_t size)
{
    if (!current_view)
        return;
    const bool printing = report_to_printer != 0;
    const double d = printing ? print_line_scale : 1.0;
    if (printing)
        size = static_cast<int32_t>(size * print_line_scale);
    const int32_t end_radius = static_cast<int32_t>(2 * d), corner_radius = static_cast<int32_t>(3 * d);
    const bool black = current_view->display_options.black_background == 1 && !printing;
    const bool foundation = product_variant == variant_fnd;
    const double axis = 0.4 * size, side = 0.6 * axis;

    // Origin, the three axis ends, then the square corners.
    axis_point p[11] = {
        project_axis_point(0, 0, 0),          project_axis_point(axis, 0, 0),       project_axis_point(0, axis, 0),
        project_axis_point(0, 0, axis),       project_axis_point(side, 0, 0),       project_axis_point(side, side, 0),
        project_axis_point(0, side, 0),       project_axis_point(0, 0, side),       project_axis_point(side, 0, side),
        project_axis_point(0, side, side),    project_axis_point(side, side, side),
    };
    int32_t min_x = p[0].x, max_x = p[0].x, min_y = p[0].y, max_y = p[0].y;
    for (const axis_point& q : p) {
        min_x = std::min(min_x, q.x), max_x = std::max(max_x, q.x);
        min_y = std::min(min_y, q.y), max_y = std::max(max_y, q.y);
    }
    const int32_t shift_x = x - (min_x + (max_x - min_x) / 2), shift_y = y - (min_y + (max_y - min_y) / 2);
    for (axis_point& q : p)
        q.x += shift_x, q.y += shift_y;
    const axis_point &o = p[0], &ex = p[1], &ey = p[2], &ez = p[3];
    const axis_point &sx = p[4], &sxy = p[5], &sy = p[6], &sz = p[7], &sxz = p[8], &syz = p[9], &sxyz = p[10];

    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(black ? WHITE_PEN : BLACK_PEN));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(black ? BLACK_BRUSH : WHITE_BRUSH));
    Rectangle(dc, x - size / 2, y - size / 2, x + size / 2 - 2, y + size / 2 - 2);

    HBRUSH back = CreateSolidBrush(printing ? 0xFFFFFF : 0xFF0000);
    HBRUSH front = CreateSolidBrush(printing ? 0xC0C0C0 : 0xFF00FF);
    HBRUSH dot = CreateSolidBrush(black ? 0x00FF00 : 0x008000);
    HBRUSH yellow = CreateSolidBrush(0x00FFFF);
    HPEN black_pen = CreatePen(PS_SOLID, 0, 0x000000);
    HPEN grey_pen = CreatePen(PS_SOLID, 0, printing ? 0x000000 : 0x808080);
    HPEN axis_pen = CreatePen(PS_SOLID, 0, black ? 0xFFFFFF : 0x000000);

    // The squares behind the axes first, those in front last.
    auto squares = [&](HBRUSH brush, bool behind) {
        auto farther = [behind](double a, double b) { return behind ? a > b : a < b; };
        if (!foundation && farther(o.depth, ez.depth))
            fill_square(dc, o, sx, sxy, sy, brush, black_pen);
        if (!foundation && farther(o.depth, ex.depth))
            fill_square(dc, o, sy, syz, sz, brush, black_pen);
        if (farther(o.depth, ey.depth))
            fill_square(dc, o, sx, sxz, sz, brush, black_pen);
    };
    squares(back, true);

    // The program's shared bold font; a view drawn before the drawing objects exist makes its own.
    HFONT own_font =
        bold_fonts[0] ? nullptr : CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, own_font ? own_font : bold_fonts[0]);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, black ? 0x00FF00 : 0x000000);
    auto draw_axis = [&](const axis_point& end, const char* label) {
        HGDIOBJ previous = SelectObject(dc, axis_pen);
        MoveToEx(dc, o.x, o.y, nullptr);
        LineTo(dc, end.x, end.y);
        SelectObject(dc, previous);
        end_dot(dc, end, end_radius, dot);
        const bool right = end.x >= o.x, above = end.y <= o.y;
        const int32_t lx = end.x + static_cast<int32_t>((right ? 4 : -10) * d);
        const int32_t ly = end.y + static_cast<int32_t>((above ? -10 : 2) * d);
        TextOut(dc, lx, ly, label, 1);
    };
    if (!foundation)
        draw_axis(ey, "Y");
    draw_axis(ex, "X");
    draw_axis(ez, "Z");
    if (!foundation) {
        HGDIOBJ previous = SelectObject(dc, grey_pen);
        for (const axis_point* q : {&sxy, &sxz, &syz}) {
            MoveToEx(dc, q->x, q->y, nullptr);
            LineTo(dc, sxyz.x, sxyz.y);
        }
        SelectObject(dc, previous);
        end_dot(dc, sxyz, corner_radius, yellow);
    }
    squares(front, false);

    SelectObject(dc, old_font);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(back), static_cast<HGDIOBJ>(front), static_cast<HGDIOBJ>(dot),
                           static_cast<HGDIOBJ>(yellow), static_cast<HGDIOBJ>(black_pen),
                           static_cast<HGDIOBJ>(grey_pen), static_cast<HGDIOBJ>(axis_pen)})
        DeleteObject(object);
    if (own_font)
        DeleteObject(own_font);
}
