#include "model/material_tables.h"

#include <cstdlib>

#include "core/alloc_failure.h"
#include "units/unit_factors.h"

general_material* mat_gen_data = nullptr;
hr_steel_material* mat_hrstl_data = nullptr;
cf_steel_material* mat_cfstl_data = nullptr;
wood_material* mat_nds_data = nullptr;
masonry_material* mat_masonry_data = nullptr;
concrete_material* mat_conc_data = nullptr;
aluminum_material* mat_alum_data = nullptr;
int32_t mat_gen_count = 0;
int32_t mat_hrstl_count = 0;
int32_t mat_cfstl_count = 0;
int32_t mat_nds_count = 0;
int32_t mat_masonry_count = 0;
int32_t mat_conc_count = 0;
int32_t mat_alum_count = 0;

section_set_record* HR_section_set_data = nullptr;
section_set_record* CF_section_set_data = nullptr;
section_set_record* NDS_section_set_data = nullptr;
section_set_record* GEN_section_set_data = nullptr;
section_set_record* CONC_section_set_data = nullptr;
section_set_record* AL_section_set_data = nullptr;
int32_t HR_section_set_count = 0;
int32_t CF_section_set_count = 0;
int32_t NDS_section_set_count = 0;
int32_t GEN_section_set_count = 0;
int32_t CONC_section_set_count = 0;
int32_t AL_section_set_count = 0;

namespace {

// Densities are given in kip per cubic foot; the base unit is kip per cubic inch.
double density_from_kcf(double kcf)
{
    return kcf / 1728.0 / density_unit_factor;
}

double modulus(double ksi)
{
    return ksi / modulus_unit_factor;
}

double strength(double ksi)
{
    return ksi / strength_unit_factor;
}

}  // namespace

void allocate_material_tables()
{
    // The failure names are the table names padded to 30 characters (34 for masonry).
    allocate_table_rows(mat_gen_data, material_rows_allocated, "allocation of mat_gen_data    ");
    allocate_table_rows(mat_hrstl_data, material_rows_allocated, "allocation of mat_hrstl_data  ");
    allocate_table_rows(mat_cfstl_data, material_rows_allocated, "allocation of mat_cfstl_data  ");
    allocate_table_rows(mat_nds_data, material_rows_allocated, "allocation of mat_nds_data    ");
    allocate_table_rows(mat_masonry_data, material_rows_allocated, "allocation of mat_masonry_data   ");
    allocate_table_rows(mat_conc_data, material_rows_allocated, "allocation of mat_conc_data   ");
    allocate_table_rows(mat_alum_data, material_rows_allocated, "allocation of mat_alum_data   ");
    allocate_table_rows(HR_section_set_data, section_set_rows_allocated, "allocation of HR_section_set_data");
    allocate_table_rows(CF_section_set_data, section_set_rows_allocated, "allocation of CF_section_set_data");
    allocate_table_rows(NDS_section_set_data, section_set_rows_allocated, "allocation of NDS_section_set_data");
    allocate_table_rows(GEN_section_set_data, section_set_rows_allocated, "allocation of GEN_section_set_data");
    allocate_table_rows(CONC_section_set_data, section_set_rows_allocated, "allocation of CONC_section_set_data");
    allocate_table_rows(AL_section_set_data, section_set_rows_allocated, "allocation of AL_section_set_data");
}

void reset_material_tables()
{
    mat_gen_count = 0;
    mat_hrstl_count = 0;
    mat_cfstl_count = 0;
    mat_nds_count = 0;
    mat_masonry_count = 0;
    mat_conc_count = 0;
    mat_alum_count = 0;
    HR_section_set_count = 0;
    CF_section_set_count = 0;
    NDS_section_set_count = 0;
    GEN_section_set_count = 0;
    CONC_section_set_count = 0;
    AL_section_set_count = 0;
}

void init_general_material(general_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(29000.0);
    material->shear_modulus = modulus(11154.0);
    material->poisson = 0.3;
    material->thermal_coeff = 0.65;
    material->weight_density = density_from_kcf(0.49);
    material->trailing_index = -1;
}

void init_hr_steel_material(hr_steel_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(29000.0);
    material->shear_modulus = modulus(11154.0);
    material->poisson = 0.3;
    material->thermal_coeff = 0.65;
    material->weight_density = density_from_kcf(0.49);
    material->fy = strength(36.0);
    material->ry = 1.5;
    material->fu = strength(58.0);
    material->rt = 1.2;
    material->trailing_index = -1;
}

void init_cf_steel_material(cf_steel_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(29500.0);
    material->shear_modulus = modulus(11346.0);
    material->poisson = 0.3;
    material->thermal_coeff = 0.65;
    material->weight_density = density_from_kcf(0.49);
    material->fy = strength(33.0);
    material->fu = strength(52.0);
    material->trailing_index = -1;
}

void init_wood_material(wood_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->species = 1;
    material->grade = 1;
    material->e_modifier = 1.0;
    material->poisson = 0.3;
    material->thermal_coeff = 0.3;
    material->weight_density = density_from_kcf(0.035);
    material->trailing_index = -1;
}

void init_masonry_material(masonry_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(1350.0);
    material->shear_modulus = modulus(540.0);
    material->poisson = 0.25;
    material->thermal_coeff = 0.6;
    material->weight_density = density_from_kcf(0.08);
    material->fm = strength(1.5);
    material->fy_flexure = strength(60.0);
    material->fy_shear = strength(60.0);
    material->self_weight_mode = 2;
    material->block_material = 2;
    material->grout_weight = 1;
    material->trailing_index = -1;
}

void init_concrete_material(concrete_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(3644.0);
    material->shear_modulus = modulus(1584.0);
    material->poisson = 0.15;
    material->thermal_coeff = 0.6;
    material->weight_density = density_from_kcf(0.145);
    material->fc = strength(4.0);
    material->lambda = 1.0;
    material->fy_flexure = strength(60.0);
    material->fy_shear = strength(60.0);
    material->trailing_index = -1;
}

void init_aluminum_material(aluminum_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = modulus(10100.0);
    material->shear_modulus = modulus(3787.5);
    material->poisson = 0.33;
    material->thermal_coeff = 1.3;
    material->weight_density = density_from_kcf(0.1728);
    material->kt = 1.0;
    material->ct = 141.0;
    material->ftu = strength(19.0);
    material->fty = strength(16.0);
    material->fcy = strength(13.0);
    material->fsu = strength(12.0);
    material->trailing_index = -1;
}

section_set_record* init_section_set(section_set_record* set, int32_t family)
{
    if (!set)
        return set;
    zero_memory(set, sizeof *set);
    set->family = family;
    set->ints_after_family[1] = -1;
    set->ints_after_family[3] = 1;
    set->trailing_index = -1;
    return set;
}
