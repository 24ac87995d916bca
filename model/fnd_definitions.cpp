#include "model/fnd_definitions.h"

#include <cstdlib>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

fnd_load_combination* fnd_LC_data = nullptr;
int32_t fnd_LC_count = 0;
footing_def* fnd_footing_defs = nullptr;
int32_t fnd_footing_def_count = 0;
footing_def* footing_defs = nullptr;
int32_t footing_def_count = 0;
pile_def* fnd_pile_defs = nullptr;
int32_t fnd_pile_def_count = 0;
pile_cap_def* fnd_pilecap_defs = nullptr;
int32_t fnd_pilecap_def_count = 0;
retaining_wall_def* fnd_retainwall_defs = nullptr;
int32_t fnd_retainwall_def_count = 0;
fnd_retaining_wall* fnd_retainingwall_values = nullptr;
int32_t fnd_retaining_wall_count = 0;
fnd_label_length_record fnd_label_lengths;

namespace {

constexpr double cubic_inches_per_cubic_foot = 1728.0;
constexpr double square_inches_per_square_foot = 144.0;

double length_in(double inches) { return inches / length_unit_factor; }
double dimension_in(double inches) { return inches / section_dimension_factor; }
double density_kcf(double kcf) { return kcf / cubic_inches_per_cubic_foot / density_unit_factor; }
double area_load_ksf(double ksf) { return ksf / square_inches_per_square_foot / area_load_unit_factor; }
double stress_ksi(double ksi) { return ksi / strength_unit_factor; }

// Rows beyond the capacity are spare; allocation fills them with zeros.
template <typename Row>
void allocate_rows(Row*& table, int32_t rows, const char* name)
{
    if (table)
        return;
    table = static_cast<Row*>(std::calloc(static_cast<size_t>(rows), sizeof(Row)));
    if (!table)
        alloc_failure_exit(name);
}

}  // namespace

void init_fnd_load_combination(fnd_load_combination* row)
{
    if (!row)
        return;
    *row = fnd_load_combination{};
    row->solve = 1;
    row->abif = 1.0;
    row->sf = global_params.fnd_footing_otm_factor;
    for (int32_t& category : row->categories)
        category = -1;
}

void init_footing(footing_def* row)
{
    if (!row)
        return;
    *row = footing_def{};
    row->option_c = -1;
    row->min_steel_ratio = 0.0018;
    row->max_steel_ratio = 0.0075;
    row->option_e = 1;
}

void init_pile(pile_def* row)
{
    if (!row)
        return;
    *row = pile_def{};
    row->comp_stiffness = rigid_stiffness;
    row->shear_stiffness = rigid_stiffness;
}

pile_cap_def* init_pile_cap(pile_cap_def* row)
{
    if (!row)
        return row;
    *row = pile_cap_def{};
    row->pile_count = 2;
    row->pile_spacing_factor = 1.5;
    row->axial_reduction = 1.0;
    row->shear_reduction = 1.0;
    row->min_steel_ratio = 0.0018;
    row->max_steel_ratio = 0.0075;
    return row;
}

namespace {

void init_wall_geometry(retaining_wall_def* row)
{
    row->wall_height = length_in(168.0);
    row->soil_height = length_in(144.0);
    row->water_height = length_in(72.0);
    row->foot_dowels = 1;
    row->k_wall = 1.0;
    row->icr_factor = 0.35;
    row->wall_thick = dimension_in(18.0);
    row->foot_thick = dimension_in(18.0);
    row->toe_length = length_in(36.0);
    row->heel_length = length_in(48.0);
}

void init_wall_soil(retaining_wall_def* row)
{
    row->gamma_heel = density_kcf(0.145);
    row->phi_heel = 30.0;
    row->gamma_toe = density_kcf(0.14);
    row->phi_toe = 30.0;
    row->heel_surcharge = area_load_ksf(0.5);
    row->toe_depth = length_in(24.0);
    row->gamma_sat_heel = density_kcf(0.155);
    row->phi_sat_heel = 30.0;
}

void init_wall_bars(retaining_wall_def* row)
{
    row->int_bar = 4;
    row->ext_bar = 5;
    row->hor_bar = 1;
    row->max_int_spacing = dimension_in(18.0);
    row->min_int_spacing = dimension_in(6.0);
    row->max_ext_spacing = dimension_in(18.0);
    row->min_ext_spacing = dimension_in(6.0);
    row->wall_bar_increment = dimension_in(1.0);
    row->ext_cover = dimension_in(1.5);
    row->int_cover = dimension_in(3.0);
    row->hor_spacing = dimension_in(18.0);
}

void init_footing_bars(retaining_wall_def* row)
{
    row->top_bar = 3;
    row->bot_bar = 3;
    row->long_bar = 1;
    row->max_top_spacing = dimension_in(18.0);
    row->min_top_spacing = dimension_in(4.0);
    row->max_bot_spacing = dimension_in(18.0);
    row->min_bot_spacing = dimension_in(4.0);
    row->foot_bar_increment = dimension_in(1.0);
    row->top_cover = dimension_in(3.0);
    row->bot_cover = dimension_in(3.0);
    row->long_spacing = dimension_in(18.0);
}

}  // namespace

void init_retaining_wall(retaining_wall_def* row)
{
    if (!row)
        return;
    *row = retaining_wall_def{};
    init_wall_geometry(row);
    init_wall_soil(row);
    init_wall_bars(row);
    init_footing_bars(row);
}

void init_fnd_retaining_wall(fnd_retaining_wall* row)
{
    if (!row)
        return;
    *row = fnd_retaining_wall{};
    row->start_point = 1;
    row->end_point = 1;
    row->material_type = material_concrete;
}

concrete_material* init_fnd_material(concrete_material* row)
{
    if (!row)
        return row;
    *row = concrete_material{};
    row->lambda = 1.0;
    row->fy_flexure = stress_ksi(60.0);
    row->fy_shear = stress_ksi(60.0);
    row->trailing_index = -1;
    return row;
}

void init_fnd_design_rules(design_rule_record* rule)
{
    if (!rule)
        return;
    *rule = design_rule_record{};
    rule->max_depth = -1.0;
    rule->min_depth = -1.0;
    rule->max_width = -1.0;
    rule->min_width = -1.0;
    rule->max_bending_check = 1.0;
    rule->max_shear_check = 1.0;
    rule->deflection[0] = {-1.0, 240.0};
    rule->deflection[1] = {-1.0, 360.0};
    rule->deflection[2] = {-1.0, 240.0};
    rule->deflection_int_a = -1;
    rule->deflection_a = {-1.0, 360.0};
    rule->deflection_int_b = -1;
    rule->deflection_b = {-1.0, 360.0};
    rule->min_flexural_bar = 2;
    rule->max_flexural_bar = 7;
    rule->shear_bar = 1;
    rule->rebar_values[0] = 80.0;
    rule->rebar_values[1] = 80.0;
    rule->cover_top = 1.5;
    rule->cover_bottom = 1.5;
    rule->cover_side = 1.5;
    rule->legs_per_stirrup = 2;
    rule->spacings[0] = 18.0;
    rule->spacings[1] = 3.0;
    rule->spacings[2] = 18.0;
    rule->spacings[3] = 3.0;
    rule->rebar_value_a = 2.0;
    rule->rebar_value_b = 0.0;
    static const int32_t rebar_ints[7] = {2, 5, 0, 3, 3, 3, 1};
    for (int i = 0; i < 7; ++i)
        rule->rebar_ints[i] = rebar_ints[i];
    rule->rebar_value_c = 1.5;
}

fnd_label_length_record* init_fnd_label_lengths(fnd_label_length_record* row)
{
    if (!row)
        return row;
    for (int32_t& length : row->lengths)
        length = 32;
    row->lengths[3] = 80;   // combination descriptions
    row->lengths[4] = 200;
    row->lengths[15] = 200;
    return row;
}

footing_def* program_footing_defs()
{
    return product_variant == 3 ? fnd_footing_defs : footing_defs;
}

int32_t& program_footing_def_count()
{
    return product_variant == 3 ? fnd_footing_def_count : footing_def_count;
}

void allocate_fnd_definition_tables()
{
    allocate_rows(fnd_LC_data, fnd_combination_rows_allocated, "fnd_LC_data");
    allocate_rows(footing_defs, fnd_definition_capacity, "footing_defs");
    allocate_rows(fnd_footing_defs, fnd_definition_capacity, "fnd_footing_defs");
    allocate_rows(fnd_pile_defs, fnd_definition_capacity, "fnd_pile_defs");
    allocate_rows(fnd_pilecap_defs, fnd_definition_capacity, "fnd_pilecap_defs");
    allocate_rows(fnd_retainwall_defs, fnd_definition_capacity, "fnd_retainwall_defs");
    allocate_rows(fnd_retainingwall_values, fnd_retaining_wall_rows_allocated,
                  "fnd_retainingwall_values");
}

void reset_fnd_definition_tables()
{
    fnd_LC_count = 0;
    fnd_footing_def_count = 0;
    footing_def_count = 0;
    fnd_pile_def_count = 0;
    fnd_pilecap_def_count = 0;
    fnd_retainwall_def_count = 0;
    fnd_retaining_wall_count = 0;
    init_fnd_label_lengths(&fnd_label_lengths);
}
