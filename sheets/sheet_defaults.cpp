#include "sheets/sheet_defaults.h"

#include <cstdio>

#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "settings/default_file_write.h"
#include "settings/design_rule_defaults.h"
#include "settings/fnd_definition_defaults.h"
#include "settings/product_setup.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

double factor_of(int32_t slot) { return unit_factor_or_one(slot); }

void put(std::string& text, const char* format, double v)
{
    char field[64];
    std::snprintf(field, sizeof field, format, v);
    text += field;
}

void put_whole(std::string& text, int32_t v)
{
    char field[24];
    std::snprintf(field, sizeof field, " %d", v);
    text += field;
}

// A value in the current unit of `slot`, in the base unit of the file.
void put_value(std::string& text, double v, int32_t slot)
{
    put(text, " %f", slot < 0 ? v : v * factor_of(slot));
}

void put_label(std::string& text, const char* label)
{
    char field[label_size];
    std::snprintf(field, sizeof field, "%.*s", label_size - 1, label);
    text += '"';
    text += field;
    text += '"';
}

// The running program's version; the floor and 3D frame programs write both of theirs.
std::string version_block()
{
    std::string text = "[VERSION]\n";
    if (product_variant == 3) {
        put(text, "%f", fnd_version);
    } else {
        put(text, "%f", frame_version);
        if (product_variant != 1)
            put(text, " %f", floor_version);
    }
    text += ";\n[END_VERSION]\n\n";
    return text;
}

void put_count_tag(std::string& text, const char* tag, int32_t count)
{
    char line[80];
    std::snprintf(line, sizeof line, "[%s] <%d>\n", tag, count);
    text += line;
}

int32_t write_file(const char* pattern, const std::string& text)
{
    char path[700];
    std::snprintf(path, sizeof path, pattern, data_folder);
    return replace_default_file(path, text) ? 1 : 0;
}

constexpr int32_t L = factor_slot_lengths;
constexpr int32_t D = factor_slot_dimensions;
constexpr int32_t P = factor_slot_area_loads;
constexpr int32_t F = factor_slot_forces;
constexpr int32_t K = factor_slot_trans_springs;
constexpr int32_t G = factor_slot_weight_densities;
constexpr int32_t none = -1;

} // namespace

std::string footing_defaults_text()
{
    const bool foundation = product_variant == 3;
    const footing_def* table = program_footing_defs();
    const int32_t count = program_footing_def_count();
    std::string text = version_block();
    put_count_tag(text, "FOOTING_DATA", count);
    for (int32_t r = 0; r < count; ++r) {
        const footing_def& f = table[r];
        put_label(text, f.label);
        for (double v : {f.max_length, f.min_length, f.max_width, f.min_width})
            put_value(text, v, L);
        put_value(text, f.max_thickness, D);
        put_value(text, f.min_thickness, D);
        put_value(text, f.lw_increment, L);
        put_value(text, f.thick_increment, D);
        for (double v : {f.ped_x, f.ped_z, f.ped_height, f.ecc_x, f.ecc_z})
            put_value(text, v, D);
        put_value(text, f.bl_x, L);
        put_value(text, f.bl_z, L);
        put_value(text, f.allowable_bearing, P);
        put_value(text, f.overburden, P);
        put_value(text, f.passive, F);
        put_value(text, f.friction_coeff, none);
        // force square, e/BL, gross, equal spacing, orient to column, the spare flag, group design
        for (int32_t v : {f.option_a, f.use_bl, f.is_gross, f.options_b[0], f.options_b[1], f.options_b[2], f.option_d})
            put_whole(text, v);
        if (foundation) {
            for (int32_t v : {f.design_rule, f.material, f.option_e})
                put_whole(text, v);
            put_value(text, f.min_steel_ratio, none);
            put_value(text, f.max_steel_ratio, none);
        }
        put_whole(text, f.options_b[3]);
        text += ";\n";
    }
    text += "[END_FOOTING_DATA]";
    return text;
}

std::string pile_defaults_text()
{
    std::string text = version_block();
    put_count_tag(text, "PILE_DATA", fnd_pile_def_count);
    for (int32_t r = 0; r < fnd_pile_def_count; ++r) {
        const pile_def& p = fnd_pile_defs[r];
        put_label(text, p.label);
        put_whole(text, p.shape);
        put_value(text, p.diameter, D);
        put_value(text, p.embed, D);
        for (double v : {p.comp_capacity, p.ten_capacity, p.shear_capacity})
            put_value(text, v, F);
        // A rigid spring is written as the rigid value itself.
        for (double v : {p.ten_stiffness, p.comp_stiffness, p.shear_stiffness})
            put_value(text, v, v == rigid_stiffness ? none : K);
        text += ";\n";
    }
    text += "[END_PILE_DATA]";
    return text;
}

std::string pile_cap_defaults_text()
{
    std::string text = version_block();
    put_count_tag(text, "PILECAP_DATA", fnd_pilecap_def_count);
    for (int32_t r = 0; r < fnd_pilecap_def_count; ++r) {
        const pile_cap_def& c = fnd_pilecap_defs[r];
        put_label(text, c.label);
        for (int32_t v : {c.pile_def, c.pile_count, c.material, c.design_rule})
            put_whole(text, v);
        put_value(text, c.overburden, P);
        put_value(text, c.pile_spacing_factor, none);
        for (double v : {c.edge_distance, c.thickness, c.ped_x, c.ped_z, c.ped_height})
            put_value(text, v, D);
        for (double v : {c.min_steel_ratio, c.max_steel_ratio, c.axial_reduction, c.shear_reduction})
            put_value(text, v, none);
        put_value(text, c.location_tolerance, D);
        text += ";\n";
    }
    text += "[END_PILECAP_DATA]";
    return text;
}

// Every entry pair is written, an empty one as category -1.
std::string combination_defaults_text()
{
    std::string text = version_block();
    put_count_tag(text, "LOAD_COMBINATIONS", fnd_LC_count);
    for (int32_t r = 0; r < fnd_LC_count; ++r) {
        const fnd_load_combination& c = fnd_LC_data[r];
        char line[400];
        std::snprintf(line, sizeof line, "\"%.*s\" %d %f %d %f", fnd_combination_label_size - 1, c.label, c.solve,
                      c.abif, c.service, c.sf);
        text += line;
        for (int32_t k = 0; k < fnd_combination_entries; ++k) {
            std::snprintf(line, sizeof line, " | %d %f", c.categories[k], c.factors[k]);
            text += line;
        }
        text += ";\n";
    }
    text += "[END_LOAD_COMBINATIONS]";
    return text;
}

// Lengths and dimensions in inches, unit weights in kips per cubic inch, pressures in kips per
// square inch; angles, coefficients and the integer options as they stand.
std::string retaining_wall_defaults_text()
{
    std::string text = version_block();
    put_count_tag(text, "RETAINWALL_DATA", fnd_retainwall_def_count);
    for (int32_t r = 0; r < fnd_retainwall_def_count; ++r) {
        const retaining_wall_def& d = fnd_retainwall_defs[r];
        put_label(text, d.label);
        for (double v : {d.wall_height, d.soil_height, d.water_height})
            put_value(text, v, L);
        put_value(text, d.k_wall, none);
        put_value(text, d.icr_factor, none);
        for (int32_t v : {d.propped, d.foot_restrained, d.continuity, d.foot_dowels})
            put_whole(text, v);
        put_value(text, d.wall_thick, D);
        put_value(text, d.foot_thick, D);
        put_value(text, d.toe_length, L);
        put_value(text, d.heel_length, L);
        for (double v : {d.key_width, d.key_depth, d.key_offset})
            put_value(text, v, D);
        put_value(text, d.gamma_heel, G);
        for (double v : {d.phi_heel, d.k_lat_heel})
            put_value(text, v, none);
        put_value(text, d.gamma_toe, G);
        for (double v : {d.phi_toe, d.k_lat_toe, d.backfill_angle})
            put_value(text, v, none);
        put_value(text, d.heel_surcharge, P);
        put_value(text, d.toe_depth, L);
        put_value(text, d.gamma_sat_heel, G);
        put_value(text, d.phi_sat_heel, none);
        put_value(text, d.k_lat_sat_heel, none);
        for (int32_t v : {d.wall_bar_layers, d.int_bar, d.ext_bar, d.hor_bar, d.outer_bars})
            put_whole(text, v);
        for (double v : {d.max_int_spacing, d.min_int_spacing, d.max_ext_spacing, d.min_ext_spacing,
                         d.wall_bar_increment, d.ext_cover, d.int_cover, d.hor_spacing})
            put_value(text, v, D);
        for (int32_t v : {d.foot_bar_layers, d.top_bar, d.bot_bar, d.long_bar})
            put_whole(text, v);
        for (double v : {d.max_top_spacing, d.min_top_spacing, d.max_bot_spacing, d.min_bot_spacing,
                         d.foot_bar_increment, d.top_cover, d.bot_cover, d.long_spacing})
            put_value(text, v, D);
        text += ";\n";
    }
    text += "[END_RETAINWALL_DATA]";
    return text;
}

int32_t save_grid_defaults(int32_t table_id)
{
    // Every program's design rule pages write the rule file of the running program.
    switch (table_id) {
    case 600: case 601: case 602: case 603: case 604: case 605: case 606: case 607: case 613: case 30124:
    case 30125:
        return write_member_design_rule_defaults();
    }
    switch (table_id) {
    case 685: case 686: case 687: case 697: case 30010: case 30013: case 30015:
        return write_file(footing_defaults_pattern(), footing_defaults_text());
    }
    if (product_variant != 3)
        return 0;
    switch (table_id) {
    case 30016:
        return write_file("%s_pile_fnd.def", pile_defaults_text());
    case 30017: case 30018: case 30019:
        return write_file("%s_pilecap_fnd.def", pile_cap_defaults_text());
    case 696:
        return write_file("%s_LC_fnd.def", combination_defaults_text());
    case 30030: case 30031: case 30032: case 30033: case 30034:
        return write_file("%s_retainwall_fnd.def", retaining_wall_defaults_text());
    }
    return 0;
}
