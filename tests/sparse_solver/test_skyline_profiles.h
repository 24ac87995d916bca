// Dense symmetric test matrices turned into profile storage, and a dense reference product.
#pragma once

#include <cstdint>
#include <vector>

using dense_matrix = std::vector<std::vector<double>>;

// Running-sum layout: sums[j-1] = S(j), values column by column from the top row to the
// diagonal; each column starts at its first non-zero row.
struct running_sum_profile {
    std::vector<int32_t> sums;
    std::vector<double> values;
};
running_sum_profile to_running_sum(const dense_matrix& k);

// Diagonal-first layout: n+1 addresses, each column's diagonal first.
struct diagonal_first_profile {
    std::vector<int32_t> addresses;
    std::vector<double> values;
};
diagonal_first_profile to_diagonal_first(const dense_matrix& k);

std::vector<double> dense_times(const dense_matrix& k, const std::vector<double>& x);
