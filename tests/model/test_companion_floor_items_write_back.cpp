// Writing the 3D program's edits of generated members back into the floor records, the floor
// polygon lists, and what New resets of them.
#include <gtest/gtest.h>

#include "app/new_model.h"

#include <cstring>

#include "app/main_frame.h"
#include "app/model_globals_reset.h"
#include "app/save_check.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "tests/support/program/fnd_state.h"
#include "model/companion_floor_items.h"
#include "model/frame_row_adds.h"
#include "model/tolerance_compare.h"
#include "settings/global_params.h"

namespace {

class CompanionWriteBack : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        attached_to_floor = 1;
        floor_design_lists_changed = 0;
        floor_solution_state = 0;
        for (int32_t f = 0; f < 2; ++f) {
            floor_plan_table[f] = create_floor_plan(nullptr);
            floor_plan_table[f]->level = f;
        }
        floor_count = 2;
    }
    void TearDown() override
    {
        clear_floor_plans();
        free_column_stacks();
        free_floor_polygon_lists(2);
        attached_to_floor = 0;
        floor_solution_state = 0;
        fnd_state_test::TearDown();
    }
    // A generated member with link `link`, shape and design list as given.
    int32_t member(int32_t link, const char* shape, const char* list)
    {
        const int32_t row = member_count++;
        init_bm_data(&bm_data[row]);
        init_aisc_parms(&aisc_parms[row]);
        bm_data[row].companion_link = link;
        set_padded_text(bm_data[row].shape, shape, label_size - 1);
        set_padded_text(bm_data[row].design_list, list, label_size - 1);
        return row;
    }
    floor_beam& beam(int32_t floor, int32_t link)
    {
        floor_plan* plan = floor_plan_table[floor];
        floor_beam& b = plan->beams[plan->beam_count++];
        init_floor_beam(&b);
        b.link_3d = link;
        set_padded_text(b.shape, "W8X10", label_size - 1);
        set_padded_text(b.design_list, "Wide Flange", label_size - 1);
        return b;
    }
    floor_column& column(int32_t floor, int32_t link)
    {
        floor_plan* plan = floor_plan_table[floor];
        floor_column& c = plan->columns[plan->column_count++];
        init_floor_column(&c);
        c.link_3d = link;
        return c;
    }
};

std::string text(const char* field)
{
    std::string s(field, strnlen(field, label_size));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

TEST_F(CompanionWriteBack, a_member_writes_its_shape_list_offsets_and_parameters_to_its_beams)
{
    const int32_t m = member(5, "W12X26", "Wide Flange 12");
    bm_data[m].i_offset = 3.0;
    bm_data[m].j_offset = 4.0;
    bm_data[m].start_connection = 2;
    aisc_parms[m].values_before_k[0] = 2.5;
    floor_beam& a = beam(0, 5);
    a.offset_flags[0] = 1;  // only the I end takes the member's offset
    floor_beam& other = beam(1, 6);

    update_floor_model_from_members();
    EXPECT_EQ(text(a.shape), "W12X26");
    EXPECT_EQ(text(a.design_list), "Wide Flange 12");
    EXPECT_EQ(floor_design_lists_changed, 1);
    EXPECT_DOUBLE_EQ(a.offsets[0], 3.0);
    EXPECT_DOUBLE_EQ(a.offsets[1], 0.0);
    EXPECT_EQ(a.indexes[0], 2);
    EXPECT_DOUBLE_EQ(a.design_values[0], 2.5);
    EXPECT_EQ(floor_solution_state, 2);  // -1.0 became 2.5
    EXPECT_EQ(text(other.shape), "W8X10");  // another link is left alone

    // "None" names no shape: the beam keeps its own; equal lists and parameters flag nothing.
    set_padded_text(bm_data[m].shape, "None", label_size - 1);
    floor_design_lists_changed = 0;
    floor_solution_state = 0;
    update_floor_model_from_members();
    EXPECT_EQ(text(a.shape), "W12X26");
    EXPECT_EQ(floor_design_lists_changed, 0);
    EXPECT_EQ(floor_solution_state, 0);
}

TEST_F(CompanionWriteBack, beam_states_two_and_three_move_only_with_the_members_switch)
{
    const struct {
        int32_t beam_state, member_state, after;
    } cases[] = {{2, 1, 3}, {2, 0, 2}, {3, 0, 2}, {3, 1, 3}, {0, 1, 1}, {1, 0, 0}};
    const int32_t m = member(5, "W12X26", "Wide Flange");
    floor_beam& b = beam(0, 5);
    for (const auto& c : cases) {
        b.design_mode = c.beam_state;
        bm_data[m].int_after_fourth_text = c.member_state;
        update_floor_model_from_members();
        EXPECT_EQ(b.design_mode, c.after) << c.beam_state << " with " << c.member_state;
    }
}

TEST_F(CompanionWriteBack, the_first_linked_column_passes_the_member_to_its_whole_stack)
{
    const int32_t m = member(9, "W10X33", "Columns");
    for (double& v : aisc_parms[m].values_before_k)
        v = -1.0;                              // as the column's: "computed"
    aisc_parms[m].values_before_k[1] = -3.0;  // differs, but both negative
    floor_column& below = column(0, 9);
    floor_column& above = column(1, 0);
    below.design_values[1] = -1.0;
    column_stacks.push_back(column_stack{{{0, 0, 0}, {0, 1, 0}}});

    update_floor_model_from_members();
    EXPECT_EQ(text(below.shape), "W10X33");
    EXPECT_EQ(text(above.shape), "W10X33");
    EXPECT_EQ(text(above.section), "Columns");
    EXPECT_DOUBLE_EQ(above.design_values[1], -3.0);
    EXPECT_EQ(floor_solution_state, 0);
    EXPECT_EQ(floor_design_lists_changed, 1);  // "None" became "Columns"

    below.design_values[0] = 5.0;  // a given value the member no longer has
    update_floor_model_from_members();
    EXPECT_DOUBLE_EQ(below.design_values[0], -1.0);
    EXPECT_EQ(floor_solution_state, 2);
}

TEST_F(CompanionWriteBack, slab_polygon_values_return_to_the_slabs_of_floors_in_use)
{
    const double x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    const int32_t row = append_floor_slab_polygon(0, 4, 1, 12.0, 3, x, y);
    floor_polygon_sets[0].slab_rows[row].eccentricities[2] = 2.5;
    for (int32_t f = 0; f < 2; ++f) {
        floor_plan* plan = floor_plan_table[f];
        init_slab_edge(&plan->slabs[0]);
        plan->slabs[0].exchange_id = 4;
        plan->slab_count = 1;
    }
    floor_plan_table[1]->level = -1;  // not in use

    update_floor_model_from_members();
    EXPECT_DOUBLE_EQ(floor_plan_table[0]->slabs[0].diaphragm_offsets[2], 2.5);
    EXPECT_DOUBLE_EQ(floor_plan_table[0]->slabs[0].diaphragm_offsets[0], -5.0);
    EXPECT_EQ(floor_plan_table[0]->slabs[0].ints_after_offsets[0], 1);
    EXPECT_DOUBLE_EQ(floor_plan_table[1]->slabs[0].diaphragm_offsets[2], -5.0);
}

TEST_F(CompanionWriteBack, freeing_the_polygon_lists_empties_the_chosen_sets)
{
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    const struct {
        int32_t which;
        bool first_left, second_left;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        for (int32_t s = 0; s < 2; ++s) {
            const int32_t slab = append_floor_slab_polygon(s, 1, 0, 0.0, 4, x, y);
            append_floor_opening_polygon(s, slab, 0.0, 4, x, y);
        }
        free_floor_polygon_lists(c.which);
        const bool left[2] = {c.first_left, c.second_left};
        for (int32_t s = 0; s < 2; ++s) {
            const floor_polygon_set& set = floor_polygon_sets[s];
            EXPECT_EQ(set.slab_count, left[s] ? 1 : 0) << c.which;
            EXPECT_EQ(set.opening_count, left[s] ? 1 : 0) << c.which;
            EXPECT_EQ(set.slab_x.empty(), !left[s]) << c.which;
            if (left[s]) {
                EXPECT_DOUBLE_EQ(set.slab_y[set.slab_rows[0].first_corner + 2], 1.0);
            }
        }
        free_floor_polygon_lists(2);
    }
}

TEST_F(CompanionWriteBack, new_model_forgets_analysis_joints_merge_tolerance_and_polygons)
{
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    append_floor_slab_polygon(0, 1, 0, 0.0, 3, x, y);
    analysis_joint_count = 12;
    global_params.fnd_merge_tolerance = 0.5;
    clear_model();
    EXPECT_EQ(analysis_joint_count, 0);
    EXPECT_DOUBLE_EQ(global_params.fnd_merge_tolerance, 0.12);
    EXPECT_EQ(floor_polygon_sets[0].slab_count, 0);
}

}  // namespace
