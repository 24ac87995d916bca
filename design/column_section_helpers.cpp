#include "design/column_section_helpers.h"

#include <algorithm>
#include <cmath>

#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/column_slenderness.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "settings/global_params.h"

namespace {

constexpr double bar_modulus = 29000000.0;
constexpr double pi = 3.14159265358979323846;

bool is_aci_family(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16; }

bool known_code(int32_t code) { return code >= 1 && code <= 16 && code != 11; }

double row_area(int32_t size) { return (size >= 0 && size < rebar_data_capacity) ? rebar_data[size].area : 0.0; }

double row_diameter(int32_t size)
{
    return (size >= 0 && size < rebar_data_capacity) ? rebar_data[size].diameter : 0.0;
}

conc_section_data column_section(double p, double my, double mz, double fy, double fc, double width, double depth,
                                 double ec, double beta1, bar_layout* bars)
{
    conc_section_data s{};
    s.width = width;
    s.depth = depth;
    s.fc = fc;
    s.Ec = ec;
    s.beta1 = beta1;
    s.fy = fy;
    s.Es = bar_modulus;
    s.P = p;
    s.Mx = mz;
    s.My = my;
    s.bars = bars;
    return s;
}

// Code maximum and the minimum used when "Min % Steel for Column" is not positive, per Ag.
bool steel_ratios(int32_t code, double fy, double* min_ratio, double* max_ratio)
{
    switch (code) {
    case 1: case 2: case 3: case 6: case 12: case 14: case 15: case 16: *min_ratio = 0.01; *max_ratio = 0.08; return true;
    case 4: *min_ratio = 0.004; *max_ratio = 0.06; return true;
    case 5: *min_ratio = 0.003; *max_ratio = 0.08; return true;
    case 7: *min_ratio = 0.008; *max_ratio = 0.06; return true;
    case 8: *min_ratio = 0.01; *max_ratio = 0.04; return true;
    case 9: *min_ratio = 0.008; *max_ratio = 0.08; return true;
    case 10: *min_ratio = 2.0 / (fy * 0.006894); *max_ratio = 0.06; return true;
    case 13: *min_ratio = 0.002; *max_ratio = 0.04; return true;
    default: return false;
    }
}

double min_eccentricity(int32_t code, double x, double unsupported)
{
    switch (code) {
    case 1: case 2: case 3: case 12: case 16: case 6: case 14: return 0.6 + 0.03 * x;
    case 15: return 0.5905511811023623 + 0.03 * x;
    case 4: case 5: case 10: return std::min(0.05 * x, 0.7877);
    case 7: return std::max(unsupported / 500.0 + x / 30.0, 0.7874000000000001);
    case 8: return 0.05 * x;
    case 9: return (0.03 * 25.4 * x + 15.0) * 0.03937;
    case 13: return std::max(x / 30.0, 0.7877);
    default: return 0.0;
    }
}

}  // namespace

void col_capacity_at_load(double p, double my, double mz, double fy, double fc, double width, double depth, double ec,
                          double beta1, bar_layout* bars, double* na_y, double* na_z, double* mcap, double* pcap,
                          int32_t* status, double* strain)
{
    conc_capacity_result result{};
    double extreme = 0.0;
    stress_block_integrate(column_section(p, my, mz, fy, fc, width, depth, ec, beta1, bars), &result, &extreme, 0);
    if (mcap != nullptr) *mcap = result.M;
    if (pcap != nullptr) *pcap = result.P;
    if (status != nullptr) *status = result.status;
    if (strain != nullptr) *strain = extreme;
    const double i1 = result.neutral_axis;
    const double i2 = result.second_intercept;
    if (!is_aci_family(concrete_code)) {
        if (na_z != nullptr) *na_z = i1;
        if (na_y != nullptr) *na_y = i2;
        return;
    }
    const bool has_my = std::fabs(my) > 1e-8;
    const bool has_mz = std::fabs(mz) > 1e-8;
    double y = -999.0;
    double z = -999.0;
    if (has_my && has_mz) {
        const double k = (0.0 - i1) / (i2 - 0.0);
        z = i1 + k * width / 2.0 - depth / 2.0;
        y = (width / 2.0 - i1) / k - width / 2.0;
    } else if (has_my) {
        y = i2 - width / 2.0;
    } else if (has_mz) {
        z = i1 - depth / 2.0;
    }
    if (na_y != nullptr) *na_y = y;
    if (na_z != nullptr) *na_z = z;
}

void col_axial_strengths(double p, double fc, double ag, int32_t count, int32_t size, double fy, double* p0,
                         double* pmax, double* as)
{
    const double steel = count * row_area(size);
    *as = steel;
    const int32_t code = concrete_code;
    if (!known_code(code)) return;
    const double gc = concrete_material_factor;
    const double gs = steel_material_factor;
    const double concrete = ag - steel;
    bool factored = true;  // codes that divide the steel by gamma_s
    double full = 0.0;
    double max = 0.0;
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16:
        factored = false;
        full = steel * fy + 0.85 * fc * concrete;
        max = 0.8 * full;
        break;
    case 4:
        full = steel * fy / gs + 0.67 * fc * concrete / gc;
        max = 0.9 * steel * fy / gs + 0.6 * fc * concrete / gc;
        break;
    case 5:
        full = steel * fy / gs + 0.85 * fc * concrete / gc;
        max = 0.765 * fc * concrete / gc + 0.9 * steel * fy / gs;
        break;
    case 6: case 14: {
        const double alpha1 = std::max(0.85 - 0.000010335 * fc, 0.67);
        full = steel * fy / gs + alpha1 * fc * concrete / gc;
        max = 0.8 * full;
        break;
    }
    case 7:
        full = steel * fy / gs + 0.67 * fc * concrete / gc;
        max = 0.77 * steel * fy / gs + 0.6 * fc * concrete / gc;
        break;
    case 8:
        factored = false;
        full = steel * fy + 0.85 * fc * concrete;
        max = 0.75 * full;
        break;
    case 9: {
        factored = false;
        const double alpha1 = std::clamp(0.85 - 0.004 * (0.00689 * fc - 55.0), 0.75, 0.85);
        full = steel * fy + alpha1 * fc * concrete;
        max = 0.85 * full;
        break;
    }
    case 10:
        factored = false;
        full = steel * fy + 0.68 * fc * concrete;
        max = 0.8 * full;
        break;
    case 13: {
        const double fck = std::fabs(fc) * 0.006894;
        double eta = 1.0 - (fck - 50.0) / 200.0;
        if (fck <= 50.0 || eta < 0.0) eta = 1.0;
        full = steel * fy / gs + eta * fc * concrete / gc;
        max = 0.9 * steel * fy / gs + 0.9 * eta * fc * concrete / gc;
        break;
    }
    default: return;
    }
    if (p >= 0.0) {
        *p0 = full;
        *pmax = max;
    } else {
        *p0 = factored ? -steel * fy / gs : -steel * fy;
        *pmax = 0.0;
    }
}

void col_biaxial_capacities(double p0, double pmax, double pn, double mny, double mnz, int32_t /*size*/,
                            int32_t /*count*/, double width, double depth, double beta1, double ec, double fc,
                            double fy, const design_rule_record& /*rule*/, bar_layout* bars, double* mnoy,
                            double* mnoz, int32_t* status, double* strain)
{
    const bool beyond = (pn >= 0.0 && pn > pmax) || (pn < 0.0 && std::fabs(pn) > std::fabs(p0));
    if (!beyond) {
        double s1 = 0.0;
        double s2 = 0.0;
        section_moment_at_axial_load(column_section(pn, mny, 0.0, fy, fc, width, depth, ec, beta1, bars), mnoy, &s1);
        section_moment_at_axial_load(column_section(pn, 0.0, mnz, fy, fc, width, depth, ec, beta1, bars), mnoz, &s2);
        if (strain != nullptr) *strain = std::min(s1, s2);
        return;
    }
    double pcap = 0.0;
    const double ey = std::fabs(mny / pn);
    col_capacity_at_load(pn, std::fabs(pn * ey), 0.0, fy, fc, width, depth, ec, beta1, bars, nullptr, nullptr,
                         nullptr, &pcap, status, strain);
    *mnoy = std::fabs(pcap * ey);
    const double ez = std::fabs(mnz / pn);
    col_capacity_at_load(pn, 0.0, std::fabs(pn * ez), fy, fc, width, depth, ec, beta1, bars, nullptr, nullptr,
                         nullptr, &pcap, status, strain);
    *mnoz = std::fabs(pcap * ez);
}

void col_low_axial_phi(double pn, double /*p*/, double my, double mz, double fy, int32_t symmetric, double depth,
                       double width, double ag, int32_t size, int32_t /*count*/, double ec, double fc, double beta1,
                       const design_rule_record& rule, bar_layout* bars, double* phi)
{
    const double phi_c = phi_factors[1];
    const double phi_f = phi_factors[3];
    const double edge = row_diameter(size) / 2.0 + row_diameter(rule.shear_bar) + col_shear_cover;
    const double gamma_w = my != 0.0 ? (width - 2.0 * edge) / width : 1.0;
    const double gamma_d = mz != 0.0 ? (depth - 2.0 * edge) / depth : 1.0;
    double limit = 0.1 * fc * ag;
    if (!(fy <= 60000.1 && symmetric != 0 && gamma_w >= 0.7 && gamma_d >= 0.7)) {
        double pb = 0.0;
        double m = 0.0;
        double na = 0.0;
        if (my != 0.0 && mz != 0.0) {
            double pb_y = 0.0;
            section_balanced_point(column_section(0.0, 1.0, 0.0, fy, fc, width, depth, ec, beta1, bars), &pb_y, &m, &na);
            section_balanced_point(column_section(0.0, 0.0, 1.0, fy, fc, width, depth, ec, beta1, bars), &pb, &m, &na);
            pb = std::min(pb, pb_y);
        } else {
            section_balanced_point(column_section(0.0, my, mz, fy, fc, width, depth, ec, beta1, bars), &pb, &m, &na);
        }
        limit = std::min(phi_c * pb, limit);
    }
    const double value = phi_f - (phi_f - phi_c) * phi_c * pn / limit;
    *phi = std::clamp(value, std::min(phi_c, phi_f), std::max(phi_c, phi_f));
}

void col_steel_limits(double ag, double* as_min, double* as_max, double fy)
{
    double min_ratio = 0.0;
    double max_ratio = 0.0;
    if (!steel_ratios(concrete_code, fy, &min_ratio, &max_ratio)) return;
    const double min_pct = global_params.column_min_steel_pct;
    *as_min = min_pct > 0.0 ? min_pct / 100.0 * ag : min_ratio * ag;
    *as_max = std::max(std::min(global_params.column_max_steel_pct / 100.0 * ag, max_ratio * ag), *as_min);
}

void col_min_eccentricity_moments(double width, double depth, double p, double* m_a, double* m_b)
{
    const int32_t code = concrete_code;
    if (!known_code(code)) return;
    // Bending over the width is about axis 2 of the slenderness check, over the depth about axis 1.
    *m_a = p * min_eccentricity(code, width, col_design_state.axis[1].l);
    *m_b = p * min_eccentricity(code, depth, col_design_state.axis[0].l);
}

void initial_col_bar_arrangement(double p, double limit, double depth, double width, double ag, double fy,
                                 double fc, const design_rule_record& rule, int32_t* count, int32_t* size,
                                 double* ratio)
{
    double as_min = 0.0;
    double as_max = 0.0;
    col_steel_limits(ag, &as_min, &as_max, fy);
    const bool round = stress_block_kind == 251;
    *size = rule.min_flexural_bar;
    int32_t done = 0;
    if (p == 0.0) {
        *count = round ? 6 : 4;
        *ratio = 0.0;
        double as = *count * row_area(*size);
        while (as <= as_max && as < as_min && done == 0) {
            next_col_bar_arrangement(depth, width, ag, rule, count, size, &done, fy, p);
            as = *count * row_area(*size);
        }
        return;
    }
    *count = (round && concrete_code != 13) ? 6 : 4;
    *ratio = 10.0;
    double p0 = 0.0;
    double pmax = 0.0;
    double as = 0.0;
    col_axial_strengths(p, fc, ag, *count, *size, fy, &p0, &pmax, &as);
    while (done == 0) {
        if (as > as_max) break;
        *ratio = p >= 0.0 ? p / (phi_factors[1] * pmax) : p / (phi_factors[0] * p0);
        if (*ratio <= limit && as >= as_min) break;
        next_col_bar_arrangement(depth, width, ag, rule, count, size, &done, fy, p);
        col_axial_strengths(p, fc, ag, *count, *size, fy, &p0, &pmax, &as);
    }
}

void next_col_bar_arrangement(double depth, double width, double ag, const design_rule_record& rule,
                              int32_t* count, int32_t* size, int32_t* done, double fy, double /*p*/)
{
    double as_min = 0.0;
    double as_max = 0.0;
    col_steel_limits(ag, &as_min, &as_max, fy);
    const int32_t code = concrete_code;
    const double k = is_aci_family(code) ? (min_one_bar_spacing != 0 ? 1.0 : 2.0) : 1.0;
    const double tie_edge = row_diameter(rule.shear_bar) + col_shear_cover;
    const bool round = stress_block_kind == 251;
    const int32_t step = round ? 2 : 4;
    const double current = *count * row_area(*size);
    double best_excess = 1000.0;
    int32_t best_size = -1;
    int32_t best_count = 0;
    int32_t fallback_size = -1;
    int32_t fallback_count = 0;
    for (int32_t s = rule.min_flexural_bar; s <= rule.max_flexural_bar; ++s) {
        const double area = row_area(s);
        const double d = row_diameter(s);
        if (area <= 0.0) continue;
        const double bars = current / area;
        int32_t n = static_cast<int32_t>(bars);
        if (bars - n > 0.001) ++n;
        n = (n + step - 1) / step * step;
        n = std::max(n, round ? 6 : 4);
        const double s_min = std::max(1.0, k * d);
        for (;; n += step) {
            const double as = n * area;
            if (as > as_max) break;
            double clear = 0.0;
            if (round) {
                clear = 2.0 * (depth / 2.0 - (d / 2.0 + tie_edge)) * std::sin(pi / n) - d;
            } else {
                const double along_depth = (depth - (2.0 * tie_edge + d)) / (n / 4) - d;
                const double along_width = (width - (2.0 * tie_edge + d)) / (n / 4) - d;
                clear = std::min(along_depth, along_width);
            }
            if (clear < s_min) break;
            if (as > current) {
                fallback_size = s;
                fallback_count = n;
            }
            if (as > as_min && as > current) {
                if (as - current < best_excess) {
                    best_excess = as - current;
                    best_size = s;
                    best_count = n;
                }
                break;
            }
        }
    }
    if (best_size < 0) {
        *done = 1;
        if (fallback_size >= 0) {
            *size = fallback_size;
            *count = fallback_count;
        }
        return;
    }
    if (best_size == *size && best_count == *count) {
        *done = 1;
        return;
    }
    *size = best_size;
    *count = best_count;
    *done = 0;
}

void copy_col_tenstl_chain(col_tenstl_term* target, const col_tenstl_term* source)
{
    while (target != nullptr && source != nullptr) {
        col_tenstl_term* link = target->next_span;
        *target = *source;
        target->next_span = link;
        target = link;
        source = source->next_span;
    }
}

void cracked_inertia_factors(int32_t design_kind, double own_factor, int32_t material_type, double section_iy,
                             double section_iz, double* iy, double* iz)
{
    *iy = section_iy;
    *iz = section_iz;
    if (global_params.use_cracked_sections == 0 || material_type != 5) return;
    double factor = 0.0;
    if (own_factor > 0.0)
        factor = own_factor;
    else if (design_kind == 1)
        factor = concrete_code == 10 ? 0.5 : 0.35;
    else if (design_kind == 2)
        factor = concrete_code == 10 ? 0.5 : 0.7;
    else
        return;
    *iy *= factor;
    *iz *= factor;
}
