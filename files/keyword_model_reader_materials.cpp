// The material and section-set sections of a keyword model file.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t stored_label = label_size - 1;
constexpr int32_t unset_marker = -98765;

// Densities at or below 115 pcf (in kips per cubic inch) are lightweight concrete.
constexpr double lightweight_density_kci = 6.655092592592593e-05;

int32_t width_of(const keyword_stage& stage, int32_t slot)
{
    return stage.lengths.lengths[slot - 1];
}

int32_t converted(int32_t read)
{
    return read < 0 ? 0 : read;
}

int32_t scan_general(const char* f, void* c)
{
    auto* m = static_cast<general_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %d", &m->elastic_modulus, &m->shear_modulus, &m->poisson,
                                 &m->thermal_coeff, &m->weight_density, &m->trailing_index));
}

int32_t scan_hr_steel(const char* f, void* c)
{
    auto* m = static_cast<hr_steel_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf %d %lf %lf %lf", &m->elastic_modulus, &m->shear_modulus,
                                 &m->poisson, &m->thermal_coeff, &m->weight_density, &m->fy, &m->trailing_index,
                                 &m->ry, &m->fu, &m->rt));
}

int32_t scan_cf_steel(const char* f, void* c)
{
    auto* m = static_cast<cf_steel_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf %lf %d", &m->elastic_modulus, &m->shear_modulus,
                                 &m->poisson, &m->thermal_coeff, &m->weight_density, &m->fy, &m->fu,
                                 &m->trailing_index));
}

// The "Table 3.3" code sits between the density and kt; the final integer closes the record.
int32_t scan_aluminum(const char* f, void* c)
{
    auto* m = static_cast<aluminum_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %d %lf %lf %lf %lf %lf %lf %d", &m->elastic_modulus,
                                 &m->shear_modulus, &m->poisson, &m->thermal_coeff, &m->weight_density,
                                 &m->temper_table, &m->kt, &m->ftu, &m->fty, &m->fcy, &m->fsu, &m->ct,
                                 &m->trailing_index));
}

struct wood_row {
    wood_material* material;
    int32_t from_database;
};

int32_t scan_wood(const char* f, void* c)
{
    auto* row = static_cast<wood_row*>(c);
    wood_material* m = row->material;
    return converted(std::sscanf(f, " %d %d %d %d %lf %lf %lf %lf %d %d", &m->named_species, &m->species, &m->grade,
                                 &m->wet_service, &m->e_modifier, &m->poisson, &m->thermal_coeff,
                                 &m->weight_density, &row->from_database, &m->trailing_index));
}

int32_t scan_concrete(const char* f, void* c)
{
    auto* m = static_cast<concrete_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf %d %lf %lf %lf", &m->elastic_modulus, &m->shear_modulus,
                                 &m->poisson, &m->thermal_coeff, &m->weight_density, &m->fc, &m->trailing_index,
                                 &m->lambda, &m->fy_flexure, &m->fy_shear));
}

// The masonry record's first integer is its link identifier, the three codes follow.
int32_t scan_masonry(const char* f, void* c)
{
    auto* m = static_cast<masonry_material*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf %d %d %d %d %lf %lf", &m->elastic_modulus,
                                 &m->shear_modulus, &m->poisson, &m->thermal_coeff, &m->weight_density, &m->fm,
                                 &m->trailing_index, &m->self_weight_mode, &m->block_material, &m->grout_weight,
                                 &m->fy_flexure, &m->fy_shear));
}

// Reads one material subsection into rows. `present` is 0 when the subsection is missing; the
// result is 0 when a record could not be read (logged).
template <typename Record, typename Init, typename Read>
int32_t read_family(const char* text, const char* tag, const char* end_tag, int32_t strict,
                    std::vector<Record>& rows, int32_t* present, Init init, Read read_row)
{
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = strict ? open_counted_section(text, tag, end_tag, &cursor, &count, &miscounted)
                         : open_section(text, tag, end_tag, &cursor, &count);
    *present = block != nullptr;
    if (!block)
        return !miscounted && !(text && std::strstr(text, tag));
    count = clamp_to_capacity(tag, count, material_capacity);
    rows.assign(count, Record{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        init(&rows[row]);
        ok = read_row(&cursor, rows[row], row + 1);
    }
    free_text_image(block);
    return ok;
}

// A material whose label is the record's only text.
template <typename Record>
auto labelled(const keyword_stage& stage, const char* tag, record_fields_scan scan)
{
    return [&stage, tag, scan](char** cursor, Record& material, int32_t number) {
        record_label_field label{width_of(stage, 2), stored_label, material.label};
        return read_labelled_fields(cursor, &label, 1, tag, number, scan, &material);
    };
}

// Older files did not set lambda for lightweight concrete: those of 115 pcf or less get 0.75.
bool repairs_lightweight(const keyword_stage& stage)
{
    const double v = stage.version;
    if ((product_variant == 2 || product_variant == 0) && v <= 9.1 - 1e-5)
        return true;
    if (product_variant == 1 && v <= 10.1 - 1e-5)
        return true;
    return product_variant == 2 && stage.from_2d_file && v <= 10.1 - 1e-5;
}

int32_t read_wood_family(const char* text, keyword_stage& stage, int32_t* present)
{
    const char* tag = "[.WOOD_MATERIAL]";
    return read_family(text, tag, "[.END_WOOD_MATERIAL]", 0, stage.wood, present, init_wood_material,
                       [&stage, tag](char** cursor, wood_material& m, int32_t number) {
                           wood_row row{&m, 0};
                           record_label_field labels[2] = {{width_of(stage, 2), stored_label, m.label},
                                                           {width_of(stage, 3), stored_label, m.species_name}};
                           return read_labelled_fields(cursor, labels, 2, tag, number, scan_wood, &row);
                       });
}

int32_t read_masonry_family(const char* text, keyword_stage& stage, int32_t* present)
{
    const char* tag = "[.MASONRY_MATERIAL]";
    return read_family(text, tag, "[.END_MASONRY_MATERIAL]", 1, stage.masonry, present, init_masonry_material,
                       labelled<masonry_material>(stage, tag, scan_masonry));
}

struct set_family {
    const char* tag;
    const char* end_tag;
    int32_t kind;  // the family's material type
};

// File order of the section-set subsections; stage.section_sets follows it.
const set_family set_families[section_set_families] = {
    {"[.HR_STEEL_SECTION_SETS]", "[.END_HR_STEEL_SECTION_SETS]", 1},
    {"[.CF_STEEL_SECTION_SETS]", "[.END_CF_STEEL_SECTION_SETS]", 2},
    {"[.WOOD_SECTION_SETS]", "[.END_WOOD_SECTION_SETS]", 3},
    {"[.GENERAL_SECTION_SETS]", "[.END_GENERAL_SECTION_SETS]", 0},
    {"[.CONCRETE_SECTION_SETS]", "[.END_CONCRETE_SECTION_SETS]", 5},
    {"[.ALUMINUM_SECTION_SETS]", "[.END_ALUMINUM_SECTION_SETS]", 6},
};

int32_t scan_section_set(const char* f, void* c)
{
    auto* s = static_cast<section_set_record*>(c);
    int32_t* i = s->ints_after_family;
    return converted(std::sscanf(f, " %d %d %d %d %d %lf %lf %lf %lf %d", &i[0], &i[1], &i[2], &i[3], &i[4], &s->area,
                                 &s->inertia_a, &s->inertia_b, &s->torsion, &s->trailing_index));
}

// Reads one section-set subsection; *present is 0 when it is missing.
int32_t read_set_family(const char* text, keyword_stage& stage, int32_t family, int32_t* present)
{
    const set_family& f = set_families[family];
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, f.tag, f.end_tag, &cursor, &count, &miscounted);
    *present = block != nullptr;
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(f.tag, count, section_set_capacity);
    std::vector<section_set_record>& rows = stage.section_sets[family];
    rows.assign(count, section_set_record{});
    const int32_t materials = staged_material_count(stage, f.kind);
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        section_set_record& set = rows[row];
        init_section_set(&set, f.kind);
        record_label_field labels[3] = {{width_of(stage, 4), stored_label, set.label},
                                        {width_of(stage, 5), stored_label, set.design_list},
                                        {width_of(stage, 6), stored_label, set.shape}};
        ok = read_labelled_fields(&cursor, labels, 3, f.tag, row + 1, scan_section_set, &set);
        // A material the file does not have falls back to the family's first; an exchange file's
        // "unset" marker stays for the merge.
        int32_t& material = set.ints_after_family[2];
        if (ok && material != unset_marker && (material < 0 || material > materials - 1))
            material = 0;
    }
    free_text_image(block);
    return ok;
}

}  // namespace

int32_t staged_material_count(const keyword_stage& stage, int32_t family)
{
    if (!stage.has_materials) {
        switch (family) {
        case 0: return mat_gen_count;
        case 1: return mat_hrstl_count;
        case 2: return mat_cfstl_count;
        case 3: return mat_nds_count;
        case 4: return mat_masonry_count;
        case 5: return mat_conc_count;
        case 6: return mat_alum_count;
        default: return 0;
        }
    }
    switch (family) {
    case 0: return static_cast<int32_t>(stage.general.size());
    case 1: return static_cast<int32_t>(stage.hr_steel.size());
    case 2: return static_cast<int32_t>(stage.cf_steel.size());
    case 3: return static_cast<int32_t>(stage.wood.size());
    case 4: return static_cast<int32_t>(stage.masonry.size());
    case 5: return static_cast<int32_t>(stage.concrete.size());
    case 6: return static_cast<int32_t>(stage.aluminum.size());
    default: return 0;
    }
}

int32_t read_model_material_properties(const char* text, keyword_stage& stage)
{
    char* outer = nullptr;
    if (!extract_tagged_block("[MATERIAL_PROPERTIES]", "[END_MATERIAL_PROPERTIES]", text, &outer)) {
        if (text && std::strstr(text, "[MATERIAL_PROPERTIES]")) {
            log_missing_end_tag("[END_MATERIAL_PROPERTIES]");
            return 0;
        }
        return 1;
    }
    stage.has_materials = 1;
    const char* block = outer;
    int32_t present = 0;
    // Subsections in the writer's order; a missing one ends the reading, except wood.
    int32_t ok = read_family(block, "[.GENERAL_MATERIAL]", "[.END_GENERAL_MATERIAL]", 1, stage.general, &present,
                             init_general_material,
                             labelled<general_material>(stage, "[.GENERAL_MATERIAL]", scan_general));
    if (ok && present)
        ok = read_family(block, "[.HR_STEEL_MATERIAL]", "[.END_HR_STEEL_MATERIAL]", 1, stage.hr_steel, &present,
                         init_hr_steel_material,
                         labelled<hr_steel_material>(stage, "[.HR_STEEL_MATERIAL]", scan_hr_steel));
    if (ok && present)
        ok = read_family(block, "[.CF_STEEL_MATERIAL]", "[.END_CF_STEEL_MATERIAL]", 1, stage.cf_steel, &present,
                         init_cf_steel_material,
                         labelled<cf_steel_material>(stage, "[.CF_STEEL_MATERIAL]", scan_cf_steel));
    if (ok && present)
        ok = read_family(block, "[.ALUMINUM_MATERIAL]", "[.END_ALUMINUM_MATERIAL]", 1, stage.aluminum, &present,
                         init_aluminum_material,
                         labelled<aluminum_material>(stage, "[.ALUMINUM_MATERIAL]", scan_aluminum));
    if (ok && present) {
        int32_t wood_present = 0;
        ok = read_wood_family(block, stage, &wood_present);
        if (ok)
            ok = read_family(block, "[.CONCRETE_MATERIAL]", "[.END_CONCRETE_MATERIAL]", 1, stage.concrete, &present,
                             init_concrete_material,
                             labelled<concrete_material>(stage, "[.CONCRETE_MATERIAL]", scan_concrete));
        if (ok && present)
            ok = read_masonry_family(block, stage, &present);
    }
    free_text_image(outer);
    const double density_factor = staged_unit_factor(stage, density_unit_factor);
    if (ok && repairs_lightweight(stage))
        for (concrete_material& c : stage.concrete)
            if (c.weight_density * density_factor <= lightweight_density_kci)
                c.lambda = 0.75;
    return ok;
}

int32_t read_model_section_sets(const char* text, keyword_stage& stage)
{
    char* outer = nullptr;
    if (!extract_tagged_block("[SECTION_SETS]", "[END_SECTION_SETS]", text, &outer)) {
        if (text && std::strstr(text, "[SECTION_SETS]")) {
            log_missing_end_tag("[END_SECTION_SETS]");
            return 0;
        }
        return 1;
    }
    stage.has_section_sets = 1;
    int32_t ok = 1, present = 1;
    // A missing subsection ends the reading of the later ones.
    for (int32_t family = 0; family < section_set_families && ok && present; ++family)
        ok = read_set_family(outer, stage, family, &present);
    free_text_image(outer);
    return ok;
}
