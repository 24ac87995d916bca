// The control strip above a sheet's column header: the selector of the slice a sheet shows (the
// basic load case, foundation load category, floor or force component) with its previous and next
// buttons, or the grid generation fields of the project grid sheets. Grid windows and results
// browsers create, fill and answer it alike.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

// Control ids of the strip.
constexpr int32_t strip_next_id = 156;
constexpr int32_t strip_previous_id = 157;
constexpr int32_t strip_load_selector_id = 844;
constexpr int32_t strip_floor_selector_id = grid_floor_chooser_id;  // floor or force component
constexpr int32_t strip_detach_model_id = 338;
constexpr int32_t strip_elevation_id = 339;
constexpr int32_t strip_generate_id = 346;
constexpr int32_t strip_a_to_z_id = 354;
constexpr int32_t strip_z_to_a_id = 355;

constexpr int32_t strip_blc_limit = 1000;

// 1 while a change of slice rebuilds the sheet.
extern int32_t selector_rebuild;

// Creates the strip of a sheet or result table on its window: the tab control first when the
// table belongs to a tab group, then the selectors (or grid fields) from `left`, filled.
void grid_toolbar_strip(HWND window, int32_t tab_group, int32_t table_id, int32_t left);
// Refills the strip's selectors and fields; `floor` is the floor to select in the floor lists.
void fill_force_selector(HWND window, int32_t table_id, int32_t floor);
// Answers commands 156, 157, 844 and 847 of a grid window: moves the sheet (and its group) to
// the chosen slice and rebuilds it. Returns the new position, or 0 for any other command and
// when nothing changed.
int32_t grid_selector_changed(HWND window, grid_def& def, int32_t command);

// Answers a WM_COMMAND that comes from a control of the strip: a new selection, a previous or
// next button, or a grid field that was edited. False for any other command.
bool grid_strip_command(HWND window, grid_def& def, WPARAM wparam, LPARAM lparam);

// The working-list kind of a load sheet (1 joint, 2 point, 3 distributed, 4 surface, 5 direct
// distributed, 6 area), 0 for any other sheet.
int32_t strip_load_kind(int32_t table_id);
// The current basic load case (1-based) or foundation load category (0-based) a load sheet
// shows, or null for a sheet without one.
int32_t* strip_current_slice(int32_t table_id);
// The per-floor sheets that take a floor chosen in `table_id` (itself included), into `out`
// (room for 8); the count, 0 for a sheet without a floor.
int32_t floor_sheet_group(int32_t table_id, int32_t* out);
