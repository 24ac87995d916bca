// A spread footing designed in the program's mixed units (plan lengths in ft, dimensions in in,
// kips, k-ft, ksf, k/ft^3), with the bar table and the concrete code put back afterwards.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_sizing.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"
#include "model/result_records.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"

inline void select_footing_units()
{
    units_selection.consistent_units = 0;
    units_selection.lengths = 0;           // ft
    units_selection.dimensions = 0;        // in
    units_selection.weight_densities = 0;  // k/ft^3
    units_selection.forces = 0;            // kips
    units_selection.moments = 0;           // k-ft
    units_selection.area_loads = 0;        // ksf
    refresh_unit_labels();
}

// Loads a blank definition as the current footing, so none of a test's footing stays current.
inline void clear_current_footing()
{
    footing_def blank;
    init_footing(&blank);
    fnd_footing_defs[0] = blank;
    fnd_footing_def_count = 1;
    load_footing_definition(0);
    fnd_footing_def_count = 0;
    current_allowable_bearing = 0.0;
    current_bearing_is_gross = 0;
    current_footing_concrete_density = 0.0;
    global_concrete_density = 0.0;
}

// ACI 318-11 with bars #3, #7 and #8; definition_ and record_ are designed by design().
class footing_test : public fnd_state_test {
protected:
    static constexpr double pi = 3.14159265358979323846;
    static constexpr int32_t aci_318_11 = 16;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        select_footing_units();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            saved_rebar_[i] = rebar_data[i];
        saved_rebar_count_ = rebar_data_count;
        saved_code_ = global_params.fnd_concrete_code;
        rebar_data_count = 10;
        rebar_data[3] = {"#3", 0.375, pi * 0.375 * 0.375 / 4.0};
        rebar_data[7] = {"#7", 0.875, pi * 0.875 * 0.875 / 4.0};
        rebar_data[8] = {"#8", 1.0, pi / 4.0};
        global_params.fnd_concrete_code = aci_318_11;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        footing_LC_count = 0;
        footing_overturning_governs = 1;
        clear_current_footing();
        free_footing_work_lists();
        clear_all_warning_logs();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            rebar_data[i] = saved_rebar_[i];
        rebar_data_count = saved_rebar_count_;
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        fnd_state_test::TearDown();
    }
    // The worked case V1's definition: an 18 x 18 in pedestal of height 0, no overburden, 4 to
    // 12 ft by 0.5 ft, square, 24 in thick.
    void define_v1_footing()
    {
        init_footing(&definition_);
        std::snprintf(definition_.label, sizeof definition_.label, "F1");
        definition_.max_length = definition_.max_width = 12.0;
        definition_.min_length = definition_.min_width = 4.0;
        definition_.lw_increment = 0.5;
        definition_.max_thickness = definition_.min_thickness = 24.0;
        definition_.thick_increment = 0.0;
        definition_.ped_x = definition_.ped_z = 18.0;
        definition_.option_a = 1;  // Force Square
    }
    // An empty record: 5 ksf gross allowable, no category loads, no combinations, 0.150 k/ft^3.
    void fresh_record()
    {
        record_ = std::make_unique<footing_solution>();
        init_footing_result(record_.get());
        record_->allowable_bearing = 5.0;
        record_->allowable_is_gross = 1;
        for (int32_t k = 0; k < footing_category_capacity; ++k)
            record_->category_loads[k] = {k, 0.0, 0.0, 0.0, 0.0, 0.0};
        footing_LC_count = 0;
        footing_overturning_governs = 1;
        current_footing_concrete_density = 0.150;
    }
    // definition_ as the one footing definition, designed into record_ with #7 bars, f'c `fc`.
    void design(double fc = 4.0)
    {
        fnd_footing_defs[0] = definition_;
        fnd_footing_def_count = 1;
        footing_context_init(record_.get(), 0);
        design_footing(1, fc, 0.150, 60.0, 0.0018, 0.0075, 1.5, 3.0, 3.0, 3605.0, 1.0, 7, 7, 8, 3, aci_318_11,
                       record_.get());
    }

    footing_def definition_{};
    std::unique_ptr<footing_solution> record_;
    product_variant_guard variant_{3};

private:
    rebar_size saved_rebar_[rebar_data_capacity] = {};
    int32_t saved_rebar_count_ = 0, saved_code_ = 0;
};
