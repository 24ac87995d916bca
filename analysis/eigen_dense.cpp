#include "analysis/eigen_dense.h"

#include "analysis/eigen_jacobi.h"
#include "core/error_state.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/solver_progress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The cancel poll leaves this in error_id.
constexpr int32_t cancel_error_id = 2062;

// Expands a diagonal-first profile into the packed upper triangle.
void expand_profile(const double* values, const int32_t* addresses, int32_t n, double* packed)
{
    std::memset(packed, 0, sizeof(double) * size_t(int64_t(n) * (n + 1) / 2));
    for (int32_t j = 1; j <= n; ++j) {
        int32_t first = addresses[j - 1], height = addresses[j] - first;
        for (int32_t h = 0; h < height; ++h)
            packed[packed_index(n, j - h, j)] = values[first - 1 + h];
    }
}

bool cancelled(int32_t code, int32_t value)
{
    return solver_progress(code, value) != 0;
}

}  // namespace

double eigen_error_measure(const double* phi, const double* y, double lambda, int32_t nn)
{
    double residual = 0.0, length = 0.0;
    for (int32_t i = 0; i < nn; ++i) {
        double r = phi[i] - lambda * y[i];
        residual += r * r;
        length += phi[i] * phi[i];
    }
    return length > 0.0 ? std::sqrt(residual) / std::sqrt(length) : 0.0;
}

int32_t dense_eigen_solver(spx_context* context, double* mass, double* eigenvectors, double* eigenvalues,
                           double /*tolerance*/, double* error_measures, int32_t nn, int32_t nnm, int32_t nroot,
                           int32_t& nfound, int32_t print_level, FILE* stream, int32_t prepare)
{
    nfound = 0;
    if (!context)
        return 1001;
    if (context->kind == spx_sparse_kind) {
        int32_t status = spx_to_profile(context);
        if (status == spx_out_of_memory)
            return -99;
        if (status != spx_ok)
            return 1001;
        prepare = 1;  // the conversion leaves running sums
    }
    bool consistent = nnm > nn;
    if (context->kind == spx_profile_kind && prepare == 1) {
        // A consistent mass shares K's profile and moves along.
        int32_t second = consistent ? 1 : 0;
        skyline_addresses(context->profile_values, consistent ? mass : nullptr, context->diagonal_address, nn,
                          second);
    }
    if (cancelled(solver_start, nn) || cancelled(solver_eigen_iteration, 3))
        return 0;
    size_t packed_size = size_t(int64_t(nn) * (nn + 1) / 2);
    std::vector<double> k_packed, m_packed, x, roots, work;
    try {
        k_packed.resize(packed_size);
        m_packed.resize(consistent ? packed_size : size_t(nn));
        x.resize(size_t(nn) * size_t(nn));
        roots.resize(size_t(nn));
        work.resize(size_t(nn));
    } catch (const std::bad_alloc&) {
        return -99;
    }
    const int32_t* addresses = context->diagonal_address;
    expand_profile(context->profile_values, addresses, nn, k_packed.data());
    if (consistent)
        expand_profile(mass, addresses, nn, m_packed.data());
    else
        std::memcpy(m_packed.data(), mass, sizeof(double) * size_t(nn));
    if (cancelled(solver_position, 1))
        return 0;
    int32_t count = nn;
    int32_t sweeps;
    if (!consistent) {
        count = 0;
        for (int32_t i = 0; i < nn; ++i)
            count += mass[i] > 0.0 ? 1 : 0;
        sweeps = jacobi_eigen_diag_mass(k_packed.data(), m_packed.data(), x.data(), roots.data(), work.data(), nn,
                                        int32_t(packed_size), 1e-12, 12, count, 1, print_level, stream);
    } else {
        sweeps = jacobi_eigen(k_packed.data(), m_packed.data(), x.data(), roots.data(), work.data(), nn,
                              int32_t(packed_size), 1e-12, 12, 1, print_level, stream);
    }
    if (sweeps < 0)
        return 1007;
    if (cancelled(solver_position, 2))
        return 0;
    int32_t found = count < nroot ? count : nroot;
    if (found <= 0)
        return 1005;
    for (int32_t j = 0; j < found; ++j) {
        eigenvalues[j] = roots[j];
        std::memcpy(eigenvectors + size_t(j) * nn, x.data() + size_t(j) * nn, sizeof(double) * size_t(nn));
    }
    int32_t no_negative = 0;
    if (skyline_factor(context->profile_values, addresses, nn, no_negative) < 0)
        return error_id == cancel_error_id ? 0 : 1008;
    if (print_level != 0 && stream)
        std::fprintf(stream, "\n\nERROR MEASURES ON THE EIGENVALUES\n");
    std::vector<double>& y = roots;
    int32_t mass_size = nnm;
    for (int32_t j = 0; j < found; ++j) {
        const double* phi = eigenvectors + size_t(j) * nn;
        skyline_mult(y.data(), mass, phi, addresses, nn, mass_size);
        skyline_reduce_back(context->profile_values, y.data(), addresses, nn);
        error_measures[j] = eigen_error_measure(phi, y.data(), eigenvalues[j], nn);
        if (print_level != 0 && stream)
            std::fprintf(stream, "%16.6e", error_measures[j]);
    }
    if (cancelled(solver_position, 3))
        return 0;
    nfound = found;
    return found < nroot ? 1011 : 0;
}
