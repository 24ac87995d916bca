#include "analysis/eigen_subspace.h"

#include "analysis/eigen_common.h"
#include "analysis/eigen_dense.h"
#include "analysis/eigen_jacobi.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/solver_progress.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

int32_t m_orthogonalize(double* x, const double* v, int32_t k, const double* mass, const int32_t* addresses,
                        int32_t nn, int32_t nnm, double* g, double* y, int32_t normalize, int32_t mode)
{
    if (k <= 0)
        return 0;
    auto product = [&](double* out, const double* in) {
        int32_t n = nn, m = nnm >= nn ? nnm : nn;
        if (nn >= nnm)
            mass_times(out, mass, in, nn);
        else
            skyline_mult(out, mass, in, addresses, n, m);
    };
    if (mode == 0) {
        product(y, x);
        for (int32_t i = 0; i < k; ++i)
            g[i] = dot(v + size_t(i) * nn, y, nn);
        for (int32_t i = 0; i < k; ++i)
            for (int32_t r = 0; r < nn; ++r)
                x[r] -= g[i] * v[size_t(i) * nn + r];
    } else {
        for (int32_t i = 0; i < k; ++i) {
            product(y, x);
            double c = dot(v + size_t(i) * nn, y, nn);
            for (int32_t r = 0; r < nn; ++r)
                x[r] -= c * v[size_t(i) * nn + r];
        }
    }
    if (normalize == 1) {
        product(y, x);
        double length = std::sqrt(dot(x, y, nn));
        if (length > 0.0)
            for (int32_t r = 0; r < nn; ++r)
                x[r] /= length;
    }
    return 0;
}

namespace {

// The pseudo-random filler of the starting and back-up vectors.
double next_random(double& x)
{
    x = std::pow(3.141592654 + x, 5.0);
    x -= std::trunc(x);
    return x;
}

enum timer : int32_t {
    time_analysis,
    time_factor,
    time_iteration,
    time_jacobi,
    time_orthogonal,
    time_shift,
    time_new_vectors,
    time_error,
    timer_count
};

struct subspace_run {
    spx_context* context;
    double* mass;
    double* vectors;
    double* eigenvalues;
    double* relative;
    double* error_measures;
    int32_t nn, nnm, nroot, nc, ncols;
    int32_t print_level;
    FILE* save_file;
    FILE* stream;

    std::vector<double> h1, h2, h3, t, w, ar, br, vec, bounds, jacobi_work, row;
    double times[timer_count] = {};
    double start = 0.0;
    bool analysed = false;

    double* column(int32_t c) { return vectors + size_t(c - 1) * size_t(nn); }
    double& lambda(int32_t c) { return eigenvalues[c - 1]; }

    // Every return after the analysis puts the mass (and with `with_vectors` the eigenvectors)
    // back into the model's numbering.
    int32_t finish(int32_t code, bool with_vectors = false)
    {
        if (analysed) {
            to_model_order(context, mass, nn);
            for (int32_t c = 1; with_vectors && c <= nroot; ++c)
                to_model_order(context, column(c), nn);
        }
        return code;
    }

    int32_t solve(double* x)
    {
        int32_t status = spx_solve(context, x, 1, 0, 0, nullptr);
        if (status == spx_out_of_memory)
            return -99;
        return status == spx_ok ? 0 : 1006;
    }

    int32_t negative_pivots(int32_t& count)
    {
        int32_t status = spx_negative_number(context, count);
        if (status == spx_out_of_memory)
            return -99;
        return status == spx_ok ? 0 : 1009;
    }

    void mass_normalize(double* x, double* norm = nullptr)
    {
        double length = std::sqrt(mass_norm_squared(x, mass, nn));
        if (norm)
            *norm = length;
        if (length > 0.0)
            for (int32_t r = 0; r < nn; ++r)
                x[r] /= length;
    }

    void orthogonalize(int32_t c, int32_t first, int32_t normalize)
    {
        std::vector<double> g(size_t(std::max(c - first, 1)));
        m_orthogonalize(column(c), column(first), c - first, mass, nullptr, nn, nn, g.data(), w.data(), normalize, 0);
    }
};

}  // namespace

int32_t subspace_eigen_solver(spx_context* context, double* mass, double* vectors, double* eigenvalues,
                              double* relative_changes, double rtol, double* error_measures, int32_t nn,
                              int32_t nnm, int32_t nroot, int32_t nc, int32_t ncols, int32_t max_iterations,
                              int32_t print_level, FILE* save_file, FILE* stream, int32_t prepare)
{
    if (!context || !mass || !vectors || !eigenvalues || nn <= 0 || nc <= 0 || nroot <= 0 || ncols < nc)
        return 1001;
    subspace_run run{context, mass,  vectors,     eigenvalues, relative_changes, error_measures, nn, nnm, nroot, nc,
                     ncols,   print_level, save_file, stream, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    try {
        run.h1.assign(size_t(nc), 0.0);
        run.h2.assign(size_t(nc), 0.0);
        run.h3.assign(size_t(nc), 0.0);
        run.t.assign(size_t(nn), 0.0);
        run.w.assign(size_t(nn), 0.0);
        run.ar.assign(size_t(nc) * (nc + 1) / 2, 0.0);
        run.br.assign(size_t(nc) * (nc + 1) / 2, 0.0);
        run.vec.assign(size_t(nc) * nc, 0.0);
        run.bounds.assign(size_t(ncols), 0.0);
        run.jacobi_work.assign(size_t(nc), 0.0);
        run.row.assign(size_t(nc), 0.0);
    } catch (const std::bad_alloc&) {
        return -99;
    }
    run.start = solver_seconds();
    double tol2 = rtol * rtol;
    const double tolmin = std::min(rtol * rtol, 1e-10);
    double mu = 0.0;
    int32_t s = 0;
    double estimate_l = 0.0;
    int32_t samples = 0;

    if (context->kind == spx_profile_kind && prepare == 1) {
        int32_t none = 0;
        skyline_addresses(context->profile_values, nullptr, context->diagonal_address, nn, none);
    }
    if (solver_progress(solver_start, nn) || solver_progress(solver_analyzing, 100))
        return 0;
    double clock = solver_seconds();
    int32_t status = spx_analyze(context, mass, 1, print_level, stream);
    run.analysed = context->kind == spx_sparse_kind;
    if (status != spx_ok) {
        if (status == spx_out_of_memory)
            return -99;
        eigen_print(stream, print_level, 1, "analyze error\n");
        return run.finish(1002);
    }
    run.times[time_analysis] += solver_seconds() - clock;
    if (spx_write_values(context, save_file) != spx_ok)
        return run.finish(1003);
    int32_t mk = spx_max_row_length(context);
    std::fill(vectors, vectors + size_t(nc) * nn, 0.0);
    std::fill(eigenvalues, eigenvalues + ncols, 0.0);
    std::fill(relative_changes, relative_changes + ncols, 0.0);
    int32_t nmass = 0;
    for (int32_t i = 0; i < nn; ++i)
        nmass += mass[i] > 0.0 ? 1 : 0;

    // Starting vectors.
    if (nc > nmass)
        return run.finish(1001);
    if (nc == nmass) {
        int32_t k = 0;
        for (int32_t i = 0; i < nn; ++i)
            if (mass[i] > 0.0)
                run.column(++k)[i] = std::min(1.0 / mass[i], 1.0);
    } else {
        std::fill(run.column(1), run.column(1) + nn, 1.0);
        for (int32_t i = 0; i < nn; ++i) {
            double kii = spx_diagonal(context, i);
            run.w[size_t(i)] = kii != 0.0 ? mass[i] / kii : 0.0;
        }
        if (nmass < ncols) {
            eigen_print(stream, print_level, 1, "\n\n\nSTOP, NC IS LARGER THAN THE NUMBER OF MASS DEGREES OF FREEDOM");
            return run.finish(1001);
        }
        int32_t nd = nn / nc, limit = nn - nd;
        std::vector<int32_t> excited;
        for (int32_t j = 2; j <= nc; ++j) {
            double largest = 0.0;
            int32_t q = 1;
            for (int32_t i = 1; i <= limit; ++i)
                if (run.w[size_t(i - 1)] >= largest)
                    largest = run.w[size_t(i - 1)], q = i;
            for (int32_t i = std::max(limit, 1); i <= nn; ++i)
                if (run.w[size_t(i - 1)] > largest)
                    largest = run.w[size_t(i - 1)], q = i;
            excited.push_back(q);
            run.w[size_t(q - 1)] = 0.0;
            limit -= nd;
            run.column(j)[q - 1] = 1.0;
        }
        if (stream && print_level >= 2) {
            std::fprintf(stream, "\n\n\nDEGREES OF FREEDOM EXCITED BY UNIT STARTING ITERATION VECTORS");
            for (int32_t q : excited)
                std::fprintf(stream, "%10.0f", double(q));
        }
        double x = 0.5;
        for (int32_t i = 0; i < nn; ++i)
            run.column(nc)[i] += next_random(x);
    }

    // First factorization.
    if (solver_progress(solver_factorizing, 2 * nn))
        return run.finish(0);
    clock = solver_seconds();
    status = factor_positive_definite(context, mass, stream, print_level);
    if (status != 0)
        return status == -99 ? -99 : run.finish(status);
    run.times[time_factor] += solver_seconds() - clock;
    int32_t nite = 0, nitd = 0, iconvt = 0, iconv10 = 0, nconv = 0, off = 0;
    eigen_print(stream, print_level, 1, "\nnite\tnitd\ticonvt\ticonv10\ttime");
    if (solver_progress(solver_eigen_iteration, 3 * nc + 5))
        return run.finish(0);

    auto packed_at = [&](std::vector<double>& m, int32_t n, int32_t j, int32_t k) -> double& {
        return m[size_t(packed_index(n, j, k))];
    };

    for (;;) {
        // One iteration over the unlocked columns off+nconv+1 .. off+nc.
        if (max_iterations > 0 && nite >= max_iterations) {
            eigen_print(stream, print_level, 1,
                        "*** NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED \nWE ACCEPT CURRENT ITERATION "
                        "VALUES \nTHE STURM SEQUENCE CHECK IS NOT PERFORMED\n");
            break;
        }
        clock = solver_seconds();
        ++nite;
        ++nitd;
        int32_t step = 0;
        for (int32_t i = nconv + 1; i <= nc; ++i) {
            run.h3[size_t(i - 1)] = run.h2[size_t(i - 1)];
            run.h2[size_t(i - 1)] = run.h1[size_t(i - 1)];
            run.h1[size_t(i - 1)] = run.lambda(off + i);
        }
        const int32_t first = off + nconv + 1, last = off + nc, n = nc - nconv;
        if (stream && print_level > 2)
            for (int32_t a = first; a <= last; ++a)
                for (int32_t b = a; b <= last; ++b) {
                    mass_times(run.t.data(), mass, run.column(a), nn);
                    double product = dot(run.t.data(), run.column(b), nn);
                    if (std::fabs(product) > 1e-10)
                        std::fprintf(stream, "\n%d x %d = %6.3e", a, b, product);
                }
        if (solver_progress(solver_position, ++step))
            return run.finish(0);
        for (int32_t c = first; c <= last; ++c) {
            mass_times(run.t.data(), mass, run.column(c), nn);
            std::copy(run.t.begin(), run.t.end(), run.column(c));
        }
        for (int32_t j = first; j <= last; ++j) {
            std::copy(run.column(j), run.column(j) + nn, run.t.begin());
            if (solver_progress(solver_position, ++step))
                return run.finish(0);
            if ((status = run.solve(run.t.data())) != 0)
                return status == -99 ? -99 : run.finish(status);
            if (solver_progress(solver_position, ++step))
                return run.finish(0);
            for (int32_t k = j; k <= last; ++k)
                packed_at(run.ar, n, j - off - nconv, k - off - nconv) = dot(run.t.data(), run.column(k), nn);
            std::copy(run.t.begin(), run.t.end(), run.column(j));
        }
        for (int32_t j = first; j <= last; ++j) {
            mass_times(run.t.data(), mass, run.column(j), nn);
            for (int32_t k = j; k <= last; ++k)
                packed_at(run.br, n, j - off - nconv, k - off - nconv) = dot(run.t.data(), run.column(k), nn);
            if (solver_progress(solver_position, ++step))
                return run.finish(0);
        }
        if (mu > 0.0)
            for (size_t e = 0; e < size_t(n) * (n + 1) / 2; ++e)
                run.ar[e] += mu * run.br[e];
        if (solver_progress(solver_position, ++step))
            return run.finish(0);
        run.times[time_iteration] += solver_seconds() - clock;

        clock = solver_seconds();
        if (jacobi_eigen(run.ar.data(), run.br.data(), run.vec.data(), eigenvalues + first - 1,
                         run.jacobi_work.data(), n, n * (n + 1) / 2, 1e-12, 12, 1, print_level, stream) < 0) {
            eigen_print(stream, print_level, 1, "\n REDUCED EIGENPROBLEM ERROR \n");
            return run.finish(1007);
        }
        run.times[time_jacobi] += solver_seconds() - clock;
        if (stream && print_level >= 2) {
            std::fprintf(stream, "\nEIGENVALUES OF AR-LAMBDA*BR\n");
            for (int32_t c = off + 1; c <= last; ++c)
                std::fprintf(stream, "%16.6e", run.lambda(c));
        }
        if (solver_progress(solver_position, ++step))
            return run.finish(0);

        // New vectors: the block's combination by the projected eigenvectors.
        for (int32_t i = 0; i < nn; ++i) {
            for (int32_t k = 0; k < n; ++k) {
                double sum = 0.0;
                for (int32_t l = 0; l < n; ++l)
                    sum += run.column(first + l)[i] * run.vec[size_t(k) * n + l];
                run.row[size_t(k)] = sum;
            }
            for (int32_t k = 0; k < n; ++k)
                run.column(first + k)[i] = run.row[size_t(k)];
        }

        // Orthogonalization against the converged roots no farther from the shift than the
        // block's last root.
        if (solver_progress(solver_position, ++step))
            return run.finish(0);
        clock = solver_seconds();
        int32_t r = 1;
        for (int32_t c = 1; c <= off + nconv; ++c)
            if (std::fabs(run.lambda(c) - mu) <= std::fabs(run.lambda(last) - mu)) {
                r = c;
                break;
            }
        for (int32_t c = first; c <= last; ++c) {
            if (solver_progress(solver_position, solver_cancel_poll))
                return run.finish(0);
            run.orthogonalize(c, r, 1);
        }
        run.times[time_orthogonal] += solver_seconds() - clock;

        for (int32_t c = first; c <= last; ++c) {
            int32_t k = c - first;
            double sum = 0.0;
            for (int32_t l = 0; l < n; ++l)
                sum += run.vec[size_t(k) * n + l] * run.vec[size_t(k) * n + l];
            double d = run.lambda(c) - mu;
            if (c <= nroot)
                run.bounds[size_t(c - 1)] = std::sqrt(std::fabs(1.0 - d * d / sum));
        }
        for (int32_t i = 1; i <= nc; ++i) {
            int32_t c = off + i;
            relative_changes[c - 1] = std::fabs(run.lambda(c) - run.h1[size_t(i - 1)]) / run.lambda(c);
        }
        if (stream && print_level >= 2) {
            std::fprintf(stream, "\nERROR BOUNDS REACHED ON EIGENVALUES\n");
            for (int32_t c = off + 1; c <= off + nroot && c <= ncols; ++c)
                std::fprintf(stream, "%16.6e", relative_changes[c - 1]);
        }
        iconvt = off;
        while (iconvt < std::min(nroot, off + nc) && relative_changes[iconvt] < tol2)
            ++iconvt;
        iconv10 = off;
        while (iconv10 < off + nc && relative_changes[iconv10] < tolmin)
            ++iconv10;
        nconv = iconv10 - off;

        if (solver_progress(solver_eigen_quiet, 100 * iconvt / nroot))
            return run.finish(0);
        if (iconvt == nroot) {
            // Sturm sequence check: exactly nroot roots lie below 1.01 lambda_nroot.
            eigen_print(stream, print_level, 1, "\n\n\nCONVERGENCE REACHED FOR RTOL %16.6e", rtol);
            if (solver_progress(solver_missing_eigenvalues, 2 * nn))
                return run.finish(0);
            double sigma = 1.01 * run.lambda(nroot);
            eigen_print(stream, print_level, 2, "CHECK APPLIED AT SHIFT %16.6e", sigma);
            if ((status = refactor(context, save_file, sigma, mass, 1004, 1008)) != 0)
                return status == -99 ? -99 : run.finish(status);
            int32_t count = 0;
            if ((status = run.negative_pivots(count)) != 0)
                return status == -99 ? -99 : run.finish(status);
            if (count == nroot) {
                eigen_print(stream, print_level, 1, "\n\nWE FOUND THE LOWEST %i EIGENVALUES\n", nroot);
                if (stream && print_level >= 2) {
                    std::fprintf(stream, "THE CALCULATED EIGENVALUES ARE ");
                    for (int32_t c = 1; c <= nroot; ++c)
                        std::fprintf(stream, "%16.6e", run.lambda(c));
                    std::fprintf(stream, "THE CALCULATED EIGENVECTORS ARE ");
                    for (int32_t c = 1; c <= nroot; ++c)
                        for (int32_t i = 0; i < nn; ++i)
                            std::fprintf(stream, "%16.6e", run.column(c)[i]);
                }
                break;
            }
            eigen_print(stream, print_level, 1, "\n\nTHERE ARE %i EIGENVALUES MISSING\n", count - nroot);
            if (tol2 == tolmin)
                return run.finish(1011, true);
            tol2 = tolmin;
            if (solver_progress(solver_matrix_shift, 2 * nn))
                return run.finish(0);
            if ((status = refactor(context, save_file, mu, mass, 1004, 1008)) != 0)
                return status == -99 ? -99 : run.finish(status);
            continue;
        }
        eigen_print(stream, print_level, 1, "\n%d\t%d\t%d\t%d\t%.3f", nite, nitd, iconvt, iconv10,
                    solver_seconds() - run.start);

        // Acceleration: a shift of the factor, or a back-up step.
        if (nitd >= 4 && nc != nmass) {
            int32_t j0 = iconv10 - off;
            for (int32_t i = j0 + 1; i <= nc; ++i) {
                int32_t c = off + i;
                double d1 = run.h1[size_t(i - 1)] - run.h2[size_t(i - 1)];
                double d2 = run.h2[size_t(i - 1)] - run.h3[size_t(i - 1)];
                if (d1 == 0.0 || d2 == 0.0)
                    continue;
                double r1 = std::fabs((run.lambda(c) - run.h1[size_t(i - 1)]) / d1);
                if (r1 == 0.0)
                    continue;
                double r2 = std::fabs(d1 / d2);
                double q = std::fabs((r1 - r2) / r1);
                double change = relative_changes[c - 1];
                if (q > 0.2 && q < 0.35 && change >= 1e-10 && change <= 0.001) {
                    estimate_l = (estimate_l * samples + run.lambda(c) / std::sqrt(q)) / (samples + 1);
                    ++samples;
                }
            }
            eigen_print(stream, print_level, 1, "\tL[%d] = %f", off + nc + 1, estimate_l);
            bool go_on = false;
            if (estimate_l == 0.0) {
                if (j0 <= std::min(nc / 2, 10)) {
                    go_on = true;
                } else {
                    estimate_l = 1.01 * run.lambda(off + nc);
                    ++samples;
                }
            }
            if (!go_on) {
                double a = run.lambda(off + 1), limit = a + (estimate_l - a) / 3.0;
                bool too_high = false;
                double mu_candidate = 0.0;
                int32_t s_candidate = s;
                // At u = 1 no root lies below: the search stops at u = 2.
                for (int32_t u = iconv10; u >= std::max(s + 1, 2); --u) {
                    double m = (run.lambda(u - 1) + run.lambda(u)) / 2.0;
                    if (m > limit) {
                        too_high = true;
                        continue;
                    }
                    double e_below = run.bounds[size_t(u - 2)], e_above = run.bounds[size_t(u - 1)];
                    if (run.lambda(u - 1) / (1.0 - 10.0 * e_below) < m && run.lambda(u) / (1.0 + 10.0 * e_above) > m) {
                        mu_candidate = m;
                        s_candidate = u;
                        break;
                    }
                }
                bool small_block = nc < std::min(nroot + 8, 2 * nroot);
                double tol = small_block ? tolmin : tol2;
                int32_t f = small_block ? iconv10 + 1 : iconvt + 1;
                int64_t saving = 0;
                if (s_candidate > s)
                    for (int32_t c = f; c <= std::min(nroot, off + nc); ++c) {
                        double rho = relative_changes[c - 1];
                        double ratio = run.lambda(c) / estimate_l;
                        if (!(rho <= 0.01 && ratio < 1.0 && tol / rho < 1.0))
                            continue;
                        int64_t k1 = int64_t(std::trunc(std::log(tol / rho) / std::log(ratio * ratio)));
                        double b = (run.lambda(c) - mu_candidate) / (estimate_l - mu_candidate);
                        if (!(b < 1.0) || b * b <= 0.0)
                            continue;
                        int64_t k2 = int64_t(std::trunc(std::log(tol / rho) / std::log(b * b)));
                        saving = std::max(saving, k1 - k2);
                    }
                int64_t p = nn < nnm ? 4 : 2, nb = nc - nconv;
                int64_t factor_cost = int64_t(nn) * mk * mk / 2;
                int64_t iteration_cost =
                    saving * (nb * ((nconv + off) * p + int64_t(nn) * (p * mk + 2 * nb) + 18 * nb * nb) +
                              nb * (nb + 1) / 2);
                if (saving >= 3 && factor_cost < iteration_cost) {
                    clock = solver_seconds();
                    if (solver_progress(solver_matrix_shift, 2 * nn))
                        return run.finish(0);
                    eigen_print(stream, print_level, 1, "\tshift = %f", mu_candidate);
                    mu = mu_candidate;
                    s = s_candidate;
                    if ((status = refactor(context, save_file, mu, mass, 1004, 1008)) != 0)
                        return status == -99 ? -99 : run.finish(status);
                    int32_t count = 0;
                    if ((status = run.negative_pivots(count)) != 0)
                        return status == -99 ? -99 : run.finish(status);
                    if (count != s - 1) {
                        eigen_print(stream, print_level, 1, "\n\tStop. %d eigenvalues are missed\n",
                                    std::abs(count - s + 1));
                        return run.finish(1010);
                    }
                    nitd = 0;
                    run.times[time_shift] += solver_seconds() - clock;
                } else if (small_block && (too_high || (2 * nc) / 3 < j0) && iconv10 + nc <= ncols) {
                    // Back-up step: converged vectors stay in the columns before the block, which
                    // moves on by them and takes fresh vectors at its end.
                    clock = solver_seconds();
                    double x = 0.7;
                    for (int32_t c = off + nc + 1; c <= iconv10 + nc; ++c) {
                        double* v = run.column(c);
                        for (int32_t i = 0; i < nn; ++i)
                            v[i] = next_random(x);
                        run.mass_normalize(v);
                        run.orthogonalize(c, 1, 0);
                        double norm = 0.0;
                        run.mass_normalize(v, &norm);
                        if (norm < 0.7071)
                            run.orthogonalize(c, 1, 1);
                    }
                    for (int32_t c = iconv10 + 2; c <= iconv10 + nc; ++c)
                        run.orthogonalize(c, iconv10 + 1, 1);
                    eigen_print(stream, print_level, 1, "\n\t %d eigenvectors stored in back-up storage", iconv10);
                    off = iconv10;
                    nconv = 0;
                    estimate_l = 0.0;
                    samples = 0;
                    nitd = 0;
                    run.times[time_new_vectors] += solver_seconds() - clock;
                }
            }
        }
        if (solver_progress(solver_eigen_iteration, 3 * (nc - nconv) + 5))
            return run.finish(0);
    }

    // Error measures with the unshifted factor.
    clock = solver_seconds();
    if (solver_progress(solver_matrix_shift, 2 * nn))
        return run.finish(0);
    if ((status = refactor(context, save_file, 0.0, mass, 1004, 1008)) != 0)
        return status == -99 ? -99 : run.finish(status);
    if (solver_progress(solver_error_norms, nroot))
        return run.finish(0);
    for (int32_t j = 1; j <= nroot; ++j) {
        if (solver_progress(solver_position, j))
            return run.finish(0);
        mass_times(run.t.data(), mass, run.column(j), nn);
        if ((status = run.solve(run.t.data())) != 0)
            return status == -99 ? -99 : run.finish(status);
        error_measures[j - 1] = eigen_error_measure(run.column(j), run.t.data(), run.lambda(j), nn);
    }
    if (stream && print_level != 0) {
        std::fprintf(stream, "\n\nERROR MEASURES ON THE EIGENVALUES\n");
        for (int32_t j = 0; j < nroot; ++j)
            std::fprintf(stream, "%16.6e", error_measures[j]);
    }
    run.times[time_error] += solver_seconds() - clock;
    if (stream && print_level >= 1) {
        double total = solver_seconds() - run.start;
        auto share = [&](int32_t which) {
            return total > 0.0 ? int32_t(std::trunc(100.0 * run.times[which] / total)) : 0;
        };
        std::fprintf(stream,
                     "\n\nSTATISTICS:\nTotal time = %6.3f - 100 %%\nAnalize time = %6.3f - %d %%\nFactorize time = "
                     "%6.3f - %d %%\nIteration time = %6.3f - %d %%\nJacobi time = %6.3f - %d %%\nOrthogonalization "
                     "time = %6.3f - %d %%\nShift time = %6.3f - %d %%\nNew vectors time = %6.3f - %d %%\nError "
                     "measure time = %6.3f - %d %%\n",
                     total, run.times[0], share(0), run.times[1], share(1), run.times[2], share(2), run.times[3],
                     share(3), run.times[4], share(4), run.times[5], share(5), run.times[6], share(6), run.times[7],
                     share(7));
    }
    return run.finish(0, true);
}
