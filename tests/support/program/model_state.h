// Puts the frame, floor, wall and shared model tables back to what they hold right after
// start-up, through the program's own allocation and New-model reset, so that no test sees
// another test's rows.
#pragma once

#include <gtest/gtest.h>

#include "app/model_allocation.h"
#include "app/new_model.h"
#include "commands/data_layer_hooks.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "units/unit_factors.h"
#include "walls/diaphragms.h"
#include "walls/wall_panel_editor.h"
#include "walls/wood_schedules.h"

inline void restore_model_startup_state()
{
    product_variant = 3;
    // What start-up installs for the data layer to reach the windows.
    install_data_layer_hooks();
    reset_unit_factors();
    startup_allocate_model();
    clear_model();
    clear_floor_plans();  // the New reset frees floors only in the floor program
    // Tests build their definitions, combinations and rules from nothing, not from a new model's.
    reset_fnd_definition_tables();
    member_design_rule_count = 0;
}

class model_state_test : public ::testing::Test {
protected:
    void SetUp() override { restore_model_startup_state(); }
    void TearDown() override { restore_model_startup_state(); }
};
