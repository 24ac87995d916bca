// Member force diagrams: a band offset from the member axis by value x scale, the largest
// ordinate diagram_scale pixels long, positive and negative parts in their own colours (each
// segment taking the colour of its first section), the largest and smallest values written, the
// envelope band from the smallest to the largest value, and the 2D program's rotated members.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/frame_station_results.h"
#include "core/number_format.h"
#include "model/member_geometry.h"
#include "platform/testing_record.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/member_diagram_layer.h"

namespace {

class MemberDiagrams : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        joint(1, 0, 0, 0);
        joint(2, 10, 0, 0);
        init_bm_data(&bm_data[0]);
        bm_data[0].i_joint = 1, bm_data[0].j_joint = 2, bm_data[0].k_joint = 0;
        bm_data[0].member_flags = 2;
        bm_data[0].rotate = 0.0;
        bm_data[0].i_offset = bm_data[0].j_offset = 0.0;
        member_count = 1;
        solve_frame_combination();
        saved_stations_ = member_result_stations;
        member_result_stations = 3;
        forces_.assign(3, member_station_forces{});
        for (auto& f : forces_)
            f.member = 1;
        lc_member_section_forces[0] = forces_.data();
        open_view(2);
        // Front elevation: X right, Y up; 10 pixels per unit with the member's start at (100, 300).
        view->orthographic = 1;
        view->scale = 10.0;
        double u, w, depth;
        project_view_point(*view, 0, 0, 0, &u, &w, &depth);
        view->extent_x_min = u - 10.0;
        view->extent_y_min = w - 30.0;
        view->extent_pixel_x = view->extent_pixel_y = 0;
        view->draw_right = view->draw_bottom = 599;
        view->diagram_scale = 40;
        view->display_options.member_diagram = 6;  // moment z, offset along local y (up)
        view->display_options.diagram_transparency = 0;
    }
    void TearDown() override
    {
        lc_member_section_forces[0] = nullptr;
        env_force_results = nullptr;
        member_result_stations = saved_stations_;
        deflected_view_test::TearDown();
    }
    static std::pair<int, int> px(double x, double y)
    {
        int a, b;
        pixel(x, y, 0, &a, &b);
        return {a, b};
    }
    std::vector<member_station_forces> forces_;
    int32_t saved_stations_ = 0;
};

// +10, -5, -20 along the member: the first segment is filled in the positive colour, the second
// in the negative one; -20 is drawn 40 pixels (diagram_scale) below the axis at the J end.
TEST_F(MemberDiagrams, SignChangeColoursEachSegmentByItsFirstSection)
{
    forces_[0].moment_zz = 10, forces_[1].moment_zz = -5, forces_[2].moment_zz = -20;
    view->display_options.diagram_values = 1;
    plat_recording_dc rec = plat_create_recording_dc(600, 600);
    draw_member_diagrams(rec.dc, -1);
    // Inside the first band, near its start: 10 of 20 -> 20 pixels above the axis.
    const auto [x0, y0] = px(1, 0);
    EXPECT_EQ(GetPixel(rec.dc, x0, y0 - 5), clr_result_value);
    // Inside the second band near its end, below the axis.
    const auto [x2, y2] = px(9, 0);
    EXPECT_EQ(GetPixel(rec.dc, x2, y2 + 20), clr_diagram);
    // The tip at the J end is 40 pixels below the axis and nothing lies beyond it.
    const auto [xj, yj] = px(9.9, 0);
    EXPECT_EQ(GetPixel(rec.dc, xj, yj + 37), clr_diagram);
    EXPECT_EQ(GetPixel(rec.dc, xj, yj + 43), white);
    // The largest above its point, the smallest below its point.
    const plat_text_run* big = rec.record->find(format_small_number(10.0, 1));
    const plat_text_run* small = rec.record->find(format_small_number(-20.0, 1));
    ASSERT_TRUE(big && small);
    EXPECT_LT(big->y, px(0, 2).second);
    EXPECT_EQ(big->colour, clr_result_value);
    EXPECT_GT(small->y, px(10, -4).second);
    EXPECT_EQ(small->colour, clr_diagram);
    plat_delete_recording_dc(rec);
}

// All positive: only the largest is written; all negative: only the smallest. The ordinate stays
// diagram_scale pixels long whatever the zoom.
TEST_F(MemberDiagrams, ValuesWrittenAndScaleKeptAtAnyZoom)
{
    view->display_options.diagram_values = 1;
    struct row {
        double values[3];
        std::vector<double> written;
    } rows[] = {{{1, 2, 3}, {3.0}}, {{-1, -2, -3}, {-3.0}}};
    for (const row& r : rows) {
        for (int j = 0; j < 3; ++j)
            forces_[j].moment_zz = r.values[j];
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_member_diagrams(rec.dc, -1);
        std::vector<std::string> wanted;
        for (double v : r.written)
            wanted.push_back(format_small_number(v, 1));
        EXPECT_EQ(rec.record->text_list(), wanted);
        plat_delete_recording_dc(rec);
    }
    forces_[0].moment_zz = forces_[1].moment_zz = forces_[2].moment_zz = 5;
    view->display_options.diagram_values = 0;
    for (double zoom : {10.0, 20.0}) {
        view->scale = zoom;
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_member_diagrams(rec.dc, -1);
        const auto [x, y] = px(5, 0);
        EXPECT_EQ(GetPixel(rec.dc, x, y - 38), clr_result_value) << zoom;
        EXPECT_EQ(GetPixel(rec.dc, x, y - 43), white) << zoom;
        plat_delete_recording_dc(rec);
    }
}

// An envelope axial band spanning tension and compression: a positive band from the axis up to
// the largest values and a negative band from the axis down to the smallest.
TEST_F(MemberDiagrams, EnvelopeBandSpansBothSigns)
{
    envelope_solution_done = 1;
    lc_member_section_forces[0] = nullptr;
    std::vector<env_force_record> env(3 + 5, env_force_record{});
    for (int j = 0; j < 3; ++j) {
        env[j].member = 1;
        env[j].max[env_axial] = 10;
        env[j].min[env_axial] = -20;
    }
    env_force_results = env.data();
    view->display_options.member_diagram = 1;
    plat_recording_dc rec = plat_create_recording_dc(600, 600);
    draw_member_diagrams(rec.dc, -1);
    const auto [x, y] = px(5, 0);
    EXPECT_EQ(GetPixel(rec.dc, x, y - 15), clr_result_value);
    EXPECT_EQ(GetPixel(rec.dc, x, y - 25), white);
    EXPECT_EQ(GetPixel(rec.dc, x, y + 35), clr_diagram);
    EXPECT_EQ(GetPixel(rec.dc, x, y + 45), white);
    plat_delete_recording_dc(rec);
}

// Nothing without a solution, for the floor program, with no diagram chosen, or for an
// unselected member.
TEST_F(MemberDiagrams, NothingWhenNotDue)
{
    forces_[0].moment_zz = forces_[1].moment_zz = forces_[2].moment_zz = 5;
    auto drawn = [] {
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        draw_member_diagrams(rec.dc, -1);
        const auto [x, y] = px(5, 0);
        const bool lit = GetPixel(rec.dc, x, y - 20) != white;
        plat_delete_recording_dc(rec);
        return lit;
    };
    EXPECT_TRUE(drawn());
    view->member_selection[0] = 0;
    EXPECT_FALSE(drawn());
    view->member_selection[0] = 1;
    view->display_options.member_diagram = 0;
    EXPECT_FALSE(drawn());
    view->display_options.member_diagram = 6;
    frame_solution_done = 0;
    EXPECT_FALSE(drawn());
}

// The 2D program: a member turned 90 degrees shows its moment-z diagram from the moment-y
// results, offset along -local z.
TEST_F(MemberDiagrams, TwoDimensionalMemberTurnedNinetyDegrees)
{
    product_variant = 1;
    bm_data[0].rotate = 90.0;
    for (auto& f : forces_)
        f.moment_yy = 5, f.moment_zz = 0;
    double x[3], y[3], z[3];
    element_local_axes(0, 1, x, y, z);
    ASSERT_NEAR(std::fabs(z[1]), 1.0, 1e-9);  // local z lies in the picture, vertical
    const int down = z[1] > 0 ? 1 : -1;        // -local z points down the screen when z points up
    plat_recording_dc rec = plat_create_recording_dc(600, 600);
    draw_member_diagrams(rec.dc, -1);
    const auto [px5, py5] = px(5, 0);
    EXPECT_EQ(GetPixel(rec.dc, px5, py5 + down * 20), clr_result_value);
    EXPECT_EQ(GetPixel(rec.dc, px5, py5 - down * 20), white);
    plat_delete_recording_dc(rec);
}

// The 2D program: shear y and moment z follow the member's rotation.
TEST(MemberDiagramValue, TwoDimensionalRotations)
{
    product_variant_guard two_d{1};
    const double v[6] = {1, 2, 3, 4, 5, 6};  // axial, shear y, shear z, torsion, moment y, moment z
    struct row {
        int32_t quantity;
        double rotation, expected;
    } rows[] = {{2, 0, 2},  {2, 90, -3}, {2, 180, -2}, {2, 270, 3}, {6, 0, 6},
                {6, 90, 5}, {6, 180, -6}, {6, 270, -5}, {1, 90, 1}, {5, 180, 5}};
    for (const row& r : rows)
        EXPECT_EQ(member_diagram_value(v, r.quantity, r.rotation), r.expected) << r.quantity << " " << r.rotation;
    product_variant_guard three_d{2};
    EXPECT_EQ(member_diagram_value(v, 6, 90), 6);
}

}  // namespace
