#include "units/model_unit_conversion.h"

#include <cstring>
#include <string>
#include <vector>

#include "analysis/dynamic_results.h"
#include "design/conc_member_geometry.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "sections/design_lists/design_lists.h"
#include "units/fnd_dimension_conversion.h"
#include "units/fnd_force_conversion.h"
#include "units/fnd_length_conversion.h"
#include "units/linear_force_conversion.h"
#include "units/material_spring_conversion.h"
#include "units/rebar_layout_conversion.h"
#include "units/unit_choice_texts.h"
#include "units/unit_conversion_basics.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

unit_change_window_hooks window_hooks{};

constexpr int32_t concrete_material_type = 5;

// Concrete design lists whose names are in another dimension unit than the current one get
// every parametric name re-expressed in the current unit, and remember it.
void rename_design_list_shapes()
{
    for (int32_t i = 0; i < design_list_count && i < design_list_slots; ++i) {
        design_list* list = rdsn_list_data[i].get();
        if (!list || list->material_type != concrete_material_type || list->name_unit == units_selection.dimensions)
            continue;
        const int32_t from = list->name_unit;
        list->name_unit = units_selection.dimensions;
        for (std::vector<std::string>* names : {&list->available, &list->optimum, &list->working})
            for (std::string& name : *names) {
                char text[40] = "";
                std::strncpy(text, name.c_str(), 32);
                convert_conc_shape_name(text, from);
                name = text;
            }
    }
}

}  // namespace

// The stored data, kind by kind in kind order; each block only when its kind changed. Kinds
// whose tables are not converted here yet (moments, area loads, deflections, stresses and the
// frame and floor programs' lengths, dimensions and forces) are left as they are.
void convert_stored_model_data()
{
    if (unit_kind_changed(unit_kind_lengths))
        convert_fnd_lengths();
    if (unit_kind_changed(unit_kind_dimensions))
        convert_fnd_dimensions();
    if (unit_kind_changed(unit_kind_material_strengths))
        convert_material_strengths();
    if (unit_kind_changed(unit_kind_weight_densities))
        convert_weight_densities();
    if (unit_kind_changed(unit_kind_trans_springs))
        convert_translational_springs();
    if (unit_kind_changed(unit_kind_rot_springs))
        convert_rotational_springs();
    if (unit_kind_changed(unit_kind_temperatures))
        convert_temperatures();
    if (unit_kind_changed(unit_kind_forces))
        convert_fnd_forces();
    if (unit_kind_changed(unit_kind_linear_forces))
        convert_linear_forces();
}

void set_unit_change_window_hooks(const unit_change_window_hooks& hooks)
{
    window_hooks = hooks;
}

void convert_model_units(int32_t convert_data)
{
    refresh_unit_labels();
    set_length_power_factors();
    clear_dynamic_results(0);
    model_saved = 0;
    if (unit_kind_changed(unit_kind_lengths) && window_hooks.reopen_plate_force_browsers)
        window_hooks.reopen_plate_force_browsers();
    if (unit_kind_changed(unit_kind_dimensions))
        rename_design_list_shapes();
    convert_rebar_layout_units();
    rewrite_unit_choice_texts();
    if (convert_data == 1) {
        convert_stored_model_data();
        // The working lists of the current case or category are copies: they take the
        // converted loads.
        load_current_blc_loads(0);
    }
    if (window_hooks.refresh_after_change)
        window_hooks.refresh_after_change();
}
