#include "design/pedestal_ties.h"

#include <algorithm>
#include <cmath>

#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"

double pedestal_mid_strain_x = 0.0;
double pedestal_mid_strain_z = 0.0;

namespace {

constexpr double mm_per_in = 25.4;
constexpr double mpa_per_psi = 0.006894;
constexpr double psi_per_mpa = 145.04;
constexpr double lb_per_n = 0.2248;
constexpr double n_per_lb = 4.448;
constexpr double pi = 3.14159265358979323846;

// One direction of the tie design. h is the pedestal's overall dimension along the shear.
struct tie_direction {
    double vu, b, d, h, strain;
};

// Common values of a call.
struct tie_common {
    int32_t code;
    double lambda, av, fyt, fc, d_long, d_tie, ast, s0, min_width;
    bool no_concrete;
};

// Per-direction result: concrete strength, the direction's spacing and the rule for Vs at a
// spacing and for the required Av/s.
struct tie_result {
    double vc = 0.0, s = 0.0, vs_limit = 1e300, dv = 0.0, cot_theta = 1.0, req = 0.0;
};

double aci_vs_at(const tie_common& c, const tie_direction& t, double s)
{
    return std::min(c.av * c.fyt * t.d / s, 8.0 * std::sqrt(c.fc) * t.b * t.d);
}

tie_result aci_direction(const tie_common& c, const tie_direction& t)
{
    const double phi = phi_factors[4];
    const double root = std::sqrt(c.fc);
    tie_result r;
    r.vc = c.no_concrete ? 0.0 : 2.0 * c.lambda * root * t.b * t.d;
    const double vu = std::fabs(t.vu);
    double s = c.s0;
    if (vu > 0.5 * phi * r.vc) {
        s = std::min(s, c.av * c.fyt / (50.0 * t.b));
        if (c.code != 1) s = std::min(s, c.av * c.fyt / (0.75 * root * t.b));
        const double excess = vu / phi - r.vc;
        if (excess > 0.0) s = std::min(s, c.av * c.fyt * t.d / excess);
        if (excess > 4.0 * root * t.b * t.d)
            s = std::min({s, 12.0, t.d / 4.0});
        else
            s = std::min({s, 24.0, t.d / 2.0});
    }
    r.s = std::max(std::trunc(s), 2.0);
    r.req = std::max(0.0, (vu - phi * r.vc) / (phi * c.fyt * t.d));
    return r;
}

tie_result sbc_direction(const tie_common& c, const tie_direction& t)
{
    const double phi = phi_factors[4];
    const double fcm = c.fc * mpa_per_psi, root = std::sqrt(fcm);
    const double bmm = t.b * mm_per_in, dmm = t.d * mm_per_in;
    tie_result r;
    r.vc = c.no_concrete ? 0.0 : c.lambda * root / 6.0 * bmm * dmm * 0.224;
    const double vu = std::fabs(t.vu);
    double s = c.s0;
    if (vu > 0.5 * phi * r.vc) {
        const double avfy_n = c.av * c.fyt * n_per_lb;
        s = std::min({s, avfy_n / (0.33 * bmm) / mm_per_in, 16.0 * avfy_n / (root * bmm) / mm_per_in});
        if (vu > phi * r.vc) s = std::min(s, phi * c.av * c.fyt * t.d / (vu - phi * r.vc));
        if (vu - phi * r.vc <= phi / 3.0 * root * bmm * dmm * lb_per_n)
            s = std::min({s, 500.0 / mm_per_in, t.d / 2.0});
        else
            s = std::min({s, 250.0 / mm_per_in, t.d / 4.0});
    }
    r.s = std::max(s, 50.0 / mm_per_in);
    r.vs_limit = 2.0 / 3.0 * root * bmm * dmm * lb_per_n;
    r.req = std::max(0.0, (vu - phi * r.vc) / (phi * c.fyt * t.d));
    return r;
}

// Spacing caps of the partial-factor codes; a spacing of nothing means only the caps limit it.
double capped(const tie_common& c, double s, double last_cap)
{
    if (s < small_value_threshold) s = c.min_width;
    return std::min({s, c.min_width, 16.0 * c.d_long, last_cap});
}

tie_result csa_direction(const tie_common& c, const tie_direction& t)
{
    const double gc = concrete_material_factor, gs = steel_material_factor;
    const double fcm = c.fc * mpa_per_psi;
    tie_result r;
    r.dv = std::max(0.9 * t.d, 0.72 * t.h);
    const double dv_mm = r.dv * mm_per_in;
    const double aggregate = fcm > 70.0 ? 0.0 : 20.0;
    const double sze = std::max(35.0 * dv_mm / (15.0 + aggregate), 0.85 * dv_mm);
    const double beta = 0.4 / (1.0 + 1500.0 * t.strain) * 1300.0 / (1000.0 + sze);
    const double vc = c.no_concrete ? 0.0
                                    : beta * c.lambda * std::min(std::sqrt(fcm), 8.0) / gc * psi_per_mpa;
    r.vc = vc * t.b * r.dv;
    const double v = std::min(std::fabs(t.vu) / (t.b * r.dv), 0.25 * c.fc / gc);
    const double theta = (29.0 + 7000.0 * std::fabs(t.strain)) * pi / 180.0;
    r.cot_theta = 1.0 / std::tan(theta);
    double s = 0.0;
    if (v > vc) {
        const double strength = c.av * c.fyt * r.dv * r.cot_theta / ((v - vc) * t.b * r.dv) / gs;
        const double minimum = c.av * 645.16 * c.fyt * mpa_per_psi /
                               (0.06 * std::sqrt(fcm) * t.b * mm_per_in) / mm_per_in;
        s = std::min(strength, minimum);
    }
    r.s = capped(c, s, 48.0 * c.d_tie);
    r.req = std::max(0.0, (std::fabs(t.vu) - r.vc) * gs * std::tan(theta) / (c.fyt * r.dv));
    return r;
}

tie_result is_direction(const tie_common& c, const tie_direction& t)
{
    const double gs = steel_material_factor;
    const double fcm = c.fc * mpa_per_psi;
    tie_result r;
    const double pt = std::clamp(100.0 * c.ast / (t.b * t.d), 0.15, 3.0);
    const double beta = std::max(0.8 * fcm / (6.89 * pt), 1.0);
    const double tau_c = c.no_concrete ? 0.0
                                       : 0.85 * std::sqrt(0.8 * fcm) * (std::sqrt(1.0 + 5.0 * beta) - 1.0) /
                                             (6.0 * beta) * psi_per_mpa;
    r.vc = tau_c * t.b * t.d;
    double tau_max = 0.0;
    max_shear_stress_by_grade(fcm, &tau_max);
    const double tau_v = std::min(std::fabs(t.vu) / (t.b * t.d), tau_max * psi_per_mpa);
    double s = 0.0;
    if (tau_v > 0.5 * tau_c) {
        if (tau_v <= tau_c)
            s = c.av * c.fyt / (58.016 * t.b) / gs;
        else
            s = c.av * c.fyt / ((tau_v - tau_c) * t.b) / gs;
    }
    if (s < small_value_threshold) s = c.min_width;
    r.s = std::min({s, c.min_width, 16.0 * c.d_long, 300.0 / mm_per_in});
    r.req = std::max(0.0, (std::fabs(t.vu) - r.vc) * gs / (c.fyt * t.d));
    return r;
}

tie_result ntc_direction(const tie_common& c, const tie_direction& t)
{
    const double phi = phi_factors[4];
    const double fstar = 0.8 * c.fc * mpa_per_psi, root = std::sqrt(fstar);
    const double bmm = t.b * mm_per_in, dmm = t.d * mm_per_in;
    tie_result r;
    double size = 1.0;
    if (t.h > 27.56) size = std::clamp(1.0 - 0.0004 * (t.h * mm_per_in - 700.0), 0.8, 1.0);
    const double p = c.ast / (t.b * t.d);
    const double vc_mpa = (p < 0.015 ? (0.2 + 20.0 * p) * 0.3 * root : 0.16 * root) * size;
    const double vc = vc_mpa * psi_per_mpa;
    r.vc = vc * t.b * t.d;
    const double smin = std::min(c.av * 645.16 * c.fyt * mpa_per_psi / (0.1 * root * bmm) / mm_per_in, t.d / 2.0);
    const double vu = std::fabs(t.vu);
    double s = smin;
    if (vu >= phi * r.vc) {
        s = vu < 0.47 * phi * root * bmm * dmm * lb_per_n ? t.d / 2.0 : t.d / 4.0;
        const double v = std::min(vu / (t.b * t.d), 0.6 * phi * root * psi_per_mpa);
        if (v > phi * vc) s = std::min(s, phi * c.av * c.fyt * t.d / ((v - phi * vc) * t.b * t.d));
    }
    s = std::min({s, smin, c.min_width / 2.0, 48.0 * c.d_tie, 269.0 * c.d_long / std::sqrt(c.fyt * mpa_per_psi)});
    r.s = std::max(s, 60.0 / mm_per_in);
    r.req = std::max(0.0, (vu - phi * r.vc) / (c.fyt * t.d));
    return r;
}

bool designs_ties(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16: case 6: case 14: case 7: case 10:
        return true;
    default:
        return false;
    }
}

tie_result design_direction(const tie_common& c, const tie_direction& t)
{
    switch (c.code) {
    case 15: return sbc_direction(c, t);
    case 6: case 14: return csa_direction(c, t);
    case 7: return is_direction(c, t);
    case 10: return ntc_direction(c, t);
    default: return aci_direction(c, t);
    }
}

// Vs of a direction at the common spacing s.
double vs_at(const tie_common& c, const tie_direction& t, const tie_result& r, double s)
{
    switch (c.code) {
    case 15: return std::min(c.av * c.fyt * t.d / s, r.vs_limit);
    case 6: case 14: return c.av * c.fyt * r.dv * r.cot_theta / s / steel_material_factor;
    case 7: return c.av * c.fyt * t.d / s / steel_material_factor;
    case 10: return c.av * c.fyt * t.d / s;
    default: return aci_vs_at(c, t, s);
    }
}

}  // namespace

void pedestal_shear_by_code(double vu_1, double vu_2, double lambda, double av, double fyt, double d_long,
                            double d_tie, double depth_1, double depth_2, double width_1, double fc,
                            double width_2, int32_t no_concrete_shear, double ast, double* s_1, double* vs_1,
                            double* vc_1, double* vn_1, double* av_s_1, double* s_2, double* vs_2,
                            double* vc_2, double* vn_2, double* av_s_2, double* av_s_given)
{
    tie_common c{};
    c.code = selected_concrete_code();
    if (!designs_ties(c.code)) return;
    c.lambda = lambda;
    c.av = av;
    c.fyt = fyt;
    c.fc = fc;
    c.d_long = d_long;
    c.d_tie = d_tie;
    c.ast = ast;
    c.min_width = std::min(width_1, width_2);
    c.s0 = std::min({c.min_width, 16.0 * d_long, 48.0 * d_tie});
    c.no_concrete = no_concrete_shear != 0 && c.code != 10;

    const tie_direction t1{vu_1, width_1, depth_1, width_2, pedestal_mid_strain_x};
    const tie_direction t2{vu_2, width_2, depth_2, width_1, pedestal_mid_strain_z};
    tie_result r1 = design_direction(c, t1);
    tie_result r2 = design_direction(c, t2);
    if (group_fixed_reinforcement) r1.s = r2.s = group_tie_spacing;

    // Both directions share one set of ties at the closer spacing, in whole display units.
    const double unit = section_dimension_factor > 0.0 ? section_dimension_factor : 1.0;
    double rounded = 0.0;
    round_bar_spacing(std::min(r1.s, r2.s) / unit, &rounded);
    double s = rounded * unit;
    if (s <= 0.0) s = std::min(r1.s, r2.s);

    *s_1 = *s_2 = s;
    *vc_1 = r1.vc;
    *vc_2 = r2.vc;
    *vs_1 = s > 0.0 ? vs_at(c, t1, r1, s) : 0.0;
    *vs_2 = s > 0.0 ? vs_at(c, t2, r2, s) : 0.0;
    *vn_1 = *vs_1 + *vc_1;
    *vn_2 = *vs_2 + *vc_2;
    *av_s_1 = r1.req;
    *av_s_2 = r2.req;
    *av_s_given = s > 0.0 ? av / s : 0.0;
}

namespace {

void reset_tie_results(footing_solution* r)
{
    r->tie_bar_size = -1;
    r->tie_count = -1;
    r->tie_spacing_whole = -1;
    r->tie_spacing = -1.0;
    r->tie_av_req_x = r->tie_av_req_z = r->tie_av_provided = 0.0;
    r->pedestal_shear_uc = 0.0;
    r->pedestal_shear_direction = 0;
    r->pedestal_vu_x = r->pedestal_vu_z = 0.0;
    r->pedestal_vn_x = r->pedestal_vc_x = r->pedestal_vs_x = 0.0;
    r->pedestal_vn_z = r->pedestal_vc_z = r->pedestal_vs_z = 0.0;
}

double shear_unity(double vu, double vn)
{
    const double capacity = phi_factors[4] * vn;
    if (capacity > 0.0) return std::fabs(vu) / capacity;
    return vu != 0.0 ? 999.0 : 0.0;
}

}  // namespace

void pedestal_shear_design(footing_solution* r)
{
    reset_tie_results(r);
    const pedestal_shear_values& in = pedestal_shear_input;
    if (in.height <= 1e-10) return;

    const double dim = section_dimension_factor > 0.0 ? section_dimension_factor : 1.0;
    const double force = units_factors[factor_slot_forces] > 0.0 ? units_factors[factor_slot_forces] : 1.0;
    const double dim_1 = in.dim_1 * dim, dim_2 = in.dim_2 * dim, cover = in.cover * dim;
    pedestal_cover_used = cover;
    if (cover > dim_1 / 4.0 || cover > dim_2 / 4.0) pedestal_cover_used = std::min(dim_1 / 4.0, dim_2 / 4.0);

    const double av = 2.0 * pedestal_bar_area(in.tie_bar_size);
    double depth_1 = 0.0, depth_2 = 0.0;
    pedestal_bar_position(dim_1, dim_2, &depth_1, &depth_2, 1);
    const int32_t no_concrete = in.pu_1 < 0.0 || in.pu_2 < 0.0 ? 1 : 0;
    const double ast = r->pedestal_bar_count * pedestal_bar_area(pedestal_bar_size);

    const double vu_1 = in.vu_1 * 1000.0 * force, vu_2 = in.vu_2 * 1000.0 * force;
    double s_1 = 0, vs_1 = 0, vc_1 = 0, vn_1 = 0, req_1 = 0, s_2 = 0, vs_2 = 0, vc_2 = 0, vn_2 = 0, req_2 = 0,
           given = 0;
    pedestal_shear_by_code(vu_1, vu_2, in.lambda, av, in.fyt * 1000.0, pedestal_bar_diameter(pedestal_bar_size),
                           pedestal_bar_diameter(in.tie_bar_size), depth_1, depth_2, dim_2, in.fc * 1000.0, dim_1,
                           no_concrete, ast, &s_1, &vs_1, &vc_1, &vn_1, &req_1, &s_2, &vs_2, &vc_2, &vn_2, &req_2,
                           &given);
    const double s = std::min(s_1, s_2);
    if (s <= 0.0) return;  // no tie design under this code

    const double to_model_force = 1.0 / (1000.0 * force);
    r->tie_bar_size = in.tie_bar_size;
    r->tie_count = static_cast<int32_t>(std::trunc(in.height * dim / s));
    r->tie_spacing = s / dim;
    r->tie_spacing_whole = static_cast<int32_t>(std::trunc(s / dim));
    r->pedestal_vc_x = vc_1 * to_model_force;
    r->pedestal_vs_x = vs_1 * to_model_force;
    r->pedestal_vn_x = vn_1 * to_model_force;
    r->pedestal_vc_z = vc_2 * to_model_force;
    r->pedestal_vs_z = vs_2 * to_model_force;
    r->pedestal_vn_z = vn_2 * to_model_force;
    r->tie_av_req_x = req_1 / dim;
    r->tie_av_req_z = req_2 / dim;
    r->tie_av_provided = given / dim;

    const double unity_1 = shear_unity(vu_1, vn_1), unity_2 = shear_unity(vu_2, vn_2);
    r->pedestal_shear_uc = std::max(unity_1, unity_2);
    r->pedestal_shear_direction = unity_2 > unity_1 ? pedestal_shear_z_governs : pedestal_shear_x_governs;
    r->pedestal_vu_x = in.vu_1;
    r->pedestal_vu_z = in.vu_2;
}
