// The button tables of the frame's toolbars: the main toolbar of each program, the context
// toolbars that follow the active child, the view edit tools and the customizable view toolbar.
#pragma once

#include "platform/commctrl.h"

#include <cstdint>

// Main toolbar (control 815), one table per program; the 2D and 3D programs share one.
constexpr int32_t fnd_main_button_count = 35;
constexpr int32_t floor_main_button_count = 39;
constexpr int32_t frame_main_button_count = 40;
extern TBBUTTON fnd_main_buttons[fnd_main_button_count];
extern TBBUTTON floor_main_buttons[floor_main_button_count];
extern TBBUTTON frame_main_buttons[frame_main_button_count];

// Context toolbars, tables A to P in order; context_button_counts holds each table's length.
constexpr int32_t context_table_count = 16;
constexpr int32_t context_table_size = 20;
extern TBBUTTON context_buttons[context_table_count][context_table_size];
extern int32_t context_button_counts[context_table_count];

// The view edit tools bar of the frame programs, the floor program and the foundation program.
constexpr int32_t frame_tool_button_count = 26;
constexpr int32_t floor_tool_button_count = 19;
constexpr int32_t fnd_tool_button_count = 14;
extern TBBUTTON frame_tool_buttons[frame_tool_button_count];
extern TBBUTTON floor_tool_buttons[floor_tool_button_count];
extern TBBUTTON fnd_tool_buttons[fnd_tool_button_count];

// Fills every table above; the 2D/3D main table follows the running program.
void init_toolbar_buttons();

// The running program's main toolbar table and its length.
const TBBUTTON* main_toolbar_buttons(int32_t* count);

// The context table (0 = A ... 15 = P) that a context toolbar id uses; -1 when none does.
int32_t context_table_of(int32_t toolbar_id);

// ---------------------------------------------------------------------------------------------
// The customizable view toolbar (control 841).
constexpr int32_t view_button_name_size = 50;
struct view_toolbar_button {
    int32_t command;  // 0 for a separator
    int32_t style;    // TBSTYLE_BUTTON, TBSTYLE_SEP or TBSTYLE_DROPDOWN
    char name[view_button_name_size];
};

struct view_toolbar_list {
    const view_toolbar_button* buttons;
    int32_t available;      // buttons the customize dialog offers
    int32_t default_count;  // the first entries, the default layout
    int32_t bitmap_id;      // bitmap resource of the button images
};

// The running program's list.
view_toolbar_list view_toolbar_buttons();
// Entry `index` of the list as a toolbar button (its bitmap is its place in the list).
TBBUTTON view_toolbar_button_at(const view_toolbar_list& list, int32_t index);

// The popup menu resource of a drop-down button in the running program, or null.
const char* dropdown_menu_name(int32_t command);

constexpr int32_t load_combo_placeholder = 3000;  // control 844 lies over it
constexpr int32_t plan_combo_placeholder = 3001;  // control 847, floor program
constexpr int32_t combo_placeholder_width = 118;
