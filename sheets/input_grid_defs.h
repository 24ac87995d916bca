// The definitions of the data-entry spreadsheets of the running program.
#pragma once

// Builds the definition of every data-entry spreadsheet; for now there are none to build.
void build_input_grid_defs();
