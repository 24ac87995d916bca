#include "view/joint_drawing.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "platform/gdi.h"
#include "view/drawing_grid_points.h"
#include "view/drawing_primitives.h"
#include "view/footing_layer.h"
#include "view/pile_layer.h"
#include "view/point_projection.h"
#include "view/results_choice.h"
#include "view/support_symbols.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_fnd = 3;
constexpr int32_t generated_point = 4;

double scale() { return print_line_scale; }

int32_t truncated(double value) { return static_cast<int32_t>(value); }

uint8_t selection_of(const view_record& v, int32_t joint)
{
    return v.joint_selection ? v.joint_selection[joint] : item_selected;
}

const floor_plan* shown_floor(const view_record& v)
{
    if (v.floor_index < 0 || v.floor_index >= floor_count || v.floor_index >= floor_table_capacity)
        return nullptr;
    return floor_plan_table[v.floor_index];
}

int32_t joint_total(const view_record& v)
{
    switch (product_variant) {
    case variant_fnd: return fnd_point_count;
    case variant_floor: {
        const floor_plan* plan = shown_floor(v);
        return plan ? plan->point_count : 0;
    }
    }
    return joint_data ? joint_count : 0;
}

bool generated(int32_t joint) { return product_variant == variant_fnd && fnd_points[joint].point_kind == generated_point; }

// The node circle's box: (x - 2s, y - 2s) to (x + 3s, y + 3s).
void node_circle(HDC dc, int32_t x, int32_t y, HPEN pen, HBRUSH brush)
{
    const double s = scale();
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    Ellipse(dc, x - truncated(2 * s), y - truncated(2 * s), x + truncated(3 * s), y + truncated(3 * s));
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

bool joints_shown(const view_record& v)
{
    if (product_variant == variant_floor)
        return v.display_options.point_display & 1;
    return v.display_options.show_joints != 0;
}

// The text of a selected joint, or "" when the view shows none: numbers "%-5d" or labels.
void node_text(const view_record& v, int32_t joint, char* out, size_t size)
{
    out[0] = '\0';
    bool numbers = false, labels = false;
    if (product_variant == variant_floor) {
        labels = v.display_options.point_display & 2;
        numbers = !labels && (v.display_options.point_display & 4);
    } else {
        numbers = v.display_options.joint_labels == 1;
        labels = v.display_options.joint_labels == 2;
    }
    if (numbers) {
        std::snprintf(out, size, "%-5d", joint + 1);
        return;
    }
    if (!labels)
        return;
    const char* label = "";
    if (product_variant == variant_fnd)
        label = fnd_points[joint].label;
    else if (product_variant == variant_floor)
        label = shown_floor(v)->points[joint].label;
    else if (node_label)
        label = node_label[joint];
    std::snprintf(out, size, "%.*s", static_cast<int>(label_size - 1), label);
}

// The circle of one joint at (x, y) with its text at (x + text_dx, y + text_dy); `trim` trims the
// text's blanks.
void draw_node(HDC dc, const view_record& v, int32_t joint, int32_t x, int32_t y, int32_t text_dx, int32_t text_dy,
               bool trim)
{
    const uint8_t flags = selection_of(v, joint);
    if (flags & item_hidden)
        return;
    if (!(flags & item_selected)) {
        HPEN pen = CreatePen(PS_SOLID, truncated(scale()), clr_unselected);
        node_circle(dc, x, y, pen, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
        DeleteObject(pen);
        return;
    }
    HBRUSH fill = CreateSolidBrush(clr_node_fill);
    node_circle(dc, x, y, static_cast<HPEN>(GetStockObject(BLACK_PEN)), fill);
    DeleteObject(fill);
    char text[64];
    node_text(v, joint, text, sizeof text);
    const char* shown = text;
    if (trim) {
        while (*shown == ' ')
            ++shown;
        size_t n = std::strlen(text);
        while (n > 0 && text[n - 1] == ' ')
            text[--n] = '\0';
    }
    if (!*shown)
        return;
    HGDIOBJ old_font = SelectObject(dc, node_label_font());
    SetTextColor(dc, clr_node_text);
    TextOut(dc, x + text_dx, y + text_dy, shown, static_cast<int>(std::strlen(shown)));
    SelectObject(dc, old_font);
}

void grid_pixel(const double* p, int32_t* x, int32_t* y)
{
    double px, py, depth;
    model_to_view(p[0], p[1], p[2], &px, &py, &depth);
    *x = truncated(px);
    *y = truncated(py);
}

void grid_line(HDC dc, const double* a, const double* b)
{
    int32_t x1, y1, x2, y2;
    grid_pixel(a, &x1, &y1);
    grid_pixel(b, &x2, &y2);
    draw_view_line(dc, x1, y1, x2, y2, clr_drawing_grid, 1);
}

void draw_drawing_grid(HDC dc, const view_record& v)
{
    const int32_t count = drawing_grid_point_count(v);
    if (count <= 1)
        return;
    // Room for every point of the grid (and spare rows), sized from the grid itself.
    std::vector<double> points(3 * (static_cast<size_t>(count) + 100));
    drawing_grid_points(v, points.data());
    auto point = [&](int32_t k) { return &points[3 * static_cast<size_t>(k)]; };
    if (v.grid_show_as == 1) {
        const double s = scale();
        HPEN pen = CreatePen(PS_SOLID, truncated(s), clr_drawing_grid);
        for (int32_t k = 0; k < count; ++k) {
            int32_t x, y;
            grid_pixel(point(k), &x, &y);
            if (x >= v.draw_left && x <= v.draw_right && y >= v.draw_top && y <= v.draw_bottom)
                node_circle(dc, x, y, pen, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        }
        DeleteObject(pen);
        return;
    }
    if (v.grid_show_as != 2)
        return;
    if (v.grid_radial == 0) {
        const int32_t rows = v.grid_x_count + 1, per_row = v.grid_y_count + 1;
        for (int32_t r = 0; r < rows; ++r)
            grid_line(dc, point(r * per_row), point(r * per_row + per_row - 1));
        for (int32_t c = 0; c < per_row; ++c)
            grid_line(dc, point(c), point((rows - 1) * per_row + c));
        return;
    }
    const int32_t radials = v.grid_angle_count, rings = v.grid_radius_count;
    if (radials <= 0 || rings <= 0)
        return;
    // Point 0 is the centre; ring i (from 1) of radial r is point i + rings x r.
    for (int32_t r = 0; r < radials; ++r)
        grid_line(dc, point(0), point(rings + rings * r));
    for (int32_t i = 1; i <= rings; ++i)
        for (int32_t r = 0; r + 1 < radials; ++r)
            grid_line(dc, point(i + rings * r), point(i + rings * (r + 1)));
}

// Which joints the view draws at all.
bool any_joints_drawn(const view_record& v)
{
    const display_options_block& o = v.display_options;
    if (product_variant == variant_floor)
        return o.point_display & 1;
    if (product_variant == variant_fnd)
        return o.show_joints || (o.show_supports & 1) ||
               ((o.show_footings & 1) && ((o.show_piles & 1) || (o.show_pile_caps & 1)));
    return o.show_joints || (o.show_supports & 1) || (o.show_footings & 1);
}

bool point_has_support(int32_t point)
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (fnd_point_supports[i].point == point + 1)
            return true;
    return false;
}

// The point supports without a definition at a foundation point, as vertical symbols.
void draw_point_supports(HDC dc, int32_t point, int32_t x, int32_t y, double X, double Z)
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const fnd_point_support& s = fnd_point_supports[i];
        if (s.point != point + 1 || s.definition >= 0)
            continue;
        switch (s.support_type) {
        case 2: draw_spring_support(dc, x, y, X, 0.0, Z, s.support_value, clr_spring, 2, current_view); break;
        case 4: draw_support_symbol(dc, x, y, X, 0.0, Z, clr_support, 2, current_view); break;
        case 6: draw_spring_support(dc, x, y, X, 0.0, Z, s.support_value, clr_tension_spring, 2, current_view); break;
        case 5:
            draw_spring_support(dc, x, y, X, 0.0, Z, s.support_value, clr_compression_spring, 2, current_view);
            break;
        default: break;
        }
    }
}

void model_point(int32_t joint, double* X, double* Y, double* Z)
{
    *X = *Y = *Z = 0.0;
    if (product_variant == variant_fnd) {
        *X = fnd_points[joint].x, *Z = fnd_points[joint].z;
    } else if (product_variant == variant_floor) {
        const floor_point& p = shown_floor(*current_view)->points[joint];
        *X = p.x, *Y = p.elevation, *Z = p.z;
    } else {
        *X = joint_data[joint].x, *Y = joint_data[joint].y, *Z = joint_data[joint].z;
    }
}

void draw_one_joint(HDC dc, void* view_data, const view_record& v, int32_t joint)
{
    const display_options_block& o = v.display_options;
    const bool fnd = product_variant == variant_fnd;
    if (generated(joint) && !o.show_generated_points)
        return;
    double px, py, pz;
    project_joint(joint + 1, &px, &py, &pz);
    const int32_t x = truncated(px), y = truncated(py);
    double X, Y, Z;
    model_point(joint, &X, &Y, &Z);
    const bool selected = (selection_of(v, joint) & 3) == item_selected;

    if ((selected && (o.show_supports & 1)) || (fnd && fnd_results_available && (o.auto_springs & 1))) {
        if (fnd) {
            if (point_has_support(joint) && o.show_supports == 0)
                return;
            draw_joint_supports(dc, joint, x, y, X, 0.0, Z);
            draw_point_supports(dc, joint, x, y, X, Z);
        } else if (product_variant != variant_floor) {
            draw_joint_supports(dc, joint, x, y, X, Y, Z);
        }
    }
    if ((o.show_footings & 1) && selected)
        draw_footings(dc, view_data, joint);
    if (fnd && selected) {
        if (o.show_pedestals & 1)
            draw_pedestals(dc, view_data, joint);
        if (o.show_pile_caps & 1)
            draw_point_pile_cap(dc, view_data, joint);
    }
    if (joints_shown(v))
        draw_node(dc, v, joint, x, y, 6, 0, false);
}

bool restrained(int32_t code) { return code == 1 || code == 4; }

} // namespace

HFONT node_label_font()
{
    static HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    return font;
}

void draw_joints(HDC dc, void* view_data, int32_t which)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    if (product_variant == variant_floor && v.floor_index >= floor_count)
        return;
    if (which < 0 && v.grid_shown)
        draw_drawing_grid(dc, v);
    if (which == -2)
        return;
    const int32_t total = joint_total(v);
    if (which >= 0) {
        if (which < total)
            draw_one_joint(dc, view_data, v, which);
        return;
    }
    if (!any_joints_drawn(v))
        return;
    for (int32_t joint = 0; joint < total; ++joint)
        draw_one_joint(dc, view_data, v, joint);
}

void draw_node_symbols(HDC dc, int32_t joint, int32_t x, int32_t y)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    if (product_variant == variant_floor && (v.floor_index < 0 || !shown_floor(v)))
        return;
    if (joint < 0 || joint >= joint_total(v) || !joints_shown(v))
        return;
    if (generated(joint) && !v.display_options.show_generated_points)
        return;
    draw_node(dc, v, joint, x, y, 4, -4, true);
}

void draw_tick(HDC dc, int32_t x, int32_t y, COLORREF colour)
{
    const double s = scale();
    const int32_t c = truncated(2 * s);
    HPEN pen = CreatePen(PS_SOLID, truncated(s), colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x - 5 * c, y, nullptr);
    LineTo(dc, x + 5 * c, y);
    for (int32_t k : {-3, -1, 1, 3, 5}) {
        MoveToEx(dc, x + k * c, y, nullptr);
        LineTo(dc, x + k * c - 2 * c, y + 2 * c);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

namespace {

// A foundation point's compression spring pushes up in the view's shown combination: results
// shown with the spring results option and a positive spring force at the point.
bool soil_spring_active(const view_record& v, int32_t point)
{
    if (!fnd_results_available || !(v.display_options.auto_springs & 1) || !results_shown_for_view())
        return false;
    const int32_t c = v.results_combination;
    if (c < 0 || static_cast<size_t>(c) >= fnd_results.combinations.size())
        return false;
    const auto& stresses = fnd_results.combinations[static_cast<size_t>(c)].node_stresses;
    return point >= 0 && static_cast<size_t>(point) < stresses.size() &&
           stresses[static_cast<size_t>(point)].values[fnd_ns_soil_reaction] > 0.0;
}

}  // namespace

void draw_joint_supports(HDC dc, int32_t joint, int32_t x, int32_t y, double X, double Y, double Z)
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const bool fnd = product_variant == variant_fnd;
    const bool plane = product_variant == variant_2d;
    const boundary_record* records = fnd ? fnd_boundary_codes : boundary_codes;
    const int32_t record_count = fnd ? fnd_boundary_record_count : boundary_record_count;
    if (!records)
        return;
    int32_t position = -1;
    find_joint_boundary(joint, &position, fnd ? 1 : 0);
    if (position >= record_count)
        position = -1;
    const boundary_record* record = position >= 0 ? &records[position] : nullptr;
    if (!record) {
        if (fnd || !o.auto_springs)
            return;
        // The entry that applies to all joints, when it says anything.
        for (int32_t i = 0; i < record_count && !record; ++i)
            if (records[i].joint == 0)
                for (int32_t code : records[i].codes)
                    if (code != 0)
                        record = &records[i];
        if (!record)
            return;
    }
    const int32_t* c = record->codes;
    bool pinned, fixed;
    if (plane) {
        pinned = restrained(c[0]) && restrained(c[1]) && c[5] == 0;
        fixed = restrained(c[0]) && restrained(c[1]) && restrained(c[5]);
    } else {
        pinned = restrained(c[0]) && restrained(c[1]) && restrained(c[2]) && c[3] == 0 && c[4] == 0 && c[5] == 0;
        fixed = true;
        for (int32_t k = 0; k < 6; ++k)
            fixed = fixed && restrained(c[k]);
    }
    if (fixed) {
        draw_tick(dc, x, y, clr_support);
        return;
    }
    if (pinned) {
        if (fnd)
            return;
        const int32_t leg = report_to_printer ? truncated(8 * scale()) : 8;
        draw_view_line(dc, x, y, x - leg, y + leg, clr_support, 1);
        draw_view_line(dc, x, y, x + leg, y + leg, clr_support, 1);
        draw_tick(dc, x, y + leg, clr_support);
        return;
    }
    if (o.show_supports & 2)
        return;
    if (fnd && record->footing >= 0) {
        if (fnd_results_available && (o.show_supports & 1) && (o.auto_springs & 1))
            for (int32_t direction : {2, 4, 6})
                draw_spring_support(dc, x, y, X, Y, Z, record->springs[direction - 1], clr_spring, direction,
                                    current_view);
        return;
    }
    std::vector<int32_t> directions = {1, 2, 6};
    if (!plane && !fnd)
        directions = {1, 2, 3, 4, 5, 6};
    for (int32_t direction : directions) {
        const int32_t code = c[direction - 1];
        if (!fnd && restrained(code))
            draw_support_symbol(dc, x, y, X, Y, Z, clr_support, direction, current_view);
        const double value = record->springs[direction - 1];
        if (code == 2 && (!fnd || direction == 2))
            draw_spring_support(dc, x, y, X, Y, Z, value, clr_spring, direction, current_view);
        // The foundation's vertical compression spring shows only while it carries load in the
        // shown combination.
        else if (code == 5 && (!fnd || (direction == 2 && soil_spring_active(v, joint))))
            draw_spring_support(dc, x, y, X, Y, Z, value, clr_compression_spring, direction, current_view);
        else if (code == 6)
            draw_spring_support(dc, x, y, X, Y, Z, value, clr_tension_spring, direction, current_view);
    }
}
