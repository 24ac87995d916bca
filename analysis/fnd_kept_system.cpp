#include "analysis/fnd_kept_system.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_storage_and_solve.h"
#include "core/alloc_failure.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"

#include <cstdlib>
#include <cstring>
#include <vector>

bool fnd_keep_between_cycles = true;
int32_t stiffness_decomposed = 0;

namespace {

// Everything the numbering reads, hashed: the tables do not change during one Solve, but the
// boundary records may (the soil springs of a combination, beam ends pinned for categories), and
// a model that differs must never take another model's numbering.
struct fingerprint {
    uint64_t hash = 1469598103934665603ull;
    void add(const void* data, size_t bytes)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) {
            hash ^= p[i];
            hash *= 1099511628211ull;
        }
    }
    template <typename T>
    void add(const T& value)
    {
        add(&value, sizeof value);
    }
};

uint64_t model_fingerprint()
{
    fingerprint f;
    f.add(fnd_point_count);
    f.add(fnd_plate_count);
    f.add(fnd_beam_count);
    f.add(fnd_point_support_count);
    f.add(fnd_retaining_wall_count);
    f.add(fnd_boundary_record_count);
    f.add(fnd_node_order_start);
    f.add(solver_kind);
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        f.add(fnd_points[i].x);
        f.add(fnd_points[i].z);
    }
    for (int32_t i = 0; fnd_plate_data && i < fnd_plate_count; ++i) {
        const plate_record& p = fnd_plate_data[i];
        f.add(p.plate_flags);
        f.add(p.corners);
        f.add(p.corner_releases);
        f.add(p.material_type);
        f.add(p.material);
        f.add(p.thickness);
    }
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        const fnd_beam& b = fnd_beams[i];
        f.add(b.member_flags);
        f.add(b.start_point);
        f.add(b.end_point);
        f.add(b.material_type);
        f.add(b.material);
        f.add(b.shape);
    }
    if (mat_conc_data && mat_conc_count > 0)
        f.add(mat_conc_data, sizeof(*mat_conc_data) * size_t(mat_conc_count));
    if (mat_gen_data && mat_gen_count > 0)
        f.add(mat_gen_data, sizeof(*mat_gen_data) * size_t(mat_gen_count));
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        f.add(fnd_point_supports[i].point);
        f.add(fnd_point_supports[i].definition);
        f.add(fnd_point_supports[i].support_type);
    }
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i) {
        f.add(fnd_retainingwall_values[i].start_point);
        f.add(fnd_retainingwall_values[i].end_point);
    }
    for (int32_t i = 0; fnd_boundary_codes && i < fnd_boundary_record_count; ++i) {
        f.add(fnd_boundary_codes[i].joint);
        f.add(fnd_boundary_codes[i].codes);
    }
    return f.hash;
}

struct kept_system {
    bool numbered = false;
    uint64_t model = 0;
    int32_t point_count = 0;
    int32_t equation_count = 0;
    std::vector<int32_t> nodedof;
    // Sparse structure in the caller's numbering and the element values on it.
    std::vector<int32_t> row_start, column_index;
    std::vector<double> element_values;
    int32_t element_count = 0;
};

kept_system kept;

void forget_structure()
{
    std::vector<int32_t>().swap(kept.row_start);
    std::vector<int32_t>().swap(kept.column_index);
    std::vector<double>().swap(kept.element_values);
    kept.element_count = 0;
}

}  // namespace

bool restore_kept_fnd_numbering()
{
    if (!fnd_keep_between_cycles || !kept.numbered || kept.point_count != fnd_point_count ||
        kept.model != model_fingerprint())
        return false;
    if (!fnd_nodedof) {
        fnd_nodedof = static_cast<int32_t(*)[6]>(std::calloc(1, sizeof(int32_t[6]) * size_t(fnd_point_count) + 40));
        if (!fnd_nodedof)
            alloc_failure_exit("fnd_nodedof");
    }
    std::memcpy(fnd_nodedof, kept.nodedof.data(), kept.nodedof.size() * sizeof(int32_t));
    fnd_num_equations = kept.equation_count;
    return true;
}

void keep_fnd_numbering()
{
    release_kept_fnd_factors();
    release_kept_fnd_system();
    if (!fnd_keep_between_cycles || !fnd_nodedof)
        return;
    kept.model = model_fingerprint();
    kept.point_count = fnd_point_count;
    kept.equation_count = fnd_num_equations;
    const int32_t* first = &fnd_nodedof[0][0];
    kept.nodedof.assign(first, first + size_t(fnd_point_count) * 6);
    kept.numbered = true;
}

bool restore_kept_fnd_structure()
{
    if (!fnd_keep_between_cycles || !kept.numbered || kept.row_start.empty() ||
        kept.equation_count != fnd_num_equations)
        return false;
    spx_free(sparse_matrix);
    sparse_matrix = spx_create(spx_sparse_kind, kept.equation_count, kept.element_count);
    if (!sparse_matrix)
        alloc_failure_exit("Error allocating the stiffness matrix");
    const size_t entries = kept.column_index.size();
    sparse_matrix->row_start = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * kept.row_start.size()));
    sparse_matrix->column_index = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (entries ? entries : 1)));
    if (!sparse_matrix->row_start || !sparse_matrix->column_index)
        alloc_failure_exit("Error allocating the stiffness matrix");
    std::memcpy(sparse_matrix->row_start, kept.row_start.data(), sizeof(int32_t) * kept.row_start.size());
    std::memcpy(sparse_matrix->column_index, kept.column_index.data(), sizeof(int32_t) * entries);
    sparse_matrix->entry_count = int32_t(entries);
    return true;
}

bool restore_kept_fnd_element_values()
{
    spx_context* c = sparse_matrix;
    if (!fnd_keep_between_cycles || !c || kept.element_values.empty() || c->entry_count != int32_t(kept.element_values.size()) ||
        !c->row_start || !c->column_index || kept.row_start.size() != size_t(c->equation_count) + 1 ||
        std::memcmp(c->row_start, kept.row_start.data(), sizeof(int32_t) * kept.row_start.size()) != 0)
        return false;
    std::free(c->values);
    c->values = static_cast<double*>(std::malloc(sizeof(double) * kept.element_values.size()));
    if (!c->values)
        alloc_failure_exit("sparse solver");
    std::memcpy(c->values, kept.element_values.data(), sizeof(double) * kept.element_values.size());
    return true;
}

void keep_fnd_element_values()
{
    const spx_context* c = sparse_matrix;
    if (!fnd_keep_between_cycles || !kept.numbered || !c || !c->values || !c->row_start ||
        c->equation_count != kept.equation_count)
        return;
    release_kept_fnd_factors();
    const int32_t n = c->equation_count;
    kept.row_start.assign(c->row_start, c->row_start + n + 1);
    kept.column_index.assign(c->column_index, c->column_index + c->entry_count);
    kept.element_values.assign(c->values, c->values + c->entry_count);
    kept.element_count = c->element_count;
}

uint64_t kept_fnd_model()
{
    return kept.numbered ? kept.model : 0;
}

void release_kept_fnd_system()
{
    forget_structure();
    std::vector<int32_t>().swap(kept.nodedof);
    kept.numbered = false;
    kept.model = 0;
    kept.point_count = kept.equation_count = 0;
}
