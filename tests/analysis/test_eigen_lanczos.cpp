// Block Lanczos on the fixed-free chain, its helpers, and the three eigen solvers on one model.
#include "eigen_test_models.h"

#include "analysis/eigen_dense.h"
#include "analysis/eigen_lanczos.h"
#include "analysis/eigen_subspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct lanczos_result {
    int32_t code = -1, found = 0;
    std::vector<double> phi, lambda, errors;
    std::string printed;
};

lanczos_result run_lanczos(spx_context* k, std::vector<double>& mass, int32_t nroot, double rtol, int32_t q,
                           int32_t print_level = 0)
{
    int32_t nn = k->equation_count;
    lanczos_result r;
    r.phi.assign(size_t(nn) * nroot, 0.0);
    r.lambda.assign(size_t(nroot) + 1, 0.0);
    r.errors.assign(size_t(nroot), 0.0);
    std::vector<double> estimates(static_cast<size_t>(nroot) + 1);
    int32_t nmass = 0;
    for (double m : mass)
        nmass += m > 0.0 ? 1 : 0;
    FILE* lanczos = std::tmpfile();
    FILE* save = std::tmpfile();
    FILE* out = std::tmpfile();
    r.code = lanczos_eigen_solver(k, mass.data(), r.phi.data(), r.lambda.data(), estimates.data(), rtol,
                                  r.errors.data(), nn, nn, nroot, r.found, q, std::min(nmass - 5, 180) / q, 0,
                                  print_level, lanczos, save, out, 1);
    std::rewind(out);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        r.printed.append(buffer, got);
    std::fclose(out);
    std::fclose(save);
    std::fclose(lanczos);
    return r;
}

double chain_residual(const double* phi, double lambda, const std::vector<double>& mass)
{
    int32_t n = int32_t(mass.size());
    double worst = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        double kphi = (i == n - 1 ? 1.0 : 2.0) * phi[i] - (i > 0 ? phi[i - 1] : 0.0) - (i + 1 < n ? phi[i + 1] : 0.0);
        worst = std::max(worst, std::fabs(kphi - lambda * mass[size_t(i)] * phi[i]));
    }
    return worst;
}

}  // namespace

TEST(LanczosHelpers, MachinePrecisionSingularValuesAndBlockOrthonormalization)
{
    double eps = 0.0;
    EXPECT_EQ(machine_epsilon(eps), 0);
    EXPECT_EQ(eps, std::ldexp(1.0, -52));

    double largest = 0, smallest = 0;
    int32_t info = -1;
    const double one[1] = {-2.5};
    block_singular_values(one, 1, largest, smallest, info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(largest, 2.5);
    EXPECT_EQ(smallest, 2.5);
    // [[3, 4], [0, 0]] (by columns 3, 0, 4, 0): singular values 5 and 0.
    const double two[4] = {3, 0, 4, 0};
    block_singular_values(two, 2, largest, smallest, info);
    EXPECT_EQ(info, 0);
    EXPECT_NEAR(largest, 5.0, 1e-12);
    EXPECT_NEAR(smallest, 0.0, 1e-7);

    // Y = Y' R with Y'^T M Y' = I.
    const int32_t nn = 4, q = 2;
    std::vector<double> mass = {1, 2, 3, 4};
    std::vector<double> y = {1, 1, 0, 1, 2, 0, 1, 1}, given = y, r(4), pass(4), work(4);
    int32_t passes = 0, flag = -1;
    block_m_orthonormalize(y.data(), q, mass.data(), nullptr, nn, nn, r.data(), work.data(), pass.data(), eps, 1e-12,
                           passes, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_GE(passes, 2);
    for (int32_t a = 0; a < q; ++a)
        for (int32_t b = 0; b < q; ++b) {
            double product = 0;
            for (int32_t i = 0; i < nn; ++i)
                product += y[size_t(a) * nn + i] * mass[size_t(i)] * y[size_t(b) * nn + i];
            EXPECT_NEAR(product, a == b ? 1.0 : 0.0, 1e-12);
        }
    for (int32_t i = 0; i < nn; ++i)
        for (int32_t b = 0; b < q; ++b) {
            double back = 0;
            for (int32_t a = 0; a < q; ++a)
                back += y[size_t(a) * nn + i] * r[size_t(b) * q + a];
            EXPECT_NEAR(back, given[size_t(b) * nn + i], 1e-12);
        }
    // A zero column is flagged.
    std::vector<double> zero(8, 0.0);
    zero[0] = 1;
    block_m_orthonormalize(zero.data(), q, mass.data(), nullptr, nn, nn, r.data(), work.data(), pass.data(), eps,
                           1e-12, passes, flag);
    EXPECT_EQ(flag, 1);
}

TEST(LanczosEigenSolver, FixedFreeChainOf300Equations)
{
    clean_eigen_state clean;
    const int32_t n = 300, nroot = 10;
    for (int32_t kind : {spx_profile_kind, spx_sparse_kind}) {
        spx_context* k = fixed_free_chain(n, kind);
        std::vector<double> mass(n, 1.0);
        lanczos_result r = run_lanczos(k, mass, nroot, 1e-8, 3, 1);
        ASSERT_EQ(r.code, 0) << r.printed;
        EXPECT_EQ(r.found, nroot);
        for (int32_t j = 1; j <= nroot; ++j) {
            double exact = fixed_free_root(n, j);
            EXPECT_NEAR(r.lambda[size_t(j - 1)], exact, 1e-9 * exact) << j;
            const double* phi = r.phi.data() + size_t(j - 1) * n;
            double norm = 0;
            for (int32_t i = 0; i < n; ++i)
                norm += phi[i] * phi[i];
            EXPECT_NEAR(norm, 1.0, 1e-8) << j;
            EXPECT_LT(chain_residual(phi, r.lambda[size_t(j - 1)], mass), 1e-8) << j;
            EXPECT_LT(r.errors[size_t(j - 1)], 1e-6) << j;
        }
        EXPECT_EQ(mass, std::vector<double>(n, 1.0));
        spx_free(k);
    }
}

TEST(LanczosEigenSolver, TwoRootsWithSingleVectorBlocksAndACoarseTolerance)
{
    clean_eigen_state clean;
    const int32_t n = 250;
    spx_context* k = fixed_free_chain(n, spx_sparse_kind);
    std::vector<double> mass(n, 1.0);
    lanczos_result r = run_lanczos(k, mass, 2, 1e-9, 1);
    ASSERT_EQ(r.code, 0) << r.printed;
    EXPECT_NEAR(r.lambda[0], fixed_free_root(n, 1), 1e-9 * fixed_free_root(n, 1));
    EXPECT_NEAR(r.lambda[1], fixed_free_root(n, 2), 1e-9 * fixed_free_root(n, 2));
    spx_free(k);

    // A root below the tolerance cannot be told from zero.
    k = fixed_free_chain(n, spx_sparse_kind);
    r = run_lanczos(k, mass, 2, 1e-4, 1, 1);
    EXPECT_EQ(r.code, 5000);
    EXPECT_NE(r.printed.find("CONVERGENCE TOLERANCE ON EIGENVALUES SHOULD BE REDUCED"), std::string::npos);
    EXPECT_EQ(mass, std::vector<double>(n, 1.0));
    spx_free(k);
}

TEST(EigenSolvers, AllThreeAgreeOnOneModel)
{
    clean_eigen_state clean;
    // A chain of 150 springs with masses varying along it; no closed form, so the three methods
    // check one another to round-off.
    const int32_t n = 150, nroot = 6;
    std::vector<double> mass(n);
    for (int32_t i = 0; i < n; ++i)
        mass[size_t(i)] = 1.0 + 0.5 * std::sin(0.1 * i);

    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    std::vector<double> dense_phi(size_t(n) * nroot), dense_lambda(nroot), dense_errors(nroot);
    int32_t found = 0;
    ASSERT_EQ(dense_eigen_solver(k, mass.data(), dense_phi.data(), dense_lambda.data(), 0.0, dense_errors.data(), n, n,
                                 nroot, found, 0, nullptr, 1),
              0);
    spx_free(k);

    k = fixed_free_chain(n, spx_sparse_kind);
    const int32_t nc = std::min(2 * nroot, nroot + 8);
    std::vector<double> sub_phi(size_t(n) * nc), sub_lambda(nc), changes(nc), sub_errors(nroot);
    FILE* save = std::tmpfile();
    ASSERT_EQ(subspace_eigen_solver(k, mass.data(), sub_phi.data(), sub_lambda.data(), changes.data(), 1e-6,
                                    sub_errors.data(), n, n, nroot, nc, nc, 5000, 0, save, nullptr, 1),
              0);
    std::fclose(save);
    spx_free(k);

    k = fixed_free_chain(n, spx_sparse_kind);
    lanczos_result lanczos = run_lanczos(k, mass, nroot, 1e-9, 3);
    ASSERT_EQ(lanczos.code, 0) << lanczos.printed;
    spx_free(k);

    for (int32_t j = 0; j < nroot; ++j) {
        EXPECT_NEAR(sub_lambda[size_t(j)], dense_lambda[size_t(j)], 1e-9 * dense_lambda[size_t(j)]) << j;
        EXPECT_NEAR(lanczos.lambda[size_t(j)], dense_lambda[size_t(j)], 1e-9 * dense_lambda[size_t(j)]) << j;
        // Mode shapes agree up to their sign.
        const double* d = dense_phi.data() + size_t(j) * n;
        const double* s = sub_phi.data() + size_t(j) * n;
        const double* l = lanczos.phi.data() + size_t(j) * n;
        double sign_s = d[n - 1] * s[n - 1] > 0 ? 1.0 : -1.0, sign_l = d[n - 1] * l[n - 1] > 0 ? 1.0 : -1.0;
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_NEAR(sign_s * s[i], d[i], 1e-5) << j << " " << i;
            EXPECT_NEAR(sign_l * l[i], d[i], 1e-5) << j << " " << i;
        }
    }
}

TEST(LanczosEigenSolver, BlocksInTheScratchFileGiveTheMemoryRunsResults)
{
    clean_eigen_state clean;
    // A profile context told that its factor is paged keeps the Lanczos blocks in the file; the
    // run must match the in-memory run bit for bit.
    const int32_t n = 240, nroot = 5;
    std::vector<double> mass(n, 1.0);
    spx_context* k = fixed_free_chain(n, spx_profile_kind);
    lanczos_result in_memory = run_lanczos(k, mass, nroot, 1e-8, 3);
    spx_free(k);
    k = fixed_free_chain(n, spx_profile_kind);
    k->storage_mode = spx_mode_paged;
    lanczos_result in_file = run_lanczos(k, mass, nroot, 1e-8, 3);
    spx_free(k);
    ASSERT_EQ(in_memory.code, 0);
    ASSERT_EQ(in_file.code, 0);
    EXPECT_EQ(in_file.lambda, in_memory.lambda);
    EXPECT_EQ(in_file.phi, in_memory.phi);
    EXPECT_NEAR(in_file.lambda[0], fixed_free_root(n, 1), 1e-9 * fixed_free_root(n, 1));
}

TEST(LanczosEigenSolver, ShortRunsMoveTheShiftUpwards)
{
    clean_eigen_state clean;
    // 30 roots with runs of at most 25 steps of 3 vectors: the roots come over several runs and
    // shifts, and the Sturm check proves all of them.
    const int32_t n = 300, nroot = 30;
    spx_context* k = fixed_free_chain(n, spx_sparse_kind);
    std::vector<double> mass(n, 1.0), phi(size_t(n) * nroot), lambda(nroot + 1), estimates(nroot + 1), errors(nroot);
    int32_t found = 0;
    FILE* lanczos = std::tmpfile();
    FILE* save = std::tmpfile();
    FILE* out = std::tmpfile();
    int32_t code = lanczos_eigen_solver(k, mass.data(), phi.data(), lambda.data(), estimates.data(), 1e-8,
                                        errors.data(), n, n, nroot, found, 3, 25, 0, 1, lanczos, save, out, 1);
    std::string printed;
    std::rewind(out);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        printed.append(buffer, got);
    std::fclose(out);
    std::fclose(save);
    std::fclose(lanczos);
    spx_free(k);
    ASSERT_EQ(code, 0) << printed;
    EXPECT_EQ(found, nroot);
    EXPECT_NE(printed.find("new shift"), std::string::npos) << printed;
    for (int32_t j = 1; j <= nroot; ++j) {
        EXPECT_NEAR(lambda[size_t(j - 1)], fixed_free_root(n, j), 1e-9 * fixed_free_root(n, j)) << j;
        EXPECT_LT(chain_residual(phi.data() + size_t(j - 1) * n, lambda[size_t(j - 1)], mass), 1e-7) << j;
    }
}
