// The memory error report: it tells the user which table could not be allocated, with hints that
// lessen the memory demand, and closes the program in order before the exit ends the process.
#pragma once

#include <cstddef>

// Shows the "Memory Error" box for `name` and closes every window; installed at start-up as the
// report of alloc_failure_exit.
void report_alloc_failure(const char* name);

// A wall panel mesh size, in inches, that keeps the wall panel mesh small: from the current size
// (at least 6 inches) up in steps of 6 while the wall area holds 20,000 or more mesh squares and
// the size is below 120. With no wall area the current size stands.
double proposed_wall_panel_mesh_size(double current_inches, double wall_area_square_inches);

// The area in square inches of every wall panel that loops do not skip.
double active_wall_panel_area();

// The message of the memory error box, cut to `size` - 1 characters.
void format_alloc_failure_message(const char* name, char* out, size_t size);
