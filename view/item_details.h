// The way from a model view into an item's details: a double click opens the item's information
// sheet, and a click with a click mode of the View Select bar armed opens its detail report.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;
struct footing_solution;

// Handed to the sheets and windows they open; their owners read them.
extern int32_t info_joint, info_member, info_plate, info_solid;
// The page each sheet opens on; the pages keep the last page shown there.
extern int32_t joint_info_page, member_info_page, plate_info_page, solid_info_page;
extern int32_t detail_item;
extern int32_t detail_kind;       // foundation program's detail report, 0 otherwise
extern int32_t detail_floor;      // floor program: floor of the element
extern int32_t detail_is_column;  // floor program: 1 column, 0 member
extern int32_t diaphragm_report_item;

constexpr int32_t detail_window_width = 687;
constexpr int32_t detail_window_height = 450;

// A double click at client pixel (x, y) of a view client: the information sheet of the item
// there. False when nothing was there or the item has no sheet in the running program.
bool view_item_double_click(HWND client, view_record& view, int32_t x, int32_t y);

// A click picked (number, kind) with a click mode armed (member_end 0/1 as view_pick gives it).
// True when a window or dialog opened and the click ends there; false when the selection
// feedback of a plain click follows (also after a footing window or an excluded member).
bool view_detail_click(HWND client, view_record& view, int32_t number, int32_t kind, int32_t member_end);

// The foundation detail report of a picked kind (1 beam, 2 design cut, 3 design strip, 4 strip
// cut, 5 pedestal, 105 pile cap, 106 retaining wall); 0 for a kind without one.
int32_t fnd_detail_kind_of(int32_t pick_kind);

// The footing solution of point or joint `point` (0-based) in a footing table, null when none.
footing_solution* footing_solution_at(footing_solution* const* table, int32_t count, int32_t point);

// Opens the "Footing Detail" MDI child for a footing's solution record; null on failure.
HWND create_footing_window(footing_solution* record);
