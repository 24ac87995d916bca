#include "sparse_test_matrices.h"

#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// [4 1 0.5; 1 3 1; 0.5 1 2] as one element.
std::vector<test_element> three_by_three() { return {{{0, 1, 2}, {4, 1, 0.5, 3, 1, 2}}}; }

int32_t analyze_and_factor(spx_context* context, double shift = 0.0, const double* diagonal = nullptr)
{
    EXPECT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    int32_t count = 0;
    return spx_factorize(context, shift, diagonal, 0, count, nullptr, 0, nullptr);
}

}  // namespace

// A tridiagonal matrix factors without fill: n diagonal plus n-1 off-diagonal factor entries. A
// grid fills in, but never beyond the full triangle.
TEST(SparseStatistics, FactorEntries)
{
    const int32_t n = 50;
    std::vector<test_element> chain;
    for (int32_t i = 0; i < n; ++i)
        chain.push_back(spring(i - 1, i, 1.0 + i));
    spx_context* context = assembled_context(n, chain);
    EXPECT_EQ(spx_factor_entries(context), 0);
    ASSERT_EQ(analyze_and_factor(context), 0);
    EXPECT_EQ(spx_factor_entries(context), 2 * n - 1);
    EXPECT_EQ(context->storage_mode, spx_mode_in_memory);
    EXPECT_EQ(context->memory_budget, 0u);
    spx_free(context);

    spx_context* grid = assembled_context(400, laplacian_grid(20, 20));
    ASSERT_EQ(analyze_and_factor(grid), 0);
    EXPECT_GT(spx_factor_entries(grid), grid->entry_count);
    EXPECT_LT(spx_factor_entries(grid), 400 * 401 / 2);
    spx_free(grid);
}

// Running-sum profile: heights 1, 2, 3, diagonal addresses 1, 3, 6, entry (r,c) at d[c]+r-c-1.
TEST(SparseStatistics, ProfileConversion)
{
    spx_context* context = assembled_context(3, three_by_three());
    EXPECT_EQ(spx_max_row_length(context), 3);
    ASSERT_EQ(spx_to_profile(context), 0);
    EXPECT_EQ(context->kind, spx_profile_kind);
    EXPECT_EQ(context->entry_count, 6);
    EXPECT_EQ(std::vector<int32_t>(context->diagonal_address, context->diagonal_address + 4),
              (std::vector<int32_t>{1, 3, 6, 6}));
    EXPECT_EQ(std::vector<double>(context->profile_values, context->profile_values + 6),
              (std::vector<double>{4, 1, 3, 0.5, 1, 2}));
    EXPECT_DOUBLE_EQ(spx_diagonal(context, 1), 3.0);
    EXPECT_EQ(spx_max_row_length(context), 3);
    EXPECT_EQ(spx_to_profile(context), 0);
    spx_free(context);

    spx_context* single = assembled_context(1, {{{0}, {9.0}}});
    ASSERT_EQ(spx_to_profile(single), 0);
    EXPECT_EQ(single->diagonal_address[0], 1);
    EXPECT_EQ(single->diagonal_address[1], 1);
    spx_free(single);
}

// K = [4 1 0; 1 3 1; 0 1 2]: K x = 1 gives x = (2/9, 1/9, 4/9); estimate = 4 * 4/9.
TEST(SparseStatistics, ConditionEstimate)
{
    spx_context* context = assembled_context(3, {{{0, 1}, {4, 1, 3}}, {{1, 2}, {0, 1, 2}}});
    ASSERT_EQ(analyze_and_factor(context), 0);
    double estimate = 0.0;
    ASSERT_EQ(spx_condition_estimate(context, estimate), 0);
    EXPECT_NEAR(estimate, 16.0 / 9.0, 1e-14);
    spx_free(context);
}

// K - 2 I for K = [2 -1; -1 2] is [0 -1; -1 0] (eigenvalues +-1): one negative pivot, and
// (K - 2I) x = (1, 2) gives x = (-2, -1). The assembled values stay those of K.
TEST(SparseStatistics, ShiftedFactorization)
{
    spx_context* context = assembled_context(2, {{{0, 1}, {2, -1, 2}}});
    double ones[2] = {1.0, 1.0};
    ASSERT_EQ(analyze_and_factor(context, 2.0, ones), 0);
    int32_t negative = 0;
    EXPECT_EQ(spx_negative_number(context, negative), 0);
    EXPECT_EQ(negative, 1);
    const int* old_to_new = IV_entries(context->old_to_new);
    double rhs[2];
    rhs[old_to_new[0]] = 1.0;
    rhs[old_to_new[1]] = 2.0;
    ASSERT_EQ(spx_solve(context, rhs, 1, 1, 0, nullptr), 0);
    EXPECT_NEAR(rhs[0], -2.0, 1e-14);
    EXPECT_NEAR(rhs[1], -1.0, 1e-14);
    EXPECT_DOUBLE_EQ(spx_diagonal(context, 0), 2.0);
    spx_free(context);
}

// A second analysis of the same context orders it again, keeps the in-memory mode and still
// solves; the vector handed to the analysis arrives in the new numbering.
TEST(SparseStatistics, SecondAnalysisAndPermutedVector)
{
    std::vector<test_element> elements = laplacian_grid(6, 5);
    spx_context* context = assembled_context(30, elements);
    ASSERT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(context->storage_mode, spx_mode_in_memory);
    std::vector<double> exact(30);
    for (int32_t i = 0; i < 30; ++i)
        exact[i] = 1.0 + 0.25 * i;
    std::vector<double> rhs = multiply(30, elements, exact);
    ASSERT_EQ(spx_analyze(context, rhs.data(), 1, 0, nullptr), 0);
    EXPECT_EQ(context->storage_mode, spx_mode_in_memory);
    int32_t count = 0;
    ASSERT_EQ(spx_factorize(context, 0.0, nullptr, 0, count, nullptr, 0, nullptr), 0);
    ASSERT_EQ(spx_solve(context, rhs.data(), 1, 1, 0, nullptr), 0);
    for (int32_t i = 0; i < 30; ++i)
        EXPECT_NEAR(rhs[i], exact[i], 1e-12);
    spx_free(context);
}

TEST(SparseStatistics, ValuesRoundTripThroughAStream)
{
    spx_context* context = assembled_context(3, three_by_three());
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(spx_write_values(context, stream), 0);
    std::vector<double> written(context->values, context->values + context->entry_count);
    for (int32_t i = 0; i < context->entry_count; ++i)
        context->values[i] = -1.0;
    ASSERT_EQ(spx_read_values(context, stream), 0);
    EXPECT_EQ(std::vector<double>(context->values, context->values + context->entry_count), written);
    // A stream shorter than the values is a failure.
    std::fclose(stream);
    stream = std::tmpfile();
    EXPECT_EQ(spx_read_values(context, stream), -1);
    std::fclose(stream);
    spx_free(context);
}

// Profile values move exactly: the running-sum layout and the diagonal-first layout (whose last
// address lies one past the values) both write entry_count values, no more.
TEST(SparseStatistics, ProfileValuesRoundTripInBothLayouts)
{
    spx_context* context = assembled_context(30, laplacian_grid(6, 5));
    ASSERT_EQ(spx_to_profile(context), 0);
    for (int32_t layout = 0; layout < 2; ++layout) {
        if (layout == 1) {
            int32_t n = 30, none = 0;
            skyline_addresses(context->profile_values, nullptr, context->diagonal_address, n, none);
        }
        FILE* stream = std::tmpfile();
        ASSERT_EQ(spx_write_values(context, stream), 0);
        EXPECT_EQ(std::ftell(stream), long(sizeof(double)) * context->entry_count) << layout;
        std::vector<double> written(context->profile_values, context->profile_values + context->entry_count);
        std::fill(context->profile_values, context->profile_values + context->entry_count, 0.0);
        ASSERT_EQ(spx_read_values(context, stream), 0);
        EXPECT_EQ(std::vector<double>(context->profile_values, context->profile_values + context->entry_count),
                  written);
        std::fclose(stream);
    }
    spx_free(context);
}
