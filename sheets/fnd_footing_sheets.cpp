// The footing definition pages of the foundation program: "Footing Geometry  ", " Pedestal
// Properties", "Soil Properties" and "General Properties", one row per footing definition.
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

// The check-box options of the record.
int32_t& force_square(footing_def& d) { return d.option_a; }
int32_t& equal_bar_spacing(footing_def& d) { return d.options_b[0]; }
int32_t& force_top_bar(footing_def& d) { return d.options_b[3]; }
int32_t& group_design(footing_def& d) { return d.option_d; }
int32_t& concrete_bearing(footing_def& d) { return d.option_e; }

int32_t footing_rows() { return fnd_footing_def_count; }

// Footing results depend on every field but the label and the design rule.
void store(double& field, double v)
{
    close_report_windows();
    field = v;
}

template <number_field field>
void number_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(fnd_footing_defs[r].*field, out);
}

template <number_field field, sign_rule rule, bool refresh = true>
void store_number(int32_t r, const char* t, int32_t* repaint)
{
    const double v = typed_real(t);
    if (sign_allowed(v, rule, t)) {
        store(fnd_footing_defs[r].*field, v);
        if (!refresh)
            *repaint = 0;
    }
}

// A maximum below its minimum (or a minimum above its maximum) leaves no size to choose.
template <number_field field, number_field other, bool is_max>
void store_limit(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::positive, t))
        return;
    const double o = fnd_footing_defs[r].*other;
    if (is_max ? v < o : v > o) {
        error_id = error_max_below_min;
        return;
    }
    store(fnd_footing_defs[r].*field, v);
}

template <flag_field field>
void flag_text(int32_t r, char* out, int32_t*)
{
    std::snprintf(out, cell_text_size, "%d", field(fnd_footing_defs[r]) ? 1 : 0);
}

template <flag_field field>
void store_flag(int32_t r, const char* t, int32_t*)
{
    close_report_windows();
    field(fnd_footing_defs[r]) = typed_whole(t) ? 1 : 0;
}

template <number_field field, sign_rule rule>
constexpr sheet_column number(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<field>, store_number<field, rule>};
}

// A column whose accepted value leaves the other open windows as they are.
template <number_field field, sign_rule rule>
constexpr sheet_column quiet_number(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<field>, store_number<field, rule, false>};
}

template <number_field field, number_field other, bool is_max>
constexpr sheet_column limit(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, number_text<field>, store_limit<field, other, is_max>};
}

template <flag_field field>
constexpr sheet_column check(const char* header, const char* help)
{
    return {header, 6, no_unit, help, flag_text<field>, store_flag<field>};
}

constexpr sheet_column label_column = {
    "Label", 3, no_unit, "Label for this set of footing parameters",
    [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_footing_defs[r].label, label_width, out, name); },
    [](int32_t r, const char* t, int32_t*) {
        char padded[label_size];
        if (accept_label(t, r, fnd_footing_def_count, [](int32_t k) -> const char* { return fnd_footing_defs[k].label; },
                         label_width, padded))
            std::memcpy(fnd_footing_defs[r].label, padded, label_size);
    }};

constexpr int32_t L = label_slot_lengths;
constexpr int32_t D = label_slot_dimensions;
constexpr sign_rule positive = sign_rule::positive;
constexpr sign_rule not_negative = sign_rule::not_negative;
constexpr sign_rule any = sign_rule::any;
using fd = footing_def;

const sheet_column geometry_columns[] = {
    label_column,
    limit<&fd::max_length, &fd::min_length, true>(
        "Max Length[%s]", L, "Maximum length allowed when sizing footings based on this set of parameters"),
    limit<&fd::min_length, &fd::max_length, false>(
        "Min Length[%s]", L, "Minimum length allowed when sizing footings based on this set of parameters"),
    limit<&fd::max_width, &fd::min_width, true>(
        "Max Width[%s]", L, "Maximum width allowed when sizing footings based on this set of parameters"),
    limit<&fd::min_width, &fd::max_width, false>(
        "Min Width[%s]", L, "Minimum width allowed when sizing footings based on this set of parameters"),
    number<&fd::lw_increment, not_negative>("L/W Increment[%s]", L,
                                            "Increment for changing length and width when sizing the footings"),
    limit<&fd::max_thickness, &fd::min_thickness, true>(
        "Max Thickness[%s]", D, "Maximum thickness allowed when sizing footings based on this set of parameters"),
    limit<&fd::min_thickness, &fd::max_thickness, false>(
        "Min Thickness[%s]", D, "Minimum thickness allowed when sizing footings based on this set of parameters"),
    number<&fd::thick_increment, not_negative>("Thick Increment[%s]", D,
                                               "Increment for changing the thickness when sizing the footings"),
    check<force_square>("Force Square", "Check this to require that the footing design be square (length = width)"),
};

const sheet_column pedestal_columns[] = {
    label_column,
    number<&fd::ped_x, positive>("x dim[%s]", D, "Pedestal cross section dimension in the local x direction (width)"),
    number<&fd::ped_z, positive>("z dim[%s]", D, "Pedestal cross section dimension in the local z direction (length)"),
    number<&fd::ped_height, not_negative>("Height[%s]", D, "Pedestal height (above the footing)"),
    {"e/BL", 4, no_unit, "Select if pedestal eccentricity (if applicable) is based on ex,ez or BLX,BLZ",
     [](int32_t r, char* out, int32_t*) {
         std::snprintf(out, cell_text_size, "%s", fnd_footing_defs[r].use_bl ? "Use BLx,BLz" : "Use ex,ez");
     },
     [](int32_t r, const char* t, int32_t*) {
         char head[6];
         std::snprintf(head, sizeof head, "%s", t);
         close_report_windows();
         fnd_footing_defs[r].use_bl = compare_nocase(head, "Use B") == 0 ? 1 : 0;
     },
     [](int32_t r, cell_choices* out) {
         out->items = {"Use ex,ez", "Use BLx,BLz"};
         out->selected = fnd_footing_defs[r].use_bl ? 1 : 0;
     }},
    number<&fd::ecc_x, any>("ex[%s]", D, "Pedestal eccentricity in the local x direction (width)"),
    number<&fd::ecc_z, any>("ez[%s]", D, "Pedestal eccentricity in the local z direction (length)"),
    number<&fd::bl_x, any>("BLx[%s]", L, "Distance from pedestal to a boundary line in the local x direction (width)"),
    number<&fd::bl_z, any>("BLz[%s]", L, "Distance from pedestal to a boundary line in the local z direction (length)"),
};

const sheet_column soil_columns[] = {
    label_column,
    quiet_number<&fd::overburden, not_negative>("Overburden[%s]", label_slot_area_loads,
                                                "Soil overburden, the weight of the soil on top of the footing"),
    quiet_number<&fd::passive, not_negative>("Passive[%s]", label_slot_forces,
                                             "Passive soil resistance to sliding"),
    quiet_number<&fd::friction_coeff, not_negative>("Friction Coefficient", no_unit,
                                                    "Coefficient of friction for sliding check"),
};

const sheet_column general_columns[] = {
    label_column,
    {"Min Steel Ratio", 1, no_unit, "Minimum steel reinforcement ratio", number_text<&fd::min_steel_ratio>,
     [](int32_t r, const char* t, int32_t* repaint) {
         const double v = typed_real(t);
         *repaint = 0;
         // A ratio below 0.0014 is passed over without a message.
         if (sign_allowed(v, not_negative, t) && v >= 0.0014)
             store(fnd_footing_defs[r].min_steel_ratio, v);
     }},
    quiet_number<&fd::max_steel_ratio, not_negative>("Max Steel Ratio", no_unit, "Maximum steel reinforcement ratio"),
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
         if (index >= 0 && type == material_concrete) {
             close_report_windows();
             fnd_footing_defs[r].material = index;
         }
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_footing_defs[r].material, out); }},
    {"Design Rules", 4, no_unit, "Design Rules that will control redesign of the footing",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_footing_defs[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) { fnd_footing_defs[r].design_rule = typed_design_rule(t); },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_footing_defs[r].design_rule, out); }},
    check<equal_bar_spacing>("Equal Bar Spacing", "Check here for no banded reinforcing, tightest spacing calculated "
                                                   "per design code will be used throughout the footing"),
    check<group_design>("Group Design", "Check this to group the footing design in current foundation definition"),
    check<concrete_bearing>("Concrete Bearing", "Check this to do concrete bearing check"),
    check<force_top_bar>("Force Top Bar", "Check this to place top bar to satisfy minimum bar requirement"),
};

const sheet_definition footing_sheets[] = {
    define_sheet(697, "Footing Geometry  ", "FULLGRID_POPUP_MENU", 851, 0, geometry_columns, footing_rows),
    define_sheet(30013, " Pedestal Properties", "FULLGRID_POPUP_MENU", 851, 0, pedestal_columns, footing_rows),
    define_sheet(30010, "Soil Properties", "FULLGRID_POPUP_MENU", 851, 0, soil_columns, footing_rows),
    define_sheet(30015, "General Properties", "FULLGRID_POPUP_MENU", 851, 0, general_columns, footing_rows),
};

} // namespace

const sheet_definition* fnd_footing_sheet(int32_t table_id)
{
    for (const sheet_definition& s : footing_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
