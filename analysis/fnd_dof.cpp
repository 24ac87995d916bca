#include "analysis/fnd_dof.h"

#include "analysis/fnd_dof_work.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/frame_dof_progress.h"
#include "model/member_geometry.h"
#include "model/support_kinds.h"

#include <cstdlib>
#include <cstring>

int32_t (*fnd_nodedof)[6] = nullptr;
int32_t fnd_num_equations = 0;
int32_t* fnd_node_order = nullptr;
int32_t fnd_node_order_start = 1;

namespace {

constexpr int32_t error_no_equations = 2000;
constexpr int32_t error_inadequate_restraint = 2002;

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

void mark_used(int32_t* flags, int32_t number)
{
    if (valid_point(number))
        flags[number - 1] = 1;
}

void free_node_order()
{
    std::free(fnd_node_order);
    fnd_node_order = nullptr;
}

// 1 when this point alone is used by a support, wall, plate or beam end; beams' interior points
// need the segment search.
bool directly_used(int32_t number)
{
    for (int32_t s = 0; s < fnd_point_support_count; ++s)
        if (fnd_point_supports[s].definition >= 0 && fnd_point_supports[s].point == number)
            return true;
    for (int32_t w = 0; fnd_retainingwall_values && w < fnd_retaining_wall_count; ++w)
        if (fnd_retainingwall_values[w].start_point == number ||
            fnd_retainingwall_values[w].end_point == number)
            return true;
    for (int32_t p = 0; fnd_plate_data && p < fnd_plate_count; ++p) {
        const plate_record& plate = fnd_plate_data[p];
        if (!(plate.plate_flags & fnd_active_flag))
            continue;
        for (int c = 0; c < 4; ++c)
            if (plate.corners[c] == number && (c < 3 || number > 0))
                return true;
    }
    return false;
}

}  // namespace

int32_t point_has_support_or_wall(int32_t point, int32_t* flags)
{
    if (point >= 0) {
        if (point >= fnd_point_count)
            return 0;
        if (directly_used(point + 1))
            return 1;
        beam_point_lists lists;
        for (int32_t b = 0; b < fnd_beam_count; ++b) {
            if (!(fnd_beams[b].member_flags & fnd_active_flag))
                continue;
            const int32_t listed = lists.list(b);
            for (int32_t i = 0; i < listed; ++i)
                if (lists.points[i] == point + 1)
                    return 1;
        }
        return 0;
    }
    if (!flags)
        return 0;
    for (int32_t i = 0; i < fnd_point_count; ++i)
        flags[i] = 0;
    for (int32_t s = 0; s < fnd_point_support_count; ++s)
        if (fnd_point_supports[s].definition >= 0)
            mark_used(flags, fnd_point_supports[s].point);
    for (int32_t w = 0; fnd_retainingwall_values && w < fnd_retaining_wall_count; ++w) {
        mark_used(flags, fnd_retainingwall_values[w].start_point);
        mark_used(flags, fnd_retainingwall_values[w].end_point);
    }
    for (int32_t p = 0; fnd_plate_data && p < fnd_plate_count; ++p) {
        const plate_record& plate = fnd_plate_data[p];
        if (!(plate.plate_flags & fnd_active_flag))
            continue;
        for (int c = 0; c < 4; ++c)
            if (c < 3 || plate.corners[c] > 0)
                mark_used(flags, plate.corners[c]);
    }
    beam_point_lists lists;
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        if (!(fnd_beams[b].member_flags & fnd_active_flag))
            continue;
        const int32_t listed = lists.list(b);
        for (int32_t i = 0; i < listed; ++i)
            mark_used(flags, lists.points[i]);
    }
    return 0;
}

void free_fnd_dofs()
{
    std::free(fnd_nodedof);
    fnd_nodedof = nullptr;
    fnd_num_equations = 0;
    free_node_order();
}

namespace {

// Polls every third step; true when the user cancelled.
bool poll_cancelled(int32_t step)
{
    if (step % 3 != 0)
        return false;
    dof_progress_step();
    return progress().cancelled();
}

// The rigid-body test: supports must hold the model in the three plan-and-vertical translations
// and the three rotations, a rotation also being held by two supports in a translation.
bool adequately_restrained()
{
    int32_t c[6] = {0, 0, 0, 0, 0, 0};
    bool all_points = false;
    for (int32_t r = 0; fnd_boundary_codes && r < fnd_boundary_record_count; ++r) {
        const boundary_record& record = fnd_boundary_codes[r];
        if (record.joint == boundary_all_points)
            all_points = true;
        for (int k = 0; k < 6; ++k)
            if (record.codes[k] > 0)
                ++c[k];
    }
    if (c[0] == 0 || c[1] == 0 || c[2] == 0)
        return false;
    return (c[0] >= 2 || c[1] >= 2 || c[5] > 0 || all_points) &&
           (c[1] >= 2 || c[2] >= 2 || c[3] > 0 || all_points) &&
           (c[0] >= 2 || c[2] >= 2 || c[4] > 0 || all_points);
}

void number_point(int32_t number, const int32_t all_codes[6])
{
    int32_t position = -1;
    find_joint_boundary(number - 1, &position, 1);
    const int32_t* codes = position >= 0 ? fnd_boundary_codes[position].codes : all_codes;
    for (int k = 0; k < 6; ++k)
        if (codes[k] >= 0 && codes[k] != boundary_fixed)
            fnd_nodedof[number - 1][k] = ++fnd_num_equations;
}

}  // namespace

void set_fnd_dofs()
{
    const int32_t n = fnd_point_count;
    dof_status_text("Set Degrees of Freedom...");
    dof_progress_start(n);

    int32_t* used = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (n + 10)));
    if (!used)
        alloc_failure_exit("fnd_dof_flags");
    point_has_support_or_wall(-1, used);

    auto fail = [&](int32_t id) {
        if (id)
            error_id = id;
        std::free(used);
        free_fnd_dofs();
    };
    for (int32_t i = 0; i < n; ++i)
        if (poll_cancelled(i))
            return fail(0);

    std::free(fnd_nodedof);
    fnd_nodedof = static_cast<int32_t(*)[6]>(std::calloc(1, sizeof(int32_t[6]) * n + 40));
    if (!fnd_nodedof)
        alloc_failure_exit("fnd_nodedof");
    fnd_num_equations = 0;
    int32_t all_codes[6];
    count_support_kinds(all_codes, nullptr);

    for (int32_t j = 0; j < n; ++j) {
        if (poll_cancelled(j))
            return fail(0);
        // Without an order the points are numbered as they stand.
        const int32_t number = fnd_node_order ? fnd_node_order[j] : j + 1;
        if (valid_point(number) && used[number - 1])
            number_point(number, all_codes);
    }
    if (fnd_num_equations == 0)
        return fail(error_no_equations);
    if (!adequately_restrained())
        return fail(error_inadequate_restraint);
    std::free(used);
    free_node_order();
}
