// Puts the whole model state back to what it is right after start-up (the shared tables through
// model_state.h, then the foundation tables, the load lists and the tools that work on them),
// through the program's own resets, so that no test sees another test's rows.
#pragma once

#include <gtest/gtest.h>

#include "app/error_state.h"
#include "floor/current_floor.h"
#include "fnd_input/fnd_load_tool.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "model_state.h"
#include "results/combination_expansion.h"
#include "settings/global_params.h"
#include "view/view_record.h"

inline void restore_fnd_startup_state()
{
    restore_model_startup_state();
    error_id = 0;
    set_builtin_global_params();
    allocate_fnd_definition_tables();
    reset_fnd_definition_tables();
    init_fnd_layout_block();
    allocate_load_lists();
    reset_load_lists();
    reset_fnd_load_tool();
    current_view = nullptr;
    current_floor = -1;
    lc_has_moving_loads = 0;
}

class fnd_state_test : public ::testing::Test {
protected:
    void SetUp() override { restore_fnd_startup_state(); }
    void TearDown() override { restore_fnd_startup_state(); }
};
