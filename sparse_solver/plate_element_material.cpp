#include "sparse_solver/plate_element_material.h"

#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/geometry_helpers.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "model/table_basics.h"
#include "model/wall_tables.h"
#include "sparse_solver/plate_element.h"
#include "units/unit_factors.h"
#include "walls/wood_wall_design_method.h"

#include <cmath>

int32_t concrete_wall_modifiers_on = 0;

namespace {

constexpr double modulus_factor = 0.985;

template <typename T>
bool elastic_of(const T* table, int32_t count, int32_t index, double* e, double* g, double* nu)
{
    if (index < 0 || index >= count)
        return false;
    *e = table[index].elastic_modulus;
    *g = table[index].shear_modulus;
    *nu = table[index].poisson;
    return true;
}

const wall_panel_record* owning_panel(int32_t panel)
{
    if (product_variant == 3 || panel < 0 || panel >= wall_panel_count)
        return nullptr;
    return &wallPanel[panel];
}

double modifier_or(double value, double fallback) { return value > 0 ? value : fallback; }

// Shear modulus of a wood wall panel's plates.
double wood_panel_shear_modulus(const plate_record& plate, const wall_panel_record& wall,
                                int32_t panel, double iso_g)
{
    if (plate.ints_after_plane_stress[0] == 1 && wood_wall_design_method(panel) == 0)
        return 1.0;
    const double rigidity = wall.wood_shear_stiffness;
    const double divisor = wall.bending_thickness * section_dimension_factor;
    if (is_within_tol(rigidity, 0, 1e-8) || is_within_tol(divisor, 0, 1e-8))
        return iso_g;
    double g = rigidity / divisor;
    if (wall.analysis_factor > 0)
        g *= wall.analysis_factor;
    return g;
}

}  // namespace

void material_constants(int32_t type, int32_t index, double* e, double* g, double* nu)
{
    *e = *g = *nu = 0;
    get_material_props(nullptr, -60000, index, type, nullptr);
    switch (type) {
    case material_general: elastic_of(mat_gen_data, mat_gen_count, index, e, g, nu); break;
    case material_hot_rolled: elastic_of(mat_hrstl_data, mat_hrstl_count, index, e, g, nu); break;
    case material_cold_formed: elastic_of(mat_cfstl_data, mat_cfstl_count, index, e, g, nu); break;
    case material_masonry: elastic_of(mat_masonry_data, mat_masonry_count, index, e, g, nu); break;
    case material_concrete: elastic_of(mat_conc_data, mat_conc_count, index, e, g, nu); break;
    case material_aluminum: elastic_of(mat_alum_data, mat_alum_count, index, e, g, nu); break;
    case material_wood:
        if (index >= 0 && index < mat_nds_count)
            *nu = mat_nds_data[index].poisson;
        break;
    default: break;
    }
}

void plate_section_properties(const plate_record& plate, int32_t panel,
                              plate_section* section)
{
    const wall_panel_record* wall = owning_panel(panel);
    const bool concrete_wall = wall && wall->material_type == material_concrete &&
                               concrete_wall_modifiers_on;
    const bool wood_wall = wall && wall->material_type == material_wood;
    const double factor = section_dimension_factor;

    double t = plate.thickness * factor;
    if (concrete_wall)
        t = wall->thickness * factor * modifier_or(wall->in_plane_crack_factor, 0.7);

    double e, g, nu;
    material_constants(plate.material_type, plate.material, &e, &g, &nu);
    if (error_id > 0)
        return;
    section->independent_g = !is_within_tol(g, e / (2 * (1 + nu)), 0.01);
    e *= modulus_factor * modulus_unit_factor;
    g *= modulus_unit_factor;
    const double iso_g = e / (2 * (1 + nu));
    if (wood_wall) {
        section->independent_g = 1;
        g = wood_panel_shear_modulus(plate, *wall, panel, iso_g);
    } else if (!section->independent_g) {
        g = iso_g;
    }
    if (nu > 0.5) {
        error_id = 1012;
        return;
    }
    section->e = e;
    section->g = g;
    section->nu = nu;
    section->t_membrane = t;
    section->t_bending = t;
    section->t_shear = t;
    if (product_variant == 2 && plate.plane_stress && !wall) {
        section->t_bending = 0.3 / std::pow(e, 0.333333);
        section->t_shear = 0.3 / e;
    } else if (wood_wall) {
        section->t_bending = section->t_shear = wall->bending_thickness * factor;
    } else if (concrete_wall) {
        section->t_bending = section->t_shear =
            wall->thickness * factor *
            std::pow(modifier_or(wall->out_of_plane_crack_factor, 0.35), 0.333333);
    }
}
