// Moving a view with the mouse: pan, rotate and the zoom box, as kernels on the view record.
#pragma once

#include <cstdint>

struct view_record;

// Pans by the drag (dx, dy) pixels; *sx, *sy get the whole-pixel shift of the picture and the
// blit origin moves by it.
void pan_by_drag(view_record& view, int32_t dx, int32_t dy, int32_t* sx, int32_t* sy);
// True when the window no longer keeps the picture's margin on every side.
bool window_leaves_picture(const view_record& view);
// Centres the window in the picture again.
void centre_window_in_picture(view_record& view);

// Radians per pixel of a rotate drag: pi over the joints' screen box, or a tenth of the rotation
// increment when the box is missing or flat (and always in the foundation program).
void set_rotate_rates(view_record& view, bool have_box, int32_t box_width, int32_t box_height);
// The axis turned about (1 X, 2 Y, 3 Z) from c, the alignment of each axis's screen image with
// the drag (2 for an axis seen end-on).
int32_t choose_rotate_axis(const double c[3]);
// One rotate step of current_view by the drag (dx, dy) since its start; false (nothing done)
// for a drag below 3 pixels both ways.
bool rotate_by_drag(int32_t dx, int32_t dy);

// Zooms current_view's record to the client box; false (no zoom) for a box 2 pixels or less
// wide or high.
bool zoom_to_box(view_record& view, int32_t left, int32_t top, int32_t right, int32_t bottom);
