#include "units/material_spring_conversion.h"

#include <initializer_list>

#include "model/fnd_definitions.h"
#include "model/fnd_item_tools.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "settings/global_params.h"
#include "units/unit_conversion_basics.h"

namespace {

constexpr int32_t direction_thermal = 'T';

// Calls f(elastic_modulus, shear_modulus) on every row of the six tables that carry both, in
// the order general, hot-rolled, aluminum, cold-formed, masonry, concrete.
template <typename F>
void each_modulus_pair(F f)
{
    for (int32_t i = 0; mat_gen_data && i < mat_gen_count; ++i)
        f(mat_gen_data[i].elastic_modulus, mat_gen_data[i].shear_modulus);
    for (int32_t i = 0; mat_hrstl_data && i < mat_hrstl_count; ++i)
        f(mat_hrstl_data[i].elastic_modulus, mat_hrstl_data[i].shear_modulus);
    for (int32_t i = 0; mat_alum_data && i < mat_alum_count; ++i)
        f(mat_alum_data[i].elastic_modulus, mat_alum_data[i].shear_modulus);
    for (int32_t i = 0; mat_cfstl_data && i < mat_cfstl_count; ++i)
        f(mat_cfstl_data[i].elastic_modulus, mat_cfstl_data[i].shear_modulus);
    for (int32_t i = 0; mat_masonry_data && i < mat_masonry_count; ++i)
        f(mat_masonry_data[i].elastic_modulus, mat_masonry_data[i].shear_modulus);
    for (int32_t i = 0; mat_conc_data && i < mat_conc_count; ++i)
        f(mat_conc_data[i].elastic_modulus, mat_conc_data[i].shear_modulus);
}

// Calls f(thermal_coeff, weight_density) on every row of the seven tables, wood last.
template <typename F>
void each_thermal_density(F f)
{
    for (int32_t i = 0; mat_gen_data && i < mat_gen_count; ++i)
        f(mat_gen_data[i].thermal_coeff, mat_gen_data[i].weight_density);
    for (int32_t i = 0; mat_hrstl_data && i < mat_hrstl_count; ++i)
        f(mat_hrstl_data[i].thermal_coeff, mat_hrstl_data[i].weight_density);
    for (int32_t i = 0; mat_alum_data && i < mat_alum_count; ++i)
        f(mat_alum_data[i].thermal_coeff, mat_alum_data[i].weight_density);
    for (int32_t i = 0; mat_cfstl_data && i < mat_cfstl_count; ++i)
        f(mat_cfstl_data[i].thermal_coeff, mat_cfstl_data[i].weight_density);
    for (int32_t i = 0; mat_masonry_data && i < mat_masonry_count; ++i)
        f(mat_masonry_data[i].thermal_coeff, mat_masonry_data[i].weight_density);
    for (int32_t i = 0; mat_conc_data && i < mat_conc_count; ++i)
        f(mat_conc_data[i].thermal_coeff, mat_conc_data[i].weight_density);
    for (int32_t i = 0; mat_nds_data && i < mat_nds_count; ++i)
        f(mat_nds_data[i].thermal_coeff, mat_nds_data[i].weight_density);
}

void convert_boundary_springs(boundary_record* rows, int32_t count, int32_t first, int32_t slot)
{
    for (int32_t i = 0; rows && i < count; ++i)
        for (int32_t k = first; k < first + 3; ++k)
            convert_value(rows[i].springs[k], slot);
}

}  // namespace

int32_t counted_store_rows(int32_t kind)
{
    int64_t total = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c)
        total += blc_load_counts[kind][c] > 0 ? blc_load_counts[kind][c] : 0;
    return static_cast<int32_t>(total < load_list_capacity ? total : load_list_capacity);
}

void convert_material_strengths()
{
    constexpr int32_t S = factor_slot_material_strengths;
    each_modulus_pair([](double& e, double& g) {
        convert_value(e, S);
        convert_value(g, S);
    });
    global_params_record& p = global_params;
    for (double* v : {&p.footing_fc, &p.footing_fy, &p.footing_ec, &p.fnd_footing_fc, &p.fnd_footing_fy,
                      &p.fnd_footing_ec})
        convert_value(*v, S);
}

void convert_weight_densities()
{
    constexpr int32_t W = factor_slot_weight_densities;
    each_thermal_density([](double&, double& density) { convert_value(density, W); });
    convert_value(global_params.footing_concrete_weight, W);
    convert_value(global_params.fnd_footing_concrete_weight, W);
    for (int32_t i = 0; fnd_retainwall_defs && i < fnd_retainwall_def_count; ++i) {
        convert_value(fnd_retainwall_defs[i].gamma_heel, W);
        convert_value(fnd_retainwall_defs[i].gamma_toe, W);
        convert_value(fnd_retainwall_defs[i].gamma_sat_heel, W);
    }
    // The foundation program keeps subgrade moduli in weight-density units.
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        convert_value(fnd_soil_regions[i].subgrade_modulus, W);
    convert_value(global_params.subgrade_modulus, W);
    convert_value(fnd_soil_region_tool.subgrade_modulus, W);
}

void convert_translational_springs()
{
    constexpr int32_t T = factor_slot_trans_springs;
    convert_boundary_springs(boundary_codes, boundary_record_count, 0, T);
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        convert_value(fnd_point_supports[i].support_value, T);
    convert_boundary_springs(fnd_boundary_codes, fnd_boundary_record_count, 0, T);
    for (int32_t i = 0; fnd_pile_defs && i < fnd_pile_def_count; ++i) {
        pile_def& d = fnd_pile_defs[i];
        for (double* v : {&d.ten_stiffness, &d.comp_stiffness, &d.shear_stiffness})
            convert_unless(*v, T, rigid_stiffness);
    }
}

void convert_rotational_springs()
{
    constexpr int32_t R = factor_slot_rot_springs;
    convert_boundary_springs(boundary_codes, boundary_record_count, 3, R);
    convert_boundary_springs(fnd_boundary_codes, fnd_boundary_record_count, 3, R);
}

void convert_temperatures()
{
    each_thermal_density([](double& coefficient, double&) { convert_thermal_coefficient(coefficient); });
    for (int32_t i = 0; joint_data && i < joint_count; ++i)
        convert_temperature(joint_data[i].temperature);
    const int32_t dist_rows = all_direct_dist_loads ? counted_store_rows(blc_direct_dist_loads) : 0;
    for (int32_t i = 0; i < dist_rows; ++i) {
        direct_dist_load_record& l = all_direct_dist_loads[i];
        if (l.direction == direction_thermal) {
            convert_temperature(l.start_magnitude);
            convert_temperature(l.end_magnitude);
        }
    }
    const int32_t surface_rows = all_surface_loads ? counted_store_rows(blc_surface_loads) : 0;
    for (int32_t i = 0; i < surface_rows; ++i) {
        surface_load_record& l = all_surface_loads[i];
        if (l.direction == direction_thermal)
            convert_temperature(l.magnitude);
    }
}
