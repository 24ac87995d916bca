#include "analysis/fnd_self_weight.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "analysis/fnd_member_axes.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/fnd_point_loads_geometry.h"
#include "analysis/frame_fixed_end_actions.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "floor/plan_polygon_predicates.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/polygon_engine.h"
#include "model/section_lookup.h"
#include "model/table_basics.h"
#include "sections/shape_props.h"
#include "sparse_solver/member_load_helpers.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"
#include "model/pile_cap_geometry.h"
#include "model/plan_item_geometry.h"


#include <cmath>
#include <cstring>
#include <vector>

namespace {

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

void add_to_equation(int32_t point, int32_t direction, double value)
{
    if (!valid_point(point) || !fnd_nodedof || !load_vector)
        return;
    const int32_t equation = fnd_nodedof[point - 1][direction];
    if (equation >= 1 && equation <= fnd_num_equations)
        load_vector[equation - 1] += value;
}

// Unit weight (force per cubic inch) of material `index` of family `type`; 0 with error_id set
// when the material does not exist.
double unit_weight_of(int32_t type, int32_t index)
{
    material_props props{};
    get_material_props(nullptr, -1, index, type, &props);
    return props.unit_weight * density_unit_factor;
}

double shape_area(const char* name)
{
    section_props props{};
    int32_t type = 0, family = 0;
    get_shape_props(name, &type, &family, &props, 0.0);
    return type >= 0 ? props.area : 0.0;
}

// End actions (V1, V2, M1, M2) of a uniform load q over a whole span of one bending plane; a
// negative code is the mirror: its ends exchanged and its moments negated.
void plane_actions(int32_t code, double length, double q, double out[4])
{
    double a[4] = {0, 0, 0, 0};
    trapezoid_fixed_end_actions(code < 0 ? -code : code, length, q, q, 0, length, a);
    if (code < 0) {
        out[0] = a[1], out[1] = a[0], out[2] = -a[3], out[3] = -a[2];
        return;
    }
    std::memcpy(out, a, sizeof a);
}

}  // namespace

bool beam_segment_weight_actions(const double axes[3][3], double length, double weight_y,
                                 int32_t release_bits, double actions[12])
{
    for (int32_t k = 0; k < 12; ++k)
        actions[k] = 0;
    int32_t code_y = 0, code_z = 0;
    split_release_codes(release_bits, &code_y, &code_z);
    if (code_y == end_condition_unsupported || code_z == end_condition_unsupported)
        return false;
    // Local components of the load per length.
    const double qx = axes[0][1] * weight_y, qy = axes[1][1] * weight_y, qz = axes[2][1] * weight_y;
    double axial[2], in_y[4], in_z[4];
    trapezoid_moment_terms(length, qx, qx, 0, length, axial);
    plane_actions(code_y, length, qy, in_y);
    plane_actions(code_z, length, qz, in_z);
    // x-y plane: shear along y, moment about z. x-z plane: shear along z, and a load along +z
    // turns the member about -y.
    const double local[12] = {axial[0], in_y[0], in_z[0], 0, -in_z[2], in_y[2],
                              axial[1], in_y[1], in_z[1], 0, -in_z[3], in_y[3]};
    for (int32_t block = 0; block < 4; ++block)
        for (int32_t g = 0; g < 3; ++g) {
            double sum = 0;
            for (int32_t m = 0; m < 3; ++m)
                sum += axes[m][g] * local[block * 3 + m];
            actions[block * 3 + g] = sum;
        }
    return true;
}

void beam_self_weight_loads()
{
    const double gy = gravity_factors[1];
    if (gravity_factors[0] == 0 && gy == 0 && gravity_factors[2] == 0)
        return;
    beam_point_lists lists;
    for (int32_t row = 0; row < fnd_beam_count; ++row) {
        const fnd_beam& beam = fnd_beams[row];
        const double area = shape_area(beam.shape);
        const double w = area > 0 ? unit_weight_of(beam.material_type, beam.material) * area : 0.0;
        if (error_id)
            return;
        double axes[3][3];
        member_local_axes_by_type(row, axes_kind_beam, axes[0], axes[1], axes[2]);
        const int32_t listed = lists.list(row);
        if (error_id)
            return;
        for (int32_t s = 0; s + 1 < listed; ++s) {
            const int32_t p = lists.points[s], q = lists.points[s + 1];
            if (!valid_point(p) || !valid_point(q))
                continue;
            const fnd_point& a = fnd_points[p - 1];
            const fnd_point& b = fnd_points[q - 1];
            const double length = std::hypot(a.z - b.z, a.x - b.x) * length_unit_factor;
            double actions[12];
            // Foundation beams carry no end releases.
            if (!beam_segment_weight_actions(axes, length, gy * w, 0, actions)) {
                error_id = unstable_release_error;
                set_error_args(beam.label, beam.label);
                return;
            }
            for (int32_t d = 0; d < 6; ++d) {
                add_to_equation(p, d, actions[d]);
                add_to_equation(q, d, actions[6 + d]);
            }
        }
    }
}

namespace {

// 1 when a plate takes the force at `point`, 0 when none does, -1 on cancel or error.
int32_t pedestal_on_plates(int32_t point, double force)
{
    const fnd_point& p = fnd_points[point - 1];
    for (int32_t r = 0; r < fnd_plate_count; ++r) {
        if (r % 10 == 9) {
            progress().step();
            if (progress().cancelled())
                return -1;
        }
        const plate_load_corners c = plate_corners_for_loads(r);
        if (!c.usable)
            continue;
        for (int32_t k = c.triangle; k < 4; ++k)
            if (c.points[k] == point) {
                add_to_equation(point, 1, force);
                return 1;
            }
        const int32_t n = c.triangle ? 3 : 4;
        bool corners_valid = true;
        for (int32_t k = c.triangle; k < 4; ++k)
            corners_valid = corners_valid && valid_point(c.points[k]);
        if (!corners_valid)
            continue;
        polygon_record* polygon = new_polygon("polygon pointers");
        make_plate_polygon(n, c.points + c.triangle, polygon);
        const int32_t inside =
            point_in_polygon(p.z, p.x, polygon, polygon_turn_flags(polygon), nullptr, nullptr);
        free_polygon(polygon);
        if (!inside)
            continue;
        double shares[4] = {0, 0, 0, 0};
        plate_point_load_shares(r, c.triangle, p.x, p.z, c.points, force, shares);
        if (error_id)
            return -1;
        for (int32_t k = c.triangle; k < 4; ++k)
            add_to_equation(c.points[k], 1, shares[k]);
        return 1;
    }
    return 0;
}

// The force at `point` onto the first beam that the point lies on, split by the lever rule
// between the ends of the segment holding it. False when no beam takes it.
bool pedestal_on_beams(int32_t point, double force)
{
    const fnd_point& p = fnd_points[point - 1];
    beam_point_lists lists;
    for (int32_t r = 0; r < fnd_beam_count; ++r) {
        const fnd_beam& beam = fnd_beams[r];
        if (beam.start_point == beam.end_point)
            continue;
        const int32_t listed = lists.list(r);
        for (int32_t k = 0; k < listed; ++k)
            if (lists.points[k] == point) {
                add_to_equation(point, 1, force);
                return true;
            }
        for (int32_t k = 0; k + 1 < listed; ++k) {
            const int32_t ia = lists.points[k], ib = lists.points[k + 1];
            if (!valid_point(ia) || !valid_point(ib))
                continue;
            const fnd_point& a = fnd_points[ia - 1];
            const fnd_point& b = fnd_points[ib - 1];
            const double d = distance_to_segment(p, a, b);
            if (d < 0.0 || d > 0.001)
                continue;
            const double to_a = std::hypot(p.x - a.x, p.z - a.z);
            const double to_b = std::hypot(p.x - b.x, p.z - b.z);
            add_to_equation(ia, 1, force * to_b / (to_a + to_b));
            add_to_equation(ib, 1, force * to_a / (to_a + to_b));
            return true;
        }
    }
    return false;
}

// Shoelace area of a plan polygon.
double plan_area(const double* first, const double* second, int32_t count)
{
    double twice = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t n = (k + 1) % count;
        twice += first[k] * second[n] - first[n] * second[k];
    }
    return std::fabs(twice) / 2;
}

}  // namespace

void pedestal_self_weight_loads()
{
    const double gy = gravity_factors[1];
    for (int32_t row = 0; row < fnd_pedestal_count; ++row) {
        const fnd_pedestal& ped = fnd_pedestals[row];
        if (!valid_point(ped.point))
            continue;
        const double gamma = unit_weight_of(material_concrete, ped.material);
        if (error_id)
            return;
        const double weight =
            ped.height * units_factors[factor_slot_dimensions] * shape_area(ped.shape) * gamma * gy;
        const int32_t on_plate = pedestal_on_plates(ped.point, weight);
        if (on_plate < 0)
            return;
        if (on_plate == 0)
            pedestal_on_beams(ped.point, weight);
    }
}

double pile_cap_weight(double area, double t, double b, double c, double h, double gamma, double q,
                       double g)
{
    const double covered = h > 1e-8 ? area - b * c : area;
    return area * t * gamma * g + b * c * h * gamma * g + (covered > 0 ? covered : 0.0) * q * g;
}

void pile_cap_self_weight_loads()
{
    if (!fnd_pilecap_defs)
        return;
    const int32_t first_cap = (fnd_footing_defs ? fnd_footing_def_count : 0) +
                              (fnd_pile_defs ? fnd_pile_def_count : 0);
    const double dim = units_factors[factor_slot_dimensions];
    const double g = gravity_factors[1];
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& support = fnd_point_supports[s];
        const int32_t cap = support.definition - first_cap;
        if (support.definition < first_cap || cap >= fnd_pilecap_def_count || !valid_point(support.point))
            continue;
        const pile_cap_def& def = fnd_pilecap_defs[cap];
        const double gamma = unit_weight_of(material_concrete, def.material);
        if (error_id)
            return;
        double cap_x[pile_cap_corner_capacity], cap_z[pile_cap_corner_capacity];
        double pile_x[pile_cap_corner_capacity], pile_z[pile_cap_corner_capacity];
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(cap, support.point, s, cap_z, cap_x, nullptr, nullptr, nullptr, nullptr, &corners, pile_z,
                          pile_x, &piles, 1);
        if (corners < 0 || corners > pile_cap_corner_capacity)
            corners = 0;
        const double area = corners >= 3 ? plan_area(cap_x, cap_z, corners) * length_unit_factor * length_unit_factor : 0.0;
        const double weight =
            pile_cap_weight(area, def.thickness * dim, def.ped_x * dim, def.ped_z * dim,
                            def.ped_height * dim, gamma, def.overburden * area_load_unit_factor, g);
        add_to_equation(support.point, 1, weight);
    }
}
