// The definitions of the data-entry spreadsheets of the running program.
#pragma once

// Refills the columns, headers and titles of every spreadsheet definition that exists; saved
// widths and placements stay.
void build_input_grid_defs();
