// The one exit for a failed allocation: it tells the user which table could not be allocated,
// with hints that lessen the memory demand, and closes the program in order. It neither frees
// memory nor saves the model; the automatic save file written before the failing operation is
// left for recovery.
#pragma once

#include <cstddef>
#include <cstdint>

// Set when the program is ending after a failed allocation, so that the exit clean-up leaves the
// automatic save file under its own name for recovery instead of turning it into the backup.
extern int32_t keep_autosave_on_exit;

// `name` names the table or variable whose allocation failed, as the caller words it.
[[noreturn]] void alloc_failure_exit(const char* name);

// A wall panel mesh size, in inches, that keeps the wall panel mesh small: from the current size
// (at least 6 inches) up in steps of 6 while the wall area holds 20,000 or more mesh squares and
// the size is below 120. With no wall area the current size stands.
double proposed_wall_panel_mesh_size(double current_inches, double wall_area_square_inches);

// The area in square inches of every wall panel that loops do not skip.
double active_wall_panel_area();

// The message of the memory error box, cut to `size` - 1 characters.
void format_alloc_failure_message(const char* name, char* out, size_t size);

// The last step, ending the process (std::exit by default). A test puts in a function that does
// not return normally (it throws) to watch the exit; returns the function it replaces.
using process_exit_function = void (*)(int code);
process_exit_function set_alloc_failure_process_exit(process_exit_function function);
