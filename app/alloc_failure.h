// The one exit for a failed allocation.
#pragma once

// Tells the user which table or variable could not be allocated and ends the program.
[[noreturn]] void alloc_failure_exit(const char* name);
