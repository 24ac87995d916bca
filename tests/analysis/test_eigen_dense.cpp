// Generalized Jacobi and the dense eigen solver against hand-solved pairs and the fixed-free
// spring-mass chain.
#include "eigen_test_models.h"

#include "analysis/eigen_dense.h"
#include "analysis/eigen_jacobi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// X^T B X for a packed B and n x n columns X.
double b_product(const std::vector<double>& b, const std::vector<double>& x, int32_t n, int32_t p, int32_t q)
{
    double sum = 0.0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
            double bij = i <= j ? b[packed_index(n, i, j)] : b[packed_index(n, j, i)];
            sum += x[size_t(p) * n + i - 1] * bij * x[size_t(q) * n + j - 1];
        }
    return sum;
}

}  // namespace

TEST(JacobiEigen, TwoByTwoPairAgainstHandSolution)
{
    clean_eigen_state clean;
    // det(A - lambda B) = 2 lambda^2 - 14 lambda + 20: lambda = 2 and 5.
    std::vector<double> a = {6, -2, 4}, b = {2, 0, 1}, b0 = b, x(4), lambda(2), work(2);
    int32_t sweeps = jacobi_eigen(a.data(), b.data(), x.data(), lambda.data(), work.data(), 2, 3, 1e-12, 12, 1, 0,
                                  nullptr);
    ASSERT_GT(sweeps, 0);
    EXPECT_NEAR(lambda[0], 2.0, 1e-12);
    EXPECT_NEAR(lambda[1], 5.0, 1e-12);
    double s0 = x[0] > 0 ? 1.0 : -1.0, s1 = x[2] > 0 ? 1.0 : -1.0;
    EXPECT_NEAR(s0 * x[0], 1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(s0 * x[1], 1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(s1 * x[2], 1 / std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(s1 * x[3], -2 / std::sqrt(6.0), 1e-12);
    for (int32_t p = 0; p < 2; ++p)
        for (int32_t q = 0; q < 2; ++q)
            EXPECT_NEAR(b_product(b0, x, 2, p, q), p == q ? 1.0 : 0.0, 1e-12);
}

TEST(JacobiEigen, DiagonalPairsOneSweepSortedStably)
{
    clean_eigen_state clean;
    // Already diagonal: one sweep; equal roots keep their order (column 0 before column 2).
    std::vector<double> a(6, 0.0), b(6, 0.0), x(9), lambda(3), work(3);
    a[packed_index(3, 1, 1)] = 3, a[packed_index(3, 2, 2)] = 1, a[packed_index(3, 3, 3)] = 3;
    b[packed_index(3, 1, 1)] = b[packed_index(3, 2, 2)] = b[packed_index(3, 3, 3)] = 1;
    EXPECT_EQ(jacobi_eigen(a.data(), b.data(), x.data(), lambda.data(), work.data(), 3, 6, 1e-12, 12, 1, 0, nullptr),
              1);
    EXPECT_EQ(lambda, (std::vector<double>{1, 3, 3}));
    EXPECT_EQ(x[0 * 3 + 1], 1.0);
    EXPECT_EQ(x[1 * 3 + 0], 1.0);
    EXPECT_EQ(x[2 * 3 + 2], 1.0);

    // One equation: lambda = A/B, no sweep, the column not scaled, the count untouched.
    double a1 = 6, b1 = 4, x1 = 0, l1 = 0, w1 = 0;
    EXPECT_EQ(jacobi_eigen(&a1, &b1, &x1, &l1, &w1, 1, 1, 1e-12, 12, 1, 0, nullptr), 0);
    EXPECT_EQ(l1, 1.5);
    EXPECT_EQ(x1, 1.0);
    a1 = 6, b1 = 4;
    int32_t count = 77;
    EXPECT_EQ(jacobi_eigen_diag_mass(&a1, &b1, &x1, &l1, &w1, 1, 1, 1e-12, 12, count, 1, 0, nullptr), 0);
    EXPECT_EQ(count, 77);
    EXPECT_EQ(x1, 1.0);
}

TEST(JacobiEigen, DiagonalMassCondensesMasslessEquations)
{
    clean_eigen_state clean;
    struct mass_case {
        std::vector<double> mass;
        int32_t count;
        std::vector<double> lambda;
    };
    // K = tridiag(-1, 2, -1). Masses (1, 0, 1) condense to [[1.5, -0.5], [-0.5, 1.5]]: 1 and 2.
    // Mass only on the middle: K condensed to it is 2 - 1/2 - 1/2 = 1.
    // Mass only on the first: 2 - 1/(2 - 1/2) = 4/3.
    std::vector<mass_case> cases = {
        {{1, 0, 1}, 2, {1, 2, 0}},
        {{0, 1, 0}, 1, {1, 0, 0}},
        {{1, 0, 0}, 1, {4.0 / 3.0, 0, 0}},
    };
    for (const mass_case& c : cases) {
        std::vector<double> a = {2, -1, 0, 2, -1, 2}, b = c.mass, x(9), lambda(3), work(3);
        int32_t count = 0;
        ASSERT_GE(jacobi_eigen_diag_mass(a.data(), b.data(), x.data(), lambda.data(), work.data(), 3, 6, 1e-12, 12,
                                         count, 1, 0, nullptr),
                  1);
        EXPECT_EQ(count, c.count);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(lambda[i], c.lambda[i], 1e-12) << i;
        // The returned modes satisfy K phi = lambda M phi.
        const double k[3][3] = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
        for (int32_t r = 0; r < c.count; ++r)
            for (int32_t i = 0; i < 3; ++i) {
                double kphi = 0;
                for (int32_t j = 0; j < 3; ++j)
                    kphi += k[i][j] * x[size_t(r) * 3 + j];
                EXPECT_NEAR(kphi, lambda[r] * c.mass[i] * x[size_t(r) * 3 + i], 1e-10);
            }
    }
}

TEST(JacobiEigen, NotPositiveDefiniteFailsWithItsPosition)
{
    clean_eigen_state clean;
    std::vector<double> a = {2, -1, -3}, b = {1, 0, 1}, x(4), lambda(2), work(2);
    FILE* out = std::tmpfile();
    EXPECT_EQ(jacobi_eigen(a.data(), b.data(), x.data(), lambda.data(), work.data(), 2, 3, 1e-12, 12, 1, 1, out), -1);
    std::rewind(out);
    char text[256] = "";
    size_t got = std::fread(text, 1, sizeof text - 1, out);
    text[got] = 0;
    std::fclose(out);
    EXPECT_NE(std::string(text).find("MATRICES NOT POSITIVE DEFINITE\nII =        3"), std::string::npos) << text;

    std::vector<double> mass = {1, -1};
    a = {2, -1, 2};
    int32_t count = 0;
    EXPECT_EQ(jacobi_eigen_diag_mass(a.data(), mass.data(), x.data(), lambda.data(), work.data(), 2, 3, 1e-12, 12,
                                     count, 1, 0, nullptr),
              -1);
}

TEST(DenseEigenSolver, FixedFreeChainInBothStorageKinds)
{
    clean_eigen_state clean;
    for (int32_t kind : {spx_profile_kind, spx_sparse_kind}) {
        const int32_t n = 3;
        spx_context* k = fixed_free_chain(n, kind);
        ASSERT_NE(k, nullptr);
        std::vector<double> mass(n, 1.0), phi(n * n), lambda(n), errors(n);
        int32_t found = -1;
        EXPECT_EQ(dense_eigen_solver(k, mass.data(), phi.data(), lambda.data(), 0.0, errors.data(), n, n, n, found, 0,
                                     nullptr, 1),
                  0);
        EXPECT_EQ(found, 3);
        // 0.198062, 1.554958, 3.246980
        for (int32_t r = 0; r < n; ++r) {
            EXPECT_NEAR(lambda[r], fixed_free_root(n, r + 1), 1e-12) << r;
            EXPECT_LT(errors[r], 1e-12) << r;
            double norm = 0;
            for (int32_t i = 0; i < n; ++i)
                norm += phi[size_t(r) * n + i] * phi[size_t(r) * n + i];
            EXPECT_NEAR(norm, 1.0, 1e-12);
        }
        spx_free(k);
    }
}

TEST(DenseEigenSolver, FewerMassesThanRootsAndNoMass)
{
    clean_eigen_state clean;
    const int32_t n = 10;
    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    std::vector<double> mass(n, 0.0), phi(n * 5), lambda(5), errors(5);
    mass[2] = 1.0, mass[5] = 2.0, mass[9] = 0.5;
    int32_t found = -1;
    EXPECT_EQ(dense_eigen_solver(k, mass.data(), phi.data(), lambda.data(), 0.0, errors.data(), n, n, 5, found, 0,
                                 nullptr, 1),
              1011);
    ASSERT_EQ(found, 3);
    // Each pair satisfies K phi = lambda M phi of the full chain (its massless rows give zero).
    for (int32_t r = 0; r < 3; ++r) {
        if (r > 0) {
            EXPECT_LT(lambda[r - 1], lambda[r]);
        }
        const double* p = phi.data() + size_t(r) * n;
        for (int32_t i = 0; i < n; ++i) {
            double kphi = (i == n - 1 ? 1.0 : 2.0) * p[i] - (i > 0 ? p[i - 1] : 0.0) - (i + 1 < n ? p[i + 1] : 0.0);
            EXPECT_NEAR(kphi, lambda[r] * mass[i] * p[i], 1e-10) << r << " " << i;
        }
        EXPECT_LT(errors[r], 1e-10);
    }
    spx_free(k);

    k = fixed_free_chain(4, spx_profile_kind);
    std::vector<double> none(4, 0.0);
    EXPECT_EQ(dense_eigen_solver(k, none.data(), phi.data(), lambda.data(), 0.0, errors.data(), 4, 4, 2, found, 0,
                                 nullptr, 1),
              1005);
    EXPECT_EQ(found, 0);
    spx_free(k);
}

TEST(DenseEigenSolver, ConsistentMassInTheStiffnessProfile)
{
    clean_eigen_state clean;
    // M = 2 K: every root is 1/2; through the full-B Jacobi.
    const int32_t n = 4;
    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    int32_t terms = k->entry_count;
    std::vector<double> mass(k->profile_values, k->profile_values + terms);
    for (double& m : mass)
        m *= 2.0;
    std::vector<double> phi(n * 2), lambda(2), errors(2);
    int32_t found = 0;
    EXPECT_EQ(dense_eigen_solver(k, mass.data(), phi.data(), lambda.data(), 0.0, errors.data(), n, terms, 2, found, 0,
                                 nullptr, 1),
              0);
    EXPECT_EQ(found, 2);
    EXPECT_NEAR(lambda[0], 0.5, 1e-12);
    EXPECT_NEAR(lambda[1], 0.5, 1e-12);
    EXPECT_LT(errors[0], 1e-10);
    spx_free(k);
}
