#include "design/footing_design.h"

#include <cmath>
#include <initializer_list>

#include "design/concrete_code_factors.h"
#include "design/footing_completion.h"
#include "design/footing_flexure_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "design/section_capacity.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t rectangular_stress_block = 250;

// Puts the size and thickness increments back as they were at entry, on every return.
struct increment_guard {
    double size = footing_size_increment;
    double thickness = footing_thickness_increment;
    ~increment_guard()
    {
        footing_size_increment = size;
        footing_thickness_increment = thickness;
    }
};

template <typename T, int32_t N>
void fill(T (&a)[N], T value)
{
    for (T& x : a)
        x = value;
}

// The result fields the design writes, back to their starting values.
void clear_design_results(footing_solution* r)
{
    r->designed = 0;
    r->status = 0.0;
    r->min_bearing = 0.0;
    r->governing_neutral_axis_x = r->governing_neutral_axis_z = -1.0;
    r->governing_mu_xx = r->governing_mu_zz = 0.0;
    r->bottom_as_x = r->bottom_as_z = 0.0;
    r->top_as_req_x = r->top_as_req_z = r->top_as_x = r->top_as_z = 0.0;
    fill(r->region_width, 0.0);
    fill(r->region_steel, 0.0);
    r->punching_ratio = r->one_way_ratio_x = r->one_way_ratio_z = r->service_load_ratio = 0.0;
    r->smallest_osf_xx = r->smallest_osf_zz = 999.0;
    r->bearing_demand = r->bearing_capacity = 0.0;
    r->one_way_comb_x = r->one_way_comb_z = 0;
    r->top_bars_required = 0;
    r->has_pedestal = 0;
    r->status_combination = 0;
    r->status_corner = 1;
    r->controlling_direction = 0;
    r->steel_status_x_bottom = r->steel_status_z_bottom = r->steel_status_x_top = r->steel_status_z_top = 0;
    r->governing_as_x_comb = r->governing_as_z_comb = 0;
    fill(r->spare_ints, 0);
    r->bearing_demand_comb = 0;
    fill(r->top_moment_comb, 0);
    fill(r->region_bar_count, 0);
    r->bottom_bar_count_x = r->bottom_bar_count_z = r->top_bar_count_x = r->top_bar_count_z = 0;
    r->pedestal_bar_count = 0;
    r->has_top_bars = 1;
    r->punching_comb = 0;
    r->top_mu_xx = r->top_mu_zz = 0.0;
    r->sw_ob_weight = 0.0;

    fill(r->max_bearing_corner, 1);
    fill(r->osf_xx, 999.0);
    fill(r->osf_zz, 999.0);
    for (double* a : {r->max_bearing, r->bearing_2, r->q_a, r->q_b, r->q_c, r->q_d, r->ms_xx, r->mo_xx, r->ms_zz,
                      r->mo_zz, r->mu_xx, r->mu_zz, r->as_req_x, r->as_req_z, r->vu_punching, r->vu_one_way_x,
                      r->vu_one_way_z, r->bu_bearing, r->va_xx, r->vr_xx, r->va_zz, r->vr_zz})
        for (int32_t k = 0; k < footing_combination_capacity; ++k)
            a[k] = 0.0;
    fill(r->neutral_axis_x, -1.0);
    fill(r->neutral_axis_z, -1.0);
}

// Eccentricities, starting size and the pedestal's fit. Returns a negative value when the
// geometry stops the design (status in the record).
int32_t set_up_geometry(footing_solution* r)
{
    const bool boundary_lines = footing_int_options[1] == 1;
    r->ecc_x = boundary_lines ? 0.0 : footing_def_ecc_x;
    r->ecc_z = boundary_lines ? 0.0 : footing_def_ecc_z;
    r->thickness = footing_min_thickness;
    r->length = footing_max_length;
    r->width = footing_max_width;

    const double s = section_dimension_factor, l = length_unit_factor;
    if (!boundary_lines) {
        if (std::fabs(pedestal_px) * s / 2.0 + std::fabs(r->ecc_x) * s > footing_max_width * l / 2.0 ||
            std::fabs(pedestal_pz) * s / 2.0 + std::fabs(r->ecc_z) * s > footing_max_length * l / 2.0) {
            r->status = footing_status_pedestal_overhangs;
            r->status_combination = 0;
            return -1;
        }
        return 0;
    }
    const double blx = footing_edge_distance_x, blz = footing_edge_distance_z;
    if ((blx != 0.0 && std::fabs(blx) * l <= std::fabs(pedestal_px) * s / 2.0) ||
        (blz != 0.0 && std::fabs(blz) * l <= std::fabs(pedestal_pz) * s / 2.0)) {
        r->status = footing_status_geometry_impossible;
        return -1;
    }
    return 0;
}

// A footing whose soil pressure reaches the allowable is not designed (its pressures stay
// stored and warned about).
void fail_bearing(footing_solution* r)
{
    if (footing_bearing_exceeded(r) < 0)
        return;
    r->status = footing_status_bearing_failure;
    r->designed = 0;
}

// Max Thickness can end the shear stage with a ratio still above 1: the design goes on so that
// the results show it, but such a footing is not designed.
bool shear_fails(const footing_solution& r)
{
    const bool punching = r.punching_ratio != -999.0 && r.punching_ratio > 1.0;
    return punching || r.one_way_ratio_x > 1.0 || r.one_way_ratio_z > 1.0;
}

}  // namespace

void design_footing(int32_t bearing_check, double fc, double concrete_unit_weight, double fy,
                    double min_steel_ratio, double max_steel_ratio, double pedestal_cover,
                    double bottom_cover, double top_cover, double Ec, double lambda, int32_t top_bar,
                    int32_t bottom_bar, int32_t pedestal_bar, int32_t tie_size, int32_t code,
                    footing_solution* r)
{
    if (!r)
        return;
    const increment_guard restore_increments;
    const footing_design_inputs in{bearing_check, fc,     concrete_unit_weight, fy,       min_steel_ratio,
                                   max_steel_ratio, pedestal_cover, bottom_cover, top_cover, Ec,
                                   lambda,          top_bar, bottom_bar,         pedestal_bar, tie_size,
                                   code};
    set_concrete_code_factors();
    stress_block_kind = rectangular_stress_block;

    clear_design_results(r);
    if (set_up_geometry(r) < 0)
        return;
    // A thicker footing weighs more and may need a larger plan, and a larger plan may need more
    // thickness for shear: size and shear again until neither changes. The thickness only grows,
    // so Max Thickness ends this at the latest; a plan that no longer fits within the size limits
    // stays at the maxima and fails the bearing below.
    double sized_at = r->thickness;
    if (footing_size_stage(r) < 0)
        return;
    for (;;) {
        if (r->thickness != sized_at) {
            sized_at = r->thickness;
            if (footing_size_stage(r) < 0)
                return;
            continue;
        }
        const double thickness = r->thickness;
        if (footing_shear_stage(r, in) < 0 || r->status < 0.0)
            return;
        if (r->thickness == thickness)
            break;
    }

    const int32_t flexure = footing_flexure_stage(r, in);
    if (flexure == footing_flexure_failed) {
        // Steel that cannot be designed (areas 999) leaves the footing undesigned: bearing and
        // pedestal are not checked, but the soil pressures are still stored and warned about.
        footing_bearing_warnings(r);
        fail_bearing(r);
        return;
    }
    if (flexure < 0 || r->status < 0.0)
        return;
    footing_completion_stage(r, in);
    fail_bearing(r);
    if (shear_fails(*r))
        r->designed = 0;
}
