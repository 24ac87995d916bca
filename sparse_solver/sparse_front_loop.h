// The numeric factorization driven front by front over the library's per-front visit, so that
// progress and Cancel are handled before each front and a paged factor leaves memory as each
// front is finished.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdio>

typedef struct _Chv Chv;
typedef struct _ChvManager ChvManager;

struct spx_front_loop_result {
    Chv* unfactored;        // postponed chevrons left at the root (pivoting only), else null
    int32_t error_front;    // the front that could not be factored, -1 when none
    bool cancelled;
    int32_t paging_status;  // spx_no_scratch_files when the factor file failed, else spx_ok
};

// Factors the context's front matrix from `input` (chevron coordinates, new numbering), the
// fronts in post-order. Before the k-th of F fronts it reports position n*k/F and stops when the
// user has cancelled. Library exits are raised as spx_exception code 1.
spx_front_loop_result spx_factor_fronts(spx_context* context, InpMtx* input, double pivot_threshold,
                                        ChvManager* chevrons, int32_t level, FILE* stream);
