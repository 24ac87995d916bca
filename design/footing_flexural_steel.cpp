#include "design/footing_flexural_steel.h"

#include <cmath>
#include <new>

#include "core/alloc_failure.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/section_capacity.h"

int32_t strip_design_mode = 0;

namespace {

constexpr double no_steel = -1.0;
constexpr int32_t iteration_limit = 25;
constexpr double smallest_area = 0.001;

bool closed_form_code(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16: return true;
    default: return false;
    }
}

// Area of the ACI rectangular stress block for mu at phi; -1 when the section is too small.
double closed_form_area(double mu, double fy, double fc, double b, double d, double phi)
{
    const double rn = mu / (phi * b * d * d);
    const double root = 1.0 - 2.0 * rn / (0.85 * fc);
    if (root < 0.0) return no_steel;
    return 0.85 * fc / fy * (1.0 - std::sqrt(root)) * b * d;
}

// Strength reduction from the net tensile strain, above the limit that the caller has checked.
double phi_from_strain(int32_t code, double strain)
{
    if (strain >= 0.005) return 0.9;
    if (code == 2 || code == 15) return 0.48 + 83.0 * strain;
    return 0.65 + (strain - 0.002) * 250.0 / 3.0;
}

double aci_area(double mu, double fy, double fc, double b, double h, double d, int32_t code,
                int32_t* strain_failure)
{
    double phi = phi_factors[3];
    double area = closed_form_area(mu, fy, fc, b, d, phi);
    if (area < 0.0 || code == 1) return area;
    const double strain_limit = code == 15 ? 0.005 : 0.004;
    // phi only moves between 0.65 and 0.9, so a handful of rounds settles it.
    for (int32_t round = 0; round < 20; ++round) {
        double strain = 0.0;
        steel_tensile_strain(code, fc, b, h, area, fy, d, &strain);
        if (strain <= strain_limit) {
            *strain_failure = 1;
            return no_steel;
        }
        const double next_phi = phi_from_strain(code, strain);
        if (std::fabs(next_phi - phi) < 0.01) return area;
        phi = next_phi;
        area = closed_form_area(mu, fy, fc, b, d, phi);
        if (area < 0.0) return area;
    }
    return area;
}

// The capacity routine takes single bars: one bar per layer, at the layer's height.
struct section_bars {
    bar_layout* head = nullptr;
    explicit section_bars(const bar_layer* layers, double width)
    {
        bar_layout** tail = &head;
        for (const bar_layer* layer = layers; layer != nullptr; layer = layer->next) {
            bar_layout* bar = new (std::nothrow) bar_layout{};
            if (bar == nullptr) alloc_failure_exit("bar_layout in required_flexural_steel");
            bar->x = width / 2.0;
            bar->y = layer->distance;
            bar->area = layer->bar_area;
            bar->diameter = layer->bar_diameter;
            *tail = bar;
            tail = &bar->next;
        }
    }
    ~section_bars() { free_bar_layout_list(head); }
    section_bars(const section_bars&) = delete;
    section_bars& operator=(const section_bars&) = delete;
};

struct capacity_search {
    double mu, fy, fc, b, h, p7, p8, p9, p10;
    int32_t sense;
    bar_layout* bars;

    double phi_mn(double area) const
    {
        bars->area = area;
        double moment = 0.0, strain = 0.0;
        int32_t status = 0;
        conc_section_capacity(fy, fc, b, h, p7, p8, p9, p10, bars, sense, &moment, &status, &strain);
        return phi_factors[3] * moment;
    }
    bool close_enough(double phi_mn_value) const { return std::fabs(phi_mn_value - mu) / mu <= 0.02; }
};

// Halving steps toward the area so far closest to mu.
double normal_iteration(const capacity_search& s, double area_start)
{
    double area = area_start;
    double value = s.phi_mn(area);
    double best_area = area, best_gap = std::fabs(value - s.mu);
    double step = area_start / 2.0;
    for (int32_t i = 0; i < iteration_limit; ++i) {
        if (s.close_enough(value)) return area;
        const double previous_best = best_area;
        area = std::fmax(value >= s.mu ? area - step : area + step, smallest_area);
        value = s.phi_mn(area);
        // The next step is half the distance to the best area before this one, so that the step
        // never collapses to zero when this area becomes the best.
        step = std::fabs(area - previous_best) / 2.0;
        if (std::fabs(value - s.mu) < best_gap) {
            best_gap = std::fabs(value - s.mu);
            best_area = area;
        }
    }
    return s.close_enough(value) ? area : no_steel;
}

// Secant steps on phi Mn - mu, the first one halving the area.
double fixed_iteration(const capacity_search& s, double area_start)
{
    double area = area_start;
    double gap = s.phi_mn(area) - s.mu;
    double last_area = area, last_gap = gap;
    for (int32_t i = 0; i < iteration_limit; ++i) {
        if (std::fabs(gap) / s.mu <= 0.02) return area;
        double next = area / 2.0;
        if (i > 0) {
            if (gap == last_gap) break;
            next = area - gap * (area - last_area) / (gap - last_gap);
        }
        last_area = area;
        last_gap = gap;
        area = std::fmax(next, smallest_area);
        gap = s.phi_mn(area) - s.mu;
    }
    if (std::fabs(gap) / s.mu <= 0.02) return area;
    // Rounded up: never less steel than the last estimate.
    return std::ceil(area);
}

}  // namespace

double required_flexural_steel(double mu, double fy, double fc, double b, double h, double d, double p7,
                               double p8, double p9, double p10, double area_start, bar_layer* layers,
                               int32_t code, int32_t p14, int32_t* strain_failure, char* /*work*/,
                               int32_t fixed_mode)
{
    if (strain_failure) *strain_failure = 0;
    // No moment needs no steel: the strain check would otherwise reject the zero area, and the
    // relative tolerance of the iteration would divide by zero.
    if (!(mu > 0.0)) return 0.0;
    int32_t strain_flag = 0;
    const bool parabolic = stress_block_kind == 252 || stress_block_kind == 253;
    if (closed_form_code(code) && !parabolic) {
        const double area = aci_area(mu, fy, fc, b, h, d, code, &strain_flag);
        if (strain_failure) *strain_failure = strain_flag;
        return area;
    }
    if (layers == nullptr || !(area_start > 0.0)) return no_steel;
    section_bars bars(layers, b);
    const capacity_search search{mu, fy, fc, b, h, p7, p8, p9, p10, p14, bars.head};
    const bool fixed = fixed_mode != 0 || strip_design_mode != 0;
    if (search.phi_mn(5.0 * area_start) < mu) return no_steel;
    if (!fixed && search.phi_mn(area_start) < mu) return no_steel;
    return fixed ? fixed_iteration(search, area_start) : normal_iteration(search, area_start);
}
