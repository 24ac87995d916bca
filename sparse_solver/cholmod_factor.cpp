#include "sparse_solver/cholmod_factor.h"

#include "sparse_solver/skyline_neighbours.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/sparse_context.h"

#include <cholmod.h>
#include <dlfcn.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

namespace {

// The diagonal a pinned equation receives, as in the sparse context's factorization.
constexpr double pin_stiffness = 1.0e20;
// Assumed speeds, for a bar that moves while CHOLMOD works: factorization flops and ordered
// entries per second.
constexpr double flops_per_second = 2.0e9;
constexpr double entries_per_second = 2.0e6;

struct common_holder {
    cholmod_common c;
    common_holder()
    {
        cholmod_start(&c);
        c.print = 0;
        c.error_handler = nullptr;
    }
    ~common_holder() { cholmod_finish(&c); }
    common_holder(const common_holder&) = delete;
    common_holder& operator=(const common_holder&) = delete;
};

// A header over arrays CHOLMOD does not own: the upper rows are the lower triangle by columns.
cholmod_sparse lower_by_columns(int32_t n, const int32_t* start, const int32_t* index, double* values)
{
    cholmod_sparse a{};
    a.nrow = a.ncol = size_t(n);
    a.nzmax = size_t(start[n]);
    a.p = const_cast<int32_t*>(start);
    a.i = const_cast<int32_t*>(index);
    a.x = values;
    a.stype = -1;
    a.itype = CHOLMOD_INT;
    a.xtype = values ? CHOLMOD_REAL : CHOLMOD_PATTERN;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    return a;
}

// The BLAS under CHOLMOD (OpenBLAS where it is installed) gets the same share as the OpenMP
// loops: the cores the load leaves free, at most what OMP_NUM_THREADS allows.
void share_cores_with_blas()
{
    using set_threads = void (*)(int);
    static const auto set = reinterpret_cast<set_threads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
    if (!set)
        return;
    const int cores = omp_get_num_procs(), allowed = omp_get_max_threads();
    double load = 0.0;
    if (getloadavg(&load, 1) != 1)
        load = 0.0;
    set(std::clamp(cores - int(load + 0.5), 1, std::max(allowed, 1)));
}

// One long-lived thread runs CHOLMOD's work: its OpenMP team then lives as long as the thread,
// instead of being made again for every factorization.
class solver_thread {
public:
    // Queues `job`; `done` is set when it has run.
    void post(std::function<void()> job, std::shared_ptr<std::atomic<bool>> done)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!started_) {
            std::thread([this] { run(); }).detach();
            started_ = true;
        }
        jobs_.push_back({std::move(job), std::move(done)});
        ready_.notify_one();
    }

private:
    struct queued {
        std::function<void()> job;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void run()
    {
        // CHOLMOD asks its parallel loops for a fixed number of threads; on a busy machine their
        // barriers wait on threads that get no core. The runtime then gives them only the cores the
        // load leaves free, and one thread when the user asked for one (OMP_NUM_THREADS=1).
        omp_set_dynamic(1);
        if (omp_get_max_threads() <= 1)
            omp_set_max_active_levels(0);
        for (;;) {
            queued next;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                next = std::move(jobs_.front());
                jobs_.pop_front();
            }
            share_cores_with_blas();
            next.job();
            next.done->store(true);
        }
    }
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<queued> jobs_;
    bool started_ = false;
};

solver_thread& cholmod_thread()
{
    // Never destroyed: the thread may still run when the program ends.
    static solver_thread* thread = new solver_thread;
    return *thread;
}

// Runs `job` on the solver thread while this one moves the bar towards `scale` (over about the
// expected seconds) and polls for Cancel. False when cancelled: the job then finishes alone,
// holding what it works on.
bool run_beside(std::function<void()> job, double expected, int32_t scale)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    cholmod_thread().post(std::move(job), done);
    const auto begin = std::chrono::steady_clock::now();
    expected = std::max(expected, 0.01);
    while (!done->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // The bar approaches the stage's end without reaching it.
        const double share = 1.0 - std::exp(-seconds / expected);
        if (solver_progress(solver_position, int32_t(double(scale) * share)))
            return false;
    }
    return !solver_progress(solver_position, scale);
}

// The structure and its symbolic factor.
struct analysis_data {
    int32_t n = 0;
    std::vector<int32_t> start, index;
    common_holder common;
    cholmod_factor* symbolic = nullptr;
    ~analysis_data()
    {
        if (symbolic)
            cholmod_free_factor(&symbolic, &common.c);
    }
};

// What one factorization works on; shared with the thread that runs it, so that a cancelled
// factorization can finish on its own and release it.
struct factor_data {
    std::shared_ptr<const analysis_data> analysis;
    std::vector<double> values;
    common_holder common;
    cholmod_factor* factor = nullptr;
    bool ok = false;
    ~factor_data()
    {
        if (factor)
            cholmod_free_factor(&factor, &common.c);
    }
};

void factor_values(factor_data& w)
{
    const analysis_data& a = *w.analysis;
    if (!w.factor) {
        w.factor = cholmod_copy_factor(a.symbolic, &w.common.c);
        if (!w.factor)
            return;
    }
    cholmod_sparse matrix = lower_by_columns(a.n, a.start.data(), a.index.data(), w.values.data());
    w.ok = cholmod_factorize(&matrix, w.factor, &w.common.c) != 0;
}

// Pivots (LL^T: the squared diagonal of L) below the zero tolerance, caller's numbering.
void small_pivots(const cholmod_factor* l, std::vector<int32_t>& found)
{
    const auto* perm = static_cast<const int32_t*>(l->Perm);
    const auto* x = static_cast<const double*>(l->x);
    if (l->is_super) {
        const auto* super = static_cast<const int32_t*>(l->super);
        const auto* pi = static_cast<const int32_t*>(l->pi);
        const auto* px = static_cast<const int32_t*>(l->px);
        for (size_t s = 0; s < l->nsuper; ++s) {
            const int32_t first = super[s], rows = pi[s + 1] - pi[s];
            for (int32_t j = first; j < super[s + 1]; ++j) {
                const double d = x[size_t(px[s]) + size_t(j - first) * size_t(rows) + size_t(j - first)];
                if (d * d < zero_tolerance)
                    found.push_back(perm[j]);
            }
        }
        return;
    }
    const auto* p = static_cast<const int32_t*>(l->p);
    for (size_t j = 0; j < l->n; ++j) {
        const double d = l->is_ll ? x[p[j]] * x[p[j]] : x[p[j]];
        if (std::fabs(d) < zero_tolerance)
            found.push_back(perm[j]);
    }
}

}  // namespace

struct chm_analysis {
    std::shared_ptr<analysis_data> data;
};

struct chm_factor {
    std::shared_ptr<const analysis_data> analysis;
    std::shared_ptr<factor_data> work;
    bool factored = false;
};

chm_analysis* chm_analyze(int32_t n, const int32_t* row_start, const int32_t* column_index)
{
    std::shared_ptr<analysis_data> data;
    try {
        data = std::make_shared<analysis_data>();
        data->n = n;
        data->start.assign(row_start, row_start + n + 1);
        data->index.assign(column_index, column_index + row_start[n]);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const bool finished = run_beside(
        [data] {
            cholmod_sparse a = lower_by_columns(data->n, data->start.data(), data->index.data(), nullptr);
            data->symbolic = cholmod_analyze(&a, &data->common.c);
        },
        double(row_start[n]) / entries_per_second, 100);
    if (!finished || !data->symbolic || data->common.c.status < CHOLMOD_OK)
        return nullptr;
    return new (std::nothrow) chm_analysis{data};
}

void chm_free_analysis(chm_analysis* analysis)
{
    delete analysis;
}

int64_t chm_factor_entries(const chm_analysis* analysis)
{
    if (!analysis || !analysis->data->symbolic)
        return 0;
    const cholmod_factor* l = analysis->data->symbolic;
    return l->is_super ? int64_t(l->xsize) : int64_t(analysis->data->common.c.lnz);
}

chm_factor* chm_new_factor(const chm_analysis* analysis)
{
    if (!analysis)
        return nullptr;
    return new (std::nothrow) chm_factor{analysis->data, nullptr, false};
}

void chm_free_factor(chm_factor* factor)
{
    delete factor;
}

int32_t chm_factorize(chm_factor* factor, const double* values, std::vector<int32_t>& pinned)
{
    pinned.clear();
    if (!factor || !factor->analysis)
        return spx_failed;
    factor->factored = false;
    const analysis_data& a = *factor->analysis;
    try {
        // A cancelled factorization may still run on its own work: this one takes new work.
        if (!factor->work || factor->work.use_count() > 1) {
            factor->work = std::make_shared<factor_data>();
            factor->work->analysis = factor->analysis;
        }
        factor->work->values.assign(values, values + a.start[size_t(a.n)]);
    } catch (const std::bad_alloc&) {
        return spx_out_of_memory;
    }
    factor_data& w = *factor->work;
    // Each pass pins at least one more equation; the small pivots of a pass are pinned together.
    for (int32_t pass = 0; pass <= a.n; ++pass) {
        std::shared_ptr<factor_data> work = factor->work;
        if (!run_beside([work] { factor_values(*work); }, a.common.c.fl / flops_per_second, 2 * a.n))
            return spx_failed;
        if (!w.ok)
            return w.common.c.status == CHOLMOD_OUT_OF_MEMORY ? spx_out_of_memory : spx_failed;
        if (w.common.c.status == CHOLMOD_NOT_POSDEF)
            return chm_not_positive_definite;
        std::vector<int32_t> found;
        small_pivots(w.factor, found);
        if (found.empty())
            break;
        for (int32_t e : found) {
            w.values[size_t(a.start[size_t(e)])] = pin_stiffness;
            pinned.push_back(e);
        }
    }
    factor->factored = true;
    return spx_ok;
}

int32_t chm_solve(chm_factor* factor, double* rhs)
{
    if (!factor || !factor->factored || !factor->work || !factor->work->factor)
        return spx_failed;
    factor_data& w = *factor->work;
    const size_t n = size_t(factor->analysis->n);
    cholmod_dense* b = cholmod_allocate_dense(n, 1, n, CHOLMOD_REAL, &w.common.c);
    if (!b)
        return spx_out_of_memory;
    std::memcpy(b->x, rhs, sizeof(double) * n);
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, w.factor, b, &w.common.c);
    cholmod_free_dense(&b, &w.common.c);
    if (!x)
        return spx_failed;
    std::memcpy(rhs, x->x, sizeof(double) * n);
    cholmod_free_dense(&x, &w.common.c);
    return spx_ok;
}
