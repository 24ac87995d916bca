#include "design/footing_completion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_grade_tables.h"
#include "design/concrete_shear_strength.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_envelope.h"
#include "design/pedestal_reinforcement.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"

double footing_max_bar_spacing = 18.0;

namespace {

constexpr int32_t foundation_variant = 3;
constexpr double psi_to_mpa = 0.006894;
constexpr double mpa_to_psi = 145.04;
constexpr double mm_per_inch = 25.4;

bool aci_code(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }
bool csa_code(int32_t code) { return code == 6 || code == 14; }

double force_factor() { return units_factors[factor_slot_forces] > 0.0 ? units_factors[factor_slot_forces] : 1.0; }
double moment_factor() { return units_factors[factor_slot_moments] > 0.0 ? units_factors[factor_slot_moments] : 1.0; }
double section_factor() { return section_dimension_factor > 0.0 ? section_dimension_factor : 1.0; }

bool strength_combination(int32_t k) { return footing_LC_data[k].solve != 0 && footing_LC_data[k].service != 1; }
bool service_combination(int32_t k) { return footing_LC_data[k].solve != 0 && footing_LC_data[k].service == 1; }

int32_t combination_count() { return std::clamp(footing_LC_count, 0, footing_combination_capacity); }

void concrete_bearing(footing_solution* r, const footing_design_inputs& in)
{
    const double s = section_factor();
    double confinement = 1.0;
    const double nominal = pedestal_bearing_capacity(
        in.code, in.fc * strength_unit_factor, std::fabs(pedestal_px) * s, std::fabs(pedestal_pz) * s,
        r->ecc_x * s, r->ecc_z * s, r->width * length_unit_factor, r->length * length_unit_factor,
        r->thickness * s, &confinement);
    r->bearing_capacity = nominal / force_factor();
    // The factor is applied once: the demand becomes Pu/phi against the nominal strength.
    if (phi_bearing > 0.0) r->bearing_demand /= phi_bearing;
}

void sliding_results(footing_solution* r)
{
    const double ff = force_factor();
    for (int32_t k = 0; k < combination_count(); ++k) {
        if (!service_combination(k)) continue;
        const footing_base_loads b = footing_combination_base_loads(r, k);
        const double resistance = std::fabs(footing_passive_pressure) * ff + std::fabs(b.p) * footing_friction_coeff;
        r->va_xx[k] = std::fabs(b.vx) / ff;
        r->vr_xx[k] = resistance / ff;
        r->va_zz[k] = std::fabs(b.vz) / ff;
        r->vr_zz[k] = resistance / ff;
    }
}

// Pedestal section values common to every combination.
void pedestal_section_inputs(const footing_design_inputs& in)
{
    const double s = section_factor();
    pedestal_design_inputs& p = pedestal_design_input;
    p.b = std::fabs(pedestal_px) * s;
    p.h = std::fabs(pedestal_pz) * s;
    p.height = pedestal_height * s;
    p.cover = in.pedestal_cover * s;
    p.fc = in.fc * strength_unit_factor;
    p.fy = in.fy * strength_unit_factor;
    const double pcf = in.concrete_unit_weight * density_unit_factor * 1728000.0;
    p.Ec = pedestal_concrete_modulus(in.code, p.fc * 1000.0, pcf, in.Ec * modulus_unit_factor * 1000.0) / 1000.0;
    p.bar_size = in.pedestal_bar;
    p.tie_size = in.tie_size;
}

void design_pedestal_bars(footing_solution* r, const footing_design_inputs& in)
{
    const double ff = force_factor(), mf = moment_factor();
    const double arm = pedestal_height * section_factor() * ff / mf;  // shear x height to moment units
    double overburden = 0.0, displaced = 0.0, slab = 0.0, pedestal_weight = 0.0;
    footing_weights(r, r->length, r->width, &overburden, &displaced, &slab, &pedestal_weight);
    pedestal_section_inputs(in);
    pedestal_first_combination = 1;
    for (int32_t k = 0; k < combination_count(); ++k) {
        if (!strength_combination(k)) continue;
        const combination_load& c = r->combination_loads[k];
        const double dead = footing_dead_load_factor(footing_LC_data[k], nullptr);
        pedestal_design_inputs& p = pedestal_design_input;
        p.top_p = c.p;
        p.top_m1 = c.m1;
        p.top_m2 = c.m2;
        p.base_p = c.p + pedestal_weight * dead / ff;
        p.base_m1 = c.m1 - c.v2 * arm;
        p.base_m2 = c.m2 + c.v1 * arm;
        pedestal_reinforcement(r, k, in.code);
        footing_rebar_check(r, k);
        pedestal_first_combination = 0;
        r->has_pedestal = 1;
    }
    pedestal_first_combination = 0;
    // The envelope holds a list position + 1; the foundation program reports the load
    // combination row.
    const int32_t position = r->pedestal_governing_comb - 1;
    if (product_variant == foundation_variant && position >= 0 && position < combination_count())
        r->pedestal_governing_comb = footing_LC_data[position].combination;
}

void development_length(footing_solution* r, const footing_design_inputs& in)
{
    const double s = section_factor();
    const double db_bottom = rebar_data[std::clamp(in.bottom_bar, 0, rebar_data_capacity - 1)].diameter;
    const double db = pedestal_bar_diameter(in.pedestal_bar);
    const double available = r->thickness * s - in.bottom_cover * s - 2.0 * db_bottom - db;
    r->development_length_available = available / s;
    r->development_length_required =
        pedestal_development_length(in.code, db, in.fy * strength_unit_factor, in.fc * strength_unit_factor * 1000.0,
                                    in.lambda) / s;
}

void pedestal_ties(footing_solution* r, const footing_design_inputs& in)
{
    const double ff = force_factor();
    pedestal_shear_values& v = pedestal_shear_input;
    v.vu_1 = std::fabs(footing_shear_peaks.vx) / ff;
    v.pu_1 = footing_shear_peaks.vx_load / ff;
    v.vu_2 = std::fabs(footing_shear_peaks.vz) / ff;
    v.pu_2 = footing_shear_peaks.vz_load / ff;
    v.dim_1 = std::fabs(pedestal_px);
    v.dim_2 = std::fabs(pedestal_pz);
    v.height = pedestal_height;
    v.cover = in.pedestal_cover;
    v.fc = in.fc * strength_unit_factor;
    v.fyt = in.fy * strength_unit_factor;
    v.lambda = in.lambda;
    v.tie_bar_size = in.tie_size;
    pedestal_bar_size = in.pedestal_bar;
    footing_context_reset(r);
    r->pedestal_tie_spacing = r->tie_spacing;
    r->pedestal_shear_comb =
        r->pedestal_shear_direction == pedestal_shear_z_governs ? footing_shear_peaks.vz_comb : footing_shear_peaks.vx_comb;
}

void maximum_bar_spacing(const footing_solution* r, int32_t code)
{
    const double t = r->thickness * section_factor();
    const bool minimum_both = r->steel_status_x_bottom == 1 && r->steel_status_z_bottom == 1;
    const double d = t - r->bottom_steel_offset * section_factor();
    if (aci_code(code) || code == 10) footing_max_bar_spacing = std::min(18.0, 3.0 * t);
    else if (csa_code(code)) footing_max_bar_spacing = std::min(500.0 / mm_per_inch, (minimum_both ? 5.0 : 3.0) * t);
    else if (code == 7)
        footing_max_bar_spacing = minimum_both ? std::min(450.0 / mm_per_inch, 5.0 * d) : std::min(300.0 / mm_per_inch, 3.0 * d);
    else if (code == 15) footing_max_bar_spacing = std::min(300.0 / mm_per_inch, 3.0 * t);
}

// The footing's pressure and allowable in the point's node record of combination row `row`
// (0-based); rows the solution has not sized are left alone.
void store_point_pressure(int32_t row, int32_t point, double pressure, double allowable)
{
    if (row < 0 || row >= static_cast<int32_t>(fnd_results.combinations.size()) || point < 0) return;
    std::vector<node_stress_result>& nodes = fnd_results.combinations[static_cast<size_t>(row)].node_stresses;
    if (point >= static_cast<int32_t>(nodes.size())) return;
    nodes[static_cast<size_t>(point)].values[fnd_ns_soil_pressure] = pressure;
    nodes[static_cast<size_t>(point)].values[fnd_ns_allowable] = allowable;
}

// Copies a fixed-width field that may lack its terminator.
void copy_field(char* out, size_t size, const char* field)
{
    size_t n = 0;
    while (n + 1 < size && field[n]) ++n;
    std::memcpy(out, field, n);
    out[n] = '\0';
}

}  // namespace

double pedestal_concrete_modulus(int32_t code, double fc_psi, double w, double ec_given)
{
    const double fc_mpa = fc_psi * psi_to_mpa;
    if (aci_code(code)) return w >= 90.0 && w <= 155.0 ? 33.0 * std::pow(w, 1.5) * std::sqrt(fc_psi) : 57000.0 * std::sqrt(fc_psi);
    if (csa_code(code)) return 4500.0 * std::sqrt(fc_mpa) * mpa_to_psi;
    if (code == 7) return 5500.0 * std::sqrt(fc_mpa / concrete_material_factor) * mpa_to_psi;
    if (code == 10)
        return (w >= 118.6113 && w <= 137.3394 ? 2500.0 : 4400.0) * std::sqrt(fc_mpa) * mpa_to_psi;
    if (code == 15) {
        if (w >= 93.6405 && w <= 156.0675) return 0.043 * std::pow(16.019 * w, 1.5) * std::sqrt(fc_mpa) * mpa_to_psi;
        return 4700.0 * std::sqrt(fc_mpa) * mpa_to_psi;
    }
    return ec_given;
}

double pedestal_development_length(int32_t code, double db, double fy_ksi, double fc_psi, double lambda)
{
    if (fc_psi <= 0.0) return 0.0;
    if (aci_code(code) || code == 10) {
        double basic = 20.0 * db * fy_ksi / std::sqrt(fc_psi);
        if ((code == 12 || code == 16) && lambda > 0.0) basic /= lambda;
        return std::max(basic, 0.3 * db * fy_ksi);
    }
    const double db_mm = db * mm_per_inch, fy_mpa = fy_ksi * 1000.0 * psi_to_mpa, fc_mpa = fc_psi * psi_to_mpa;
    if (csa_code(code) || code == 15) {
        const double upper = code == 15 ? 0.043 : 0.044;
        return std::max(0.24 * db_mm * fy_mpa / std::sqrt(fc_mpa), upper * db_mm * fy_mpa) / mm_per_inch;
    }
    if (code == 7) {
        double tau = 0.0;
        bond_stress_by_grade(fc_mpa, &tau);
        if (tau <= 0.0) return 0.0;
        return db_mm * (fy_mpa / steel_material_factor) / (4.0 * 1.25 * tau) / mm_per_inch;
    }
    return 0.0;
}

double pedestal_bearing_capacity(int32_t code, double fc_ksi, double px, double pz, double ex, double ez,
                                 double footing_width, double footing_length, double thickness,
                                 double* confinement)
{
    const double a1 = px * pz;
    const double edge_x = footing_width / 2.0 - std::fabs(ex) - px / 2.0;
    const double edge_z = footing_length / 2.0 - std::fabs(ez) - pz / 2.0;
    const double grow = std::max(0.0, std::min({edge_x, edge_z, 2.0 * thickness}));
    const double a2 = (px + 2.0 * grow) * (pz + 2.0 * grow);
    *confinement = a1 <= 0.00001 ? 1.0 : std::min(std::sqrt(a2 / a1), 2.0);
    return bearing_strength(code, fc_ksi, a1, *confinement);
}

void footing_bearing_warnings(const footing_solution* r)
{
    if (product_variant != foundation_variant) return;
    const double area = r->width * r->length;
    const double l2 = length_unit_factor * length_unit_factor, pressure = area_load_unit_factor;
    // The stored weight total is in force units; over the plan area (long length units) it is a
    // pressure once both are back in kips and inches.
    const double net_extra = area > 0.0 ? r->sw_ob_weight * force_factor() / (area * l2) / (pressure > 0.0 ? pressure : 1.0) : 0.0;
    const char* point = r->support_index >= 0 && r->support_index < fnd_point_capacity ? fnd_points[r->support_index].label : "";
    for (int32_t k = 0; k < combination_count(); ++k) {
        if (!service_combination(k)) continue;
        const double base = r->allowable_is_gross ? r->allowable_bearing : r->allowable_bearing + net_extra;
        const double allowable = base * footing_LC_data[k].abif;
        store_point_pressure(footing_LC_data[k].combination - 1, r->support_index, r->max_bearing[k], allowable);
        if (allowable >= r->max_bearing[k]) continue;
        char combination[footing_combination_label_size];
        char label[label_size];
        copy_field(combination, sizeof combination, footing_LC_data[k].label);
        copy_field(label, sizeof label, point);
        trim_right(combination);
        trim_right(label);
        char text[warning_text_length + 1];
        std::snprintf(text, sizeof text, "%s: The soil pressure exceeds the allowable bearing at node %s", combination, label);
        add_warning_message(text);
    }
}

void footing_completion_stage(footing_solution* r, const footing_design_inputs& in)
{
    if (in.bearing_check) concrete_bearing(r, in);
    sliding_results(r);
    if (pedestal_height * section_factor() > 1e-10) {
        design_pedestal_bars(r, in);
        development_length(r, in);
        free_footing_work_lists();
        pedestal_ties(r, in);
    }
    r->designed = 1;
    maximum_bar_spacing(r, in.code);
    footing_bearing_warnings(r);
}
