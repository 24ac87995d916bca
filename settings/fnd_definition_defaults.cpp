#include "settings/fnd_definition_defaults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/number_text.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "settings/record_scan.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "walls/wood_schedules.h"

namespace {

constexpr double cubic_inches_per_cubic_foot = 1728.0;
constexpr double square_inches_per_square_foot = 144.0;

double factor(int32_t slot) { return unit_factor_or_one(slot); }
double inches(double v) { return v / factor(factor_slot_lengths); }
double feet(double v) { return inches(12.0 * v); }
double dimension(double v) { return v / factor(factor_slot_dimensions); }
double kcf(double v) { return v / cubic_inches_per_cubic_foot / factor(factor_slot_weight_densities); }
double ksf(double v) { return v / square_inches_per_square_foot / factor(factor_slot_area_loads); }
double kips(double v) { return v / factor(factor_slot_forces); }

void set_label(char* field, int32_t size, const char* format, int32_t number)
{
    char text[80];
    std::snprintf(text, sizeof text, format, number);
    set_padded_text(field, text, std::min(size - 1, label_size - 1));
    pad_text(field, std::min(size - 1, label_size - 1));
}

// ---- reading

constexpr int32_t L = factor_slot_lengths;
constexpr int32_t D = factor_slot_dimensions;
constexpr int32_t G = factor_slot_weight_densities;
constexpr int32_t F = factor_slot_forces;
constexpr int32_t K = factor_slot_trans_springs;
constexpr int32_t P = factor_slot_area_loads;

// Opens "<data folder><name>", cuts out its block and gives each of its `capacity` rows at most
// to `read` (row, record start) after the row's initialiser has run. The table's count becomes
// the record count, cut to the capacity. Nothing changes without the file or the block.
template <typename Row>
void read_records(const char* pattern, const char* tag, const char* end_tag, Row* table, int32_t* count,
                  int32_t capacity, void (*init)(Row*), void (*read)(Row&, const char*))
{
    if (!table)
        return;
    char path[700];
    std::snprintf(path, sizeof path, pattern, data_folder);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    char* block = nullptr;
    if (extract_tagged_block(tag, end_tag, image, &block)) {
        strip_comment_lines(block);
        char* cursor = block;
        int32_t n = 0;
        if (seek_tag_count(tag, &cursor, &n) && n >= 0) {
            n = std::min(n, capacity);
            *count = n;
            for (int32_t r = 0; r < n; ++r) {
                init(&table[r]);
                // Rows beyond the records present keep their initial values.
                if (!cursor || !*cursor)
                    continue;
                read(table[r], cursor);
                char* end = std::strchr(cursor, ';');
                cursor = end ? end + 1 : nullptr;
            }
        }
        free_text_image(block);
    }
    free_text_image(image);
}

void init_pile_cap_row(pile_cap_def* row) { init_pile_cap(row); }

void check_reference(int32_t& index, int32_t rows)
{
    if (index >= rows)
        index = 0;
}

void read_footing(footing_def& f, const char* text)
{
    record_scan s(text);
    s.label(f.label, footing_label_size);
    for (double* v : {&f.max_length, &f.min_length, &f.max_width, &f.min_width})
        s.real(*v, L);
    s.real(f.max_thickness, D);
    s.real(f.min_thickness, D);
    s.real(f.lw_increment, L);
    s.real(f.thick_increment, D);
    for (double* v : {&f.ped_x, &f.ped_z, &f.ped_height, &f.ecc_x, &f.ecc_z})
        s.real(*v, D);
    s.real(f.bl_x, L);
    s.real(f.bl_z, L);
    s.real(f.allowable_bearing, P);
    s.real(f.overburden, P);
    s.real(f.passive, F);
    s.real(f.friction_coeff);
    for (int32_t* v : {&f.option_a, &f.use_bl, &f.is_gross, &f.options_b[0], &f.options_b[1], &f.options_b[2],
                       &f.option_d, &f.design_rule, &f.material, &f.option_e})
        s.whole(*v);
    s.real(f.min_steel_ratio);
    s.real(f.max_steel_ratio);
    s.whole(f.options_b[3]);
    check_reference(f.design_rule, member_design_rule_count);
    check_reference(f.material, mat_conc_count);
}

// The frame programs write no rule, material or steel ratios: their record ends with the eighth
// check-box integer, which the foundation layout would take for the design rule.
void read_frame_footing(footing_def& f, const char* text)
{
    record_scan s(text);
    s.label(f.label, footing_label_size);
    for (double* v : {&f.max_length, &f.min_length, &f.max_width, &f.min_width})
        s.real(*v, L);
    s.real(f.max_thickness, D);
    s.real(f.min_thickness, D);
    s.real(f.lw_increment, L);
    s.real(f.thick_increment, D);
    for (double* v : {&f.ped_x, &f.ped_z, &f.ped_height, &f.ecc_x, &f.ecc_z})
        s.real(*v, D);
    s.real(f.bl_x, L);
    s.real(f.bl_z, L);
    s.real(f.allowable_bearing, P);
    s.real(f.overburden, P);
    s.real(f.passive, F);
    s.real(f.friction_coeff);
    for (int32_t* v : {&f.option_a, &f.use_bl, &f.is_gross, &f.options_b[0], &f.options_b[1], &f.options_b[2],
                       &f.option_d, &f.options_b[3]})
        s.whole(*v);
}

// A rigid spring (exactly 1e20) means rigid in every unit system.
void read_spring(record_scan& s, double& field)
{
    if (s.real(field) && field != rigid_stiffness)
        field /= factor(K);
}

void read_pile(pile_def& p, const char* text)
{
    record_scan s(text);
    s.label(p.label, label_size);
    s.whole(p.shape);
    s.real(p.diameter, D);
    s.real(p.embed, D);
    for (double* v : {&p.comp_capacity, &p.ten_capacity, &p.shear_capacity})
        s.real(*v, F);
    for (double* v : {&p.ten_stiffness, &p.comp_stiffness, &p.shear_stiffness})
        read_spring(s, *v);
}

void read_pile_cap(pile_cap_def& c, const char* text)
{
    record_scan s(text);
    s.label(c.label, label_size);
    for (int32_t* v : {&c.pile_def, &c.pile_count, &c.material, &c.design_rule})
        s.whole(*v);
    if (s.real(c.overburden, P))
        c.overburden = std::round(c.overburden * 10000.0) / 10000.0;
    s.real(c.pile_spacing_factor);
    for (double* v : {&c.edge_distance, &c.thickness, &c.ped_x, &c.ped_z, &c.ped_height})
        s.real(*v, D);
    for (double* v : {&c.min_steel_ratio, &c.max_steel_ratio, &c.axial_reduction, &c.shear_reduction})
        s.real(*v);
    s.real(c.location_tolerance, D);
    check_reference(c.pile_def, fnd_pile_def_count);
    check_reference(c.material, mat_conc_count);
    check_reference(c.design_rule, member_design_rule_count);
}

void read_retaining_wall(retaining_wall_def& d, const char* text)
{
    record_scan s(text);
    s.label(d.label, label_size);
    for (double* v : {&d.wall_height, &d.soil_height, &d.water_height})
        s.real(*v, L);
    s.real(d.k_wall);
    s.real(d.icr_factor);
    for (int32_t* v : {&d.propped, &d.foot_restrained, &d.continuity, &d.foot_dowels})
        s.whole(*v);
    s.real(d.wall_thick, D);
    s.real(d.foot_thick, D);
    s.real(d.toe_length, L);
    s.real(d.heel_length, L);
    for (double* v : {&d.key_width, &d.key_depth, &d.key_offset})
        s.real(*v, D);
    s.real(d.gamma_heel, G);
    s.real(d.phi_heel);
    s.real(d.k_lat_heel);
    s.real(d.gamma_toe, G);
    for (double* v : {&d.phi_toe, &d.k_lat_toe, &d.backfill_angle})
        s.real(*v);
    s.real(d.heel_surcharge, P);
    s.real(d.toe_depth, L);
    s.real(d.gamma_sat_heel, G);
    s.real(d.phi_sat_heel);
    s.real(d.k_lat_sat_heel);
    for (int32_t* v : {&d.wall_bar_layers, &d.int_bar, &d.ext_bar, &d.hor_bar, &d.outer_bars})
        s.whole(*v);
    for (double* v : {&d.max_int_spacing, &d.min_int_spacing, &d.max_ext_spacing, &d.min_ext_spacing,
                      &d.wall_bar_increment, &d.ext_cover, &d.int_cover, &d.hor_spacing})
        s.real(*v, D);
    for (int32_t* v : {&d.foot_bar_layers, &d.top_bar, &d.bot_bar, &d.long_bar})
        s.whole(*v);
    for (double* v : {&d.max_top_spacing, &d.min_top_spacing, &d.max_bot_spacing, &d.min_bot_spacing,
                      &d.foot_bar_increment, &d.top_cover, &d.bot_cover, &d.long_spacing})
        s.real(*v, D);
}

void read_combination(fnd_load_combination& c, const char* text)
{
    record_scan s(text);
    s.label(c.label, fnd_combination_label_size);
    s.whole(c.solve);
    s.real(c.abif);
    s.whole(c.service);
    s.real(c.sf);
    for (int32_t k = 0; k < fnd_combination_entries; ++k) {
        s.bar();
        s.whole(c.categories[k]);
        s.real(c.factors[k]);
    }
    if (c.service == 0)
        c.sf = 1.0;
    c.solved = 0;
}

// ---- built-in definitions

void builtin_footing(footing_def& f)
{
    init_footing(&f);
    set_label(f.label, footing_label_size, "Footing %d", 1);
    f.max_length = feet(10);
    f.min_length = feet(2);
    f.max_width = feet(10);
    f.min_width = feet(2);
    f.max_thickness = dimension(12);
    f.min_thickness = dimension(12);
    f.lw_increment = feet(0.5);
    f.thick_increment = dimension(1);
    f.ped_x = dimension(12);
    f.ped_z = dimension(12);
    f.ped_height = dimension(24);
    f.allowable_bearing = ksf(2);
    f.overburden = ksf(0.1);
    f.friction_coeff = 0.3;
    f.option_c = -1;
}

void builtin_pile(pile_def& p, int32_t number, int32_t shape, double embed, double compression, double shear)
{
    init_pile(&p);
    set_label(p.label, label_size, "Pile %d", number);
    p.shape = shape;
    p.diameter = dimension(12);
    p.embed = dimension(embed);
    p.comp_capacity = kips(compression);
    p.ten_capacity = 0.0;
    p.shear_capacity = kips(shear);
}

void builtin_pile_cap(pile_cap_def& c, int32_t number, int32_t pile, int32_t arrangement, double edge)
{
    init_pile_cap(&c);
    set_label(c.label, label_size, "Pile Cap %d", number);
    c.pile_def = pile;
    c.pile_count = arrangement;
    c.material = 0;
    c.design_rule = 0;
    c.overburden = 0.0;
    c.pile_spacing_factor = 3.0;
    c.edge_distance = dimension(edge);
    c.thickness = dimension(12);
    c.ped_x = dimension(12);
    c.ped_z = dimension(12);
    c.ped_height = dimension(24);
    c.axial_reduction = 1.0;
    c.shear_reduction = 1.0;
    c.location_tolerance = dimension(3);
}

void second_retaining_wall(retaining_wall_def& d)
{
    d.wall_height = feet(10);
    d.soil_height = feet(7);
    d.water_height = feet(5);
    d.k_wall = 1.0;
    d.icr_factor = 0.35;
    d.propped = 1;
    d.foot_restrained = 0;
    d.continuity = 1;
    d.foot_dowels = 0;
    d.wall_thick = dimension(12);
    d.foot_thick = dimension(12);
    d.toe_length = feet(3);
    d.heel_length = feet(4);
    d.key_width = dimension(32);
    d.key_depth = dimension(18);
    d.key_offset = dimension(-6);
    d.gamma_heel = kcf(0.15);
    d.phi_heel = 25.0;
    d.k_lat_heel = 0.33;
    d.gamma_toe = kcf(0.14);
    d.phi_toe = 25.0;
    d.k_lat_toe = 3.0;
    d.backfill_angle = 15.0;
    d.heel_surcharge = 0.0;
    d.toe_depth = 0.0;
    d.gamma_sat_heel = kcf(0.165);
    d.phi_sat_heel = 25.0;
    d.k_lat_sat_heel = 0.33;
    d.wall_bar_layers = 1;
    d.int_bar = 3;
    d.ext_bar = 3;
    d.hor_bar = 2;
    d.outer_bars = 1;
    d.max_int_spacing = dimension(12);
    d.min_int_spacing = dimension(6);
    d.max_ext_spacing = dimension(12);
    d.min_ext_spacing = dimension(6);
    d.wall_bar_increment = dimension(2);
    d.ext_cover = dimension(1.5);
    d.int_cover = dimension(3);
    d.hor_spacing = dimension(18);
    d.foot_bar_layers = 1;
    d.top_bar = 3;
    d.bot_bar = 3;
    d.long_bar = 2;
    d.max_top_spacing = dimension(16);
    d.min_top_spacing = dimension(4);
    d.max_bot_spacing = dimension(18);
    d.min_bot_spacing = dimension(6);
    d.foot_bar_increment = dimension(2);
    d.top_cover = dimension(1.5);
    d.bot_cover = dimension(3);
    d.long_spacing = dimension(18);
}

// Dead, live and hydrostatic: the first, second and tenth load categories.
constexpr int32_t dead_category = 0;
constexpr int32_t live_category = 1;
constexpr int32_t hydrostatic_category = 9;

void builtin_combination(fnd_load_combination& c, const char* label, int32_t service, double sf,
                         const double (&factors)[3])
{
    init_fnd_load_combination(&c);
    set_padded_text(c.label, label, fnd_combination_label_size - 1);
    pad_text(c.label, fnd_combination_label_size - 1);
    c.solve = 1;
    c.service = service;
    c.abif = 1.0;
    c.sf = sf;
    const int32_t categories[3] = {dead_category, live_category, hydrostatic_category};
    for (int32_t k = 0; k < fnd_combination_entries; ++k) {
        c.categories[k] = k < 3 ? categories[k] : -1;
        c.factors[k] = k < 3 ? factors[k] : 0.0;
    }
}

}  // namespace

void set_builtin_fnd_definitions()
{
    if (!fnd_footing_defs || !fnd_pile_defs || !fnd_pilecap_defs || !fnd_retainwall_defs)
        return;
    builtin_footing(fnd_footing_defs[0]);
    fnd_footing_def_count = 1;
    builtin_pile(fnd_pile_defs[0], 1, 0, 4, 60, 3);
    builtin_pile(fnd_pile_defs[1], 2, 1, 6, 80, 5);
    fnd_pile_def_count = 2;
    builtin_pile_cap(fnd_pilecap_defs[0], 1, 0, 2, 15);
    builtin_pile_cap(fnd_pilecap_defs[1], 2, 1, 5, 18);
    fnd_pilecap_def_count = 2;
    for (int32_t r = 0; r < 2; ++r) {
        init_retaining_wall(&fnd_retainwall_defs[r]);
        set_label(fnd_retainwall_defs[r].label, label_size, "Retaining %d", r + 1);
    }
    fnd_retainwall_defs[0].wall_thick = dimension(12);
    fnd_retainwall_defs[0].foot_thick = dimension(12);
    second_retaining_wall(fnd_retainwall_defs[1]);
    fnd_retainwall_def_count = 2;
    fnd_retaining_wall_count = 0;
}

void set_builtin_member_design_rule()
{
    design_rule_record& r = redesign_data[0];
    init_member_design_rules(&r);
    set_padded_text(r.label, "Typical", label_size - 1);
    pad_text(r.label, label_size - 1);
    const double stress = factor(factor_slot_stresses);
    r.rebar_values[0] = 80.0 / stress;
    r.rebar_values[1] = 80.0 / stress;
    r.cover_top = dimension(1.5);
    r.cover_bottom = dimension(1.5);
    r.cover_side = dimension(1.5);
    const double spacings[4] = {18, 3, 18, 3};
    for (int32_t k = 0; k < 4; ++k)
        r.spacings[k] = dimension(spacings[k]);
    r.rebar_value_a = dimension(2);
    r.rebar_value_b = 0.0;
    r.rebar_value_c = dimension(1.5);
    member_design_rule_count = 1;
    // The rule's initialiser leaves a diaphragm schedule behind; a new model starts without any.
    wood_diaphragm_schedules.nodes.clear();
}

void set_builtin_fnd_combinations()
{
    if (!fnd_LC_data)
        return;
    builtin_combination(fnd_LC_data[0], "Service", 1, global_params.fnd_footing_otm_factor, {1.0, 1.0, 1.0});
    builtin_combination(fnd_LC_data[1], "Strength", 0, 1.0, {1.2, 1.6, 1.6});
    fnd_LC_count = 2;
}

const char* footing_defaults_pattern()
{
    switch (product_variant) {
    case 3: return "%s_footings_fnd.def";
    case 1: return "%s_footings_2d.def";
    default: return "%s_footings_3d_kz.def";
    }
}

void read_footings_defaults()
{
    read_records(footing_defaults_pattern(), "[FOOTING_DATA]", "[END_FOOTING_DATA]", program_footing_defs(),
                 &program_footing_def_count(), fnd_definition_capacity, init_footing,
                 product_variant == 3 ? read_footing : read_frame_footing);
}

void read_pile_defaults()
{
    read_records("%s_pile_fnd.def", "[PILE_DATA]", "[END_PILE_DATA]", fnd_pile_defs, &fnd_pile_def_count,
                 fnd_definition_capacity, init_pile, read_pile);
}

void read_pilecap_defaults()
{
    read_records("%s_pilecap_fnd.def", "[PILECAP_DATA]", "[END_PILECAP_DATA]", fnd_pilecap_defs,
                 &fnd_pilecap_def_count, fnd_definition_capacity, init_pile_cap_row, read_pile_cap);
}

void read_retainwall_defaults()
{
    read_records("%s_retainwall_fnd.def", "[RETAINWALL_DATA]", "[END_RETAINWALL_DATA]", fnd_retainwall_defs,
                 &fnd_retainwall_def_count, fnd_definition_capacity, init_retaining_wall, read_retaining_wall);
}

void read_lc_defaults()
{
    if (product_variant == 1)
        return;
    read_records("%s_LC_fnd.def", "[LOAD_COMBINATIONS]", "[END_LOAD_COMBINATIONS]", fnd_LC_data, &fnd_LC_count,
                 fnd_combination_capacity, init_fnd_load_combination, read_combination);
}
