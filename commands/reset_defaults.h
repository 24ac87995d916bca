// "Reset All Program Defaults": the program's default files go, the custom reports return to the
// built-in ones, and the region's defaults are copied in; the rest takes effect at the next start.
#pragma once

#include "platform/windows.h"

// Deletes the running program's default files ("*_fnd*.def" ...) and its older default files.
void delete_default_files();
// Resets in memory the options the reset covers and rewrites the report-names file with the
// program's built-in reports.
void reset_view_defaults();
// The report-names file of the running program in the data folder.
void report_names_path(char* path, size_t size);
// Command 134: asks first; after Yes resets, marks the defaults as reset so exit does not write
// them back, and tells the user to restart.
void reset_all_program_defaults(HWND frame);
