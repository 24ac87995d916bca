// The texts of one result row. Rows are never stored: whoever shows a row hands an empty row buffer
// to results_cell_dispatch, which asks the cell routines of the products' tables in a fixed order
// until one of them owns the table.
#pragma once

#include <cstdint>

constexpr int32_t result_cell_text_size = 200;
constexpr int32_t result_row_cells = 41;  // 40 columns and the row number

struct result_cell {
    char text[result_cell_text_size];
    int32_t label_flag;  // 1 on the row's identifying texts (labels, combination descriptions)
};

// Set by a routine for a row that the painter draws in the warning colour; cleared for each row.
extern int32_t result_row_highlight;

// Fills `cells` (at least the table's column count plus one) for displayed row `row`, 0-based.
void results_cell_dispatch(int32_t table_id, int32_t row, int32_t floor, result_cell* cells);

// The routines of the frame, foundation and floor programs' tables: 1 filled, 0 owns the table but
// shows nothing (more) for this row, -1 no case for the table.
int32_t results_cell_texts(int32_t table_id, int32_t row, int32_t floor, result_cell* cells);
int32_t concrete_results_cell_texts(int32_t table_id, int32_t row, int32_t floor, result_cell* cells);
int32_t design_results_cell_texts(int32_t table_id, int32_t row, int32_t floor, result_cell* cells);

// Copies at most result_cell_text_size - 1 characters into the cell and terminates it.
void set_cell_text(result_cell& cell, const char* text);
// An empty text in every cell of a row buffer of `count` cells.
void clear_result_row(result_cell* cells, int32_t count);
