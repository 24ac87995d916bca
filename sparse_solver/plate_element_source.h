// Where a shell element's record, corners and axes come from: the foundation mesh, the frame
// programs' plate table or a wall panel's own plates.
#pragma once

#include <cstdint>

#include "model/frame_tables.h"

// The plate record, null when the row lies outside its table.
const plate_record* plate_source_record(int32_t plate, int32_t panel);
// Global coordinates (in inches) of joint `joint` (from 1) of the plate's table.
void plate_joint_coordinates(int32_t joint, double xyz[3]);
// Local axes of the plate: kind 2 quadrilateral, 3 triangle.
void plate_source_axes(int32_t plate, int32_t panel, int32_t kind, double x[3], double y[3],
                       double z[3]);
// Sets the error of a plate whose mapping is degenerate at an integration point.
void report_plate_shape_error(int32_t plate, int32_t panel);
// Sets error_id to `id` and the plate's label as the first insertion text.
void report_plate_error(int32_t id, int32_t plate, int32_t panel);
