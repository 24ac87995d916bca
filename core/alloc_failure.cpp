#include "core/alloc_failure.h"

#include <cstdlib>

int32_t keep_autosave_on_exit = 0;

namespace {

[[noreturn]] void exit_process(int code)
{
    std::exit(code);
}

process_exit_function process_exit = exit_process;
alloc_failure_report report = nullptr;

} // namespace

alloc_failure_report set_alloc_failure_report(alloc_failure_report function)
{
    alloc_failure_report previous = report;
    report = function;
    return previous;
}

process_exit_function set_alloc_failure_process_exit(process_exit_function function)
{
    process_exit_function previous = process_exit;
    process_exit = function ? function : exit_process;
    return previous;
}

void alloc_failure_exit(const char* name)
{
    if (report)
        report(name);
    process_exit(0);
    // A replacement that returns still must not let the caller go on without its memory.
    std::exit(0);
}
