#include "design/footing_work_record.h"

#include <cmath>
#include <cstdlib>

#include "core/product_variant.h"
#include "design/footing_flexure_design.h"
#include "model/fnd_definitions.h"
#include "units/unit_factors.h"

double footing_max_length = 0.0;
double footing_min_length = 0.0;
double footing_max_width = 0.0;
double footing_min_width = 0.0;
double footing_max_thickness = 0.0;
double footing_min_thickness = 0.0;
double footing_size_increment = 0.0;
double footing_thickness_increment = 0.0;
double pedestal_px = 0.0;
double pedestal_pz = 0.0;
double pedestal_height = 0.0;
double footing_def_ecc_x = 0.0;
double footing_def_ecc_z = 0.0;
double footing_edge_distance_x = 0.0;
double footing_edge_distance_z = 0.0;
double footing_overburden = 0.0;
double footing_passive_pressure = 0.0;
double footing_friction_coeff = 0.0;
int32_t footing_int_options[footing_int_option_count] = {};

double current_allowable_bearing = 0.0;
int32_t current_bearing_is_gross = 0;

double current_footing_concrete_density = 0.0;
double global_concrete_density = 0.0;

footing_work_list_tables footing_work_lists = {};

namespace {

constexpr int32_t foundation_variant = 3;

double force_factor() { return units_factors[factor_slot_forces]; }
double moment_factor() { return units_factors[factor_slot_moments]; }

// A term that holds the footing down goes to the resisting sum, one that tips it goes to the
// overturning sum as its magnitude.
void add_term(double term, bool overturns, double* over, double* resist)
{
    if (overturns)
        *over += std::fabs(term);
    else
        *resist += std::fabs(term);
}

// One edge: the load's lever arm to the edge, then the shear and the applied moment, each with
// the sign that tips the footing about that edge.
void edge_moments(double load_moment, double shear_moment, bool shear_tips_when_positive, double applied,
                  bool applied_tips_when_positive, double* over, double* resist)
{
    add_term(load_moment, load_moment < 0.0, over, resist);
    add_term(shear_moment, shear_tips_when_positive ? shear_moment > 0.0 : shear_moment < 0.0, over, resist);
    add_term(applied, applied_tips_when_positive ? applied > 0.0 : applied < 0.0, over, resist);
}

}  // namespace

void footing_context_init(footing_solution* r, int32_t definition)
{
    footing_work_record_reset(r);
    load_footing_definition(definition);
    if (!r)
        return;
    current_allowable_bearing = r->allowable_bearing;
    current_bearing_is_gross = r->allowable_is_gross;
}

void footing_work_record_reset(footing_solution* r)
{
    if (!r)
        return;
    r->designed = 0;
    r->footing_number = 0;
    r->thickness = 12.0;
    r->length = -1.0;
    r->width = -1.0;
    r->ecc_x = 0.0;
    r->ecc_z = 0.0;
    r->bottom_steel_offset = 3.5;
    r->vc_one_way_x = r->vc_one_way_z = r->vc_punching = 0.0;
    r->csa_strain_x = r->csa_strain_z = 0.0;
    r->one_way_comb_x = r->one_way_comb_z = 0;
    r->top_bars_required = 0;
    r->has_pedestal = 0;
    r->controlling_direction = 0;
    r->top_moment_comb[0] = r->top_moment_comb[1] = 0;
    for (int32_t& count : r->region_bar_count)
        count = 0;
    r->bottom_bar_count_x = r->bottom_bar_count_z = 0;
    r->top_bar_count_x = r->top_bar_count_z = 0;
    r->top_bar_count_set_x = r->top_bar_count_set_z = 0;
    r->bottom_bar_count_set_x = r->bottom_bar_count_set_z = 0;
    r->development_length_required = 0.0;
    r->development_length_available = 1.0;
    r->pedestal_min_steel = 0.0;
    r->pedestal_bar_count = 0;
    r->has_top_bars = 0;

    r->max_bearing_value = r->max_bearing_ratio = 0.0;
    r->max_bearing_comb = 1;
    r->max_punching_ratio = 0.0;
    r->max_mu_xx = r->max_mu_zz = 0.0;
    r->max_mu_xx_comb = r->max_mu_zz_comb = 1;
    r->top_mu_xx = r->top_mu_zz = 0.0;
    r->pedestal_tie_spacing = 0.0;
    r->sw_ob_weight = 0.0;
    r->top_bar_area = r->bottom_bar_area = 0.0;
    r->plain_moment_capacity_xx = r->plain_moment_capacity_zz = 0.0;
    r->min_osf_xx = r->min_osf_zz = r->min_sr_xx = r->min_sr_zz = 1000.0;
    r->min_osf_xx_comb = r->min_osf_zz_comb = r->min_sr_xx_comb = r->min_sr_zz_comb = 1;

    // Pedestal strengths not computed yet; demands and unity start at zero.
    r->pedestal_pn = r->pedestal_mnx = r->pedestal_mnz = -1.0;
    r->pedestal_mnox = r->pedestal_mnoz = r->pedestal_axial_limit = -1.0;
    r->pedestal_unity = r->pedestal_pu = r->pedestal_mux = r->pedestal_muz = 0.0;

    r->as_min_top_z = r->as_min_top_x = 0.0;
    r->as_min_flexure_z = r->as_min_flexure_x = 0.0;
    r->as_min_ts_z = r->as_min_ts_x = 0.0;
    r->phi_mn_z = r->phi_mn_x = 0.0;
}

void load_footing_definition(int32_t definition)
{
    // The foundation program designs from its own definitions, the frame programs from theirs.
    const footing_def* table = program_footing_defs();
    if (!table || definition < 0 || definition >= program_footing_def_count())
        return;
    const footing_def& d = table[definition];
    footing_max_length = d.max_length;
    footing_min_length = d.min_length;
    footing_max_width = d.max_width;
    footing_min_width = d.min_width;
    footing_max_thickness = d.max_thickness;
    footing_min_thickness = d.min_thickness;
    footing_size_increment = d.lw_increment;
    footing_thickness_increment = d.thick_increment;
    pedestal_px = d.ped_x;
    pedestal_pz = d.ped_z;
    pedestal_height = d.ped_height;
    footing_def_ecc_x = d.ecc_x;
    footing_def_ecc_z = d.ecc_z;
    footing_edge_distance_x = d.bl_x;
    footing_edge_distance_z = d.bl_z;
    footing_overburden = d.overburden;
    footing_passive_pressure = d.passive;
    footing_friction_coeff = d.friction_coeff;
    footing_int_options[0] = d.option_a;
    footing_int_options[1] = d.use_bl;
    footing_int_options[2] = d.options_b[0];
    footing_int_options[3] = d.options_b[1];
    // The record keeps Force Square in its first integer and Force Top Bar in the last of the
    // four check-box integers.
    footing_force_square = d.option_a;
    footing_force_top_bar = d.options_b[3];
}

void pedestal_loads_to_base(const footing_solution* r, double* p, double* mx_centre, double* mz_centre,
                            double* mx_pedestal, double* mz_pedestal, double load, double vx, double vz,
                            double mx, double mz)
{
    const double f = force_factor();
    const double m = moment_factor();
    const double s = section_dimension_factor;
    const double arm = pedestal_height + r->thickness;

    *p += f * load;
    *mx_centre -= f * load * r->ecc_z * s;
    *mz_centre += f * load * r->ecc_x * s;

    const double shear_z = arm * f * vx * s;
    const double shear_x = arm * f * vz * s;
    *mz_centre += shear_z;
    *mz_pedestal += shear_z;
    *mx_centre -= shear_x;
    *mx_pedestal -= shear_x;

    *mx_centre += m * mx;
    *mx_pedestal += m * mx;
    *mz_centre += m * mz;
    *mz_pedestal += m * mz;
}

void footing_weights(const footing_solution* r, double length, double width, double* overburden_on_footing,
                     double* overburden_on_pedestal, double* footing_weight, double* pedestal_weight)
{
    const double pressure = area_load_unit_factor;
    const double l = length_unit_factor;
    const double s = section_dimension_factor;
    const double density =
        (product_variant == foundation_variant ? current_footing_concrete_density : global_concrete_density) *
        density_unit_factor;

    *overburden_on_pedestal = pressure * footing_overburden * pedestal_px * s * pedestal_pz * s;
    *overburden_on_footing = pressure * footing_overburden * width * l * length * l;
    *footing_weight = length * l * width * l * r->thickness * s * density;
    *pedestal_weight = pedestal_px * s * pedestal_pz * s * pedestal_height * s * density;
}

void overturning_moments(double dim_1, double dim_2, double thickness, double ecc_2, double ecc_1, double load,
                         double v_2, double v_1, double m_1, double m_2, double* over_1, double* resist_1,
                         double* over_2, double* resist_2, double* over_3, double* resist_3, double* over_4,
                         double* resist_4)
{
    const double f = force_factor();
    const double m = moment_factor();
    const double s = section_dimension_factor;
    const double l = length_unit_factor;
    const double arm = (pedestal_height + thickness) * s;
    const double shear_1 = f * v_1 * arm;
    const double shear_2 = f * v_2 * arm;
    const double moment_1 = m * m_1;
    const double moment_2 = m * m_2;

    edge_moments(f * load * (l * dim_1 / 2.0 - s * ecc_1), shear_1, true, moment_1, false, over_1, resist_1);
    edge_moments(f * load * (l * dim_1 / 2.0 + s * ecc_1), shear_1, false, moment_1, true, over_2, resist_2);
    edge_moments(f * load * (l * dim_2 / 2.0 - s * ecc_2), shear_2, true, moment_2, true, over_3, resist_3);
    edge_moments(f * load * (l * dim_2 / 2.0 + s * ecc_2), shear_2, false, moment_2, false, over_4, resist_4);
}

void free_footing_work_lists()
{
    for (int32_t k = 0; k < footing_combination_capacity; ++k) {
        std::free(footing_work_lists.governing[k]);
        std::free(footing_work_lists.design[k]);
        footing_work_lists.governing[k] = nullptr;
        footing_work_lists.design[k] = nullptr;
    }
}
