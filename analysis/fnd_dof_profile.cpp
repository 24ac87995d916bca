// The skyline profile of the foundation stiffness: each element raises the columns of its
// equations to reach its smallest equation.
#include "analysis/fnd_dof.h"

#include "analysis/fnd_dof_work.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/skyline_solver.h"

#include <cstdlib>

namespace {

bool valid(int32_t number) { return number >= 1 && number <= fnd_point_count; }

// Raises the columns of one element's equations (the six of each of its points).
void raise_columns(const int32_t* points, int32_t count)
{
    int32_t lowest = fnd_num_equations;
    for (int32_t i = 0; i < count; ++i)
        for (int k = 0; k < 6; ++k) {
            const int32_t e = fnd_nodedof[points[i] - 1][k];
            if (e > 0 && e < lowest)
                lowest = e;
        }
    for (int32_t i = 0; i < count; ++i)
        for (int k = 0; k < 6; ++k) {
            const int32_t e = fnd_nodedof[points[i] - 1][k];
            if (e > 0 && colhts[e] < e - lowest + 1)
                colhts[e] = e - lowest + 1;
        }
}

bool raise_for_beams()
{
    beam_point_lists lists;
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        const int32_t listed = lists.list(b);
        if (error_id > 0)
            return false;
        for (int32_t i = 0; i + 1 < listed; ++i)
            if (valid(lists.points[i]) && valid(lists.points[i + 1]))
                raise_columns(lists.points + i, 2);
    }
    return true;
}

void raise_for_plates()
{
    for (int32_t p = 0; fnd_plate_data && p < fnd_plate_count; ++p) {
        const plate_record& plate = fnd_plate_data[p];
        if (!(plate.plate_flags & fnd_active_flag))
            continue;
        const int32_t count = fnd_plate_is_quad(plate.corners) ? 4 : 3;
        bool inside = true;
        for (int32_t c = 0; c < count; ++c)
            inside = inside && valid(plate.corners[c]);
        if (inside)
            raise_columns(plate.corners, count);
    }
}

}  // namespace

void calc_column_heights()
{
    const int32_t n = fnd_num_equations;
    std::free(colhts);
    colhts = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (static_cast<size_t>(n) + 2)));
    if (!colhts)
        alloc_failure_exit("colhts");
    std::free(skyline_column_pointers);
    skyline_column_pointers =
        static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (static_cast<size_t>(n) + 10)));
    if (!skyline_column_pointers)
        alloc_failure_exit("sumhts");
    for (int32_t e = 0; e < n + 2; ++e) {
        colhts[e] = 1;
        skyline_column_pointers[e] = 0;
    }
    if (!fnd_nodedof)
        return;
    if (!raise_for_beams()) {
        std::free(colhts);
        colhts = nullptr;
        return;
    }
    raise_for_plates();
    // A profile past what the running sums address could never be allocated either.
    if (!skyline_set_running_sums(n))
        alloc_failure_exit("sumhts");
    std::free(colhts);
    colhts = nullptr;
}
