#include "analysis/fnd_storage_and_solve.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_kept_system.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "sparse_solver/cholmod_factor.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_allocation.h"
#include "sparse_solver/sparse_factor.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_hooks.h"

#include <cstdlib>
#include <cstring>
#include <vector>

bool fnd_use_cholmod = true;

namespace {

// The ordering of the last sparse pattern analysed, for the next matrix of the same pattern.
spx_kept_ordering fnd_ordering{};

// A factored copy of the assembled stiffness, kept while its structure is the kept one. The first
// factor of a Solve is the matrix of every combination's first cycle (every spring pressing);
// later cycles refactor a second one with their spring diagonals. CHOLMOD factors it when its
// factor fits in memory; otherwise, or when the matrix is not positive definite, SPOOLES (which
// pages and pins zero pivots).
struct kept_factor {
    chm_factor* cholmod = nullptr;
    spx_context* context = nullptr;   // SPOOLES: analysed, in the solver's numbering
    std::vector<int32_t> position;    // where each entry of the caller's structure lies in it
    std::vector<double> diagonal;     // the caller-numbered diagonal it was factored with
    std::vector<int32_t> pinned;      // equations pinned by that factorization
    bool factored = false;

    void release()
    {
        chm_free_factor(cholmod);
        cholmod = nullptr;
        spx_free(context);
        context = nullptr;
        std::vector<int32_t>().swap(position);
        std::vector<double>().swap(diagonal);
        pinned.clear();
        factored = false;
    }
};

// CHOLMOD's analysis of the kept structure, shared by both factors; `cholmod_refused` once it
// failed or its factor would not fit, so that the Solve goes on with SPOOLES.
chm_analysis* cholmod_analysis = nullptr;
bool cholmod_refused = false;

kept_factor first_factor, cycle_factor;

void show_back_substitution(int32_t n)
{
    progress().set_text(progress_line::step, "Back Substitute...");
    progress().begin_stage(n / 3);
}

// Solves `loads` in place with a factored context: the factor numbers the equations in its own
// order, the solve hands them back in ours.
int32_t solve_with(spx_context* context, double* loads)
{
    const int32_t n = fnd_num_equations;
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> permuted(n > 0 ? n : 1);
    for (int32_t i = 0; i < n; ++i)
        permuted[old_to_new[i]] = loads[i];
    std::memcpy(loads, permuted.data(), sizeof(double) * size_t(n));
    show_back_substitution(n);
    return spx_solve(context, loads, 1, 1, 0, nullptr);
}

// Every cycle analyses its own context (with the kept ordering): the path of a Solve that keeps
// nothing between cycles.
int32_t factor_in_place_and_solve(double* loads)
{
    sparse_factor();
    if (error_id > 0 || cancel_requested || !sparse_matrix || !sparse_matrix->old_to_new) {
        release_kept_fnd_ordering();
        return 0;
    }
    const int32_t status = solve_with(sparse_matrix, loads);
    if (status < 0)
        release_kept_fnd_ordering();
    return status;
}

std::vector<double> diagonal_of(const spx_context* c)
{
    std::vector<double> d(size_t(c->equation_count));
    for (int32_t e = 0; e < c->equation_count; ++e)
        d[size_t(e)] = c->values[c->row_start[e]];
    return d;
}

bool belongs(const kept_factor& f, const spx_context* c)
{
    return (f.cholmod && f.diagonal.size() == size_t(c->equation_count)) ||
           (f.context && f.context->equation_count == c->equation_count &&
            f.position.size() == size_t(c->entry_count));
}

void release_cholmod_analysis()
{
    chm_free_analysis(cholmod_analysis);
    cholmod_analysis = nullptr;
    cholmod_refused = false;
}

// CHOLMOD's analysis of the assembled structure, made once; null when SPOOLES is to serve.
chm_analysis* cholmod_for(const spx_context* assembled)
{
    if (!fnd_use_cholmod || cholmod_refused)
        return nullptr;
    if (cholmod_analysis)
        return cholmod_analysis;
    const int32_t n = assembled->equation_count;
    solver_progress(solver_start, n);
    if (solver_progress(solver_analyzing, 100))
        return nullptr;
    cholmod_analysis = chm_analyze(n, assembled->row_start, assembled->column_index);
    if (cancel_requested)
        return nullptr;
    // Ten bytes per factor entry, two factors: past physical memory SPOOLES pages its factor.
    uint32_t memory = 0;
    spx_physical_memory(memory);
    if (!cholmod_analysis || 20 * uint64_t(chm_factor_entries(cholmod_analysis)) > memory) {
        chm_free_analysis(cholmod_analysis);
        cholmod_analysis = nullptr;
        cholmod_refused = true;
    }
    return cholmod_analysis;
}

// CHOLMOD's factor of the assembled values; chm_not_positive_definite hands it to SPOOLES.
int32_t cholmod_factor_values(kept_factor& f, const spx_context* assembled, chm_analysis* analysis)
{
    if (!f.cholmod) {
        f.release();
        f.cholmod = chm_new_factor(analysis);
        if (!f.cholmod)
            return spx_out_of_memory;
    }
    f.factored = false;
    solver_progress(solver_start, assembled->equation_count);
    solver_progress(solver_factorizing, 2 * assembled->equation_count);
    const int32_t status = chm_factorize(f.cholmod, assembled->values, f.pinned);
    if (status == spx_ok && solver_progress(0, solver_cancel_poll))
        return spx_failed;
    return status;
}

// A new context holding a copy of the assembled matrix, analysed (taking the kept ordering when
// the pattern is the same) and factored.
int32_t factor_copy(kept_factor& f, const spx_context* assembled)
{
    f.release();
    const int32_t n = assembled->equation_count, entries = assembled->entry_count;
    spx_context* c = spx_create(spx_sparse_kind, n, assembled->element_count);
    if (!c)
        return spx_out_of_memory;
    f.context = c;
    const size_t room = entries > 0 ? size_t(entries) : 1;
    c->row_start = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (size_t(n) + 1)));
    c->column_index = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * room));
    c->values = static_cast<double*>(std::malloc(sizeof(double) * room));
    if (!c->row_start || !c->column_index || !c->values)
        return spx_out_of_memory;
    std::memcpy(c->row_start, assembled->row_start, sizeof(int32_t) * (size_t(n) + 1));
    std::memcpy(c->column_index, assembled->column_index, sizeof(int32_t) * size_t(entries));
    std::memcpy(c->values, assembled->values, sizeof(double) * size_t(entries));
    c->entry_count = entries;
    c->kept_ordering = &fnd_ordering;
    int32_t status = spx_setup(c);
    if (status < 0)
        return status;
    status = sparse_factor_pinning(c, f.pinned);
    if (status < 0)
        return status;
    f.position.resize(room);
    if (!spx_entry_positions(c, assembled->row_start, assembled->column_index, f.position.data()))
        return spx_failed;
    f.position.resize(size_t(entries));
    return spx_ok;
}

// The kept context takes the assembled values (same structure) and is factored again.
int32_t refactor(kept_factor& f, const spx_context* assembled)
{
    f.factored = false;
    for (int32_t i = 0; i < assembled->entry_count; ++i)
        f.context->values[f.position[size_t(i)]] = assembled->values[i];
    return sparse_refactor_pinning(f.context, f.pinned);
}

// Factors the assembled values into `f`: CHOLMOD when it serves, else SPOOLES (the kept context
// refactored, or a new one analysed).
int32_t factor_into(kept_factor& f, const spx_context* assembled)
{
    if (chm_analysis* analysis = cholmod_for(assembled)) {
        const int32_t status = cholmod_factor_values(f, assembled, analysis);
        if (status != chm_not_positive_definite)
            return status;
        f.release();
    }
    if (cancel_requested)
        return spx_failed;
    return f.context && belongs(f, assembled) && f.context->new_to_old ? refactor(f, assembled)
                                                                       : factor_copy(f, assembled);
}

int32_t solve_kept(kept_factor& f, double* loads)
{
    if (f.cholmod) {
        show_back_substitution(fnd_num_equations);
        return chm_solve(f.cholmod, loads);
    }
    return solve_with(f.context, loads);
}

int32_t kept_factor_and_solve(double* loads)
{
    spx_context* assembled = sparse_matrix;
    if (!assembled || !assembled->values || !assembled->row_start) {
        release_kept_fnd_ordering();
        return spx_failed;
    }
    // The factor works on its own copy; the library objects of the assembled matrix are not needed.
    spx_release_library_objects(assembled);
    std::vector<double> diagonal = diagonal_of(assembled);
    kept_factor* f = nullptr;
    int32_t status = spx_ok;
    if (first_factor.factored && belongs(first_factor, assembled) && first_factor.diagonal == diagonal) {
        f = &first_factor;
    } else {
        f = first_factor.factored && belongs(first_factor, assembled) ? &cycle_factor : &first_factor;
        status = factor_into(*f, assembled);
        if (status == spx_ok) {
            f->diagonal.swap(diagonal);
            f->factored = true;
        }
    }
    report_pinned_equations(f->pinned);
    report_sparse_failure(status);
    if (error_id > 0 || cancel_requested || status < 0) {
        release_kept_fnd_ordering();
        return 0;
    }
    status = solve_kept(*f, loads);
    if (status < 0)
        release_kept_fnd_ordering();
    return status;
}

}  // namespace

void release_kept_fnd_ordering()
{
    spx_release_kept_ordering(&fnd_ordering);
    release_kept_fnd_factors();
    release_kept_fnd_system();
}

const spx_kept_ordering& kept_fnd_ordering()
{
    return fnd_ordering;
}

int32_t kept_fnd_factor_count()
{
    return int32_t(first_factor.factored) + int32_t(cycle_factor.factored);
}

void release_kept_fnd_factors()
{
    first_factor.release();
    cycle_factor.release();
    release_cholmod_analysis();
}

void prepare_fnd_storage()
{
    if (solver_kind == 0) {
        spx_release_kept_ordering(&fnd_ordering);
        release_kept_fnd_factors();
        calc_column_heights();
        return;
    }
    if (restore_kept_fnd_structure())
        return;
    allocate_sparse_stiffness_fnd(0);
    if (error_id > 0)
        return;
    allocate_sparse_stiffness_fnd(2);
    // Spring cycles, and the combinations of one Solve, mostly repeat one pattern; the analysis
    // compares the whole pattern before it takes the kept ordering.
    if (error_id == 0 && sparse_matrix)
        sparse_matrix->kept_ordering = &fnd_ordering;
}

int32_t factor_and_solve_fnd(double* loads)
{
    if (solver_kind != 0)
        return fnd_keep_between_cycles ? kept_factor_and_solve(loads) : factor_in_place_and_solve(loads);
    decompose_stiffness();
    if (error_id > 0 || cancel_requested)
        return 0;
    back_substitute(fnd_num_equations, skyline_column_pointers, skyline_matrix, loads);
    return 0;
}
