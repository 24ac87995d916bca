// The definition of each data spreadsheet, found by its table id. Only the fields that the model
// store reads so far are here; the spreadsheet windows fill in the rest.
#pragma once

#include <cstdint>

// Table id of the floor list sheet, which lists every floor whichever it shows.
constexpr int32_t floor_list_table_id = 709;
// Control id of a sheet's floor chooser.
constexpr int32_t grid_floor_chooser_id = 847;

struct grid_def {
    int32_t table_id;
    int32_t floor_index;  // floor shown by a per-floor sheet, from 0
};

// The definition of the table; one per table id, kept for the run of the program.
grid_def* grid_definition_of(int32_t table_id);
