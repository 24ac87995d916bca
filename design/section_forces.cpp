// Forces of a reinforced-concrete section at one trial neutral axis. The concrete part is written
// once over a number that carries its derivative with respect to the neutral axis, so the residual
// and its exact derivative come from the same expressions.
#include <algorithm>
#include <cmath>

#include "design/section_capacity.h"
#include "settings/global_params.h"

int32_t& concrete_stress_block = global_params.stress_block;

namespace {

constexpr double strain_cu = 0.003;

// A value and its derivative with respect to the neutral axis.
struct dual {
    double v;
    double d;
};

dual operator+(dual a, dual b) { return {a.v + b.v, a.d + b.d}; }
dual operator-(dual a, dual b) { return {a.v - b.v, a.d - b.d}; }
dual operator*(dual a, dual b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
dual operator/(dual a, dual b) { return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)}; }
dual operator*(double k, dual a) { return {k * a.v, k * a.d}; }
dual operator*(dual a, double k) { return {k * a.v, k * a.d}; }
dual constant(double v) { return {v, 0.0}; }

dual sqrt_d(dual a)
{
    const double s = std::sqrt(a.v);
    return {s, s > 0.0 ? a.d / (2.0 * s) : 0.0};
}

dual acos_d(dual a)
{
    const double root = std::sqrt(std::max(0.0, 1.0 - a.v * a.v));
    return {std::acos(std::clamp(a.v, -1.0, 1.0)), root > 0.0 ? -a.d / root : 0.0};
}

// Concrete force and its first moment about the section's reference origin (bottom face of a
// rectangle, centre of a circle), both carrying their derivatives.
struct concrete_part {
    dual force;
    dual moment;
};

// Rectangular block of depth a = beta1 c (capped at h) under the top face.
concrete_part rect_block(double b, double h, double fcc, double beta1, dual c)
{
    dual a = beta1 * c;
    if (a.v > h)
        a = constant(h);
    const dual force = (fcc * b) * a;
    return {force, force * (constant(h) - 0.5 * a)};
}

// Integral of the parabola fcc (2s/q - s^2/q^2) and of its first moment about the neutral axis
// from height 0 to s.
dual parabola_force(dual s, dual q) { return s * s / q - (1.0 / 3.0) * s * s * s / (q * q); }
dual parabola_moment(dual s, dual q)
{
    return (2.0 / 3.0) * s * s * s / q - 0.25 * s * s * s * s / (q * q);
}

// Parabolic-rectangular block: the parabola up to q above the neutral axis, fcc beyond. Heights
// are measured from the neutral axis; concrete exists from max(0, -na) up to c.
concrete_part parabolic_block(double b, double fcc, double Ec, double fc, dual na, dual c)
{
    const double eps0 = 1.7 * fc / Ec;
    const dual q = (eps0 / strain_cu) * c;
    const dual low = na.v < 0.0 ? constant(0.0) - na : constant(0.0);
    dual force = constant(0.0);
    dual moment_na = constant(0.0);
    if (low.v < q.v) {
        const dual high = q.v < c.v ? q : c;
        force = parabola_force(high, q) - parabola_force(low, q);
        moment_na = parabola_moment(high, q) - parabola_moment(low, q);
    }
    if (q.v < c.v) {
        const dual from = low.v > q.v ? low : q;
        force = force + (c - from);
        moment_na = moment_na + 0.5 * (c * c - from * from);
    }
    force = (fcc * b) * force;
    moment_na = (fcc * b) * moment_na;
    // First moment about the bottom face: height of a fibre is na + s.
    return {force, moment_na + na * force};
}

// Circle of radius r compressed above the chord at v = r - a, moments about the centre.
concrete_part circ_block(double r, double fcc, double beta1, dual c)
{
    const dual v = constant(r) - beta1 * c;
    if (v.v >= r)
        return {constant(0.0), constant(0.0)};
    if (v.v <= -r)
        return {constant(fcc * M_PI * r * r), constant(0.0)};
    const dual chord = sqrt_d(constant(r * r) - v * v);
    const dual area = (r * r) * acos_d(v * (1.0 / r)) - v * chord;
    // First moment of the part above the chord: 2/3 (r^2 - v^2)^(3/2).
    const dual first = (2.0 / 3.0) * chord * chord * chord;
    return {fcc * area, fcc * first};
}

// Steel force of one bar at height diff above the neutral axis, compression positive.
dual steel_force(const conc_section_data& s, double area, dual diff, dual c)
{
    const dual J = (s.fy / s.Es / strain_cu) * c;
    if (diff.v >= J.v)
        return constant(s.fy * area);
    if (diff.v <= -J.v)
        return constant(-s.fy * area);
    return (s.fy * area) * (diff / J);
}

// Concrete displaced by a compressed bar, at the stress the block has there.
dual displaced_concrete(const conc_section_data& s, double area, dual diff, dual c, dual block,
                        bool parabolic)
{
    const double fcc = 0.85 * s.fc;
    if (diff.v <= 0.0)
        return constant(0.0);
    if (!parabolic)
        return diff.v >= c.v - block.v ? constant(fcc * area) : constant(0.0);
    const dual q = (1.7 * s.fc / s.Ec / strain_cu) * c;
    if (diff.v >= q.v)
        return constant(fcc * area);
    const dual t = diff / q;
    return (fcc * area) * (2.0 * t - t * t);
}

struct bar_sums {
    dual force = {0.0, 0.0};
    dual moment = {0.0, 0.0};   // about the moment reference height
    dual residual = {0.0, 0.0};
    double smallest_diff = 0.0;
    bool any_tension = false;
};

// Bars row by row: stores diff and force in each row and sums what the modes need.
bar_sums sum_bars(const conc_section_data& s, dual na, dual c, dual block, double reference,
                  int32_t count, bar_state_row* rows, bool parabolic, bool plain_force_residual)
{
    bar_sums sums;
    for (int32_t i = 0; i < count; ++i) {
        double* row = rows[i].values;
        const dual diff = constant(row[1]) - na;
        row[3] = diff.v;
        const dual f = steel_force(s, row[2], diff, c) -
                       displaced_concrete(s, row[2], diff, c, block, parabolic);
        row[4] = f.v;
        sums.force = sums.force + f;
        sums.moment = sums.moment + (row[1] - reference) * f;
        sums.residual = sums.residual + (plain_force_residual ? f : row[7] * f);
        if (diff.v <= 0.0 && (!sums.any_tension || diff.v < sums.smallest_diff)) {
            sums.smallest_diff = diff.v;
            sums.any_tension = true;
        }
    }
    return sums;
}

void write_outputs(int32_t mode, dual total_force, dual total_moment, dual residual,
                   double strain_value, double* P, double* M, double* res, double* derivative,
                   double* strain)
{
    if (mode == capacity_mode_newton) {
        *res = residual.v;
        *derivative = residual.d;
    } else {
        *P = total_force.v;
        *M = total_moment.v;
        *res = residual.v;
    }
    *strain = strain_value;
}

}  // namespace

void rect_section_forces(conc_section_data section, double load_e, double na, int32_t mode,
                         int32_t count, bar_state_row* rows, double* P, double* M, double* residual,
                         double* derivative, double* strain)
{
    double b = section.width;
    double h = section.depth;
    if (section_bends_over_width(section))
        std::swap(b, h);
    const double fcc = 0.85 * section.fc;
    const dual na_d = {na, 1.0};
    const dual c = constant(h) - na_d;
    const bool parabolic = product_stress_block() != 1;

    const concrete_part concrete = parabolic
                                       ? parabolic_block(b, fcc, section.Ec, section.fc, na_d, c)
                                       : rect_block(b, h, fcc, section.beta1, c);
    dual block = section.beta1 * c;
    if (block.v > h)
        block = constant(h);
    const bar_sums bars = sum_bars(section, na_d, c, block, h / 2.0, count, rows, parabolic, false);

    // Concrete first moment is about the bottom face; shift to mid-depth and to the load point.
    const dual moment = concrete.moment - (h / 2.0) * concrete.force + bars.moment;
    const dual res = concrete.moment - load_e * concrete.force + bars.residual;
    const double strain_value = bars.any_tension ? strain_cu * bars.smallest_diff / c.v : 0.0;
    write_outputs(mode, concrete.force + bars.force, moment, res, strain_value, P, M, residual,
                  derivative, strain);
}

void circ_section_forces(conc_section_data section, double load_e, double na, int32_t mode,
                         int32_t residual_kind, int32_t count, bar_state_row* rows, double* P,
                         double* M, double* residual, double* derivative, double* strain)
{
    const double r = section.depth / 2.0;
    const double fcc = 0.85 * section.fc;
    const dual na_d = {na, 1.0};
    const dual c = constant(r) - na_d;

    const concrete_part concrete = circ_block(r, fcc, section.beta1, c);
    const bool plain_force = residual_kind == 3;
    const bar_sums bars =
        sum_bars(section, na_d, c, section.beta1 * c, 0.0, count, rows, false, plain_force);

    const dual moment = concrete.moment + bars.moment;
    const dual res = plain_force ? concrete.force + bars.residual
                                 : concrete.moment - load_e * concrete.force + bars.residual;
    const double strain_value = bars.any_tension ? strain_cu * bars.smallest_diff / c.v : 0.0;
    write_outputs(mode, concrete.force + bars.force, moment, res, strain_value, P, M, residual,
                  derivative, strain);
}
