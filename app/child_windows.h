// The frame's MDI children: creating model views and animation windows, and the walkers that
// close, reset or update every child.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Result browsers closed with the results, reopened after the next solution: one list per
// program family (0 floor, 1 the 2D and 3D programs, 2 foundation), holding each browser's record.
constexpr int32_t browser_reopen_capacity = 200;
struct browser_reopen_list {
    LONG_PTR records[browser_reopen_capacity];
    int32_t count;
    int32_t recording;
};
extern browser_reopen_list browser_reopen_lists[3];

extern HWND animation_window;       // the open model or moving-load animation, else 0
extern int32_t animation_running;   // cleared when its window could not be made

// Creates a "Model View" child and gives it the focus; *window is 0 when it failed (reported).
void create_model_view_window(HWND* window, int32_t x, int32_t y, int32_t width, int32_t height);
void open_model_animation(int32_t width, int32_t height);
void open_moving_load_animation(int32_t width, int32_t height);

// EnumChildWindows callbacks over mdi_client_window.
BOOL CALLBACK close_child_window_cb(HWND window, LPARAM argument);
BOOL CALLBACK reset_child_windows_cb(HWND window, LPARAM argument);   // 0 results cleared, 1 model replaced
BOOL CALLBACK any_child_cb(HWND window, LPARAM argument);

// After a spreadsheet row insert at `row` (from 0): every model view shows the new item selected.
BOOL CALLBACK insert_joint_select_slot_cb(HWND window, LPARAM row);
BOOL CALLBACK insert_member_select_slot_cb(HWND window, LPARAM row);
BOOL CALLBACK insert_plate_select_slot_cb(HWND window, LPARAM row);

// Closes every MDI child, as "Close all" does.
void close_all_child_windows();

// After a model was read: shows the warning log when it holds entries, then refreshes the grids.
void open_warning_log();
