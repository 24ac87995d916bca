#include "design/pedestal_bars.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/alloc_failure.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "settings/fnd_mesh_settings.h"

pedestal_shear_values pedestal_shear_input = {};
int32_t pedestal_bar_size = 0;
double pedestal_cover_used = 0.0;
int32_t group_fixed_reinforcement = 0;
int32_t group_pedestal_bar_count = 0;
double group_tie_spacing = 0.0;
int32_t pedestal_copy_mode = 0;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double bar_modulus = 29000000.0;

bool circular_pedestal() { return stress_block_kind == circular_pedestal_kind; }

bool known_bar(int32_t bar_size) { return bar_size >= 0 && bar_size < rebar_data_capacity; }

// Distance from the face to the centre of a longitudinal bar of diameter db.
double bar_inset(double db)
{
    return pedestal_bar_diameter(pedestal_shear_input.tie_bar_size) + pedestal_cover_used + db / 2.0;
}


conc_section_data section_data(double p, double m_1, double m_2, const pedestal_section_values& s)
{
    conc_section_data d{};
    d.width = s.dim_1;
    d.depth = s.dim_2;
    d.fc = s.fc;
    d.Ec = s.ec;
    double beta1 = 0.85;
    stress_block_factors(selected_concrete_code(), s.fc, &beta1);
    d.beta1 = beta1;
    d.fy = s.fy;
    d.Es = bar_modulus;
    d.P = p;
    // Mx bends the integrator's section over its depth (dim_2), My over its width (dim_1).
    d.Mx = m_2;
    d.My = m_1;
    return d;
}

bool aci_family(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
}

}  // namespace

bar_layout* pedestal_integrator_bars(const bar_layer* bars)
{
    bar_layout* head = nullptr;
    bar_layout** tail = &head;
    for (const bar_layer* b = bars; b; b = b->next) {
        bar_layout* node = new (std::nothrow) bar_layout{b->layer, b->distance, b->bar_area, b->bar_diameter, 0.0, nullptr};
        if (!node) alloc_failure_exit("bar_layout in get_max_capacity_bars");
        *tail = node;
        tail = &node->next;
    }
    return head;
}

double pedestal_bar_diameter(int32_t bar_size) { return known_bar(bar_size) ? rebar_data[bar_size].diameter : 0.0; }

double pedestal_bar_area(int32_t bar_size) { return known_bar(bar_size) ? rebar_data[bar_size].area : 0.0; }

void pedestal_bar_position(double dim_1, double dim_2, double* depth_1, double* depth_2, int32_t mode)
{
    const double inset = bar_inset(pedestal_bar_diameter(pedestal_bar_size));
    *depth_1 = dim_1 - inset;
    *depth_2 = dim_2 - inset;
    if (circular_pedestal() && mode == 1) {
        *depth_1 = std::max(*depth_1, 0.8 * dim_1);
        *depth_2 = std::max(*depth_2, 0.8 * dim_2);
    }
}

void pedestal_bar_layout(int32_t bar_size, int32_t count, double dim_1, double dim_2, bar_layer** out)
{
    *out = nullptr;
    const double db = pedestal_bar_diameter(bar_size);
    const double area = pedestal_bar_area(bar_size);
    const double c0 = bar_inset(db);
    bar_layer** tail = out;
    auto add = [&](double x, double y) {
        bar_layer* b = new (std::nothrow) bar_layer{x, y, area, db, {0.0, 0.0}, nullptr};
        if (!b) alloc_failure_exit("bar_layout in get_max_capacity_bars");
        *tail = b;
        tail = &b->next;
    };
    if (circular_pedestal()) {
        const double r = dim_2 / 2.0 - c0;
        for (int32_t i = 0; i < count; ++i) {
            const double a = 2.0 * pi * i / count;
            double x = r * std::cos(a), y = r * std::sin(a);
            if (std::fabs(x) < 0.0001) x = 0.0;
            if (std::fabs(y) < 0.0001) y = 0.0;
            add(x, y);
        }
        return;
    }
    const int32_t k = count / 4;
    if (k < 1) return;
    for (int32_t i = 0; i <= k; ++i)
        for (int32_t j = 0; j <= k; ++j)
            if (i == 0 || i == k || j == 0 || j == k)
                add(c0 + i * (dim_1 - 2.0 * c0) / k, c0 + j * (dim_2 - 2.0 * c0) / k);
}

void pedestal_axial_strength(double p, double fc, double ag, int32_t count, int32_t bar_size, double fy,
                             double* p_0, double* p_max, double* ast)
{
    const int32_t code = selected_concrete_code();
    const double gs = steel_material_factor, gc = concrete_material_factor;
    const double as = count * pedestal_bar_area(bar_size);
    const double ac = ag - as;
    *ast = as;
    if (p <= 0.0) {
        *p_max = 0.0;
        *p_0 = -as * fy;
        if (code == 4 || code == 5 || code == 6 || code == 7 || code == 14) *p_0 /= gs;
        return;
    }
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16:
        *p_0 = as * fy + 0.85 * fc * ac;
        *p_max = 0.8 * *p_0;
        break;
    case 4:
        *p_0 = as * fy / gs + 0.67 * fc * ac / gc;
        *p_max = 0.9 * fy * as / gs + 0.6 * fc * ac / gc;
        break;
    case 5:
        *p_0 = as * fy / gs + 0.85 * fc * ac / gc;
        *p_max = 0.765 * fc * ac / gc + 0.9 * fy * as / gs;
        break;
    case 6: case 14: {
        const double a1 = std::max(0.85 - 0.000010335 * fc, 0.67);
        *p_0 = as * fy / gs + a1 * fc * ac / gc;
        *p_max = 0.8 * *p_0;
        break;
    }
    case 7:
        *p_0 = as * fy / gs + 0.67 * fc * ac / gc;
        *p_max = 0.77 * fy * as / gs + 0.6 * fc * ac / gc;
        break;
    case 8:
        *p_0 = as * fy + 0.85 * fc * ac;
        *p_max = 0.75 * *p_0;
        break;
    case 9: {
        const double a1 = std::clamp(0.85 - 0.004 * (fc * 0.00689 - 55.0), 0.75, 0.85);
        *p_0 = as * fy + a1 * fc * ac;
        *p_max = 0.85 * *p_0;
        break;
    }
    case 10:
        *p_0 = as * fy + 0.68 * fc * ac;
        *p_max = 0.8 * *p_0;
        break;
    default:
        break;
    }
}

void pedestal_section_strength(double p, double m_1, double m_2, const pedestal_section_values& section,
                               const bar_layer* bars, double* intercept_1, double* intercept_2, double* pn,
                               double* mn, int32_t* status)
{
    bar_layout* list = pedestal_integrator_bars(bars);
    conc_section_data data = section_data(p, m_1, m_2, section);
    data.bars = list;
    conc_capacity_result result{};
    double strain = 0.0;
    stress_block_integrate(data, &result, &strain, 0);
    free_bar_layout_list(list);
    *pn = result.P;
    *mn = result.M;
    *status = result.status;

    const double y0 = result.neutral_axis, x0 = result.second_intercept;
    if (!aci_family(selected_concrete_code())) {
        *intercept_1 = x0;
        *intercept_2 = y0;
        return;
    }
    const double half_1 = section.dim_1 / 2.0, half_2 = section.dim_2 / 2.0;
    const bool first = std::fabs(m_1) > small_value_threshold;
    const bool second = std::fabs(m_2) > small_value_threshold;
    if (first && second && x0 != 0.0) {
        const double k = -y0 / x0;
        *intercept_2 = k * half_1 + y0 - half_2;
        // Where the axis reaches the level of the edge y = dim_2/2, measured from the edge x = dim_1/2.
        *intercept_1 = k != 0.0 ? (half_2 - y0) / k - half_1 : -999.0;
    } else if (first && !second) {
        // Bending over dim_1 alone: the integrator's axis position lies along x.
        *intercept_1 = y0 - half_1;
        *intercept_2 = -999.0;
    } else {
        *intercept_1 = -999.0;
        *intercept_2 = y0 - half_2;
    }
}

void pedestal_uniaxial_moments(double p_tension, double p_max, double p, double m_1, double m_2,
                               const pedestal_section_values& section, const bar_layer* bars, double* mn_1,
                               double* mn_2, int32_t* status, double* running_min)
{
    *status = 0;
    const bool within = p >= 0.0 ? p <= p_max : std::fabs(p) <= std::fabs(p_tension);
    if (within) {
        bar_layout* list = pedestal_integrator_bars(bars);
        double strain = 0.0;
        conc_section_data data = section_data(p, 0.0, 10000.0, section);
        data.bars = list;
        section_moment_at_axial_load(data, mn_2, &strain);
        data = section_data(p, 10000.0, 0.0, section);
        data.bars = list;
        section_moment_at_axial_load(data, mn_1, &strain);
        free_bar_layout_list(list);
        *running_min = std::min(*running_min, std::min(*mn_1, *mn_2));
        return;
    }
    double i1 = 0.0, i2 = 0.0, pn = 0.0, mn = 0.0;
    *mn_1 = *mn_2 = 0.0;
    if (p == 0.0) return;
    // A direction without eccentricity has no moment strength to find.
    const double e_1 = std::fabs(m_1 / p), e_2 = std::fabs(m_2 / p);
    int32_t direction_status = 0;
    if (e_1 > 0.0) {
        pedestal_section_strength(p, p * e_1, 0.0, section, bars, &i1, &i2, &pn, &mn, &direction_status);
        *mn_1 = pn * e_1;
        *status = direction_status;
    }
    if (e_2 > 0.0) {
        pedestal_section_strength(p, 0.0, p * e_2, section, bars, &i1, &i2, &pn, &mn, &direction_status);
        *mn_2 = pn * e_2;
        if (*status == 0) *status = direction_status;
    }
}

double pedestal_phi(double pu, double fc, double fy, double dim_1, double dim_2, double m_1, double m_2,
                    int32_t symmetric, int32_t bar_size, double ag, const bar_layer* bars)
{
    const double phi_c = phi_factors[1], phi_f = phi_factors[3];
    const double d_prime = bar_inset(pedestal_bar_diameter(bar_size));
    const bool loaded_1 = std::fabs(m_1) > small_value_threshold;
    const bool loaded_2 = std::fabs(m_2) > small_value_threshold;
    const double h_1 = circular_pedestal() ? dim_2 : dim_1;
    auto core_ratio = [&](double h) { return h > 0.0 ? (h - 2.0 * d_prime) / h : 0.0; };
    bool simple = fy <= 60000.1 && symmetric != 0;
    if (loaded_1 && core_ratio(h_1) < 0.7) simple = false;
    if (loaded_2 && core_ratio(dim_2) < 0.7) simple = false;

    double reference = 0.1 * fc * ag;
    if (!simple) {
        pedestal_section_values s{fc, fy, 57000.0 * std::sqrt(std::max(fc, 0.0)), dim_1, dim_2};
        bar_layout* list = pedestal_integrator_bars(bars);
        double balanced = 0.0;
        bool have = false;
        auto direction = [&](double mx, double my) {
            conc_section_data data = section_data(0.0, my, mx, s);
            data.bars = list;
            double pb = 0.0, mb = 0.0, na = 0.0;
            section_balanced_point(data, &pb, &mb, &na);
            balanced = have ? std::min(balanced, pb) : pb;
            have = true;
        };
        if (loaded_1) direction(0.0, 10000.0);
        if (loaded_2 || !loaded_1) direction(10000.0, 0.0);
        free_bar_layout_list(list);
        reference = std::min(reference, phi_c * balanced);
    }
    if (reference <= 0.0) return phi_c;
    const double phi = phi_f - (phi_f - phi_c) * phi_c * pu / reference;
    return std::clamp(phi, std::min(phi_c, phi_f), std::max(phi_c, phi_f));
}

void pedestal_next_bar_count(double dim_1, double dim_2, double ag, double as_target, int32_t* count,
                             int32_t* bar_size, int32_t* stop)
{
    if (group_fixed_reinforcement) {
        *count = group_pedestal_bar_count;
        *stop = 1;
        return;
    }
    const double area = pedestal_bar_area(*bar_size);
    const double db = pedestal_bar_diameter(*bar_size);
    const bool circular = circular_pedestal();
    const double max_steel = (selected_concrete_code() == 10 ? 0.06 : 0.08) * ag;
    const double incoming = *count * area;
    *stop = 1;
    if (area <= 0.0) return;

    const double bars = as_target / area;
    int32_t n = static_cast<int32_t>(std::floor(bars));
    if (bars - n > 0.001) ++n;
    const int32_t step = circular ? 2 : 4;
    n = std::max(n, circular ? 6 : 4);
    n = (n + step - 1) / step * step;

    const double min_clear = std::max(1.0, 2.0 * db);
    const double tie_cover = pedestal_bar_diameter(pedestal_shear_input.tie_bar_size) + pedestal_cover_used;
    auto clear_spacing = [&](int32_t bars_n) {
        if (circular) {
            const double r = dim_2 / 2.0 - (tie_cover + db / 2.0);
            return 2.0 * pi * r / bars_n - db;
        }
        const double per_side = bars_n / 4;
        const double s1 = (dim_1 - 2.0 * tie_cover - db) / per_side - db;
        const double s2 = (dim_2 - 2.0 * tie_cover - db) / per_side - db;
        return std::min(s1, s2);
    };

    int32_t best = -1, proposal = -1;
    for (;; n += step) {
        const double steel = n * area;
        if (steel > max_steel || clear_spacing(n) < min_clear) break;
        if (steel > incoming) best = n;
        if (steel > as_target && steel > incoming) {
            if (steel - incoming < 1000.0) proposal = n;
            break;
        }
    }
    if (proposal > 0 && proposal != *count) {
        *count = proposal;
        *stop = 0;
        return;
    }
    if (best > 0) *count = best;
}

void pedestal_axial_bars(footing_solution* r, double p, double dim_min, double dim_other, double ag, double fy,
                         double fc, int32_t* count, int32_t* bar_size, double* unity)
{
    const int32_t code = selected_concrete_code();
    double min_steel = (p < 0.1 * fc * ag || pedestal_height < 3.0 * dim_min ? 0.005 : 0.01) * ag;
    if (code == 10 && fy > 0.0) min_steel = 2.0 / (fy * 0.006894) * ag;
    r->pedestal_min_steel = min_steel;

    *count = circular_pedestal() ? 6 : 4;
    if (group_fixed_reinforcement) *count = group_pedestal_bar_count;
    *unity = 0.0;
    const double area = pedestal_bar_area(*bar_size);
    int32_t stop = 0;
    // Each step adds bars, so the count is bounded by the steel limit; the cap guards a bad table.
    for (int32_t step = 0; step < 1000; ++step) {
        double p_0 = 0.0, p_max = 0.0, ast = *count * area;
        if (p != 0.0) {
            pedestal_axial_strength(p, fc, ag, *count, *bar_size, fy, &p_0, &p_max, &ast);
            const double capacity = p > 0.0 ? phi_factors[1] * p_max : phi_factors[0] * p_0;
            *unity = capacity != 0.0 ? p / capacity : 999.0;
        }
        if (*unity <= 1.0 && ast >= min_steel) return;
        if (stop) return;
        const int32_t before = *count;
        pedestal_next_bar_count(dim_min, dim_other, ag, std::max(min_steel, ast), count, bar_size, &stop);
        if (*count == before && stop) return;  // its unity is already the one above
    }
}

void merge_grouped_pedestal(footing_solution* r, int32_t index)
{
    if (index < 0 || index >= footing_combination_capacity) return;
    const pedestal_governing* governing = footing_work_lists.governing[index];
    const pedestal_design* design = footing_work_lists.design[index];
    if (!governing || !design) return;

    bool take = pedestal_copy_mode != 0;
    if (!take) {
        const double slot_steel = design->bar_count * pedestal_bar_area(design->bar_size);
        const double record_steel = r->pedestal_bar_count * pedestal_bar_area(r->pedestal_tension_bar_size);
        take = slot_steel > record_steel || (slot_steel == record_steel && design->unity > r->pedestal_unity);
    }
    if (take) {
        // Outside the copy mode the flags gather over the group below instead.
        if (pedestal_copy_mode) r->pedestal_flags = static_cast<int32_t>(governing->flags);
        r->pedestal_governing_comb = governing->combination;
        r->pedestal_phi = governing->phi;
        r->pedestal_pn = governing->pn;
        r->pedestal_pu = governing->pu;
        r->pedestal_mux = governing->mux;
        r->pedestal_muz = governing->muz;
        r->pedestal_mnx = governing->mnx;
        r->pedestal_mnz = governing->mnz;
        r->pedestal_axial_limit = governing->axial_limit;
        r->pedestal_bar_count = design->bar_count;
        r->pedestal_tension_bar_count = design->bar_count;
        r->pedestal_tension_bar_size = design->bar_size;
        r->pedestal_unity = design->unity;
        r->pedestal_mnox = design->mnox;
        r->pedestal_mnoz = design->mnoz;
        r->pedestal_min_steel = design->min_steel;
        r->pedestal_tie_spacing = design->tie_spacing;
        r->pedestal_section = design->section;
        r->pedestal_strain_status = design->strain_status;
    }
    if (!pedestal_copy_mode)
        r->pedestal_flags = static_cast<int32_t>(static_cast<uint32_t>(r->pedestal_flags) | governing->flags);
}
