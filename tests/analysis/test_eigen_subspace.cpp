// Subspace iteration on the fixed-free spring-mass chain, its Sturm check and its refusals.
#include "eigen_test_models.h"

#include "analysis/eigen_subspace.h"
#include "core/error_state.h"
#include "core/message_pump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct subspace_result {
    int32_t code;
    std::vector<double> phi, lambda, errors;
    std::string printed;
};

subspace_result run_subspace(spx_context* k, std::vector<double>& mass, int32_t nroot, int32_t nc, double rtol,
                             int32_t print_level = 0, int32_t ncols = 0, int32_t limit = 5000)
{
    int32_t nn = k->equation_count;
    ncols = ncols > 0 ? ncols : nc;
    subspace_result r;
    r.phi.assign(size_t(nn) * ncols, 0.0);
    r.lambda.assign(size_t(ncols), 0.0);
    r.errors.assign(size_t(nroot), 0.0);
    std::vector<double> changes(static_cast<size_t>(ncols));
    FILE* save = std::tmpfile();
    FILE* out = std::tmpfile();
    r.code = subspace_eigen_solver(k, mass.data(), r.phi.data(), r.lambda.data(), changes.data(), rtol,
                                   r.errors.data(), nn, nn, nroot, nc, ncols, limit, print_level, save, out, 1);
    std::rewind(out);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        r.printed.append(buffer, got);
    std::fclose(out);
    std::fclose(save);
    return r;
}

}  // namespace

TEST(SubspaceEigenSolver, FixedFreeChainOf300Equations)
{
    clean_eigen_state clean;
    const int32_t n = 300, nroot = 10;
    for (int32_t kind : {spx_profile_kind, spx_sparse_kind}) {
        spx_context* k = fixed_free_chain(n, kind);
        ASSERT_NE(k, nullptr);
        std::vector<double> mass(n, 1.0);
        subspace_result r = run_subspace(k, mass, nroot, std::min(2 * nroot, nroot + 8), 1e-6, 1);
        ASSERT_EQ(r.code, 0) << r.printed;
        EXPECT_NE(r.printed.find("WE FOUND THE LOWEST 10 EIGENVALUES"), std::string::npos);
        // lambda_1..3 = 2.73243e-5, 2.45915e-4, 6.83071e-4; lambda_10 = 9.85601e-3.
        for (int32_t j = 1; j <= nroot; ++j) {
            EXPECT_NEAR(r.lambda[size_t(j - 1)], fixed_free_root(n, j), 1e-9 * fixed_free_root(n, j)) << j;
            EXPECT_LT(r.errors[size_t(j - 1)], 1e-5) << j;
            const double* phi = r.phi.data() + size_t(j - 1) * n;
            double norm = 0.0, residual = 0.0;
            for (int32_t i = 0; i < n; ++i) {
                norm += phi[i] * phi[i];
                // The chain's own K phi - lambda phi, in the model's numbering.
                double kphi = (i == n - 1 ? 1.0 : 2.0) * phi[i] - (i > 0 ? phi[i - 1] : 0.0) -
                              (i + 1 < n ? phi[i + 1] : 0.0);
                residual = std::max(residual, std::fabs(kphi - r.lambda[size_t(j - 1)] * phi[i]));
            }
            EXPECT_NEAR(norm, 1.0, 1e-9) << j;
            EXPECT_LT(residual, 1e-6) << j;
        }
        EXPECT_NEAR(r.lambda[0], 2.73243e-5, 1e-10);
        EXPECT_NEAR(r.lambda[9], 9.85601e-3, 1e-8);
        // The mass is back in the model's order.
        EXPECT_EQ(mass, std::vector<double>(n, 1.0));
        spx_free(k);
    }
}

TEST(SubspaceEigenSolver, ExactlyAsManyMassesAsVectors)
{
    clean_eigen_state clean;
    // Masses on 4 of 12 equations; nc = 4 starts from scaled unit vectors and finds every root of
    // the condensed chain. Masses 2 give min(1/m, 1) = 0.5 in the start vectors.
    const int32_t n = 12;
    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    std::vector<double> mass(n, 0.0);
    mass[2] = mass[5] = mass[8] = mass[11] = 2.0;
    subspace_result r = run_subspace(k, mass, 2, 4, 1e-6);
    ASSERT_EQ(r.code, 0);
    for (int32_t j = 0; j < 2; ++j) {
        const double* phi = r.phi.data() + size_t(j) * n;
        for (int32_t i = 0; i < n; ++i) {
            double kphi =
                (i == n - 1 ? 1.0 : 2.0) * phi[i] - (i > 0 ? phi[i - 1] : 0.0) - (i + 1 < n ? phi[i + 1] : 0.0);
            EXPECT_NEAR(kphi, r.lambda[size_t(j)] * mass[i] * phi[i], 1e-8) << j << " " << i;
        }
    }
    spx_free(k);
}

TEST(SubspaceEigenSolver, RefusedModels)
{
    clean_eigen_state clean;
    const int32_t n = 20;
    // More vectors than mass equations: refused silently.
    {
        spx_context* k = fixed_free_chain(n, spx_profile_kind);
        std::vector<double> mass(n, 0.0);
        mass[3] = mass[7] = 1.0;
        subspace_result r = run_subspace(k, mass, 2, 3, 1e-6, 1);
        EXPECT_EQ(r.code, 1001);
        EXPECT_EQ(r.printed, "");
        spx_free(k);
    }
    // Fewer mass equations than columns (nc < nmass < ncols): refused with the text.
    {
        spx_context* k = fixed_free_chain(n, spx_profile_kind);
        std::vector<double> mass(n, 0.0);
        for (int32_t i = 0; i < 6; ++i)
            mass[size_t(i) * 3] = 1.0;
        subspace_result r = run_subspace(k, mass, 2, 4, 1e-6, 1, 10);
        EXPECT_EQ(r.code, 1001);
        EXPECT_NE(r.printed.find("STOP, NC IS LARGER THAN THE NUMBER OF MASS DEGREES OF FREEDOM"), std::string::npos);
        spx_free(k);
    }
    // One negative pivot: not positive definite, before any iteration.
    {
        spx_context* k = fixed_free_chain(n, spx_sparse_kind);
        // The grounded spring becomes -3: K_11 = -2, the first pivot negative.
        k->values[k->row_start[0]] = -2.0;
        std::vector<double> mass(n, 1.0);
        subspace_result r = run_subspace(k, mass, 2, 4, 1e-6, 1);
        EXPECT_EQ(r.code, 1012);
        EXPECT_NE(r.printed.find("Matrix is not positive definite."), std::string::npos);
        EXPECT_EQ(r.printed.find("\nnite\t"), std::string::npos);
        spx_free(k);
    }
}

TEST(SubspaceEigenSolver, CoincidentRootsAtTheTopFailTheSturmCheckTwice)
{
    clean_eigen_state clean;
    // Two equal chains: every root is double, so below 1.01 lambda_3 lie four roots. The check
    // fails at rtol^2, tightens to the smallest tolerance once, and fails again.
    const int32_t n = 30;
    spx_context* k = fixed_free_chain(n, spx_sparse_kind, 2);
    std::vector<double> mass(2 * n, 1.0);
    subspace_result r = run_subspace(k, mass, 3, 6, 1e-4, 1);
    EXPECT_EQ(r.code, 1011);
    size_t first = r.printed.find("THERE ARE 1 EIGENVALUES MISSING");
    ASSERT_NE(first, std::string::npos) << r.printed;
    EXPECT_NE(r.printed.find("THERE ARE 1 EIGENVALUES MISSING", first + 1), std::string::npos);
    EXPECT_NEAR(r.lambda[0], fixed_free_root(n, 1), 1e-8);
    EXPECT_NEAR(r.lambda[1], fixed_free_root(n, 1), 1e-8);
    EXPECT_NEAR(r.lambda[2], fixed_free_root(n, 2), 1e-8);
    spx_free(k);
}

TEST(SubspaceEigenSolver, IterationLimitAcceptsTheCurrentValues)
{
    clean_eigen_state clean;
    const int32_t n = 200;
    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    std::vector<double> mass(n, 1.0);
    subspace_result r = run_subspace(k, mass, 4, 8, 1e-6, 1, 0, 2);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.printed.find("NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED"), std::string::npos);
    EXPECT_EQ(r.printed.find("CONVERGENCE REACHED"), std::string::npos);
    EXPECT_GT(r.lambda[0], 0.0);
    spx_free(k);
}

TEST(SubspaceEigenSolver, CancelReturnsZeroWithTheMassInModelOrder)
{
    clean_eigen_state clean;
    const int32_t n = 60;
    spx_context* k = fixed_free_chain(n, spx_sparse_kind);
    std::vector<double> mass(n);
    for (int32_t i = 0; i < n; ++i)
        mass[size_t(i)] = 1.0 + i;
    std::vector<double> given = mass;
    cancel_requested = 1;
    subspace_result r = run_subspace(k, mass, 3, 6, 1e-6);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(mass, given);
    spx_free(k);
}
