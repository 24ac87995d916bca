#include "analysis/eigen_common.h"

#include "sparse_solver/spooles_api.h"

#include <cstdarg>
#include <vector>

void mass_times(double* y, const double* mass, const double* x, int32_t nn)
{
    for (int32_t i = 0; i < nn; ++i)
        y[i] = mass[i] * x[i];
}

double dot(const double* a, const double* b, int32_t nn)
{
    double sum = 0.0;
    for (int32_t i = 0; i < nn; ++i)
        sum += a[i] * b[i];
    return sum;
}

double mass_norm_squared(const double* x, const double* mass, int32_t nn)
{
    double sum = 0.0;
    for (int32_t i = 0; i < nn; ++i)
        sum += x[i] * mass[i] * x[i];
    return sum;
}

void to_model_order(const spx_context* context, double* vector, int32_t nn)
{
    if (!context || context->kind != spx_sparse_kind || !context->new_to_old)
        return;
    const int* new_to_old = IV_entries(context->new_to_old);
    std::vector<double> copy(vector, vector + nn);
    for (int32_t j = 0; j < nn; ++j)
        vector[new_to_old[j]] = copy[size_t(j)];
}

void eigen_print(FILE* stream, int32_t print_level, int32_t wanted, const char* format, ...)
{
    if (!stream || print_level < wanted)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stream, format, args);
    va_end(args);
}

int32_t refactor(spx_context* context, FILE* save_file, double shift, const double* mass, int32_t restore_failure,
                 int32_t factor_failure)
{
    if (spx_read_values(context, save_file) != spx_ok)
        return restore_failure;
    int32_t singular = 0;
    int32_t status = spx_factorize(context, shift, mass, 0, singular, nullptr, 0, nullptr);
    if (status == spx_out_of_memory)
        return -99;
    return status == spx_ok ? 0 : factor_failure;
}

int32_t factor_positive_definite(spx_context* context, const double* mass, FILE* stream, int32_t print_level)
{
    int32_t singular = 0;
    int32_t status = spx_factorize(context, 0.0, mass, 0, singular, nullptr, 0, nullptr);
    if (status != spx_ok)
        return status == spx_out_of_memory ? -99 : 1005;
    int32_t negatives = 0;
    status = spx_negative_number(context, negatives);
    if (status != spx_ok)
        return status == spx_out_of_memory ? -99 : 1009;
    if (negatives == 0)
        return 0;
    double condition = 0.0;
    status = spx_condition_estimate(context, condition);
    if (status != spx_ok)
        return status == spx_out_of_memory ? -99 : 1013;
    if (print_level == 1)
        eigen_print(stream, 1, 1, "\n Matrix is not positive definite.\n Condition number k(A) = %e", condition);
    return 1012;
}
