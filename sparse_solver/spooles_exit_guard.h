// The sparse library ends the process on bad input or an internal fatal error (it prints a
// message and calls exit). The program links with exit wrapped: inside a guarded library call
// such an exit jumps back to the guard, which turns it into the interface's error instead.
#pragma once

#include <csetjmp>
#include <cstdint>

// The jump buffer of the innermost active guard on this thread; null outside every guard.
extern thread_local std::jmp_buf* spooles_active_guard;

// Raises code 1 through spx_raise; kept out of line so the guard needs no further header.
[[noreturn]] void spooles_exit_failure();

// Runs `call` (plain C calls into the library, holding no object with a destructor) with the
// library's exits caught. Returns 0 when the call returned, -1 when the library tried to exit.
template <class Call>
int32_t spooles_guarded_status(Call&& call)
{
    std::jmp_buf here;
    std::jmp_buf* outer = spooles_active_guard;
    if (setjmp(here) != 0) {
        spooles_active_guard = outer;
        return -1;
    }
    spooles_active_guard = &here;
    try {
        call();
    } catch (...) {
        spooles_active_guard = outer;
        throw;
    }
    spooles_active_guard = outer;
    return 0;
}

// As above, but a library exit raises the interface's error (spx_raise with code 1), which the
// operation's own handler turns into its failure status.
template <class Call>
void spooles_guarded(Call&& call)
{
    if (spooles_guarded_status(call) != 0)
        spooles_exit_failure();
}
