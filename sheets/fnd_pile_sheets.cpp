// "Pile Definitions" and the three pile cap pages of the foundation program ("Pile Cap
// Geometry", "Pile Cap Pedestal Properties", "Pile Cap General Properties"), one row per
// definition.
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "model/pile_cap_geometry.h"
#include "platform/windows.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t D = label_slot_dimensions;
constexpr int32_t F = label_slot_forces;
constexpr int32_t K = label_slot_trans_springs;
constexpr int32_t P = label_slot_area_loads;
constexpr sign_rule positive = sign_rule::positive;
constexpr sign_rule not_negative = sign_rule::not_negative;

int32_t pile_rows() { return fnd_pile_def_count; }
int32_t cap_rows() { return fnd_pilecap_def_count; }

const char* pile_label(int32_t r) { return fnd_pile_defs[r].label; }
const char* cap_label(int32_t r) { return fnd_pilecap_defs[r].label; }

// ---- piles

using pile_number = double pile_def::*;

template <pile_number field>
void pile_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(fnd_pile_defs[r].*field, out);
}

template <pile_number field, sign_rule rule>
void store_pile_number(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (sign_allowed(v, rule, t))
        fnd_pile_defs[r].*field = v;
}

template <pile_number field, sign_rule rule>
constexpr sheet_column pile_number_column(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, pile_text<field>, store_pile_number<field, rule>};
}

bool starts_with_nocase(const char* t, const char* head)
{
    char start[16];
    std::snprintf(start, sizeof start, "%.*s", static_cast<int>(std::strlen(head)), t);
    return compare_nocase(start, head) == 0;
}

template <pile_number field>
void stiffness_text(int32_t r, char* out, int32_t*)
{
    const double v = fnd_pile_defs[r].*field;
    if (v == rigid_stiffness)
        std::snprintf(out, cell_text_size, "RIGID");
    else
        number_cell_text(v, out);
}

// "rigid" in any case stores the rigid value; a number must keep to the rule. A blank entry
// would read as 0, which a tension spring could take: it is refused as no value at all.
template <pile_number field, sign_rule rule>
void store_stiffness(int32_t r, const char* t, int32_t*)
{
    if (starts_with_nocase(t, "RIGID")) {
        fnd_pile_defs[r].*field = rigid_stiffness;
        return;
    }
    if (is_blank_text(t)) {
        set_error_entry_text(t);
        error_id = error_not_positive;
        return;
    }
    const double v = typed_real(t);
    if (sign_allowed(v, rule, t))
        fnd_pile_defs[r].*field = v;
}

template <pile_number field, sign_rule rule>
constexpr sheet_column stiffness_column(const char* header, const char* help)
{
    return {header, 1, K, help, stiffness_text<field>, store_stiffness<field, rule>};
}

using pd = pile_def;

const sheet_column pile_columns[] = {
    {"Label", 3, no_unit, "Label for this set of pile parameters",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_pile_defs[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         char padded[label_size];
         if (accept_label(t, r, fnd_pile_def_count, pile_label, label_width, padded))
             std::memcpy(fnd_pile_defs[r].label, padded, label_size);
     }},
    {"Shape", 4, no_unit, "Pile shape",
     [](int32_t r, char* out, int32_t*) {
         std::snprintf(out, cell_text_size, "%s", fnd_pile_defs[r].shape ? "Square" : "Round");
     },
     [](int32_t r, const char* t, int32_t*) { fnd_pile_defs[r].shape = starts_with_nocase(t, "SQU") ? 1 : 0; },
     [](int32_t r, cell_choices* out) {
         out->items = {"Round", "Square"};
         out->selected = fnd_pile_defs[r].shape ? 1 : 0;
     }},
    pile_number_column<&pd::diameter, positive>("Diameter/Side[%s]", D, "Pile diameter or side dimension"),
    pile_number_column<&pd::embed, not_negative>("Pile Embed[%s]", D, "Embedment depth into pile cap"),
    pile_number_column<&pd::comp_capacity, not_negative>("Comp. Capacity[%s]", F, "Compressive capacity"),
    pile_number_column<&pd::ten_capacity, not_negative>("Ten. Capacity[%s]", F, "Tensile capacity"),
    pile_number_column<&pd::shear_capacity, not_negative>("Shear Capacity[%s]", F, "Shear capacity"),
    stiffness_column<&pd::comp_stiffness, positive>("Comp. Stiffness[%s]", "Axial compression spring constant."),
    stiffness_column<&pd::ten_stiffness, not_negative>("Ten. Stiffness[%s]", "Axial tension spring constant."),
    stiffness_column<&pd::shear_stiffness, positive>("Shear Stiffness[%s]", "Shear spring constant."),
};

// ---- pile caps

using cap_number = double pile_cap_def::*;

template <cap_number field>
void cap_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(fnd_pilecap_defs[r].*field, out);
}

template <cap_number field, sign_rule rule>
void store_cap_number(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (sign_allowed(v, rule, t))
        fnd_pilecap_defs[r].*field = v;
}

template <cap_number field, sign_rule rule>
constexpr sheet_column cap_number_column(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, cap_text<field>, store_cap_number<field, rule>};
}

// A value below `floor` is passed over without a message.
template <cap_number field, int32_t floor_tenths>
void store_cap_at_least(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (v >= floor_tenths / 10.0)
        fnd_pilecap_defs[r].*field = v;
}

// The cap's plan sizes in inches (along local x, along local z) for its definition as it stands.
void cap_sizes(int32_t r, double* along_x, double* along_z)
{
    double tip = 0.0;
    double back = 0.0;
    int32_t corners = 0;
    int32_t piles = 0;
    pile_cap_geometry(r, 0, -1, nullptr, nullptr, along_z, along_x, &tip, &back, &corners, nullptr, nullptr, &piles, 0);
}

bool pedestal_fits(int32_t r, double ped_x, double ped_z)
{
    double along_x = 0.0;
    double along_z = 0.0;
    cap_sizes(r, &along_x, &along_z);
    return ped_x * section_dimension_factor <= along_x && ped_z * section_dimension_factor <= along_z;
}

void overhang_message()
{
    MessageBox(main_window, "This Value will Cause the Pedestal to Hang over the Edge of the Pile Cap.", "Error",
               MB_OK | MB_ICONSTOP);
}

// Spacing and edge distance size the cap: a cap that no longer holds its pedestal keeps the old value.
template <cap_number field>
void store_cap_size(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, positive, t))
        return;
    pile_cap_def& c = fnd_pilecap_defs[r];
    const double old = c.*field;
    c.*field = v;
    if (!pedestal_fits(r, c.ped_x, c.ped_z)) {
        c.*field = old;
        overhang_message();
    }
}

// A pedestal wider than its cap is refused; the cap is sized before the change.
template <cap_number field>
void store_pedestal_side(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, positive, t))
        return;
    pile_cap_def& c = fnd_pilecap_defs[r];
    const bool along_x = field == &pile_cap_def::ped_x;
    if (!pedestal_fits(r, along_x ? v : 0.0, along_x ? 0.0 : v)) {
        overhang_message();
        return;
    }
    c.*field = v;
}

// "n Piles" padded to a label's width, as the list offers it.
void pile_count_text(int32_t arrangement, char* out)
{
    char text[label_size];
    std::snprintf(text, sizeof text, "%d Piles", arrangement + 2);
    std::snprintf(out, cell_text_size, "%-*s", label_width, text);
}

const sheet_column cap_label_column = {
    "Label", 3, no_unit, "Label for this set of pile cap parameters",
    [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_pilecap_defs[r].label, label_width, out, name); },
    [](int32_t r, const char* t, int32_t*) {
        char padded[label_size];
        if (!accept_label(t, r, fnd_pilecap_def_count, cap_label, label_width, padded))
            return;
        // A support names caps and piles from one list, so a cap may not take a pile's label.
        if (find_row_by_label(t, fnd_pile_def_count, pile_label, label_width) >= 0) {
            set_error_entry_text(t);
            error_id = error_label_used;
            return;
        }
        std::memcpy(fnd_pilecap_defs[r].label, padded, label_size);
    }};

using cd = pile_cap_def;

const sheet_column cap_geometry_columns[] = {
    cap_label_column,
    {"Pile Spacing Factor", 1, no_unit,
     "This factor multiplied by the diameter/side dimension of pile gives the center to center spacing of piles",
     cap_text<&cd::pile_spacing_factor>, store_cap_size<&cd::pile_spacing_factor>},
    {"Edge Distance[%s]", 1, D, "Distance from the center of pile to the edge of pile cap",
     cap_text<&cd::edge_distance>, store_cap_size<&cd::edge_distance>},
    {"Pile Definition", 4, no_unit, "Pile definition",
     [](int32_t r, char* out, int32_t* name) {
         const int32_t pile = fnd_pilecap_defs[r].pile_def;
         if (pile >= 0 && pile < fnd_pile_def_count)
             label_cell_text(fnd_pile_defs[pile].label, label_width, out, name);
         else
             out[0] = '\0';
     },
     [](int32_t r, const char* t, int32_t*) {
         const int32_t found = find_row_by_label(t, fnd_pile_def_count, pile_label, label_width);
         if (found >= 0)
             fnd_pilecap_defs[r].pile_def = found;
     },
     [](int32_t r, cell_choices* out) {
         for (int32_t p = 0; p < fnd_pile_def_count; ++p) {
             char text[cell_text_size];
             int32_t name = 0;
             label_cell_text(fnd_pile_defs[p].label, label_width, text, &name);
             out->items.emplace_back(text);
         }
         out->selected = fnd_pilecap_defs[r].pile_def;
     }},
    {"Number of Piles", 4, no_unit, "Number of piles",
     [](int32_t r, char* out, int32_t*) { pile_count_text(fnd_pilecap_defs[r].pile_count, out); },
     [](int32_t r, const char* t, int32_t*) {
         char typed[label_size];
         set_padded_text(typed, t, label_width);
         pad_text(typed, label_width);
         for (int32_t a = 0; a < pile_pattern_count; ++a) {
             char text[cell_text_size];
             pile_count_text(a, text);
             if (std::strncmp(text, typed, label_width) == 0) {
                 fnd_pilecap_defs[r].pile_count = a;
                 return;
             }
         }
     },
     [](int32_t r, cell_choices* out) {
         for (int32_t a = 0; a < pile_pattern_count; ++a) {
             char text[cell_text_size];
             pile_count_text(a, text);
             out->items.emplace_back(text);
         }
         out->selected = fnd_pilecap_defs[r].pile_count;
     }},
    cap_number_column<&cd::thickness, positive>("Cap Thickness[%s]", D, "Pile cap thickness"),
    {"Pile Location Tol[%s]", 1, D, "Pile location tolerance", cap_text<&cd::location_tolerance>,
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         if (v >= 0.0)
             fnd_pilecap_defs[r].location_tolerance = v;
     }},
    {"Axial Cap. Red. Factor", 1, no_unit, "Pile axial capacity group reduction factor",
     cap_text<&cd::axial_reduction>, store_cap_at_least<&cd::axial_reduction, 10>},
    {"Shear Cap. Red. Factor", 1, no_unit, "Pile shear capacity group reduction factor",
     cap_text<&cd::shear_reduction>, store_cap_at_least<&cd::shear_reduction, 10>},
};

const sheet_column cap_pedestal_columns[] = {
    cap_label_column,
    {"x dim[%s]", 1, D, "Pedestal cross section dimension in the local x direction (width)", cap_text<&cd::ped_x>,
     store_pedestal_side<&cd::ped_x>},
    {"z dim[%s]", 1, D, "Pedestal cross section dimension in the local z direction (length)", cap_text<&cd::ped_z>,
     store_pedestal_side<&cd::ped_z>},
    cap_number_column<&cd::ped_height, not_negative>("Height[%s]", D, "Pedestal height (above the cap)"),
};

const sheet_column cap_general_columns[] = {
    cap_label_column,
    {"Min Steel Ratio", 1, no_unit, "Minimum steel reinforcement ratio", cap_text<&cd::min_steel_ratio>,
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         pile_cap_def& c = fnd_pilecap_defs[r];
         if (!sign_allowed(v, not_negative, t))
             return;
         if (v > c.max_steel_ratio) {
             error_id = error_max_below_min;
             return;
         }
         // A ratio below 0.0018 is passed over without a message.
         if (v >= 0.0018)
             c.min_steel_ratio = v;
     }},
    {"Max Steel Ratio", 1, no_unit, "Maximum steel reinforcement ratio", cap_text<&cd::max_steel_ratio>,
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         pile_cap_def& c = fnd_pilecap_defs[r];
         if (!sign_allowed(v, not_negative, t))
             return;
         if (v < c.min_steel_ratio) {
             error_id = error_max_below_min;
             return;
         }
         c.max_steel_ratio = v;
     }},
    {"Material", 4, no_unit, "Pile cap material",
     [](int32_t r, char* out, int32_t* name) {
         material_cell_text(fnd_pilecap_defs[r].material, material_concrete, out, name);
     },
     [](int32_t r, const char* t, int32_t*) {
         // Caps are concrete: another family's index would name some other concrete material.
         store_material_of_type(&fnd_pilecap_defs[r].material, material_concrete, t);
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_pilecap_defs[r].material, out); }},
    {"Design Rules", 4, no_unit, "Design rules that will control the design of the pile cap reinforcement",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_pilecap_defs[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) { fnd_pilecap_defs[r].design_rule = typed_design_rule(t); },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_pilecap_defs[r].design_rule, out); }},
    cap_number_column<&cd::overburden, not_negative>("Overburden[%s]", P,
                                                      "Soil overburden, the weight of the soil on top of the pile cap"),
};

const sheet_definition pile_sheets[] = {
    define_sheet(30016, "Pile Definitions", "FULLGRID_POPUP_MENU", 851, 0, pile_columns, pile_rows),
    define_sheet(30018, "Pile Cap Geometry", "FULLGRID_POPUP_MENU", 851, 0, cap_geometry_columns, cap_rows),
    define_sheet(30019, "Pile Cap Pedestal Properties", "FULLGRID_POPUP_MENU", 851, 0, cap_pedestal_columns,
                 cap_rows),
    define_sheet(30017, "Pile Cap General Properties", "FULLGRID_POPUP_MENU", 851, 0, cap_general_columns, cap_rows),
};

} // namespace

const sheet_definition* fnd_pile_sheet(int32_t table_id)
{
    for (const sheet_definition& s : pile_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
