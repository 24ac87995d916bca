// What the iterative eigen solvers share: the diagonal mass product, the reordering of a sparse
// context's vectors back to the model's numbering and guarded printing.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <cstdio>

// y = M x for a diagonal mass.
void mass_times(double* y, const double* mass, const double* x, int32_t nn);
double dot(const double* a, const double* b, int32_t nn);
// x' M x of a diagonal mass.
double mass_norm_squared(const double* x, const double* mass, int32_t nn);

// Puts a vector from the analysed context's numbering back into the model's; nothing for a
// profile context.
void to_model_order(const spx_context* context, double* vector, int32_t nn);

// Prints when a stream is given and the print level reaches `wanted`.
void eigen_print(FILE* stream, int32_t print_level, int32_t wanted, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The factor of K - shift M into a context whose values are first restored from the save file;
// the codes of the solvers: 0, -99, `restore_failure` or `factor_failure`.
int32_t refactor(spx_context* context, FILE* save_file, double shift, const double* mass, int32_t restore_failure,
                 int32_t factor_failure);

// The first factor of K, which must be positive definite: 0, -99 out of memory, 1005 the factor
// failed, 1009 or 1013 the pivot count or condition could not be had, 1012 negative pivots (the
// condition number printed at print level 1).
int32_t factor_positive_definite(spx_context* context, const double* mass, FILE* stream, int32_t print_level);
