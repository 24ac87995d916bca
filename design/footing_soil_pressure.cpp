#include "design/footing_soil_pressure.h"

#include <cmath>

double pressure_plane_points[3][3] = {};
double pressure_plane[4] = {};

namespace {

constexpr double pressure_floor = 1e-8;  // pressures below this count as no contact

struct plan_point {
    double x;
    double z;
    double p;
};

struct pressure_integrals {
    double force = 0.0;
    double moment_x = 0.0;  // first moment of the force about z = 0 (force times x)
    double moment_z = 0.0;
    double moment_s = 0.0;  // first moment about a given line, when one is asked for
};

// Signed distance of (x, z) from the line through l0 and l1, positive on the side of toward.
struct line_distance {
    double nx = 0.0;
    double nz = 0.0;
    double offset = 0.0;
    double at(double x, double z) const { return nx * x + nz * z - offset; }
};

line_distance distance_from(const plan_point& l0, const plan_point& l1, const plan_point& toward)
{
    line_distance d;
    const double tx = l1.x - l0.x;
    const double tz = l1.z - l0.z;
    const double len = std::hypot(tx, tz);
    if (len <= 0.0) return d;
    d.nx = -tz / len;
    d.nz = tx / len;
    d.offset = d.nx * l0.x + d.nz * l0.z;
    if (d.at(toward.x, toward.z) < 0.0) {
        d.nx = -d.nx;
        d.nz = -d.nz;
        d.offset = -d.offset;
    }
    return d;
}

// Exact integrals of the non-negative part of a linear pressure over a convex quadrilateral: the
// polygon is clipped to the contact side of the zero line, then integrated triangle by triangle
// (a linear field over a triangle integrates to area times the mean vertex value; its product with
// another linear field to area / 12 times (sum p sum s + sum p s)).
pressure_integrals positive_pressure_integrals(const plan_point (&corners)[4], const line_distance* line)
{
    plan_point clipped[8];
    int32_t count = 0;
    for (int32_t i = 0; i < 4; ++i) {
        plan_point a = corners[i];
        plan_point b = corners[(i + 1) % 4];
        if (a.p < pressure_floor) a.p = 0.0;
        if (b.p < pressure_floor) b.p = 0.0;
        if (a.p > 0.0) clipped[count++] = a;
        if ((a.p > 0.0) != (b.p > 0.0)) {
            // The zero point on this side, from the unfloored values so that the line stays straight.
            const double pa = corners[i].p;
            const double pb = corners[(i + 1) % 4].p;
            double t = pa / (pa - pb);
            if (!(t >= 0.0)) t = 0.0;
            if (t > 1.0) t = 1.0;
            clipped[count++] = plan_point{a.x + t * (b.x - a.x), a.z + t * (b.z - a.z), 0.0};
        }
    }
    pressure_integrals sum;
    for (int32_t i = 1; i + 1 < count; ++i) {
        const plan_point& v0 = clipped[0];
        const plan_point& v1 = clipped[i];
        const plan_point& v2 = clipped[i + 1];
        const double area = 0.5 * std::fabs((v1.x - v0.x) * (v2.z - v0.z) - (v2.x - v0.x) * (v1.z - v0.z));
        const double sp = v0.p + v1.p + v2.p;
        sum.force += area * sp / 3.0;
        auto first_moment = [&](double s0, double s1, double s2) {
            return area / 12.0 * (sp * (s0 + s1 + s2) + v0.p * s0 + v1.p * s1 + v2.p * s2);
        };
        sum.moment_x += first_moment(v0.x, v1.x, v2.x);
        sum.moment_z += first_moment(v0.z, v1.z, v2.z);
        if (line)
            sum.moment_s += first_moment(line->at(v0.x, v0.z), line->at(v1.x, v1.z), line->at(v2.x, v2.z));
    }
    return sum;
}

void set_plane_point(int32_t i, double x, double p, double z)
{
    pressure_plane_points[i][0] = x;
    pressure_plane_points[i][1] = p;
    pressure_plane_points[i][2] = z;
}

double sign_of(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Corner number (1 ... 4) of the corner at (sx a/2, sz b/2).
int32_t corner_index(double sx, double sz)
{
    if (sx > 0.0) return sz > 0.0 ? 1 : 2;
    return sz > 0.0 ? 4 : 3;
}

// Ratio k of the contact length on the loaded side of a trapezoid to 4 (half length - u), and the
// ratio r of the two contact lengths, for the signed eccentricity across (e_across, width across).
void trapezoid_ratios(double across, double e_across, double* r, double* k)
{
    const double s = std::sqrt(across * across - 12.0 * e_across * e_across);
    *r = (across - 4.0 * e_across) / (2.0 * e_across + s);
    *k = (1.0 + *r + *r * *r) / ((1.0 + *r) * (1.0 + *r * *r));
}

// Trapezoidal contact with the zero line crossing the two sides parallel to `along`. Returns false
// when the longer contact length would exceed the footing. q_side_pos is the pressure of the loaded
// corner on the side at +across/2, q_side_neg of the one at -across/2; c1, c2 their contact lengths.
bool trapezoid_contact(double along, double across, double p, double e_along, double e_across,
                       double* q_side_pos, double* q_side_neg, double* c1, double* c2)
{
    const double u = std::fabs(e_along);
    double r = 0.0, k = 0.0, r_abs = 0.0, k_abs = 0.0;
    trapezoid_ratios(across, e_across, &r, &k);
    trapezoid_ratios(across, std::fabs(e_across), &r_abs, &k_abs);
    if (!(u > along / 4.0 || u >= along / 2.0 - along / (4.0 * k_abs) - 1e-12)) return false;
    *c1 = 4.0 * (along / 2.0 - u) * k;
    *c2 = r * *c1;
    *q_side_pos = 6.0 * p / (across * (*c1 + *c2 + *c2 * *c2 / *c1));
    *q_side_neg = *q_side_pos * *c2 / *c1;
    return true;
}

// One trial of the pentagon: in a frame at the loaded corner with X along a and Z along b, both
// pointing into the footing, the contact length c along the far side Z = b fixes m (the distance
// along Z = 0 to zero pressure) by the equilibrium along a, and the pressures by the load.
struct pentagon_state {
    bool valid = false;
    double m = 0.0;
    double q_loaded = 0.0;
    double q_along_a = 0.0;
    double q_along_b = 0.0;
    double volume = 0.0;
    double offset_a = 0.0;  // pressure centroid from the footing centre toward the loaded corner
    double offset_b = 0.0;
};

pentagon_state pentagon_trial(double a, double b, double p, double u, double c)
{
    pentagon_state s;
    const double d = std::pow(a, 5) - 12.0 * u * u * std::pow(a, 3) - 24.0 * u * a * std::pow(c, 3) +
                     12.0 * u * std::pow(c, 4) + 48.0 * u * u * std::pow(c, 3);
    if (d <= 1e-12 || c <= 1e-12 || u <= 0.0) return s;
    s.m = a / 2.0 + (a * a + std::sqrt(d / a)) / (12.0 * u);
    const double denom = b * (3.0 * s.m * a * a + c * c * c - 3.0 * s.m * s.m * a - a * a * a);
    if (denom == 0.0) return s;
    s.q_along_b = 6.0 * p * c * (c - s.m) / denom;
    s.q_loaded = s.m * s.q_along_b / c;
    s.q_along_a = (1.0 - a / s.m) * s.q_loaded;
    const plan_point corners[4] = {{0.0, 0.0, s.q_loaded},
                                   {a, 0.0, s.q_along_a},
                                   {a, b, s.q_along_a + s.q_along_b - s.q_loaded},
                                   {0.0, b, s.q_along_b}};
    const pressure_integrals sum = positive_pressure_integrals(corners, nullptr);
    s.volume = sum.force;
    if (!(s.volume > 0.0)) return s;
    s.offset_a = a / 2.0 - sum.moment_x / s.volume;
    s.offset_b = b / 2.0 - sum.moment_z / s.volume;
    s.valid = std::isfinite(s.offset_a) && std::isfinite(s.offset_b);
    return s;
}

// Newton search on c for the centroid offset along b; false when this start is abandoned.
bool pentagon_from_start(double a, double b, double p, double u, double w, double c, pentagon_state* out)
{
    constexpr int32_t step_limit = 200;
    const double h = 1e-6 * a;
    for (int32_t step = 0; step < step_limit; ++step) {
        const pentagon_state here = pentagon_trial(a, b, p, u, c);
        if (!here.valid) return false;
        const pentagon_state up = pentagon_trial(a, b, p, u, c + h);
        const pentagon_state down = pentagon_trial(a, b, p, u, c - h);
        double slope = 0.0;
        if (up.valid && down.valid)
            slope = (up.offset_b - down.offset_b) / (2.0 * h);
        else if (up.valid)
            slope = (up.offset_b - here.offset_b) / h;
        else if (down.valid)
            slope = (here.offset_b - down.offset_b) / h;
        if (slope == 0.0 || !std::isfinite(slope)) return false;
        const double next = c - (here.offset_b - w) / slope;
        if (std::fabs(next) > 10.0 * a) return false;
        const bool converged = std::fabs(next - c) <= 0.001;
        c = next;
        if (!converged) continue;
        if (c < 0.0 || c > a) return false;
        const pentagon_state s = pentagon_trial(a, b, p, u, c);
        if (!s.valid || s.q_along_b < 0.0 || s.q_loaded < 0.0 || s.q_along_a < 0.0) return false;
        const bool load_ok = std::fabs(p - s.volume) <= 0.0001;
        const bool b_ok = std::fabs(s.offset_b - w) <= 0.0001;
        const bool a_ok = std::fabs(s.offset_a - u) <= 0.0001;
        if (!load_ok && !b_ok && !a_ok) return false;
        *out = s;
        return true;
    }
    return false;
}

}  // namespace

void biaxial_soil_pressure(double a, double b, double p, double e1, double e2, double* q1, double* q2,
                           double* q3, double* q4, int32_t* contact_case, int32_t* failure)
{
    double q[5] = {};
    int32_t kind = -1;
    int32_t fail = pressure_failure_none;
    const double u = std::fabs(e1);
    const double w = std::fabs(e2);
    const double s1 = sign_of(e1);
    const double s2 = sign_of(e2);

    if (w >= b / 2.0 || u >= a / 2.0) {
        fail = pressure_failure_resultant_outside;
        kind = contact_outside;
    } else if (u < 1e-12 && w < 1e-12) {
        kind = contact_uniform;
        q[1] = q[2] = q[3] = q[4] = p / (a * b);
        set_plane_point(0, 0.0, q[1], 0.0);
        set_plane_point(1, 0.0, q[1], b / 2.0);
        set_plane_point(2, a / 2.0, q[1], 0.0);
    } else if (w >= b / 4.0 - 1e-12 && u >= a / 4.0 - 1e-12) {
        kind = contact_triangle;
        const double qc = 6.0 * p / (16.0 * u * w + 4.0 * a * b - 8.0 * (w * a + u * b));
        q[corner_index(s1, s2)] = qc;
        set_plane_point(0, s1 * a / 2.0, qc, s2 * b / 2.0);
        set_plane_point(1, s1 * a / 2.0, 0.0, s2 * (4.0 * w - 1.5 * b));
        set_plane_point(2, s1 * (4.0 * u - 1.5 * a), 0.0, s2 * b / 2.0);
    } else if (w <= b / 6.0 - (b / a) * u + 1e-12) {
        kind = contact_full;
        const double q0 = p / (a * b);
        const double s = 6.0 * (e2 / b + e1 / a);
        const double t = 6.0 * (e2 / b - e1 / a);
        q[1] = q0 * (1.0 + s);
        q[2] = q0 * (1.0 - t);
        q[3] = q0 * (1.0 - s);
        q[4] = q0 * (1.0 + t);
        set_plane_point(0, a / 2.0, q[1], b / 2.0);
        set_plane_point(1, a / 2.0, q[2], -b / 2.0);
        set_plane_point(2, -a / 2.0, q[3], -b / 2.0);
    } else {
        double q_pos = 0.0, q_neg = 0.0, c1 = 0.0, c2 = 0.0;
        if (u / a > w / b && trapezoid_contact(a, b, p, e1, e2, &q_pos, &q_neg, &c1, &c2)) {
            kind = contact_trapezoid;
            q[corner_index(s1, 1.0)] = q_pos;
            q[corner_index(s1, -1.0)] = q_neg;
            set_plane_point(0, s1 * (a / 2.0 - c1), 0.0, b / 2.0);
            set_plane_point(1, s1 * (a / 2.0 - c2), 0.0, -b / 2.0);
            set_plane_point(2, s1 * a / 2.0, q_pos, b / 2.0);
        } else if (w / b > u / a && trapezoid_contact(b, a, p, e2, e1, &q_pos, &q_neg, &c1, &c2)) {
            kind = contact_trapezoid;
            q[corner_index(1.0, s2)] = q_pos;
            q[corner_index(-1.0, s2)] = q_neg;
            set_plane_point(0, a / 2.0, 0.0, s2 * (b / 2.0 - c1));
            set_plane_point(1, -a / 2.0, 0.0, s2 * (b / 2.0 - c2));
            set_plane_point(2, a / 2.0, q_pos, s2 * b / 2.0);
        } else {
            pentagon_state s;
            const double starts[3] = {a / 2.0, 2.0 * a / 3.0, 0.95 * a};
            bool found = false;
            for (double start : starts)
                if ((found = pentagon_from_start(a, b, p, u, w, start, &s))) break;
            if (!found) {
                fail = pressure_failure_no_distribution;
            } else {
                kind = contact_pentagon;
                q[corner_index(s1, s2)] = s.q_loaded;
                q[corner_index(-s1, s2)] = s.q_along_a;
                q[corner_index(s1, -s2)] = s.q_along_b;
                set_plane_point(0, s1 * a / 2.0, s.q_loaded, s2 * b / 2.0);
                set_plane_point(1, -s1 * a / 2.0, s.q_along_a, s2 * b / 2.0);
                set_plane_point(2, s1 * a / 2.0, s.q_along_b, -s2 * b / 2.0);
            }
        }
    }
    *q1 = q[1];
    *q2 = q[2];
    *q3 = q[3];
    *q4 = q[4];
    *contact_case = kind;
    *failure = fail;
}

void pressure_plane_coefficients()
{
    const double x1 = pressure_plane_points[0][0], p1 = pressure_plane_points[0][1], z1 = pressure_plane_points[0][2];
    const double x2 = pressure_plane_points[1][0], p2 = pressure_plane_points[1][1], z2 = pressure_plane_points[1][2];
    const double x3 = pressure_plane_points[2][0], p3 = pressure_plane_points[2][1], z3 = pressure_plane_points[2][2];
    pressure_plane[0] = (z1 - z2) * p3 + (z2 - z3) * p1 - (z1 - z3) * p2;
    pressure_plane[1] = (x2 - x3) * z1 - (x1 - x3) * z2 + (x1 - x2) * z3;
    pressure_plane[2] = (p1 - p2) * x3 + (p2 - p3) * x1 - (p1 - p3) * x2;
    pressure_plane[3] = (p1 * z2 - z1 * p2) * x3 + (z3 * p2 - z2 * p3) * x1 - (p1 * z3 - z1 * p3) * x2;
}

double plane_pressure(double x, double z)
{
    if (pressure_plane[1] == 0.0) return 0.0;
    return (pressure_plane[3] - pressure_plane[0] * x - pressure_plane[2] * z) / pressure_plane[1];
}

double integrate_pressure(int32_t mode, double x1, double z1, double x2, double z2, double x3, double z3,
                          double x4, double z4)
{
    const plan_point corners[4] = {{x1, z1, plane_pressure(x1, z1)},
                                   {x2, z2, plane_pressure(x2, z2)},
                                   {x3, z3, plane_pressure(x3, z3)},
                                   {x4, z4, plane_pressure(x4, z4)}};
    const line_distance section = distance_from(corners[0], corners[3], corners[1]);
    const pressure_integrals sum = positive_pressure_integrals(corners, &section);
    return mode == 1 ? sum.moment_s : sum.force;
}

namespace {

// Distances from the loaded corner to the zero-pressure line along its two sides.
void zero_line_distances(double a, double b, double e1, double e2, double* zero_line_x, double* zero_line_z)
{
    const bool has_e1 = std::fabs(e1) > 1e-9;
    const bool has_e2 = std::fabs(e2) > 1e-9;
    *zero_line_x = -1.0;
    *zero_line_z = -1.0;
    if (!has_e1 && !has_e2) return;
    double s1 = sign_of(e1);
    double s2 = sign_of(e2);
    if (!has_e1) s1 = s2;
    if (!has_e2) s2 = -s1;
    const double A = pressure_plane[0], C = pressure_plane[2], D = pressure_plane[3];
    if (has_e1 && A != 0.0) *zero_line_x = a / 2.0 - s1 * (D - C * s2 * b / 2.0) / A;
    if (has_e2 && C != 0.0) *zero_line_z = b / 2.0 - s2 * (D - A * s1 * a / 2.0) / C;
}

bool beyond(double v, double half) { return std::fabs(v) > half; }
bool reaches(double v, double half) { return std::fabs(v) >= half; }

}  // namespace

void footing_section_forces(double a, double b, double p, double e1, double e2, double punch_x1,
                            double punch_x2, double punch_z1, double punch_z2, double shear_x_pos,
                            double shear_x_neg, double shear_z_pos, double shear_z_neg, double flex_x_pos,
                            double flex_x_neg, double flex_z_pos, double flex_z_neg, double* q1,
                            double* q2, double* q3, double* q4, double* zero_line_x, double* zero_line_z,
                            double* punching_shear, double* moment_x_pos, double* moment_x_neg,
                            double* moment_z_pos, double* moment_z_neg, double* shear_x_pos_force,
                            double* shear_x_neg_force, double* shear_z_pos_force,
                            double* shear_z_neg_force, int32_t* contact_case, int32_t* failure)
{
    *q1 = *q2 = *q3 = *q4 = 0.0;
    *zero_line_x = *zero_line_z = 0.0;
    *punching_shear = 0.0;
    *moment_x_pos = *moment_x_neg = *moment_z_pos = *moment_z_neg = 0.0;
    *shear_x_pos_force = *shear_x_neg_force = *shear_z_pos_force = *shear_z_neg_force = 0.0;
    *contact_case = -1;
    *failure = pressure_failure_none;
    for (auto& point : pressure_plane_points)
        point[0] = point[1] = point[2] = 0.0;

    biaxial_soil_pressure(a, b, p, e1, e2, q1, q2, q3, q4, contact_case, failure);
    if (*contact_case == contact_outside || *failure >= 1) return;
    pressure_plane_coefficients();
    zero_line_distances(a, b, e1, e2, zero_line_x, zero_line_z);

    const double ha = a / 2.0, hb = b / 2.0;
    if (beyond(punch_x1, ha) || beyond(punch_x2, ha) || beyond(punch_z1, hb) || beyond(punch_z2, hb)) {
        *failure = pressure_failure_section_outside;
        return;
    }
    if (std::fabs(punch_x2 - punch_x1) < 1e-9 || std::fabs(punch_z2 - punch_z1) < 1e-9)
        *punching_shear = p;
    else
        *punching_shear = p - integrate_pressure(0, punch_x1, punch_z1, punch_x2, punch_z1, punch_x2, punch_z2,
                                                 punch_x1, punch_z2);

    if (reaches(flex_x_pos, ha) || reaches(flex_x_neg, ha) || reaches(flex_z_pos, hb) || reaches(flex_z_neg, hb)) {
        *failure = pressure_failure_section_outside;
        return;
    }
    // Each region starts with its two corners on the section.
    *moment_x_pos = integrate_pressure(1, flex_x_pos, -hb, ha, -hb, ha, hb, flex_x_pos, hb);
    *moment_x_neg = integrate_pressure(1, flex_x_neg, -hb, -ha, -hb, -ha, hb, flex_x_neg, hb);
    *moment_z_pos = integrate_pressure(1, -ha, flex_z_pos, -ha, hb, ha, hb, ha, flex_z_pos);
    *moment_z_neg = integrate_pressure(1, -ha, flex_z_neg, -ha, -hb, ha, -hb, ha, flex_z_neg);

    if (reaches(shear_x_pos, ha) || reaches(shear_x_neg, ha) || reaches(shear_z_pos, hb) ||
        reaches(shear_z_neg, hb)) {
        *failure = pressure_failure_section_outside;
        return;
    }
    *shear_x_pos_force = integrate_pressure(0, shear_x_pos, -hb, ha, -hb, ha, hb, shear_x_pos, hb);
    *shear_x_neg_force = integrate_pressure(0, shear_x_neg, -hb, -ha, -hb, -ha, hb, shear_x_neg, hb);
    *shear_z_pos_force = integrate_pressure(0, -ha, shear_z_pos, -ha, hb, ha, hb, ha, shear_z_pos);
    *shear_z_neg_force = integrate_pressure(0, -ha, shear_z_neg, -ha, -hb, ha, -hb, ha, shear_z_neg);
}
