// The definition of each data spreadsheet, found by its table id, and the live state of the one
// window that may show it. At most one window shows a table at a time, so its state is kept here
// and survives between windows (widths, placement, floor).
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Table id of the floor list sheet, which lists every floor whichever it shows.
constexpr int32_t floor_list_table_id = 709;
// Control id of a sheet's floor chooser.
constexpr int32_t grid_floor_chooser_id = 847;

constexpr int32_t grid_max_columns = 40;
constexpr int32_t grid_header_stride = 50;
constexpr int32_t grid_title_size = 200;
constexpr int32_t grid_popup_menu_size = 100;
constexpr int32_t grid_default_col_width = 60;
constexpr int32_t grid_max_saved_width = 800;
constexpr int32_t grid_unset_position = CW_USEDEFAULT;

// Column kinds: negative not enterable, 0-3 text, 4 drop-down list, 5 text with a cell button,
// 6 check symbol; above 90 result-browser codes that open no editor.
constexpr int32_t col_kind_list = 4;
constexpr int32_t col_kind_button = 5;
constexpr int32_t col_kind_check = 6;
constexpr int32_t col_kind_browser = 90;

struct grid_def {
    int32_t table_id;
    int32_t toolbar_kind;
    char popup_menu[grid_popup_menu_size];
    int32_t host_kind;  // 0 MDI grid window, 1 grid inside a dialog
    int32_t win_x, win_y, win_w, win_h;  // relative to the MDI client; unset until a window closed
    int32_t tab_group;  // -1 none
    int32_t variable_columns;  // non-zero: the column set follows the settings (codes, units)
    int32_t col_count;
    int32_t col_left[grid_max_columns + 1];
    int32_t col_width[grid_max_columns];
    int32_t col_kind[grid_max_columns];
    int32_t col_rule[grid_max_columns];
    int32_t header_stride;
    char header_text[grid_max_columns][grid_header_stride];
    char sheet_title[grid_title_size];
    char sheet_caption[grid_title_size];

    // The open window's state (all client coordinates and rows as in the window).
    int32_t rows_top;          // top of the first data row = header_top + header height
    int32_t header_top;        // height of the control strip above the header
    int32_t row_number_width;
    int32_t cur_col;
    int32_t cur_row;           // relative to first_row
    int32_t first_row;
    int32_t visible_rows;
    int32_t block_row0, block_col0, block_row1, block_col1;  // -1 when no block
    int32_t lines_first, lines_last;                          // -1 when none
    int32_t editing;
    int32_t first_col;
    int32_t drag_row, drag_col;
    int32_t has_vscroll;
    int32_t grid_right;
    int32_t floor_index;       // floor shown by a per-floor sheet, from 0
    SCROLLINFO scroll_info;
};

// The definition of the table, or null for an id that has no spreadsheet. One per table id, kept
// for the run of the program.
grid_def* grid_definition_of(int32_t table_id);

// Every table id that has a spreadsheet, in ascending order.
const int32_t* grid_table_ids(int32_t* count);

// The per-floor sheets of the floor program.
bool is_per_floor_sheet(int32_t table_id);

// Forgets every definition with its saved widths, placement and floor, as at start-up.
void clear_grid_definitions();
