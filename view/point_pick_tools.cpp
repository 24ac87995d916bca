#include "view/point_pick_tools.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/refresh_setting.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "floor/roof_starting_plane.h"
#include "tools/copy_rotate_picks.h"
#include "units/unit_labels.h"
#include "view/drawing_feedback.h"
#include "view/other_views_refresh.h"
#include "view/view_helpers.h"
#include "view/view_projection.h"
#include "view/view_record.h"

int32_t copy_distance_state = 0;
int32_t beam_offset_state = 0;
int32_t copy_rotate_pick = 0;
int32_t rotate_pick = 0;
double reference_point[3] = {0.0, 0.0, 0.0};

namespace {

// The first point of the distance, in the model and on the screen, and the rubber line's end.
double first_x = 0.0, first_y = 0.0, first_z = 0.0;
int32_t first_px = 0, first_py = 0;
int32_t rubber_x = 0, rubber_y = 0;
bool rubber_shown = false;

// The member whose copy is to be offset, and its floor, between the two clicks of the beam offset.
int32_t offset_member = -1, offset_floor = -1;

void measuring_line(HWND client, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool xor_mode)
{
    HDC dc = GetDC(client);
    if (!dc)
        return;
    select_tool_pens();
    const int old_rop = SetROP2(dc, xor_mode ? R2_NOTXORPEN : R2_COPYPEN);
    HGDIOBJ old_pen = SelectObject(dc, tool_pen_c);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old_pen);
    SetROP2(dc, old_rop);
    ReleaseDC(client, dc);
}

void erase_rubber(HWND client)
{
    if (rubber_shown)
        measuring_line(client, first_px, first_py, rubber_x, rubber_y, true);
    rubber_shown = false;
}

// The angle in degrees between a line and the plane normal to one axis.
std::string plane_angle(double d, double length)
{
    return format_browse_number(90.0 - std::acos(std::fabs(d) / length) * 180.0 / std::numbers::pi);
}

// The first of two picked points, in the model and on the screen, where the rubber line starts.
void keep_first_point(const view_point_hit& hit)
{
    first_x = hit.x, first_y = hit.y, first_z = hit.z;
    first_px = hit.px, first_py = hit.py;
    rubber_x = first_px, rubber_y = first_py;
    rubber_shown = false;
}

bool distance_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;  // the user clicks again
    if (v.distance_state == 3) {
        keep_first_point(hit);
        v.distance_state = 2;
        set_status_text(0, "Pick Second Point ...");
        return true;
    }
    erase_rubber(client);
    measuring_line(client, first_px, first_py, hit.px, hit.py, false);
    const distance_texts texts = distance_readout(hit.x - first_x, hit.y - first_y, hit.z - first_z,
                                                  units_labels[label_slot_lengths], product_variant == 0);
    set_status_text(0, texts.components.c_str());
    set_status_text(1, texts.length.c_str());
    v.distance_state = 1;
    return true;
}

bool copy_distance_press(HWND client, const view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;
    if (copy_distance_state == 3) {
        keep_first_point(hit);
        copy_distance_state = 2;
        set_status_text(0, "Pick the Second Point to define the Copy Distance");
        set_status_text(1, "");
        return true;
    }
    erase_rubber(client);
    measuring_line(client, first_px, first_py, hit.px, hit.py, false);
    double dx = hit.x - first_x, dy = hit.y - first_y, dz = hit.z - first_z;
    if (product_variant != 0)
        linear_copy(client, dx, dy, dz);
    else if (v.floor_index >= 0 && v.floor_index < floor_count)
        copy_floor_items(client, v.floor_index, 1, 1, 1, 0, &dx, &dz);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    set_status_text(0, "");
    set_status_text(1, "");
    copy_distance_state = 1;
    return true;
}

bool roof_plane_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (v.roof_plane_state == 1) {
        if (hit.kind < 1)
            return true;
        keep_first_point(hit);
        v.roof_plane_state = 2;
        set_status_text(0, "Pick the Second Point for Roof Starting Plane...");
        return true;
    }
    erase_rubber(client);
    v.roof_plane_state = 0;
    if (hit.kind < 1) {
        // No second point means no plane: the tool ends rather than build one from stale values.
        set_status_text(0, "No point was picked: the Roof Starting Plane was not made.");
        InvalidateRect(client, nullptr, FALSE);
        return true;
    }
    int32_t ax, ay, bx, by;
    extended_line_ends(client, first_px, first_py, hit.px, hit.py, first_px, first_py, &ax, &ay, &bx, &by);
    measuring_line(client, ax, ay, bx, by, false);
    set_status_text(0, "");
    floor_dependency_tree(v.floor_index, first_x, first_z, hit.x, hit.z);
    return true;
}

}  // namespace

distance_texts distance_readout(double dx, double dy, double dz, const char* unit, bool floor_program)
{
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    char line[320];
    if (std::fabs(length) > 1e-5) {
        const std::string a = plane_angle(dx, length), b = plane_angle(dy, length), c = plane_angle(dz, length);
        std::snprintf(line, sizeof line,
                      floor_program ? "Dv: %g   De: %g  Dh: %g (%s),        Reh: %s   Rhv: %s  Rve: %s (deg.)"
                                    : "Dx: %g   Dy: %g  Dz: %g (%s),        Ryz: %s   Rzx: %s  Rxy: %s (deg.)",
                      dx, dy, dz, unit, a.c_str(), b.c_str(), c.c_str());
    } else {
        std::snprintf(line, sizeof line,
                      floor_program ? "Dv: %g   De: %g  Dh: %g (%s),        Reh: N/D   Rhv: N/D  Rve: N/D (deg.)"
                                    : "Dx: %g   Dy: %g  Dz: %g (%s),        Ryz: N/D   Rzx: N/D  Rxy: N/D (deg.)",
                      dx, dy, dz, unit);
    }
    char total[96];
    std::snprintf(total, sizeof total, "Distance: %g (%s)", length, unit);
    return {line, total};
}

bool reference_point_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    v.rubber_anchor_x = hit.px;
    v.rubber_anchor_y = hit.py;
    v.last_pick_x = hit.x, v.last_pick_y = hit.y, v.last_pick_z = hit.z;
    if (hit.kind < 1)
        return true;
    reference_point[0] = hit.x;
    reference_point[1] = product_variant == 0 || product_variant == 3 ? 0.0 : hit.y;
    reference_point[2] = hit.z;
    v.pick_point_mode = 0;
    set_status_text(0, "");
    redraw_view(client);
    if (immediate_refresh)
        refresh_other_views();
    return true;
}

bool point_pick_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (product_variant == 0 && (v.roof_plane_state == 1 || v.roof_plane_state == 2))
        return roof_plane_press(client, v, x, y);
    if (v.distance_state == 3 || v.distance_state == 2)
        return distance_press(client, v, x, y);
    if (copy_distance_state == 3 || copy_distance_state == 2)
        return copy_distance_press(client, v, x, y);
    return false;
}

bool axis_point_release(HWND client, int32_t x, int32_t y)
{
    const bool copy = copy_rotate_pick != 0;
    if (!copy && !rotate_pick)
        return false;
    (copy ? copy_rotate_pick : rotate_pick) = 0;
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;
    if (copy)
        copy_rotate(client, hit.x, hit.y, hit.z);
    else
        rotate_selected(client, hit.x, hit.y, hit.z);
    return true;
}

void point_pick_move(HWND client, view_record& v, int32_t x, int32_t y)
{
    // The copy dialogs' picks say what they wait for.
    const char* prompt = copy_distance_state == 3 ? "Pick the First Point to define the Copy Distance"
                         : copy_distance_state == 2 ? "Pick the Second Point to define the Copy Distance"
                         : beam_offset_state == 3   ? "Select Beam to Offset"
                         : beam_offset_state == 2   ? "Select side of beam to offset"
                                                    : nullptr;
    if (prompt) {
        set_status_text(0, prompt);
        set_status_text(1, "");
    }
    const bool roof_plane = product_variant == 0 && v.roof_plane_state == 2;
    if (v.distance_state != 2 && copy_distance_state != 2 && !roof_plane)
        return;
    erase_rubber(client);
    // The line ends where the model point under the cursor is drawn.
    double mx, my, mz, px, py;
    screen_to_world(x, y, 0.0, &mx, &my, &mz);
    world_to_client(mx, my, mz, &px, &py);
    rubber_x = static_cast<int32_t>(std::floor(px));
    rubber_y = static_cast<int32_t>(std::floor(py));
    measuring_line(client, first_px, first_py, rubber_x, rubber_y, true);
    rubber_shown = true;
}

bool beam_offset_click(HWND client, const view_record& v, int32_t number, int32_t kind, int32_t x, int32_t y)
{
    if (beam_offset_state == 3) {
        if (number < 0 || kind != 2)
            return false;
        offset_member = number;
        offset_floor = v.floor_index;
        if (product_variant != 0) {
            copy_member_at_offset(number);
            beam_offset_state = 1;
            return true;
        }
        beam_offset_state = 2;
        set_status_text(0, "Select side of beam to offset");
        return true;
    }
    if (beam_offset_state != 2)
        return false;
    copy_member_offset_side(offset_floor, offset_member, x, y);
    beam_offset_state = 1;
    set_status_text(0, "");
    set_status_text(1, "");
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    InvalidateRect(client, nullptr, FALSE);
    return true;
}
