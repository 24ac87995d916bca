// The sparsity structure of the upper triangle, built in two passes over the same element calls:
// a counting pass that measures each row's band and an estimate of its entries, then a fill pass.
// A row whose estimate reaches its band is stored as the full band (slot by offset); the others
// keep a short sorted list, so no dense row is ever formed.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/spooles_hooks.h"

#include <cstdlib>
#include <cstring>

namespace {

// Working storage between calls: one structure at a time is under construction.
int32_t* work_start = nullptr;     // n+1: reserved slots' row starts
int32_t* work_height = nullptr;    // n: band length; negative once the row is banded
int32_t* work_estimate = nullptr;  // n: entry estimate
int32_t* work_columns = nullptr;   // reserved column slots, -1 when empty
int32_t* work_sorted = nullptr;    // the element's equations, sorted
int32_t work_sorted_room = 0;
int32_t work_calls = 0;
int32_t work_element_count = 0;

void release_work()
{
    std::free(work_start);
    std::free(work_height);
    std::free(work_estimate);
    std::free(work_columns);
    std::free(work_sorted);
    work_start = work_height = work_estimate = work_columns = work_sorted = nullptr;
    work_sorted_room = 0;
}

// The element's equations sorted ascending in the work copy; null when memory is short.
const int32_t* sorted_copy(int32_t count, const int32_t* equations)
{
    if (count > work_sorted_room) {
        auto* grown = static_cast<int32_t*>(std::realloc(work_sorted, sizeof(int32_t) * count));
        if (!grown)
            return nullptr;
        work_sorted = grown;
        work_sorted_room = count;
    }
    if (count > 0)
        std::memcpy(work_sorted, equations, sizeof(int32_t) * count);
    spx_sort_ints(count, work_sorted);
    return work_sorted;
}

int32_t start_counting(spx_context* context)
{
    int32_t n = context->equation_count;
    release_work();
    std::free(context->row_start);
    context->row_start = nullptr;
    work_element_count = context->element_count;
    work_start = static_cast<int32_t*>(std::calloc(size_t(n) + 1, sizeof(int32_t)));
    work_height = static_cast<int32_t*>(std::calloc(n > 0 ? n : 1, sizeof(int32_t)));
    work_estimate = static_cast<int32_t*>(std::calloc(n > 0 ? n : 1, sizeof(int32_t)));
    if (!work_start || !work_height || !work_estimate) {
        release_work();
        return spx_out_of_memory;
    }
    work_calls = 0;
    return spx_ok;
}

void count_element(int32_t count, const int32_t* sorted)
{
    int32_t largest = sorted[count - 1];
    for (int32_t k = 0; k < count; ++k) {
        int32_t r = sorted[k];
        if (largest - r > work_height[r])
            work_height[r] = largest - r;
        work_estimate[r] += count - k - 1;
    }
}

// Between the passes: reserve each row's slots, banded or as a list.
int32_t reserve_rows(spx_context* context)
{
    int32_t n = context->equation_count;
    work_element_count = context->element_count;
    int64_t total = 0;
    for (int32_t r = 0; r < n; ++r) {
        int32_t band = work_height[r] + 1;
        int32_t slots;
        if (work_estimate[r] + 1 < band) {
            slots = work_estimate[r] + 1;
            work_height[r] = band;
        } else {
            slots = band;
            work_height[r] = -band;  // banded
        }
        work_start[r] = int32_t(total);
        total += slots;
    }
    work_start[n] = int32_t(total);
    work_columns = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (total > 0 ? total : 1)));
    if (!work_columns)
        return spx_out_of_memory;
    for (int64_t i = 0; i < total; ++i)
        work_columns[i] = -1;
    work_calls = 0;
    return spx_ok;
}

// Inserts c into a row's ascending list of used slots; duplicates are ignored.
void insert_sorted(int32_t* slots, int32_t room, int32_t c)
{
    int32_t i = 0;
    while (i < room && slots[i] != -1 && slots[i] < c)
        ++i;
    if (i == room || slots[i] == c)
        return;
    for (int32_t j = room - 1; j > i; --j)
        slots[j] = slots[j - 1];
    slots[i] = c;
}

void fill_element(int32_t count, const int32_t* sorted)
{
    for (int32_t k = 0; k < count; ++k) {
        int32_t r = sorted[k];
        int32_t* slots = work_columns + work_start[r];
        int32_t room = work_start[r + 1] - work_start[r];
        slots[0] = r;
        for (int32_t m = k + 1; m < count; ++m) {
            int32_t c = sorted[m];
            if (c == r)
                continue;
            // A pair the counting pass never saw has no slot and is left out rather than
            // written past the row.
            if (work_height[r] < 0) {
                if (c - r < room)
                    slots[c - r] = c;
            } else {
                insert_sorted(slots, room, c);
            }
        }
    }
}

// Moves every row's used slots to the front and hands the packed rows to the context.
int32_t finish_structure(spx_context* context)
{
    int32_t n = context->equation_count;
    int32_t next = 0;
    for (int32_t r = 0; r < n; ++r) {
        int32_t begin = work_start[r], end = work_start[r + 1];
        work_start[r] = next;
        for (int32_t i = begin; i < end; ++i)
            if (work_columns[i] != -1)
                work_columns[next++] = work_columns[i];
    }
    work_start[n] = next;
    auto* columns = static_cast<int32_t*>(std::realloc(work_columns, sizeof(int32_t) * (next > 0 ? next : 1)));
    if (!columns)
        return spx_out_of_memory;
    work_columns = nullptr;
    std::free(context->column_index);
    std::free(context->values);
    context->values = nullptr;
    context->entry_count = next;
    context->row_start = work_start;
    context->column_index = columns;
    work_start = nullptr;
    release_work();
    return spx_ok;
}

bool equations_in_range(const spx_context* context, int32_t count, const int32_t* sorted)
{
    return count == 0 || (sorted[0] >= 0 && sorted[count - 1] < context->equation_count);
}

}  // namespace

int32_t spx_set_structure(spx_context* context, int32_t& count, const int32_t* equations, int32_t& state)
{
    if (!context || context->kind != spx_sparse_kind || state < 0 || count < 0 || (count > 0 && !equations))
        return spx_failed;
    if (state == 0) {
        int32_t status = start_counting(context);
        if (status != spx_ok)
            return status;
        state = 1;
    } else if (state == 2) {
        if (!work_start)
            return spx_failed;
        int32_t status = reserve_rows(context);
        if (status != spx_ok) {
            release_work();
            state = 0;
            return status;
        }
        state = 3;
    }
    if (!work_start)
        return spx_failed;
    const int32_t* sorted = sorted_copy(count, equations);
    if (!sorted && count > 0)
        return spx_out_of_memory;
    // An equation outside the matrix would write past the rows.
    if (!equations_in_range(context, count, sorted))
        return spx_failed;
    if (state != 1 && state != 3)
        return spx_failed;
    ++work_calls;
    if (state == 1) {
        if (count > 0)
            count_element(count, sorted);
        return spx_ok;
    }
    if (count > 0)
        fill_element(count, sorted);
    if (work_calls == work_element_count) {
        int32_t status = finish_structure(context);
        state = 0;
        if (status != spx_ok) {
            release_work();
            return status;
        }
    }
    return spx_ok;
}
