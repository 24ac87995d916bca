#include "analysis/eigen_jacobi.h"

#include "sparse_solver/solver_progress.h"

#include <cmath>
#include <cstdarg>
#include <utility>

namespace {

void print(FILE* stream, int32_t level, int32_t wanted, const char* format, ...) __attribute__((format(printf, 4, 5)));

void print(FILE* stream, int32_t level, int32_t wanted, const char* format, ...)
{
    if (!stream || level < wanted)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stream, format, args);
    va_end(args);
}

void report_not_definite(FILE* stream, int32_t level, int64_t position, double a, double b)
{
    if (level != 0 && stream)
        std::fprintf(stream,
                     "\n *** ERROR *** SOLUTION STOP\nMATRICES NOT POSITIVE DEFINITE\nII = %8i A(II) = %16.6e "
                     "B(II) = %16.6e\n",
                     int32_t(position), a, b);
}

struct packed {
    double* v;
    int32_t n;
    double& operator()(int32_t j, int32_t k) const
    {
        return j <= k ? v[packed_index(n, j, k)] : v[packed_index(n, k, j)];
    }
};

// Applies the rotation (c_a, c_g) of the pair (j, k) to one packed matrix.
void rotate(const packed& m, int32_t j, int32_t k, double ca, double cg)
{
    for (int32_t i = 1; i <= m.n; ++i) {
        if (i == j || i == k)
            continue;
        double mj = m(i, j), mk = m(i, k);
        m(i, j) = mj + cg * mk;
        m(i, k) = mk + ca * mj;
    }
    double mkk = m(k, k), mjk = m(j, k);
    m(k, k) = mkk + 2.0 * ca * mjk + ca * ca * m(j, j);
    m(j, j) = m(j, j) + 2.0 * cg * mjk + cg * cg * mkk;
    m(j, k) = 0.0;
}

// The diagonal of B is kept in a packed matrix of its own order only for the full variant; the
// diagonal variant rotates its vector directly.
void rotate_diagonal(double* b, int32_t j, int32_t k, double ca, double cg)
{
    double bj = b[j - 1], bk = b[k - 1];
    b[k - 1] = bk + ca * ca * bj;
    b[j - 1] = bj + cg * cg * bk;
}

void rotate_vectors(double* x, int32_t n, int32_t j, int32_t k, double ca, double cg)
{
    double* xj = x + int64_t(j - 1) * n;
    double* xk = x + int64_t(k - 1) * n;
    for (int32_t i = 0; i < n; ++i) {
        double a = xj[i], c = xk[i];
        xj[i] = a + cg * c;
        xk[i] = c + ca * a;
    }
}

// The coefficients of the generalized rotation of the pair; false when the check is negative.
bool rotation_of(double ajj, double akk, double ajk, double bjj, double bkk, double bjk, double& ca, double& cg)
{
    double a_kk = akk * bjk - bkk * ajk;
    double a_jj = ajj * bjk - bjj * ajk;
    double a_b = ajj * bkk - akk * bjj;
    double scale = akk * bkk;
    double check = ((a_b / scale) * (a_b / scale) + 4.0 * (a_kk / scale) * (a_jj / scale)) / 4.0;
    if (check < 0.0)
        return false;
    double r = std::sqrt(check) * scale;
    double d1 = a_b / 2.0 + r, d2 = a_b / 2.0 - r;
    double den = std::fabs(d1) < std::fabs(d2) ? d2 : d1;
    if (den == 0.0) {
        ca = 0.0;
        cg = -ajk / akk;
    } else {
        ca = a_kk / den;
        cg = -a_jj / den;
    }
    return true;
}

void swap_columns(double* x, int32_t n, int32_t i, int32_t j)
{
    for (int32_t r = 0; r < n; ++r)
        std::swap(x[int64_t(i) * n + r], x[int64_t(j) * n + r]);
}

// Bubble passes over the first `count` roots; only strictly larger neighbours move, so equal
// roots keep their order.
void sort_ascending(double* eigenvalues, double* x, int32_t n, int32_t count)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int32_t i = 0; i + 1 < count; ++i)
            if (eigenvalues[i] > eigenvalues[i + 1]) {
                std::swap(eigenvalues[i], eigenvalues[i + 1]);
                swap_columns(x, n, i, i + 1);
                swapped = true;
            }
    }
}

void print_eigenvalues(FILE* stream, int32_t level, const double* eigenvalues, int32_t n)
{
    if (!stream || level < 2)
        return;
    std::fprintf(stream, "\nCURRENT EIGENVALUES IN *JACOBI* ARE\n");
    for (int32_t i = 0; i < n; ++i)
        std::fprintf(stream, "%16.6e", eigenvalues[i]);
}

bool values_settled(const double* eigenvalues, double* work, int32_t n, double rtol)
{
    bool settled = true;
    for (int32_t i = 0; i < n; ++i)
        if (std::fabs(eigenvalues[i] - work[i]) > rtol * work[i])
            settled = false;
    for (int32_t i = 0; i < n; ++i)
        work[i] = eigenvalues[i];
    return settled;
}

void set_identity(double* x, int32_t n)
{
    for (int64_t i = 0; i < int64_t(n) * n; ++i)
        x[i] = 0.0;
    for (int32_t i = 0; i < n; ++i)
        x[int64_t(i) * n + i] = 1.0;
}

}  // namespace

int32_t jacobi_eigen(double* a, double* b, double* x, double* eigenvalues, double* work, int32_t n,
                     int32_t /*packed_size*/, double rtol, int32_t sweeps, int32_t sort, int32_t print_level,
                     FILE* stream)
{
    packed A{a, n}, B{b, n};
    for (int32_t i = 1; i <= n; ++i) {
        if (!(A(i, i) > 0.0 && B(i, i) > 0.0)) {
            report_not_definite(stream, print_level, packed_index(n, i, i) + 1, A(i, i), B(i, i));
            return -1;
        }
        work[i - 1] = eigenvalues[i - 1] = A(i, i) / B(i, i);
    }
    set_identity(x, n);
    if (n == 1)
        return 0;
    int32_t sweep = 0;
    while (sweep < sweeps) {
        ++sweep;
        print(stream, print_level, 2, "\n\nSWEEP NUMBER IN *JACOBI* = %8i\n", sweep);
        double threshold = std::pow(0.01, 2.0 * sweep);
        for (int32_t j = 1; j < n; ++j) {
            if (solver_progress(solver_position, solver_cancel_poll))
                return -1;
            for (int32_t k = j + 1; k <= n; ++k) {
                double couple_a = (A(j, k) / A(k, k)) * (A(j, k) / A(j, j));
                double couple_b = (B(j, k) / B(k, k)) * (B(j, k) / B(j, j));
                if (couple_a < threshold && couple_b < threshold)
                    continue;
                double ca = 0.0, cg = 0.0;
                if (!rotation_of(A(j, j), A(k, k), A(j, k), B(j, j), B(k, k), B(j, k), ca, cg)) {
                    report_not_definite(stream, print_level, packed_index(n, j, j) + 1, A(j, j), B(j, j));
                    return -1;
                }
                rotate(A, j, k, ca, cg);
                rotate(B, j, k, ca, cg);
                rotate_vectors(x, n, j, k, ca, cg);
            }
        }
        for (int32_t i = 1; i <= n; ++i) {
            if (!(A(i, i) > 0.0 && B(i, i) > 0.0)) {
                report_not_definite(stream, print_level, packed_index(n, i, i) + 1, A(i, i), B(i, i));
                return -1;
            }
            eigenvalues[i - 1] = A(i, i) / B(i, i);
        }
        print_eigenvalues(stream, print_level, eigenvalues, n);
        if (!values_settled(eigenvalues, work, n, rtol))
            continue;
        bool coupled = false;
        for (int32_t j = 1; j < n && !coupled; ++j)
            for (int32_t k = j + 1; k <= n && !coupled; ++k) {
                double ea = A(j, k) * A(j, k) / (A(j, j) * A(k, k));
                double eb = B(j, k) * B(j, k) / (B(j, j) * B(k, k));
                coupled = !(ea < rtol * rtol && eb < rtol * rtol);
            }
        if (!coupled)
            break;
    }
    for (int32_t i = 1; i <= n; ++i) {
        double scale = 1.0 / std::sqrt(B(i, i));
        for (int32_t r = 0; r < n; ++r)
            x[int64_t(i - 1) * n + r] *= scale;
    }
    if (sort == 1)
        sort_ascending(eigenvalues, x, n, n);
    return sweep;
}

int32_t jacobi_eigen_diag_mass(double* a, double* b, double* x, double* eigenvalues, double* work, int32_t n,
                               int32_t /*packed_size*/, double rtol, int32_t sweeps, int32_t& count, int32_t sort,
                               int32_t print_level, FILE* stream)
{
    packed A{a, n};
    for (int32_t i = 1; i <= n; ++i) {
        if (A(i, i) <= 0.0 || b[i - 1] < 0.0) {
            report_not_definite(stream, print_level, i, A(i, i), b[i - 1]);
            return -1;
        }
        work[i - 1] = eigenvalues[i - 1] = b[i - 1] > 0.0 ? A(i, i) / b[i - 1] : 0.0;
    }
    set_identity(x, n);
    if (n == 1)
        return 0;
    print(stream, print_level, 1, "\n\nSTART JACOBI ITERATION\nnsweep");
    // The threshold base is the single-precision 0.01 of the method's origin.
    const double base = double(0.01f);
    int32_t sweep = 0;
    while (sweep < sweeps) {
        ++sweep;
        if (print_level == 1)
            print(stream, print_level, 1, "\n%d", sweep);
        print(stream, print_level, 2, "\n\nSWEEP NUMBER IN *JACOBI* = %8i\n", sweep);
        double threshold = std::pow(base, 2.0 * sweep);
        for (int32_t j = 1; j < n; ++j) {
            if (solver_progress(solver_position, solver_cancel_poll))
                return -1;
            for (int32_t k = j + 1; k <= n; ++k) {
                if ((A(j, k) / A(k, k)) * (A(j, k) / A(j, j)) < threshold)
                    continue;
                double bj = b[j - 1], bk = b[k - 1];
                double ca = 0.0, cg = 0.0;
                if (bj > 0.0 && bk > 0.0) {
                    if (!rotation_of(A(j, j), A(k, k), A(j, k), bj, bk, 0.0, ca, cg)) {
                        report_not_definite(stream, print_level, j, A(j, j), bj);
                        return -1;
                    }
                } else if (bj == 0.0 && bk > 0.0) {
                    ca = -A(j, k) / A(j, j);
                } else if (bj > 0.0 && bk == 0.0) {
                    cg = -A(j, k) / A(k, k);
                } else if (A(j, j) >= A(k, k)) {
                    ca = -A(j, k) / A(j, j);
                } else {
                    cg = -A(j, k) / A(k, k);
                }
                rotate(A, j, k, ca, cg);
                rotate_diagonal(b, j, k, ca, cg);
                rotate_vectors(x, n, j, k, ca, cg);
            }
        }
        for (int32_t i = 1; i <= n; ++i) {
            if (A(i, i) <= 0.0 || b[i - 1] < 0.0) {
                report_not_definite(stream, print_level, i, A(i, i), b[i - 1]);
                return -1;
            }
            if (b[i - 1] > 0.0)
                eigenvalues[i - 1] = A(i, i) / b[i - 1];
        }
        print_eigenvalues(stream, print_level, eigenvalues, n);
        if (!values_settled(eigenvalues, work, n, rtol))
            continue;
        bool coupled = false;
        for (int32_t j = 1; j < n && !coupled; ++j)
            for (int32_t k = j + 1; k <= n && !coupled; ++k)
                coupled = !(A(j, k) * A(j, k) / (A(j, j) * A(k, k)) < rtol * rtol);
        if (!coupled)
            break;
    }
    count = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (!(b[i - 1] > 0.0))
            continue;
        ++count;
        double scale = 1.0 / std::sqrt(b[i - 1]);
        for (int32_t r = 0; r < n; ++r)
            x[int64_t(i - 1) * n + r] *= scale;
    }
    if (sort == 1 && count > 0) {
        // Roots without mass move to the end: each takes the last root with mass in its place.
        int32_t last = n - 1;
        for (int32_t i = 0; i < last; ++i) {
            if (b[i] > 0.0)
                continue;
            while (last > i && !(b[last] > 0.0))
                --last;
            if (last <= i)
                break;
            std::swap(eigenvalues[i], eigenvalues[last]);
            std::swap(b[i], b[last]);
            swap_columns(x, n, i, last);
            eigenvalues[last] = 0.0;
        }
        sort_ascending(eigenvalues, x, n, count);
    }
    return sweep;
}
