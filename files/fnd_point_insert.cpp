#include "files/fnd_point_insert.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/text_fields.h"
#include "files/fnd_row_deletes.h"
#include "mesh/fnd_mesh_state.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

namespace {

void raise_from(int32_t& reference, int32_t point)
{
    if (reference >= point)
        ++reference;
}

// Every reference to point `point` (from 1) or a later one moves up by one.
void renumber_points_from(int32_t point)
{
    for_each_fnd_point_reference([point](int32_t& reference) { raise_from(reference, point); });
}

bool point_label_used(const char* label, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (labels_equal(fnd_points[i].label, label))
            return true;
    return false;
}

}  // namespace

int32_t insert_fnd_point(double z, double x, const char* prefix, int32_t row, int32_t* count)
{
    if (!count || *count >= fnd_point_capacity || row < 0 || row > *count)
        return -1;
    std::memmove(&fnd_points[row + 1], &fnd_points[row],
                 sizeof(fnd_point) * static_cast<size_t>(*count - row));
    ++*count;
    renumber_points_from(row + 1);

    fnd_point& point = fnd_points[row];
    init_fnd_point(&point);
    point.z = z;
    point.x = x;
    // The new row still holds no label, so labels are looked for among the others only.
    point.label[0] = '\0';
    char label[64];
    for (int32_t number = 1;; ++number) {
        std::snprintf(label, sizeof label, "%.20s%d", prefix ? prefix : "", number);
        if (!point_label_used(label, *count))
            break;
    }
    set_padded_text(point.label, label, label_size - 1);
    model_saved = 0;
    return row;
}

void clear_generated_points()
{
    fnd_plate_count = 0;
    fnd_mesh_built = 0;
    // Only the plates should name generated points. Anything else that does goes with its point
    // through the full delete, so that no reference is left on a removed point.
    std::vector<uint8_t> named(static_cast<size_t>(fnd_point_count) + 1, 0);
    for_each_fnd_point_reference([&named](int32_t& reference) {
        if (reference >= 1 && reference < static_cast<int32_t>(named.size()))
            named[static_cast<size_t>(reference)] = 1;
    });
    for (int32_t row = fnd_point_count - 1; row >= 0; --row)
        if (fnd_points[row].point_kind == fnd_point_kind_generated && named[static_cast<size_t>(row) + 1])
            delete_point_row(row);

    // The rest go in one pass; every reference moves to its point's new number.
    const int32_t before = fnd_point_count;
    std::vector<int32_t> new_number(static_cast<size_t>(before) + 1, 0);
    int32_t kept = 0;
    for (int32_t row = 0; row < before; ++row) {
        if (fnd_points[row].point_kind == fnd_point_kind_generated)
            continue;
        if (kept != row)
            fnd_points[kept] = fnd_points[row];
        new_number[static_cast<size_t>(row) + 1] = ++kept;
    }
    if (kept == before)
        return;
    for_each_fnd_point_reference([&new_number, before](int32_t& reference) {
        if (reference >= 1 && reference <= before)
            reference = new_number[static_cast<size_t>(reference)];
    });
    fnd_point_count = kept;
    model_saved = 0;
}
