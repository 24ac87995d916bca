#include "analysis/fnd_area_loads.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_load_vector.h"
#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/fnd_point_loads_geometry.h"
#include "analysis/solution_progress.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/polygon_boolean.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"


#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Signed area and centroid of one ring by the shoelace sums.
struct patch_moments {
    double area;
    double x;
    double z;
};

patch_moments moments_of(const polygon_record* polygon)
{
    double sum = 0.0, mx = 0.0, mz = 0.0;
    const polygon_vertex* v = polygon->ring;
    if (!v)
        return {0.0, 0.0, 0.0};
    do {
        const polygon_vertex* n = v->next;
        const double a = v->x * n->z - n->x * v->z;
        sum += a;
        mx += (v->x + n->x) * a;
        mz += (v->z + n->z) * a;
        v = n;
    } while (v && v != polygon->ring);
    const double area = sum / 2.0;
    if (std::fabs(area) < 1e-8)
        return {area, 0.0, 0.0};
    return {area, mx / (6.0 * area), mz / (6.0 * area)};
}

void add_to_y_equation(int32_t point, double value)
{
    if (point < 1 || point > fnd_point_count || !fnd_nodedof || !load_vector)
        return;
    const int32_t equation = fnd_nodedof[point - 1][1];
    if (equation >= 1 && equation <= fnd_num_equations)
        load_vector[equation - 1] += value;
}

// Loads the plate's corners with the patches of the chain from `head`; `force_per_area` is in
// force per square length unit, positive down. Returns the area loaded.
double load_patches(int32_t plate, const plate_load_corners& c, const polygon_record* head,
                    double force_per_area)
{
    double loaded = 0.0;
    for (const polygon_record* patch = head; patch; patch = patch->forward) {
        const patch_moments m = moments_of(patch);
        if (std::fabs(m.area) < 1e-8)
            break;
        double shares[4] = {0.0, 0.0, 0.0, 0.0};
        // Plan (x, z) are the global Z and X.
        plate_point_load_shares(plate, c.triangle, m.z, m.x, c.points, std::fabs(m.area), shares);
        for (int32_t k = c.triangle; k < 4; ++k)
            add_to_y_equation(c.points[k], -force_per_area * shares[k]);
        loaded += std::fabs(m.area);
    }
    return loaded;
}

// The overlap of the load outline with one plate, loaded onto its corners; the area loaded.
double load_plate(int32_t plate, polygon_record* outline, double force_per_area)
{
    const plate_load_corners c = plate_corners_for_loads(plate);
    if (!c.usable)
        return 0.0;
    polygon_record* polygon = new_polygon("polygon pointers");
    make_plate_polygon(c.triangle ? 3 : 4, c.points + c.triangle, polygon);
    working_polygon_a = polygon;
    working_polygon_b = outline;
    const int32_t code = polygon_boolean(2);
    working_polygon_a = working_polygon_b = nullptr;
    double loaded = 0.0;
    if (code == boolean_built)
        loaded = load_patches(plate, c, boolean_result_2, force_per_area);
    else if (code == boolean_b_inside_a || code == boolean_identical)
        loaded = load_patches(plate, c, outline, force_per_area);
    else if (code == boolean_a_inside_b)
        loaded = load_patches(plate, c, polygon, force_per_area);
    free_polygon_list(boolean_result_2);
    boolean_result_2 = nullptr;
    free_polygon(polygon);
    return loaded;
}

void warn_not_on_slab(const fnd_area_load& load)
{
    char label[label_size + 1];
    std::memcpy(label, load.label, label_size);
    label[label_size] = '\0';
    size_t n = std::strlen(label);
    while (n > 0 && label[n - 1] == ' ')
        label[--n] = '\0';
    const char* start = label;
    while (*start == ' ')
        ++start;
    char text[160];
    std::snprintf(text, sizeof text, "Area load %s is not on a slab and was not applied", start);
    add_warning_message(text);
}

// One area load over every plate; false on cancel.
bool apply_area_load(int32_t row, double factor)
{
    const fnd_area_load& load = fnd_area_loads[row];
    int32_t count = 0;
    polygon_record* outline = calc_soil(plan_item_area_load, &count, row, plan_filter_row);
    if (!outline)
        return true;
    // The outline forms a chain of one; the boolean operation takes it alone.
    polygon_record* rest = outline->forward;
    outline->forward = nullptr;
    free_polygon_list(rest);
    const double force_per_area =
        length_unit_factor * length_unit_factor * area_load_unit_factor * load.magnitude * factor;
    double loaded = 0.0;
    for (int32_t plate = 0; plate < fnd_plate_count; ++plate) {
        if (plate % 10 == 9) {
            progress().step();
            if (progress().cancelled()) {
                free_polygon(outline);
                return false;
            }
        }
        loaded += load_plate(plate, outline, force_per_area);
    }
    free_polygon(outline);
    if (loaded == 0.0)
        warn_not_on_slab(load);
    return true;
}

}  // namespace

void calc_area_loads()
{
    begin_solution_step("Calculate Area Loads...", fnd_plate_count / 10);
    double factors[fnd_load_category_count];
    fnd_combination_factors(current_combination, factors);
    for (int32_t c = 0; c < fnd_load_category_count; ++c) {
        if (factors[c] == 0.0)
            continue;
        for (int32_t row = 0; row < fnd_area_load_count; ++row) {
            const fnd_area_load& load = fnd_area_loads[row];
            if (load.category != c || std::fabs(load.magnitude) < 1e-8)
                continue;
            if (!apply_area_load(row, factors[c]))
                return;
        }
    }
}
