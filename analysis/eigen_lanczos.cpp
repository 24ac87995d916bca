#include "analysis/eigen_lanczos.h"

#include "analysis/eigen_common.h"
#include "analysis/eigen_dense.h"
#include "analysis/eigen_store.h"
#include "analysis/eigen_subspace.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/solver_progress.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <random>
#include <vector>

extern "C" void dspevd_(const char* jobz, const char* uplo, const int* n, double* ap, double* w, double* z,
                        const int* ldz, double* work, const int* lwork, int* iwork, const int* liwork, int* info);

namespace {

// LAPACK's packed symmetric eigen solution of the lower triangle (by columns) of order n.
int32_t packed_eigen(bool vectors, int32_t n, double* ap, double* w, double* z)
{
    int ldz = std::max(n, 1), info = 0;
    int lwork = vectors ? 1 + 6 * n + n * n : std::max(2 * n, 1);
    int liwork = vectors ? 3 + 5 * n : 1;
    std::vector<double> work(size_t(std::max(lwork, 1)));
    std::vector<int> iwork(size_t(std::max(liwork, 1)));
    std::vector<double> none(1);
    int order = n;
    dspevd_(vectors ? "V" : "N", "L", &order, ap, w, vectors ? z : none.data(), &ldz, work.data(), &lwork,
            iwork.data(), &liwork, &info);
    return info;
}

}  // namespace

int32_t block_m_orthonormalize(double* y, int32_t q, const double* mass, const int32_t* /*addresses*/, int32_t nn,
                               int32_t /*nnm*/, double* r, double* work, double* r_pass, double eps, double tol,
                               int32_t& passes, int32_t& flag)
{
    flag = 0;
    passes = 0;
    std::fill(r, r + size_t(q) * q, 0.0);
    for (int32_t j = 0; j < q; ++j)
        r[size_t(j) * q + j] = 1.0;
    std::vector<double> product(size_t(q) * q);
    for (;;) {
        ++passes;
        std::fill(r_pass, r_pass + size_t(q) * q, 0.0);
        double largest_nu = 0.0, smallest_nu = HUGE_VAL, largest_c = 0.0;
        for (int32_t j = 0; j < q; ++j) {
            double* yj = y + size_t(j) * nn;
            double nu = std::sqrt(mass_norm_squared(yj, mass, nn));
            if (nu == 0.0) {
                flag = 1;
                return 0;
            }
            for (int32_t i = 0; i < nn; ++i)
                yj[i] /= nu;
            r_pass[size_t(j) * q + j] = nu;
            largest_nu = std::max(largest_nu, nu);
            smallest_nu = std::min(smallest_nu, nu);
            mass_times(work, mass, yj, nn);
            for (int32_t k = j + 1; k < q; ++k) {
                double* yk = y + size_t(k) * nn;
                double c = dot(work, yk, nn);
                for (int32_t i = 0; i < nn; ++i)
                    yk[i] -= c * yj[i];
                r_pass[size_t(k) * q + j] = c;
                largest_c = std::max(largest_c, std::fabs(c));
            }
        }
        // r <- r_pass r
        for (int32_t i = 0; i < q; ++i)
            for (int32_t k = 0; k < q; ++k) {
                double sum = 0.0;
                for (int32_t l = 0; l < q; ++l)
                    sum += r_pass[size_t(l) * q + i] * r[size_t(k) * q + l];
                product[size_t(k) * q + i] = sum;
            }
        std::copy(product.begin(), product.end(), r);
        if (largest_nu * eps >= smallest_nu) {
            flag = 2;
            return 0;
        }
        if (!(largest_c > tol || smallest_nu < 0.70710678) || passes >= 2 * q)
            return 0;
    }
}

void block_singular_values(const double* a, int32_t q, double& largest, double& smallest, int32_t& info)
{
    info = 0;
    largest = smallest = 0.0;
    if (q == 1) {
        largest = smallest = std::fabs(a[0]);
        return;
    }
    // A^T A, lower triangle packed by columns.
    std::vector<double> ata(static_cast<size_t>(q) * (q + 1) / 2), w(static_cast<size_t>(q));
    size_t at = 0;
    for (int32_t j = 0; j < q; ++j)
        for (int32_t i = j; i < q; ++i)
            ata[at++] = dot(a + size_t(i) * q, a + size_t(j) * q, q);
    info = packed_eigen(false, q, ata.data(), w.data(), nullptr);
    if (info != 0)
        return;
    smallest = std::sqrt(std::max(w[0], 0.0));
    largest = std::sqrt(std::max(w[size_t(q - 1)], 0.0));
}

int32_t machine_epsilon(double& eps)
{
    volatile double a = 1.0, b, c, t = 0.0, x;
    do {
        a = a + a;
        x = a + 1.0;
        x = x - a;
        x = x - 1.0;
    } while (x == 0.0);
    c = 1.0;
    do {
        c = c + c;
        x = a + c;
        x = x - a;
    } while (x == 0.0);
    b = (a + c) - a;
    x = 1.0;
    do {
        t = t + 1.0;
        x = x * b;
        volatile double y = x + 1.0;
        y = y - x;
        y = y - 1.0;
        if (y != 0.0)
            break;
    } while (true);
    volatile double half = b / 2.0;
    volatile double rounded = a + half;
    bool rounds = (rounded - a) != 0.0;
    volatile double e = 1.0;
    for (int32_t i = 0; i < int32_t(t) + 3; ++i)
        e = e / b;
    for (;;) {
        volatile double s = e + 1.0;
        s = s - 1.0;
        if (s != 0.0)
            break;
        e = e * b;
    }
    if (b != 2.0 && rounds) {
        volatile double f = e * (1.0 + e) / 2.0;
        volatile double s = f + 1.0;
        s = s - 1.0;
        if (s != 0.0)
            e = f;
    }
    eps = e;
    return 0;
}

namespace {

enum lanczos_timer : int32_t {
    lt_decomposition,
    lt_solve,
    lt_reorthogonalization,
    lt_reduced,
    lt_vectors,
    lt_error,
    lt_count
};

struct lanczos_run {
    spx_context* context;
    double* mass;
    int32_t nn, q, print_level;
    FILE* stream;
    bool analysed = false;
    double times[lt_count] = {};

    int32_t restore_mass(int32_t code)
    {
        if (analysed)
            to_model_order(context, mass, nn);
        return code;
    }
    bool say(int32_t wanted) const { return stream && print_level >= wanted; }
};

// Q x Q blocks, column by column.
double& at(std::vector<double>& m, int32_t q, int32_t i, int32_t j)
{
    return m[size_t(j) * q + i];
}

// y -= x c for nn x q blocks x, y and a q x q c (with `transpose`, c^T).
void subtract_product(double* y, const double* x, const double* c, int32_t nn, int32_t q, bool transpose)
{
    for (int32_t k = 0; k < q; ++k)
        for (int32_t l = 0; l < q; ++l) {
            double factor = transpose ? c[size_t(l) * q + k] : c[size_t(k) * q + l];
            if (factor == 0.0)
                continue;
            const double* xl = x + size_t(l) * nn;
            double* yk = y + size_t(k) * nn;
            for (int32_t i = 0; i < nn; ++i)
                yk[i] -= factor * xl[i];
        }
}

// b <- r b for q x q blocks.
void premultiply(std::vector<double>& b, const double* r, int32_t q)
{
    std::vector<double> out(size_t(q) * q, 0.0);
    for (int32_t i = 0; i < q; ++i)
        for (int32_t k = 0; k < q; ++k)
            for (int32_t l = 0; l < q; ++l)
                out[size_t(k) * q + i] += r[size_t(l) * q + i] * b[size_t(k) * q + l];
    b = out;
}

}  // namespace

int32_t lanczos_eigen_solver(spx_context* context, double* mass, double* eigenvectors, double* eigenvalues,
                             double* estimates, double rtol, double* error_measures, int32_t nn, int32_t /*nnm*/,
                             int32_t nroot, int32_t& nfound, int32_t q, int32_t nsteps, int32_t orthogonalization,
                             int32_t print_level, FILE* lanczos_file, FILE* save_file, FILE* stream, int32_t prepare)
{
    nfound = 0;
    if (!context || !mass || nn <= 0 || nroot <= 0 || q < 1 || q > nn)
        return 5000;
    // n Q may not pass nn.
    nsteps = std::max(1, std::min(nsteps, nn / q));
    lanczos_run run{context, mass, nn, q, print_level, stream};
    auto say = [&](int32_t wanted) { return run.say(wanted); };
    auto vector_of = [&](int32_t c) { return eigenvectors + size_t(c - 1) * nn; };
    const size_t block = size_t(nn) * q, qq = size_t(q) * q;
    const int32_t m_max = q * (nsteps + 1);
    std::vector<double> t, w, x, p, y, mx, back, norm_a, norm_b, min_b, omega_prev, omega_cur, omega_next, a_blocks,
        b_blocks, tri, theta, s_vectors, ritz_estimate, memory_blocks, r, r_pass;
    std::vector<int32_t> order;
    try {
        t.assign(size_t(nn), 0.0);
        w.assign(size_t(nn), 0.0);
        x.assign(block, 0.0);
        p.assign(block, 0.0);
        y.assign(block, 0.0);
        mx.assign(block, 0.0);
        back.assign(block, 0.0);
        norm_a.assign(size_t(nsteps) + 2, 0.0);
        norm_b.assign(size_t(nsteps) + 2, 0.0);
        min_b.assign(size_t(nsteps) + 2, 0.0);
        omega_prev.assign(size_t(nsteps) + 2, 0.0);
        omega_cur.assign(size_t(nsteps) + 2, 0.0);
        omega_next.assign(size_t(nsteps) + 2, 0.0);
        a_blocks.assign(qq * (nsteps + 1), 0.0);
        b_blocks.assign(qq * (nsteps + 2), 0.0);
        tri.assign(size_t(m_max) * (m_max + 1) / 2, 0.0);
        theta.assign(size_t(m_max), 0.0);
        s_vectors.assign(size_t(m_max) * m_max, 0.0);
        ritz_estimate.assign(size_t(m_max), 0.0);
        order.assign(size_t(m_max), 0);
        r.assign(qq, 0.0);
        r_pass.assign(qq, 0.0);
    } catch (const std::bad_alloc&) {
        return -99;
    }
    std::fill(eigenvectors, eigenvectors + size_t(nroot) * nn, 0.0);
    const double start = solver_seconds();
    if (say(1))
        std::fprintf(stream, "\nSTART LANCZOS SOLVER\n params: ndof = %d, nroot = %d, rtol = %lf\n", nn, nroot, rtol);
    if (context->kind == spx_profile_kind && prepare == 1) {
        int32_t none = 0;
        skyline_addresses(context->profile_values, nullptr, context->diagonal_address, nn, none);
    }
    if (solver_progress(solver_start, nn) || solver_progress(solver_analyzing, 100))
        return 0;
    int32_t status = spx_analyze(context, mass, 1, print_level, stream);
    run.analysed = context->kind == spx_sparse_kind;
    if (status != spx_ok) {
        if (status == spx_out_of_memory)
            return -99;
        eigen_print(stream, print_level, 1, "analyze error\n");
        return run.restore_mass(1002);
    }
    int32_t mode = context->storage_mode == spx_mode_paged ? 0 : 1;
    if (mode == 1) {
        try {
            memory_blocks.assign(block * (size_t(nsteps) + 1), 0.0);
        } catch (const std::bad_alloc&) {
            return run.restore_mass(-99);
        }
    }
    if (spx_write_values(context, save_file) != spx_ok)
        return run.restore_mass(1003);
    int64_t store[ooc_record_fields];
    ooc_store_init(0, 0, mode == 1 ? memory_blocks.data() : nullptr, nn, nsteps, q, store, ooc_record_fields, mode);
    // The start blocks come from a portable generator, so that runs repeat on every library.
    double seed = 0.0;
    for (int32_t i = 0; i < nn; ++i)
        seed += std::trunc(spx_diagonal(context, i));
    std::minstd_rand random(uint32_t(int64_t(std::fabs(seed)) % 2147483647));
    double eps = 0.0;
    machine_epsilon(eps);
    const double tol = std::sqrt(double(nn)) * q * eps, sqrt_eps = std::sqrt(eps);

    if (solver_progress(solver_factorizing, 2 * nn))
        return run.restore_mass(0);
    double clock = solver_seconds();
    status = factor_positive_definite(context, mass, stream, print_level);
    if (status != 0)
        return status == -99 ? -99 : run.restore_mass(status);
    run.times[lt_decomposition] += solver_seconds() - clock;
    eigen_print(stream, print_level, 1, "\nnite\titrust\ticonv\ttrust");

    double sigma = 0.0;
    bool pending = false;
    int32_t ishift = 0, last_sturm = 0, found = 0, itrust = 0, aj = 0, forced = 0, surplus = 0;
    bool last_run = false;
    int32_t stored_entries = 0;  // eigenvalue entries holding a value of a run
    std::vector<int32_t> stored_ritz(size_t(nroot) + 2, -1);
    std::vector<double> g(size_t(std::max(nroot, 1)));

    auto solve_block = [&](double* rhs, int32_t count) -> int32_t {
        double began = solver_seconds();
        int32_t result = spx_solve(context, rhs, count, 0, 0, nullptr);
        run.times[lt_solve] += solver_seconds() - began;
        if (result == spx_out_of_memory)
            return -99;
        return result == spx_ok ? 0 : 1006;
    };
    // Orthogonalizes a vector against every column of an nn x q block, one at a time.
    auto against_block = [&](double* v, const double* basis) {
        for (int32_t c = 0; c < q; ++c)
            m_orthogonalize(v, basis + size_t(c) * nn, 1, mass, nullptr, nn, nn, g.data(), w.data(), 0,
                            orthogonalization);
    };
    auto orthonormalize = [&](double* blockv, int32_t& flag) {
        int32_t passes = 0;
        block_m_orthonormalize(blockv, q, mass, nullptr, nn, nn, r.data(), w.data(), r_pass.data(), eps, tol, passes,
                               flag);
        return passes;
    };
    auto fail = [&](int32_t code) { return code == -99 ? -99 : run.restore_mass(code); };

    while (!last_run) {
        const double run_start = solver_seconds();
        if (forced > q) {
            eigen_print(stream, print_level, 1, "\n More than %d forced restarts.\n", forced);
            break;
        }
        if (pending && sigma > 0.0) {
            bool factored = false;
            for (int32_t attempt = 0; attempt < 2 && !factored; ++attempt) {
                if (attempt == 1) {
                    eigen_print(stream, print_level, 1, "\nTRY TO MAKE ANOTHER SHIFT\n");
                    if (ishift >= 1)
                        sigma = (sigma + eigenvalues[ishift - 1]) / 2.0;
                }
                if (solver_progress(solver_matrix_shift, 2 * nn))
                    return run.restore_mass(0);
                clock = solver_seconds();
                status = refactor(context, save_file, sigma, mass, 1004, 1010);
                run.times[lt_decomposition] += solver_seconds() - clock;
                if (status == -99 || status == 1004)
                    return fail(status);
                factored = status == 0;
            }
            if (!factored)
                return run.restore_mass(1010);
            int32_t count = 0;
            status = spx_negative_number(context, count);
            if (status != spx_ok)
                return fail(status == spx_out_of_memory ? -99 : 1009);
            if (ishift - count != 1)
                eigen_print(stream, print_level, 1, "\n\nTHERE ARE %d EIGENVALUES MISSING\n", count - ishift + 1);
            ishift = count + 1;
            if (ishift == last_sturm)
                break;
            last_sturm = ishift;
            pending = false;
            aj = count - found;
            if (aj < 0)
                break;
        }
        // Starting block.
        clock = solver_seconds();
        for (int32_t j = 0; j < q; ++j) {
            double* column = x.data() + size_t(j) * nn;
            for (int32_t i = 0; i < nn; ++i)
                t[size_t(i)] = double(random() % 1000) / 1000.0;
            double length = std::sqrt(mass_norm_squared(t.data(), mass, nn));
            for (int32_t i = 0; i < nn; ++i)
                column[i] = mass[i] * t[size_t(i)] / (length > 0.0 ? length : 1.0);
            if ((status = solve_block(column, 1)) != 0)
                return fail(status);
            for (int32_t f = 1; f <= found; ++f)
                m_orthogonalize(column, vector_of(f), 1, mass, nullptr, nn, nn, g.data(), w.data(), 0,
                                orthogonalization);
        }
        int32_t flag = 0;
        orthonormalize(x.data(), flag);
        run.times[lt_reorthogonalization] += solver_seconds() - clock;
        if (flag != 0) {
            eigen_print(stream, print_level, 1, "\n Possible ill-conditioning of stiffness matrix detected\n");
            ++forced;
            continue;
        }
        if (ooc_write("lan", x.data(), 1, store, lanczos_file) != 0) {
            eigen_print(stream, print_level, 1, "file write error\n");
            return run.restore_mass(1003);
        }
        std::fill(omega_prev.begin(), omega_prev.end(), 0.0);
        std::fill(omega_cur.begin(), omega_cur.end(), 0.0);
        double best_time = -1.0;
        int32_t miniter = 0, steps_done = 0;
        bool restart = false, end_of_runs_after = false, inverse_shift = false;
        itrust = found;
        for (int32_t n = 1; n <= nsteps; ++n) {
            if (solver_progress(solver_eigen_iteration, 10))
                return run.restore_mass(0);
            eigen_print(stream, print_level, 1, "\n%d", n);
            // 1. Y = (K - sigma M)^-1 M X - P B_n^T
            for (int32_t c = 0; c < q; ++c)
                mass_times(mx.data() + size_t(c) * nn, mass, x.data() + size_t(c) * nn, nn);
            y = mx;
            if ((status = solve_block(y.data(), q)) != 0)
                return fail(status);
            if (solver_progress(solver_position, 1))
                return run.restore_mass(0);
            std::vector<double> bn(b_blocks.begin() + long(qq * n), b_blocks.begin() + long(qq * (n + 1)));
            if (n > 1)
                subtract_product(y.data(), p.data(), bn.data(), nn, q, true);
            // 2. A_n, Y -= X A_n
            std::vector<double> an(qq);
            for (int32_t j = 0; j < q; ++j)
                for (int32_t k = 0; k < q; ++k)
                    at(an, q, j, k) = 0.5 * (dot(y.data() + size_t(j) * nn, mx.data() + size_t(k) * nn, nn) +
                                             dot(y.data() + size_t(k) * nn, mx.data() + size_t(j) * nn, nn));
            subtract_product(y.data(), x.data(), an.data(), nn, q, false);
            std::copy(an.begin(), an.end(), a_blocks.begin() + long(qq * n));
            // 3.-4. norms, B_(n+1)
            int32_t info = 0;
            double smallest = 0.0;
            block_singular_values(an.data(), q, norm_a[size_t(n)], smallest, info);
            if (info != 0) {
                restart = true;
                break;
            }
            clock = solver_seconds();
            orthonormalize(y.data(), flag);
            run.times[lt_reorthogonalization] += solver_seconds() - clock;
            if (flag != 0) {
                restart = true;
                break;
            }
            std::vector<double> bnext(r);
            block_singular_values(bnext.data(), q, norm_b[size_t(n + 1)], min_b[size_t(n + 1)], info);
            if (info != 0 || norm_b[size_t(n + 1)] / norm_a[size_t(n)] < sqrt_eps) {
                restart = true;
                break;
            }
            if (solver_progress(solver_position, 2))
                return run.restore_mass(0);
            // 5. Orthogonality estimates.
            const double smin = min_b[size_t(n + 1)];
            std::fill(omega_next.begin(), omega_next.end(), 0.0);
            omega_next[size_t(n)] = tol;
            if (n >= 2)
                omega_next[size_t(n - 1)] = ((norm_a[size_t(n - 1)] + norm_a[size_t(n)]) * tol +
                                             2.0 * tol * norm_b[size_t(n)] +
                                             (n >= 3 ? omega_cur[size_t(n - 2)] : 0.0) * norm_b[size_t(n - 1)]) /
                                            smin;
            for (int32_t k = 1; k <= n - 2; ++k)
                omega_next[size_t(k)] =
                    (norm_b[size_t(k + 1)] * omega_cur[size_t(k + 1)] +
                     (norm_a[size_t(k)] + norm_a[size_t(n)]) * omega_cur[size_t(k)] +
                     norm_b[size_t(k)] * (k >= 2 ? omega_cur[size_t(k - 1)] : 0.0) +
                     norm_b[size_t(n)] * omega_prev[size_t(k)]) /
                    smin;
            double largest_omega = 0.0;
            for (int32_t k = 1; k <= n; ++k)
                largest_omega = std::max(largest_omega, omega_next[size_t(k)]);
            // 6. Partial reorthogonalization against every earlier block.
            bool porth = false;
            if (largest_omega >= sqrt_eps) {
                clock = solver_seconds();
                for (int32_t k = 1; k <= n - 1; ++k) {
                    const double* old = p.data();
                    if (k != n - 1) {
                        if (ooc_read("lan", back.data(), k, store, lanczos_file) != 0) {
                            eigen_print(stream, print_level, 1, "file read error\n");
                            return run.restore_mass(1004);
                        }
                        old = back.data();
                    }
                    for (int32_t c = 0; c < q; ++c) {
                        against_block(x.data() + size_t(c) * nn, old);
                        against_block(y.data() + size_t(c) * nn, old);
                    }
                }
                orthonormalize(x.data(), flag);
                for (int32_t c = 0; c < q; ++c)
                    against_block(y.data() + size_t(c) * nn, x.data());
                orthonormalize(y.data(), flag);
                premultiply(bnext, r.data(), q);
                // The stored block n follows the corrected X.
                if (ooc_write("lan", x.data(), n, store, lanczos_file) != 0) {
                    eigen_print(stream, print_level, 1, "file write error\n");
                    return run.restore_mass(1003);
                }
                for (int32_t k = 1; k <= n; ++k)
                    omega_cur[size_t(k)] = omega_next[size_t(k)] = tol;
                porth = true;
                run.times[lt_reorthogonalization] += solver_seconds() - clock;
            }
            // 7.
            omega_prev = omega_cur;
            omega_cur = omega_next;
            // 8. Local reorthogonalization.
            clock = solver_seconds();
            for (int32_t pass = 0; pass < 2 * q; ++pass) {
                for (int32_t c = 0; c < q; ++c)
                    against_block(y.data() + size_t(c) * nn, x.data());
                int32_t passes = orthonormalize(y.data(), flag);
                if (flag != 0) {
                    ++forced;
                    break;
                }
                premultiply(bnext, r.data(), q);
                if (passes == 1)
                    break;
                eigen_print(stream, print_level, 1, "local reorthogonalization, next step\n");
            }
            run.times[lt_reorthogonalization] += solver_seconds() - clock;
            std::copy(bnext.begin(), bnext.end(), b_blocks.begin() + long(qq * (n + 1)));
            // 9.
            if (ooc_write("lan", y.data(), n + 1, store, lanczos_file) != 0) {
                eigen_print(stream, print_level, 1, "file write error\n");
                return run.restore_mass(1003);
            }
            p.swap(x);
            x = y;
            steps_done = n;
            // 10. The block tridiagonal T of order nQ, lower triangle packed by columns.
            const int32_t m = n * q;
            clock = solver_seconds();
            std::fill(tri.begin(), tri.begin() + long(size_t(m) * (m + 1) / 2), 0.0);
            auto t_at = [&](int32_t i, int32_t j) -> double& {  // i >= j, zero-based
                return tri[size_t(i) + size_t(j) * (2 * size_t(m) - j - 1) / 2];
            };
            for (int32_t k = 1; k <= n; ++k) {
                const double* ak = a_blocks.data() + qq * k;
                for (int32_t j = 0; j < q; ++j)
                    for (int32_t i = j; i < q; ++i)
                        t_at((k - 1) * q + i, (k - 1) * q + j) = ak[size_t(j) * q + i];
                if (k < n) {
                    const double* bk = b_blocks.data() + qq * (k + 1);
                    for (int32_t j = 0; j < q; ++j)
                        for (int32_t i = 0; i < q; ++i)
                            t_at(k * q + i, (k - 1) * q + j) = bk[size_t(j) * q + i];
                }
            }
            if (packed_eigen(true, m, tri.data(), theta.data(), s_vectors.data()) != 0) {
                eigen_print(stream, print_level, 1, "\n REDUCED EIGENPROBLEM ERROR \n");
                return run.restore_mass(1007);
            }
            run.times[lt_reduced] += solver_seconds() - clock;
            if (say(2)) {
                std::fprintf(stream, "\n\nEIGENVALUES OF REDUCED EIGENPROBLEM:\n");
                for (int32_t i = 0; i < m; ++i)
                    std::fprintf(stream, "\t%f", theta[size_t(i)]);
            }
            // 11. Estimates from the last block rows of each Ritz vector.
            const double* bl = b_blocks.data() + qq * (n + 1);
            for (int32_t i = 0; i < m; ++i) {
                const double* s = s_vectors.data() + size_t(i) * m + size_t(m - q);
                double length = 0.0;
                for (int32_t a = 0; a < q; ++a) {
                    double ra = 0.0;
                    for (int32_t b = 0; b < q; ++b)
                        ra += bl[size_t(b) * q + a] * s[b];
                    length += ra * ra;
                }
                ritz_estimate[size_t(i)] = std::sqrt(length) / (theta[size_t(i)] * theta[size_t(i)]);
            }
            // 12. Order: below sigma nearest first, then above sigma nearest first.
            int32_t f = 0;
            while (f < m && !(theta[size_t(f)] > 0.0))
                ++f;
            const int32_t below = f;
            for (int32_t i = 0; i < below; ++i)
                order[size_t(i)] = i;
            for (int32_t i = 0; i < m - below; ++i)
                order[size_t(below + i)] = m - 1 - i;
            int32_t nbelow = 0, nabove = 0;
            while (nbelow < below && ritz_estimate[size_t(order[size_t(nbelow)])] < rtol)
                ++nbelow;
            while (nabove < m - below && ritz_estimate[size_t(order[size_t(below + nabove)])] < rtol)
                ++nabove;
            // 13. Store the eigenvalues after the found ones.
            int32_t entry = found;
            auto store_entry = [&](int32_t ritz) {
                if (entry >= nroot + 1)
                    return;
                eigenvalues[entry] = sigma + 1.0 / theta[size_t(ritz)];
                estimates[entry] = ritz_estimate[size_t(ritz)];
                stored_ritz[size_t(entry)] = ritz;
                ++entry;
            };
            for (int32_t pos = std::min(aj, below); pos >= 1; --pos)
                store_entry(order[size_t(pos - 1)]);
            for (int32_t pos = below; pos < m; ++pos)
                store_entry(order[size_t(pos)]);
            stored_entries = entry;
            for (int32_t e = found; e < entry; ++e)
                if (eigenvalues[e] + estimates[e] < rtol) {
                    eigen_print(stream, print_level, 1, "\n CONVERGENCE TOLERANCE ON EIGENVALUES SHOULD BE REDUCED\n");
                    return run.restore_mass(5000);
                }
            // 14.
            const int32_t converged_below = std::min(nbelow, aj);
            int32_t total = converged_below + nabove + found;
            if (solver_progress(solver_eigen_quiet, 100 * std::min(total, nroot) / nroot))
                return run.restore_mass(0);
            const bool trusting = nbelow >= aj;
            itrust = trusting ? total : found;
            // 15. Time per converged root of this run.
            const int32_t of_run = converged_below + nabove;
            if (of_run == 0) {
                miniter = n;
            } else {
                double per_root = (solver_seconds() - run_start) / of_run;
                if (best_time < 0.0 || per_root <= best_time) {
                    best_time = per_root;
                    miniter = n;
                }
            }
            if (say(1) && print_level == 1) {
                std::fprintf(stream, "\t%d\t%d\t%d", found, nbelow + nabove, trusting ? 1 : 0);
                if (porth)
                    std::fprintf(stream, "\tporth");
            }
            // The midpoint rule between stored neighbours; u = 1 has no lower neighbour.
            auto midpoint = [&](int32_t u, double& m_out) {
                if (u < 2)
                    return false;
                double lower = eigenvalues[u - 2] + 10.0 * estimates[u - 2];
                double upper = eigenvalues[u - 1] - 10.0 * estimates[u - 1];
                double mid = (lower + upper) / 2.0;
                m_out = mid;
                return lower < mid && mid < upper;
            };
            if (trusting) {
                if (total > nroot) {
                    itrust = nroot;
                    end_of_runs_after = true;
                    break;
                }
                if (n == nsteps)
                    break;
                if (n <= 60 / q || n - miniter <= 60 / (3 * q))
                    continue;
                int32_t limit = std::min({found + aj + nabove + 15, stored_entries, nroot + 1});
                bool shifted = false;
                for (int32_t u = limit; u > ishift && u >= 2; --u) {
                    double mid = 0.0;
                    if (!midpoint(u, mid))
                        continue;
                    sigma = mid;
                    ishift = u;
                    pending = true;
                    best_time = -1.0;
                    itrust = std::min(itrust, u - 1);
                    surplus += nbelow - aj;
                    eigen_print(stream, print_level, 1,
                                "\nnew shift: itrust = %d, ishift = %d, miniter = %d, surplus = %d", itrust, ishift,
                                miniter, surplus);
                    shifted = true;
                    break;
                }
                if (shifted)
                    break;
                if (n == nsteps)
                    end_of_runs_after = true;
            } else if (n == nsteps) {
                bool shifted = false;
                for (int32_t u = ishift - aj / 2; u > found && u >= 2; --u) {
                    double mid = 0.0;
                    if (!midpoint(u, mid))
                        continue;
                    sigma = mid;
                    ishift = u;
                    pending = true;
                    surplus += nbelow + nabove;
                    best_time = -1.0;
                    eigen_print(stream, print_level, 1,
                                "\nmake inverse shift: itrust = %d, ishift = %d, miniter = %d, surplus = %d", itrust,
                                ishift, miniter, surplus);
                    shifted = true;
                    break;
                }
                if (!shifted)
                    end_of_runs_after = true;
                inverse_shift = shifted;
                break;
            }
        }
        if (restart) {
            ++forced;
            continue;
        }
        if (inverse_shift)
            continue;
        // End of the run: the Ritz vectors of the newly trusted pairs.
        if (itrust > found && steps_done > 0) {
            clock = solver_seconds();
            const int32_t m = steps_done * q;
            for (int32_t e = found; e < itrust; ++e)
                std::fill(vector_of(e + 1), vector_of(e + 1) + nn, 0.0);
            for (int32_t k = 1; k <= steps_done + 1; ++k) {
                if (ooc_read("lan", back.data(), k, store, lanczos_file) != 0) {
                    eigen_print(stream, print_level, 1, "file read error\n");
                    return run.restore_mass(1004);
                }
                for (int32_t e = found; e < itrust; ++e) {
                    int32_t ritz = stored_ritz[size_t(e)];
                    const double* s = s_vectors.data() + size_t(ritz) * m;
                    double* phi = vector_of(e + 1);
                    std::vector<double> coefficient(size_t(q), 0.0);
                    if (k <= steps_done) {
                        for (int32_t c = 0; c < q; ++c)
                            coefficient[size_t(c)] = s[size_t((k - 1) * q + c)];
                    } else {
                        // The correction (block n+1) r_i / theta_i.
                        const double* bl = b_blocks.data() + qq * (steps_done + 1);
                        const double* last = s + size_t(m - q);
                        for (int32_t a = 0; a < q; ++a) {
                            double ra = 0.0;
                            for (int32_t b = 0; b < q; ++b)
                                ra += bl[size_t(b) * q + a] * last[b];
                            coefficient[size_t(a)] = ra / theta[size_t(ritz)];
                        }
                    }
                    for (int32_t c = 0; c < q; ++c)
                        for (int32_t i = 0; i < nn; ++i)
                            phi[i] += coefficient[size_t(c)] * back[size_t(c) * nn + size_t(i)];
                }
            }
            run.times[lt_vectors] += solver_seconds() - clock;
        }
        int32_t before = found;
        found = std::max(found, itrust);
        if (found >= nroot || end_of_runs_after || (!pending && found == before))
            break;
        forced = 0;
    }

    // Final check: the count of roots below each midpoint proves how many were found.
    if (found == 0) {
        eigen_print(stream, print_level, 1, "\n\nNO EIGENVALUES FOUND\n");
        return run.restore_mass(5000);
    }
    found = std::min(found, nroot);
    int32_t j = found;
    eigen_print(stream, print_level, 1, "\nCHECK MISSING EIGENVALUES: neigv = ");
    bool first_try = true;
    for (;;) {
        if (print_level == 1)
            eigen_print(stream, 1, 1, "\t %d", j);
        double upper = j < stored_entries && eigenvalues[j] > eigenvalues[j - 1] ? eigenvalues[j]
                                                                               : 1.02 * eigenvalues[j - 1];
        double check = (eigenvalues[j - 1] + upper) / 2.0;
        if (first_try && solver_progress(solver_missing_eigenvalues, 2 * nn))
            return run.restore_mass(0);
        first_try = false;
        status = refactor(context, save_file, check, mass, 1004, 1);
        if (status == -99 || status == 1004)
            return fail(status);
        int32_t count = -1;
        if (status == 0) {
            int32_t counted = spx_negative_number(context, count);
            if (counted != spx_ok)
                return fail(counted == spx_out_of_memory ? -99 : 1009);
        }
        if (count == j)
            break;
        if (--j == 0) {
            eigen_print(stream, print_level, 1, "\n\nNO EIGENVALUES FOUND\n");
            return run.restore_mass(5000);
        }
    }
    if (solver_progress(solver_matrix_shift, 2 * nn))
        return run.restore_mass(0);
    clock = solver_seconds();
    if ((status = refactor(context, save_file, 0.0, mass, 1004, 1008)) != 0)
        return fail(status);
    if (solver_progress(solver_error_norms, j))
        return run.restore_mass(0);
    double largest_measure = 0.0;
    for (int32_t group = 0; group < j; group += q) {
        int32_t count = std::min(q, j - group);
        for (int32_t c = 0; c < count; ++c)
            mass_times(y.data() + size_t(c) * nn, mass, vector_of(group + c + 1), nn);
        if ((status = solve_block(y.data(), count)) != 0)
            return fail(status);
        for (int32_t c = 0; c < count; ++c) {
            int32_t root = group + c;
            error_measures[root] =
                eigen_error_measure(vector_of(root + 1), y.data() + size_t(c) * nn, eigenvalues[root], nn);
            largest_measure = std::max(largest_measure, error_measures[root]);
        }
    }
    run.times[lt_error] += solver_seconds() - clock;
    if (say(1)) {
        std::fprintf(stream, "\n\nERROR MEASURES ON THE EIGENVALUES\n");
        for (int32_t i = 0; i < j; ++i)
            std::fprintf(stream, "%16.6e", error_measures[i]);
        std::fprintf(stream, "\n\nMAXIMAL ERROR MEASURE = %7.6e\n", largest_measure);
    }
    if (say(1) && print_level == 1) {
        double total = solver_seconds() - start;
        auto share = [&](int32_t which) {
            return total > 0.0 ? int32_t(std::trunc(100.0 * run.times[which] / total)) : 0;
        };
        std::fprintf(stream,
                     "\n\nSTATISTICS:\nTotal time = %6.3f - 100 %%\nDecomposition time = %6.3f - %d %%\nSolve time = "
                     "%6.3f - %d %%\nReorthogonalization time = %6.3f - %d %%\nReduced eigenproblem time = %6.3f - %d "
                     "%%\nEigenvectors computation time = %6.3f - %d %%\nError measure time = %6.3f - %d %%\nSurplus "
                     "vectors = %d\n",
                     total, run.times[0], share(0), run.times[1], share(1), run.times[2], share(2), run.times[3],
                     share(3), run.times[4], share(4), run.times[5], share(5), surplus);
    }
    for (int32_t c = 1; c <= j; ++c)
        to_model_order(context, vector_of(c), nn);
    run.restore_mass(0);
    nfound = j;
    return j < nroot ? 1011 : 0;
}
