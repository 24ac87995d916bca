// An ordering kept from one analysis and taken by a later context of the same pattern: the
// factor and the solution are bit for bit those of a fresh ordering, and any other pattern
// orders again.
#include "sparse_test_matrices.h"

#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The grid Laplacian with a spring to the ground at every point, of stiffness `ground`.
std::vector<test_element> grid_on_springs(int32_t nx, int32_t ny, double ground)
{
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    for (int32_t i = 0; i < nx * ny; ++i)
        elements.push_back(spring(-1, i, ground * (1 + i % 7)));
    return elements;
}

// Analyses, factors and solves K u = (1, 2, 3, ..) in the caller's numbering.
std::vector<double> solve(int32_t n, const std::vector<test_element>& elements, spx_kept_ordering* kept)
{
    spx_context* context = assembled_context(n, elements);
    context->kept_ordering = kept;
    std::vector<double> u(n);
    for (int32_t i = 0; i < n; ++i)
        u[i] = 1.0 + i;
    EXPECT_EQ(spx_analyze(context, u.data(), 0, 0, nullptr), 0);
    int32_t count = 0;
    std::vector<int32_t> list(n);
    EXPECT_EQ(spx_factorize(context, 0.0, nullptr, 1, count, list.data(), 0, nullptr), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(spx_solve(context, u.data(), 1, 1, 0, nullptr), 0);
    spx_free(context);
    return u;
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

}  // namespace

// Minimum degree below 1000 equations, nested dissection and multisection from 1000 on.
TEST(SparseKeptOrdering, SamePatternWithOtherValuesGivesTheFreshSolutionBitForBit)
{
    struct {
        int32_t nx, ny;
    } grids[] = {{9, 11}, {40, 30}};
    for (const auto& g : grids) {
        const int32_t n = g.nx * g.ny;
        SCOPED_TRACE(n);
        spx_kept_ordering kept{};
        solve(n, grid_on_springs(g.nx, g.ny, 0.5), &kept);
        ASSERT_NE(kept.symbolic_factorization, nullptr);
        EXPECT_EQ(kept.reuse_count, 0);

        // Other spring values (a released spring keeps its diagonal): the same pattern.
        const std::vector<test_element> next = grid_on_springs(g.nx, g.ny, 0.25);
        const std::vector<double> reused = solve(n, next, &kept);
        EXPECT_EQ(kept.reuse_count, 1);
        const std::vector<double> fresh = solve(n, next, nullptr);
        EXPECT_TRUE(same_bits(reused, fresh));
        // And the solution is a solution: K u reproduces the loads.
        const std::vector<double> loads = multiply(n, next, reused);
        for (int32_t i = 0; i < n; ++i)
            EXPECT_NEAR(loads[i], 1.0 + i, 1e-9 * (1.0 + i));
        spx_release_kept_ordering(&kept);
        EXPECT_EQ(kept.row_start, nullptr);
        EXPECT_EQ(kept.front_tree, nullptr);
    }
}

TEST(SparseKeptOrdering, AnotherPatternOrdersAgainAndIsKeptInstead)
{
    const int32_t nx = 12, ny = 10, n = nx * ny;
    spx_kept_ordering kept{};
    solve(n, grid_on_springs(nx, ny, 1.0), &kept);

    // A coupling more between two distant equations: same count, other columns.
    std::vector<test_element> coupled = grid_on_springs(nx, ny, 1.0);
    coupled.push_back(spring(0, n - 1, 0.3));
    EXPECT_TRUE(same_bits(solve(n, coupled, &kept), solve(n, coupled, nullptr)));
    EXPECT_EQ(kept.reuse_count, 0);

    // An equation more.
    std::vector<test_element> longer = grid_on_springs(nx, ny, 1.0);
    longer.push_back(spring(n - 1, n, 2.0));
    EXPECT_TRUE(same_bits(solve(n + 1, longer, &kept), solve(n + 1, longer, nullptr)));
    EXPECT_EQ(kept.reuse_count, 0);
    EXPECT_EQ(kept.equation_count, n + 1);

    // A coupling whose assembled value is exactly zero is dropped: the pattern is the plain one.
    std::vector<test_element> cancelled = grid_on_springs(nx, ny, 1.0);
    cancelled.push_back(spring(0, n - 1, 0.3));
    cancelled.push_back(spring(0, n - 1, -0.3));
    solve(n, grid_on_springs(nx, ny, 1.0), &kept);
    EXPECT_EQ(kept.reuse_count, 0);
    EXPECT_TRUE(same_bits(solve(n, cancelled, &kept), solve(n, cancelled, nullptr)));
    EXPECT_EQ(kept.reuse_count, 1);
    spx_release_kept_ordering(&kept);
}

// The eigen solvers' ordering variant orders differently: a kept variant-0 ordering is not theirs.
TEST(SparseKeptOrdering, OtherVariantOrdersAgain)
{
    const int32_t nx = 40, ny = 30, n = nx * ny;
    const std::vector<test_element> elements = grid_on_springs(nx, ny, 1.0);
    spx_kept_ordering kept{};
    solve(n, elements, &kept);
    spx_context* context = assembled_context(n, elements);
    context->kept_ordering = &kept;
    EXPECT_EQ(spx_analyze(context, nullptr, 1, 0, nullptr), 0);
    EXPECT_EQ(kept.reuse_count, 0);
    EXPECT_EQ(kept.ordering_variant, 1);
    spx_free(context);
    spx_release_kept_ordering(&kept);
}
