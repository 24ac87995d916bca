// The model view's commands (zoom, rotate, depth effect, pan and rotate tools, clone, undo and
// redo, plot options) and its right-button popup menu.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Executes command `id` for the model view; false when the command is not the view's.
bool model_view_command(HWND window, int32_t id);
void model_view_context_menu(HWND window, LPARAM position);

// The depth effect commands on plain data: factor 0.5 or 0.125 increases it, 2 or 8 decreases it.
struct view_record;
void change_depth_effect(view_record& view, double factor);
// "Zoom Full": no pan, the farthest eye, parallel projection, fitted.
void zoom_full(view_record& view);

// Commands of the drawing and modify tools, which the view hands to its "View Edit Tools" bar.
// Whether a cut over the displayed contour can be made: plates (or, in the frame programs, wall
// panels) show contours of current results and the deflected shape is not drawn over its shadow.
bool contour_cut_allowed(const view_record& view);
// After a saved view was recalled into the view: toolbar, axes, legend and title follow it.
void after_saved_view_recalled(HWND window, view_record& view);

// The "Contour Cut Distribution" window's size.
constexpr int32_t contour_cut_window_width = 750;
constexpr int32_t contour_cut_window_height = 450;
