// Marking a newly added item selected in every open model view, and opening a flag slot when a
// row is inserted in the middle of a table.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Enumeration callbacks over the children of the MDI client: `row` (the enumeration parameter)
// is the new item's 0-based row. Windows other than model views are left alone. Each returns 1
// so that the enumeration goes on.
BOOL CALLBACK mark_joint_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_member_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_plate_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_wall_panel_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_solid_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_retaining_wall_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_fnd_slab_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_soil_region_selected_cb(HWND window, LPARAM row);
BOOL CALLBACK mark_design_strip_selected_cb(HWND window, LPARAM row);
// Opens a slot at `row` in the beam flags (foundation beams share the member flags) of a view
// holding `fnd_beam_count` beams after the insertion; the new beam's flag is selected.
BOOL CALLBACK insert_beam_select_slot_cb(HWND window, LPARAM row);

// Free design cuts: the new cut at `index` shown in the view (flag 1); after the cut at `index`
// was deleted, the flags of the cuts behind it move down one place and the slot at the new
// count is set to 1, ready for the next cut. Flags beyond the view's array are left alone.
BOOL CALLBACK views_flag_design_cut(HWND window, LPARAM index);
BOOL CALLBACK views_remove_design_cut_flag(HWND window, LPARAM index);

// Runs `callback` over the children of the MDI client with `row`, keeping the current view.
void mark_in_model_views(WNDENUMPROC callback, int32_t row);
