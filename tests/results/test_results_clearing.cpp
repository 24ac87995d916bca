// clear_results empties every result store of the foundation program, leaves the model input
// alone, stops before the frame stores while the foundation program runs, and is harmless twice.

#include <gtest/gtest.h>

#include <cstdlib>

#include "analysis/frame_result_tables.h"
#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/results_clearing.h"
#include "results/strip_design_cuts.h"
#include "tests/support/program/fnd_state.h"

namespace {

class results_clearing : public fnd_state_test {
protected:
    void fill_foundation_results()
    {
        fnd_results.combinations.resize(2);
        fnd_results.combinations[0].node_stresses.resize(4);
        pile_code_checks.resize(3);
        pile_cap_results.resize(1);
        fnd_retwall_results.resize(2);
        retwall_LC_forces.resize(2);
        fnd_slab_stability.resize(1);
        fnd_footing_solutions[0] = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
        fnd_footing_solution_count = 1;
        fnd_footings_designed = 1;
        design_cut cut{};
        init_design_cut(&cut);
        cut.end_2[0] = 120.0;
        cut.designed = 1;
        cut.top.bar_count = 4;
        cut.top.bar_size = 2;
        free_design_cuts.assign(1, cut);
    }
    void TearDown() override
    {
        free_design_cuts.clear();
        frame_combination_results.clear();
        fnd_state_test::TearDown();
    }
};

TEST_F(results_clearing, the_foundation_stores_are_emptied_and_a_second_call_is_harmless)
{
    const product_variant_guard foundation(3);
    fill_foundation_results();
    fnd_retaining_wall_count = 2;
    // Frame results stay while the foundation program runs.
    frame_combination_results.resize(1);
    LC_count = 1;
    LC_data[0].solved = 1;
    for (int32_t call = 0; call < 2; ++call) {
        clear_results();
        EXPECT_TRUE(fnd_results.combinations.empty());
        EXPECT_TRUE(pile_code_checks.empty());
        EXPECT_TRUE(pile_cap_results.empty());
        EXPECT_TRUE(fnd_retwall_results.empty());
        EXPECT_TRUE(retwall_LC_forces.empty());
        EXPECT_TRUE(fnd_slab_stability.empty());
        EXPECT_EQ(fnd_footing_solution_count, 0);
        EXPECT_EQ(fnd_footing_solutions[0], nullptr);
        EXPECT_EQ(fnd_footings_designed, 0);
        ASSERT_EQ(free_design_cuts.size(), 1u);  // the cut stays, its results go
        EXPECT_EQ(free_design_cuts[0].designed, 0);
        EXPECT_EQ(free_design_cuts[0].top.bar_count, -1);
        EXPECT_EQ(fnd_retaining_wall_count, 2);
        EXPECT_EQ(frame_combination_results.size(), 1u);
        EXPECT_EQ(LC_data[0].solved, 1);
    }
}

TEST_F(results_clearing, footing_records_go_even_while_another_program_runs)
{
    const product_variant_guard frame_program(2);
    fill_foundation_results();
    frame_combination_results.resize(1);
    LC_count = 1;
    LC_data[0].solved = 1;
    clear_results();
    EXPECT_EQ(product_variant, 2);
    EXPECT_EQ(fnd_footing_solution_count, 0);
    EXPECT_TRUE(frame_combination_results.empty());
    EXPECT_EQ(LC_data[0].solved, 0);
}

TEST_F(results_clearing, the_windows_hooks_are_told)
{
    static int32_t views = 0, closes = 0, kept = -1;
    views = closes = 0;
    release_view_objects_hook = [] { ++views; };
    close_report_windows_hook = [](int32_t keep) { ++closes, kept = keep; };
    clear_results();
    release_view_objects_hook = nullptr;
    close_report_windows_hook = nullptr;
    EXPECT_EQ(views, 1);
    EXPECT_GE(closes, 1);
    EXPECT_EQ(kept, 0);
}

}  // namespace
