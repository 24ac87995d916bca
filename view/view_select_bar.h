// The View Select bar along the frame's left edge: its selection toolbar, the click-mode and
// cutting buttons below it, and every selection command of the active model view (from the bar,
// the "Select" and "Unselect" menus, the view's popup menu and the accelerators).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

constexpr int32_t select_holder_control = 846;
constexpr int32_t selection_toolbar_control = 845;
constexpr int32_t selection_toolbar_bitmap = 837;

// Commands of the bar.
constexpr int32_t select_all_command = 5700;
constexpr int32_t unselect_all_command = 5701;
constexpr int32_t box_select_command = 5702;
constexpr int32_t box_unselect_command = 5703;
constexpr int32_t polygon_select_command = 5704;
constexpr int32_t polygon_unselect_command = 5705;
constexpr int32_t line_select_command = 5706;
constexpr int32_t line_unselect_command = 5707;
constexpr int32_t invert_selection_command = 5708;
constexpr int32_t selection_criteria_command = 5709;
constexpr int32_t lock_command = 5710;
constexpr int32_t unlock_command = 5711;
constexpr int32_t selection_states_command = 5712;
constexpr int32_t detail_click_command = 202;
constexpr int32_t design_click_command = 208;
constexpr int32_t cutting_plane_command = 209;
constexpr int32_t contour_cut_command = 220;
constexpr int32_t exclude_results_command = 5033;
constexpr int32_t connection_click_command = 5054;
constexpr int32_t design_strip_command = 30300;

// Window procedure of the class "View Select" (the bar and its holder).
LRESULT CALLBACK view_select_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Creates the selection toolbar in the bar's holder, replacing any earlier one, with the lock
// buttons and the pressed gesture button of `view` (null: lock off, nothing pressed).
HWND create_selection_toolbar(const view_record* view);
// The selection toolbar, null when there is none.
HWND selection_toolbar();

// The selection count line of a view in the first part of the status bar (2D and 3D programs;
// the others write nothing).
void selection_status_text(const view_record* view);

// Whole-model changes of the selection flags that the bar's commands make.
enum class selection_change : int32_t { select_all, unselect_all, invert, lock, unlock };
// Applies `change` to every flag the running program's whole-model commands cover.
void change_view_selection(view_record& view, selection_change change);

// Disarms the box, line and polygon gestures and releases the pressed gesture button.
void end_selection_gesture(view_record& view);

// The page the criteria sheet opens on for `command` in the running program, or -1 when the
// command opens no sheet there; `remembered` is the page last left. *select_preset gets 1 when
// the pages start on Select, 0 on Unselect.
int32_t criteria_start_page(int32_t command, int32_t remembered, int32_t* select_preset);

// The "Detail Expand" windows of a contour cut carry the cut as their user data.
