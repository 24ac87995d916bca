// Printing the data of one table ("Data Printing"): all its rows, or the lines marked in it.
#pragma once

#include <cstdint>

#include "platform/windows.h"

constexpr int32_t print_all_rows_id = 3601;
constexpr int32_t print_marked_lines_id = 3602;

// The hand-over of the sheet being printed: its first and last marked line (-1 when none) and
// its table id.
extern int32_t print_data_first_line;
extern int32_t print_data_last_line;
extern int32_t print_data_table;

// Asks whether to print every row or the marked lines of print_data_table and prints them on a
// printer the user chooses. Returns 1 when a job was asked for, 0 after Cancel.
int32_t print_data_dialog(HWND owner);
