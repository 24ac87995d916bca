#include "test_skyline_profiles.h"

#include "sparse_solver/skyline_active_column.h"

#include <cstddef>

running_sum_profile to_running_sum(const dense_matrix& k)
{
    running_sum_profile p;
    int32_t n = int32_t(k.size());
    int32_t sum = 0;
    for (int32_t j = 0; j < n; ++j) {
        int32_t top = 0;
        while (top < j && k[top][j] == 0.0)
            ++top;
        for (int32_t i = top; i <= j; ++i)
            p.values.push_back(k[i][j]);
        sum += j - top + 1;
        p.sums.push_back(sum);
    }
    return p;
}

diagonal_first_profile to_diagonal_first(const dense_matrix& k)
{
    running_sum_profile r = to_running_sum(k);
    diagonal_first_profile p;
    int32_t n = int32_t(k.size());
    p.addresses = r.sums;
    p.addresses.push_back(0);
    p.values = r.values;
    int32_t flag = 0;
    skyline_addresses(p.values.data(), nullptr, p.addresses.data(), n, flag);
    return p;
}

std::vector<double> dense_times(const dense_matrix& k, const std::vector<double>& x)
{
    std::vector<double> y(k.size(), 0.0);
    for (std::size_t i = 0; i < k.size(); ++i)
        for (std::size_t j = 0; j < k.size(); ++j)
            y[i] += k[i][j] * x[j];
    return y;
}
