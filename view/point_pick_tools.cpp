#include "view/point_pick_tools.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/refresh_setting.h"
#include "core/number_format.h"
#include "core/product_variant.h"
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

bool distance_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    const view_point_hit hit = find_view_point(x, y);
    if (hit.kind < 1)
        return true;  // the user clicks again
    if (v.distance_state == 3) {
        first_x = hit.x, first_y = hit.y, first_z = hit.z;
        first_px = hit.px, first_py = hit.py;
        rubber_x = first_px, rubber_y = first_py;
        rubber_shown = false;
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

bool pick_point_press(HWND client, view_record& v, int32_t x, int32_t y)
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

bool point_pick_press(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (v.distance_state == 1) {
        // The tool measures once per arming; this press is an ordinary one.
        v.distance_state = 0;
        set_status_text(1, "");
        return false;
    }
    if (v.distance_state == 3 || v.distance_state == 2)
        return distance_press(client, v, x, y);
    if (v.pick_point_mode)
        return pick_point_press(client, v, x, y);
    return false;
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
    if (v.distance_state != 2)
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
