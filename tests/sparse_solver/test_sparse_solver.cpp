#include "sparse_test_matrices.h"

#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Orders and factorizes; returns the factorization status.
int32_t factor(spx_context* context, int32_t variant = 0, int32_t* pinned = nullptr, int32_t* pinned_count = nullptr)
{
    EXPECT_EQ(spx_analyze(context, nullptr, variant, 0, nullptr), 0);
    int32_t count = 0;
    std::vector<int32_t> list(context->equation_count + 1);
    int32_t status = spx_factorize(context, 0.0, nullptr, pinned ? 1 : 0, count, pinned ? pinned : list.data(), 0,
                                   nullptr);
    if (pinned_count)
        *pinned_count = count;
    return status;
}

// Right-hand sides given in the caller's numbering, moved to the new numbering for the solve.
std::vector<double> solve_old_order(spx_context* context, std::vector<double> rhs, int32_t count)
{
    int32_t n = context->equation_count;
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> permuted(rhs.size());
    for (int32_t k = 0; k < count; ++k)
        for (int32_t i = 0; i < n; ++i)
            permuted[k * n + old_to_new[i]] = rhs[k * n + i];
    EXPECT_EQ(spx_solve(context, permuted.data(), count, 1, 0, nullptr), 0);
    return permuted;
}

}  // namespace

// Springs k_1..k_N in series from the ground, load P at the tip: u_i = P * sum_{j<=i} 1/k_j.
TEST(SparseSolve, SpringChainTipLoadMatchesFlexibilitySum)
{
    const int32_t n = 12;
    const double load = 7.5;
    std::vector<test_element> springs;
    // Equations run backwards along the chain so that the ordering has work to do.
    auto eq = [](int32_t node) { return n - node; };  // node 1..n
    for (int32_t node = 1; node <= n; ++node)
        springs.push_back(spring(node == 1 ? -1 : eq(node - 1), eq(node), 100.0 * node));
    spx_context* context = assembled_context(n, springs);
    ASSERT_EQ(factor(context), 0);
    std::vector<double> rhs(n, 0.0);
    rhs[eq(n)] = load;
    std::vector<double> u = solve_old_order(context, rhs, 1);
    double flexibility = 0.0;
    for (int32_t node = 1; node <= n; ++node) {
        flexibility += 1.0 / (100.0 * node);
        EXPECT_NEAR(u[eq(node)], load * flexibility, 1e-13 * load * flexibility) << "node " << node;
    }
    spx_free(context);
}

// A manufactured solution on the Laplacian grid: f = K u*, then solving must give u* back, for
// several right-hand sides at once, under minimum degree (below 1000 equations) and under nested
// dissection / multisection with both ordering variants.
TEST(SparseSolve, LaplacianGridSeveralRightHandSidesEveryOrdering)
{
    struct grid_case {
        int32_t nx, ny, variant;
    };
    for (grid_case grid : {grid_case{31, 31, 0}, grid_case{40, 25, 0}, grid_case{40, 25, 1}}) {
        int32_t n = grid.nx * grid.ny;
        std::vector<test_element> elements = laplacian_grid(grid.nx, grid.ny);
        spx_context* context = assembled_context(n, elements);
        ASSERT_EQ(factor(context, grid.variant), 0);
        const int32_t count = 3;
        std::vector<double> exact(count * n), rhs(count * n);
        for (int32_t k = 0; k < count; ++k) {
            std::vector<double> u(n);
            for (int32_t i = 0; i < n; ++i)
                u[i] = std::sin(0.37 * (i + 1) * (k + 1)) + 0.1 * k;
            std::vector<double> f = multiply(n, elements, u);
            std::copy(u.begin(), u.end(), exact.begin() + k * n);
            std::copy(f.begin(), f.end(), rhs.begin() + k * n);
        }
        std::vector<double> x = solve_old_order(context, rhs, count);
        double worst = 0.0;
        for (int32_t i = 0; i < count * n; ++i)
            worst = std::fmax(worst, std::fabs(x[i] - exact[i]));
        EXPECT_LT(worst, 1e-9) << grid.nx << "x" << grid.ny << " variant " << grid.variant;
        spx_free(context);
    }
}

// Without restoring the order the solution stays in the new numbering: x_new[j] = x_old[new_to_old[j]].
TEST(SparseSolve, KeepingTheNewNumbering)
{
    // [4 1 0; 1 3 1; 0 1 2] x = (5, 5, 3) has x = (1, 1, 1); a second rhs (4, 1, 0) gives (1, 0, 0).
    std::vector<test_element> elements = {{{0, 1}, {4, 1, 3}}, {{1, 2}, {0, 1, 2}}};
    spx_context* context = assembled_context(3, elements);
    ASSERT_EQ(factor(context), 0);
    const int* new_to_old = IV_entries(context->new_to_old);
    double old_rhs[2][3] = {{5, 5, 3}, {4, 1, 0}};
    double old_x[2][3] = {{1, 1, 1}, {1, 0, 0}};
    std::vector<double> rhs(6);
    for (int32_t k = 0; k < 2; ++k)
        for (int32_t j = 0; j < 3; ++j)
            rhs[k * 3 + j] = old_rhs[k][new_to_old[j]];
    ASSERT_EQ(spx_solve(context, rhs.data(), 2, 0, 0, nullptr), 0);
    for (int32_t k = 0; k < 2; ++k)
        for (int32_t j = 0; j < 3; ++j)
            EXPECT_NEAR(rhs[k * 3 + j], old_x[k][new_to_old[j]], 1e-14);
    spx_free(context);
}
