#include "analysis/fnd_point_loads.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_point_loads_geometry.h"
#include "analysis/solution_progress.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "floor/plan_polygon_predicates.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/polygon_engine.h"
#include "results/combination_factors.h"
#include "units/unit_factors.h"


#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

double* load_vector = nullptr;

namespace {

constexpr int32_t category_count = fnd_load_category_count;

// The points a load reaches, each with its share of the force, and the lever of horizontal
// forces above the mid-plane of what carries it.
struct load_spread {
    int32_t points[4];
    double shares[4];
    int32_t count;
    double lever;
};

double dimension_factor()
{
    return units_factors[factor_slot_dimensions];
}

// Height of the first pedestal standing on `point`, in dimension units; -1 when none.
double pedestal_height_at(int32_t point)
{
    for (int32_t r = 0; r < fnd_pedestal_count; ++r)
        if (fnd_pedestals[r].point == point)
            return fnd_pedestals[r].height;
    return -1.0;
}

double slab_lever(int32_t point)
{
    const double height = pedestal_height_at(point);
    if (height < 0.0)
        return 0.0;
    const fnd_point& p = fnd_points[point - 1];
    const int32_t slab = find_plan_item_at(plan_item_slab, p.z, p.x, plan_filter_all);
    const double half = slab >= 1 && slab <= fnd_slab_count ? fnd_slabs[slab - 1].thickness / 2 : 0.0;
    return (height + half) * dimension_factor();
}

// Whether (x, z) of `point` lies within the plan bounds of the corners, widened as the polygon
// test widens them; spares building the polygon of every far plate.
bool near_corners(const fnd_point& p, const int32_t* corners, int32_t n)
{
    double min_x = 1e300, max_x = -1e300, min_z = 1e300, max_z = -1e300;
    for (int32_t k = 0; k < n; ++k) {
        if (corners[k] < 1 || corners[k] > fnd_point_count)
            return false;
        const fnd_point& c = fnd_points[corners[k] - 1];
        min_x = std::fmin(min_x, c.z);
        max_x = std::fmax(max_x, c.z);
        min_z = std::fmin(min_z, c.x);
        max_z = std::fmax(max_z, c.x);
    }
    const double widen = 1e-4;
    return p.z >= min_x - widen && p.z <= max_x + widen && p.x >= min_z - widen && p.x <= max_z + widen;
}

// 1 when a plate carries the load, 0 when none does, -1 on cancel or error.
int32_t spread_on_plates(int32_t point, double force, load_spread* out)
{
    const fnd_point& p = fnd_points[point - 1];
    for (int32_t r = 0; r < fnd_plate_count; ++r) {
        if (r % 10 == 9) {
            step_solution_progress();
            if (progress().cancelled())
                return -1;
        }
        const plate_load_corners c = plate_corners_for_loads(r);
        if (!c.usable)
            continue;
        bool on_corner = false;
        for (int32_t k = c.triangle; k < 4; ++k)
            on_corner = on_corner || c.points[k] == point;
        if (on_corner) {
            *out = {{point}, {force}, 1, slab_lever(point)};
            return 1;
        }
        const int32_t n = c.triangle ? 3 : 4;
        if (!near_corners(p, c.points + c.triangle, n))
            continue;
        polygon_record* polygon = new_polygon("polygon pointers");
        make_plate_polygon(n, c.points + c.triangle, polygon);
        const int32_t inside =
            point_in_polygon(p.z, p.x, polygon, polygon_turn_flags(polygon), nullptr, nullptr);
        free_polygon(polygon);
        if (!inside)
            continue;
        load_spread s{};
        plate_point_load_shares(r, c.triangle, p.x, p.z, c.points, force, s.shares);
        if (error_id > 0)
            return -1;
        std::memcpy(s.points, c.points, sizeof s.points);
        s.count = 4;
        s.lever = slab_lever(point);
        *out = s;
        return 1;
    }
    return 0;
}

// The first point support at `point` whose definition lies in [first, first + count); its
// definition row counted from `first`, or -1.
int32_t support_definition_at(int32_t point, int32_t first, int32_t count)
{
    for (int32_t r = 0; r < fnd_point_support_count; ++r) {
        const fnd_point_support& s = fnd_point_supports[r];
        if (s.point == point && s.definition >= first && s.definition < first + count)
            return s.definition - first;
    }
    return -1;
}

bool spread_on_supports(int32_t point, double force, load_spread* out)
{
    const int32_t footings = fnd_footing_defs ? fnd_footing_def_count : 0;
    const int32_t piles = fnd_pile_defs ? fnd_pile_def_count : 0;
    const int32_t caps = fnd_pilecap_defs ? fnd_pilecap_def_count : 0;
    const int32_t footing = support_definition_at(point, 0, footings);
    if (footing >= 0) {
        *out = {{point}, {force}, 1, 0.0};
        footing_avg_half_size(footing, &out->lever);
        return true;
    }
    const int32_t cap = support_definition_at(point, footings + piles, caps);
    if (cap >= 0) {
        const pile_cap_def& d = fnd_pilecap_defs[cap];
        *out = {{point}, {force}, 1, (d.thickness / 2 + d.ped_height) * dimension_factor()};
        return true;
    }
    return false;
}

bool spread_on_beams(int32_t point, double force, std::vector<int32_t>& list, load_spread* out)
{
    const fnd_point& p = fnd_points[point - 1];
    const double h = pedestal_height_at(point);
    const double lever = h < 0.0 ? 0.0 : h * dimension_factor();
    for (int32_t r = 0; r < fnd_beam_count; ++r) {
        const fnd_beam& beam = fnd_beams[r];
        if (beam.start_point == beam.end_point || beam.start_point < 1 ||
            beam.start_point > fnd_point_count || beam.end_point < 1 || beam.end_point > fnd_point_count)
            continue;
        int32_t listed = 0;
        find_points_on_segment(3, beam.start_point, beam.end_point, fnd_point_count, list.data(),
                               (int32_t)list.size(), &listed, 0);
        for (int32_t k = 0; k < listed; ++k)
            if (list[k] == point) {
                *out = {{point}, {force}, 1, lever};
                return true;
            }
        for (int32_t k = 0; k + 1 < listed; ++k) {
            const fnd_point& a = fnd_points[list[k] - 1];
            const fnd_point& b = fnd_points[list[k + 1] - 1];
            const double d = distance_to_segment(p, a, b);
            if (d < 0.0 || d > 0.001)
                continue;
            const double to_a = std::hypot(p.x - a.x, p.z - a.z);
            const double to_b = std::hypot(p.x - b.x, p.z - b.z);
            const double share_a = force * to_b / (to_a + to_b);
            *out = {{list[k], list[k + 1]}, {share_a, force - share_a}, 2, lever};
            return true;
        }
    }
    return false;
}

void add_to_equation(int32_t point, int32_t direction, double value)
{
    const int32_t equation = fnd_nodedof[point - 1][direction];
    if (equation >= 1 && equation <= fnd_num_equations)
        load_vector[equation - 1] += value;
}

void apply_spread(const load_spread& s, int32_t code)
{
    static const char codes[] = "XYZxyz";
    const char* found = std::strchr(codes, code);
    if (!found || code == 0 || !fnd_nodedof || !load_vector)
        return;
    const int32_t direction = (int32_t)(found - codes);
    for (int32_t k = 0; k < s.count; ++k) {
        const int32_t q = s.points[k];
        if (q < 1 || q > fnd_point_count || s.shares[k] == 0.0)
            continue;
        add_to_equation(q, direction, code == 'Y' ? -s.shares[k] : s.shares[k]);
        if (code == 'X')
            add_to_equation(q, 5, -s.shares[k] * s.lever);
        else if (code == 'Z')
            add_to_equation(q, 3, s.shares[k] * s.lever);
    }
}

void warn_not_carried(int32_t row, int32_t point)
{
    char label[label_size + 1];
    std::memcpy(label, fnd_points[point - 1].label, label_size);
    label[label_size] = '\0';
    size_t n = std::strlen(label);
    while (n > 0 && label[n - 1] == ' ')
        label[--n] = '\0';
    const char* start = label;
    while (*start == ' ')
        ++start;
    char text[160];
    std::snprintf(text, sizeof text,
                  "Point load %d at point %s is not on a plate, footing, pile cap or beam and was not applied",
                  row + 1, start);
    add_warning_message(text);
}

// Spreads one load; false when the load step must stop (cancel or error).
bool place_load(int32_t row, double force, std::vector<int32_t>& list)
{
    const fnd_point_load& load = fnd_point_loads[row];
    const int32_t point = load.point;
    if (point < 1 || point > fnd_point_count)
        return true;
    load_spread s{};
    const int32_t on_plate = spread_on_plates(point, force, &s);
    if (on_plate < 0)
        return false;
    if (on_plate == 0 && !spread_on_supports(point, force, &s) &&
        !spread_on_beams(point, force, list, &s)) {
        warn_not_carried(row, point);
        return true;
    }
    apply_spread(s, load.direction);
    return true;
}

double unit_factor_of(int32_t code)
{
    const bool force = code == 'X' || code == 'Y' || code == 'Z';
    return units_factors[force ? factor_slot_forces : factor_slot_moments];
}

}  // namespace

void calc_point_loads()
{
    begin_solution_step("Calculate Point Loads...", fnd_plate_count / 10);
    double factors[category_count];
    fnd_combination_factors(current_combination, factors);
    std::vector<int32_t> list((size_t)fnd_point_count + 2);
    for (int32_t c = 0; c < category_count; ++c) {
        if (factors[c] == 0.0)
            continue;
        for (int32_t row = 0; row < fnd_point_load_count; ++row) {
            const fnd_point_load& load = fnd_point_loads[row];
            if (load.category != c)
                continue;
            const double force = factors[c] * load.magnitude * unit_factor_of(load.direction);
            if (!place_load(row, force, list))
                return;
        }
    }
}

void calc_point_loads_into(double* loads)
{
    load_vector = loads;
    calc_point_loads();
    load_vector = nullptr;
}
