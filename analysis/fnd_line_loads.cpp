#include "analysis/fnd_line_loads.h"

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
#include "floor/plan_polygon_predicates.h"
#include "floor/plan_segment_geometry.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"


#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double tol = 0.001;
constexpr int32_t unable_to_distribute_error = 2166;  // "Unable to distribute line load in plate %s."

// A plan point: first and second stored coordinates of a foundation point (global Z, X).
struct plan_point {
    double x, z;
};

plan_point plan_of(int32_t number)
{
    const fnd_point& p = fnd_points[number - 1];
    return {p.z, p.x};
}

double distance(const plan_point& a, const plan_point& b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

bool on_segment(const plan_point& a, const plan_point& b, const plan_point& p)
{
    return segments_intersect(a.x, a.z, b.x, b.z, p.x, p.z, tol) != 0;
}

// The load being placed: ends, length and factored intensities (kip per inch).
struct line_load {
    plan_point s, e;
    double length;
    double w1, w2;
    double length_factor;
    double at(const plan_point& p) const { return w1 + (w2 - w1) * distance(s, p) / length; }
};

void add_vertical(int32_t point, double force)
{
    if (!fnd_nodedof || !load_vector || point < 1 || point > fnd_point_count)
        return;
    const int32_t equation = fnd_nodedof[point - 1][1];
    if (equation >= 1 && equation <= fnd_num_equations)
        load_vector[equation - 1] -= force;
}

// Forces of one beam segment (a, b) of length d off the slabs, into fa and fb; false when the
// load does not reach the segment.
bool beam_segment_forces(const line_load& load, const plan_point& a, const plan_point& b, double d,
                         double* fa, double* fb)
{
    const bool a_on = on_segment(load.s, load.e, a), b_on = on_segment(load.s, load.e, b);
    const double lf = load.length_factor;
    if (a_on && b_on) {
        const double wa = load.at(a), wb = load.at(b);
        const double f = (wa + wb) / 2 * d * lf;
        if (f == 0.0)
            return true;
        // Distance of the resultant of the trapezoid from a.
        const double t = (wa - wb) * d / 2;
        const double e = (t * d / 3 + wb * d * d / 2) / (wb * d + t);
        *fa += f * (d - e) / d;
        *fb += f * e / d;
        return true;
    }
    if (on_segment(a, b, load.s) && on_segment(a, b, load.e)) {
        const double f = (load.w1 + load.w2) / 2 * load.length * lf;
        *fa += f / 2;
        *fb += f / 2;
        return true;
    }
    if (!a_on && !b_on)
        return false;
    bool reached = false;
    for (const plan_point& x : {load.s, load.e}) {
        if (!on_segment(a, b, x))
            continue;
        reached = true;
        const double n = distance(a_on ? a : b, x);
        const double f = (load.w1 + load.w2) / 2 * n * lf;
        const double near = f * (d - n / 2) / d, far = f * (n / 2) / d;
        *fa += a_on ? near : far;
        *fb += a_on ? far : near;
    }
    return reached;
}

// The beam part of one load: statics of each beam segment that runs along it outside the
// slabs. True when some segment carried the load.
bool load_beams(const line_load& load, std::vector<int32_t>& list, std::vector<double>& forces)
{
    bool carried = false;
    for (int32_t r = 0; r < fnd_beam_count; ++r) {
        const fnd_beam& beam = fnd_beams[r];
        const int32_t i = beam.start_point, j = beam.end_point;
        if (i == j || i < 1 || i > fnd_point_count || j < 1 || j > fnd_point_count)
            continue;
        const plan_point pi = plan_of(i), pj = plan_of(j);
        double x, z;
        const uint32_t bits = segment_intersection(pi.x, pi.z, pj.x, pj.z, load.s.x, load.s.z,
                                                   load.e.x, load.e.z, tol, &x, &z);
        if (!(bits & seg_collinear) || !(bits & seg_collinear_overlap))
            continue;
        int32_t listed = 0;
        find_points_on_segment(3, i, j, fnd_point_count, list.data(), (int32_t)list.size(), &listed, 0);
        forces.assign((size_t)listed, 0.0);
        for (int32_t k = 0; k + 1 < listed; ++k) {
            const plan_point a = plan_of(list[k]), b = plan_of(list[k + 1]);
            const double d = distance(a, b);
            const plan_point m = {(a.x + b.x) / 2, (a.z + b.z) / 2};
            if (d <= 0.0 || find_plan_item_at(plan_item_slab, m.x, m.z, plan_filter_all) >= 1)
                continue;
            if (beam_segment_forces(load, a, b, d, &forces[(size_t)k], &forces[(size_t)k + 1]))
                carried = true;
        }
        for (int32_t k = 0; k < listed; ++k)
            add_vertical(list[k], forces[(size_t)k]);
    }
    return carried;
}

struct meet_point {
    int32_t number;  // -1 for a point that is no model point
    plan_point at;
};

void add_meet(std::vector<meet_point>& points, int32_t number, const plan_point& at)
{
    for (const meet_point& p : points)
        if (distance(p.at, at) < tol)
            return;
    points.push_back({number, at});
}

// Where the load meets the edges of the plate whose corners are `corners` (n of them).
std::vector<meet_point> edge_meetings(const line_load& load, const int32_t* corners, int32_t n)
{
    std::vector<meet_point> points;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t from = corners[k], to = corners[(k + 1) % n];
        const plan_point p = plan_of(from), q = plan_of(to);
        double x, z;
        const uint32_t bits = segment_intersection(p.x, p.z, q.x, q.z, load.s.x, load.s.z,
                                                   load.e.x, load.e.z, tol, &x, &z);
        if (bits & seg_collinear) {
            if (!(bits & seg_collinear_overlap))
                continue;
            if (!(bits & (seg_p1_beyond_p3 | seg_p1_beyond_p4)))
                add_meet(points, from, p);
            if (!(bits & (seg_p2_beyond_p3 | seg_p2_beyond_p4)))
                add_meet(points, to, q);
            if (!(bits & (seg_p3_beyond_p1 | seg_p3_beyond_p2)))
                add_meet(points, -1, load.s);
            if (!(bits & (seg_p4_beyond_p1 | seg_p4_beyond_p2)))
                add_meet(points, -1, load.e);
            continue;
        }
        if (!(bits & (seg_proper_crossing | seg_t_junction | seg_two_ends_on_lines)))
            continue;
        const plan_point hit = {x, z};
        if (distance(hit, p) <= tol)
            add_meet(points, from, p);
        else if (distance(hit, q) <= tol)
            add_meet(points, to, q);
        else
            add_meet(points, -1, hit);
    }
    return points;
}

// Adds the load's ends that lie strictly inside the plate until two points are known.
void add_inner_ends(const line_load& load, const int32_t* corners, int32_t n,
                    std::vector<meet_point>& points)
{
    polygon_record* polygon = new_polygon("polygon pointers");
    make_plate_polygon(n, corners, polygon);
    const int32_t turn = polygon_turn_flags(polygon);
    for (const plan_point& end : {load.s, load.e}) {
        if (points.size() >= 2)
            break;
        bool known = false;
        for (const meet_point& p : points)
            known = known || (std::fabs(p.at.x - end.x) < tol && std::fabs(p.at.z - end.z) < tol);
        int32_t on_edge = 0;
        if (!known && point_in_polygon(end.x, end.z, polygon, turn, nullptr, &on_edge) && !on_edge)
            points.push_back({-1, end});
    }
    free_polygon(polygon);
}

struct piece {
    plan_point a, b;
};

bool same_piece(const piece& p, const plan_point& a, const plan_point& b)
{
    auto same = [](const plan_point& u, const plan_point& v) {
        return std::fabs(u.x - v.x) < tol && std::fabs(u.z - v.z) < tol;
    };
    return (same(p.a, a) && same(p.b, b)) || (same(p.a, b) && same(p.b, a));
}

// Lumps the piece P1-P2 into three point forces and spreads them to the plate's corners.
void load_piece(const line_load& load, int32_t plate, const plate_load_corners& c,
                const plan_point& p1, const plan_point& p2)
{
    const double wa = load.at(p1), wb = load.at(p2);
    const double h = std::fabs(distance(load.s, p2) - distance(load.s, p1)) / 2;
    const double lf = load.length_factor;
    const double f[3] = {(wa + (wb - wa) / 8) * h * lf / 2, (wa + wb) / 2 * h * lf,
                         (wb + (wa - wb) / 8) * h * lf / 2};
    const plan_point at[3] = {p1, {(p1.x + p2.x) / 2, (p1.z + p2.z) / 2}, p2};
    double sums[4] = {0, 0, 0, 0};
    for (int32_t k = 0; k < 3; ++k) {
        double shares[4] = {0, 0, 0, 0};
        // The shares take global (X, Z): the second and first plan coordinates.
        plate_point_load_shares(plate, c.triangle, at[k].z, at[k].x, c.points, f[k], shares);
        for (int32_t m = 0; m < 4; ++m)
            sums[m] += shares[m];
    }
    for (int32_t m = c.triangle; m < 4; ++m)
        add_vertical(c.points[m], sums[m]);
}

void report_unable(int32_t plate)
{
    char label[label_size];
    std::memcpy(label, fnd_plate_data[plate].label, label_size - 1);
    label[label_size - 1] = '\0';
    for (int32_t i = label_size - 2; i >= 0 && label[i] == ' '; --i)
        label[i] = '\0';
    error_id = unable_to_distribute_error;
    set_error_args(label, "");
    progress().pending_error();
    error_id = 0;
}

// The plate part of one load: one piece per plate it crosses. 1 when a piece was loaded, 0 when
// none, -1 on cancel.
int32_t load_plates(const line_load& load)
{
    std::vector<piece> applied;
    int32_t loaded = 0;
    for (int32_t r = 0; r < fnd_plate_count; ++r) {
        if (r % 10 == 9) {
            step_solution_progress();
            if (progress().cancelled())
                return -1;
        }
        const plate_load_corners c = plate_corners_for_loads(r);
        if (!c.usable)
            continue;
        const int32_t n = c.triangle ? 3 : 4;
        const int32_t* corners = c.points + c.triangle;
        std::vector<meet_point> points = edge_meetings(load, corners, n);
        if (points.size() > 2) {
            report_unable(r);
            continue;
        }
        if (points.size() < 2)
            add_inner_ends(load, corners, n, points);
        if (points.size() != 2)
            continue;
        bool done = false;
        for (const piece& p : applied)
            done = done || same_piece(p, points[0].at, points[1].at);
        if (done)
            continue;
        applied.push_back({points[0].at, points[1].at});
        load_piece(load, r, c, points[0].at, points[1].at);
        loaded = 1;
    }
    return loaded;
}

void trimmed_point_label(int32_t number, char* out, size_t size)
{
    const char* label = fnd_points[number - 1].label;
    size_t end = strnlen(label, label_size);
    while (end > 0 && label[end - 1] == ' ')
        --end;
    size_t start = 0;
    while (start < end && label[start] == ' ')
        ++start;
    const size_t length = end - start < size - 1 ? end - start : size - 1;
    std::memcpy(out, label + start, length);
    out[length] = '\0';
}

void warn_not_carried(int32_t row, const fnd_line_load& load)
{
    char from[label_size], to[label_size], text[200];
    trimmed_point_label(load.start_point, from, sizeof from);
    trimmed_point_label(load.end_point, to, sizeof to);
    std::snprintf(text, sizeof text,
                  "Line load %d from point %s to point %s is not on a slab or beam and was not applied",
                  row + 1, from, to);
    add_warning_message(text);
}

}  // namespace

void calc_line_loads()
{
    begin_solution_step("Calculate Line Loads...", fnd_plate_count / 10);
    double factors[fnd_load_category_count];
    fnd_combination_factors(current_combination, factors);
    std::vector<int32_t> list((size_t)fnd_point_count + 2);
    std::vector<double> forces;
    for (int32_t c = 0; c < fnd_load_category_count; ++c) {
        if (factors[c] == 0.0)
            continue;
        for (int32_t row = 0; row < fnd_line_load_count; ++row) {
            const fnd_line_load& l = fnd_line_loads[row];
            if (l.category != c || l.start_point == l.end_point || l.start_point < 1 ||
                l.start_point > fnd_point_count || l.end_point < 1 || l.end_point > fnd_point_count)
                continue;
            line_load load{};
            load.s = plan_of(l.start_point);
            load.e = plan_of(l.end_point);
            load.length = distance(load.s, load.e);
            if (load.length <= 0.0)
                continue;
            const double f = factors[c] * units_factors[factor_slot_linear_forces];
            load.w1 = l.start_magnitude * f;
            load.w2 = l.end_magnitude * f;
            load.length_factor = length_unit_factor;
            const bool on_beam = load_beams(load, list, forces);
            const int32_t on_plate = load_plates(load);
            if (on_plate < 0)
                return;
            if (!on_beam && on_plate == 0)
                warn_not_carried(row, l);
        }
    }
}
