// Design rules, footing, pile, pile-cap and retaining-wall definitions, placed walls, load
// combinations, saved selection states and saved views of the foundation model file.
#include <cstring>
#include <memory>

#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"
#include "model/fnd_selection_states.h"
#include "units/unit_factors.h"

namespace {

struct section_owner {
    char* text = nullptr;
    ~section_owner() { free_text_image(text); }
};


// Reads a counted section of labelled records into rows, each reset by init first. Returns 1
// when the section was present.
template <class Row>
int32_t read_labelled_rows(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag,
                           const char* log_tag, int32_t capacity, int32_t field_width, std::vector<Row>& rows,
                           void (*init)(Row*), char* (*label_of)(Row&), field_filler fill)
{
    char* cursor = nullptr;
    int32_t count = 0;
    section_owner section;
    section.text = open_counted_section(stage, parent, tag, end_tag, &cursor, &count);
    if (!section.text)
        return 0;
    const int32_t n = rows_within(count, capacity, log_tag);
    rows.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        Row& row = rows[i];
        init(&row);
        fill_context c{&row, fill};
        if (!read_label_record(&cursor, field_width, field_width, label_of(row), log_tag, i + 1, scan_with_filler,
                               &c)) {
            stage.failed = 1;
            rows.resize(static_cast<size_t>(i));
            return 1;
        }
    }
    return 1;
}

void fill_size_rule(record_fields& f, void* row)
{
    auto* r = static_cast<design_rule_record*>(row);
    double* v[6] = {&r->max_depth, &r->min_depth, &r->max_width, &r->min_width, &r->max_bending_check,
                    &r->max_shear_check};
    for (double* x : v)
        *x = f.real();
}

void fill_deflection_rule(record_fields& f, void* row)
{
    auto* r = static_cast<design_rule_record*>(row);
    for (deflection_limit& d : r->deflection) {
        d.absolute = f.real();
        d.ratio = f.real();
    }
    r->deflection_int_a = f.integer();
    r->deflection_a.absolute = f.real();
    r->deflection_a.ratio = f.real();
    r->deflection_int_b = f.integer();
    r->deflection_b.absolute = f.real();
    r->deflection_b.ratio = f.real();
}

// The two fixed 60 ksi positions go to the old rule Fy of the row being read.
double old_fy_flex_of_row, old_fy_shear_of_row;

void fill_rebar_rule(record_fields& f, void* row)
{
    auto* r = static_cast<design_rule_record*>(row);
    r->min_flexural_bar = f.integer();
    r->max_flexural_bar = f.integer();
    r->shear_bar = f.integer();
    old_fy_flex_of_row = f.real();
    r->rebar_values[0] = f.real();
    old_fy_shear_of_row = f.real();
    r->rebar_values[1] = f.real();
    r->legs_per_stirrup = f.integer();
    r->cover_top = f.real();
    r->cover_bottom = f.real();
    r->cover_side = f.real();
    for (double& s : r->spacings)
        s = f.real();
    r->rebar_ints[0] = f.integer();
    r->rebar_ints[1] = f.integer();
    r->rebar_value_a = f.real();
    r->rebar_value_b = f.real();
    for (int32_t k = 2; k < 7; ++k)
        r->rebar_ints[k] = f.integer();
    r->rebar_value_c = f.real();
}

char* rule_label(design_rule_record& r) { return r.label; }
void init_rule(design_rule_record* r) { init_fnd_design_rules(r); }

}  // namespace

namespace {

// Rules of files newer than 1.0001 up to 1.13: the general rules carry the flexural Fy and the
// covers, the rebar rules the rest without the fixed 60 ksi of the flexural Fy.
void fill_general_rule(record_fields& f, void* row)
{
    auto* r = static_cast<design_rule_record*>(row);
    old_fy_flex_of_row = f.real();
    r->cover_top = f.real();
    r->cover_bottom = f.real();
    r->max_bending_check = f.real();
    r->max_shear_check = f.real();
}

void fill_old_rebar_rule(record_fields& f, void* row)
{
    auto* r = static_cast<design_rule_record*>(row);
    r->min_flexural_bar = f.integer();
    r->max_flexural_bar = f.integer();
    r->shear_bar = f.integer();
    r->rebar_values[0] = f.real();
    old_fy_shear_of_row = f.real();
    r->rebar_values[1] = f.real();
    r->legs_per_stirrup = f.integer();
    r->cover_side = f.real();
    for (double& s : r->spacings)
        s = f.real();
    r->rebar_ints[0] = f.integer();
    r->rebar_ints[1] = f.integer();
    r->rebar_value_a = f.real();
    r->rebar_value_b = f.real();
    for (int32_t k = 2; k < 7; ++k)
        r->rebar_ints[k] = f.integer();
    r->rebar_value_c = f.real();
}

void read_old_rules(fnd_model_stage& stage, const char* rules)
{
    std::vector<design_rule_record>& out = stage.rules;
    const double fy60 = 60.0 / strength_unit_factor;
    char* cursor = nullptr;
    int32_t count = 0;
    section_owner general;
    general.text = open_counted_section(stage, rules, "[.FND_GENERAL_RULES]", "[.END_FND_GENERAL_RULES]", &cursor,
                                        &count);
    if (!general.text)
        return;
    const int32_t n = rows_within(count, design_rule_capacity, "[.FND_GENERAL_RULES]");
    out.resize(static_cast<size_t>(n));
    stage.old_rule_fy_flex.assign(out.size(), fy60);
    stage.old_rule_fy_shear.assign(out.size(), fy60);
    for (int32_t i = 0; i < n; ++i) {
        init_fnd_design_rules(&out[i]);
        fill_context c{&out[i], fill_general_rule};
        if (!read_label_record(&cursor, label_size - 1, label_size - 1, out[i].label, "[.FND_GENERAL_RULES]", i + 1,
                               scan_with_filler, &c)) {
            stage.failed = 1;
            return;
        }
        stage.old_rule_fy_flex[i] = old_fy_flex_of_row;
    }
    section_owner rebar;
    rebar.text = open_counted_section(stage, rules, "[.FND_REBAR_RULES]", "[.END_FND_REBAR_RULES]", &cursor, &count);
    if (!rebar.text)
        return;
    const int32_t m = count < n ? count : n;
    for (int32_t i = 0; i < m; ++i) {
        char label[label_size];
        fill_context c{&out[i], fill_old_rebar_rule};
        if (!read_label_record(&cursor, label_size - 1, label_size - 1, label, "[.FND_REBAR_RULES]", i + 1,
                               scan_with_filler, &c)) {
            stage.failed = 1;
            return;
        }
        stage.old_rule_fy_shear[i] = old_fy_shear_of_row;
    }
}

}  // namespace

// Every kind of rule holds one record per rule in the same order.
void read_rule_sections(fnd_model_stage& stage, const char* block)
{
    section_owner rules;
    if (!extract_tagged_block("[FND_DESIGN_RULES]", "[END_FND_DESIGN_RULES]", block, &rules.text))
        return;
    stage.has_rules = 1;
    if (fnd_file_version > 1.0001 && fnd_file_version <= 1.13) {
        read_old_rules(stage, rules.text);
        return;
    }
    std::vector<design_rule_record>& out = stage.rules;
    read_labelled_rows<design_rule_record>(stage, rules.text, "[.FND_SIZE_UC_RULES]", "[.END_FND_SIZE_UC_RULES]",
                                           "[.FND_SIZE_UC_RULES]", design_rule_capacity, label_size - 1, out,
                                           init_rule, rule_label, fill_size_rule);
    stage.old_rule_fy_flex.assign(out.size(), 60.0 / strength_unit_factor);
    stage.old_rule_fy_shear.assign(out.size(), 60.0 / strength_unit_factor);
    // The other kinds fill the same rows in order.
    struct kind_reader {
        const char* tag;
        const char* end_tag;
        field_filler fill;
    } kinds[2] = {{"[.FND_DEFLECTION_RULES]", "[.END_FND_DEFLECTION_RULES]", fill_deflection_rule},
                  {"[.FND_REBAR_RULES]", "[.END_FND_REBAR_RULES]", fill_rebar_rule}};
    for (const kind_reader& k : kinds) {
        char* cursor = nullptr;
        int32_t count = 0;
        section_owner section;
        section.text = open_counted_section(stage, rules.text, k.tag, k.end_tag, &cursor, &count);
        if (!section.text)
            continue;
        const int32_t n = count < static_cast<int32_t>(out.size()) ? count : static_cast<int32_t>(out.size());
        for (int32_t i = 0; i < n; ++i) {
            char label[label_size];
            fill_context c{&out[i], k.fill};
            if (!read_label_record(&cursor, label_size - 1, label_size - 1, label, k.tag, i + 1, scan_with_filler,
                                   &c)) {
                stage.failed = 1;
                return;
            }
            if (k.fill == fill_rebar_rule) {
                stage.old_rule_fy_flex[i] = old_fy_flex_of_row;
                stage.old_rule_fy_shear[i] = old_fy_shear_of_row;
            }
        }
    }
}

namespace {

void fill_footing(record_fields& f, void* row)
{
    auto* d = static_cast<footing_def*>(row);
    double* sizes[19] = {&d->max_length, &d->min_length, &d->max_width,  &d->min_width, &d->max_thickness,
                         &d->min_thickness, &d->lw_increment, &d->thick_increment, &d->ped_x, &d->ped_z,
                         &d->ped_height, &d->ecc_x, &d->ecc_z, &d->bl_x, &d->bl_z, &d->allowable_bearing,
                         &d->overburden, &d->passive, &d->friction_coeff};
    for (double* x : sizes)
        *x = f.real();
    int32_t* options[8] = {&d->option_a,     &d->use_bl,       &d->is_gross, &d->options_b[0],
                           &d->options_b[1], &d->options_b[2], &d->option_c, &d->options_b[3]};
    for (int32_t* x : options)
        *x = f.integer();
    if (fnd_file_version < 1.05) {  // the 34th value follows directly
        d->option_d = f.integer();
        return;
    }
    d->design_rule = f.integer();
    d->material = f.integer();
    d->option_e = f.integer();
    d->min_steel_ratio = f.real();
    d->max_steel_ratio = f.real();
    d->option_d = f.integer();
}

void fill_pile(record_fields& f, void* row)
{
    auto* p = static_cast<pile_def*>(row);
    p->shape = f.integer();
    double* v[8] = {&p->diameter,       &p->embed,         &p->comp_capacity,  &p->ten_capacity,
                    &p->shear_capacity, &p->ten_stiffness, &p->comp_stiffness, &p->shear_stiffness};
    for (double* x : v)
        *x = f.real();
}

void fill_pilecap(record_fields& f, void* row)
{
    auto* c = static_cast<pile_cap_def*>(row);
    c->pile_def = f.integer();
    c->pile_count = f.integer();
    c->material = f.integer();
    c->design_rule = f.integer();
    double* v[12] = {&c->overburden,      &c->pile_spacing_factor, &c->edge_distance,   &c->thickness,
                     &c->ped_x,           &c->ped_z,               &c->ped_height,      &c->min_steel_ratio,
                     &c->max_steel_ratio, &c->axial_reduction,     &c->shear_reduction, &c->location_tolerance};
    for (double* x : v)
        *x = f.real();
}

void fill_wall(record_fields& f, void* row)
{
    auto* w = static_cast<fnd_retaining_wall*>(row);
    int32_t* v[8] = {&w->start_point,  &w->end_point,    &w->material_type, &w->material,
                     &w->wall_attr[0], &w->wall_attr[1], &w->definition,    &w->wall_attr[2]};
    for (int32_t* x : v)
        *x = f.integer();
}

void fill_wall_def(record_fields& f, void* row)
{
    auto* d = static_cast<retaining_wall_def*>(row);
    double* heights[5] = {&d->wall_height, &d->soil_height, &d->water_height, &d->k_wall, &d->icr_factor};
    int32_t* wall_options[4] = {&d->propped, &d->foot_restrained, &d->continuity, &d->foot_dowels};
    double* geometry[19] = {&d->wall_thick, &d->foot_thick, &d->toe_length, &d->heel_length, &d->key_width,
                            &d->key_depth,  &d->key_offset, &d->gamma_heel, &d->phi_heel,    &d->k_lat_heel,
                            &d->gamma_toe,  &d->phi_toe,    &d->k_lat_toe,  &d->backfill_angle, &d->heel_surcharge,
                            &d->toe_depth,  &d->gamma_sat_heel, &d->phi_sat_heel, &d->k_lat_sat_heel};
    int32_t* wall_bars[5] = {&d->wall_bar_layers, &d->int_bar, &d->ext_bar, &d->hor_bar, &d->outer_bars};
    double* wall_spacing[8] = {&d->max_int_spacing, &d->min_int_spacing, &d->max_ext_spacing, &d->min_ext_spacing,
                               &d->wall_bar_increment, &d->ext_cover, &d->int_cover, &d->hor_spacing};
    int32_t* foot_bars[4] = {&d->foot_bar_layers, &d->top_bar, &d->bot_bar, &d->long_bar};
    double* foot_spacing[8] = {&d->max_top_spacing, &d->min_top_spacing, &d->max_bot_spacing, &d->min_bot_spacing,
                               &d->foot_bar_increment, &d->top_cover, &d->bot_cover, &d->long_spacing};
    for (double* x : heights) *x = f.real();
    for (int32_t* x : wall_options) *x = f.integer();
    for (double* x : geometry) *x = f.real();
    for (int32_t* x : wall_bars) *x = f.integer();
    for (double* x : wall_spacing) *x = f.real();
    for (int32_t* x : foot_bars) *x = f.integer();
    for (double* x : foot_spacing) *x = f.real();
}

double default_service_sf;

void fill_combination(record_fields& f, void* row)
{
    auto* c = static_cast<fnd_load_combination*>(row);
    c->solve = f.integer();
    c->service = f.integer();
    c->abif = f.real();
    c->sf = f.real();
    for (int32_t k = 0; k < fnd_combination_entries && f.past_bar(); ++k) {
        c->categories[k] = f.integer();
        c->factors[k] = f.real();
    }
    if (fnd_file_version < 2.1)
        c->sf = c->service ? default_service_sf : 1.0;
}

void fill_nothing(record_fields& f, void*) { f.converted = 1; }

void fill_view(record_fields& f, void* row)
{
    fnd_saved_view& v = static_cast<staged_view*>(row)->view;
    auto I = [&v](int32_t k) -> int32_t& { return v.ints[k - 1]; };
    const int32_t first[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 21};
    for (int32_t k : first) I(k) = f.integer();
    for (int32_t k = 0; k < 33; ++k) v.reals[k] = f.real();
    v.reals[35] = f.real();
    const int32_t middle[5] = {14, 18, 19, 20, 24};
    for (int32_t k : middle) I(k) = f.integer();
    v.reals[36] = f.real();
    I(12) = f.integer();
    I(23) = f.integer();
    v.reals[33] = f.real();
    v.reals[34] = f.real();
}

void fill_plot_options(record_fields& f, void* row)
{
    int32_t* options = static_cast<int32_t*>(row);
    for (int32_t k = 0; k < plot_option_count && f.remaining() > 0; ++k) {
        const int32_t value = f.integer();
        if (f.bad)
            break;
        options[k] = value;
    }
    f.converted = f.converted > 0 ? f.converted : 1;  // a record without values is still read
}

template <class Row>
void reset_row(Row* row)
{
    std::memset(static_cast<void*>(row), 0, sizeof *row);
}
void reset_wall_def(retaining_wall_def* d) { init_retaining_wall(d); }
void reset_pilecap(pile_cap_def* c) { init_pile_cap(c); }

char* footing_label(footing_def& d) { return d.label; }
char* pile_label(pile_def& d) { return d.label; }
char* pilecap_label(pile_cap_def& d) { return d.label; }
char* wall_label(fnd_retaining_wall& d) { return d.label; }
char* wall_def_label(retaining_wall_def& d) { return d.label; }
char* combination_label(fnd_load_combination& c) { return c.label; }
char* state_label(staged_name& s) { return s.text; }
char* view_label(staged_view& v) { return v.name; }

void read_plot_options(fnd_model_stage& stage, const char* block)
{
    char* cursor = nullptr;
    int32_t count = 0;
    section_owner section;
    const char* tag = "[.FND_PLOT_OPTIONS]";
    section.text = open_counted_section(stage, block, tag, "[.END_FND_PLOT_OPTIONS]", &cursor, &count);
    if (!section.text)
        return;
    const int32_t n = count < static_cast<int32_t>(stage.views.size()) ? count : static_cast<int32_t>(stage.views.size());
    for (int32_t i = 0; i < n; ++i) {
        static char name[saved_name_width + 1];
        fill_context c{stage.views[i].view.plot_options, fill_plot_options};
        if (!read_label_record(&cursor, saved_name_width, saved_name_width, name, tag, i + 1, scan_with_filler, &c)) {
            stage.failed = 1;
            return;
        }
    }
}

}  // namespace

void read_definition_sections(fnd_model_stage& stage, const char* block)
{
    default_service_sf = stage.values.footing.safety_factor;
    const int32_t cap = fnd_definition_capacity;
    const int32_t w = label_size - 1;
    stage.has_combinations = read_labelled_rows<fnd_load_combination>(
        stage, block, "[FND_LOAD_COMBINATIONS]", "[END_FND_LOAD_COMBINATIONS]", "[FND_LOAD_COMBINATIONS]",
        fnd_combination_capacity, fnd_combination_label_size - 1, stage.combinations, init_fnd_load_combination,
        combination_label, fill_combination);
    for (fnd_load_combination& c : stage.combinations)  // descriptions are kept as typed, unpadded
        for (size_t n = std::strlen(c.label); n > 0 && c.label[n - 1] == ' '; --n)
            c.label[n - 1] = '\0';
    stage.has_states = read_labelled_rows<staged_name>(
        stage, block, "[FND_SAVED_SELECTION_STATES]", "[END_FND_SAVED_SELECTION_STATES]",
        "[.FND_SAVED_SELECTION_STATES]", fnd_selection_state_capacity, saved_name_width, stage.states,
        reset_row<staged_name>, state_label, fill_nothing);
    section_owner views;
    if (extract_tagged_block("[FND_SAVED_VIEWS]", "[END_FND_SAVED_VIEWS]", block, &views.text)) {
        stage.has_views = 1;
        read_labelled_rows<staged_view>(stage, views.text, "[.FND_VIEW_DATA]", "[.END_FND_VIEW_DATA]",
                                        "[.FND_VIEW_DATA]", fnd_saved_view_limit, saved_name_width, stage.views,
                                        reset_row<staged_view>, view_label, fill_view);
        read_plot_options(stage, views.text);
    }
    const char* footing_tag = fnd_file_version < 1.05 ? "[FOOTING_DATA]" : "[FND_FOOTING_DATA]";
    const char* footing_end = fnd_file_version < 1.05 ? "[END_FOOTING_DATA]" : "[END_FND_FOOTING_DATA]";
    stage.has_footings = read_labelled_rows<footing_def>(stage, block, footing_tag, footing_end, footing_tag, cap, w,
                                                         stage.footings, init_footing, footing_label, fill_footing);
    stage.has_piles = read_labelled_rows<pile_def>(stage, block, "[FND_PILE_DATA]", "[END_FND_PILE_DATA]",
                                                   "[FND_PILE_DATA]", cap, w, stage.piles, init_pile, pile_label,
                                                   fill_pile);
    stage.has_pilecaps = read_labelled_rows<pile_cap_def>(stage, block, "[FND_PILECAP_DATA]", "[END_FND_PILECAP_DATA]",
                                                          "[FND_PILECAP_DATA]", cap, w, stage.pilecaps, reset_pilecap,
                                                          pilecap_label, fill_pilecap);
    stage.has_walls = read_labelled_rows<fnd_retaining_wall>(
        stage, block, "[FND_RETAINWALL_DATA]", "[END_FND_RETAINWALL_DATA]", "[FND_RETAIN_DATA]",
        fnd_retaining_wall_capacity, w, stage.walls, init_fnd_retaining_wall, wall_label, fill_wall);
    stage.has_wall_defs = read_labelled_rows<retaining_wall_def>(
        stage, block, "[FND_RETAINWALL_DEF_DATA]", "[END_FND_RETAINWALL_DEF_DATA]", "[FND_RETAIN_DATA]", cap, w,
        stage.wall_defs, reset_wall_def, wall_def_label, fill_wall_def);
}
