// The static solutions' CHOLMOD factorization: a grid solved against its own product, the
// rounding-residue pivot of a floating chain pinned like the LDL^T path pins it, a zero pivot
// handed back for the pinning factorization, and Cancel.
#include "sparse_test_matrices.h"

#include "core/error_state.h"
#include "core/message_pump.h"
#include "sparse_solver/cholmod_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct cholmod_fixture : ::testing::Test {
    void SetUp() override
    {
        error_id = 0;
        cancel_requested = 0;
    }
    void TearDown() override
    {
        chm_free_factor(factor);
        chm_free_analysis(analysis);
        spx_free(context);
        error_id = 0;
        cancel_requested = 0;
    }
    // Assembles the elements and analyses their structure.
    void build(int32_t n, const std::vector<test_element>& elements)
    {
        context = assembled_context(n, elements);
        analysis = chm_analyze(n, context->row_start, context->column_index);
        ASSERT_NE(analysis, nullptr);
        factor = chm_new_factor(analysis);
        ASSERT_NE(factor, nullptr);
    }
    spx_context* context = nullptr;
    chm_analysis* analysis = nullptr;
    chm_factor* factor = nullptr;
    std::vector<int32_t> pinned;
};

using CholmodFactor = cholmod_fixture;

TEST_F(CholmodFactor, GridSolvesItsOwnProductAndRefactorsNewValues)
{
    const std::vector<test_element> grid = laplacian_grid(30, 40);
    const int32_t n = 30 * 40;
    build(n, grid);
    std::vector<double> x(n);
    for (int32_t i = 0; i < n; ++i)
        x[i] = std::sin(0.01 * i) + 1.0;
    std::vector<double> b = multiply(n, grid, x);
    ASSERT_EQ(chm_factorize(factor, context->values, pinned), 0);
    EXPECT_TRUE(pinned.empty());
    ASSERT_EQ(chm_solve(factor, b.data()), 0);
    for (int32_t i = 0; i < n; ++i)
        ASSERT_NEAR(b[i], x[i], 1e-10) << i;

    // Every diagonal doubled (the structure unchanged): the new factor solves K' x = K' x.
    std::vector<double> values(context->values, context->values + context->entry_count);
    std::vector<test_element> stiffer = grid;
    for (int32_t e = 0; e < n; ++e) {
        values[size_t(context->row_start[e])] *= 2.0;
        stiffer.push_back({{e}, {context->values[context->row_start[e]]}});
    }
    b = multiply(n, stiffer, x);
    ASSERT_EQ(chm_factorize(factor, values.data(), pinned), 0);
    ASSERT_EQ(chm_solve(factor, b.data()), 0);
    for (int32_t i = 0; i < n; ++i)
        ASSERT_NEAR(b[i], x[i], 1e-10) << i;
}

TEST_F(CholmodFactor, RoundingResiduePivotIsPinnedAndListed)
{
    build(4, floating_chain());
    const int32_t status = chm_factorize(factor, context->values, pinned);
    // The residue may come out either side of zero: a negative one goes to the pinning LDL^T path.
    if (status == chm_not_positive_definite)
        GTEST_SKIP() << "residue below zero on this machine";
    ASSERT_EQ(status, 0);
    ASSERT_EQ(pinned.size(), 1u);
    std::vector<double> x = floating_chain_loads(pinned[0]);
    ASSERT_EQ(chm_solve(factor, x.data()), 0);
    check_floating_chain_solution(pinned[0], x);
}

TEST_F(CholmodFactor, ZeroPivotAndCancelAreReported)
{
    // Equation 1 has no stiffness at all.
    std::vector<test_element> elements;
    for (int32_t e = 0; e < 3; ++e)
        elements.push_back({{e}, {0.0}});
    elements.push_back(spring(-1, 0, 2.0));
    elements.push_back(spring(-1, 2, 3.0));
    build(3, elements);
    EXPECT_EQ(chm_factorize(factor, context->values, pinned), chm_not_positive_definite);
    std::vector<double> b(3, 1.0);
    EXPECT_EQ(chm_solve(factor, b.data()), -1);  // no factor to solve with

    elements.push_back(spring(-1, 1, 4.0));
    spx_free(context);
    context = assembled_context(3, elements);
    cancel_requested = 1;
    EXPECT_EQ(chm_factorize(factor, context->values, pinned), -1);
    EXPECT_EQ(chm_solve(factor, b.data()), -1);
    cancel_requested = 0;
    ASSERT_EQ(chm_factorize(factor, context->values, pinned), 0);
    ASSERT_EQ(chm_solve(factor, b.data()), 0);
    EXPECT_NEAR(b[0], 1.0 / 2.0, 1e-15);
    EXPECT_NEAR(b[1], 1.0 / 4.0, 1e-15);
    EXPECT_NEAR(b[2], 1.0 / 3.0, 1e-15);
}

}  // namespace
