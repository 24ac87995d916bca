// The spreadsheet column widths kept between runs: the widths file written at exit and read back
// at start-up into grid_col_widths.
#pragma once

#include <cstdint>
#include <string>

// The widths of a table as its sheet or result descriptor holds them: false when the table has
// none; else *count columns (at most 40) in widths.
using grid_widths_source = bool (*)(int32_t table_id, int32_t* widths, int32_t* count);

// Start-up only: every block of the program's widths file whose grid id has an entry in
// grid_col_widths gives that entry its widths (at most 40, each at least 20).
void read_widths_defaults();

// One section: the opening tag, the grid id, the count and the widths (each followed by a
// blank), the closing tag and a blank line.
void write_grid_widths_section(std::string& text, const char* open_tag, const char* close_tag, int32_t table_id,
                               int32_t count, const int32_t* widths);
// The whole file as exit writes it, every section whatever sheets the program shows.
std::string grid_widths_text(grid_widths_source source);
// Writes the program's widths file; false when it could not be written.
bool write_widths_defaults(grid_widths_source source);
