// How the sparse library reports: messages to a stream, fatal errors as exceptions.
#pragma once

#include <cstdint>
#include <cstdio>

// Thrown by spx_raise; code 1 bad input or internal error, 99 allocation failure.
struct spx_exception {
    int32_t code;
};

void spx_print(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
[[noreturn]] void spx_raise(int32_t code);
// Total physical memory in bytes, capped at 4,294,967,295.
int32_t spx_physical_memory(uint32_t& bytes);
// Ascending in-place sort (three-way quicksort, insertion sort for short ranges).
void spx_sort_ints(int32_t count, int32_t* values);
void spx_sort_small(int32_t count, int32_t* values);
