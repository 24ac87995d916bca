// The view toolbar's two lists, the loads (844) and the floors (847), and the end of every armed
// drawing tool of a view.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

constexpr int32_t floor_list_control = 847;

// WM_COMMAND of list 844 or 847 for the model view `view_window` (the high word of `command` is
// the notification). 1 when the view must run its refresh tail, 0 otherwise.
int32_t results_toolbar_command(HWND view_window, WPARAM command, HWND control);

// Ends every armed drawing tool of current_view, releasing its button on the view's edit toolbar,
// and clears the two cut states.
void end_view_tools();
// The same for a view that need not be the current one.
void end_view_tools(view_record& view);

// Floor choice of the floor program on plain data: the member-detail click mode is parked while
// the view shows "Full Model" or an inactive floor and comes back on an active floor.
void move_detail_click_mode(view_record& view, int32_t floor);
// Every item of `floor` whose selection state is neither selected nor locked becomes selected.
void select_floor_items(view_record& view, int32_t floor);
