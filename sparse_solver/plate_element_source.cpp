#include "sparse_solver/plate_element_source.h"

#include "analysis/fnd_member_axes.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "walls/wall_panel_mesh_plates.h"

#include <cstring>

namespace {

bool foundation_program() { return product_variant == 3; }

}  // namespace

const plate_record* plate_source_record(int32_t plate, int32_t panel)
{
    if (foundation_program())
        return plate >= 0 && plate < fnd_plate_count ? &fnd_plate_data[plate] : nullptr;
    if (panel < 0)
        return plate >= 0 && plate < plate_count ? &plate_data[plate] : nullptr;
    return wall_panel_plate(panel, plate);
}

void plate_joint_coordinates(int32_t joint, double xyz[3])
{
    xyz[0] = xyz[1] = xyz[2] = 0;
    if (foundation_program()) {
        if (joint < 1 || joint > fnd_point_count)
            return;
        xyz[0] = fnd_points[joint - 1].x * length_unit_factor;
        xyz[2] = fnd_points[joint - 1].z * length_unit_factor;
        return;
    }
    if (joint < 1 || joint > joint_count)
        return;
    const joint_record& j = joint_data[joint - 1];
    xyz[0] = j.x * length_unit_factor;
    xyz[1] = j.y * length_unit_factor;
    xyz[2] = j.z * length_unit_factor;
}

void plate_source_axes(int32_t plate, int32_t panel, int32_t kind, double x[3], double y[3],
                       double z[3])
{
    if (foundation_program()) {
        member_local_axes_by_type(plate, kind, x, y, z);
        return;
    }
    if (panel < 0)
        element_local_axes(plate, kind, x, y, z);
    else
        element_local_axes(panel, 7, x, y, z);
}

void report_plate_error(int32_t id, int32_t plate, int32_t panel)
{
    error_id = id;
    char label[label_size] = "";
    if (const plate_record* p = plate_source_record(plate, panel)) {
        std::memcpy(label, p->label, label_size - 1);
        label[label_size - 1] = 0;
        for (int i = label_size - 2; i >= 0 && label[i] == ' '; --i)
            label[i] = 0;
    }
    set_error_args(label, "");
}

void report_plate_shape_error(int32_t plate, int32_t panel)
{
    report_plate_error(foundation_program() ? 2192 : 2066, plate, panel);
}
