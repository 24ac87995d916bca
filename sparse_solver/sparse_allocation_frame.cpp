#include "sparse_solver/sparse_allocation_frame.h"

#include "analysis/frame_solution_state.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "model/frame_tables.h"
#include "model/section_lookup.h"
#include "model/wall_tables.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/sparse_allocation.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"
#include "walls/wall_panel_geometry.h"
#include "walls/wall_panel_mesh_plates.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t sparse_solver_failed_error = 2202;
constexpr int32_t active_flag = 0x02;
constexpr int32_t excluded_member_flag = 0x20;
// Shape code of a tapered member, which carries interior joints like a physical member.
constexpr int32_t tapered_shape_code = 91;

using element_call = bool (*)(void*, int32_t, const int32_t*);

struct element_sink {
    element_call call;
    void* data;
    bool stopped = false;
    std::vector<int32_t> equations;

    element_sink(element_call call_, void* data_) : call(call_), data(data_) {}

    // The translational (3) or all six equations of each valid joint; false once stopped.
    bool joints(const int32_t* list, int32_t count, int32_t directions)
    {
        if (stopped)
            return false;
        equations.clear();
        for (int32_t i = 0; i < count; ++i) {
            if (list[i] < 1 || list[i] > joint_count)
                continue;
            for (int32_t k = 0; k < directions; ++k)
                if (dof_table[list[i] - 1][k] > 0)
                    equations.push_back(dof_table[list[i] - 1][k] - 1);
        }
        if (!equations.empty() && !call(data, int32_t(equations.size()), equations.data()))
            stopped = true;
        return !stopped;
    }
};

bool member_uses_joint_list(int32_t member)
{
    if (bm_data[member].physical)
        return true;
    int32_t material_type = 0, material = 0, shape = 0;
    get_member_section(nullptr, member, &material_type, &material, &shape, nullptr);
    return shape == tapered_shape_code;
}

void member_elements(element_sink& sink)
{
    std::vector<int32_t> list(size_t(joint_count) + 2);
    for (int32_t m = 0; bm_data && m < member_count && !sink.stopped; ++m) {
        const int32_t flags = bm_data[m].member_flags;
        if (!(flags & active_flag) || (flags & excluded_member_flag))
            continue;
        int32_t count = 2;
        list[0] = bm_data[m].i_joint;
        list[1] = bm_data[m].j_joint;
        if (member_uses_joint_list(m)) {
            count = int32_t(list.size());
            get_member_node_list(m, list.data(), &count);
        }
        for (int32_t i = 0; i + 1 < count && sink.joints(&list[size_t(i)], 2, 6); ++i) {
        }
    }
}

void plate_element(element_sink& sink, const plate_record& plate)
{
    if (!(plate.plate_flags & active_flag))
        return;
    const int32_t* c = plate.corners;
    const int32_t count = c[3] > 0 && c[3] != c[0] && c[3] != c[2] ? 4 : 3;
    sink.joints(c, count, 6);
}

void plate_elements(element_sink& sink)
{
    for (int32_t p = 0; plate_data && p < plate_count && !sink.stopped; ++p)
        plate_element(sink, plate_data[p]);
    for (int32_t w = 0; wallPanel && w < wall_panel_count && !sink.stopped; ++w) {
        if (wall_panel_inactive(w))
            continue;
        for (int32_t i = 0; i < wallPanel[w].mesh_plate_count && !sink.stopped; ++i)
            if (const plate_record* plate = wall_panel_plate(w, i))
                plate_element(sink, *plate);
    }
}

void solid_elements(element_sink& sink)
{
    for (int32_t s = 0; solid_data && s < solid_count && !sink.stopped; ++s)
        if (solid_data[s].solid_flags & active_flag)
            sink.joints(solid_data[s].corners, 8, 3);
}

struct structure_pass {
    int32_t state;
    int32_t calls = 0;
    bool failed = false;
};

bool structure_element(void* data, int32_t count, const int32_t* equations)
{
    auto& pass = *static_cast<structure_pass*>(data);
    const int32_t status = spx_set_structure(sparse_matrix, count, equations, pass.state);
    if (status < 0) {
        pass.failed = true;
        if (status == spx_out_of_memory)
            alloc_failure_exit("sparse solver");
        error_id = sparse_solver_failed_error;
        return false;
    }
    ++pass.calls;
    return true;
}

bool raise_columns(void*, int32_t count, const int32_t* equations)
{
    int32_t lowest = equation_count;
    for (int32_t i = 0; i < count; ++i)
        if (equations[i] + 1 < lowest)
            lowest = equations[i] + 1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t e = equations[i] + 1;
        if (colhts[e] < e - lowest + 1)
            colhts[e] = e - lowest + 1;
    }
    return true;
}

}  // namespace

void for_each_frame_element(element_call element, void* data)
{
    if (!dof_table)
        return;
    element_sink sink(element, data);
    member_elements(sink);
    plate_elements(sink);
    solid_elements(sink);
}

void allocate_sparse_stiffness(int32_t state)
{
    const int32_t n = equation_count;
    if (!begin_sparse_structure(state, n))
        return;
    structure_pass pass{state};
    for (int32_t e = 0; e < n && !pass.failed; ++e)
        structure_element(&pass, 1, &e);
    if (!pass.failed)
        for_each_frame_element(structure_element, &pass);
    if (!pass.failed && pass.state == 1)
        sparse_matrix->element_count = pass.calls;
}

void skyline_column_heights()
{
    const int32_t n = equation_count;
    std::free(colhts);
    colhts = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (size_t(n) + 2)));
    if (!colhts)
        alloc_failure_exit("colhts");
    std::free(skyline_column_pointers);
    skyline_column_pointers = static_cast<int32_t*>(std::calloc(size_t(n) + 10, sizeof(int32_t)));
    if (!skyline_column_pointers)
        alloc_failure_exit("sumhts");
    for (int32_t e = 0; e < n + 2; ++e)
        colhts[e] = 1;
    for_each_frame_element(raise_columns, nullptr);
    // A profile past what the running sums address could never be allocated either.
    if (!skyline_set_running_sums(n))
        alloc_failure_exit("sumhts");
    std::free(colhts);
    colhts = nullptr;
}
