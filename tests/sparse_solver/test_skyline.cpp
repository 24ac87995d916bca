// The skyline kernels against closed forms: a spring chain, a beam on two supports, a grid
// Laplacian against the sparse solver; and the pivot tests of both layouts.
#include "sparse_test_matrices.h"
#include "test_skyline_profiles.h"

#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/skyline_neighbours.h"
#include "sparse_solver/skyline_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct clean_solver_state {
    clean_solver_state() { reset(); }
    ~clean_solver_state() { reset(); }
    static void reset()
    {
        error_id = 0;
        cancel_requested = 0;
        allow_negative_pivots = 0;
        stop_on_instability = 0;
        zero_tolerance = 1.0e-8;
        skyline_terms = 0;
    }
};

// Springs k1 (to the ground), k2, k3 in series, loaded by P at the free end: the stiffness of
// equations 1..3 and x = P (1/k1, 1/k1 + 1/k2, 1/k1 + 1/k2 + 1/k3).
const dense_matrix spring_chain = {{150.0, -50.0, 0.0}, {-50.0, 75.0, -25.0}, {0.0, -25.0, 25.0}};
const std::vector<double> chain_tip_load = {0.0, 0.0, 10.0};
const std::vector<double> chain_deflections = {0.1, 0.3, 0.7};

// A simply supported beam of span L in two elements; equations: end rotation 1, mid-span
// deflection, mid-span rotation, end rotation 2.
constexpr double beam_ei = 1000.0;
constexpr double beam_span = 10.0;

dense_matrix two_element_beam()
{
    double l = beam_span / 2.0;
    double s = beam_ei / (l * l * l);
    double e[4][4] = {{12, 6 * l, -12, 6 * l},
                      {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                      {-12, -6 * l, 12, -6 * l},
                      {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
    // Element freedoms (v, theta at each end) onto the equations; -1 = supported.
    int map[2][4] = {{-1, 0, 1, 2}, {1, 2, -1, 3}};
    dense_matrix k(4, std::vector<double>(4, 0.0));
    for (auto& m : map)
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                if (m[a] >= 0 && m[b] >= 0)
                    k[m[a]][m[b]] += s * e[a][b];
    return k;
}

}  // namespace

TEST(SkylineRunningSum, SpringChainDeflectsByTheSumOfFlexibilities)
{
    clean_solver_state clean;
    running_sum_profile p = to_running_sum(spring_chain);
    ASSERT_EQ(p.sums, (std::vector<int32_t>{1, 3, 5}));
    skyline_decompose(nullptr, 0, 3, p.sums.data(), p.values.data());
    ASSERT_EQ(error_id, 0);
    std::vector<double> f = chain_tip_load;
    back_substitute(3, p.sums.data(), p.values.data(), f.data());
    ASSERT_EQ(error_id, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(f[i], chain_deflections[i], 1e-14) << i;
}

TEST(SkylineRunningSum, RunningSumsFromColumnHeights)
{
    clean_solver_state clean;
    std::vector<int32_t> heights = {0, 1, 2, 3, 1, 0}, sums(4);
    int32_t* saved_heights = colhts;
    int32_t* saved_sums = skyline_column_pointers;
    colhts = heights.data();
    skyline_column_pointers = sums.data();
    EXPECT_TRUE(skyline_set_running_sums(4));
    EXPECT_EQ(sums, (std::vector<int32_t>{1, 3, 6, 7}));
    EXPECT_EQ(skyline_terms, 7);
    EXPECT_EQ(skyline_max_height, 3);
    // Terms a 32-bit running sum cannot address are refused rather than wrapped.
    heights = {0, 2000000000, 2000000000, 1, 1, 0};
    colhts = heights.data();
    EXPECT_FALSE(skyline_set_running_sums(2));
    colhts = saved_heights;
    skyline_column_pointers = saved_sums;
}

TEST(SkylineActiveColumn, BeamOnTwoSupportsForTwoLoadsThroughAProfileContext)
{
    clean_solver_state clean;
    diagonal_first_profile p = to_diagonal_first(two_element_beam());
    spx_context* context = spx_create(spx_profile_kind, 4, 0);
    ASSERT_NE(context, nullptr);
    context->diagonal_address = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * p.addresses.size()));
    context->profile_values = static_cast<double*>(std::malloc(sizeof(double) * p.values.size()));
    std::memcpy(context->diagonal_address, p.addresses.data(), sizeof(int32_t) * p.addresses.size());
    std::memcpy(context->profile_values, p.values.data(), sizeof(double) * p.values.size());
    int32_t count = 0;
    ASSERT_EQ(spx_factorize(context, 0.0, nullptr, 0, count, nullptr, 0, nullptr), 0);

    // Load 1: P down at mid-span. Load 2: a moment M at the first support.
    const double P = 3.0, M = 7.0, L = beam_span, EI = beam_ei;
    std::vector<double> rhs = {0.0, -P, 0.0, 0.0, M, 0.0, 0.0, 0.0};
    ASSERT_EQ(spx_solve(context, rhs.data(), 2, 1, 0, nullptr), 0);
    EXPECT_NEAR(rhs[1], -P * L * L * L / (48 * EI), 1e-12);  // PL^3/48EI
    EXPECT_NEAR(rhs[0], -P * L * L / (16 * EI), 1e-12);      // PL^2/16EI
    EXPECT_NEAR(rhs[3], P * L * L / (16 * EI), 1e-12);
    EXPECT_NEAR(rhs[2], 0.0, 1e-14);
    EXPECT_NEAR(rhs[4], M * L / (3 * EI), 1e-12);            // ML/3EI at the loaded end
    EXPECT_NEAR(rhs[7], -M * L / (6 * EI), 1e-12);           // ML/6EI at the far end
    EXPECT_NEAR(rhs[5], M * L * L / (16 * EI), 1e-12);       // ML^2/16EI at mid-span
    int32_t negative = -1;
    EXPECT_EQ(spx_negative_number(context, negative), 0);
    EXPECT_EQ(negative, 0);
    spx_free(context);
}

TEST(SkylineActiveColumn, GridLaplacianMatchesTheSparseSolver)
{
    clean_solver_state clean;
    const int32_t nx = 7, ny = 5, n = nx * ny;
    std::vector<test_element> grid = laplacian_grid(nx, ny);
    std::vector<double> x(n);
    for (int32_t i = 0; i < n; ++i)
        x[i] = std::sin(0.3 * i) + 0.1 * i;
    std::vector<double> f = multiply(n, grid, x);

    spx_context* profile = assembled_context(n, grid);
    ASSERT_EQ(spx_to_profile(profile), 0);
    int32_t size = n, both = 0;
    skyline_addresses(profile->profile_values, nullptr, profile->diagonal_address, size, both);
    EXPECT_EQ(profile->diagonal_address[0], 1);
    EXPECT_EQ(profile->diagonal_address[n], profile->entry_count + 1);
    int32_t count = 0;
    ASSERT_EQ(spx_factorize(profile, 0.0, nullptr, 0, count, nullptr, 0, nullptr), 0);
    std::vector<double> by_profile = f;
    ASSERT_EQ(spx_solve(profile, by_profile.data(), 1, 1, 0, nullptr), 0);

    spx_context* sparse = assembled_context(n, grid);
    std::vector<double> by_sparse = f;
    ASSERT_EQ(spx_analyze(sparse, by_sparse.data(), 0, 0, nullptr), 0);
    ASSERT_EQ(spx_factorize(sparse, 0.0, nullptr, 0, count, nullptr, 0, nullptr), 0);
    ASSERT_EQ(spx_solve(sparse, by_sparse.data(), 1, 1, 0, nullptr), 0);
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_NEAR(by_profile[i], x[i], 1e-11) << i;
        EXPECT_NEAR(by_profile[i], by_sparse[i], 1e-11) << i;
    }
    spx_free(profile);
    spx_free(sparse);
}

TEST(SkylineActiveColumn, ConvertsAMassProfileAlongAndMultiplies)
{
    running_sum_profile k = to_running_sum(spring_chain);
    std::vector<double> mass = k.values;
    for (double& m : mass)
        m *= 2.0;
    std::vector<int32_t> addresses = k.sums;
    addresses.push_back(0);
    int32_t n = 3, both = 1;
    skyline_addresses(k.values.data(), mass.data(), addresses.data(), n, both);
    EXPECT_EQ(addresses, (std::vector<int32_t>{1, 2, 4, 6}));
    EXPECT_EQ(k.values, (std::vector<double>{150.0, 75.0, -50.0, 25.0, -25.0}));
    EXPECT_EQ(mass[2], -100.0);

    std::vector<double> x = {1.0, 2.0, 3.0}, y(3);
    int32_t profile_size = 5;
    skyline_mult(y.data(), mass.data(), x.data(), addresses.data(), n, profile_size);
    std::vector<double> expected = dense_times(spring_chain, x);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(y[i], 2.0 * expected[i]);
    std::vector<double> diagonal = {2.0, 3.0, 4.0};
    int32_t diagonal_size = 3;
    skyline_mult(y.data(), diagonal.data(), x.data(), addresses.data(), n, diagonal_size);
    EXPECT_EQ(y, (std::vector<double>{2.0, 6.0, 12.0}));
}

TEST(SkylineActiveColumn, PivotAndMultiplierFailures)
{
    clean_solver_state clean;
    struct pivot_case {
        const char* name;
        dense_matrix k;
        int32_t allow_negative;
        int32_t status;
        double last_pivot;  // checked when the factor succeeds
    };
    const pivot_case cases[] = {
        {"negative pivot refused", {{1.0, 2.0}, {2.0, 1.0}}, 0, -1, 0.0},
        {"negative pivot allowed", {{1.0, 2.0}, {2.0, 1.0}}, 1, 0, -3.0},
        {"zero pivot refused", {{1.0, 1.0}, {1.0, 1.0}}, 0, -1, 0.0},
        {"zero pivot stands in as -1e-16", {{1.0, 1.0}, {1.0, 1.0}}, 1, 0, -1.0e-16},
        {"zero first pivot refused", {{0.0, 1.0}, {1.0, 1.0}}, 0, -1, 0.0},
        {"multiplier of 1e7", {{1.0e-6, 10.0}, {10.0, 1.0e9}}, 0, -1, 0.0},
        {"one equation, positive", {{4.0}}, 0, 0, 4.0},
        {"one equation, zero", {{0.0}}, 0, -1, 0.0},
    };
    for (const pivot_case& c : cases) {
        diagonal_first_profile p = to_diagonal_first(c.k);
        int32_t n = int32_t(c.k.size()), allow = c.allow_negative;
        EXPECT_EQ(skyline_factor(p.values.data(), p.addresses.data(), n, allow), c.status) << c.name;
        if (c.status == 0) {
            EXPECT_DOUBLE_EQ(p.values[p.addresses[n - 1] - 1], c.last_pivot) << c.name;
        }
    }
}
