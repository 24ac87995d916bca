#include "files/fnd_point_insert.h"

#include <cstdio>
#include <cstring>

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
    for (int32_t row = fnd_point_count - 1; row >= 0; --row)
        if (fnd_points[row].point_kind == fnd_point_kind_generated)
            delete_point_row(row);
    fnd_mesh_built = 0;
}
