#include "sparse_solver/member_section_forces.h"

#include "core/error_state.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "sections/shape_props.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <algorithm>

namespace {

constexpr int32_t last_basic_case = 1000;
constexpr double reach_tolerance = 0.001;

// Local components (x, y, z, torque) of a load of one unit along `code`: global 'X', 'Y', 'Z',
// local 'x', 'y', 'z', or the torque code. False for a code that carries nothing here.
bool unit_components(int32_t code, const double axes[3][3], double c[4])
{
    c[0] = c[1] = c[2] = c[3] = 0;
    if (code >= 'X' && code <= 'Z') {
        for (int32_t m = 0; m < 3; ++m)
            c[m] = axes[m][code - 'X'];
        return true;
    }
    if (code >= 'x' && code <= 'z') {
        c[code - 'x'] = 1;
        return true;
    }
    if (code == distributed_torque_code) {
        c[3] = 1;
        return true;
    }
    return false;
}

// Unit factor of a distributed load of direction `code` to force or moment per inch.
double per_length_factor(int32_t code)
{
    if (code > 124)
        return units_factors[factor_slot_moments] / length_unit_factor;
    return units_factors[factor_slot_linear_forces];
}

// A position as stored (current length unit, or minus a percentage of the full length) in
// inches from the I end of the full length.
double stored_position(const member_section_span& span, double position)
{
    if (position < 0)
        return -position / 100 * (span.clear_length + span.i_offset + span.j_offset);
    return position * length_unit_factor;
}

void set_position_error(const member_section_span& span)
{
    error_id = member_load_position_error;
    set_error_args(span.label, span.label);
}

// Adds one distributed load (stored positions and intensities per inch) clipped to the segment.
// False on error 2016.
bool add_stored_load(const member_section_span& span, int32_t code, double w_start, double w_end,
                     double start, double end, double x, double forces[6])
{
    if (code == 'T')
        return true;
    double a = stored_position(span, start), b = stored_position(span, end);
    if (b <= a) {
        set_position_error(span);
        return false;
    }
    a = std::max(a - span.i_offset, 0.0);
    b = std::min(b - span.i_offset, span.clear_length);
    const double lo = std::max(a, span.segment_start), hi = std::min(b, span.segment_end);
    if (hi - lo <= reach_tolerance)
        return true;
    double c[4];
    if (!unit_components(code, span.axes, c))
        return true;
    const double slope = (w_end - w_start) / (b - a);
    const double w_lo = w_start + slope * (lo - a), w_hi = w_start + slope * (hi - a);
    double q0[4], q1[4];
    for (int32_t k = 0; k < 4; ++k) {
        q0[k] = c[k] * w_lo;
        q1[k] = c[k] * w_hi;
    }
    add_linear_load_section_forces(lo - span.segment_start, hi - span.segment_start, q0, q1, x, forces);
    return true;
}

void add_point(const double c[4], double p, double lever, double forces[6])
{
    forces[0] += c[0] * p;
    forces[1] += c[1] * p;
    forces[2] += c[2] * p;
    forces[3] += c[3] * p;
    forces[4] += c[2] * p * lever;
    forces[5] -= c[1] * p * lever;
}

// Adds a point load at a stored position when it lies in the segment at or before section x.
void add_stored_point(const member_section_span& span, int32_t code, double p, double position,
                      double x, double forces[6])
{
    double c[4];
    if (!unit_components(code, span.axes, c))
        return;
    double at = std::clamp(stored_position(span, position) - span.i_offset, 0.0, span.clear_length);
    if (at < span.segment_start || at > span.segment_end)
        return;
    at -= span.segment_start;
    if (at <= x)
        add_point(c, p, x - at, forces);
}

int32_t last_case()
{
    return std::min(last_basic_case, basic_load_case_capacity);
}

}  // namespace

void add_linear_load_section_forces(double s0, double s1, const double q0[4], const double q1[4],
                                    double x, double forces[6])
{
    if (x < s0 || s1 <= s0)
        return;
    const double u = std::min(x, s1) - s0, arm = x - s0;
    double total[4], moment[4];
    for (int32_t k = 0; k < 4; ++k) {
        const double qe = q0[k] + (q1[k] - q0[k]) * u / (s1 - s0);
        total[k] = (q0[k] + qe) * u / 2;
        // Moment about the section: total x arm less the first moment about s0.
        moment[k] = total[k] * arm - u * u * (q0[k] + 2 * qe) / 6;
    }
    forces[0] += total[0];
    forces[1] += total[1];
    forces[2] += total[2];
    forces[3] += total[3];
    forces[4] += moment[2];
    forces[5] -= moment[1];
}

void member_distributed_load_section_forces(const member_section_span& span, int32_t member,
                                            const double* case_factors, int32_t flag,
                                            const member_load_pattern* patterns,
                                            int32_t pattern_count, double x, double forces[6])
{
    const int32_t kind = flag ? blc_direct_dist_loads : blc_dist_loads;
    int32_t first = 0;
    for (int32_t n = 1; n <= last_case(); ++n) {
        const int32_t rows = blc_load_counts[kind][n];
        const double f = case_factors[n];
        if (f != 0) {
            for (int32_t r = first; r < first + rows; ++r) {
                bool ok = true;
                if (flag) {
                    const direct_dist_load_record& l = all_direct_dist_loads[r];
                    if (l.member != member || l.int_two != 2)
                        continue;
                    const double u = per_length_factor(l.direction) * f;
                    ok = add_stored_load(span, l.direction, l.start_magnitude * u, l.end_magnitude * u,
                                         l.start_location, l.end_location, x, forces);
                } else {
                    const dist_load_record& l = all_dist_loads[r];
                    if (l.member != member || l.pattern < 1 || l.pattern > pattern_count || !patterns)
                        continue;
                    const member_load_pattern& p = patterns[l.pattern - 1];
                    const double u = per_length_factor(p.direction) * l.multiplier * f;
                    ok = add_stored_load(span, p.direction, p.start_magnitude * u, p.end_magnitude * u,
                                         p.start_location, p.end_location, x, forces);
                }
                if (!ok)
                    return;
            }
        }
        first += rows;
    }
}

void member_uniform_load_section_forces(const member_section_span& span, int32_t count,
                                        const int32_t* codes, const double* intensities, double x,
                                        double forces[6])
{
    const double length = span.segment_end - span.segment_start;
    for (int32_t k = 0; k < count; ++k) {
        double c[4];
        if (codes[k] == 'T' || !unit_components(codes[k], span.axes, c))
            continue;
        double q[4];
        for (int32_t m = 0; m < 4; ++m)
            q[m] = c[m] * intensities[k];
        add_linear_load_section_forces(0, length, q, q, x, forces);
    }
}

void member_point_load_section_forces(const member_section_span& span, int32_t member,
                                      const double* case_factors,
                                      const moving_step_point_load* step_loads, int32_t step_count,
                                      int32_t vertical_axis, double x, double forces[6])
{
    const double force_factor = units_factors[factor_slot_forces];
    if (case_factors[0] != 0 && step_loads)
        for (int32_t k = 0; k < step_count; ++k) {
            const moving_step_point_load& l = step_loads[k];
            if (l.member != member || l.location < 0)
                continue;
            int32_t code = l.direction;
            if (code == 'V')
                code = vertical_axis >= 1 && vertical_axis <= 3 ? 'X' + vertical_axis - 1 : 'Y';
            add_stored_point(span, code, l.magnitude * force_factor, l.location, x, forces);
        }
    int32_t first = 0;
    for (int32_t n = 1; n <= last_case(); ++n) {
        const int32_t rows = blc_load_counts[blc_point_loads][n];
        const double f = case_factors[n];
        if (f != 0)
            for (int32_t r = first; r < first + rows; ++r) {
                const point_load_record& l = all_point_loads[r];
                if (l.member != member || l.int_two != 2)
                    continue;
                const double unit = l.direction > 124 ? units_factors[factor_slot_moments] : force_factor;
                add_stored_point(span, l.direction, l.magnitude * unit * f, l.location, x, forces);
            }
        first += rows;
    }
}

void member_self_weight_section_forces(const double axes[3][3], double w, double factor, double x,
                                       double forces[6])
{
    if (gravity_factors[0] == 0 && gravity_factors[1] == 0 && gravity_factors[2] == 0)
        return;
    double q[3] = {0, 0, 0};
    for (int32_t g = 0; g < 3; ++g)
        if (gravity_factors[g] != 0)
            for (int32_t m = 0; m < 3; ++m)
                q[m] += axes[m][g] * gravity_factors[g] * w * factor;
    forces[0] += q[0] * x;
    forces[1] += q[1] * x;
    forces[2] += q[2] * x;
    forces[4] += q[2] * x * x / 2;
    forces[5] -= q[1] * x * x / 2;
}

void tapered_member_self_weight_section_forces(const double axes[3][3], double length,
                                               const double i_plates[6], const double j_plates[6],
                                               double unit_weight, double factor, int32_t n,
                                               double x, double forces[6])
{
    if (n < 1 || x <= 0 || length <= 0)
        return;
    double dir[3] = {0, 0, 0};  // local components of a unit weight
    for (int32_t g = 0; g < 3; ++g)
        for (int32_t m = 0; m < 3; ++m)
            dir[m] += axes[m][g] * gravity_factors[g];
    auto weight_at = [&](double s) {
        double p[6];
        for (int32_t k = 0; k < 6; ++k)
            p[k] = i_plates[k] + (j_plates[k] - i_plates[k]) * s / length;
        double area = 0;
        i_shape_properties(p[0], p[1], p[2], p[3], p[4], p[5], &area);
        return area * unit_weight * factor;
    };
    const double h = x / (4.0 * n);
    double total = 0, moment = 0;  // of the weight per unit direction
    for (int32_t pair = 0; pair < 2 * n; ++pair) {
        const double s = 2 * h * pair;
        const double f0 = weight_at(s), f1 = weight_at(s + h), f2 = weight_at(s + 2 * h);
        const double load = (f0 + 4 * f1 + f2) * h / 3;
        const double rectangle = std::min(f0, f2) * 2 * h;
        const double triangle_at = s + (f2 > f0 ? 4 * h / 3 : 2 * h / 3);
        total += load;
        moment += rectangle * (x - (s + h)) + (load - rectangle) * (x - triangle_at);
    }
    forces[0] += dir[0] * total;
    forces[1] += dir[1] * total;
    forces[2] += dir[2] * total;
    forces[4] += dir[2] * moment;
    forces[5] -= dir[1] * moment;
}
