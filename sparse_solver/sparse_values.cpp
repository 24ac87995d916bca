// Value assembly into the compressed rows, and the library input matrix built from them.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Working storage between calls: one value pass at a time.
int32_t value_calls = 0;

// Position of column c in row r, or -1 when the structure has no such entry.
int32_t find_entry(const spx_context* context, int32_t r, int32_t c)
{
    for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i)
        if (context->column_index[i] == c)
            return i;
    return -1;
}

void add_element(spx_context* context, int32_t count, const int32_t* equations, const double* values)
{
    int32_t k = 0;
    for (int32_t a = 0; a < count; ++a) {
        for (int32_t b = a; b < count; ++b, ++k) {
            int32_t r = equations[a] < equations[b] ? equations[a] : equations[b];
            int32_t c = equations[a] < equations[b] ? equations[b] : equations[a];
            if (r < 0 || c >= context->equation_count)
                continue;
            int32_t at = find_entry(context, r, c);
            if (at >= 0)
                context->values[at] += values[k];
        }
    }
}

// Drops exact zeros so that the ordering sees only real coupling; each row keeps its diagonal.
int32_t drop_zeros(spx_context* context)
{
    int32_t n = context->equation_count;
    int32_t next = 0;
    for (int32_t r = 0; r < n; ++r) {
        int32_t begin = context->row_start[r], end = context->row_start[r + 1];
        context->row_start[r] = next;
        for (int32_t i = begin; i < end; ++i) {
            if (i == begin || context->values[i] != 0.0) {
                context->column_index[next] = context->column_index[i];
                context->values[next] = context->values[i];
                ++next;
            }
        }
    }
    context->row_start[n] = next;
    if (next == context->entry_count)
        return spx_ok;
    context->entry_count = next;
    size_t room = next > 0 ? size_t(next) : 1;
    auto* columns = static_cast<int32_t*>(std::realloc(context->column_index, sizeof(int32_t) * room));
    if (!columns)
        return spx_out_of_memory;
    context->column_index = columns;
    auto* values = static_cast<double*>(std::realloc(context->values, sizeof(double) * room));
    if (!values)
        return spx_out_of_memory;
    context->values = values;
    return spx_ok;
}

}  // namespace

int32_t spx_add_values(spx_context* context, int32_t& count, const int32_t* equations, const double* values,
                       int32_t& state)
{
    if (!context || context->kind != spx_sparse_kind || state < 0 || count < 0 || !context->row_start ||
        (count > 0 && (!equations || !values)))
        return spx_failed;
    if (state == 0) {
        std::free(context->values);
        size_t room = context->entry_count > 0 ? size_t(context->entry_count) : 1;
        context->values = static_cast<double*>(std::calloc(room, sizeof(double)));
        if (!context->values)
            return spx_out_of_memory;
        value_calls = 0;
        state = 1;
    }
    if (state != 1)
        return spx_failed;
    add_element(context, count, equations, values);
    ++value_calls;
    if (value_calls != context->element_count)
        return spx_ok;
    state = 0;
    int32_t status = drop_zeros(context);
    if (status != spx_ok)
        return status;
    return spx_setup(context) == spx_ok ? spx_ok : spx_setup_failed;
}

int32_t spx_setup(spx_context* context)
{
    if (!context || context->kind != spx_sparse_kind)
        return spx_ok;
    try {
        if (context->input_matrix)
            InpMtx_free(context->input_matrix);
        context->input_matrix = nullptr;
        int32_t n = context->equation_count;
        int32_t entries = context->entry_count;
        auto* rows = static_cast<int*>(std::malloc(sizeof(int) * (entries > 0 ? entries : 1)));
        if (!rows)
            return spx_out_of_memory;
        for (int32_t r = 0; r < n; ++r)
            for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i)
                rows[i] = r;
        InpMtx* matrix = nullptr;
        int32_t status = spooles_guarded_status([&] {
            matrix = InpMtx_new();
            InpMtx_init(matrix, INPMTX_BY_ROWS, SPOOLES_REAL, entries, n);
            InpMtx_inputRealTriples(matrix, entries, rows, context->column_index, context->values);
            InpMtx_changeStorageMode(matrix, INPMTX_BY_VECTORS);
        });
        std::free(rows);
        if (status != 0)
            spx_raise(1);
        context->input_matrix = matrix;
    } catch (const spx_exception& failure) {
        std::fprintf(stderr, "exception in spx_setup(), errcode = %d\n", failure.code);
        return -failure.code;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "exception in spx_setup(), errcode = %d\n", 99);
        return spx_out_of_memory;
    }
    return spx_ok;
}

bool spx_entry_positions(const spx_context* analysed, const int32_t* row_start, const int32_t* column_index,
                         int32_t* positions)
{
    if (!analysed || !analysed->old_to_new || !analysed->row_start || !row_start)
        return false;
    const int32_t n = analysed->equation_count;
    const int* old_to_new = IV_entries(analysed->old_to_new);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t i = row_start[r]; i < row_start[r + 1]; ++i) {
            const int32_t a = old_to_new[r], b = old_to_new[column_index[i]];
            const int32_t row = std::min(a, b), column = std::max(a, b);
            const int32_t* first = analysed->column_index + analysed->row_start[row];
            const int32_t* last = analysed->column_index + analysed->row_start[row + 1];
            const int32_t* at = std::lower_bound(first, last, column);
            if (at == last || *at != column)
                return false;
            positions[i] = int32_t(at - analysed->column_index);
        }
    return true;
}
