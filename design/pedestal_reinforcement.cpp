#include "design/pedestal_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/alloc_failure.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/section_capacity.h"
#include "units/unit_factors.h"

pedestal_design_inputs pedestal_design_input = {};
double pedestal_contour_beta = 0.65;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double zero_moment = 0.1;  // lb-in
constexpr int32_t max_phi_rounds = 20;

bool strain_phi_code(int32_t code) { return code == 2 || code == 3 || code == 12 || code == 15 || code == 16; }
bool aci_family(int32_t code) { return code == 1 || strain_phi_code(code); }

// The loads of one section after the zero rules: m_b has its eccentricity along b, m_h along h.
struct section_loads {
    double p;
    double m_b;
    double m_h;
    int32_t load_case;
};

struct section_setup {
    pedestal_section_values values;  // dim_1 = b, dim_2 = h
    double ag;
    int32_t bar_size;
    int32_t code;
    bool circular;
};

// What one evaluation of a section gives.
struct section_check {
    double ratio;
    double phi;
    double pn_demand;   // P/phi
    double capacity;    // axial capacity of the check
    double mn_b;        // -1 where not computed
    double mn_h;
    uint32_t flags;
};

section_loads reduce_loads(double p, double m_h, double m_b, const section_setup& s)
{
    section_loads l{p, m_b, m_h, 8};
    if (s.circular) {
        l.m_b = std::hypot(m_h, m_b);
        l.m_h = 0.0;
    }
    const double fc = s.values.fc;
    if ((std::fabs(l.m_b) > zero_moment || std::fabs(l.m_h) > zero_moment) && std::fabs(l.p / s.ag) < 0.01 * fc)
        l.p = 0.0;
    if (std::fabs(l.m_b) < zero_moment) l.m_b = 0.0;
    if (std::fabs(l.m_h) < zero_moment) l.m_h = 0.0;
    if (l.p != 0.0) {
        if (std::fabs(l.m_b / l.p) < 0.01 * s.values.dim_1) l.m_b = 0.0;
        if (std::fabs(l.m_h / l.p) < 0.01 * s.values.dim_2) l.m_h = 0.0;
    }
    if (l.m_b != 0.0 && l.m_h != 0.0) {
        if (std::fabs(l.m_h) < 0.01 * std::fabs(l.m_b)) l.m_h = 0.0;
        if (l.m_h != 0.0 && std::fabs(l.m_b) < 0.01 * std::fabs(l.m_h)) l.m_b = 0.0;
    }
    const bool has_p = l.p != 0.0, has_b = l.m_b != 0.0, has_h = l.m_h != 0.0;
    if (has_p) l.load_case = has_b && has_h ? 1 : has_b ? 5 : has_h ? 6 : 7;
    else l.load_case = has_b && has_h ? 2 : has_b ? 3 : has_h ? 4 : 8;
    return l;
}

// The integrator's section: Mx bends it over its depth (h), My over its width (b).
conc_section_data section_at(double p, double m_b, double m_h, const section_setup& s)
{
    conc_section_data d{};
    d.width = s.values.dim_1;
    d.depth = s.values.dim_2;
    d.fc = s.values.fc;
    d.Ec = s.values.ec;
    double beta1 = 0.85;
    stress_block_factors(s.code, s.values.fc, &beta1);
    d.beta1 = beta1;
    d.fy = s.values.fy;
    d.Es = 29000000.0;
    d.P = p;
    d.Mx = m_h;
    d.My = m_b;
    return d;
}

// Nominal moment strength of one direction at the axial load p, and the net tensile strain.
double moment_at_load(double p, bool over_b, const section_setup& s, const bar_layer* bars, double* strain)
{
    conc_section_data d = section_at(p, over_b ? 10000.0 : 0.0, over_b ? 0.0 : 10000.0, s);
    d.bars = pedestal_integrator_bars(bars);
    double m = 0.0;
    *strain = 0.0;
    section_moment_at_axial_load(d, &m, strain);
    free_bar_layout_list(d.bars);
    return std::fabs(m);
}

double phi_of_strain(int32_t code, double strain, double phi)
{
    int32_t unchanged = 1;
    double out = phi;
    (void)code;
    strength_reduction_factor(&unchanged, std::fabs(strain), &out, 1);
    return out;
}

// Phi of a section with axial load, before any strain iteration.
double starting_phi(const section_loads& l, const section_setup& s, const bar_layer* bars)
{
    if (l.load_case == 7 || s.code == 10) return l.p < 0.0 ? phi_factors[0] : phi_factors[1];
    if (s.code == 6 || s.code == 14 || s.code == 7) return 1.0;
    if (s.code == 1) {
        if (l.p < 0.0) return phi_factors[0];
        if (l.p > 0.1 * s.values.fc * s.ag) return phi_factors[1];
        return pedestal_phi(l.p, s.values.fc, s.values.fy, s.values.dim_1, s.values.dim_2, l.m_b, l.m_h, 1,
                            s.bar_size, s.ag, bars);
    }
    if (l.p == 0.0) return phi_factors[3];
    return l.p < 0.0 ? phi_factors[0] : phi_factors[1];
}

// Moment strengths at P/phi with the strain rule of phi where the code has it.
void moments_with_phi(const section_loads& l, const section_setup& s, const bar_layer* bars, section_check* c)
{
    c->phi = starting_phi(l, s, bars);
    for (int32_t round = 0; round <= max_phi_rounds; ++round) {
        double strain_b = 1.0, strain_h = 1.0;
        c->pn_demand = l.p / c->phi;
        c->mn_b = l.m_b != 0.0 || l.load_case == 2 ? moment_at_load(c->pn_demand, true, s, bars, &strain_b) : -1.0;
        c->mn_h = l.m_h != 0.0 ? moment_at_load(c->pn_demand, false, s, bars, &strain_h) : -1.0;
        if (!strain_phi_code(s.code)) return;
        const double strain = std::min(l.m_b != 0.0 ? std::fabs(strain_b) : 1.0, l.m_h != 0.0 ? std::fabs(strain_h) : 1.0);
        const double next = phi_of_strain(s.code, strain, c->phi);
        if (std::fabs(next - c->phi) < 1e-4) return;
        c->phi = next;
    }
}

double contour(double m_h, double mn_h, double m_b, double mn_b, double phi)
{
    const double beta = std::clamp(pedestal_contour_beta, 0.01, 0.99);
    const double alpha = std::log(0.5) / std::log(beta);
    auto term = [&](double m, double mn) {
        if (m == 0.0) return 0.0;
        if (mn <= 1e-8) mn = 1.0;
        return std::pow(std::fabs(m) / phi / mn, alpha);
    };
    return term(m_h, mn_h) + term(m_b, mn_b);
}

// Axial capacities for the count: squash load, maximum compression and the tension capacity.
void axial_capacities(const section_setup& s, int32_t count, double* p_max, double* p_tension)
{
    double p0 = 0.0, ast = 0.0;
    *p_max = 0.0;
    pedestal_axial_strength(1.0, s.values.fc, s.ag, count, s.bar_size, s.values.fy, &p0, p_max, &ast);
    double unused = 0.0;
    *p_tension = 0.0;
    pedestal_axial_strength(-1.0, s.values.fc, s.ag, count, s.bar_size, s.values.fy, p_tension, &unused, &ast);
}

// Demand over capacity at the load's own direction and eccentricity. Where the code takes phi
// from the strain, the strain of that capacity point sets it.
void vector_ratio(const section_loads& l, const section_setup& s, const bar_layer* bars, double p_max,
                  double p_tension, section_check* c)
{
    conc_section_data d = section_at(l.p, l.m_b, l.m_h, s);
    d.bars = pedestal_integrator_bars(bars);
    conc_capacity_result result{};
    double strain = 0.0;
    stress_block_integrate(d, &result, &strain, 0);
    free_bar_layout_list(d.bars);
    if (strain_phi_code(s.code) && l.p > 0.0) c->phi = phi_of_strain(s.code, strain, c->phi);
    double pn = std::fabs(result.P), mn = std::fabs(result.M);
    pn = l.p >= 0.0 ? std::min(pn, p_max) : std::min(pn, std::fabs(p_tension));
    const double capacity = std::hypot(c->phi * pn, c->phi * mn);
    const double demand = std::sqrt(l.p * l.p + l.m_b * l.m_b + l.m_h * l.m_h);
    c->ratio = capacity > 0.0 ? demand / capacity : 999.0;
    c->capacity = pn;
    c->pn_demand = l.p / c->phi;
}

// Axial strength at the eccentricity of one moment alone.
double axial_at_eccentricity(double p, double m_b, double m_h, const section_setup& s, const bar_layer* bars)
{
    conc_section_data d = section_at(p, m_b, m_h, s);
    d.bars = pedestal_integrator_bars(bars);
    conc_capacity_result result{};
    double strain = 0.0;
    stress_block_integrate(d, &result, &strain, 0);
    free_bar_layout_list(d.bars);
    return std::fabs(result.P);
}

// Axial force with biaxial bending for the codes outside the ACI family: Bresler's reciprocal
// load (CSA, NTC-DF; NTC-DF below 0.1 Pro the linear moment sum) and the IS 456 contour.
void biaxial_by_code(const section_loads& l, const section_setup& s, const bar_layer* bars, int32_t count,
                     section_check* c)
{
    const double as = count * pedestal_bar_area(s.bar_size), fc = s.values.fc, fy = s.values.fy;
    if (s.code == 7) {
        const double puz = 0.67 * fc * (s.ag - as) / concrete_material_factor + fy * as / steel_material_factor;
        const double ratio = puz > 0.0 ? l.p / puz : 1.0;
        const double an = ratio < 0.2 ? 1.0 : ratio > 0.8 ? 2.0 : (ratio + 0.4) / 0.6;
        auto term = [&](double m, double mu) { return mu > 0.0 ? std::pow(std::fabs(m) / mu, an) : 999.0; };
        c->ratio = term(l.m_b, c->mn_b) + term(l.m_h, c->mn_h);
        c->phi = an;
        return;
    }
    double pro = 0.0, unused = 0.0, ast = 0.0;
    pedestal_axial_strength(1.0, fc, s.ag, count, s.bar_size, fy, &pro, &unused, &ast);
    if (s.code == 10) pro = 0.68 * fc * (s.ag - as) + fy * as;
    if (s.code == 10 && pro > 0.0 && l.p / pro < 0.1) {
        c->ratio = (c->mn_b > 0.0 ? std::fabs(l.m_b) / (c->phi * c->mn_b) : 999.0) +
                   (c->mn_h > 0.0 ? std::fabs(l.m_h) / (c->phi * c->mn_h) : 999.0);
        return;
    }
    const double prx = axial_at_eccentricity(l.p, l.m_b, 0.0, s, bars);
    const double pry = axial_at_eccentricity(l.p, 0.0, l.m_h, s, bars);
    const double inverse = (prx > 0.0 ? 1.0 / prx : 1e30) + (pry > 0.0 ? 1.0 / pry : 1e30) - (pro > 0.0 ? 1.0 / pro : 0.0);
    const double pr = inverse > 0.0 ? 1.0 / inverse : 0.0;
    c->capacity = pr;
    c->ratio = pr > 0.0 ? std::fabs(l.p) / (c->phi * pr) : 999.0;
}

section_check evaluate(const section_loads& l, const section_setup& s, int32_t count, const bar_layer* bars,
                       bool final_check)
{
    section_check c{0.0, 1.0, 0.0, 0.0, -1.0, -1.0, 0};
    double p_max = 0.0, p_tension = 0.0;
    axial_capacities(s, count, &p_max, &p_tension);
    c.capacity = p_max;
    switch (l.load_case) {
    case 7:
        c.phi = starting_phi(l, s, bars);
        c.pn_demand = l.p / c.phi;
        c.capacity = l.p >= 0.0 ? p_max : std::fabs(p_tension);
        c.ratio = c.capacity > 0.0 ? std::fabs(l.p) / (c.phi * c.capacity) : 999.0;
        c.flags &= ~pedestal_flag_axial_only_clear;
        return c;
    case 3: case 4: {
        moments_with_phi(l, s, bars, &c);
        if (!strain_phi_code(s.code) && s.code != 6 && s.code != 14 && s.code != 7) c.phi = phi_factors[3];
        const double m = l.load_case == 3 ? l.m_b : l.m_h;
        double mn = l.load_case == 3 ? c.mn_b : c.mn_h;
        if (mn <= 0.0) mn = 1.0;
        c.ratio = std::fabs(m) / (c.phi * mn);
        return c;
    }
    case 5: case 6:
        c.phi = starting_phi(l, s, bars);
        vector_ratio(l, s, bars, p_max, p_tension, &c);
        return c;
    case 1: case 2: {
        moments_with_phi(l, s, bars, &c);
        if (l.load_case == 1 && (s.code == 6 || s.code == 14 || s.code == 10 || s.code == 7)) {
            biaxial_by_code(l, s, bars, count, &c);
            return c;
        }
        if (s.code == 6 || s.code == 14 || s.code == 10 || s.code == 7 || !aci_family(s.code)) {
            // Codes without the contour: the linear interaction of the two moment ratios.
            c.ratio = (c.mn_b > 0 ? std::fabs(l.m_b) / c.mn_b : 999.0) + (c.mn_h > 0 ? std::fabs(l.m_h) / c.mn_h : 999.0);
            return c;
        }
        const bool beyond = l.p >= 0.0 ? c.pn_demand > p_max : std::fabs(c.pn_demand) > std::fabs(p_tension);
        if (final_check && l.load_case == 1 && beyond) {
            vector_ratio(l, s, bars, p_max, p_tension, &c);
            c.mn_b = c.mn_h = -1.0;
            c.flags |= pedestal_flag_vector_ratio;
            return c;
        }
        c.ratio = contour(l.m_h, c.mn_h, l.m_b, c.mn_b, c.phi);
        return c;
    }
    default:
        return c;
    }
}

section_check evaluate_count(const section_loads& l, const section_setup& s, int32_t count, bool final_check)
{
    bar_layer* bars = nullptr;
    pedestal_bar_layout(s.bar_size, count, s.values.dim_1, s.values.dim_2, &bars);
    const section_check c = evaluate(l, s, count, bars, final_check);
    free_rebar_layer_list(bars);
    return c;
}

// Grows the count from start until the section passes or no larger count is admissible.
int32_t design_count(const section_loads& l, const section_setup& s, int32_t start, double as_min)
{
    int32_t count = start;
    if (group_fixed_reinforcement) return group_pedestal_bar_count;
    const double area = pedestal_bar_area(s.bar_size);
    for (int32_t step = 0; step < 1000; ++step) {
        const bool enough_steel = count * area >= as_min;
        if (enough_steel && evaluate_count(l, s, count, false).ratio <= 1.0) return count;
        int32_t next = count, stop = 0, size = s.bar_size;
        pedestal_next_bar_count(s.values.dim_1, s.values.dim_2, s.ag, std::max(as_min, count * area), &next, &size, &stop);
        if (next <= count) return count;
        count = next;
    }
    return count;
}

// Minimum longitudinal steel (in2): 1% of Ag, 0.5% under a light axial load (below 0.1 f'c Ag)
// or in a pedestal shorter than three times its smaller side; NTC-DF 2004: 2/fy (MPa) of Ag.
double minimum_steel(double p, const section_setup& s, double height)
{
    if (s.code == 10 && s.values.fy > 0.0) return 2.0 / (s.values.fy * 0.006894) * s.ag;
    const double smaller = std::min(s.values.dim_1, s.values.dim_2);
    const bool light = p < 0.1 * s.values.fc * s.ag || height < 3.0 * smaller;
    return (light ? 0.005 : 0.01) * s.ag;
}

template <typename T>
T* new_work_record()
{
    T* p = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (!p) alloc_failure_exit("footing_work_lists");
    return p;
}

}  // namespace

void pedestal_reinforcement(footing_solution* r, int32_t combination, int32_t code)
{
    if (combination < 0 || combination >= footing_combination_capacity) return;
    std::free(footing_work_lists.governing[combination]);
    std::free(footing_work_lists.design[combination]);
    auto* gov = new_work_record<pedestal_governing>();
    auto* des = new_work_record<pedestal_design>();
    footing_work_lists.governing[combination] = gov;
    footing_work_lists.design[combination] = des;
    des->bar_count = -1;
    des->bar_size = -1;
    const pedestal_design_inputs& in = pedestal_design_input;
    if (in.height <= 1e-10) return;
    gov->combination = combination + 1;

    section_setup s{};
    s.circular = stress_block_kind == circular_pedestal_kind;
    s.values.dim_1 = in.b;
    s.values.dim_2 = s.circular ? in.b : in.h;
    s.values.fc = in.fc * 1000.0;
    s.values.fy = in.fy * 1000.0;
    s.values.ec = in.Ec * 1000.0;
    s.ag = s.circular ? pi * in.b * in.b / 4.0 : in.b * in.h;
    s.bar_size = in.bar_size;
    s.code = code;
    pedestal_cover_used = std::min({in.cover, s.values.dim_1 / 4.0, s.values.dim_2 / 4.0});
    pedestal_bar_size = in.bar_size;
    pedestal_shear_input.tie_bar_size = in.tie_size;

    const double force = 1000.0 * units_factors[factor_slot_forces];
    const double moment = 1000.0 * units_factors[factor_slot_moments];
    const section_loads sections[2] = {
        reduce_loads(in.top_p * force, in.top_m1 * moment, in.top_m2 * moment, s),
        reduce_loads(in.base_p * force, in.base_m1 * moment, in.base_m2 * moment, s)};

    const double as_min = std::max(minimum_steel(sections[0].p, s, in.height), minimum_steel(sections[1].p, s, in.height));
    const double sd2 = section_dimension_factor * section_dimension_factor;
    r->pedestal_min_steel = as_min / (sd2 > 0.0 ? sd2 : 1.0);
    int32_t count = s.circular ? 6 : 4;
    if (group_fixed_reinforcement) count = group_pedestal_bar_count;
    count = design_count(sections[0], s, count, as_min);
    count = design_count(sections[1], s, count, as_min);

    des->bar_count = count;
    des->bar_size = s.bar_size;
    des->min_steel = r->pedestal_min_steel;
    gov->unity = 0.0;
    des->unity = 0.0;
    for (int32_t k = 0; k < 2; ++k) {
        const section_check c = evaluate_count(sections[k], s, count, true);
        if (k == 0 || c.ratio > gov->unity) {
            gov->flags = c.flags;
            gov->unity = c.ratio;
            gov->phi = c.phi;
            gov->pn = c.pn_demand / force;
            gov->pu = sections[k].p / force;
            gov->mux = sections[k].m_h / moment;
            gov->muz = sections[k].m_b / moment;
            gov->mnx = c.mn_h > 0.0 ? c.mn_h / moment : -1.0;
            gov->mnz = c.mn_b > 0.0 ? c.mn_b / moment : -1.0;
            gov->axial_limit = c.capacity / force;
            des->unity = c.ratio;
            des->section = k;
            des->mnox = gov->mnx;
            des->mnoz = gov->mnz;
        }
    }
}
