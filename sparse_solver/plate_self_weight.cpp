#include "sparse_solver/plate_self_weight.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_point_loads.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "model/wall_tables.h"
#include "settings/global_params.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/plate_element_source.h"
#include "units/unit_factors.h"
#include "walls/wall_panel_geometry.h"
#include "walls/wall_panel_mesh_plates.h"

#include <cmath>

double gravity_factors[3] = {0.0, 0.0, 0.0};
int32_t seismic_weight_gathering = 0;

void add_to_story_weight(double, int32_t, int32_t) {}

namespace {

constexpr int32_t active_bit = 0x02;

bool foundation_program()
{
    return product_variant == 3;
}

// A plate's joints in element node order (B, A, D, C, or A, A, C, B for a triangle).
struct element_corners {
    int32_t joints[4];
    int32_t triangle;
};

// False with error 1200 set when two corners that must differ coincide.
bool read_corners(const plate_record& rec, int32_t plate, int32_t panel, element_corners* c)
{
    const int32_t a = rec.corners[0], b = rec.corners[1], cc = rec.corners[2];
    int32_t d = rec.corners[3];
    if (b == a || b == d || b == cc || a == cc) {
        report_plate_error(1200, plate, panel);
        return false;
    }
    if (d == 0)
        d = cc;
    c->triangle = d == cc || d == a;
    const int32_t quad[4] = {b, a, d, cc};
    const int32_t tri[4] = {a, a, cc, b};
    for (int32_t i = 0; i < 4; ++i)
        c->joints[i] = c->triangle ? tri[i] : quad[i];
    return true;
}

// Local in-plane corner coordinates, measured from node 3; false with error 2068 set when a
// corner lies more than 0.1 off the plate's plane.
bool local_corners(int32_t plate, int32_t panel, const element_corners& c, double x[4], double y[4])
{
    double axes[3][3];
    plate_source_axes(plate, panel, c.triangle ? 3 : 2, axes[0], axes[1], axes[2]);
    double origin[3];
    plate_joint_coordinates(c.joints[2], origin);
    bool flat = true;
    for (int32_t i = 0; i < 4; ++i) {
        double p[3];
        plate_joint_coordinates(c.joints[i], p);
        double local[3];
        for (int32_t k = 0; k < 3; ++k)
            local[k] = (p[0] - origin[0]) * axes[k][0] + (p[1] - origin[1]) * axes[k][1] +
                       (p[2] - origin[2]) * axes[k][2];
        flat = flat && local[2] * local[2] <= 0.01;
        x[i] = local[0];
        y[i] = local[1];
    }
    if (!flat)
        report_plate_error(2068, plate, panel);
    return flat;
}

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// Copies the plate label into the error texts after the area routine failed.
void label_area_error(int32_t plate, int32_t panel)
{
    if (error_id > 0)
        report_plate_error(error_id, plate, panel);
}

// Weight per area (kip per square inch) of a plate-table plate.
double plate_weight_per_area(const plate_record& rec)
{
    material_props props{};
    get_material_props(nullptr, 0, rec.material, rec.material_type, &props);
    return rec.thickness * section_dimension_factor * props.unit_weight * density_unit_factor;
}

// Weight per area of a wall-panel plate. Block and grout patterns of masonry are not built yet:
// such a wall weighs as its plate thickness times the material's density.
double panel_plate_weight_per_area(const wall_panel_record& wall, const plate_record& rec)
{
    double w = 0.0;
    if (rec.material_type != material_wood)
        w = plate_weight_per_area(rec);
    if (wall.material_type == material_masonry && wall.region_count > 0 && mat_masonry_data &&
        wall.material_index >= 0 && wall.material_index < mat_masonry_count) {
        const masonry_material& m = mat_masonry_data[wall.material_index];
        w = rec.thickness * section_dimension_factor * m.weight_density * density_unit_factor;
    } else if (wall.material_type == material_wood) {
        error_id = 0;
        material_props props{};
        get_material_props(nullptr, 0, wall.material_index, material_wood, &props);
        w = wall.thickness * section_dimension_factor * props.unit_weight * density_unit_factor;
    }
    return w;
}

void corner_forces(const double shares[4], double w, double forces[24])
{
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t k = 0; k < 6; ++k)
            forces[6 * i + k] = k < 3 ? shares[i] * w * gravity_factors[k] : 0.0;
}

void add_to_load_vector(const element_corners& c, const double forces[24])
{
    int32_t(*table)[6] = foundation_program() ? fnd_nodedof : dof_table;
    const int32_t equations = foundation_program() ? fnd_num_equations : equation_count;
    if (!table || !load_vector)
        return;
    const int32_t joints = foundation_program() ? fnd_point_count : joint_count;
    for (int32_t i = c.triangle; i < 4; ++i) {
        if (c.joints[i] < 1 || c.joints[i] > joints)
            continue;
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t e = table[c.joints[i] - 1][k];
            if (e >= 1 && e <= equations)
                load_vector[e - 1] += forces[6 * i + k];
        }
    }
}

void add_to_story_weights(const element_corners& c, const double shares[4], double w)
{
    const int32_t axis = global_params.vertical_axis;
    if (axis < 1 || axis > 3)
        return;
    for (int32_t i = c.triangle; i < 4; ++i)
        add_to_story_weight(shares[i] * w * gravity_factors[axis - 1], c.joints[i], 0);
}

void subtract(const double forces[24], double* element_forces)
{
    for (int32_t i = 0; i < 24; ++i)
        element_forces[i] -= forces[i];
}

// One plate of the plate table; false when the routine must return (an error, or the single
// plate was done).
bool table_plate(int32_t plate, double* element_forces)
{
    const plate_record* rec = plate_source_record(plate, -1);
    if (!rec || !(rec->plate_flags & active_bit))
        return true;
    element_corners c{};
    double x[4], y[4], shares[4];
    if (!read_corners(*rec, plate, -1, &c) || !local_corners(plate, -1, c, x, y))
        return false;
    triangle_centroid_area(x, y, c.triangle, shares);
    if (error_id > 0) {
        label_area_error(plate, -1);
        return false;
    }
    const double w = plate_weight_per_area(*rec);
    double forces[24];
    corner_forces(shares, w, forces);
    if (element_forces) {
        subtract(forces, element_forces);
        return false;
    }
    if (seismic_weight_gathering)
        add_to_story_weights(c, shares, w);
    else
        add_to_load_vector(c, forces);
    return true;
}

// Plate `plate` of wall panel `panel`; false when the routine must return.
bool panel_plate(int32_t panel, int32_t plate, double* element_forces)
{
    const plate_record* rec = wall_panel_plate(panel, plate);
    if (!rec)
        return true;
    element_corners c{};
    double x[4] = {}, y[4] = {}, shares[4];
    if (!read_corners(*rec, plate, panel, &c))
        return false;
    // A panel plate off the plane is reported and still loaded.
    local_corners(plate, panel, c, x, y);
    const int32_t pending = error_id;
    error_id = 0;
    triangle_centroid_area(x, y, c.triangle, shares);
    if (error_id > 0)
        label_area_error(plate, panel);
    else
        error_id = pending;
    const double w = panel_plate_weight_per_area(wallPanel[panel], *rec);
    double forces[24];
    corner_forces(shares, w, forces);
    if (element_forces) {
        subtract(forces, element_forces);
        return false;
    }
    add_to_load_vector(c, forces);
    return true;
}

void wall_panel_plates(int32_t plate, int32_t panel, double* element_forces)
{
    if (!wallPanel)
        return;
    for (int32_t p = 0; p < wall_panel_count; ++p) {
        const wall_panel_record& wall = wallPanel[p];
        if (panel >= 0 && p != panel)
            continue;
        if (wall_panel_inactive(p) || !(wall.activity_flags & active_bit) || wall.mesh_plate_count < 1)
            continue;
        for (int32_t k = 0; k < wall.mesh_plate_count; ++k) {
            if (plate >= 0 && k != plate)
                continue;
            if (!panel_plate(p, k, element_forces))
                return;
        }
    }
}

}  // namespace

void triangle_centroid_area(const double x[4], const double y[4], int32_t triangle,
                            double shares[4])
{
    for (int32_t i = 0; i < 4; ++i)
        shares[i] = 0.0;
    const int32_t first = triangle ? 1 : 0;
    const int32_t n = 4 - first;
    double gx = 0.0, gy = 0.0, area = 0.0;
    for (int32_t i = first; i < 4; ++i) {
        gx += x[i] / n;
        gy += y[i] / n;
        const int32_t j = i == 3 ? first : i + 1;
        area += cross(x[i], y[i], x[j], y[j]) / 2;
    }
    area = std::fabs(area);
    // Each corner takes half of the triangles that its two edges make with the centre point;
    // for a triangle that is a third of the area.
    double sum = 0.0;
    for (int32_t i = first; i < 4; ++i) {
        const int32_t next = i == 3 ? first : i + 1;
        const int32_t prev = i == first ? 3 : i - 1;
        const double t_next = cross(x[next] - x[i], y[next] - y[i], gx - x[i], gy - y[i]) / 2;
        const double t_prev = cross(x[i] - x[prev], y[i] - y[prev], gx - x[prev], gy - y[prev]) / 2;
        shares[i] = std::fabs(t_next + t_prev) / 2;
        sum += shares[i];
    }
    if (area <= 1e-10 || std::fabs(sum - area) > 0.01 * area) {
        for (int32_t i = 0; i < 4; ++i)
            shares[i] = 0.0;
        error_id = foundation_program() ? 2192 : 2066;
    }
}

void plate_self_weight_loads(int32_t plate, int32_t panel, double* element_forces)
{
    if (gravity_factors[0] == 0.0 && gravity_factors[1] == 0.0 && gravity_factors[2] == 0.0)
        return;
    double* single = plate >= 0 ? element_forces : nullptr;
    if (plate >= 0 && !single)
        return;
    if (panel < 0) {
        const int32_t count = foundation_program() ? fnd_plate_count : plate_count;
        for (int32_t r = plate >= 0 ? plate : 0; r < count; ++r)
            if (!table_plate(r, single) || plate >= 0)
                return;
    }
    if (foundation_program() || (plate >= 0 && panel < 0))
        return;
    wall_panel_plates(plate, panel, single);
}
