// The point-picking tools of the model view: the distance between two points and the view's
// reference point, and the states of the picks that the copy and rotate dialogs arm. The command
// or its dialog arms the tool; the view client runs the picks, the rubber line and the prompts.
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

// A left press: true when a picking tool took it (the caller dispatches it otherwise). A press
// with the distance shown clears it and is then left to the caller.
bool point_pick_press(HWND client, view_record& view, int32_t x, int32_t y);
// A mouse move: the rubber line of the tool waiting for its next point.
void point_pick_move(HWND client, view_record& view, int32_t x, int32_t y);
