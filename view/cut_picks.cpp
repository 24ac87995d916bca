#include "view/cut_picks.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/fnd_member_axes.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/design_cut_forces.h"
#include "design/design_strip_cuts.h"
#include "design/design_strips.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_item_adds.h"
#include "model/tolerance_compare.h"
#include "model/undo_snapshots.h"
#include "analysis/frame_solution_state.h"
#include "commands/force_summation_dialog.h"
#include "results/cut_line_forces.h"
#include "results/force_summation.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/settings_values.h"
#include "sheets/results_browser.h"
#include "units/unit_labels.h"
#include "view/drawing_feedback.h"
#include "view/grid_refresh.h"
#include "view/item_selection_marks.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/point_finders.h"
#include "platform/windows.h"
#include "results/cut_geometry.h"
#include "results/contour_cut.h"
#include "units/unit_factors.h"
#include "view/model_view_window.h"
#include "view/view_commands.h"
#include "view/view_helpers.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;

bool element_usable(const plate_record& p, const uint8_t* shown, int32_t row)
{
    return (p.plate_flags & 2) && !(p.plate_flags & 4) && (!shown || (shown[row] & 1));
}

// The corners of a plate in inches: three when its fourth is 0 or repeats its third or first.
bool plate_element(const plate_record& p, int32_t row, bool foundation, contour_cut_element& e)
{
    e.plate = row;
    e.wall_panel = -1;
    e.corner_count = p.corners[3] == 0 || p.corners[3] == p.corners[2] || p.corners[3] == p.corners[0] ? 3 : 4;
    const double f = length_unit_factor;
    for (int32_t k = 0; k < e.corner_count; ++k) {
        const int32_t n = p.corners[k];
        if (foundation) {
            if (n < 1 || n > fnd_point_count)
                return false;
            const fnd_point& q = fnd_points[n - 1];
            e.corners[k][0] = q.x * f, e.corners[k][1] = 0.0, e.corners[k][2] = q.z * f;
        } else {
            if (n < 1 || n > joint_count)
                return false;
            const joint_record& q = joint_data[n - 1];
            e.corners[k][0] = q.x * f, e.corners[k][1] = q.y * f, e.corners[k][2] = q.z * f;
        }
    }
    if (foundation)
        member_local_axes_by_type(row, e.corner_count == 4 ? axes_kind_quad_plate : axes_kind_triangle_plate, e.ex,
                                  e.ey, e.ez);
    else
        element_local_axes(row, e.corner_count == 4 ? 2 : 3, e.ex, e.ey, e.ez);
    return true;
}

// The point under a view pixel on the picture plane through the model's centre, in inches.
void to_inches(double px, double py, double out[3])
{
    screen_to_world(px, py, current_view ? current_view->eye_distance : 0.0, &out[0], &out[1], &out[2]);
    for (int32_t k = 0; k < 3; ++k)
        out[k] *= length_unit_factor;
}

}  // namespace

void ContourCut(HDC, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!current_view || !contour_cut_allowed(*current_view))
        return;
    view_record& v = *current_view;
    if (current_contour_cut == v.contour_cut)
        current_contour_cut = nullptr;
    v.contour_cut = free_view_object(static_cast<contour_cut*>(v.contour_cut));

    const bool foundation = product_variant == variant_fnd;
    contour_cut_setup s{};
    to_inches(x1, y1, s.a);
    to_inches(x2, y2, s.b);
    to_inches(x1 + (y2 - y1), y1 - (x2 - x1), s.c);
    s.component = v.display_options.contour_value;
    s.load_combination = v.results_combination;
    s.merge_tolerance = merge_tolerance_current() * length_unit_factor;
    s.no_negative_soil = foundation;
    if (foundation)
        for (int32_t c = 0; fnd_LC_data && c < fnd_LC_count; ++c)
            s.solved.push_back(fnd_LC_data[c].solved);
    else
        for (int32_t c = 0; LC_data && c < LC_count; ++c)
            s.solved.push_back(LC_data[c].solved);

    const plate_record* plates = foundation ? fnd_plate_data : plate_data;
    const int32_t count = foundation ? fnd_plate_count : plate_count;
    std::vector<contour_cut_element> elements;
    std::vector<const plate_record*> sources;
    for (int32_t row = 0; plates && row < count; ++row) {
        contour_cut_element e{};
        if (element_usable(plates[row], v.plate_selection, row) && plate_element(plates[row], row, foundation, e)) {
            elements.push_back(e);
            sources.push_back(&plates[row]);
        }
    }
    auto values = [&](int32_t element, int32_t corner, int32_t combination, double out[contour_component_count]) {
        const int32_t joint = sources[static_cast<size_t>(element)]->corners[corner];
        if (foundation)
            fnd_contour_point_values(joint, combination, out);
        else
            frame_contour_joint_values(elements[static_cast<size_t>(element)].plate, joint, combination, out);
    };
    contour_cut* cut = build_contour_cut(s, elements, values);
    if (!cut) {
        MessageBox(main_window,
                   "Not enough memory to display the contour cut!\nTry solving the model with fewer member sections",
                   "Vexa Warning ...", MB_OK);
        return;
    }
    v.contour_cut = cut;
}

namespace {

constexpr double shortest_free_cut = 6.0;   // inches
constexpr double duplicate_point = 1e-8;
constexpr int32_t warning_log_command = 12062;

void show_new_warnings()
{
    const int32_t count = error_log_strings.foundation.count;
    if (count > fnd_results.warnings_shown) {
        open_results_browser(warning_log_command, -1, -1, -1, -1);
        fnd_results.warnings_shown = count;
    }
}

// The two picks in cut order (by x, then z, within the cut tolerance); false when they coincide.
bool order_picks(double p1[3], double p2[3])
{
    const double dx = p2[0] - p1[0], dz = p2[2] - p1[2];
    if (std::fabs(dx) <= cut_tolerance && std::fabs(dz) <= cut_tolerance)
        return false;
    if (dx < -cut_tolerance || (std::fabs(dx) <= cut_tolerance && dz < -cut_tolerance))
        for (int32_t k = 0; k < 3; ++k)
            std::swap(p1[k], p2[k]);
    return true;
}

void fnd_design_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry)
{
    save_undo_state();
    const view_point_hit a = find_view_point(x1, y1), b = find_view_point(x2, y2);
    if (a.kind != 1 || b.kind != 1)
        return;
    const double f = length_unit_factor;
    double p1[3] = {a.x * f, 0.0, a.z * f}, p2[3] = {b.x * f, 0.0, b.z * f};
    if (!order_picks(p1, p2))
        return;
    if (std::hypot(p2[0] - p1[0], p2[2] - p1[2]) <= shortest_free_cut) {
        char text[128];
        std::snprintf(text, sizeof text, "Program does not design Design Cuts < %.2f %s",
                      shortest_free_cut / unit_factor_or_one(factor_slot_dimensions), dimension_unit_label);
        MessageBox(main_window, text, "Design Warning", MB_OK | MB_ICONERROR);
        return;
    }
    const double tolerance = merge_tolerance_current() * f;
    if (points_equal_tol(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], tolerance)) {
        MessageBox(main_window, "Please click at two different points.", "Vexa Warning ...", MB_OK);
        return;
    }
    if (static_cast<int32_t>(free_design_cuts.size()) >= free_design_cut_capacity) {
        MessageBox(main_window, "maximum number of design cuts reached", "Design Warning", MB_OK | MB_ICONERROR);
        return;
    }
    design_cut cut{};
    init_design_cut(&cut);
    for (int32_t k = 0; k < 3; ++k)
        cut.end_1[k] = p1[k], cut.end_2[k] = p2[k];
    reset_design_cut(&cut);
    const view_point_hit r = find_view_point(rx, ry);
    if (r.kind == 1) {
        const double through[3] = {r.x * f, 0.0, r.z * f};
        cut.plane_constant = -vec3_dot(cut.axis_2, through);
    }
    cut.combination = current_view ? current_view->results_combination : 0;
    const std::string label = next_free_cut_label(program_settings.fnd_designsecprefix);
    std::snprintf(cut.label, sizeof cut.label, "%-32s", label.c_str());
    const int32_t index = static_cast<int32_t>(free_design_cuts.size());
    free_design_cuts.push_back(cut);
    mark_in_model_views(views_flag_design_cut, index);
    model_saved = 0;
    if (fnd_results_available) {
        design_strip_results(&free_design_cuts.back());
        show_new_warnings();
    }
    refresh_all_grids(0);
}

// Axes and plane of a cut line from its ends and a third point beside it: axis 1 along the
// line, axis 3 normal to the three points, axis 2 (the plane's normal) across both.
void cut_line_through(design_cut& cut, const double p1[3], const double p2[3], const double p3[3])
{
    double d[3], side[3];
    for (int32_t k = 0; k < 3; ++k) {
        cut.end_1[k] = p1[k];
        cut.end_2[k] = p2[k];
        d[k] = p2[k] - p1[k];
        side[k] = p3[k] - p1[k];
    }
    double n[3], m[3];
    vec3_cross(d, side, n);
    vec3_cross(n, d, m);
    for (int32_t k = 0; k < 3; ++k) {
        cut.axis_1[k] = d[k];
        cut.axis_2[k] = m[k];
        cut.axis_3[k] = n[k];
    }
    vec3_normalize(cut.axis_1);
    vec3_normalize(cut.axis_2);
    vec3_normalize(cut.axis_3);
    for (int32_t k = 0; k < 3; ++k)
        cut.plane_normal[k] = cut.axis_2[k];
    cut.plane_constant = -vec3_dot(cut.axis_2, p1);
}

// Sums the forces across the cut for the view's combination and shows them.
void cut_line_forces(design_cut& cut, const view_record& v)
{
    const std::vector<cut_line_member> members = frame_cut_line_members(v.results_combination, v.member_selection);
    // The frame solution keeps no plate or wall element corner forces yet; members alone are cut.
    const cut_line_resultant r = sum_cut_line_forces(cut, members, {});
    store_cut_line_resultant(cut, r);
    if (!r.found) {
        MessageBox(main_window,
                   "No elements were found for internal force calculations.\nInternal forces are considered only for "
                   "elements within or just above the selected cutting plane.",
                   "ERROR", MB_OK | MB_ICONERROR);
        return;
    }
    set_status_text(0, "");
    set_status_text(1, "");
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    for (int32_t k = 0; k < 3; ++k) {
        force_summation_result.normal[k] = cut.axis_2[k];
        force_summation_result.centre[k] = r.centroid[k] / length_unit_factor;
        force_summation_result.forces[k] = r.forces[k] / force;
        force_summation_result.moments[k] = r.moments[k] / moment;
    }
    DialogBox(GetModuleHandle(nullptr), MAKEINTRESOURCE(force_summation_dialog_id), main_window,
              force_summation_dialog_proc);
}

// The other programs: a cut line through the release point parallel to the picks.
void frame_cut_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry)
{
    if (!frame_solution_done) {
        MessageBox(main_window, "No analysis results are available.\nSolve the structure first!!!",
                   "Vexa Warning ...", MB_OK);
        return;
    }
    if (!current_view)
        return;
    double ax = rx, ay = ry, bx = rx + (x2 - x1), by = ry + (y2 - y1);
    const double dy = by - ay, dx = bx - ax;
    if (std::fabs(dy) <= cut_tolerance && std::fabs(dx) <= cut_tolerance)
        return;
    if (dy < -cut_tolerance || (std::fabs(dy) <= cut_tolerance && dx < -cut_tolerance)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    double p1[3], p2[3], p3[3];
    to_inches(ax, ay, p1);
    to_inches(bx, by, p2);
    to_inches(ax + (by - ay), ay - (bx - ax), p3);
    const double tolerance = merge_tolerance_current() * length_unit_factor;
    if (points_equal_tol(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], tolerance)) {
        MessageBox(main_window, "Please click at two different points.", "Vexa Warning ...", MB_OK);
        return;
    }
    design_cut cut{};
    init_design_cut(&cut);
    cut_line_through(cut, p1, p2, p3);
    cut.combination = current_view->results_combination;
    cut_line_forces(cut, *current_view);
}

}  // namespace

std::string next_free_cut_label(const char* prefix)
{
    for (int32_t k = static_cast<int32_t>(free_design_cuts.size()) + 1;; ++k) {
        char label[design_cut_label_size];
        std::snprintf(label, sizeof label, "%s%d", prefix, k);
        bool taken = false;
        for (const design_cut& cut : free_design_cuts)
            taken = taken || labels_equal(cut.label, label);
        if (!taken)
            return label;
    }
}

void design_cut_results(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t release_x, int32_t release_y)
{
    if (product_variant == variant_fnd)
        fnd_design_cut(x1, y1, x2, y2, release_x, release_y);
    else
        frame_cut_line(x1, y1, x2, y2, release_x, release_y);
}

std::vector<plan_pick> clean_polygon_picks(std::vector<plan_pick> picks)
{
    auto same = [](const plan_pick& a, const plan_pick& b) {
        return std::hypot(a.x - b.x, a.z - b.z) < duplicate_point;
    };
    while (picks.size() >= 3 && same(picks.front(), picks.back()))
        picks.pop_back();
    std::vector<plan_pick> kept;
    for (const plan_pick& p : picks)
        if (kept.empty() || !same(kept.back(), p))
            kept.push_back(p);
    if (kept.size() < 3)
        kept.clear();
    return kept;
}

void finish_polygon_input(const int32_t* points, int32_t count, int32_t mode)
{
    if (product_variant != variant_fnd || !points || count < 3)
        return;
    std::vector<plan_pick> picks;
    for (int32_t i = 0; i < count; ++i) {
        if (points[i] < 1 || points[i] > fnd_point_count)
            return;
        const fnd_point& p = fnd_points[points[i] - 1];
        picks.push_back({points[i], p.x, p.z});
    }
    picks = clean_polygon_picks(std::move(picks));
    if (picks.empty())
        return;
    std::vector<int32_t> numbers;
    for (const plan_pick& p : picks)
        numbers.push_back(p.point);
    const int32_t n = static_cast<int32_t>(numbers.size());
    save_undo_state();
    switch (mode) {
    case 4: add_fnd_slab(1, n, numbers.data()); break;
    case 5: add_soil_region(1, n, numbers.data()); break;
    case 6: add_fnd_area_load(1, n, numbers.data()); break;
    case 7: {
        const int32_t before = fnd_strip_count;
        add_fnd_design_strip(1, n, numbers.data());
        if (fnd_strip_count <= before)
            return;
        const int32_t row = fnd_strip_count - 1;
        build_design_cuts(row);
        if (strength_combination_solved() && fnd_results_available) {
            for (design_cut& cut : fnd_strip_cuts[row])
                design_strip_results(&cut);
            design_strip_reinforcement(row);
            show_new_warnings();
        } else if (fnd_results_available) {
            MessageBox(main_window, "No strength Combinations Solved. Design Cuts won't be Designed!", "",
                       MB_OK | MB_ICONERROR);
        }
        fnd_strip_designs[row].designed = 1;
        break;
    }
    default: return;
    }
    model_saved = 0;
}

namespace {

// The picks of the cutting tools in client pixels, and the rubber line now on the screen.
struct cut_rubber {
    int32_t first_x = 0, first_y = 0, second_x = 0, second_y = 0;
    int32_t line[4] = {0, 0, 0, 0};
    HPEN pen = nullptr;
    bool shown = false;
};
cut_rubber rubber;

// The cut tools draw with the white-background pens whatever the view's background, so that
// their lines look the same on every view.
HPEN cut_drawing_pen()
{
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    return pen;
}
HPEN cut_selection_pen()
{
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 255));
    return pen;
}

void cut_line(HWND client, HPEN pen, const int32_t line[4], bool xor_mode)
{
    HDC dc = GetDC(client);
    if (!dc)
        return;
    const int old_rop = SetROP2(dc, xor_mode ? R2_NOTXORPEN : R2_COPYPEN);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    MoveToEx(dc, line[0], line[1], nullptr);
    LineTo(dc, line[2], line[3]);
    SelectObject(dc, old_pen);
    SetROP2(dc, old_rop);
    ReleaseDC(client, dc);
}

void erase_cut_rubber(HWND client)
{
    if (rubber.shown)
        cut_line(client, rubber.pen, rubber.line, true);
    rubber.shown = false;
}

void show_cut_rubber(HWND client, HPEN pen, int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    rubber.pen = pen;
    rubber.line[0] = ax, rubber.line[1] = ay, rubber.line[2] = bx, rubber.line[3] = by;
    cut_line(client, pen, rubber.line, true);
    rubber.shown = true;
}

// The line through a and b drawn across the whole window, through c.
void across_window(HWND client, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                   int32_t line[4])
{
    extended_line_ends(client, ax, ay, bx, by, cx, cy, &line[0], &line[1], &line[2], &line[3]);
}

void keep_first_cut_point(const view_point_hit& hit)
{
    // A line left from an abandoned pick went with the picture that was drawn since.
    rubber.first_x = hit.px, rubber.first_y = hit.py;
    rubber.shown = false;
    set_status_text(0, "Pick the Second Cutting Point ...");
}

bool contour_cut_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.contour_cut_state == 2)
        erase_cut_rubber(client);
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;
    if (v.contour_cut_state == 1) {
        keep_first_cut_point(hit);
        v.contour_cut_state = 2;
        return true;
    }
    v.contour_cut_state = 1;  // ready for the next cut
    set_status_text(0, "");
    HDC dc = GetDC(client);
    ContourCut(dc, rubber.first_x, rubber.first_y, hit.px, hit.py);
    if (dc)
        ReleaseDC(client, dc);
    SendMessage(GetParent(client), view_refresh_message, 0, 0);
    return true;
}

bool two_point_cut_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;
    if (v.cut2_state == 1) {
        keep_first_cut_point(hit);
        v.cut2_state = 2;
        return true;
    }
    erase_cut_rubber(client);
    const int32_t line[4] = {rubber.first_x, rubber.first_y, hit.px, hit.py};
    cut_line(client, cut_selection_pen(), line, false);
    v.cut2_state = 1;
    set_status_text(0, "");
    design_cut_results(rubber.first_x, rubber.first_y, hit.px, hit.py, rubber.first_x, rubber.first_y);
    // The new cut is drawn by the view's next picture.
    SendMessage(GetParent(client), view_refresh_message, 0, 0);
    return true;
}

bool three_point_cut_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (v.cut3_state == 3) {
        erase_cut_rubber(client);
        v.cut3_state = 0;
        set_status_text(0, "");
        // The third point may lie off the model: the cursor itself then places the cut.
        const int32_t tx = hit.kind < 1 ? x : hit.px, ty = hit.kind < 1 ? y : hit.py;
        design_cut_results(rubber.first_x, rubber.first_y, rubber.second_x, rubber.second_y, tx, ty);
        InvalidateRect(client, nullptr, FALSE);
        return true;
    }
    if (hit.kind < 1)
        return true;
    if (v.cut3_state == 1) {
        keep_first_cut_point(hit);
        v.cut3_state = 2;
        return true;
    }
    erase_cut_rubber(client);
    rubber.second_x = hit.px, rubber.second_y = hit.py;
    int32_t line[4];
    across_window(client, rubber.first_x, rubber.first_y, hit.px, hit.py, rubber.first_x, rubber.first_y, line);
    cut_line(client, cut_drawing_pen(), line, false);
    v.cut3_state = 3;
    set_status_text(0, "Pick the Third Cutting Point ...");
    return true;
}

}  // namespace

bool cut_pick_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.contour_cut_state == 1 || v.contour_cut_state == 2)
        return contour_cut_press(client, v, x, y);
    if (product_variant == variant_fnd && (v.cut2_state == 1 || v.cut2_state == 2))
        return two_point_cut_press(client, v, x, y);
    if (product_variant != variant_fnd && v.cut3_state >= 1 && v.cut3_state <= 3)
        return three_point_cut_press(client, v, x, y);
    return false;
}

void cut_pick_move(HWND client, view_record& v, int32_t x, int32_t y)
{
    const bool contour = v.contour_cut_state == 2;
    const bool two_point = product_variant == variant_fnd && v.cut2_state == 2;
    const bool three_point = product_variant != variant_fnd && (v.cut3_state == 2 || v.cut3_state == 3);
    if (!contour && !two_point && !three_point)
        return;
    if (three_point && v.cut3_state == 3 && (!frame_solution_done || envelope_solution_done)) {
        // The results the cut follows have gone: the tool ends.
        erase_cut_rubber(client);
        v.cut3_state = 0;
        set_status_text(0, "");
        InvalidateRect(client, nullptr, FALSE);
        return;
    }
    erase_cut_rubber(client);
    // The line ends where the model point under the cursor is drawn.
    double mx, my, mz, px, py;
    screen_to_world(x, y, 0.0, &mx, &my, &mz);
    world_to_client(mx, my, mz, &px, &py);
    const int32_t ex = static_cast<int32_t>(std::floor(px)), ey = static_cast<int32_t>(std::floor(py));
    int32_t line[4] = {rubber.first_x, rubber.first_y, ex, ey};
    if (contour)
        across_window(client, rubber.first_x, rubber.first_y, ex, ey, rubber.first_x, rubber.first_y, line);
    else if (three_point && v.cut3_state == 3)
        across_window(client, rubber.first_x, rubber.first_y, rubber.second_x, rubber.second_y, ex, ey, line);
    show_cut_rubber(client, contour || three_point ? cut_drawing_pen() : cut_selection_pen(), line[0], line[1],
                    line[2], line[3]);
}
