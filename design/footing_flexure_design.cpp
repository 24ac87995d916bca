// Flexural steel of a spread footing: bottom and top steel of both directions from the face
// moments of the shear stage, the plain-concrete check of the top face, the minimums, bar
// counts, banding of the short-direction bars and the one-way shear strengths that depend on
// the provided steel.
//
// Works in kips, inches and psi; the record keeps the model's units.
#include "design/footing_flexure_design.h"

#include <algorithm>
#include <cmath>

#include "design/bar_size_table.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/concrete_shear_strength.h"
#include "design/footing_design.h"
#include "design/footing_interaction.h"
#include "design/footing_work_record.h"
#include "units/unit_factors.h"

int32_t footing_force_square = 0;
int32_t footing_force_top_bar = 0;
double footing_provided_steel_x = 0.0;
double footing_provided_steel_z = 0.0;

namespace {

constexpr double failed_area = 999.0;
constexpr double smallest_moment = 0.1;  // kip-inches x 1000
constexpr double steel_modulus = 29000.0;  // ksi
constexpr double mpa_to_psi = 145.04;
constexpr double ksi_to_mpa = 6.894;

double positive_or_one(double value) { return value > 0.0 ? value : 1.0; }

bool aci_family(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 12 || code == 16;
}

bool csa_code(int32_t code) { return code == 6 || code == 14; }

// The stage's values in kips, inches and psi.
struct flexure_units {
    double plan;     // inches per plan unit
    double section;  // inches per section unit
    double moment;   // kip-inches per moment unit
    double force;    // kips per force unit
    double area() const { return section * section; }
};

flexure_units current_units()
{
    return {positive_or_one(length_unit_factor), positive_or_one(section_dimension_factor),
            positive_or_one(units_factors[factor_slot_moments]), positive_or_one(units_factors[factor_slot_forces])};
}

struct flexure_context {
    flexure_units u;
    int32_t code;
    double fc, fy, ec;  // psi
    double beta1;
    double h;           // thickness, inches
    double length, width;  // inches; length carries the x bars, width the z bars
    double min_ratio, max_ratio;
};

// One direction's steel: the x bars (section width = length) or the z bars (width).
struct direction_steel {
    double b;
    double bottom;      // square inches
    double top;
    double top_moment;  // kip-inches
    double plain;       // plain-concrete capacity, kip-inches
    int32_t bottom_mark;
    int32_t top_mark;
};

// Required steel for a moment in kip-inches; 0 below the smallest moment, -1 on failure.
double steel_for_moment(const flexure_context& c, double moment, double b, double d, bar_layer* bars,
                        int32_t side)
{
    const double mu = std::fabs(moment) * 1000.0;
    if (!(mu > smallest_moment)) return 0.0;
    int32_t failure = 0;
    const double area = footing_interaction(mu, c.fy, c.fc, b, c.h, d, 0.0, 0.0, c.ec, c.beta1,
                                            c.max_ratio * b * c.h, bars, c.code, side, &failure, nullptr, 0);
    return failure != 0 || area < 0.0 ? -1.0 : area;
}

// Per combination: the bottom steel of each direction for its face moments. Only strength
// combinations carry face moments; every other entry has none and so needs no steel.
void combination_steel(footing_solution* r, const flexure_context& c, double d, bar_layer* bars)
{
    for (int32_t i = 0; i < footing_combination_capacity; ++i) {
        const double x = steel_for_moment(c, r->mu_zz[i] * c.u.moment, c.length, d, bars, -1);
        const double z = steel_for_moment(c, r->mu_xx[i] * c.u.moment, c.width, d, bars, -1);
        r->as_req_x[i] = x < 0.0 ? failed_area : x / c.u.area();
        r->as_req_z[i] = z < 0.0 ? failed_area : z / c.u.area();
    }
}

// A required area below the flexural minimum is raised to the smaller of the minimum and 4/3 of
// itself.
double four_thirds_rule(double area, double flexural_min)
{
    if (area <= 0.0 || area >= flexural_min) return area;
    return std::min(flexural_min, 4.0 / 3.0 * area);
}

void apply_minimums(const flexure_context& c, direction_steel* s, double bottom_min_depth,
                    double top_depth, double* flexural_bottom, double* flexural_top, double* shrinkage,
                    bool top_needed)
{
    *flexural_bottom = min_flexural_steel_ratio(c.fy, c.fc, c.h, bottom_min_depth, 1) * bottom_min_depth * s->b;
    *flexural_top = min_flexural_steel_ratio(c.fy, c.fc, c.h, top_depth, 1) * top_depth * s->b;
    *shrinkage = footing_shrinkage_steel_ratio(c.code) * c.h * s->b;

    const double bottom_before = s->bottom;
    s->bottom = four_thirds_rule(s->bottom, *flexural_bottom);
    s->top = four_thirds_rule(s->top, *flexural_top);
    if (s->bottom > bottom_before) s->bottom_mark = 1;

    const double minimum =
        std::min(std::max(*shrinkage, c.min_ratio * c.h * s->b), c.max_ratio * c.h * s->b);
    if (top_needed) {
        if (minimum > s->bottom + s->top && s->top_moment > s->plain) {
            const double half_short = (minimum - s->bottom - s->top) / 2.0;
            s->bottom += half_short;
            s->top += half_short;
            s->bottom_mark = 1;
            s->top_mark = 1;
        } else if (s->bottom < minimum) {
            s->bottom = minimum;
            s->bottom_mark = 1;
        }
    } else if (footing_force_top_bar != 0) {
        const double half = minimum / 2.0;
        if (s->bottom <= half) {
            s->bottom = half;
            s->top = half;
            s->bottom_mark = 1;
        } else {
            s->top = minimum - s->bottom;
            if (s->top < 0.0) s->top = 0.1 * c.u.area();
        }
    } else if (s->bottom < minimum) {
        s->bottom = minimum;
        s->bottom_mark = 1;
    }
}

// -1 above the ACI 318-99 10.3.3 limit, -2 above the maximum steel ratio; else the mark stays.
int32_t ratio_mark(const flexure_context& c, double area, double b, double d, int32_t mark)
{
    if (area <= 0.0) return mark;
    if (c.code == 1 && d > 0.0) {
        const double limit = 0.75 * 0.85 * c.beta1 * (c.fc / c.fy) * 87000.0 / (87000.0 + c.fy);
        if (area / (d * b) > limit) mark = -1;
    }
    if (area > c.max_ratio * b * c.h) mark = -2;
    return mark;
}

int32_t bar_count(double area, double bar_area)
{
    if (area <= 0.0 || bar_area <= 0.0) return 0;
    // A hair of tolerance so that an area of exactly n bars does not round up to n + 1.
    return static_cast<int32_t>(std::ceil(area / bar_area - 1e-9));
}

// 0 square, 1 x bars banded (width below length), 2 z bars banded.
int32_t banded_direction(const footing_solution* r)
{
    if (footing_force_square != 0 && footing_size_increment > 0.0) return 0;
    if (r->width > 0.999 * r->length && r->width < 1.001 * r->length) return 0;
    return r->width < r->length ? 1 : 2;
}

// Splits the banded bars into region 1, the band and region 3 and returns the bar count.
// span: the dimension the bars are spread over; band: the other dimension; ecc: the pedestal
// offset along span (inches).
int32_t band_bars(footing_solution* r, const flexure_context& c, double total, double span, double band,
                  double ecc, double bar_area)
{
    double widths[3] = {span / 2.0 - ecc - band / 2.0, band, 0.0};
    widths[0] = std::max(widths[0], 0.0);
    widths[2] = std::max(span - widths[0] - widths[1], 0.0);
    const double sum = widths[0] + widths[1] + widths[2];
    if (sum > span) {
        for (double& w : widths) w *= span / sum;
    }
    const double band_steel = 2.0 / (span / band + 1.0) * total;
    const double outer = widths[0] + widths[2];
    double steel[3] = {0.0, band_steel, 0.0};
    if (outer > 0.0) {
        steel[0] = (total - band_steel) * widths[0] / outer;
        steel[2] = (total - band_steel) * widths[2] / outer;
    }
    int32_t bars = 0;
    for (int32_t k = 0; k < 3; ++k) {
        r->region_width[k] = widths[k] / c.u.section;
        r->region_steel[k] = steel[k] / c.u.area();
        r->region_bar_count[k] = bar_count(steel[k], bar_area);
        bars += r->region_bar_count[k];
    }
    return bars;
}

double largest_one_way_shear(const double* shears)
{
    double largest = 0.0;
    for (int32_t i = 0; i < footing_combination_capacity; ++i) largest = std::max(largest, std::fabs(shears[i]));
    return largest;
}

// The one-way strengths of the codes whose concrete shear strength depends on the steel.
void recompute_one_way_shear(footing_solution* r, const flexure_context& c, double d, double lambda)
{
    if (!(csa_code(c.code) || c.code == 7 || c.code == 10)) return;
    const double dv = csa_code(c.code) ? std::max(0.9 * d, 0.72 * c.h) : d;
    double strain_x = 0.003, strain_z = 0.003;
    if (csa_code(c.code)) {
        auto strain = [&](double moment, double shear, double area) {
            if (area <= 0.0) return 0.003;
            return std::min((std::fabs(moment) / dv + shear) / (2.0 * steel_modulus * area), 0.003);
        };
        // The x bars cross the z cut, the z bars the x cut.
        strain_x = strain(r->governing_mu_zz * c.u.moment, largest_one_way_shear(r->vu_one_way_z) * c.u.force,
                          footing_provided_steel_x);
        strain_z = strain(r->governing_mu_xx * c.u.moment, largest_one_way_shear(r->vu_one_way_x) * c.u.force,
                          footing_provided_steel_z);
        r->csa_strain_x = strain_x;
        r->csa_strain_z = strain_z;
    }
    const double vx = one_way_shear_capacity(strain_z, c.code, c.fc, c.ec, c.fy, lambda, c.width, c.h, d,
                                             footing_provided_steel_z);
    const double vz = one_way_shear_capacity(strain_x, c.code, c.fc, c.ec, c.fy, lambda, c.length, c.h, d,
                                             footing_provided_steel_x);
    r->vc_one_way_x = vx * dv * c.width / c.u.force;
    r->vc_one_way_z = vz * dv * c.length / c.u.force;
}

// phi As fy (d - a/2) of the rectangular stress block, kip-inches.
double design_moment_strength(const flexure_context& c, double area, double b, double d)
{
    if (area <= 0.0 || b <= 0.0) return 0.0;
    const double a = area * c.fy / (0.85 * c.fc * b);
    return phi_factors[3] * area * c.fy * (d - a / 2.0) / 1000.0;
}

flexure_context make_context(const footing_solution* r, const footing_design_inputs& in)
{
    flexure_context c{};
    c.u = current_units();
    // f'c and E are material strengths, fy a stress.
    const double material_psi = positive_or_one(modulus_unit_factor) * 1000.0;
    c.code = in.code;
    c.fc = in.fc * material_psi;
    c.fy = in.fy * positive_or_one(strength_unit_factor) * 1000.0;
    c.ec = in.Ec * material_psi;
    c.beta1 = 0.85;
    stress_block_factors(in.code, c.fc, &c.beta1);
    c.h = r->thickness * c.u.section;
    c.length = r->length * c.u.plan;
    c.width = r->width * c.u.plan;
    c.min_ratio = in.min_steel_ratio;
    c.max_ratio = in.max_steel_ratio;
    return c;
}

double bar_diameter(int32_t bar) { return bar >= 0 && bar < rebar_data_count ? rebar_data[bar].diameter : 0.0; }
double bar_area(int32_t bar) { return bar >= 0 && bar < rebar_data_count ? rebar_data[bar].area : 0.0; }

// Bottom steel of both directions for the governing moments; false when the section cannot
// carry them (both areas 999).
bool design_bottom(footing_solution* r, const flexure_context& c, const footing_design_inputs& in, double d,
                   direction_steel* x, direction_steel* z)
{
    bar_layer* bars = nullptr;
    make_face_bar_layout(in.bottom_bar, (in.bottom_cover + bar_diameter(in.bottom_bar)) * c.u.section, c.h, -1,
                         &bars);
    x->bottom = steel_for_moment(c, r->governing_mu_zz * c.u.moment, c.length, d, bars, -1);
    z->bottom = steel_for_moment(c, r->governing_mu_xx * c.u.moment, c.width, d, bars, -1);
    const bool failed = x->bottom < 0.0 || z->bottom < 0.0;
    if (!failed) combination_steel(r, c, d, bars);
    free_rebar_layer_list(bars);
    if (failed) {
        r->bottom_as_x = r->bottom_as_z = failed_area;
        return false;
    }
    return true;
}

// Top steel of both directions for the largest top moments and the plain-concrete check; false
// when the section cannot carry them (both top areas 999).
bool design_top(footing_solution* r, const flexure_context& c, const footing_design_inputs& in, double d_top,
                direction_steel* x, direction_steel* z)
{
    bar_layer* bars = nullptr;
    make_face_bar_layout(in.top_bar, (in.top_cover + bar_diameter(in.top_bar)) * c.u.section, c.h, 1, &bars);
    x->top = steel_for_moment(c, x->top_moment, c.length, d_top, bars, 1);
    z->top = steel_for_moment(c, z->top_moment, c.width, d_top, bars, 1);
    free_rebar_layer_list(bars);
    if (x->top < 0.0 || z->top < 0.0) {
        r->top_as_x = r->top_as_z = failed_area;
        return false;
    }
    r->top_as_req_x = x->top / c.u.area();
    r->top_as_req_z = z->top / c.u.area();
    r->bottom_steel_offset = in.top_cover + bar_diameter(in.top_bar);
    if (!(x->top_moment > x->plain)) x->top = 0.0;
    if (!(z->top_moment > z->plain)) z->top = 0.0;
    if (!(x->top_moment > x->plain) && !(z->top_moment > z->plain)) r->has_top_bars = 0;
    return true;
}

void store_direction(const flexure_context& c, const direction_steel& s, double* bottom, double* top)
{
    *bottom = s.bottom / c.u.area();
    *top = s.top / c.u.area();
}

}  // namespace

double footing_shrinkage_steel_ratio(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 10: case 12: case 15: case 16: return 0.0018;
    case 6: case 14: return 0.002;
    case 4: case 5: case 13: return 0.0013;  // high-yield bars
    case 7: return 0.0012;                   // high-strength deformed bars
    case 8: case 9: return 0.0018;
    default: return 0.0;
    }
}

double footing_plain_moment_capacity(int32_t code, double fc, double b, double h)
{
    const double fck = fc / 1000.0 * ksi_to_mpa;
    const double material = positive_or_one(concrete_material_factor);
    double ft = 0.0, depth = h, factor = 1.0;
    switch (code) {
    case 1: case 2: case 3: case 12: case 15: case 16:
        ft = 5.0 * std::min(std::sqrt(fc), 100.0);
        depth = h - 2.0;
        factor = code == 1 ? 0.65 : 0.55;
        break;
    case 4: case 5: case 13: ft = 0.45 * std::sqrt(fck) / material * mpa_to_psi; break;
    case 6: case 14: ft = 0.6 * std::sqrt(fck) / material * mpa_to_psi; break;
    case 7: ft = 0.7 * std::sqrt(fck) / material * mpa_to_psi; break;
    case 8: ft = 0.6 * std::sqrt(fck) * phi_factors[1] * mpa_to_psi; break;
    case 9: ft = 0.8 * std::sqrt(fck) * phi_factors[1] * mpa_to_psi; break;
    case 10: ft = 0.53 * std::sqrt(0.8 * fck) * phi_factors[1] * mpa_to_psi; break;
    default: return 0.0;
    }
    const bool weak_aci = (aci_family(code) || code == 10 || code == 15) && fc <= 2500.0;
    const bool weak_csa = csa_code(code) && fc <= 2175.0;
    if (weak_aci || weak_csa || depth <= 0.0) return 0.0;
    return ft * b * depth * depth / 6.0 / 1000.0 * factor;
}

int32_t footing_flexure_stage(footing_solution* r, const footing_design_inputs& in)
{
    const flexure_context c = make_context(r, in);
    r->has_top_bars = 1;
    r->controlling_direction = banded_direction(r);
    r->steel_status_x_bottom = r->steel_status_z_bottom = 0;
    r->steel_status_x_top = r->steel_status_z_top = 0;
    r->bottom_steel_offset = in.bottom_cover + bar_diameter(in.bottom_bar);
    r->top_as_req_x = r->top_as_req_z = 0.0;
    r->bottom_bar_area = bar_area(in.bottom_bar) / c.u.area();
    r->top_bar_area = bar_area(in.top_bar) / c.u.area();

    const double d = c.h - (in.bottom_cover + bar_diameter(in.bottom_bar)) * c.u.section;
    const double d_top = c.h - (in.top_cover + bar_diameter(in.top_bar)) * c.u.section;
    direction_steel x{c.length, 0, 0, std::fabs(r->top_mu_zz) * c.u.moment, 0, 0, 0};
    direction_steel z{c.width, 0, 0, std::fabs(r->top_mu_xx) * c.u.moment, 0, 0, 0};
    x.plain = footing_plain_moment_capacity(c.code, c.fc, c.length, c.h);
    z.plain = footing_plain_moment_capacity(c.code, c.fc, c.width, c.h);
    r->plain_moment_capacity_zz = x.plain / c.u.moment;
    r->plain_moment_capacity_xx = z.plain / c.u.moment;

    if (!design_bottom(r, c, in, d, &x, &z)) return footing_flexure_failed;
    const bool top_designed = r->top_bars_required != 0;
    if (top_designed && !design_top(r, c, in, d_top, &x, &z)) return footing_flexure_failed;

    const bool top_needed = top_designed && r->has_top_bars != 0;
    if (!top_needed && footing_force_top_bar != 0) {
        r->top_bars_required = 1;
        r->has_top_bars = 1;
    }
    const double min_depth = top_designed ? d_top : d;
    double flex_bottom = 0.0, flex_top = 0.0, shrinkage = 0.0;
    apply_minimums(c, &x, min_depth, d_top, &flex_bottom, &flex_top, &shrinkage, top_needed);
    r->as_min_flexure_x = flex_bottom / c.u.area();
    r->as_min_top_x = flex_top / c.u.area();
    r->as_min_ts_x = shrinkage / c.u.area();
    apply_minimums(c, &z, min_depth, d_top, &flex_bottom, &flex_top, &shrinkage, top_needed);
    r->as_min_flexure_z = flex_bottom / c.u.area();
    r->as_min_top_z = flex_top / c.u.area();
    r->as_min_ts_z = shrinkage / c.u.area();

    r->steel_status_x_bottom = ratio_mark(c, x.bottom, x.b, d, x.bottom_mark);
    r->steel_status_z_bottom = ratio_mark(c, z.bottom, z.b, d, z.bottom_mark);
    r->steel_status_x_top = ratio_mark(c, x.top, x.b, d_top, x.top_mark);
    r->steel_status_z_top = ratio_mark(c, z.top, z.b, d_top, z.top_mark);
    store_direction(c, x, &r->bottom_as_x, &r->top_as_x);
    store_direction(c, z, &r->bottom_as_z, &r->top_as_z);

    const double bottom_bar = bar_area(in.bottom_bar), top_bar = bar_area(in.top_bar);
    r->bottom_bar_count_x = bar_count(x.bottom, bottom_bar);
    r->bottom_bar_count_z = bar_count(z.bottom, bottom_bar);
    r->top_bar_count_x = bar_count(x.top, top_bar);
    r->top_bar_count_z = bar_count(z.top, top_bar);
    for (int32_t k = 0; k < 3; ++k) {
        r->region_width[k] = r->region_steel[k] = 0.0;
        r->region_bar_count[k] = 0;
    }
    if (r->controlling_direction == 1) {
        r->bottom_bar_count_x =
            band_bars(r, c, x.bottom, c.length, c.width, r->ecc_z * c.u.section, bottom_bar);
    } else if (r->controlling_direction == 2) {
        r->bottom_bar_count_z =
            band_bars(r, c, z.bottom, c.width, c.length, r->ecc_x * c.u.section, bottom_bar);
    }
    footing_provided_steel_x = r->bottom_bar_count_x * bottom_bar;
    footing_provided_steel_z = r->bottom_bar_count_z * bottom_bar;

    r->phi_mn_x = design_moment_strength(c, footing_provided_steel_x, c.length, d) / c.u.moment;
    r->phi_mn_z = design_moment_strength(c, footing_provided_steel_z, c.width, d) / c.u.moment;
    recompute_one_way_shear(r, c, d, in.lambda);
    return 0;
}
