#include "design/column_slenderness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"

column_design_state col_design_state = {};
int32_t floor_warning_mode = 0;

namespace {

constexpr double bar_modulus = 29000000.0;
constexpr double pi = 3.14159265358979323846;

enum class method { magnifier, additional, ec2, en1992, none };

method method_of(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16:
    case 6: case 14: case 8: case 9: case 10: return method::magnifier;
    case 4: case 7: return method::additional;
    case 5: return method::ec2;
    case 13: return method::en1992;
    default: return method::none;
    }
}

bool is_aci_family(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16; }

bool frame_program() { return product_variant == 1 || product_variant == 2; }

void warn(const char* format, const char* label)
{
    char text[300];
    std::snprintf(text, sizeof text, format, trim_copy(label != nullptr ? label : "", 2));
    add_warning_message(text);
}

double bar_diameter(int32_t row)
{
    return (row >= 0 && row < rebar_data_capacity) ? rebar_data[row].diameter : 0.0;
}

struct axis_view {
    int32_t index;
    double r, i, h, other_h, kl, kl_r, lu_r, ma, mb, ms, mmin;
    int32_t sway;
    const column_axis_state* other;
};

axis_view view_of(const slender_column_inputs& in, int32_t a)
{
    const column_axis_state& st = col_design_state.axis[a];
    axis_view v{};
    v.index = a;
    v.r = in.r[a];
    v.i = in.i[a];
    v.h = a == 0 ? in.h1 : col_design_state.h2;
    v.other_h = a == 0 ? col_design_state.h2 : in.h1;
    v.kl = st.k * st.l;
    v.kl_r = st.kl_r;
    v.lu_r = st.lu_r;
    v.sway = st.sway;
    v.ma = in.ma[a];
    v.mb = in.mb[a];
    v.ms = in.ms[a];
    v.mmin = in.mmin[a];
    v.other = &col_design_state.axis[1 - a];
    return v;
}

// Larger and smaller of |M| and |Ms| for the BS EN 1992 rules.
void en_moments(const axis_view& v, double m, double* m01, double* m02)
{
    *m02 = std::max(std::fabs(m), std::fabs(v.ms));
    *m01 = std::min(std::fabs(m), std::fabs(v.ms));
}

bool is_slender(int32_t code, const slender_column_inputs& in, const axis_view& v, double m)
{
    const double r = v.r;
    if (in.p <= 0.0) return code == 10 && v.sway == 1;
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16: case 9:
        return v.sway ? v.kl_r > 22.0 : v.kl_r > std::min(34.0 + 12.0 * r, 40.0);
    case 4: return v.sway ? v.kl / v.h > 10.0 : v.kl / v.h > 15.0;
    case 5: {
        if (v.sway) return true;
        const double nu = in.p * col_design_state.gamma_c / (in.fc * in.ag);
        return v.kl_r > std::min(25.0, 15.0 / std::sqrt(nu));
    }
    case 6: case 14: {
        if (v.sway) return true;
        const double rr = std::min(r, 0.5);
        return v.kl_r > (25.0 + 10.0 * rr) / std::sqrt(in.pu / (in.fc * in.ag));
    }
    case 7: return v.kl / v.h > 12.0;
    case 8: return v.sway ? v.kl_r > 22.0 : v.kl_r > 25.0;
    case 10: return v.sway ? true : v.kl_r > 34.0 + 12.0 * r;
    case 13: {
        const double n = std::fabs(in.p) * col_design_state.gamma_c / (in.fc * in.ag);
        if (v.sway) return v.kl_r > 10.78 / std::sqrt(n);
        double m01 = 0.0, m02 = 0.0;
        en_moments(v, m, &m01, &m02);
        double c = 0.7;
        if (m02 > 1e-8) {
            const double rm = (r <= 0.0 ? 1.0 : -1.0) * m01 / m02;
            c = 1.7 - rm;
        }
        return v.kl_r > 15.4 * c / std::sqrt(n);
    }
    default: return false;
    }
}

void sway_warning(int32_t code, const slender_column_inputs& in, const axis_view& v, uint32_t* result_flags)
{
    if (!v.sway || in.report != 1 || col_design_state.pdelta_option != 0 || conc_redesign_active != 0) return;
    if (!frame_program() && !(product_variant == 0 && floor_warning_mode != 1)) return;
    if (is_aci_family(code) && v.index == 0 && (code == 12 || code == 16 || !frame_program())) return;
    if (result_flags != nullptr) *result_flags |= slender_flag_sway_warned;
    warn("Member %s: is slender and can sway, but P-Delta Analysis was NOT run.", in.label);
}

struct axis_result {
    double m, d, mchk, mc, cm;
    bool stop;  // ACI 318-08/11 in a frame program: axis 2 is not treated after a failure
};

void magnify(int32_t code, const slender_column_inputs& in, const axis_view& v, axis_result* res,
             uint32_t* result_flags, uint32_t* stack_flags)
{
    const double ei = 0.25 * in.ec * v.i;
    const double pc = pi * pi * ei / (v.kl * v.kl);
    const double phi = phi_factors[1];
    const bool phi_codes = code == 8 || code == 9;
    const double pcr = code == 9 ? phi * pc : (code == 8 ? pc : 0.75 * pc);
    const double fail_at = phi_codes ? phi * pc : 0.75 * pc;
    if (in.pu > fail_at) {
        res->mc = -1.0;
        res->mchk = -1.0;
        res->cm = 1.0;
        if (in.report == 1) {
            if (frame_program()) {
                if (result_flags != nullptr) *result_flags |= slender_flag_failure;
                if (conc_redesign_active == 0) {
                    if (result_flags != nullptr) *result_flags |= slender_flag_failure_reported;
                    warn(code == 12 || code == 16
                             ? "Member %s: Compression Pu exceeds 0.75*Pc (Euler buckling)"
                             : "Member %s: Slender Compression Failure (Pu > .75Pc).  No Slender calculations done.",
                         in.label);
                }
            } else if (product_variant == 0 && floor_warning_mode == 1 && stack_flags != nullptr) {
                *stack_flags |= stack_flag_slender_failure;
            }
        }
        res->stop = (code == 12 || code == 16) && frame_program();
        return;
    }
    // End moments and the minimum moment may govern over the member moment.
    double m = res->m;
    bool changed = false;
    if (std::fabs(v.ma) > std::fabs(m) || std::fabs(v.mb) > std::fabs(m)) {
        m = std::fabs(v.ma) >= std::fabs(v.mb) ? v.ma : v.mb;
        if (std::fabs(v.mmin) > std::fabs(m)) m = m != 0.0 ? std::copysign(std::fabs(v.mmin), m) : v.mmin;
        changed = true;
    } else if (std::fabs(v.mmin) > std::fabs(m)) {
        m = m != 0.0 ? std::copysign(std::fabs(v.mmin), m) : v.mmin;
        changed = true;
    }
    res->m = m;
    double r = v.r;
    if (code == 6 || code == 14) r = std::min(r, 0.5);
    double cm = 0.0;
    const uint32_t force_bit = v.index == 0 ? 4u : 8u;
    if (in.user_cm[v.index] > 0.0)
        cm = in.user_cm[v.index];
    else if ((static_cast<uint32_t>(in.member_flags) & force_bit) != 0)
        cm = 1.0;
    else
        cm = std::max(0.6 - 0.4 * r, 0.4);
    if (changed && (code == 6 || code == 14 || code == 8 || code == 9)) cm = 1.0;
    res->cm = cm;
    const double delta = std::max(1.0, cm / (1.0 - in.pu / pcr));
    res->mc = delta * m;
    if (!v.sway || v.lu_r > 35.0 / std::sqrt(in.pu / (in.fc * in.ag)))
        res->mchk = res->mc;
    else
        res->mchk = -1.0;
}

void additional_moment(int32_t code, const slender_column_inputs& in, const axis_view& v, axis_result* res)
{
    const double le = v.kl;
    const double madd = in.pu * v.h * (le / v.h) * (le / v.h) / 2000.0;
    const double m = std::fabs(res->m);
    double design = 0.0;
    if (v.sway) {
        design = m + madd;
    } else {
        const double m1s = v.r <= 0.0 ? std::fabs(v.ms) : -std::fabs(v.ms);
        double mi = std::max(0.4 * m1s + 0.6 * m, 0.4 * m);
        if (code == 4 && (v.other_h >= 3.0 * v.h || v.other->k * v.other->l > 20.0 * v.other_h)) mi = 0.0;
        design = std::max(mi + madd, m);
        if (code == 4) design = std::max(design, std::fabs(v.ms) + madd / 2.0);
    }
    design = std::max(design, std::fabs(v.mmin));
    res->mc = design;
    res->mchk = design;
}

double effective_depth(const slender_column_inputs& in, const axis_view& v)
{
    return v.h - (bar_diameter(in.tie_bar) + col_design_state.cover + bar_diameter(in.bar) / 2.0);
}

void ec2_model_column(const slender_column_inputs& in, const axis_view& v, axis_result* res)
{
    double mtot = 0.0;
    if (v.kl_r > 25.0 * (2.0 + v.r)) {
        const double k1 = v.kl_r <= 35.0 ? v.kl_r / 20.0 - 0.75 : 1.0;
        const double d = effective_depth(in, v);
        res->d = d;
        const double eyd = in.fy / (col_design_state.gamma_s * bar_modulus);
        const double e2 = k1 * v.kl * v.kl / 10.0 * 2.0 * eyd / (0.9 * d);
        const double ea = 0.005 * v.kl / 2.0;
        const double me = std::fabs(in.me);
        const double m2s = std::fabs(in.m2s_ec);
        double e0 = 0.0;
        if (v.r <= 0.0 && std::fabs(std::fabs(v.r) - 1.0) <= 1e-8)
            e0 = me / in.p;
        else if (v.r <= 0.0)
            e0 = std::max(0.6 * me + 0.4 * m2s, 0.4 * me) / in.p;
        else
            e0 = std::max(std::fabs(0.6 * me - 0.4 * m2s), 0.4 * me) / in.p;
        mtot = std::max(in.p * (e0 + ea + e2), std::fabs(v.mmin));
    } else {
        mtot = std::max({std::fabs(v.mmin), std::fabs(v.ms), std::fabs(res->m)});
    }
    res->mc = mtot;
    res->mchk = mtot;
}

void en_nominal_curvature(const slender_column_inputs& in, const axis_view& v, axis_result* res)
{
    double m01 = 0.0, m02 = 0.0;
    en_moments(v, res->m, &m01, &m02);
    const double m0e = v.r <= 0.0 ? std::max(0.6 * m02 + 0.4 * m01, 0.4 * m02)
                                  : std::max(std::fabs(0.6 * m02 - 0.4 * m01), 0.4 * m02);
    const double d = effective_depth(in, v);
    res->d = d;
    const double gc = col_design_state.gamma_c;
    const double gs = col_design_state.gamma_s;
    const double eyd = in.fy / (gs * bar_modulus);
    const double curvature = eyd / (0.45 * d);
    const double n = std::fabs(in.p) * gc / (in.fc * in.ag);
    const double nu = 1.0 + 0.04 * (in.fy / gs) / (in.fc / gc);
    const double kr = std::min(1.0, std::fabs((nu - n) / (nu - 0.4)));
    const double e2 = kr * curvature * v.kl * v.kl / 10.0;
    res->mc = m0e + in.p * e2;
    res->mchk = res->mc;
}

}  // namespace

void slender_column(const slender_column_inputs& in, slender_column_outputs* out, uint32_t* result_flags,
                    uint32_t* stack_flags)
{
    const int32_t code = concrete_code;
    if (code < 1 || code > 16 || code == 11) return;
    const method how = method_of(code);
    for (int32_t a = 0; a < 2; ++a) {
        const axis_view v = view_of(in, a);
        axis_result res{out->m[a], out->d[a], -1.0, -1.0, out->cm[a], false};
        if (!is_slender(code, in, v, res.m)) {
            out->mc[a] = -1.0;
            out->mchk[a] = -1.0;
            continue;
        }
        sway_warning(code, in, v, result_flags);
        switch (how) {
        case method::magnifier: magnify(code, in, v, &res, result_flags, stack_flags); break;
        case method::additional: additional_moment(code, in, v, &res); break;
        case method::ec2: ec2_model_column(in, v, &res); break;
        case method::en1992: en_nominal_curvature(in, v, &res); break;
        case method::none: break;
        }
        out->m[a] = res.m;
        out->d[a] = res.d;
        out->mc[a] = res.mc;
        out->mchk[a] = res.mchk;
        out->cm[a] = res.cm;
        if (res.stop) return;
    }
}

void kl_r_limits(double pu, const char* label, uint32_t* stack_flags)
{
    if (pu <= 0.0) return;
    double limit = 0.0;
    const char* format = nullptr;
    switch (concrete_code) {
    case 1: case 2: case 3:
        limit = 100.0;
        format = "Member %s: KL/r > 100 for this compression member.  See ACI 10.11.5";
        break;
    case 15:
        limit = 100.0;
        format = "Member %s: KL/r > 100 for this compression member.  See SBC2007 10.11.5";
        break;
    case 6: case 14:
        limit = 100.0;
        format = "Member %s: KL/r > 100 for this compression member.  See CSA 10.13.2";
        break;
    case 8:
        limit = 120.0;
        format = "Member %s: KL/r > 120 for this compression member.  See AS 10.5.1 : 2001";
        break;
    case 9:
        limit = 100.0;
        format = "Member %s: KL/r > 100 for this compression member.  See NSZ 3101 8.4.11.4 :1995";
        break;
    case 10:
        limit = 100.0;
        format = "Member %s: H/r > 100 for this compression member.  See NTC-DF2004 1.4.2.2";
        break;
    default: return;
    }
    if (col_design_state.max_kl_r <= limit) return;
    if (frame_program()) {
        if (conc_redesign_active == 0) warn(format, label);
    } else if (product_variant == 0) {
        if (floor_warning_mode == 1) {
            if (stack_flags != nullptr) *stack_flags |= stack_flag_kl_r_limit;
        } else {
            warn(format, label);
        }
    }
}
