// Static condensation of the released corner freedoms of a shell element.
#include "sparse_solver/plate_element.h"

#include <cmath>
#include <cstring>

void condense_released_freedoms(int32_t n, const int32_t* node_releases, double* K, double* work,
                                double* released_rows, double* loads, double* released_loads)
{
    // Kept freedoms first, then released ones, each in element order.
    int32_t order[plate_matrix_size];
    int32_t placed = 0;
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < n; ++i) {
            const bool released = (node_releases[i / 6] & (1 << (i % 6))) != 0;
            if (released == (pass == 1))
                order[placed++] = i;
        }
    int32_t kept_count = 0;
    for (int32_t i = 0; i < n; ++i)
        if (!(node_releases[i / 6] & (1 << (i % 6))))
            ++kept_count;

    double f[plate_matrix_size] = {};
    for (int32_t a = 0; a < n; ++a) {
        for (int32_t b = 0; b < n; ++b)
            work[a * n + b] = K[order[a] * n + order[b]];
        if (loads)
            f[a] = loads[order[a]];
    }
    for (int32_t p = n - 1; p >= kept_count; --p) {
        const double pivot = work[p * n + p];
        // A released freedom without stiffness of its own has nothing to pass on.
        if (std::fabs(pivot) < 1e-300)
            continue;
        for (int32_t i = 0; i < p; ++i) {
            const double kpi = work[p * n + i];
            if (kpi == 0)
                continue;
            const double factor = kpi / pivot;
            for (int32_t j = 0; j <= i; ++j)
                work[i * n + j] -= factor * work[p * n + j];
            f[i] -= factor * f[p];
        }
    }
    for (int32_t i = 0; i < kept_count; ++i)
        for (int32_t j = i + 1; j < kept_count; ++j)
            work[i * n + j] = work[j * n + i];
    if (released_rows)
        std::memcpy(released_rows, work + kept_count * n,
                    sizeof(double) * n * (n - kept_count));
    if (released_loads)
        for (int32_t p = kept_count; p < n; ++p)
            released_loads[p - kept_count] = f[p];

    std::memset(K, 0, sizeof(double) * n * n);
    for (int32_t a = 0; a < kept_count; ++a) {
        for (int32_t b = 0; b < kept_count; ++b)
            K[order[a] * n + order[b]] = work[a * n + b];
        if (loads)
            loads[order[a]] = f[a];
    }
}
