#include "units/unit_choices.h"

// The metric factors follow from 39.37 in per metre, 0.2248099 kip per kN, 2.204623 kip per metric
// ton and 0.002204623 kip per kg, except the metric spring factors and the mt/cm^3 and mt/mm^3
// densities, which are stored constants that differ in the sixth or seventh digit and are kept
// as they are so that existing models convert the same way.

namespace {

struct choice_table {
    const unit_choice* rows;
    int32_t count;
};

const unit_choice length_choices[] = {
    {"feet", "ft", 12.0, nullptr},
    {"inches", "in", 1.0, nullptr},
    {"meters", "m", 39.37, nullptr},
    {"centimeters", "cm", 0.3937, nullptr},
    {"millimeters", "mm", 0.03937, nullptr},
};

// Dimensions and deflections share this list.
const unit_choice small_length_choices[] = {
    {"inches", "in", 1.0, nullptr},
    {"centimeters", "cm", 0.3937, nullptr},
    {"millimeters", "mm", 0.03937, nullptr},
};

const unit_choice strength_choices[] = {
    {"ksi", "ksi", 1.0, nullptr},
    {"psi", "psi", 0.001, nullptr},
    {"MPa", "MPa", 0.1450389352391608, nullptr},
    {"kPa", "kPa", 0.0001450389352391608, nullptr},
    {"kg/mm^2", "kg/mm^2", 1.42233457468, nullptr},
};

const unit_choice density_choices[] = {
    {"k/ft^3", "k/ft^3", 1.0 / 1728.0, "k"},
    {"k/in^3", "k/in^3", 1.0, "k"},
    {"lb/ft^3", "lb/ft^3", 1.0 / 1728000.0, "lb"},
    {"lb/in^3", "lb/in^3", 0.001, "lb"},
    {"mt/m^3", "mt/m^3", 3.612751496152825e-05, "mt"},
    {"mt/cm^3", "mt/cm^3", 36.12729819687201, "mt"},
    {"mt/mm^3", "mt/mm^3", 36127.298196872, "mt"},
    {"kg/m^3", "kg/m^3", 3.6127514961528245e-08, "kg"},
    {"kg/cm^3", "kg/cm^3", 0.036127514961528245, "kg"},
    {"kg/mm^3", "kg/mm^3", 36.12751496152825, "kg"},
};

const unit_choice trans_spring_choices[] = {
    {"k/in", "k/in", 1.0, nullptr},
    {"lb/in", "lb/in", 0.001, nullptr},
    {"kN/cm", "kN/cm", 0.571017146, nullptr},
    {"kN/mm", "kN/mm", 5.71017146, nullptr},
    {"N/cm", "N/cm", 0.000571017146, nullptr},
    {"N/mm", "N/mm", 0.00571017146, nullptr},
    {"mt/cm", "mt/cm", 5.59974242, nullptr},
    {"mt/mm", "mt/mm", 55.9974242, nullptr},
    {"kg/cm", "kg/cm", 0.00559974242, nullptr},
    {"kg/mm", "kg/mm", 0.0559974242, nullptr},
};

const unit_choice rot_spring_choices[] = {
    {"k-ft/rad", "k-ft/rad", 12.0, nullptr},
    {"k-in/rad", "k-in/rad", 1.0, nullptr},
    {"kN-m/rad", "kN-m/rad", 8.850765763, nullptr},
    {"kN-cm/rad", "kN-cm/rad", 0.08850765763, nullptr},
    {"kN-mm/rad", "kN-mm/rad", 0.008850765763, nullptr},
    {"mt-m/rad", "mt-m/rad", 86.79600751, nullptr},
    {"mt-cm/rad", "mt-cm/rad", 0.8679600751, nullptr},
    {"mt-mm/rad", "mt-mm/rad", 0.08679600751, nullptr},
};

// Temperatures convert by an offset, not a factor.
const unit_choice temperature_choices[] = {
    {"Fahrenheit", "F", 0.0, nullptr},
    {"Celsius", "C", 0.0, nullptr},
};

const unit_choice force_choices[] = {
    {"kips", "k", 1.0, nullptr},
    {"lbs", "lb", 0.001, nullptr},
    {"kN", "kN", 0.2248099, nullptr},
    {"N", "N", 0.0002248099, nullptr},
    {"mt", "mt", 2.204623, nullptr},
    {"kg", "kg", 0.002204623, nullptr},
};

const unit_choice linear_force_choices[] = {
    {"kips/ft", "k/ft", 1.0 / 12.0, nullptr},
    {"kips/in", "k/in", 1.0, nullptr},
    {"lbs/ft", "lb/ft", 1.0 / 12000.0, nullptr},
    {"lbs/in", "lb/in", 0.001, nullptr},
    {"kN/m", "kN/m", 0.0057101828803657615, nullptr},
    {"kN/cm", "kN/cm", 0.5710182880365761, nullptr},
    {"kN/mm", "kN/mm", 5.710182880365761, nullptr},
    {"N/m", "N/m", 5.710182880365761e-06, nullptr},
    {"N/cm", "N/cm", 0.0005710182880365761, nullptr},
    {"N/mm", "N/mm", 0.0057101828803657615, nullptr},
    {"mt/m", "mt/m", 0.055997536195072396, nullptr},
    {"mt/cm", "mt/cm", 5.59975361950724, nullptr},
    {"mt/mm", "mt/mm", 55.9975361950724, nullptr},
    {"kg/m", "kg/m", 5.59975361950724e-05, nullptr},
    {"kg/cm", "kg/cm", 0.00559975361950724, nullptr},
    {"kg/mm", "kg/mm", 0.0559975361950724, nullptr},
};

const unit_choice moment_choices[] = {
    {"kip-ft", "k-ft", 12.0, nullptr},
    {"kip-in", "k-in", 1.0, nullptr},
    {"lb-ft", "lb-ft", 0.012, nullptr},
    {"lb-in", "lb-in", 0.001, nullptr},
    {"kN-m", "kN-m", 8.850765763, nullptr},
    {"kN-cm", "kN-cm", 0.08850765763, nullptr},
    {"kN-mm", "kN-mm", 0.008850765763, nullptr},
    {"N-m", "N-m", 0.008850765763, nullptr},
    {"N-cm", "N-cm", 8.850765763e-05, nullptr},
    {"N-mm", "N-mm", 8.850765763e-06, nullptr},
    {"mt-m", "mt-m", 86.79600751, nullptr},
    {"mt-cm", "mt-cm", 0.8679600751, nullptr},
    {"mt-mm", "mt-mm", 0.08679600751, nullptr},
    {"kg-m", "kg-m", 0.08679600751, nullptr},
    {"kg-cm", "kg-cm", 0.0008679600751, nullptr},
    {"kg-mm", "kg-mm", 8.679600751e-05, nullptr},
};

const unit_choice area_load_choices[] = {
    {"ksf", "ksf", 1.0 / 144.0, nullptr},
    {"psf", "psf", 1.0 / 144000.0, nullptr},
    {"ksi", "ksi", 1.0, nullptr},
    {"psi", "psi", 0.001, nullptr},
    {"MPa", "MPa", 0.1450389352391608, nullptr},
    {"kPa", "kPa", 0.0001450389352391608, nullptr},
    {"Pa", "Pa", 1.450389352391608e-07, nullptr},
    {"mt/m^2", "mt/m^2", 0.00142233457468, nullptr},
    {"kg/m^2", "kg/m^2", 1.42233457468e-06, nullptr},
    {"kg/mm^2", "kg/mm^2", 1.42233457468, nullptr},
};

const unit_choice stress_choices[] = {
    {"ksi", "ksi", 1.0, nullptr},
    {"psi", "psi", 0.001, nullptr},
    {"MPa", "MPa", 0.1450389352391608, nullptr},
    {"kPa", "kPa", 0.0001450389352391608, nullptr},
    {"Pa", "Pa", 1.450389352391608e-07, nullptr},
    {"kg/mm^2", "kg/mm^2", 1.42233457468, nullptr},
};

template <int32_t N>
constexpr choice_table table_of(const unit_choice (&rows)[N])
{
    return {rows, N};
}

// Indexed by kind number; entry 0 stands for consistent_units, which is no kind.
const choice_table kind_tables[unit_kind_count + 1] = {
    {nullptr, 0},
    table_of(length_choices),
    table_of(small_length_choices),
    table_of(strength_choices),
    table_of(density_choices),
    table_of(trans_spring_choices),
    table_of(rot_spring_choices),
    table_of(temperature_choices),
    table_of(force_choices),
    table_of(linear_force_choices),
    table_of(moment_choices),
    table_of(area_load_choices),
    table_of(small_length_choices),
    table_of(stress_choices),
};

const int32_t factor_slots[unit_kind_count + 1] = {
    -1,
    factor_slot_lengths,
    factor_slot_dimensions,
    factor_slot_material_strengths,
    factor_slot_weight_densities,
    factor_slot_trans_springs,
    factor_slot_rot_springs,
    -1,
    factor_slot_forces,
    factor_slot_linear_forces,
    factor_slot_moments,
    factor_slot_area_loads,
    factor_slot_deflections,
    factor_slot_stresses,
};

const int32_t label_slots[unit_kind_count + 1] = {
    -1,
    label_slot_lengths,
    label_slot_dimensions,
    label_slot_material_strengths,
    label_slot_weight_densities,
    label_slot_trans_springs,
    label_slot_rot_springs,
    label_slot_temperatures,
    label_slot_forces,
    label_slot_linear_forces,
    label_slot_moments,
    label_slot_area_loads,
    label_slot_deflections,
    label_slot_stresses,
};

bool is_kind(int32_t kind) { return kind >= 1 && kind <= unit_kind_count; }

}  // namespace

int32_t unit_choice_count(int32_t kind) { return is_kind(kind) ? kind_tables[kind].count : 0; }

const unit_choice* find_unit_choice(int32_t kind, int32_t choice)
{
    if (!is_kind(kind) || choice < 0 || choice >= kind_tables[kind].count)
        return nullptr;
    return &kind_tables[kind].rows[choice];
}

int32_t unit_factor_slot_of(int32_t kind) { return is_kind(kind) ? factor_slots[kind] : -1; }

int32_t unit_label_slot_of(int32_t kind) { return is_kind(kind) ? label_slots[kind] : -1; }
