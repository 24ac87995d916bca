#include "analysis/fnd_assembly.h"

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_assembly_springs.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "analysis/fnd_kept_system.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/frame_dof_progress.h"
#include "sparse_solver/plate_element.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"
#include "units/unit_labels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t cancelled_error = 2062;
constexpr int32_t meshing_error = 2192;
constexpr int32_t sparse_failed_error = 2202;
constexpr int32_t beam_excluded_flag = 0x20;

#define SEE_MESHING "See Slabs \x96 Automatic Meshing"

// The value pass of the sparse context: the library's call state, kept between element calls.
int32_t sparse_value_state = 0;

void allocate_skyline()
{
    std::free(skyline_matrix);
    skyline_matrix = nullptr;
    const size_t bytes = static_cast<size_t>(skyline_terms) * sizeof(double) + 800;
    skyline_matrix = static_cast<double*>(std::calloc(1, bytes));
    if (!skyline_matrix) {
        char text[80];
        std::snprintf(text, sizeof text, "calc_stiff: stiff_matrix (%d MBytes) ",
                      static_cast<int>((skyline_terms + 100) / 1048576) * 8);
        alloc_failure_exit(text);
    }
}

// Negative element status: out of memory ends the program, anything else is error 2202.
void sparse_failure(int32_t status)
{
    release_fnd_stiffness();
    if (status == spx_out_of_memory)
        alloc_failure_exit("sparse solver");
    error_id = sparse_failed_error;
}

// Every row gets its diagonal first, as the structure pass made it.
bool zero_diagonals()
{
    const double zero = 0.0;
    for (int32_t e = 0; e < fnd_num_equations; ++e) {
        int32_t count = 1, equation = e;
        const int32_t status = spx_add_values(sparse_matrix, count, &equation, &zero, sparse_value_state);
        if (status < 0) {
            sparse_failure(status);
            return false;
        }
    }
    return true;
}

bool cancel_polled(int32_t position)
{
    if (position % 3 != 0)
        return false;
    dof_progress_step();
    if (!progress().cancelled())
        return false;
    release_fnd_stiffness();
    error_id = cancelled_error;
    return true;
}

int32_t first_equation(int32_t point)
{
    return point >= 1 && point <= fnd_point_count ? fnd_nodedof[point - 1][0] : 0;
}

bool assemble_beams()
{
    const int32_t n = fnd_beam_count;
    std::vector<int32_t> key(n), order(n);
    for (int32_t b = 0; b < n; ++b) {
        key[b] = first_equation(fnd_beams[b].start_point);
        order[b] = b;
    }
    sort_calc_order(n, key.data(), order.data());
    for (int32_t i = 0; i < n; ++i) {
        if (cancel_polled(i))
            return false;
        const int32_t b = order[i];
        const int32_t flags = fnd_beams[b].member_flags;
        if (!(flags & fnd_active_flag) || (flags & beam_excluded_flag)) {
            fnd_beam_stiffness_props props;
            fnd_beam_stiffness_props_of(b, &props);
            continue;
        }
        const int32_t status = assemble_member_stiffness(b);
        if (status < 0) {
            sparse_failure(status);
            return false;
        }
    }
    return true;
}

std::string trimmed_label(const char* label)
{
    std::string text(label, strnlen(label, label_size));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void warn_plate(const plate_record& plate, int32_t id)
{
    char text[400] = "";
    switch (id) {
    case 2068: std::snprintf(text, sizeof text, "Joints for a plate are not coplanar. " SEE_MESHING); break;
    case 1012: std::snprintf(text, sizeof text, "Poission's ratio of a plate must be >= 0. and <= .5 ."); break;
    case 1200: std::snprintf(text, sizeof text, "Duplicated joint for plates not allowed. " SEE_MESHING); break;
    case meshing_error: {
        std::snprintf(text, sizeof text, "Problem in Meshing. " SEE_MESHING);
        // The last corner in the order A, B, C, D that is a slab, beam or support point.
        for (int32_t c = 0; c < 4; ++c) {
            const int32_t number = plate.corners[c];
            if (number < 1 || number > fnd_point_count)
                continue;
            const fnd_point& p = fnd_points[number - 1];
            if (p.point_kind != 1 && p.point_kind != 2)
                continue;
            const char* unit = units_labels[0];
            std::snprintf(text, sizeof text, "Problem in Meshing the point %s (Z= %g %s, X= %g %s). " SEE_MESHING,
                          trimmed_label(p.label).c_str(), p.z, unit, p.x, unit);
        }
        break;
    }
    default: return;
    }
    add_warning_message(text);
}

// Element freedoms of a plate in the order of its matrix: B, A, D, C, or A, C, B for a triangle.
int32_t plate_entries(const plate_record& plate, int32_t entries[24])
{
    const int32_t* c = plate.corners;
    const bool quad = fnd_plate_is_quad(c);
    const int32_t quad_order[4] = {c[1], c[0], c[3], c[2]};
    const int32_t triangle_order[3] = {c[0], c[2], c[1]};
    const int32_t* points = quad ? quad_order : triangle_order;
    const int32_t nodes = quad ? 4 : 3;
    for (int32_t i = 0; i < nodes; ++i)
        for (int32_t d = 0; d < 6; ++d)
            entries[i * 6 + d] = points[i] >= 1 && points[i] <= fnd_point_count ? fnd_nodedof[points[i] - 1][d] : 0;
    return nodes * 6;
}

bool corners_valid(const plate_record& plate)
{
    const int32_t nodes = fnd_plate_is_quad(plate.corners) ? 4 : 3;
    for (int32_t c = 0; c < nodes; ++c)
        if (plate.corners[c] < 1 || plate.corners[c] > fnd_point_count)
            return false;
    return true;
}

bool assemble_plates()
{
    const int32_t n = fnd_plate_data ? fnd_plate_count : 0;
    std::vector<int32_t> key(n), order(n);
    for (int32_t p = 0; p < n; ++p) {
        key[p] = first_equation(fnd_plate_data[p].corners[0]);
        order[p] = p;
    }
    sort_calc_order(n, key.data(), order.data());
    std::vector<double> k(plate_matrix_size * plate_matrix_size), work(k.size()), released(k.size());
    bool failed = false;
    for (int32_t i = 0; i < n; ++i) {
        if (cancel_polled(i))
            return false;
        const int32_t p = order[i];
        const plate_record& plate = fnd_plate_data[p];
        // The sparse structure holds active plates with corners in the table only.
        if (!(plate.plate_flags & fnd_active_flag) || !corners_valid(plate))
            continue;
        plate_stiffness(p, -1, 2, k.data(), work.data(), released.data(), nullptr, nullptr);
        if (error_id) {
            const int32_t id = error_id;
            error_id = 0;
            warn_plate(plate, id);
            failed = true;
            continue;
        }
        int32_t entries[24];
        const int32_t size = plate_entries(plate, entries);
        const int32_t status = add_element_stiffness(size, entries, k.data());
        if (status < 0) {
            sparse_failure(status);
            return false;
        }
    }
    // Checked after the loop, so that an inactive last plate cannot hide earlier failures.
    if (failed) {
        release_fnd_stiffness();
        error_id = meshing_error;
        return false;
    }
    return true;
}

}  // namespace

void release_fnd_stiffness()
{
    if (solver_kind == 0) {
        std::free(skyline_matrix);
        skyline_matrix = nullptr;
    } else {
        spx_free(sparse_matrix);
        sparse_matrix = nullptr;
    }
    sparse_value_state = 0;
}

void sort_calc_order(int32_t count, int32_t* key, int32_t* order)
{
    // The selection sort's exact result (at each step the first least key of the rest swapped to
    // the front), with the least key found through a tree of minima instead of a scan: the
    // order of equal keys, and so the assembly order and its round-off, stay the same.
    if (count < 2)
        return;
    int32_t leaves = 1;
    while (leaves < count)
        leaves *= 2;
    // tree[leaves + i] holds position i; an inner node the position with the least key below
    // it, the lower position among equal keys. -1 stands for an empty leaf.
    std::vector<int32_t> tree(2 * static_cast<size_t>(leaves), -1);
    auto better = [key](int32_t a, int32_t b) {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        return key[b] < key[a] ? b : a;
    };
    auto set_leaf = [&](int32_t position, int32_t value) {
        int32_t node = leaves + position;
        tree[static_cast<size_t>(node)] = value;
        for (node /= 2; node >= 1; node /= 2)
            tree[static_cast<size_t>(node)] =
                better(tree[static_cast<size_t>(2 * node)], tree[static_cast<size_t>(2 * node + 1)]);
    };
    for (int32_t i = 0; i < count; ++i)
        tree[static_cast<size_t>(leaves + i)] = i;
    for (int32_t node = leaves - 1; node >= 1; --node)
        tree[static_cast<size_t>(node)] =
            better(tree[static_cast<size_t>(2 * node)], tree[static_cast<size_t>(2 * node + 1)]);
    for (int32_t i = 0; i + 1 < count; ++i) {
        const int32_t least = tree[1];
        set_leaf(i, -1);  // position i leaves the rest
        if (least == i)
            continue;
        std::swap(key[i], key[least]);
        std::swap(order[i], order[least]);
        set_leaf(least, least);  // the key moved there changed
    }
}

int32_t add_element_stiffness(int32_t n, const int32_t* entries, const double* k)
{
    if (solver_kind == 0) {
        for (int32_t r = 0; r < n; ++r) {
            const int32_t h = entries[r];
            if (h <= 0)
                continue;
            for (int32_t c = 0; c < n; ++c) {
                const int32_t i = entries[c];
                if (i > 0 && i <= h)
                    skyline_matrix[skyline_column_pointers[h - 1] - (h - i) - 1] += k[r * n + c];
            }
        }
        return 0;
    }
    int32_t equations[24], kept[24];
    int32_t count = 0;
    for (int32_t r = 0; r < n && count < 24; ++r)
        if (entries[r] > 0) {
            kept[count] = r;
            equations[count++] = entries[r] - 1;
        }
    // The structure pass made no call for an element without equations.
    if (count == 0)
        return 0;
    double values[24 * 25 / 2];
    int32_t v = 0;
    for (int32_t a = 0; a < count; ++a)
        for (int32_t b = a; b < count; ++b)
            values[v++] = k[kept[a] * n + kept[b]];
    return spx_add_values(sparse_matrix, count, equations, values, sparse_value_state);
}

void add_to_diagonal(int32_t equation, double value)
{
    if (equation < 1 || equation > fnd_num_equations)
        return;
    if (solver_kind == 0) {
        skyline_matrix[skyline_column_pointers[equation - 1] - 1] += value;
        return;
    }
    spx_context* context = sparse_matrix;
    if (!context || !context->values || !context->row_start)
        return;
    const int32_t at = context->row_start[equation - 1];
    if (at < context->row_start[equation] && context->column_index[at] == equation - 1)
        context->values[at] += value;
}

void assemble_stiffness_matrix()
{
    sparse_value_state = 0;
    // Beams and plates are the same in every cycle of the kept numbering: only the springs change.
    if (solver_kind == 1 && restore_kept_fnd_element_values()) {
        calc_order_fnd();
        return;
    }
    if (solver_kind == 0) {
        allocate_skyline();
    } else {
        if (!sparse_matrix) {
            error_id = sparse_failed_error;
            return;
        }
        if (!zero_diagonals())
            return;
    }
    dof_status_text("Form the Stiffness Matrix...");
    dof_progress_start((fnd_beam_count + (fnd_plate_data ? fnd_plate_count : 0)) / 3);
    if (!fnd_nodedof || !assemble_beams() || !assemble_plates())
        return;
    if (solver_kind == 1 && sparse_matrix->values && sparse_value_state == 0)
        keep_fnd_element_values();
    calc_order_fnd();
    // The library copied the values when the last element arrived: hand it the springs too.
    if (solver_kind != 0 && sparse_matrix->input_matrix) {
        const int32_t status = spx_setup(sparse_matrix);
        if (status < 0)
            sparse_failure(status);
    }
    if (error_id)
        release_fnd_stiffness();
}
