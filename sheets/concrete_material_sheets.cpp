// The concrete material sheets: "Concrete Properties  " (30011), the foundation program's only
// material sheet, and "Concrete Properties" (533), the concrete tab of the frame and floor
// programs' materials. One row per concrete material; both keep the same columns and rules.
#include <cstdio>
#include <cstring>

#include "analysis/dynamic_results.h"
#include "analysis/fnd_kept_system.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "design/concrete_code.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "results/solution_flags.h"
#include "settings/global_params.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t error_bad_poisson = 1012;

// 115 lb per cubic foot in kips per cubic inch: lighter concrete is lightweight.
constexpr double lightweight_density = 0.00006655092592592593;
constexpr double most_flexural_fy = 80.0;  // ksi

int32_t material_rows() { return mat_conc_count; }
concrete_material& row_of(int32_t r) { return mat_conc_data[r]; }

// The code whose rules the sheet follows: the foundation program keeps its own.
template <bool frame>
int32_t code_of_sheet()
{
    return frame ? concrete_code : global_params.fnd_concrete_code;
}

// The largest shear steel Fy (ksi) the code allows, or 0 for no cap.
double shear_fy_cap(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 12: case 16: case 10: return 60.0;
    case 4: return 66.718;
    case 6: case 14: case 9: return 72.52;
    case 7: return 60.192;
    case 15: return 60.91635;
    }
    return 0.0;
}

// E, G and nu change the stiffness; they and the density change the mass.
void stiffness_changed()
{
    stiffness_decomposed = 0;
}
void mass_changed()
{
    if (dynamic_results_present)
        clear_dynamic_results(0);
}

using field = double concrete_material::*;

template <field f>
void number_text(int32_t r, char* out, int32_t*)
{
    number_cell_text(row_of(r).*f, out);
}

// A modulus of 0 or less is left to the program and shows empty.
template <field f>
void modulus_text(int32_t r, char* out, int32_t*)
{
    const double v = row_of(r).*f;
    if (v <= 0.0)
        out[0] = '\0';
    else
        number_cell_text(v, out);
}

// Columns 1 to 7 leave the other windows as they are.
template <field f, bool stiffness, bool mass>
void store_not_negative(int32_t r, const char* t, int32_t* repaint)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::not_negative, t))
        return;
    row_of(r).*f = v;
    if (stiffness)
        stiffness_changed();
    if (mass)
        mass_changed();
    *repaint = 0;
}

void store_label(int32_t r, const char* t, int32_t*)
{
    char padded[label_size];
    set_padded_text(padded, t, label_width);
    pad_text(padded, label_width);
    if (is_blank_text(padded)) {
        error_id = error_blank_label;
        return;
    }
    int32_t index = -1;
    int32_t type = -1;
    find_material(t, &index, &type);
    // Its own label again, in whatever case, changes nothing.
    if (type == material_concrete && index == r)
        return;
    // Members name a material by family and row, but the lists and files name it by label
    // across all families.
    if (index >= 0) {
        set_error_entry_text(t);
        error_id = error_label_used;
        return;
    }
    std::memcpy(row_of(r).label, padded, label_size);
}

void store_shear_modulus(int32_t r, const char* t, int32_t* repaint)
{
    const double g = typed_real(t);
    if (!sign_allowed(g, sign_rule::not_negative, t))
        return;
    concrete_material& m = row_of(r);
    m.shear_modulus = g;
    stiffness_changed();
    mass_changed();
    *repaint = 0;
    if (g <= 0.0)
        return;
    // A G that does not go with E and nu is kept (the material may be anisotropic), with a notice.
    const double implied = m.elastic_modulus / (2.0 * g) - 1.0;
    if (m.poisson > 1.001 * implied || m.poisson < 0.999 * implied) {
        set_error_entry_text(t);
        error_id = notice_shear_modulus_mismatch;
    }
}

void store_poisson(int32_t r, const char* t, int32_t* repaint)
{
    const double v = typed_real(t);
    if (!(v >= 0.0 && v <= 0.500001)) {
        set_error_entry_text(t);
        error_id = error_bad_poisson;
        return;
    }
    row_of(r).poisson = v;
    stiffness_changed();
    mass_changed();
    *repaint = 0;
}

void store_lambda(int32_t r, const char* t, int32_t* repaint)
{
    concrete_material& m = row_of(r);
    *repaint = 0;
    if (is_blank_text(t)) {
        m.lambda = m.weight_density * unit_factor_or_one(factor_slot_weight_densities) <= lightweight_density ? 0.75 : 1.0;
        return;
    }
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::positive, t))
        return;
    m.lambda = v > 1.0 ? 1.0 : v;
}

void store_flexural_fy(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::positive, t))
        return;
    const double factor = unit_factor_or_one(factor_slot_stresses);
    row_of(r).fy_flexure = v * factor > most_flexural_fy ? most_flexural_fy / factor : v;
}

template <bool frame>
void store_shear_fy(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!sign_allowed(v, sign_rule::positive, t))
        return;
    const double factor = unit_factor_or_one(factor_slot_stresses);
    const double cap = shear_fy_cap(code_of_sheet<frame>());
    row_of(r).fy_shear = cap > 0.0 && v * factor > cap ? cap / factor : v;
}

// The strength is named after the code: fcu for the British code, fck for the European ones.
template <bool frame>
const char* fc_header()
{
    const int32_t code = code_of_sheet<frame>();
    if (code == 4)
        return "fcu[%s]";
    if (code == 5 || code == 7 || (frame && code == 13))
        return "fck[%s]";
    return "f'c[%s]";
}

// The thermal coefficient is per 10^5 degrees; the strength's help names the material strength
// unit although its header takes the stress unit.
const char* thermal_unit()
{
    static char text[40];
    std::snprintf(text, sizeof text, "1/1E5%s", units_labels[label_slot_temperatures]);
    return text;
}
const char* strength_unit() { return units_labels[label_slot_material_strengths]; }

template <bool frame>
struct material_page {
    static constexpr sheet_column columns[] = {
        {"Label", 3, no_unit, "Enter a label for this material set",
         [](int32_t r, char* out, int32_t* name) { label_cell_text(row_of(r).label, label_width, out, name); },
         store_label},
        {"E [%s]", 1, label_slot_material_strengths, "Elastic Modulus (Leave Blank To Have Program Calculate It)",
         modulus_text<&concrete_material::elastic_modulus>,
         store_not_negative<&concrete_material::elastic_modulus, true, true>},
        {"G [%s]", 1, label_slot_material_strengths, "Shear Modulus (Leave Blank To Have Program Calculate It)",
         modulus_text<&concrete_material::shear_modulus>, store_shear_modulus},
        {"Nu", 1, no_unit, "Poisson's Ratio", number_text<&concrete_material::poisson>, store_poisson},
        {"Therm (\\1E5 %s)", 1, label_slot_temperatures, "Coefficient of Thermal Expansion",
         number_text<&concrete_material::thermal_coeff>,
         store_not_negative<&concrete_material::thermal_coeff, false, false>, nullptr, no_unit, nullptr, nullptr,
         nullptr, nullptr, thermal_unit},
        {"Density[%s]", 1, label_slot_weight_densities, "Weight Density",
         number_text<&concrete_material::weight_density>,
         store_not_negative<&concrete_material::weight_density, false, true>},
        {"f'c[%s]", 1, label_slot_stresses, "Yield Stress", number_text<&concrete_material::fc>,
         store_not_negative<&concrete_material::fc, false, false>, nullptr, no_unit, nullptr, nullptr, nullptr,
         fc_header<frame>, strength_unit},
        {"Lambda", 1, no_unit,
         "Lightweight concrete modification factor (used for ACI 318-08/11 and CSA A23.3-04 only)",
         number_text<&concrete_material::lambda>, store_lambda},
        {"Flex Steel[%s]", 1, label_slot_stresses,
         frame ? "Flexure Steel Fy for Members; Vertical bar Fy for Walls" : "Flexure Steel Fy",
         number_text<&concrete_material::fy_flexure>, store_flexural_fy},
        {"Shear Steel[%s]", 1, label_slot_stresses,
         frame ? "Shear Steel Fy for Members; Horizontal bar Fy for Walls" : "Shear steel Fy",
         number_text<&concrete_material::fy_shear>, store_shear_fy<frame>},
    };
};

const sheet_definition material_sheets[] = {
    define_sheet(30011, "Concrete Properties  ", "FULLGRID_POPUP_MENU", 851, -1, material_page<false>::columns,
                 material_rows),
    define_sheet(533, "Concrete Properties", "FULLGRID_POPUP_MENU", 851, -1, material_page<true>::columns,
                 material_rows),
};

} // namespace

const sheet_definition* concrete_material_sheet(int32_t table_id)
{
    for (const sheet_definition& s : material_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
