// The five pages of the retaining wall definitions (general, geometry, soil, wall bars, footing
// bars), one row per definition, and "Retaining Walls", the walls placed in the model.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "analysis/fnd_kept_system.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t L = label_slot_lengths;
constexpr int32_t D = label_slot_dimensions;
constexpr int32_t G = label_slot_weight_densities;
constexpr int32_t P = label_slot_area_loads;
constexpr sign_rule positive = sign_rule::positive;
constexpr sign_rule not_negative = sign_rule::not_negative;
constexpr sign_rule any = sign_rule::any;

using wd = retaining_wall_def;
using wall_number = double wd::*;
using wall_whole = int32_t wd::*;

int32_t definition_rows() { return fnd_retainwall_def_count; }
int32_t wall_rows() { return fnd_retaining_wall_count; }
const char* definition_label(int32_t r) { return fnd_retainwall_defs[r].label; }
const char* wall_label(int32_t r) { return fnd_retainingwall_values[r].label; }
const char* bar_name(int32_t r) { return rebar_data[r].name; }

wd& def(int32_t r) { return fnd_retainwall_defs[r]; }

void not_applicable(char* out) { std::snprintf(out, cell_text_size, "N/A"); }

bool first_is(const char* t, char upper)
{
    while (*t == ' ')
        ++t;
    return *t == upper || *t == upper - 'A' + 'a';
}

// ---- the label, the same on every page

template <const char* help>
constexpr sheet_column definition_label_column()
{
    return {"Label", 5, no_unit, help,
            [](int32_t r, char* out, int32_t* name) { label_cell_text(def(r).label, label_width, out, name); },
            [](int32_t r, const char* t, int32_t*) {
                char padded[label_size];
                if (accept_label(t, r, fnd_retainwall_def_count, definition_label, label_width, padded))
                    std::memcpy(def(r).label, padded, label_size);
            }};
}

constexpr char label_help[] = "Retaining wall definition label (click red arrow for Editor)";
constexpr char footing_label_help[] = "Retaining wall definition Label (click red arrow for Editor)";

// ---- numbers

template <wall_number field>
void number_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(def(r).*field, out);
}

// A value that would break the wall's own order (soil above the wall, water above the soil ...)
// is passed over without a message; `fits` says whether the value may stand.
template <wall_number field, sign_rule rule, bool (*fits)(const wd&, double) = nullptr>
void store_number(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, rule, t))
        return;
    if (fits && !fits(def(r), v))
        return;
    def(r).*field = v;
}

template <wall_number field, sign_rule rule, bool (*fits)(const wd&, double) = nullptr>
constexpr sheet_column number_column(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<field>, store_number<field, rule, fits>};
}

template <wall_number field, sign_rule rule, bool (*fits)(const wd&, double) = nullptr>
constexpr sheet_column angle_column(const char* header, const char* help)
{
    sheet_column c{header, 1, no_unit, help, number_text<field>, store_number<field, rule, fits>};
    c.unit_text = "deg";
    return c;
}

// ---- general page

bool wall_height_fits(const wd& d, double v)
{
    return v >= d.toe_depth && v >= d.soil_height && v >= d.water_height;
}
bool soil_height_fits(const wd& d, double v) { return v <= d.wall_height && v >= d.water_height; }
bool water_height_fits(const wd& d, double v) { return v <= d.wall_height && v <= d.soil_height; }

template <wall_whole field>
sheet_column yes_no_column(const char* header, const char* help)
{
    return {header, 4, no_unit, help,
            [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%s", def(r).*field ? "Yes" : "No"); },
            [](int32_t r, const char* t, int32_t*) { def(r).*field = first_is(t, 'N') ? 0 : 1; },
            [](int32_t r, cell_choices* out) {
                out->items = {"Yes", "No"};
                out->selected = def(r).*field ? 0 : 1;
            }};
}

const char* continuity_text(int32_t c)
{
    return c == 1 ? "Yes" : c == 2 ? "No(Smooth)" : "No(Rough)";
}

const sheet_column continuity_column = {
    "Wall/Foot Continuity ?", 4, no_unit,
    "Is the retaining wall and footing poured monolithically? (if Yes then shear friction not checked)",
    [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%s", continuity_text(def(r).continuity)); },
    [](int32_t r, const char* t, int32_t* repaint) {
        char head[5];
        std::snprintf(head, sizeof head, "%s", t);
        def(r).continuity = compare_nocase(head, "No(R") == 0 ? 0 : compare_nocase(head, "No(S") == 0 ? 2 : 1;
        *repaint = 1;
    },
    [](int32_t r, cell_choices* out) {
        out->items = {"Yes", "No(Rough)", "No(Smooth)"};
        const int32_t c = def(r).continuity;
        out->selected = c == 1 ? 0 : c == 2 ? 2 : 1;
    }};

const sheet_column dowel_column = {
    "Foot Dowels", 4, no_unit,
    "1 layer = match inside face wall bars; 2 layers = match both faces wall bars; N/A = monolithic",
    [](int32_t r, char* out, int32_t*) {
        if (def(r).continuity == 1)
            not_applicable(out);
        else
            std::snprintf(out, cell_text_size, "%s", def(r).foot_dowels ? "2 Layers" : "1 Layer");
    },
    [](int32_t r, const char* t, int32_t* repaint) {
        while (*t == ' ')
            ++t;
        def(r).foot_dowels = *t == '2' && def(r).wall_bar_layers != 1 ? 1 : 0;
        *repaint = 1;
    },
    [](int32_t r, cell_choices* out) {
        if (def(r).continuity == 1) {
            out->items = {"N/A"};
            out->selected = 0;
            return;
        }
        out->items = {"1 Layer", "2 Layers"};
        out->selected = def(r).foot_dowels;
    }};

const sheet_column general_columns[] = {
    definition_label_column<label_help>(),
    number_column<&wd::wall_height, positive, wall_height_fits>("Wall Height[%s]", L, "Wall height above footing"),
    number_column<&wd::soil_height, not_negative, soil_height_fits>("Soil Height[%s]", L, "Soil height above footing"),
    number_column<&wd::water_height, not_negative, water_height_fits>(
        "Water Height[%s]", L, "Water height above footing (if 0, then water assumed to be below shear key)"),
    yes_no_column<&wd::propped>("Propped ?", "Propped? (if set to YES no sliding or OT check)"),
    yes_no_column<&wd::foot_restrained>("Foot Restrained ?", "Base fixed? (if set to YES no sliding check)"),
    continuity_column,
    dowel_column,
    // Described and committed like the others, but beyond the page's column count.
    number_column<&wd::k_wall, positive>("K Wall", no_unit, "K wall"),
    number_column<&wd::icr_factor, positive>("Icr", no_unit, "Icr"),
};

// ---- geometry page

// The offset runs from the inside face of the wall to the inside face of the key: towards the
// heel it may not pass the heel, towards the toe the key must stay under the wall and toe.
bool key_offset_fits(const wd& d, double v)
{
    const double dim = unit_factor_or_one(factor_slot_dimensions);
    const double len = unit_factor_or_one(factor_slot_lengths);
    const double offset = v * dim;
    if (offset >= 0.0)
        return offset <= d.heel_length * len;
    return -offset <= d.wall_thick * dim + d.toe_length * len - d.key_width * dim;
}

const sheet_column geometry_columns[] = {
    definition_label_column<label_help>(),
    number_column<&wd::wall_thick, positive>("Wall Thick[%s]", D, "Full height wall thickness"),
    number_column<&wd::foot_thick, positive>("Foot Thick[%s]", D, "Footing thickness"),
    number_column<&wd::toe_length, positive>("Toe Length[%s]", L, "Toe length"),
    number_column<&wd::heel_length, positive>("Heel Length[%s]", L, "Heel length"),
    number_column<&wd::key_width, not_negative>("Key Width[%s]", D, "Shear key width"),
    number_column<&wd::key_depth, not_negative>("Key Depth[%s]", D, "Shear key depth"),
    number_column<&wd::key_offset, any, key_offset_fits>(
        "Key Offset[%s]", D, "Offset of key from inside face of wall to inside face of key"),
};

// ---- soil page

bool friction_fits(const wd& d, double v) { return v >= d.backfill_angle; }
bool backfill_fits(const wd& d, double v) { return v <= d.phi_heel && v <= d.phi_sat_heel; }
bool toe_depth_fits(const wd& d, double v) { return v <= d.wall_height; }

bool no_water(int32_t r) { return def(r).water_height < 1e-8; }

// The lateral coefficients show empty at 0 ("computed"); the saturated columns "N/A" without water.
template <wall_number field, bool saturated>
void coefficient_text(int32_t r, char* out, int32_t*)
{
    if (saturated && no_water(r))
        not_applicable(out);
    else
        blank_number_cell_text(def(r).*field, 0.0, out);
}

template <wall_number field>
void saturated_text(int32_t r, char* out, int32_t*)
{
    if (no_water(r))
        not_applicable(out);
    else
        number_cell_text(def(r).*field, out);
}

template <wall_number field, bool saturated>
constexpr sheet_column coefficient_column(const char* header, const char* help)
{
    return {header, 1, no_unit, help, coefficient_text<field, saturated>, store_number<field, not_negative>};
}

const sheet_column soil_columns[] = {
    definition_label_column<label_help>(),
    number_column<&wd::gamma_heel, positive>("Gamma Heel[%s]", G, "Unit weight of soil(heel)"),
    angle_column<&wd::phi_heel, positive, friction_fits>("Phi Heel(Deg)", "Angle of internal friction(heel)"),
    coefficient_column<&wd::k_lat_heel, false>(
        "K Lat Heel", "Earth pressure coefficient (heel); program will calculate if left blank"),
    number_column<&wd::gamma_toe, positive>("Gamma Toe[%s]", G, "Unit weight of soil(toe)"),
    angle_column<&wd::phi_toe, positive>("Phi Toe(Deg)", "Angle of internal friction(toe)"),
    coefficient_column<&wd::k_lat_toe, false>(
        "K Lat Toe", "Earth pressure coefficient (toe); program will calculate if left blank"),
    angle_column<&wd::backfill_angle, not_negative, backfill_fits>("Backfill Angle(Deg)", "Backfill angle"),
    number_column<&wd::heel_surcharge, not_negative>("Heel Surcharge[%s]", P, "Surcharge load (heel)"),
    number_column<&wd::toe_depth, not_negative, toe_depth_fits>(
        "Toe Depth[%s]", L, "Soil depth on toe side (if 0, then soil assumed at bottom of footing)"),
    {"Gamma Sat Heel[%s]", 1, G, "Saturated unit weight of soil (heel)", saturated_text<&wd::gamma_sat_heel>,
     store_number<&wd::gamma_sat_heel, positive>},
    [] {
        sheet_column c{"Phi Sat Heel(Deg)", 1, no_unit, "Angle of internal friction (saturated heel)",
                       saturated_text<&wd::phi_sat_heel>, store_number<&wd::phi_sat_heel, not_negative, friction_fits>};
        c.unit_text = "deg";
        return c;
    }(),
    coefficient_column<&wd::k_lat_sat_heel, true>(
        "K Lat Sat Heel", "Earth pressure coefficient (saturated heel); program will calculate if left blank"),
};

// ---- wall and footing bar pages

// The page's layer field: 1 single layer, 0 bars on each face.
template <wall_whole layers>
bool single_layer(int32_t r)
{
    return def(r).*layers == 1;
}

template <wall_whole layers>
constexpr sheet_column location_column()
{
    return {"Location", 4, no_unit, "Option to place reinforcement on each face or single layer",
            [](int32_t r, char* out, int32_t*) {
                std::snprintf(out, cell_text_size, "%s", def(r).*layers == 1 ? "Single Layer" : "Each Face");
            },
            [](int32_t r, const char* t, int32_t* repaint) {
                def(r).*layers = first_is(t, 'S') ? 1 : 0;
                *repaint = 1;
            },
            [](int32_t r, cell_choices* out) {
                out->items = {"Each Face", "Single Layer"};
                out->selected = def(r).*layers == 1 ? 1 : 0;
            }};
}

// A bar of the page; `layers` set names a bar that a single layer does not have ("N/A").
template <wall_whole field, wall_whole layers>
void bar_text(int32_t r, char* out, int32_t* name)
{
    if (layers && single_layer<layers>(r)) {
        not_applicable(out);
        return;
    }
    const int32_t bar = def(r).*field;
    if (bar >= 0 && bar < rebar_count)
        label_cell_text(rebar_data[bar].name, rebar_name_width, out, name);
    else
        out[0] = '\0';
}

// A name that is no bar of the table changes nothing, without a message.
template <wall_whole field>
void store_bar(int32_t r, const char* t, int32_t*)
{
    const int32_t found = find_row_by_label(t, rebar_count, bar_name, rebar_name_width);
    if (found >= 0)
        def(r).*field = found;
}

template <wall_whole field, wall_whole layers>
void bar_choices(int32_t r, cell_choices* out)
{
    if (layers && single_layer<layers>(r)) {
        out->items = {"N/A"};
        out->selected = 0;
        return;
    }
    for (int32_t b = 0; b < rebar_count; ++b) {
        char text[cell_text_size];
        int32_t name = 0;
        label_cell_text(rebar_data[b].name, rebar_name_width, text, &name);
        out->items.emplace_back(text);
    }
    out->selected = def(r).*field;
}

template <wall_whole field, wall_whole layers = nullptr>
constexpr sheet_column bar_column(const char* header, const char* help)
{
    return {header, 4, no_unit, help, bar_text<field, layers>, store_bar<field>, bar_choices<field, layers>};
}

template <wall_number field, wall_whole layers>
void spacing_text(int32_t r, char* out, int32_t*)
{
    if (layers && single_layer<layers>(r))
        not_applicable(out);
    else
        number_cell_text(def(r).*field, out);
}

// A minimum above its maximum or a maximum below its minimum is refused (equal values stand);
// a spacing of 1 or less is stored as 1.
template <wall_number field, wall_number partner, bool is_minimum>
void store_spacing(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    const double other = def(r).*partner;
    if (is_minimum ? v > other : v < other) {
        error_id = error_max_below_min;
        return;
    }
    def(r).*field = v <= 1.0 ? 1.0 : v;
}

template <wall_number field, wall_number partner, bool is_minimum, wall_whole layers = nullptr>
constexpr sheet_column spacing_column(const char* header, const char* help)
{
    return {header, 1, D, help, spacing_text<field, layers>, store_spacing<field, partner, is_minimum>};
}

template <wall_number field, sign_rule rule, wall_whole layers>
constexpr sheet_column layered_number_column(const char* header, const char* help)
{
    return {header, 1, D, help, spacing_text<field, layers>, store_number<field, rule>};
}

constexpr wall_whole wall_layers = &wd::wall_bar_layers;
constexpr wall_whole foot_layers = &wd::foot_bar_layers;

const sheet_column outer_bars_column = {
    "Outer Bars", 4, no_unit, "Option to place vertical or horizontal bars nearest the faces of wall",
    [](int32_t r, char* out, int32_t*) {
        if (single_layer<wall_layers>(r))
            not_applicable(out);
        else
            std::snprintf(out, cell_text_size, "%s", def(r).outer_bars ? "Horizontal" : "Vertical");
    },
    [](int32_t r, const char* t, int32_t*) { def(r).outer_bars = first_is(t, 'H') ? 1 : 0; },
    [](int32_t r, cell_choices* out) {
        if (single_layer<wall_layers>(r)) {
            out->items = {"N/A"};
            out->selected = 0;
            return;
        }
        out->items = {"Vertical", "Horizontal"};
        out->selected = def(r).outer_bars ? 1 : 0;
    }};

const sheet_column wall_bar_columns[] = {
    definition_label_column<label_help>(),
    location_column<wall_layers>(),
    bar_column<&wd::int_bar>("Int Bar", "Bar size for interior face of wall"),
    spacing_column<&wd::min_int_spacing, &wd::max_int_spacing, true>("Min Int Bar Spa[%s]",
                                                                      "Minimum interior bar spacing"),
    spacing_column<&wd::max_int_spacing, &wd::min_int_spacing, false>("Max Int Bar Spa[%s]",
                                                                       "Maximum interior bar spacing"),
    bar_column<&wd::ext_bar, wall_layers>("Ext Bar", "Bar size for exterior face of wall"),
    spacing_column<&wd::min_ext_spacing, &wd::max_ext_spacing, true, wall_layers>("Min Ext Bar Spa[%s]",
                                                                                   "Minimum exterior bar spacing"),
    spacing_column<&wd::max_ext_spacing, &wd::min_ext_spacing, false, wall_layers>("Max Ext Bar Spa[%s]",
                                                                                    "Maximum exterior bar spacing"),
    number_column<&wd::wall_bar_increment, not_negative>("Bar Inc[%s]", D,
                                                         "Bar spacing increment for both faces of wall"),
    number_column<&wd::int_cover, positive>("Int Cover[%s]", D, "Interior (soil side) cover"),
    layered_number_column<&wd::ext_cover, positive, wall_layers>("Ext Cover[%s]", "Exterior (open side) cover"),
    bar_column<&wd::hor_bar>("Hor Bar Size", "Horizontal bar size for wall"),
    number_column<&wd::hor_spacing, positive>("Hor Bar Spa[%s]", D, "Horizontal bar spacing"),
    outer_bars_column,
};

const sheet_column footing_bar_columns[] = {
    definition_label_column<footing_label_help>(),
    location_column<foot_layers>(),
    bar_column<&wd::bot_bar>("Bot Bar", "Footing bar size for bottom"),
    spacing_column<&wd::min_bot_spacing, &wd::max_bot_spacing, true>("Min Bot Bar Spa[%s]",
                                                                      "Minimum bottom bar spacing"),
    spacing_column<&wd::max_bot_spacing, &wd::min_bot_spacing, false>("Max Bot Bar Spa[%s]",
                                                                       "Maximum bottom bar spacing"),
    bar_column<&wd::top_bar, foot_layers>("Top Bar", "Footing bar size for top"),
    spacing_column<&wd::min_top_spacing, &wd::max_top_spacing, true, foot_layers>("Min Top Bar Spa[%s]",
                                                                                   "Minimum top bar spacing"),
    spacing_column<&wd::max_top_spacing, &wd::min_top_spacing, false, foot_layers>("Max Top Bar Spa[%s]",
                                                                                    "Maximum top bar spacing"),
    number_column<&wd::foot_bar_increment, not_negative>("Bar Inc[%s]", D,
                                                         "Bar spacing increment for both faces of footing"),
    layered_number_column<&wd::top_cover, positive, foot_layers>("Top Cover[%s]", "Top cover"),
    number_column<&wd::bot_cover, positive>("Bot Cover[%s]", D, "Bottom cover"),
    bar_column<&wd::long_bar>("Long Bar Size", "Longitudinal bar size for footing"),
    number_column<&wd::long_spacing, positive>("Long Bar Spa[%s]", D, "Longitudinal bar spacing"),
};

// ---- placed walls

fnd_retaining_wall& wall(int32_t r) { return fnd_retainingwall_values[r]; }

template <int32_t fnd_retaining_wall::*field>
sheet_column point_column(const char* header, const char* help)
{
    return {header, 3, no_unit, help,
            [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(wall(r).*field, out, name); },
            [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&(wall(r).*field), t); }};
}

const sheet_column wall_columns[] = {
    {"Label", 3, no_unit, "Retaining wall label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(wall(r).label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t* repaint) {
         char padded[label_size];
         if (!accept_label(t, r, fnd_retaining_wall_count, wall_label, label_width, padded))
             return;
         std::memcpy(wall(r).label, padded, label_size);
         *repaint = 2;
     }},
    point_column<&fnd_retaining_wall::start_point>("Start Point", "Retaining wall starting point label"),
    point_column<&fnd_retaining_wall::end_point>("End Point", "Retaining wall ending point label"),
    {"Material", 4, no_unit, "Label for the material properties to be used",
     [](int32_t r, char* out, int32_t* name) { material_cell_text(wall(r).material, material_concrete, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         int32_t index = -1;
         int32_t type = -1;
         find_material(t, &index, &type);
         // Walls are concrete: another family's index would name some other concrete material.
         if (index < 0 || type != material_concrete) {
             set_error_entry_text(t);
             error_id = error_unknown_label;
             return;
         }
         wall(r).material = index;
         stiffness_decomposed = 0;
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(wall(r).material, out); }},
    {"Definition", 4, no_unit, "Label for the retaining wall definition to be used",
     [](int32_t r, char* out, int32_t* name) {
         const int32_t d = wall(r).definition;
         if (d >= 0 && d < fnd_retainwall_def_count)
             label_cell_text(def(d).label, label_width, out, name);
         else
             out[0] = '\0';
     },
     [](int32_t r, const char* t, int32_t*) {
         const int32_t found = find_row_by_label(t, fnd_retainwall_def_count, definition_label, label_width);
         if (found >= 0)
             wall(r).definition = found;
     },
     [](int32_t r, cell_choices* out) {
         for (int32_t d = 0; d < fnd_retainwall_def_count; ++d) {
             char text[cell_text_size];
             int32_t name = 0;
             label_cell_text(def(d).label, label_width, text, &name);
             out->items.emplace_back(text);
         }
         out->selected = wall(r).definition;
     }},
};

// The general page shows its first eight columns; "K Wall" and "Icr" stay described behind them.
constexpr sheet_definition general_sheet()
{
    sheet_definition s =
        define_sheet(30030, "Retaining Wall General", "FULLGRID_POPUP_MENU", 851, 0, general_columns, definition_rows);
    s.column_count = 8;
    return s;
}

const sheet_definition retaining_wall_sheets[] = {
    general_sheet(),
    define_sheet(30031, "Retaining Wall Geometry", "FULLGRID_POPUP_MENU", 851, 0, geometry_columns, definition_rows),
    define_sheet(30032, "Retaining Wall Soil", "FULLGRID_POPUP_MENU", 851, 0, soil_columns, definition_rows),
    define_sheet(30033, "Retaining Wall", "FULLGRID_POPUP_MENU", 851, 0, wall_bar_columns, definition_rows),
    define_sheet(30034, "Retaining Wall Footing", "FULLGRID_POPUP_MENU", 851, 0, footing_bar_columns,
                 definition_rows),
    define_sheet(30040, "Retaining Walls", "FND_RETAINWALL_GRID_POPUP_MENU", 905, 0, wall_columns, wall_rows),
};

} // namespace

const sheet_definition* fnd_retaining_wall_sheet(int32_t table_id)
{
    for (const sheet_definition& s : retaining_wall_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
