#include "sparse_solver/skyline_active_column.h"

#include "sparse_solver/solver_progress.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double largest_multiplier = 1.0e7;
constexpr double zero_pivot_stand_in = -1.0e-16;

// One-based views of a diagonal-first profile.
struct column_view {
    const int32_t* d;  // d[j-1] = D(j)
    int64_t diagonal(int32_t j) const { return int64_t(d[j - 1]) - 1; }
    int32_t height(int32_t j) const { return d[j] - d[j - 1]; }
    int32_t top(int32_t j) const { return j - height(j) + 1; }
    int64_t at(int32_t i, int32_t j) const { return diagonal(j) + (j - i); }
};

// Reduces the off-diagonals of column j below its top row by the columns to its left.
void reduce_off_diagonals(const column_view& p, double* a, int32_t j)
{
    int32_t tj = p.top(j);
    for (int32_t i = tj + 1; i < j; ++i) {
        int32_t k0 = std::max(p.top(i), tj);
        long double sum = 0.0L;
        for (int32_t k = k0; k < i; ++k)
            sum += (long double)a[p.at(k, i)] * a[p.at(k, j)];
        a[p.at(i, j)] -= double(sum);
    }
}

}  // namespace

int32_t skyline_factor(double* values, const int32_t* addresses, int32_t& n, int32_t& allow_negative)
{
    column_view p{addresses};
    // Every pivot is tested, the first included: a zero one would be divided by later.
    for (int32_t j = 1; j <= n; ++j) {
        if (solver_progress(solver_position, 2 * j))
            return -1;
        reduce_off_diagonals(p, values, j);
        long double reduction = 0.0L;
        for (int32_t i = p.top(j); i < j; ++i) {
            double aij = values[p.at(i, j)];
            double c = aij / values[p.diagonal(i)];
            if (std::fabs(c) >= largest_multiplier)
                return -1;
            values[p.at(i, j)] = c;
            reduction += (long double)c * aij;
        }
        double pivot = double(values[p.diagonal(j)] - reduction);
        if (pivot <= 0.0) {
            if (!allow_negative)
                return -1;
            if (pivot == 0.0)
                pivot = zero_pivot_stand_in;
        }
        values[p.diagonal(j)] = pivot;
    }
    return 0;
}

int32_t skyline_reduce_back(const double* values, double* vector, const int32_t* addresses, int32_t& n)
{
    column_view p{addresses};
    for (int32_t j = 2; j <= n; ++j) {
        long double sum = 0.0L;
        for (int32_t i = p.top(j); i < j; ++i)
            sum += (long double)values[p.at(i, j)] * vector[i - 1];
        vector[j - 1] -= double(sum);
    }
    for (int32_t j = 1; j <= n; ++j)
        vector[j - 1] /= values[p.diagonal(j)];
    for (int32_t j = n; j >= 2; --j)
        for (int32_t i = p.top(j); i < j; ++i)
            vector[i - 1] -= values[p.at(i, j)] * vector[j - 1];
    return 0;
}

void skyline_mult(double* result, const double* b, const double* x, const int32_t* addresses, int32_t& n,
                  int32_t& nwm)
{
    if (nwm <= n) {
        for (int32_t i = 0; i < n; ++i)
            result[i] = b[i] * x[i];
        return;
    }
    column_view p{addresses};
    for (int32_t i = 0; i < n; ++i)
        result[i] = 0.0;
    for (int32_t j = 1; j <= n; ++j) {
        result[j - 1] += b[p.diagonal(j)] * x[j - 1];
        for (int32_t i = p.top(j); i < j; ++i) {
            double bij = b[p.at(i, j)];
            result[i - 1] += bij * x[j - 1];
            result[j - 1] += bij * x[i - 1];
        }
    }
}

void skyline_addresses(double* values, double* second, int32_t* addresses, int32_t& n, int32_t& flag)
{
    int64_t begin = 0;
    for (int32_t j = 0; j < n; ++j) {
        int64_t end = addresses[j];  // S(j+1): one past the column's last zero-based entry
        std::reverse(values + begin, values + end);
        if (flag == 1 && second)
            std::reverse(second + begin, second + end);
        begin = end;
    }
    for (int32_t k = n; k >= 1; --k)
        addresses[k] = addresses[k - 1] + 1;
    if (n >= 0)
        addresses[0] = 1;
}
