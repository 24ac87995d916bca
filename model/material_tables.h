// Material tables of the seven families and the section-set tables of six of them. Stored
// values are in the current units; the initialisers convert base-unit defaults.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

constexpr int32_t material_capacity = 500;
constexpr int32_t material_rows_allocated = 510;
constexpr int32_t section_set_capacity = 5000;
constexpr int32_t section_set_rows_allocated = 5010;

struct general_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;    // 1E-5 per degree
    double weight_density;
    int32_t trailing_index;  // -1
};

struct hr_steel_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;
    double weight_density;
    double fy;
    double ry;
    double fu;
    double rt;
    int32_t trailing_index;
};

struct cf_steel_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;
    double weight_density;
    double fy;
    double fu;
    int32_t trailing_index;
};

struct wood_material {
    char label[label_size];
    int32_t species;
    int32_t grade;
    int32_t wet_service;     // the "Cm" switch
    double e_modifier;       // "Emod"
    double poisson;
    double thermal_coeff;
    double weight_density;
    int32_t named_species;   // custom species and glulam
    int32_t is_glulam;
    char species_name[label_size];
    int32_t trailing_index;
};

struct masonry_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;
    double weight_density;   // the self weight
    double fm;
    double fy_flexure;
    double fy_shear;
    int32_t self_weight_mode;  // 1 uniform density, 2 block and grout
    int32_t block_material;
    int32_t grout_weight;
    int32_t trailing_index;
};

struct concrete_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;
    double weight_density;
    double fc;
    double lambda;
    double fy_flexure;
    double fy_shear;
    int32_t trailing_index;
};

struct aluminum_material {
    char label[label_size];
    double elastic_modulus;
    double shear_modulus;
    double poisson;
    double thermal_coeff;
    double weight_density;
    int32_t temper_table;    // "Table 3.3" choice
    double kt;
    double ct;
    double ftu;
    double fty;
    double fcy;
    double fsu;
    int32_t trailing_index;
};

extern general_material* mat_gen_data;
extern hr_steel_material* mat_hrstl_data;
extern cf_steel_material* mat_cfstl_data;
extern wood_material* mat_nds_data;
extern masonry_material* mat_masonry_data;
extern concrete_material* mat_conc_data;
extern aluminum_material* mat_alum_data;
extern int32_t mat_gen_count;
extern int32_t mat_hrstl_count;
extern int32_t mat_cfstl_count;
extern int32_t mat_nds_count;
extern int32_t mat_masonry_count;
extern int32_t mat_conc_count;
extern int32_t mat_alum_count;

// Section sets

struct section_set_record {
    char label[label_size];
    char shape[label_size];
    char design_list[label_size];
    char fourth_text[label_size];
    int32_t family;           // given by the caller
    int32_t ints_after_family[6];  // 0, -1, 0, 1, 0, 0
    double area;
    double inertia_a;
    double inertia_b;
    double torsion;
    int32_t trailing_index;   // -1
};

extern section_set_record* HR_section_set_data;
extern section_set_record* CF_section_set_data;
extern section_set_record* NDS_section_set_data;
extern section_set_record* GEN_section_set_data;
extern section_set_record* CONC_section_set_data;
extern section_set_record* AL_section_set_data;
extern int32_t HR_section_set_count;
extern int32_t CF_section_set_count;
extern int32_t NDS_section_set_count;
extern int32_t GEN_section_set_count;
extern int32_t CONC_section_set_count;
extern int32_t AL_section_set_count;

// ---------------------------------------------------------------------------------------------
// Initialisers

void init_general_material(general_material* material);
void init_hr_steel_material(hr_steel_material* material);
void init_cf_steel_material(cf_steel_material* material);
void init_wood_material(wood_material* material);
void init_masonry_material(masonry_material* material);
void init_concrete_material(concrete_material* material);
void init_aluminum_material(aluminum_material* material);

section_set_record* init_section_set(section_set_record* set, int32_t family);

// Allocates the material and section-set tables once; a failed allocation ends the program.
void allocate_material_tables();
// Empties them for a new model.
void reset_material_tables();
