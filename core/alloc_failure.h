// The one exit for a failed allocation. The application shell installs the report that tells the
// user which table could not be allocated and closes the program in order; this exit then ends
// the process. It neither frees memory nor saves the model; the automatic save file written before
// the failing operation is left for recovery.
#pragma once

#include <cstddef>
#include <cstdint>

// Set when the program is ending after a failed allocation, so that the exit clean-up leaves the
// automatic save file under its own name for recovery instead of turning it into the backup.
extern int32_t keep_autosave_on_exit;

// `name` names the table or variable whose allocation failed, as the caller words it.
[[noreturn]] void alloc_failure_exit(const char* name);

// What the user sees before the process ends; none means a silent exit. Returns the report it
// replaces.
using alloc_failure_report = void (*)(const char* name);
alloc_failure_report set_alloc_failure_report(alloc_failure_report report);

// The last step, ending the process (std::exit by default). A test puts in a function that does
// not return normally (it throws) to watch the exit; returns the function it replaces.
using process_exit_function = void (*)(int code);
process_exit_function set_alloc_failure_process_exit(process_exit_function function);
