// Services the model view, its client and the bars share: re-rendering, the throttled frame
// repaint of long file work, scroll bars, the off-screen bitmap, legends, cursors and opening
// fresh views.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// 1 when the display has fewer than 9 bits per pixel (set by create_dib_section).
extern int32_t palette_display;
// Set when the picture no longer matches the model; cleared by redraw_view.
extern int32_t picture_outdated;
// Set while every child is closed for a new model, so the bars are not rebuilt for each.
extern int32_t rebuild_suppressed;
// The universal-snap default of the snap settings, given to a new model's view.
extern int32_t snap_default;

// Re-renders current_view's whole picture and repaints `window` at once.
void redraw_view(HWND window);
// Repaints the frame and the two modeless bars when more than 2 s passed since *last (a
// monotonic millisecond time, 0 at first).
void redraw_throttle(uint64_t* last);
// The off-screen bitmap: 8 bits on a palette display, 16 otherwise, with the program's colour
// table (16 fixed colours, then a colour cube, the rest white).
HBITMAP create_dib_section(HDC dc, int32_t width, int32_t height);
// Shows, hides and places one legend of the model view (or all with -1).
void layout_legends(HWND model_view, int32_t which);
void place_axes_and_legends(HWND view_client);
LRESULT CALLBACK view_axes_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK legend_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The name of the cursor resource for the view's modes (null: the standard arrow).
const char* view_cursor_name(const view_record& view);
// Sets that cursor; returns the previous cursor.
HCURSOR set_view_cursor(view_record* view);
// Prompt (part 0) or second text (part 1) of the status bar.
void set_status_text(int32_t part, const char* text);
// The record of a model view window (its user data), of a view client's parent, or null.
view_record* view_of_window(HWND window);
// The record of a window of class "Model View", null for any other window or one without a record.
view_record* model_view_record(HWND window);
// The active MDI child, or null.
HWND active_mdi_child();
// Zoom extent, scroll bars, picture, cursor and legends after a view command.
void finish_view_command(HWND model_view);
// The "View Edit Tools" child of a model view (id 353); its drawing tool buttons come with the
// tools themselves. Opening it presses the toolbar's button 5618 and makes room above the client.
constexpr int32_t edit_tools_child_id = 353;
void show_edit_tools(HWND model_view, view_record& view);
// Closes the bar: its tool dialog and every drawing tool of the view end with it.
void hide_edit_tools(HWND model_view, view_record& view);
// Ends the view's drawing tools and its selection gestures (the zoom box, pan and rotate stay
// armed), as leaving the view or starting a cut does.
void end_view_modes(view_record& view);
// The floor program's view title: the floor's name, "<name> (Inactive)" for an inactive floor
// once floor results exist, or "Full Model".
void floor_view_title(const view_record& view, char* title, size_t size);
void retitle_floor_view(HWND model_view, const view_record& view);

// The visible legends' ids by legend button state (the view's plot options decide).
int32_t legend_button_state(int32_t legend_id);
