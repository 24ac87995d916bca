// Puts the frame, floor, wall and shared model tables back to what they hold right after
// start-up, through the program's own allocation and resets, so that no test sees another
// test's rows.
#pragma once

#include <gtest/gtest.h>

#include "app/product_variant.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "units/unit_factors.h"
#include "walls/diaphragms.h"
#include "walls/wall_panel_editor.h"
#include "walls/wood_schedules.h"

inline void restore_model_startup_state()
{
    product_variant = 3;
    reset_unit_factors();
    allocate_frame_tables();
    init_frame_table_rows();
    reset_frame_tables();
    allocate_floor_tables();
    reset_floor_tables();
    clear_floor_plans();
    allocate_wall_tables();
    reset_wood_schedule_lists();
    reset_wall_tables();
    allocate_diaphragms();
    reset_diaphragms();
    model_saved = 1;
}

class model_state_test : public ::testing::Test {
protected:
    void SetUp() override { restore_model_startup_state(); }
    void TearDown() override { restore_model_startup_state(); }
};
