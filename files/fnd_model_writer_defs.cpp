// Definitions, combinations, selection states, saved views and rebar layouts of the model file.
#include "files/fnd_model_writer_sections.h"
#include "model/fnd_definitions.h"
#include "model/fnd_selection_states.h"
#include "files/fnd_saved_views.h"

static const char* const end_of_top_section = "\n\n\n";

// Rows to write of a table that may not be allocated yet, never more than it holds.
template <class T>
static int32_t rows_of(const T* table, int32_t count, int32_t capacity)
{
    if (!table || count <= 0)
        return 0;
    return count < capacity ? count : capacity;
}

static void put_end_tag(std::string& text, const char* tag)
{
    text += tag;
    text += end_of_top_section;
}

void put_footing_defs(std::string& text)
{
    const int32_t n = rows_of(fnd_footing_defs, fnd_footing_def_count, fnd_definition_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_FOOTING_DATA]", n);
    for (int32_t i = 0; i < n; ++i) {
        const footing_def& f = fnd_footing_defs[i];
        const double sizes[19] = {f.max_length,     f.min_length,    f.max_width, f.min_width, f.max_thickness,
                                  f.min_thickness,  f.lw_increment,  f.thick_increment, f.ped_x, f.ped_z,
                                  f.ped_height,     f.ecc_x,         f.ecc_z,     f.bl_x,      f.bl_z,
                                  f.allowable_bearing, f.overburden, f.passive,   f.friction_coeff};
        const int32_t options[8] = {f.option_a,      f.use_bl,        f.is_gross,      f.options_b[0],
                                    f.options_b[1],  f.options_b[2],  f.option_c,      f.options_b[3]};
        const int32_t refs[3] = {f.design_rule, f.material, f.option_e};
        const double ratios[2] = {f.min_steel_ratio, f.max_steel_ratio};
        put_quoted(text, f.label, label_size - 1);
        put_reals(text, sizes, 19);
        put_ints(text, options, 8);
        text += ' ';  // two blanks before the design rule
        put_ints(text, refs, 3);
        put_reals(text, ratios, 2);
        put_ints(text, &f.option_d, 1);
        text += ";\n";
    }
    put_end_tag(text, "[END_FND_FOOTING_DATA]");
}

void put_pile_defs(std::string& text)
{
    const int32_t n = rows_of(fnd_pile_defs, fnd_pile_def_count, fnd_definition_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_PILE_DATA]", n);
    for (int32_t i = 0; i < n; ++i) {
        const pile_def& p = fnd_pile_defs[i];
        const double values[8] = {p.diameter,       p.embed,         p.comp_capacity,  p.ten_capacity,
                                  p.shear_capacity, p.ten_stiffness, p.comp_stiffness, p.shear_stiffness};
        put_quoted(text, p.label, label_size - 1);
        text += ' ';
        put_ints(text, &p.shape, 1);
        put_reals(text, values, 8);
        text += ";\n";
    }
    put_end_tag(text, "[END_FND_PILE_DATA]");
}

void put_pilecap_defs(std::string& text)
{
    const int32_t n = rows_of(fnd_pilecap_defs, fnd_pilecap_def_count, fnd_definition_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_PILECAP_DATA]", n);
    for (int32_t i = 0; i < n; ++i) {
        const pile_cap_def& c = fnd_pilecap_defs[i];
        const int32_t refs[4] = {c.pile_def, c.pile_count, c.material, c.design_rule};
        const double values[12] = {c.overburden,      c.pile_spacing_factor, c.edge_distance,   c.thickness,
                                   c.ped_x,           c.ped_z,               c.ped_height,      c.min_steel_ratio,
                                   c.max_steel_ratio, c.axial_reduction,     c.shear_reduction, c.location_tolerance};
        put_quoted(text, c.label, label_size - 1);
        text += ' ';
        put_ints(text, refs, 4);
        put_reals(text, values, 12);
        text += ";\n";
    }
    put_end_tag(text, "[END_FND_PILECAP_DATA]");
}

void put_retaining_walls(std::string& text)
{
    const int32_t n = rows_of(fnd_retainingwall_values, fnd_retaining_wall_count, fnd_retaining_wall_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_RETAINWALL_DATA]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_retaining_wall& w = fnd_retainingwall_values[i];
        const int32_t values[8] = {w.start_point, w.end_point,  w.material_type, w.material,
                                   w.wall_attr[0], w.wall_attr[1], w.definition,  w.wall_attr[2]};
        put_quoted(text, w.label, 0);
        put_ints(text, values, 8);
        text += ";\n";
    }
    text += "[END_FND_RETAINWALL_DATA]\n\n";
}

static void put_retaining_wall_def(std::string& text, const retaining_wall_def& d)
{
    const double heights[5] = {d.wall_height, d.soil_height, d.water_height, d.k_wall, d.icr_factor};
    const int32_t wall_options[4] = {d.propped, d.foot_restrained, d.continuity, d.foot_dowels};
    const double geometry_and_soil[19] = {d.wall_thick,   d.foot_thick,    d.toe_length,     d.heel_length,
                                          d.key_width,    d.key_depth,     d.key_offset,     d.gamma_heel,
                                          d.phi_heel,     d.k_lat_heel,    d.gamma_toe,      d.phi_toe,
                                          d.k_lat_toe,    d.backfill_angle, d.heel_surcharge, d.toe_depth,
                                          d.gamma_sat_heel, d.phi_sat_heel, d.k_lat_sat_heel};
    const int32_t wall_bars[5] = {d.wall_bar_layers, d.int_bar, d.ext_bar, d.hor_bar, d.outer_bars};
    const double wall_spacing[8] = {d.max_int_spacing,    d.min_int_spacing, d.max_ext_spacing, d.min_ext_spacing,
                                    d.wall_bar_increment, d.ext_cover,       d.int_cover,       d.hor_spacing};
    const int32_t foot_bars[4] = {d.foot_bar_layers, d.top_bar, d.bot_bar, d.long_bar};
    const double foot_spacing[8] = {d.max_top_spacing,    d.min_top_spacing, d.max_bot_spacing, d.min_bot_spacing,
                                    d.foot_bar_increment, d.top_cover,       d.bot_cover,       d.long_spacing};
    put_quoted(text, d.label, label_size - 1);
    text += ' ';
    put_reals(text, heights, 5);
    put_ints(text, wall_options, 4);
    put_reals(text, geometry_and_soil, 19);
    put_ints(text, wall_bars, 5);
    put_reals(text, wall_spacing, 8);
    put_ints(text, foot_bars, 4);
    put_reals(text, foot_spacing, 8);
    text += ";\n";
}

void put_retaining_wall_defs(std::string& text)
{
    const int32_t n = rows_of(fnd_retainwall_defs, fnd_retainwall_def_count, fnd_definition_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_RETAINWALL_DEF_DATA]", n);
    for (int32_t i = 0; i < n; ++i)
        put_retaining_wall_def(text, fnd_retainwall_defs[i]);
    put_end_tag(text, "[END_FND_RETAINWALL_DEF_DATA]");
}

void put_load_combinations(std::string& text)
{
    const int32_t n = rows_of(fnd_LC_data, fnd_LC_count, fnd_combination_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[FND_LOAD_COMBINATIONS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_load_combination& c = fnd_LC_data[i];
        put_quoted(text, c.label, 0);
        put_ints(text, &c.solve, 1);
        put_ints(text, &c.service, 1);
        put_reals(text, &c.abif, 1);
        put_reals(text, &c.sf, 1);
        for (int32_t k = 0; k < fnd_combination_entries; ++k) {
            text += " |";
            put_ints(text, &c.categories[k], 1);
            put_reals(text, &c.factors[k], 1);
        }
        text += ";\n";
    }
    put_end_tag(text, "[END_FND_LOAD_COMBINATIONS]");
}

void put_selection_states(std::string& text)
{
    const int32_t n = fnd_selection_state_count < fnd_selection_state_capacity ? fnd_selection_state_count
                                                                                : fnd_selection_state_capacity;
    if (n <= 0)
        return;
    put_counted_tag(text, "[FND_SAVED_SELECTION_STATES]", n);
    for (int32_t i = 0; i < n; ++i) {
        put_quoted(text, fnd_selection_state_names[i], saved_name_width);
        text += ";\n";
    }
    put_end_tag(text, "[END_FND_SAVED_SELECTION_STATES]");
}

// The 60 values of the view state as the file orders them; the 22nd integer is not carried.
static void put_view_state(std::string& text, const fnd_saved_view& v)
{
    auto I = [&v](int32_t k) { return v.ints[k - 1]; };   // I1 .. I24
    auto R = [&v](int32_t k) { return v.reals[k - 1]; };  // R1 .. R37
    const int32_t first_ints[16] = {I(1), I(2), I(3),  I(4),  I(5),  I(6),  I(7),  I(8),
                                    I(9), I(10), I(11), I(13), I(15), I(16), I(17), I(21)};
    const int32_t middle_ints[5] = {I(14), I(18), I(19), I(20), I(24)};
    const int32_t last_ints[2] = {I(12), I(23)};
    const double r36 = R(36), r37 = R(37);
    const double last_reals[2] = {R(34), R(35)};
    put_ints(text, first_ints, 16);
    put_reals(text, v.reals, 33);
    put_reals(text, &r36, 1);
    put_ints(text, middle_ints, 5);
    put_reals(text, &r37, 1);
    put_ints(text, last_ints, 2);
    put_reals(text, last_reals, 2);
}

void put_saved_views(std::string& text)
{
    const int32_t n = fnd_saved_view_count < fnd_saved_view_limit ? fnd_saved_view_count : fnd_saved_view_limit;
    if (n <= 0)
        return;
    text += "[FND_SAVED_VIEWS]\n\n";
    put_counted_tag(text, "[.FND_VIEW_DATA]", n);
    for (int32_t i = 0; i < n; ++i) {
        put_quoted(text, fnd_saved_view_desc[i], saved_name_width);
        put_view_state(text, fnd_saved_views[i]);
        text += ";\n";
    }
    text += "[.END_FND_VIEW_DATA]\n";
    put_counted_tag(text, "[.FND_PLOT_OPTIONS]", n);
    for (int32_t i = 0; i < n; ++i) {
        put_quoted(text, fnd_saved_view_desc[i], saved_name_width);
        put_ints(text, fnd_saved_views[i].plot_options, plot_option_count);
        text += ";\n\n";
    }
    text += "[.END_FND_PLOT_OPTIONS]\n";
    put_end_tag(text, "[END_FND_SAVED_VIEWS]");
}

void put_rebar_layouts(std::string& text, const fnd_file_rebar_layouts& l)
{
    const int32_t beams = l.beam_layouts ? l.beam_layout_count : 0;
    const int32_t layers = l.layers ? l.layer_count : 0;
    const int32_t shears = l.shear_layouts ? l.shear_layout_count : 0;
    const int32_t regions = l.regions ? l.region_count : 0;
    if (beams <= 0 && shears <= 0)
        return;
    text += "[FND_REBAR_LAYOUT_DATA] \n";
    put_counted_tag(text, "[.FND_BEAM_REBAR_LAYOUTS]", beams > 0 ? beams : 0);
    for (int32_t i = 0; i < beams; ++i) {
        put_quoted(text, l.beam_layouts[i].name, label_size - 1);
        put_reals(text, &l.beam_layouts[i].fy, 1);
        put_ints(text, &l.beam_layouts[i].rebar_set, 1);
        text += ";\n";
    }
    text += "[.END_FND_BEAM_REBAR_LAYOUTS] \n";
    put_counted_tag(text, "[.FND_BEAM_REBAR_LAYERS]", layers > 0 ? layers : 0);
    for (int32_t i = 0; i < layers; ++i) {
        const fnd_file_rebar_layer& r = l.layers[i];
        const double place[3] = {r.distance, r.start, r.end};
        const int32_t bars[3] = {r.bar_size, r.bar_count, r.face};
        put_quoted(text, r.layout, 0);
        put_reals(text, place, 3);
        put_ints(text, bars, 3);
        text += " ;\n";
    }
    text += "[.END_FND_BEAM_REBAR_LAYERS] \n";
    put_counted_tag(text, "[.FND_SHEAR_REBAR_LAYOUTS]", shears > 0 ? shears : 0);
    for (int32_t i = 0; i < shears; ++i) {
        const fnd_file_shear_layout& s = l.shear_layouts[i];
        const int32_t ints[2] = {s.rebar_set, s.legs};
        put_quoted(text, s.name, label_size - 1);
        put_reals(text, &s.fy, 1);
        put_ints(text, ints, 2);
        text += ";\n";
    }
    text += "[.END_FND_SHEAR_REBAR_LAYOUTS] \n";
    put_counted_tag(text, "[.FND_SHEAR_REBAR_REGIONS]", regions > 0 ? regions : 0);
    for (int32_t i = 0; i < regions; ++i) {
        const fnd_file_shear_region& r = l.regions[i];
        const double place[3] = {r.spacing, r.start, r.end};
        put_quoted(text, r.layout, 0);
        put_reals(text, place, 3);
        put_ints(text, &r.bar_size, 1);
        text += " ;\n";
    }
    text += "[.END_FND_SHEAR_REBAR_REGIONS] \n";
    put_end_tag(text, "[END_FND_REBAR_LAYOUT_DATA]");
}
