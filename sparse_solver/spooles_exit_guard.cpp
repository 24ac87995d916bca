#include "sparse_solver/spooles_exit_guard.h"

#include "sparse_solver/spooles_hooks.h"

#include <cstdio>

thread_local std::jmp_buf* spooles_active_guard = nullptr;

void spooles_exit_failure()
{
    spx_raise(1);
}

extern "C" {

[[noreturn]] void __real_exit(int status);

// Every reference to exit in the linked program lands here (-Wl,--wrap=exit). Only an exit from
// inside a guarded library call is turned back; everything else ends the process as before.
[[noreturn]] void __wrap_exit(int status)
{
    if (std::jmp_buf* guard = spooles_active_guard) {
        spooles_active_guard = nullptr;
        std::fflush(stderr);
        std::longjmp(*guard, 1);
    }
    __real_exit(status);
}
}
