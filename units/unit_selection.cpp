#include "units/unit_selection.h"

#include <cstring>

#include "units/unit_factors.h"
#include "units/unit_labels.h"

// Starts as the kip-inch set, which matches the starting factors and labels.
unit_selection units_selection = {0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 2, 0, 0};
int32_t old_units_selection[unit_kind_count] = {1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 2, 0, 0};
int32_t display_fractions = 0;

int32_t& unit_choice_of(unit_selection& selection, int32_t kind)
{
    static int32_t unit_selection::* const fields[unit_kind_count + 1] = {
        &unit_selection::consistent_units,   &unit_selection::lengths,
        &unit_selection::dimensions,         &unit_selection::material_strengths,
        &unit_selection::weight_densities,   &unit_selection::trans_spring_forces,
        &unit_selection::rot_spring_forces,  &unit_selection::temperatures,
        &unit_selection::forces,             &unit_selection::linear_forces,
        &unit_selection::moments,            &unit_selection::area_loads,
        &unit_selection::deflections,        &unit_selection::stresses,
    };
    return selection.*fields[kind];
}

static void copy_label(char* target, const char* text)
{
    std::strncpy(target, text, unit_label_size - 1);
    target[unit_label_size - 1] = '\0';
}

void refresh_unit_labels()
{
    if (units_selection.consistent_units != 0)
        set_default_units();
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind) {
        const unit_choice* choice = find_unit_choice(kind, unit_choice_of(units_selection, kind));
        if (!choice)
            continue;
        copy_label(units_labels[unit_label_slot_of(kind)], choice->label);
        const int32_t slot = unit_factor_slot_of(kind);
        if (slot >= 0)
            units_factors[slot] = choice->factor;
        if (choice->weight_label)
            copy_label(density_weight_label, choice->weight_label);
    }
}

void set_default_units()
{
    units_selection = unit_selection{};
    units_selection.lengths = 1;             // inches
    units_selection.dimensions = 0;          // inches
    units_selection.material_strengths = 0;  // ksi
    units_selection.weight_densities = 1;    // k/in^3
    units_selection.trans_spring_forces = 0; // k/in
    units_selection.rot_spring_forces = 1;   // k-in/rad
    units_selection.temperatures = 0;        // Fahrenheit
    units_selection.forces = 0;              // kips
    units_selection.linear_forces = 1;       // kips/in
    units_selection.moments = 1;             // kip-in
    units_selection.area_loads = 2;          // ksi
    units_selection.deflections = 0;         // inches
    units_selection.stresses = 0;            // ksi
}
