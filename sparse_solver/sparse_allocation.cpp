#include "sparse_solver/sparse_allocation.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"

namespace {

constexpr int32_t sparse_solver_failed_error = 2202;
// Beams switched off by the user keep their row but take no stiffness.
constexpr int32_t fnd_beam_excluded_flag = 0x20;

// One element call of a structure pass; counts the calls made and stops at the first failure.
struct structure_pass {
    int32_t state;
    int32_t calls = 0;
    bool failed = false;

    void element(int32_t count, const int32_t* equations)
    {
        if (failed || count == 0)
            return;
        const int32_t status = spx_set_structure(sparse_matrix, count, equations, state);
        if (status < 0) {
            failed = true;
            if (status == spx_out_of_memory)
                alloc_failure_exit("sparse solver");
            error_id = sparse_solver_failed_error;
            return;
        }
        ++calls;
    }
};

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

// The 0-based equations of the given points (numbers from 1), six directions each.
int32_t point_equations(const int32_t* points, int32_t count, int32_t* equations)
{
    int32_t listed = 0;
    for (int32_t i = 0; i < count; ++i)
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t e = fnd_nodedof[points[i] - 1][k];
            if (e > 0)
                equations[listed++] = e - 1;
        }
    return listed;
}

void beam_elements(structure_pass& pass)
{
    beam_point_lists lists;
    int32_t equations[12];
    for (int32_t b = 0; b < fnd_beam_count && !pass.failed; ++b) {
        const int32_t flags = fnd_beams[b].member_flags;
        if (!(flags & fnd_active_flag) || (flags & fnd_beam_excluded_flag))
            continue;
        const int32_t listed = lists.list(b);
        for (int32_t i = 0; i + 1 < listed; ++i)
            if (valid_point(lists.points[i]) && valid_point(lists.points[i + 1]))
                pass.element(point_equations(lists.points + i, 2, equations), equations);
    }
}

void plate_elements(structure_pass& pass)
{
    int32_t equations[24];
    for (int32_t p = 0; fnd_plate_data && p < fnd_plate_count && !pass.failed; ++p) {
        const plate_record& plate = fnd_plate_data[p];
        if (!(plate.plate_flags & fnd_active_flag))
            continue;
        const int32_t count = fnd_plate_is_quad(plate.corners) ? 4 : 3;
        bool inside = true;
        for (int32_t c = 0; c < count; ++c)
            inside = inside && valid_point(plate.corners[c]);
        if (inside)
            pass.element(point_equations(plate.corners, count, equations), equations);
    }
}

}  // namespace

bool begin_sparse_structure(int32_t state, int32_t n)
{
    if (state == 0) {
        spx_free(sparse_matrix);
        sparse_matrix = spx_create(spx_sparse_kind, n, 0);
        if (!sparse_matrix)
            alloc_failure_exit("Error allocating the stiffness matrix");
    }
    if (!sparse_matrix) {
        error_id = sparse_solver_failed_error;
        return false;
    }
    return true;
}

void allocate_sparse_stiffness_fnd(int32_t state)
{
    const int32_t n = fnd_num_equations;
    if (!begin_sparse_structure(state, n))
        return;
    structure_pass pass{state};
    for (int32_t e = 0; e < n && !pass.failed; ++e)
        pass.element(1, &e);
    if (fnd_nodedof) {
        beam_elements(pass);
        plate_elements(pass);
    }
    if (!pass.failed && pass.state == 1)
        sparse_matrix->element_count = pass.calls;
}
