// The footing definition pages, one row per footing definition: the foundation program's "Footing
// Geometry  ", " Pedestal Properties", "Soil Properties" and "General Properties", and the frame
// programs' "Footing Geometry", "Footing Pedestal" and "Footing Soil Properties".
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "results/result_buffers.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;

using number_field = double footing_def::*;
using flag_field = int32_t& (*)(footing_def&);

// The table a page edits: the foundation program's, the frame programs', or the running
// program's (the pedestal pages serve both).
enum class footings { foundation, frame, running };

template <footings T>
footing_def* table()
{
    if constexpr (T == footings::foundation)
        return fnd_footing_defs;
    else if constexpr (T == footings::frame)
        return footing_defs;
    else
        return program_footing_defs();
}

template <footings T>
int32_t rows()
{
    if constexpr (T == footings::foundation)
        return fnd_footing_def_count;
    else if constexpr (T == footings::frame)
        return footing_def_count;
    else
        return program_footing_def_count();
}

template <footings T>
footing_def& row(int32_t r)
{
    return table<T>()[r];
}

// The check-box options of the record.
int32_t& force_square(footing_def& d) { return d.option_a; }
int32_t& equal_bar_spacing(footing_def& d) { return d.options_b[0]; }
int32_t& orient_to_column(footing_def& d) { return d.options_b[1]; }
int32_t& force_top_bar(footing_def& d) { return d.options_b[3]; }
int32_t& group_design(footing_def& d) { return d.option_d; }
int32_t& concrete_bearing(footing_def& d) { return d.option_e; }

// Footing results depend on every field but the label and the design rule.
template <typename V>
void store(V& field, V v)
{
    close_report_windows();
    field = v;
}

template <footings T, number_field field>
void number_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(row<T>(r).*field, out);
}

template <footings T, number_field field, sign_rule rule, bool refresh = true>
void store_number(int32_t r, const char* t, int32_t* repaint)
{
    const double v = typed_real(t);
    if (sign_allowed(v, rule, t)) {
        store(row<T>(r).*field, v);
        if (!refresh)
            *repaint = 0;
    }
}

// A maximum below its minimum (or a minimum above its maximum) leaves no size to choose, on the
// frame programs' page as well.
template <footings T, number_field field, number_field other, bool is_max>
void store_limit(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::positive, t))
        return;
    const double o = row<T>(r).*other;
    if (is_max ? v < o : v > o) {
        error_id = error_max_below_min;
        return;
    }
    store(row<T>(r).*field, v);
}

template <footings T, flag_field field>
void flag_text(int32_t r, char* out, int32_t*)
{
    std::snprintf(out, cell_text_size, "%d", field(row<T>(r)) ? 1 : 0);
}

template <footings T, flag_field field>
void store_flag(int32_t r, const char* t, int32_t*)
{
    store(field(row<T>(r)), typed_whole(t) ? 1 : 0);
}

template <footings T, number_field field, sign_rule rule>
constexpr sheet_column number(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<T, field>, store_number<T, field, rule>};
}

// A column whose accepted value leaves the other open windows as they are.
template <footings T, number_field field, sign_rule rule>
constexpr sheet_column quiet_number(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<T, field>, store_number<T, field, rule, false>};
}

template <footings T, number_field field, number_field other, bool is_max>
constexpr sheet_column limit(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<T, field>, store_limit<T, field, other, is_max>};
}

template <footings T, flag_field field>
constexpr sheet_column check(const char* header, const char* help)
{
    return {header, 6, no_unit, help, flag_text<T, field>, store_flag<T, field>};
}

template <footings T>
const char* label_of(int32_t k)
{
    return row<T>(k).label;
}

// Only the page's own table is searched: a pile or pile cap definition may bear the same label.
template <footings T>
constexpr sheet_column label_column()
{
    return {"Label", 3, no_unit, "Label for this set of footing parameters",
            [](int32_t r, char* out, int32_t* name) { label_cell_text(row<T>(r).label, label_width, out, name); },
            [](int32_t r, const char* t, int32_t*) {
                char padded[label_size];
                if (accept_label(t, r, rows<T>(), label_of<T>, label_width, padded))
                    std::memcpy(row<T>(r).label, padded, label_size);
            }};
}

constexpr int32_t L = label_slot_lengths;
constexpr int32_t D = label_slot_dimensions;
constexpr int32_t P = label_slot_area_loads;
constexpr int32_t F = label_slot_forces;
constexpr sign_rule positive = sign_rule::positive;
constexpr sign_rule not_negative = sign_rule::not_negative;
constexpr sign_rule any = sign_rule::any;
using fd = footing_def;
constexpr footings fnd = footings::foundation;
constexpr footings frame = footings::frame;
constexpr footings running = footings::running;

const char* const max_length_help = "Maximum length allowed when sizing footings based on this set of parameters";
const char* const min_length_help = "Minimum length allowed when sizing footings based on this set of parameters";
const char* const max_width_help = "Maximum width allowed when sizing footings based on this set of parameters";
const char* const min_width_help = "Minimum width allowed when sizing footings based on this set of parameters";
const char* const size_increment_help = "Increment for changing length and width when sizing the footings";
const char* const max_thickness_help =
    "Maximum thickness allowed when sizing footings based on this set of parameters";
const char* const min_thickness_help =
    "Minimum thickness allowed when sizing footings based on this set of parameters";
const char* const thickness_increment_help = "Increment for changing the thickness when sizing the footings";
const char* const force_square_help = "Check this to require that the footing design be square (length = width)";
const char* const equal_bar_spacing_help = "Check here for no banded reinforcing, tightest spacing calculated per "
                                           "design code will be used throughout the footing";
const char* const group_design_help = "Check this to group the footing design in current foundation definition";
const char* const force_top_bar_help = "Check this to place top bar to satisfy minimum bar requirement";

const sheet_column geometry_columns[] = {
    label_column<fnd>(),
    limit<fnd, &fd::max_length, &fd::min_length, true>("Max Length[%s]", L, max_length_help),
    limit<fnd, &fd::min_length, &fd::max_length, false>("Min Length[%s]", L, min_length_help),
    limit<fnd, &fd::max_width, &fd::min_width, true>("Max Width[%s]", L, max_width_help),
    limit<fnd, &fd::min_width, &fd::max_width, false>("Min Width[%s]", L, min_width_help),
    number<fnd, &fd::lw_increment, not_negative>("L/W Increment[%s]", L, size_increment_help),
    limit<fnd, &fd::max_thickness, &fd::min_thickness, true>("Max Thickness[%s]", D, max_thickness_help),
    limit<fnd, &fd::min_thickness, &fd::max_thickness, false>("Min Thickness[%s]", D, min_thickness_help),
    number<fnd, &fd::thick_increment, not_negative>("Thick Increment[%s]", D, thickness_increment_help),
    check<fnd, force_square>("Force Square", force_square_help),
};

const sheet_column frame_geometry_columns[] = {
    label_column<frame>(),
    limit<frame, &fd::max_length, &fd::min_length, true>("Max Length[%s]", L, max_length_help),
    limit<frame, &fd::min_length, &fd::max_length, false>("Min Length[%s]", L, min_length_help),
    limit<frame, &fd::max_width, &fd::min_width, true>("Max Width[%s]", L, max_width_help),
    limit<frame, &fd::min_width, &fd::max_width, false>("Min Width[%s]", L, min_width_help),
    number<frame, &fd::lw_increment, not_negative>("L/W Increment[%s]", L, size_increment_help),
    limit<frame, &fd::max_thickness, &fd::min_thickness, true>("Max Thickness[%s]", D, max_thickness_help),
    limit<frame, &fd::min_thickness, &fd::max_thickness, false>("Min Thickness[%s]", D, min_thickness_help),
    number<frame, &fd::thick_increment, not_negative>("Thick Increment[%s]", D, thickness_increment_help),
    check<frame, orient_to_column>(
        "Orient to Column", "Check this to orient the footing length direction with the column's strong axis bending"),
    check<frame, force_square>("Force Square", force_square_help),
    check<frame, equal_bar_spacing>("Equal Bar Spacing", equal_bar_spacing_help),
    check<frame, group_design>("Group Design", group_design_help),
    check<frame, force_top_bar>("Force Top Bar", force_top_bar_help),
};

// The foundation and frame pedestal pages show the running program's table.
const sheet_column pedestal_columns[] = {
    label_column<running>(),
    number<running, &fd::ped_x, positive>("x dim[%s]", D,
                                          "Pedestal cross section dimension in the local x direction (width)"),
    number<running, &fd::ped_z, positive>("z dim[%s]", D,
                                          "Pedestal cross section dimension in the local z direction (length)"),
    number<running, &fd::ped_height, not_negative>("Height[%s]", D, "Pedestal height (above the footing)"),
    {"e/BL", 4, no_unit, "Select if pedestal eccentricity (if applicable) is based on ex,ez or BLX,BLZ",
     [](int32_t r, char* out, int32_t*) {
         std::snprintf(out, cell_text_size, "%s", row<running>(r).use_bl ? "Use BLx,BLz" : "Use ex,ez");
     },
     [](int32_t r, const char* t, int32_t*) {
         char head[6];
         std::snprintf(head, sizeof head, "%s", t);
         store(row<running>(r).use_bl, compare_nocase(head, "Use B") == 0 ? 1 : 0);
     },
     [](int32_t r, cell_choices* out) {
         out->items = {"Use ex,ez", "Use BLx,BLz"};
         out->selected = row<running>(r).use_bl ? 1 : 0;
     }},
    number<running, &fd::ecc_x, any>("ex[%s]", D, "Pedestal eccentricity in the local x direction (width)"),
    number<running, &fd::ecc_z, any>("ez[%s]", D, "Pedestal eccentricity in the local z direction (length)"),
    number<running, &fd::bl_x, any>("BLx[%s]", L,
                                    "Distance from pedestal to a boundary line in the local x direction (width)"),
    number<running, &fd::bl_z, any>("BLz[%s]", L,
                                    "Distance from pedestal to a boundary line in the local z direction (length)"),
};

template <footings T>
constexpr sheet_column overburden_column()
{
    return quiet_number<T, &fd::overburden, not_negative>(
        "Overburden[%s]", P, "Soil overburden, the weight of the soil on top of the footing");
}

template <footings T>
constexpr sheet_column passive_column()
{
    return quiet_number<T, &fd::passive, not_negative>("Passive[%s]", F, "Passive soil resistance to sliding");
}

template <footings T>
constexpr sheet_column friction_column()
{
    return quiet_number<T, &fd::friction_coeff, not_negative>("Friction Coefficient", no_unit,
                                                              "Coefficient of friction for sliding check");
}

const sheet_column soil_columns[] = {
    label_column<fnd>(),
    overburden_column<fnd>(),
    passive_column<fnd>(),
    friction_column<fnd>(),
};

const sheet_column frame_soil_columns[] = {
    label_column<frame>(),
    quiet_number<frame, &fd::allowable_bearing, positive>("Bearing Allowable[%s]", P, "Allowable bearing pressure"),
    {"Gross/Net", 4, no_unit, "Select whether allowable bearing is gross or net bearing",
     [](int32_t r, char* out, int32_t*) {
         std::snprintf(out, cell_text_size, "%s", footing_defs[r].is_gross ? "Gross" : "Net");
     },
     [](int32_t r, const char* t, int32_t*) { store(footing_defs[r].is_gross, t[0] == 'N' || t[0] == 'n' ? 0 : 1); },
     [](int32_t r, cell_choices* out) {
         out->items = {"Net", "Gross"};
         out->selected = footing_defs[r].is_gross ? 1 : 0;
     }},
    overburden_column<frame>(),
    passive_column<frame>(),
    friction_column<frame>(),
};

const sheet_column general_columns[] = {
    label_column<fnd>(),
    {"Min Steel Ratio", 1, no_unit, "Minimum steel reinforcement ratio", number_text<fnd, &fd::min_steel_ratio>,
     [](int32_t r, const char* t, int32_t* repaint) {
         const double v = typed_real(t);
         *repaint = 0;
         // A ratio below 0.0014 is passed over without a message.
         if (sign_allowed(v, not_negative, t) && v >= 0.0014)
             store(fnd_footing_defs[r].min_steel_ratio, v);
     }},
    quiet_number<fnd, &fd::max_steel_ratio, not_negative>("Max Steel Ratio", no_unit,
                                                          "Maximum steel reinforcement ratio"),
    {"Material", 4, no_unit, "Footing material",
     [](int32_t r, char* out, int32_t* name) {
         material_cell_text(fnd_footing_defs[r].material, material_concrete, out, name);
     },
     [](int32_t r, const char* t, int32_t* repaint) {
         *repaint = 0;
         int32_t index = -1;
         int32_t type = -1;
         find_material(t, &index, &type);
         // Footings are concrete: another family's index would name some other concrete material.
         if (index >= 0 && type == material_concrete)
             store(fnd_footing_defs[r].material, index);
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_footing_defs[r].material, out); }},
    {"Design Rules", 4, no_unit, "Design Rules that will control redesign of the footing",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_footing_defs[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) { fnd_footing_defs[r].design_rule = typed_design_rule(t); },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_footing_defs[r].design_rule, out); }},
    check<fnd, equal_bar_spacing>("Equal Bar Spacing", equal_bar_spacing_help),
    check<fnd, group_design>("Group Design", group_design_help),
    check<fnd, concrete_bearing>("Concrete Bearing", "Check this to do concrete bearing check"),
    check<fnd, force_top_bar>("Force Top Bar", force_top_bar_help),
};

const sheet_definition footing_sheets[] = {
    define_sheet(697, "Footing Geometry  ", "FULLGRID_POPUP_MENU", 851, 0, geometry_columns, rows<fnd>),
    define_sheet(30013, " Pedestal Properties", "FULLGRID_POPUP_MENU", 851, 0, pedestal_columns, rows<running>),
    define_sheet(30010, "Soil Properties", "FULLGRID_POPUP_MENU", 851, 0, soil_columns, rows<fnd>),
    define_sheet(30015, "General Properties", "FULLGRID_POPUP_MENU", 851, 0, general_columns, rows<fnd>),
    define_sheet(685, "Footing Geometry", "FULLGRID_POPUP_MENU", 851, 0, frame_geometry_columns, rows<frame>),
    define_sheet(686, "Footing Pedestal", "FULLGRID_POPUP_MENU", 851, 0, pedestal_columns, rows<running>),
    define_sheet(687, "Footing Soil Properties", "FULLGRID_POPUP_MENU", 851, 0, frame_soil_columns, rows<frame>),
};

} // namespace

const sheet_definition* fnd_footing_sheet(int32_t table_id)
{
    for (const sheet_definition& s : footing_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
