#include "sparse_solver/frame_dof.h"

#include "analysis/frame_joint_kinds.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/frame_tables.h"
#include "sparse_solver/frame_dof_progress.h"
#include "model/member_geometry.h"
#include "model/support_kinds.h"

#include <cstdlib>
#include <cstring>

int32_t (*dof_table)[6] = nullptr;
int32_t equation_count = 0;

namespace {

constexpr int32_t error_no_equations = 2000;
constexpr int32_t error_inadequate_restraint = 2002;
constexpr int32_t error_slave_of_slave = 2028;

// Whether direction k of a joint of this kind takes part in the numbering: the 2D program has
// X, Y and rotation about Z only, and joints of solids alone carry no rotations.
bool direction_counts(int32_t k, int32_t kind)
{
    const bool plane = product_variant == 1;
    if (plane && (k == 2 || k == 3 || k == 4))
        return false;
    return !(kind == joint_solids_only && k >= 3);
}

// The 0-based master of a slaved code, or -1 when it names no joint of the table.
int32_t master_of(int32_t code)
{
    const int32_t master = -code - 1;
    return master >= 0 && master < joint_count ? master : -1;
}

const boundary_record* own_record(int32_t joint)
{
    int32_t position = -1;
    find_joint_boundary(joint, &position, 0);
    return position >= 0 ? &boundary_codes[position] : nullptr;
}

void label_text(int32_t joint, char* text)
{
    std::memcpy(text, node_label[joint], label_size);
    text[label_size - 1] = '\0';
    trim_right(text);
}

bool poll_cancelled(int32_t step)
{
    if (step % 3 != 0)
        return false;
    dof_progress_step();
    return progress().cancelled();
}

// Error 2028 when a joint is slaved to a joint slaved in the same direction.
bool slave_chain(const int32_t* kinds)
{
    for (int32_t i = 0; i < joint_count; ++i) {
        if (poll_cancelled(i))
            return true;
        const boundary_record* record = kinds[i] != joint_unused ? own_record(i) : nullptr;
        for (int32_t k = 0; record && k < 6; ++k) {
            if (record->codes[k] >= 0 || !direction_counts(k, kinds[i]))
                continue;
            const int32_t master = master_of(record->codes[k]);
            const boundary_record* master_record = master >= 0 ? own_record(master) : nullptr;
            if (!master_record || master_record->codes[k] >= 0)
                continue;
            char slave_label[label_size], master_label[label_size];
            label_text(i, slave_label);
            label_text(master, master_label);
            set_error_args(slave_label, master_label);
            error_id = error_slave_of_slave;
            return true;
        }
    }
    return false;
}

bool number_joints(const int32_t* kinds)
{
    int32_t all_codes[6];
    count_support_kinds(all_codes, nullptr);
    for (int32_t j = 0; j < joint_count; ++j) {
        if (poll_cancelled(j))
            return false;
        const int32_t joint = (node_calc_order ? node_calc_order[j] : j + 1) - 1;
        if (joint < 0 || joint >= joint_count || kinds[joint] == joint_unused)
            continue;
        const boundary_record* record = own_record(joint);
        const int32_t* codes = record ? record->codes : all_codes;
        for (int32_t k = 0; k < 6; ++k)
            if (direction_counts(k, kinds[joint]) && codes[k] >= 0 && codes[k] != boundary_fixed)
                dof_table[joint][k] = ++equation_count;
    }
    return true;
}

// Slaved directions share the master's equation; a master outside the table gives none.
void copy_slaved(const int32_t* kinds)
{
    for (int32_t i = 0; i < joint_count; ++i) {
        const boundary_record* record = kinds[i] != joint_unused ? own_record(i) : nullptr;
        for (int32_t k = 0; record && k < 6; ++k) {
            if (record->codes[k] >= 0 || !direction_counts(k, kinds[i]))
                continue;
            const int32_t master = master_of(record->codes[k]);
            if (master >= 0)
                dof_table[i][k] = dof_table[master][k];
        }
    }
}

bool adequately_restrained()
{
    int32_t c[6] = {0, 0, 0, 0, 0, 0};
    bool all_joints = false;
    for (int32_t r = 0; boundary_codes && r < boundary_record_count; ++r) {
        if (boundary_codes[r].joint == boundary_all_points)
            all_joints = true;
        for (int k = 0; k < 6; ++k)
            if (boundary_codes[r].codes[k] > 0)
                ++c[k];
    }
    if (c[0] < 1 || c[1] < 1)
        return false;
    const bool about_z = c[0] > 1 || c[1] > 1 || c[5] >= 1 || all_joints;
    if (product_variant == 1)
        return about_z;
    return c[2] >= 1 && about_z && (c[1] >= 2 || c[2] > 1 || c[3] >= 1 || all_joints) &&
           (c[0] > 1 || c[2] > 1 || c[4] >= 1 || all_joints);
}

}  // namespace

void free_dof_table()
{
    std::free(dof_table);
    dof_table = nullptr;
    equation_count = 0;
}

void set_degrees_of_freedom()
{
    dof_status_text("Set Degrees of Freedom...");
    dof_progress_start(joint_count);
    int32_t* kinds = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (joint_count + 10)));
    if (!kinds)
        alloc_failure_exit("number_boundary_codes");
    number_boundary_codes(-1, kinds);

    auto finish = [&](int32_t id) {
        if (id)
            error_id = id;
        std::free(kinds);
        std::free(node_calc_order);
        node_calc_order = nullptr;
        if (error_id)
            free_dof_table();
    };
    if (slave_chain(kinds))
        return finish(0);

    std::free(dof_table);
    dof_table = static_cast<int32_t(*)[6]>(std::calloc(static_cast<size_t>(joint_count) + 1,
                                                       sizeof(int32_t[6])));
    if (!dof_table)
        alloc_failure_exit("nodedof");
    equation_count = 0;
    dof_progress_position(0);
    if (!number_joints(kinds))
        return finish(0);
    if (equation_count == 0)
        return finish(error_no_equations);
    copy_slaved(kinds);
    finish(adequately_restrained() ? 0 : error_inadequate_restraint);
}
