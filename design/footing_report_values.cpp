#include "design/footing_report_values.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_section_strength.h"
#include "design/design_all_footings.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr double mm_per_inch = 25.4;
// spare_ints[0] of the record: the layout was settled for this design.
constexpr int32_t layout_settled = 1;

double positive_or_one(double v) { return v > 0.0 ? v : 1.0; }
double plan_inches() { return positive_or_one(length_unit_factor); }
double section_inches() { return positive_or_one(section_dimension_factor); }
double force_factor() { return positive_or_one(units_factors[factor_slot_forces]); }
double moment_factor() { return positive_or_one(units_factors[factor_slot_moments]); }

bool aci_family(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16; }

double bar_diameter(int32_t bar) { return bar >= 0 && bar < rebar_data_count ? rebar_data[bar].diameter : 0.0; }

bool service_row(int32_t k) { return footing_LC_data[k].solve && footing_LC_data[k].service; }
bool strength_row(int32_t k) { return footing_LC_data[k].solve && footing_LC_data[k].service != 1; }
int32_t row_count() { return std::clamp(footing_LC_count, 0, footing_combination_capacity); }

// A set of n bars over a clear length (inches): the count the spacing limit asks for, or 0 when
// the spacing keeps within it. `largest` and `smallest` are the spacings in use.
int32_t recount(double clear, double largest, double smallest, double limit)
{
    if (largest <= limit)
        return 0;
    const double step = std::min(limit, smallest);
    return static_cast<int32_t>(std::ceil(clear / (step > 0.0 ? step : limit))) + 1;
}

// Spacing of n bars over a clear length: the whole length for one bar, 0 for none.
double even_spacing(double clear, double whole, int32_t n)
{
    if (n <= 0)
        return 0.0;
    return n == 1 ? whole : clear / (n - 1);
}

// One bottom direction: 1 the x bars along the length, 2 the z bars along the width.
void settle_bottom(footing_solution* r, const footing_report_inputs& in, double limit, int32_t direction)
{
    const double span = (direction == 1 ? r->length : r->width) * plan_inches();
    const double cover = in.bottom_cover * section_inches();
    const double clear = span - 2.0 * cover;
    int32_t& count = direction == 1 ? r->bottom_bar_count_x : r->bottom_bar_count_z;
    int32_t& set = direction == 1 ? r->bottom_bar_count_set_x : r->bottom_bar_count_set_z;
    double largest = even_spacing(clear, span, count), smallest = largest;
    const int32_t* n = r->region_bar_count;
    if (r->controlling_direction == direction && n[0] > 0 && n[1] > 0 && n[2] > 0) {
        const double w = section_inches();
        // A region of one bar has no spacing of its own: its width stands for it.
        auto region = [&](int32_t k, double width) { return n[k] > 1 ? width / (n[k] - 1) : width; };
        const double s1 = region(0, (r->region_width[0] - in.bottom_cover) * w);
        const double s2 = region(1, r->region_width[1] * w);
        const double s3 = region(2, (r->region_width[2] - in.bottom_cover) * w);
        largest = std::max({s1, s2, s3});
        smallest = std::min({s1, s2, s3});
        if (in.uniform_band)
            largest = smallest = s2;
    }
    set = recount(clear, largest, smallest, limit);
    if (set) {
        r->controlling_direction = 0;
        count = set;
    }
}

void settle_top(footing_solution* r, const footing_report_inputs& in, double limit, int32_t direction)
{
    const double span = (direction == 1 ? r->length : r->width) * plan_inches();
    const double clear = span - 2.0 * in.bottom_cover * section_inches();
    int32_t& count = direction == 1 ? r->top_bar_count_x : r->top_bar_count_z;
    int32_t& set = direction == 1 ? r->top_bar_count_set_x : r->top_bar_count_set_z;
    set = 0;
    if (count <= 0)
        return;
    const double s = even_spacing(clear, span, count);
    set = recount(clear, s, s, limit);
    if (set)
        count = set;
}

// The shear factor of code 10 by steel ratio.
double ntc_shear_factor(double rho) { return rho < 0.015 ? (20.0 * rho + 0.2) * 0.3 : 0.16; }

void adjust_ntc_one_way(footing_solution* r, const footing_report_inputs& in)
{
    const double w = section_inches();
    const double d = r->thickness * w - (in.bottom_cover * w + bar_diameter(in.bottom_bar));
    const double L = r->length * plan_inches(), B = r->width * plan_inches();
    const double required_x = r->bottom_as_x * w * w, required_z = r->bottom_as_z * w * w;
    if (d <= 0.0)
        return;
    // A failed or missing required steel has no ratio to scale from.
    auto usable = [](double area) { return area > small_value_threshold && area < 999.0; };
    if (usable(required_x))
        r->vc_one_way_x *= ntc_shear_factor(placed_bottom_steel(r, 2) * w * w / (B * d)) /
                           ntc_shear_factor(required_x / (B * d));
    if (usable(required_z))
        r->vc_one_way_z *= ntc_shear_factor(placed_bottom_steel(r, 1) * w * w / (L * d)) /
                           ntc_shear_factor(required_z / (L * d));
}

}  // namespace

double footing_bar_spacing_limit(const footing_solution* r, int32_t code)
{
    const double w = section_inches();
    const double t = r->thickness * w;
    const bool minimum_both = r->steel_status_x_bottom == 1 && r->steel_status_z_bottom == 1;
    const double d = t - r->bottom_steel_offset * w;
    if (aci_family(code) || code == 10)
        return std::min(18.0, 3.0 * t);
    if (code == 6 || code == 14)
        return std::min(500.0 / mm_per_inch, (minimum_both ? 5.0 : 3.0) * t);
    if (code == 7)
        return minimum_both ? std::min(450.0 / mm_per_inch, 5.0 * d) : std::min(300.0 / mm_per_inch, 3.0 * d);
    return 18.0;
}

double footing_gross_allowable(const footing_solution* r, double allowable, int32_t is_gross)
{
    if (is_gross)
        return allowable;
    const double area = r->length * r->width * plan_inches() * plan_inches();  // square inches
    if (area <= 0.0)
        return allowable;
    return allowable + r->sw_ob_weight * force_factor() / area / positive_or_one(area_load_unit_factor);
}

int32_t footing_status_halts(double status)
{
    for (double code : {-1.0, -2.0, -3.0, -4.0, -5.0, -6.0, -7.0, -9.0, 0.0})
        if (status == code)
            return 1;
    return 0;
}

bool footing_bearing_fails(const footing_solution* r)
{
    const double gross = footing_gross_allowable(r, r->allowable_bearing, r->allowable_is_gross);
    for (int32_t k = 0; k < row_count(); ++k)
        if (service_row(k) && gross * footing_LC_data[k].abif <= r->max_bearing[k])
            return true;
    return false;
}

double placed_bottom_steel(const footing_solution* r, int32_t direction)
{
    const int32_t set = direction == 1 ? r->bottom_bar_count_set_x : r->bottom_bar_count_set_z;
    const int32_t designed = direction == 1 ? r->bottom_bar_count_x : r->bottom_bar_count_z;
    int32_t count = set ? set : designed;
    if (r->controlling_direction == direction)
        count = r->region_bar_count[0] + r->region_bar_count[1] + r->region_bar_count[2];
    return r->bottom_bar_area * count;
}

void settle_footing_bar_layout(footing_solution* r, const footing_report_inputs& in, double limit)
{
    if (r->spare_ints[0] == layout_settled)
        return;
    settle_bottom(r, in, limit, 1);
    settle_bottom(r, in, limit, 2);
    settle_top(r, in, limit, 1);
    settle_top(r, in, limit, 2);
    r->bottom_steel_offset = in.bottom_cover + bar_diameter(in.bottom_bar) / section_inches();
    if (in.code == 10)
        adjust_ntc_one_way(r, in);
    r->spare_ints[0] = layout_settled;
}

void footing_service_governing(footing_solution* r, const footing_report_inputs&)
{
    const double gross = footing_gross_allowable(r, r->allowable_bearing, r->allowable_is_gross);
    r->max_bearing_value = r->max_bearing_ratio = 0.0;
    r->max_bearing_comb = 1;
    r->min_osf_xx = r->min_osf_zz = r->min_sr_xx = r->min_sr_zz = 1000.0;
    r->min_osf_xx_comb = r->min_osf_zz_comb = r->min_sr_xx_comb = r->min_sr_zz_comb = 1;
    for (int32_t k = 0; k < row_count(); ++k) {
        if (!service_row(k))
            continue;
        const int32_t number = footing_LC_data[k].combination;
        const double allowable = gross * footing_LC_data[k].abif;
        if (allowable <= r->max_bearing[k])
            r->status = footing_status_bearing_failure;
        // The governing row has the largest pressure, not the largest ratio.
        if (r->max_bearing[k] > r->max_bearing_value) {
            r->max_bearing_value = r->max_bearing[k];
            r->max_bearing_comb = number;
            r->max_bearing_ratio = allowable != 0.0 ? r->max_bearing[k] / allowable : 0.0;
        }
    }
    if (r->status == footing_status_bearing_failure)
        return;
    for (int32_t k = 0; k < row_count(); ++k) {
        if (!service_row(k))
            continue;
        const int32_t number = footing_LC_data[k].combination;
        if (r->osf_xx[k] < r->min_osf_xx && r->osf_xx[k] != 999.0)
            r->min_osf_xx = r->osf_xx[k], r->min_osf_xx_comb = number;
        if (r->osf_zz[k] < r->min_osf_zz && r->osf_zz[k] != 999.0)
            r->min_osf_zz = r->osf_zz[k], r->min_osf_zz_comb = number;
        const double sr_x = r->va_xx[k] > 0.0001 ? r->vr_xx[k] / r->va_xx[k] : 999.0;
        const double sr_z = r->va_zz[k] > 0.0001 ? r->vr_zz[k] / r->va_zz[k] : 999.0;
        if (sr_x >= 0.001 && sr_x < r->min_sr_xx && sr_x != 999.0)
            r->min_sr_xx = sr_x, r->min_sr_xx_comb = number;
        if (sr_z >= 0.001 && sr_z < r->min_sr_zz && sr_z != 999.0)
            r->min_sr_zz = sr_z, r->min_sr_zz_comb = number;
    }
}

void footing_strength_governing(footing_solution* r, const footing_report_inputs& in)
{
    const double w = section_inches();
    // f'c is a material strength, fy a stress, as the design takes them.
    const double fc = in.fc * positive_or_one(modulus_unit_factor) * 1000.0;
    const double fy = in.fy * positive_or_one(strength_unit_factor) * 1000.0;
    const double d = (r->thickness - (in.bottom_cover + bar_diameter(in.bottom_bar) / w)) * w;  // inches
    r->bottom_steel_offset = in.bottom_cover + bar_diameter(in.bottom_bar) / w;
    const double limit = in.code == 15 ? 0.005 : 0.004;
    if (aci_family(in.code) && d > 0.0 && fc > 0.0) {
        // x bars span the length and resist Mu-zz; z bars the width and Mu-xx.
        for (int32_t direction : {1, 2}) {
            const double as = placed_bottom_steel(r, direction) * w * w;
            if (as <= small_value_threshold)
                continue;
            const double b = (direction == 1 ? r->length : r->width) * plan_inches();
            const double a = as * fy / (0.85 * fc * b);
            const double mn = as * fy * (d - a / 2.0);
            double phi = phi_factors[3];
            if (in.code != 1) {
                double strain = 0.0;
                steel_tensile_strain(in.code, fc, b, r->thickness * w, as, fy, d, &strain);
                if (std::fabs(strain) > limit) {
                    int32_t unchanged = 1;
                    strength_reduction_factor(&unchanged, strain, &phi, 2);
                }
            }
            (direction == 1 ? r->phi_mn_x : r->phi_mn_z) = phi * mn / (1000.0 * moment_factor());
        }
    }
    r->max_mu_xx = r->max_mu_zz = 0.0;
    r->max_mu_xx_comb = r->max_mu_zz_comb = 1;
    for (int32_t k = 0; k < row_count(); ++k) {
        if (!strength_row(k))
            continue;
        const int32_t number = footing_LC_data[k].combination;
        if (r->mu_xx[k] > r->max_mu_xx)
            r->max_mu_xx = r->mu_xx[k], r->max_mu_xx_comb = number;
        if (r->mu_zz[k] > r->max_mu_zz)
            r->max_mu_zz = r->mu_zz[k], r->max_mu_zz_comb = number;
        const double vu = r->vu_punching[k];
        const double shown = std::round(vu * 10.0) / 10.0;
        if (vu == -999.0 || shown == -999.0 || r->vc_punching == -999.0)
            continue;
        const double capacity = r->vc_punching * phi_factors[4];
        if (capacity > 0.0 && vu / capacity > r->max_punching_ratio)
            r->max_punching_ratio = vu / capacity;
    }
}

void footing_report_values(footing_solution* r, const footing_report_inputs& in)
{
    if (!r || footing_status_halts(r->status))
        return;
    footing_service_governing(r, in);
    if (r->status == footing_status_bearing_failure)
        return;
    settle_footing_bar_layout(r, in, footing_bar_spacing_limit(r, in.code));
    footing_strength_governing(r, in);
}
