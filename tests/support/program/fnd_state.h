// Puts the whole model state back to what it is right after start-up (the program's allocation
// and New-model reset through model_state.h), plus the session state that New leaves alone.
#pragma once

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "floor/current_floor.h"
#include "model/fnd_load_tool.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "tests/support/program/model_state.h"
#include "results/combination_expansion.h"
#include "settings/global_params.h"
#include "view/view_record.h"

inline void restore_fnd_startup_state()
{
    restore_model_startup_state();
    error_id = 0;
    current_view = nullptr;
    lc_has_moving_loads = 0;
}

class fnd_state_test : public ::testing::Test {
protected:
    void SetUp() override { restore_fnd_startup_state(); }
    void TearDown() override { restore_fnd_startup_state(); }
};
