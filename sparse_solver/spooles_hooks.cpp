#include "sparse_solver/spooles_hooks.h"

#include <cstdarg>
#include <cstdlib>
#include <utility>
#include <unistd.h>

void spx_print(FILE* stream, const char* format, ...)
{
    if (!stream)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stream, format, args);
    va_end(args);
    std::fflush(stream);
}

void spx_raise(int32_t code)
{
    throw spx_exception{code < 0 ? -code : code};
}

int32_t spx_physical_memory(uint32_t& bytes)
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGESIZE);
    uint64_t total = (pages > 0 && page_size > 0) ? uint64_t(pages) * uint64_t(page_size) : 0;
    bytes = total > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(total);
    return 0;
}

void spx_sort_small(int32_t count, int32_t* values)
{
    for (int32_t i = 1; i < count; ++i) {
        int32_t v = values[i];
        int32_t j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

static int32_t median_of_three(int32_t a, int32_t b, int32_t c)
{
    if (a < b)
        return b < c ? b : (a < c ? c : a);
    return a < c ? a : (b < c ? c : b);
}

void spx_sort_ints(int32_t count, int32_t* values)
{
    // Loop on the larger part and recurse on the smaller, so the stack stays shallow.
    while (count > 10) {
        int32_t pivot = median_of_three(values[0], values[count / 2], values[count - 1]);
        int32_t lt = 0, i = 0, gt = count;
        while (i < gt) {
            if (values[i] < pivot) {
                std::swap(values[lt++], values[i++]);
            } else if (values[i] > pivot) {
                std::swap(values[i], values[--gt]);
            } else {
                ++i;
            }
        }
        int32_t left = lt, right = count - gt;
        if (left < right) {
            spx_sort_ints(left, values);
            values += gt;
            count = right;
        } else {
            spx_sort_ints(right, values + gt);
            count = left;
        }
    }
    spx_sort_small(count, values);
}
