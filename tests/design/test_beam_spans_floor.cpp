// The floor program's path of the support bar continuity and the floor design driver.
// Bars: rebar set 0, #4 (row 1) d 0.5 in, #8 (row 5) 1.0 in; area pi d^2 / 4, so 4 #4 and 1 #8
// are both pi/4 exactly.
//
// A two-span floor member: points P0 (0, 0), P1 (x 6, z 8) and P2 (12, 16) in feet, so each span
// is 10 ft = 120 in point to point and the clear length is 240 in. 6-in faces everywhere and
// 25 stations (dx = 240 / 24 = 10 in): span 1 runs over stations nearest(6/10) = 1 to
// nearest(114/10) = 11, span 2 over nearest(126/10) = 13 to nearest(234/10) = 23.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/program/model_state.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/solution_progress_channel.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_spans.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "floor/floor_design_members.h"
#include "platform/testing.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t bar4 = 1, bar8 = 5;
constexpr int32_t i_top = 0, j_top = 4;

class FloorSupportBars : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        floor_program_.emplace(0);
        saved_doubles_ = {length_unit_factor, section_dimension_factor, phi_factors[3]};
        saved_ints_ = {concrete_code, member_result_stations, conc_rebar_set};
        concrete_code = 16;
        conc_rebar_set = 0;
        init_rebar_data();
        length_unit_factor = 12.0;
        section_dimension_factor = 1.0;
        phi_factors[3] = 0.9;
        member_result_stations = 25;
        kz_LC_count = 2;
        init_kz_load_combination(&kz_LC_data[0]);
        init_kz_load_combination(&kz_LC_data[1]);
    }
    void TearDown() override
    {
        for (int32_t f = 0; f < floor_count; ++f)
            free_floor_design_members(f);
        kz_LC_count = 0;
        length_unit_factor = saved_doubles_[0];
        section_dimension_factor = saved_doubles_[1];
        phi_factors[3] = saved_doubles_[2];
        concrete_code = saved_ints_[0];
        member_result_stations = saved_ints_[1];
        conc_rebar_set = saved_ints_[2];
        init_rebar_data();
        floor_program_.reset();
        model_state_test::TearDown();
    }

    // A floor with the three points and `beams` concrete beams P0 to P2.
    int32_t add_floor(int32_t beams)
    {
        floor_plan* plan = create_floor_plan(nullptr);
        const double xz[3][2] = {{0, 0}, {6, 8}, {12, 16}};
        for (int32_t k = 0; k < 3; ++k) {
            plan->points[k].x = xz[k][0];
            plan->points[k].z = xz[k][1];
        }
        plan->point_count = 3;
        for (int32_t b = 0; b < beams; ++b) {
            init_floor_beam(&plan->beams[b]);
            plan->beams[b].i_point = 0;
            plan->beams[b].j_point = 2;
            plan->beams[b].material_type = 5;
        }
        plan->beam_count = beams;
        const int32_t floor = floor_count++;
        floor_plan_table[floor] = plan;
        build_floor_design_members(floor);
        for (int32_t b = 0; b < beams; ++b)
            designed_two_span(*floor_member(floor, b));
        return floor;
    }

    // The bending design's result: span 1 J end 4 #4 (capacity 120), span 2 I end 1 #8 (30),
    // the same area; a stale unity record; station moments of two combinations.
    static void designed_two_span(floor_design_member& m)
    {
        m.span_count = 2;
        m.span_points = {0, 1, 2};
        m.i_facelist = {6.0, 6.0};
        m.j_facelist = {6.0, 6.0};
        init_tenstl_results(&m.tenstl_head, 2, 1);
        cur_tenstl_term& left = *m.tenstl_head;
        cur_tenstl_term& right = *left.next;
        design_stations(left, 1, 6, 11);
        design_stations(right, 13, 18, 23);
        left.bars[i_top][0] = 2;
        left.bars[i_top][1] = bar4;
        left.blocks[region_top_left].capacity = 100;
        left.bars[j_top][0] = 4;
        left.bars[j_top][1] = bar4;
        left.blocks[region_top_right].capacity = 120;
        left.blocks[region_bot_right].capacity = 90;
        right.bars[i_top][0] = 1;
        right.bars[i_top][1] = bar8;
        right.blocks[region_top_left].capacity = 30;
        m.uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
        m.uc->top = {5.0, 9, 1.0};
        m.uc->bottom = {6.0, 8, 2.0};
        m.station_moment.assign(2, std::vector<double>(25, 0.0));
        m.station_moment[0][1] = 20;
        m.station_moment[0][13] = 97.2;
        m.station_moment[1][1] = 45;
        m.station_moment[1][13] = 54;
        m.station_moment[1][11] = -40.5;
    }
    static void design_stations(cur_tenstl_term& t, int32_t i_end, int32_t middle, int32_t j_end)
    {
        t.blocks[region_top_left].station = i_end;
        t.blocks[region_top_middle].station = middle;
        t.blocks[region_bot_middle].station = middle;
        t.blocks[region_top_right].station = j_end;
    }
    static const cur_tenstl_term& right_span(int32_t floor, int32_t member)
    {
        return *floor_member(floor, member)->tenstl_head->next;
    }
    static void expect_untouched(int32_t floor, int32_t member)
    {
        SCOPED_TRACE(testing::Message() << "floor " << floor << " member " << member);
        EXPECT_EQ(right_span(floor, member).bars[i_top][0], 1);
        EXPECT_EQ(right_span(floor, member).bars[i_top][1], bar8);
        EXPECT_EQ(right_span(floor, member).blocks[region_top_left].capacity, 30.0);
        EXPECT_EQ(floor_member(floor, member)->uc->top.ratio, 5.0);
        EXPECT_EQ(floor_member(floor, member)->uc->bottom.ratio, 6.0);
    }
    // Equal areas keep the left span's 4 #4; the ratios come from the enveloped moments:
    // top: station 1 45 / (0.9 x 100) = 0.5, station 13 97.2 / (0.9 x 120) = 0.9 governs;
    // bottom: station 11 (span 1's J end) 40.5 / (0.9 x 90) = 0.5.
    static void expect_continuous(int32_t floor, int32_t member)
    {
        SCOPED_TRACE(testing::Message() << "floor " << floor << " member " << member);
        EXPECT_EQ(right_span(floor, member).bars[i_top][0], 4);
        EXPECT_EQ(right_span(floor, member).bars[i_top][1], bar4);
        EXPECT_EQ(right_span(floor, member).blocks[region_top_left].capacity, 120.0);
        EXPECT_EQ(right_span(floor, member).blocks[region_top_left].station, 13);
        const uc_term& uc = *floor_member(floor, member)->uc;
        EXPECT_NEAR(uc.top.ratio, 0.9, 1e-12);
        EXPECT_EQ(uc.top.station, 14);
        EXPECT_EQ(uc.top.capacity, 120.0);
        EXPECT_EQ(uc.top_moment, 97.2);
        EXPECT_NEAR(uc.bottom.ratio, 0.5, 1e-12);
        EXPECT_EQ(uc.bottom.station, 12);
        EXPECT_EQ(uc.bottom.capacity, 90.0);
        EXPECT_EQ(uc.bottom_moment, -40.5);
    }

    std::vector<double> saved_doubles_;
    std::vector<int32_t> saved_ints_;
    // After the start-up state, which is the foundation program's.
    std::optional<product_variant_guard> floor_program_;
};

TEST_F(FloorSupportBars, TwoSpanMemberMadeContinuousAndRechecked)
{
    const int32_t floor = add_floor(1);
    smooth_conc_bending_steel(floor);
    expect_continuous(floor, 0);
    EXPECT_DOUBLE_EQ(member_clear_length, 240.0);
    // The envelopes were built over both combinations, from 0.
    const floor_design_member& m = *floor_member(floor, 0);
    ASSERT_EQ(m.pmoment_max.size(), 25u);
    EXPECT_EQ(m.pmoment_max[1], 45.0);
    EXPECT_EQ(m.pmoment_max[13], 97.2);
    EXPECT_EQ(m.pmoment_min[11], -40.5);
    EXPECT_EQ(m.pmoment_min[13], 0.0);

    // Run again: the bars now agree, so the ratios stay as they are even with new moments.
    floor_member(floor, 0)->station_moment[0][13] = 500;
    smooth_conc_bending_steel(floor);
    EXPECT_NEAR(floor_member(floor, 0)->uc->top.ratio, 0.9, 1e-12);
}

TEST_F(FloorSupportBars, OnlyQualifyingMembersOfTheGivenFloorChange)
{
    const int32_t floor = add_floor(6);
    const int32_t other = add_floor(1);
    floor_member(floor, 1)->material_type = 1;   // not concrete
    floor_member(floor, 2)->kind = 1;            // not a beam
    floor_member(floor, 3)->kind = 2;
    floor_member(floor, 4)->span_count = 1;      // single span, whatever its chain holds
    floor_member(floor, 5)->end_points[1] = 0;   // no clear length
    smooth_conc_bending_steel(floor);
    expect_continuous(floor, 0);
    for (int32_t m = 1; m < 6; ++m)
        expect_untouched(floor, m);
    expect_untouched(other, 0);

    // No concrete code: nothing at all.
    concrete_code = 0;
    smooth_conc_bending_steel(other);
    expect_untouched(other, 0);
}

// A stand-in for the solution dialog's step line that keeps every text shown on it.
std::vector<std::string> step_texts;

LRESULT CALLBACK step_line_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SETTEXT && lparam)
        step_texts.emplace_back(reinterpret_cast<const char*>(lparam));
    return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(FloorSupportBars, DesignDriverRunsBothStepsWithOrWithoutTheDialog)
{
    const int32_t floor = add_floor(1);
    kzdesgn(floor);  // headless, no dialog open
    expect_continuous(floor, 0);

    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = step_line_proc;
    window_class.lpszClassName = "Floor Step Line";
    RegisterClass(&window_class);
    HWND dialog = CreateWindowEx(0, "Floor Step Line", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    CreateWindowEx(0, "Floor Step Line", "", WS_CHILD, 0, 0, 200, 20, dialog,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(solve_step_line_id)), nullptr,
                   nullptr);
    const int32_t again = add_floor(1);
    step_texts.clear();
    solve_dialog_window = dialog;
    {
        solution_progress_channel channel(solve_dialog_window, solve_progress_bar);
        progress_scope scope(channel);
        kzdesgn(again);
    }
    solve_dialog_window = nullptr;
    EXPECT_EQ(step_texts, (std::vector<std::string>{"Smooth Concrete Bending Steel...",
                                                    "Calculate Concrete Development Lengths..."}));
    expect_continuous(again, 0);
    DestroyWindow(dialog);
}

}  // namespace
