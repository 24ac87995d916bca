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
