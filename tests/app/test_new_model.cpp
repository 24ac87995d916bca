#include "app/frame_pending.h"
#include "analysis/frame_solution_state.h"
#include "app/model_allocation.h"
#include "app/model_globals_reset.h"
#include "app/new_model.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "floor/project_grid_settings.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/undo_ring.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"
#include "walls/wall_panel_geometry.h"

#include "tests/support/program/model_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string menu_text(HMENU menu, int position)
{
    char text[100] = {};
    GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(DefaultGridIncrement, FollowsTheLengthUnit)
{
    struct {
        const char* label;
        double factor;
        const char* expected;
    } cases[] = {
        {"ft", 12.0, "10@10"},        {"in", 1.0, "10@120"},           {"m", 39.37007874, "10@3"},
        {"cm", 0.3937007874, "10@300"}, {"mm", 0.03937007874, "10@3000"},
    };
    char text[grid_increment_text_size];
    for (const auto& c : cases) {
        default_grid_increment_text(c.label, c.factor, text, sizeof text);
        EXPECT_STREQ(text, c.expected) << c.label;
    }
    // An unknown unit of 2 inches: ten steps of 60.
    default_grid_increment_text("xx", 2.0, text, sizeof text);
    EXPECT_EQ(std::string(text).rfind("10@60", 0), 0u) << text;
}

class NewModel : public model_state_test {};

TEST_F(NewModel, EmptiesTheModelAndCountsItSaved)
{
    joint_count = 12;
    member_count = 3;
    LC_count = 4;
    fnd_beam_count = 2;
    fnd_point_count = 5;
    fnd_footing_def_count = 3;
    model_saved = 0;
    frame_solution_done = 1;
    envelope_solution_done = 1;
    fnd_results_available = 1;
    undo_count = 3;
    redo_count = 1;
    add_resource_warning(1, "leftover");
    std::strcpy(grid_generation_increments[1], "3@7");
    std::strcpy(LC_data[9].label, "Dead");
    LC_data[9].factors[2] = 1.4;

    length_unit_factor = 12.0;
    section_dimension_factor = 1.0;
    clear_model();

    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(joint_count + member_count + LC_count, 0);
    EXPECT_EQ(fnd_beam_count + fnd_point_count, 0);
    EXPECT_EQ(fnd_footing_def_count, 1);  // the built-in one
    EXPECT_EQ(frame_solution_done + envelope_solution_done + fnd_results_available, 0);
    EXPECT_EQ(undo_count + redo_count + undo_slot, 0);
    EXPECT_EQ(error_log_strings.foundation.count + error_log_strings.frame.count + error_log_strings.floor.count, 0);
    EXPECT_STREQ(grid_generation_increments[0], "10@10");
    EXPECT_STREQ(grid_generation_increments[1], "10@10");
    EXPECT_DOUBLE_EQ(wall_panel_mesh_size, 12.0);

    const load_combination_record& lc = LC_data[9];
    EXPECT_EQ(std::string(lc.label), std::string(79, ' '));
    EXPECT_EQ(lc.solve, 0);
    EXPECT_DOUBLE_EQ(lc.asif, 1.0);
    EXPECT_DOUBLE_EQ(lc.cd, 1.0);
    EXPECT_EQ(std::string(lc.entry_labels[2]), std::string(32, ' '));
    EXPECT_DOUBLE_EQ(lc.factors[2], 0.0);
}

TEST_F(NewModel, MillimetreModelGetsItsOwnGridIncrementAndMeshSize)
{
    length_unit_factor = 1.0 / 25.4;
    section_dimension_factor = 1.0 / 25.4;
    clear_model();
    EXPECT_STREQ(grid_generation_increments[0], "10@3000");
    EXPECT_NEAR(wall_panel_mesh_size, 304.8, 1e-9);
}

// A menu bar like the products': File, Tools (Detach at position 1, then a separator), Director.
class StartupMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int32_t now[5] = {tools_menu_pos, director_menu_pos, detach_item_pos, product_variant, batch_results_by_item};
        std::memcpy(saved_, now, sizeof saved_);
        tools_menu_pos = 1;
        director_menu_pos = 2;
        detach_item_pos = 1;
        bar_ = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 226, "Batch Results Listed By &Combination");
        AppendMenu(file, MF_STRING, 227, "Batch Results Listed By &Item");
        tools_ = CreatePopupMenu();
        AppendMenu(tools_, MF_STRING, 500, "&Units");
        AppendMenu(tools_, MF_STRING, 501, "&Detach Grundo");
        AppendMenu(tools_, MF_SEPARATOR, 0, nullptr);
        AppendMenu(tools_, MF_STRING, 502, "&Options");
        director_ = CreatePopupMenu();
        AppendMenu(director_, MF_STRING, 600, "Floor");
        AppendMenu(director_, MF_STRING, 601, "Foundation");
        AppendMenu(bar_, MF_POPUP, (UINT_PTR)file, "&File");
        AppendMenu(bar_, MF_POPUP, (UINT_PTR)tools_, "&Tools");
        AppendMenu(bar_, MF_POPUP, (UINT_PTR)director_, "&Director");
    }
    void TearDown() override
    {
        DestroyMenu(bar_);
        tools_menu_pos = saved_[0];
        director_menu_pos = saved_[1];
        detach_item_pos = saved_[2];
        product_variant = saved_[3];
        batch_results_by_item = saved_[4];
    }
    HMENU bar_ = nullptr, tools_ = nullptr, director_ = nullptr;
    int32_t saved_[5] = {};
};

TEST_F(StartupMenu, FoundationProgramLosesDirectorAndDetach)
{
    product_variant = 3;
    trim_frame_menu(bar_);
    ASSERT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(menu_text(bar_, 1), "&Tools");
    ASSERT_EQ(GetMenuItemCount(tools_), 2);
    EXPECT_EQ(menu_text(tools_, 0), "&Units");
    EXPECT_EQ(menu_text(tools_, 1), "&Options");
}

TEST_F(StartupMenu, ThreeDProgramLosesDetachAndFirstDirectorItem)
{
    product_variant = 2;
    trim_frame_menu(bar_);
    EXPECT_EQ(GetMenuItemCount(bar_), 3);
    EXPECT_EQ(GetMenuItemCount(tools_), 2);
    ASSERT_EQ(GetMenuItemCount(director_), 1);
    EXPECT_EQ(menu_text(director_, 0), "Foundation");
}

TEST_F(StartupMenu, OtherProgramsKeepTheirMenu)
{
    for (int32_t variant : {0, 1}) {
        product_variant = variant;
        trim_frame_menu(bar_);
        EXPECT_EQ(GetMenuItemCount(bar_), 3);
        EXPECT_EQ(GetMenuItemCount(tools_), 4);
        EXPECT_EQ(GetMenuItemCount(director_), 2);
    }
}

TEST_F(StartupMenu, BatchResultsCheckMarksFollowTheSetting)
{
    for (int32_t by_item : {0, 1}) {
        batch_results_by_item = by_item;
        check_batch_results_items(bar_);
        EXPECT_EQ((GetMenuState(bar_, 226, MF_BYCOMMAND) & MF_CHECKED) != 0, by_item == 0);
        EXPECT_EQ((GetMenuState(bar_, 227, MF_BYCOMMAND) & MF_CHECKED) != 0, by_item == 1);
    }
}

}  // namespace
