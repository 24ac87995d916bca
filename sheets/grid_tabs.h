// The tab strips above related sheets: one record per strip with its captions, the tab shown and
// where the next sheet of the strip opens; the strip control of a grid window and the switch to
// the sheet of another tab.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/grid_definitions.h"

constexpr int32_t grid_tab_capacity = 50;
constexpr int32_t grid_tab_caption_size = 40;
constexpr int32_t grid_tab_strip_height = 25;
// The strip above the headers of a tabbed sheet: the tabs and a margin.
constexpr int32_t grid_tab_margin = grid_tab_strip_height + 5;
constexpr int32_t grid_tab_control_id = 300;

struct grid_tab_def {
    int32_t tab_group;
    int32_t tab_count;
    int32_t current_tab;
    int32_t strip_x, strip_y;  // where the next sheet of the strip opens, relative to the MDI client
    char tab_caption[grid_tab_capacity][grid_tab_caption_size];
};

// Fills the record of a strip for the running program: the tab shown is the first and the
// position unset; a strip without captions keeps its count and captions.
void grid_tab_defs(int32_t strip, grid_tab_def* record);

// Refills every strip's record, as at start-up.
void build_grid_tab_defs();

// The record of a strip, or null for an id that has none.
grid_tab_def* linked_grid_definition(int32_t strip);

// Forgets every strip's record and current tab, as at start-up.
void clear_grid_tab_defs();

// The strip shown above an input sheet, or -1.
int32_t input_tab_strip(int32_t table_id);

// The table the tab opens, or -1.
int32_t tab_sheet(int32_t strip, int32_t tab);

// Creates the tab control of the strip in a grid window with the table's own tab selected (it
// becomes the strip's current tab), and the line under it; nothing for a negative strip.
void grid_tab_control(HWND window, int32_t table_id, int32_t strip);

// Opens the sheet of tab k where the window stands, the other sheet taking the window's floor,
// and closes the window; nothing when k is the tab shown.
void switch_sheet_tab(HWND window, grid_def& def, int32_t tab);
