#include "sparse_solver/sparse_front_loop.h"

#include "sparse_solver/out_of_core.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"

#include <cstdlib>
#include <vector>

namespace {

// The library's working storage of one factorization; released whatever way the loop ends.
struct front_loop_storage {
    IP** heads = nullptr;
    ChvList* postponed = nullptr;
    IV* pivot_sizes = nullptr;
    DV* work = nullptr;
    int32_t front_count = 0;

    ~front_loop_storage()
    {
        if (heads) {
            IP_free(heads[front_count + 1]);
            std::free(heads);
        }
        if (postponed)
            ChvList_free(postponed);
        if (pivot_sizes)
            IV_free(pivot_sizes);
        if (work)
            DV_free(work);
    }
};

}  // namespace

spx_front_loop_result spx_factor_fronts(spx_context* context, InpMtx* input, double pivot_threshold,
                                        ChvManager* chevrons, int32_t level, FILE* stream)
{
    spx_front_loop_result result{nullptr, -1, false, spx_ok};
    FrontMtx* factor = context->front_matrix;
    int32_t front_count = factor->nfront;
    int64_t n = context->equation_count;
    Pencil pencil;
    double sigma[2] = {0.0, 0.0};
    front_loop_storage storage;
    storage.front_count = front_count;
    bool pivoting = FRONTMTX_IS_PIVOTING(factor);
    spooles_guarded([&] {
        Pencil_setDefaultFields(&pencil);
        Pencil_init(&pencil, SPOOLES_REAL, SPOOLES_SYMMETRIC, input, sigma, nullptr);
        storage.heads = FrontMtx_factorSetup(factor, nullptr, 0, level, stream);
        if (pivoting) {
            // Delayed rows and columns wait in one list per front, the root's in the last.
            storage.postponed = ChvList_new();
            ChvList_init(storage.postponed, front_count + 1, nullptr, NO_LOCK, nullptr);
            storage.pivot_sizes = IV_new();
        }
        storage.work = DV_new();
    });
    std::vector<char> status(size_t(front_count), 'W');
    std::vector<Chv*> fronts(size_t(front_count), nullptr);
    int* parent = ETree_par(factor->frontETree);
    double cpus[10] = {};
    int stats[10] = {};
    ooc_factor_begin(context);
    int32_t k = 0;
    for (int front = Tree_postOTfirst(factor->tree); front != -1; front = Tree_postOTnext(factor->tree, front), ++k) {
        if (solver_progress(solver_position, int32_t(n * k / (front_count > 0 ? front_count : 1)))) {
            result.cancelled = true;
            break;
        }
        // The earlier fronts that update this one must have their blocks in memory.
        result.paging_status = ooc_before_front(context, front, storage.heads[front]);
        if (result.paging_status != spx_ok)
            break;
        spooles_guarded([&] {
            FrontMtx_factorVisit(factor, &pencil, front, 0, nullptr, fronts.data(), 0, pivot_threshold, 0.0,
                                 status.data(), storage.heads, storage.pivot_sizes, storage.work, parent, nullptr,
                                 storage.postponed, chevrons, stats, cpus, level, stream);
        });
        if (status[size_t(front)] == 'E') {
            result.error_front = front;
            break;
        }
        result.paging_status = ooc_after_front(context, front);
        if (result.paging_status != spx_ok)
            break;
    }
    // Fronts still being assembled when the loop stopped early.
    for (int32_t front = 0; front < front_count; ++front)
        if (fronts[size_t(front)] && status[size_t(front)] != 'F')
            ChvManager_releaseObject(chevrons, fronts[size_t(front)]);
    if (storage.postponed && !result.cancelled && result.error_front < 0 && result.paging_status == spx_ok)
        result.unfactored = ChvList_getList(storage.postponed, front_count);
    return result;
}
