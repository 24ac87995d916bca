// The frame's main toolbar and the customizable view toolbar: creation, saved layouts, the
// customize dialog's notifications, drop-down buttons and tooltips.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr UINT main_toolbar_id = 815;
constexpr UINT main_toolbar_bitmap = 817;
constexpr UINT layouts_button_id = 818;   // 2D and 3D programs: the window layouts button
constexpr UINT view_toolbar_control_id = 841;
constexpr UINT load_combo_id = 844;
constexpr UINT plan_combo_id = 847;

// Creates the main toolbar of the running program and keeps it in main_toolbar.
void create_frame_toolbar(HWND frame);

// Creates the view toolbar as the frame's second row and keeps it in view_toolbar; returns 1.
int32_t create_view_toolbar();

// Replaces the frame's second toolbar row with the context toolbar `id` (840: an empty row,
// 841: the view toolbar, other ids: their button table); nothing while the toolbars are hidden.
// The body of the results toolbar rebuild.
void build_context_toolbar(int32_t id);

// The program's registry key of the view toolbar's layout.
const char* toolbar_state_key();

void restore_toolbar_state(HWND toolbar, const char* key, const char* value);
void save_toolbar_state(HWND toolbar, HKEY root, const char* key, const char* value);
// Forgets the user's layout, so the next view toolbar has the default one.
void reset_toolbar_state();

// The frame's WM_NOTIFY handler: lparam is the notification header.
LRESULT toolbar_notify(HWND frame, WPARAM control_id, LPARAM notification);

// A click on a drop-down button's face steps to the next entry of its menu; 1 when a command
// was sent.
int32_t cycle_toolbar_dropdown(int32_t command);

// Child-window walker: the child reading "R&eset" sends its command to its parent.
BOOL CALLBACK press_reset_button(HWND window, LPARAM lparam);

// Menu position last chosen for each view toolbar drop-down button, per program and toolbar
// position (used while the current view keeps none of its own).
constexpr int32_t dropdown_slot_count = 64;
extern int32_t dropdown_positions[4][dropdown_slot_count];
