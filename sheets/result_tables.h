// The definitions of the result tables shown by the results browser: one record per result table
// id, kept for the run of the program, with the column titles formatted for the current units and
// design codes and the per-row look-up columns of the table's rows.
#pragma once

#include <cstdint>
#include <vector>

#include "sheets/grid_definitions.h"

constexpr int32_t result_header_width = grid_header_stride;  // one title slot, terminator included
constexpr int32_t result_row_number_width = 50;

// Unit kinds of column titles and column descriptions.
enum result_unit : int8_t {
    u_none, u_length, u_dimension, u_material_strength, u_force, u_linear_force, u_moment, u_area_load,
    u_stress, u_deflection, u_moment_per_length, u_weight, u_dimension_sq, u_dimension_4, u_length_sq,
    u_radians, u_hz, u_seconds, u_percent,
};

// Column kinds: how the painter and the browser treat a column.
constexpr int32_t result_kind_check_box = 6;
constexpr int32_t result_kind_capacity = 93;
constexpr int32_t result_kind_suggested = 94;
constexpr int32_t result_kind_value = 95;
constexpr int32_t result_kind_text = 97;
constexpr int32_t result_kind_unity = 98;
constexpr int32_t result_kind_fixed = 99;
constexpr int32_t result_kind_safety = 200;

struct result_grid_def {
    grid_def grid;                     // columns, titles, placement and the window's cursor state
    int32_t paint_mode = 1;            // 2 while inactive: no current-cell highlight
    int32_t row_count = 0;             // written by browser_rows_build
    int32_t tab_strip_height = 0;
    int32_t grid_top = 0;              // room above the header: 32 under a tab strip
    int32_t rebuild_flag = 0;          // refilled, not only retitled, by a refresh of all sheets
    int32_t current_choice = 0;
    int32_t force_component = 0;
    const char* header_formats[grid_max_columns] = {};
    char window_name[grid_title_size] = {};
    // The look-up columns; an empty vector is a column the table does not use.
    std::vector<int32_t> row_key1, row_key2, row_key3, row_group_start, row_line_mark;
};

// The record of a result table id, or null for an id that has no result table.
result_grid_def* browser_table_for_id(int32_t table_id);
// Fills every result table definition made so far again (design codes and units decide
// columns), except those an open browser shows.
void fill_result_tables_again();
// The record whose window name equals `name` exactly, or null; the foundation warning log last.
result_grid_def* browser_table_for_title(const char* name);
// Builds (or rebuilds) the whole definition of a result table and titles it.
void results_grid_def(int32_t table_id, result_grid_def& def);
// Forgets every result table record, as at start-up.
void clear_result_tables();

// Formats every column title of the table for the current units and codes and refreshes the
// header of its open browser.
void set_browser_column_titles(int32_t table_id, result_grid_def& def);
// Titles every result table again, as after a change of units or codes.
void retitle_result_tables();
// Gives the header control of a browser the titles of its table.
void refresh_browser_header_texts(HWND window, result_grid_def& def);

// "%s" takes the next argument, "%%" gives '%'; the result is cut to `size` - 1 characters.
void format_header(char* out, int32_t size, const char* format, const char* const* args, int32_t arg_count);
// The current label of a unit kind (moment per length joined as "%s/%s"), into `out`.
void unit_kind_label(result_unit kind, char* out, int32_t size);

// Constant layouts of the result tables: header format, title unit, descriptions and their unit.
struct result_column_layout {
    const char* format;
    result_unit title_unit;
    int32_t kind;
    int32_t factory_width;
    const char* description;        // foundation program (and the only one when the next is null)
    const char* other_description;  // the other programs, when different
    result_unit description_unit;
};
struct result_table_layout {
    int32_t table_id;
    const char* title;
    int32_t column_count;
    const result_column_layout* columns;
    const char* popup_menu;
    int32_t toolbar_id;
    int32_t tab_group;  // -1 none
    int32_t grid_top;
};
// The layout of a table id in the running program, or null.
const result_table_layout* result_table_layout_of(int32_t table_id);
// Every layout of the foundation program's result tables.
const result_table_layout* result_table_layouts(int32_t* count);

// The factory width rows of the result tables: with 0 every table's row is written into the saved
// width table (rows already used by other tables are kept), with a table id only that table's row
// (the row that carries the id, or a free row).
void set_grid_width_defaults(int32_t table_id);
