// What the program does last, when its frame is destroyed.
#pragma once

#include <cstdint>

// Set by Reset Defaults: the program defaults come back at the next start, so exit does not
// write the column widths of this run.
extern int32_t defaults_reset_this_run;

// Closes the windows, keeps the autosave file as the backup, deletes the run's temporary, lock
// and recovery files, writes the recent files, the misc options and the column widths, clears the
// results and releases what the run allocated.
void exit_cleanup();

// The widths of a table's sheet or result descriptor, as the widths file keeps them.
bool sheet_column_widths(int32_t table_id, int32_t* widths, int32_t* count);
