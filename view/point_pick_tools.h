// The point-picking tools of the model view: the distance between two points, the view's
// reference point, the roof starting plane, and the picks that the copy and rotate dialogs arm.
// The command or its dialog arms the tool; the view client runs the picks, the rubber line and
// the prompts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/windows.h"

struct view_record;

// Tools armed by the copy and rotate dialogs.
extern int32_t copy_distance_state;  // 0 off, 3 first point, 2 second point, 1 done
extern int32_t beam_offset_state;    // 0 off, 3 pick the beam, 2 pick the side, 1 done
extern int32_t copy_rotate_pick;
extern int32_t rotate_pick;

// The view's reference point, set by the pick-point mode.
extern double reference_point[3];

// The two status texts of a measured distance: part 0 the components and the angles between the
// line and the planes normal to each axis, part 1 the length. The floor program names the axes
// vertical, east and horizontal.
struct distance_texts {
    std::string components;
    std::string length;
};
distance_texts distance_readout(double dx, double dy, double dz, const char* unit, bool floor_program);

// A left press with the pick-point mode armed: the point under the cursor becomes the view's
// reference point and the mode ends; without a point the mode stays. Always takes the press.
bool reference_point_press(HWND client, view_record& view, int32_t x, int32_t y);
// A left press for the picking tools that wait for points of the model, in their order: the
// roof starting plane (floor program), the distance, the copy distance. True when one took it.
bool point_pick_press(HWND client, view_record& view, int32_t x, int32_t y);
// A left release with no box being dragged: an armed Copy Rotate (then Rotate Selected) axis
// pick ends and hands on the point under the cursor, when there is one. True when one was armed.
bool axis_point_release(HWND client, int32_t x, int32_t y);
// The click pick of the beam offset copy (item `number` of pick kind `kind` at client (x, y)):
// the member first, then (floor program) the side it is copied to. True when the pick was the
// tool's.
bool beam_offset_click(HWND client, const view_record& view, int32_t number, int32_t kind, int32_t x, int32_t y);
// A mouse move: the rubber line of the tool waiting for its next point.
void point_pick_move(HWND client, view_record& view, int32_t x, int32_t y);
