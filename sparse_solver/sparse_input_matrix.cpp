#include "sparse_solver/sparse_input_matrix.h"

#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"

#include <vector>

InpMtx* spx_chevron_matrix(const spx_context* context, double shift, const double* diagonal,
                           const int32_t* pinned, int32_t pinned_count, double pin_value)
{
    int32_t n = context->equation_count;
    int32_t entries = context->entry_count;
    std::vector<int> rows(entries > 0 ? entries : 1);
    std::vector<double> values(context->values, context->values + entries);
    for (int32_t r = 0; r < n; ++r) {
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i)
            rows[i] = r;
        if (shift > 0.0 && diagonal && context->row_start[r] < context->row_start[r + 1])
            values[context->row_start[r]] -= shift * diagonal[r];
    }
    for (int32_t i = 0; i < pinned_count; ++i) {
        int32_t j = pinned[i];
        if (j >= 0 && j < n && context->row_start[j] < context->row_start[j + 1])
            values[context->row_start[j]] = pin_value;
    }
    InpMtx* matrix = nullptr;
    spooles_guarded([&] {
        matrix = InpMtx_new();
        InpMtx_init(matrix, INPMTX_BY_ROWS, SPOOLES_REAL, entries, n);
        InpMtx_inputRealTriples(matrix, entries, rows.data(), context->column_index, values.data());
        InpMtx_changeCoordType(matrix, INPMTX_BY_CHEVRONS);
        InpMtx_changeStorageMode(matrix, INPMTX_BY_VECTORS);
    });
    return matrix;
}
