// The controls of a results browser around its grid: the tab strip that switches between the
// presentations of one result kind, the two column buttons in the row-number corner with their
// tool tips, the popup menu, and the presentation switch that replaces one browser by another.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "sheets/result_tables.h"

constexpr int32_t browser_tab_strip_id = 300;
constexpr int32_t browser_tab_strip_height = 32;    // rows start this much lower under a tab strip
constexpr int32_t browser_tab_control_height = 25;  // the tab control itself
constexpr int32_t browser_tab_caption_size = 40;

// One tab of a result group: the table it shows and its caption.
struct browser_tab {
    int32_t table_id;
    const char* caption;
};

// The tabs of result group `group` for the running program and the current codes and solution,
// in tab order, into `tabs` (room for `capacity`); the count, 0 for an id that is no result group.
int32_t browser_group_tabs(int32_t group, browser_tab* tabs, int32_t capacity);
// The table shown by tab `tab` of a result group, or 0 when the group has no such tab.
int32_t browser_tab_table(int32_t group, int32_t tab);
// The tab of `table_id` in its group, or -1.
int32_t browser_tab_of(int32_t group, int32_t table_id);

// Saved left and top of a group's windows (MDI-client coordinates; CW_USEDEFAULT until set).
struct browser_group_place {
    int32_t left;
    int32_t top;
};
browser_group_place& browser_group_record(int32_t group);
// Forgets every group's tab and place, as at start-up.
void clear_browser_groups();

// Shared state of the browsers around a presentation switch: the window replaced by the switch
// and waiting to be destroyed by the next message of another browser, whether it nudged the
// active browser yet, the table being switched to (0 none) and the refresh-in-progress flag.
extern HWND browser_waiting_window;
extern int32_t browser_waiting_nudged;
extern int32_t browser_switch_table;
extern int32_t browser_refresh_in_progress;

// Creates the tab strip (control 300) of a table shown under tabs, its tab selected.
void create_browser_tab_strip(HWND window, const result_grid_def& def);
// Creates the previous and next column buttons (330, 335) with their tool tips.
void create_browser_corner_buttons(HWND window, const result_grid_def& def);
// Destroys the tool tip control of a browser that closes.
void destroy_browser_tool_tip(HWND window);
// Fills a tool tip's request with the string-table text named by the control's id.
void browser_tool_tip_text(NMHDR* request);

// Switches the browser of `def` to tab `tab` of its group: stores the window's place in the group
// and in the new tab's table, makes the tab current and opens the new table's browser. True
// when it opened another table (the caller then leaves itself waiting to be destroyed).
bool switch_browser_presentation(HWND window, result_grid_def& def, int32_t tab);

// Shows the table's popup menu at a screen point (lparam of WM_CONTEXTMENU) and runs the chosen
// command as WM_COMMAND to the window.
void show_browser_popup_menu(HWND window, const result_grid_def& def, LPARAM lparam);
// Greys the commands on marked lines in a menu about to open when no lines are marked.
void grey_line_commands(HMENU menu, const result_grid_def& def);
// Puts the string-table text of a highlighted menu item into the status bar's first part.
void show_menu_item_help(UINT item, UINT flags);
