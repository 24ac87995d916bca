#include "bench/bench_matrix.h"

#include "core/error_state.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/sparse_context.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef BENCH_HAVE_CHOLMOD
#include <cholmod.h>
#endif

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T>
bool write_array(FILE* f, const std::vector<T>& v)
{
    const uint64_t size = v.size();
    return std::fwrite(&size, sizeof size, 1, f) == 1 && (size == 0 || std::fwrite(v.data(), sizeof(T), size, f) == size);
}

template <class T>
bool read_array(FILE* f, std::vector<T>& v)
{
    uint64_t size = 0;
    if (std::fread(&size, sizeof size, 1, f) != 1 || size > (uint64_t(1) << 34))
        return false;
    v.resize(size);
    return size == 0 || std::fread(v.data(), sizeof(T), size, f) == size;
}

}  // namespace

bool save_bench_matrix(const bench_matrix& m, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(&m.n, sizeof m.n, 1, f) == 1 && write_array(f, m.row_start) && write_array(f, m.column) &&
              write_array(f, m.value) && write_array(f, m.rhs);
    return std::fclose(f) == 0 && ok;
}

bool load_bench_matrix(bench_matrix& m, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bool ok = std::fread(&m.n, sizeof m.n, 1, f) == 1 && read_array(f, m.row_start) && read_array(f, m.column) &&
              read_array(f, m.value) && read_array(f, m.rhs);
    std::fclose(f);
    return ok && m.n >= 0 && m.row_start.size() == size_t(m.n) + 1 && m.rhs.size() == size_t(m.n) &&
           m.column.size() == m.value.size() && size_t(m.row_start[m.n]) == m.column.size();
}

double relative_residual(const bench_matrix& m, const std::vector<double>& x)
{
    if (x.size() != size_t(m.n))
        return INFINITY;
    std::vector<double> r(m.rhs.begin(), m.rhs.end());
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.row_start[i]; k < m.row_start[i + 1]; ++k) {
            const int32_t j = m.column[k];
            r[i] -= m.value[k] * x[j];
            if (j != i)
                r[j] -= m.value[k] * x[i];
        }
    double rr = 0, bb = 0;
    for (int32_t i = 0; i < m.n; ++i) {
        rr += r[i] * r[i];
        bb += m.rhs[i] * m.rhs[i];
    }
    return bb > 0 ? std::sqrt(rr / bb) : std::sqrt(rr);
}

bench_solver_run run_skyline(const bench_matrix& m)
{
    bench_solver_run run;
    run.solver = "skyline";
    const double t0 = now();
    // Column j (one-based) reaches up to the smallest row that has an entry in it.
    std::vector<int32_t> top(size_t(m.n) + 1);
    for (int32_t j = 1; j <= m.n; ++j)
        top[j] = j;
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.row_start[i]; k < m.row_start[i + 1]; ++k)
            top[m.column[k] + 1] = std::min(top[m.column[k] + 1], i + 1);
    std::vector<int32_t> sums(size_t(m.n) + 1);
    int64_t total = 0;
    for (int32_t j = 1; j <= m.n; ++j) {
        total += j - top[j] + 1;
        if (total > INT32_MAX) {
            run.note = "profile exceeds 2^31 terms";
            return run;
        }
        sums[j - 1] = int32_t(total);
    }
    run.factor_entries = total;
    double* values = (double*)std::calloc(size_t(total) + 1, sizeof(double));
    if (!values) {
        run.note = "out of memory";
        return run;
    }
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.row_start[i]; k < m.row_start[i + 1]; ++k) {
            const int32_t r = i + 1, c = m.column[k] + 1;
            values[sums[c - 1] - 1 - (c - r)] = m.value[k];
        }
    skyline_terms = total;
    const double t1 = now();
    error_id = 0;
    skyline_decompose(nullptr, 0, m.n, sums.data(), values);
    const double t2 = now();
    run.x = m.rhs;
    if (error_id == 0)
        back_substitute(m.n, sums.data(), values, run.x.data());
    const double t3 = now();
    std::free(values);
    run.analyze_seconds = t1 - t0;
    run.factor_seconds = t2 - t1;
    run.solve_seconds = t3 - t2;
    run.ok = error_id == 0;
    if (!run.ok)
        run.note = "error " + std::to_string(error_id);
    error_id = 0;
    run.residual = run.ok ? relative_residual(m, run.x) : 0;
    return run;
}

bench_solver_run run_spooles(const bench_matrix& m, int32_t variant)
{
    bench_solver_run run;
    run.solver = "spooles-v" + std::to_string(variant);
    spx_context* context = spx_create(spx_sparse_kind, m.n, 0);
    if (!context) {
        run.note = "no context";
        return run;
    }
    const double t0 = now();
    context->entry_count = int32_t(m.value.size());
    context->row_start = (int32_t*)std::malloc(sizeof(int32_t) * (size_t(m.n) + 1));
    context->column_index = (int32_t*)std::malloc(sizeof(int32_t) * (m.column.size() + 1));
    context->values = (double*)std::malloc(sizeof(double) * (m.value.size() + 1));
    std::memcpy(context->row_start, m.row_start.data(), sizeof(int32_t) * (size_t(m.n) + 1));
    std::memcpy(context->column_index, m.column.data(), sizeof(int32_t) * m.column.size());
    std::memcpy(context->values, m.value.data(), sizeof(double) * m.value.size());
    run.x = m.rhs;
    int32_t status = spx_setup(context);
    if (status == spx_ok)
        status = spx_analyze(context, run.x.data(), variant, 0, nullptr);
    const double t1 = now();
    run.factor_entries = spx_factor_entries(context);
    int32_t singular = 0;
    std::vector<int32_t> singular_list(size_t(m.n) + 1);
    if (status == spx_ok)
        status = spx_factorize(context, 0.0, nullptr, 1, singular, singular_list.data(), 0, nullptr);
    const double t2 = now();
    if (status == spx_ok)
        status = spx_solve(context, run.x.data(), 1, 1, 0, nullptr);
    const double t3 = now();
    spx_free(context);
    run.analyze_seconds = t1 - t0;
    run.factor_seconds = t2 - t1;
    run.solve_seconds = t3 - t2;
    run.ok = status == spx_ok;
    if (!run.ok)
        run.note = "status " + std::to_string(status);
    else if (singular > 0)
        run.note = std::to_string(singular) + " pinned";
    run.residual = run.ok ? relative_residual(m, run.x) : 0;
    return run;
}

bench_solver_run run_cholmod(const bench_matrix& m)
{
    bench_solver_run run;
    run.solver = "cholmod";
#ifndef BENCH_HAVE_CHOLMOD
    run.note = "not built (libsuitesparse-dev missing)";
    (void)m;
    return run;
#else
    cholmod_common common;
    cholmod_start(&common);
    // Our rows of the upper triangle are the columns of the lower triangle.
    cholmod_sparse* a = cholmod_allocate_sparse(m.n, m.n, m.value.size(), 0, 1, -1, CHOLMOD_REAL, &common);
    std::memcpy(a->p, m.row_start.data(), sizeof(int32_t) * (size_t(m.n) + 1));
    std::memcpy(a->i, m.column.data(), sizeof(int32_t) * m.column.size());
    std::memcpy(a->x, m.value.data(), sizeof(double) * m.value.size());
    cholmod_dense* b = cholmod_allocate_dense(m.n, 1, m.n, CHOLMOD_REAL, &common);
    std::memcpy(b->x, m.rhs.data(), sizeof(double) * m.rhs.size());
    const double t0 = now();
    cholmod_factor* l = cholmod_analyze(a, &common);
    const double t1 = now();
    int ok = l && cholmod_factorize(a, l, &common);
    const double t2 = now();
    cholmod_dense* x = ok ? cholmod_solve(CHOLMOD_A, l, b, &common) : nullptr;
    const double t3 = now();
    run.analyze_seconds = t1 - t0;
    run.factor_seconds = t2 - t1;
    run.solve_seconds = t3 - t2;
    run.factor_entries = int64_t(common.lnz);
    run.ok = x != nullptr && common.status == CHOLMOD_OK;
    const int method = common.selected >= 0 && common.selected < CHOLMOD_MAXMETHODS ? common.method[common.selected].ordering : -1;
    const char* names[] = {"natural", "given", "AMD", "METIS", "NESDIS", "COLAMD", "postordered"};
    run.note = std::string("ordering ") + (method >= 0 && method <= 6 ? names[method] : "?");
    if (!run.ok)
        run.note += ", status " + std::to_string(common.status);
    if (x) {
        run.x.assign((double*)x->x, (double*)x->x + m.n);
        run.residual = relative_residual(m, run.x);
        cholmod_free_dense(&x, &common);
    }
    cholmod_free_factor(&l, &common);
    cholmod_free_dense(&b, &common);
    cholmod_free_sparse(&a, &common);
    cholmod_finish(&common);
    return run;
#endif
}
