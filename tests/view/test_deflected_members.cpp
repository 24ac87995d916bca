// The deflected shape of frame members in an elevation view (X right, Y up): through the result
// sections for a combination, joint to joint for a mode, with end releases, one member or all,
// and nothing for an envelope solution.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/frame_station_results.h"
#include "model/member_geometry.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/deflected_members.h"

namespace {

class DeflectedMembers : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        saved_stations = member_result_stations;
        member_result_stations = 3;
        // Member 1 from (0, 0) to (10, 0), member 2 from (0, 5) to (10, 5).
        joint(1, 0, 0, 0);
        joint(2, 10, 0, 0);
        joint(3, 0, 5, 0);
        joint(4, 10, 5, 0);
        for (int32_t m = 0; m < 2; ++m) {
            init_bm_data(&bm_data[m]);
            bm_data[m].member_flags = 3;
            bm_data[m].i_joint = 2 * m + 1;
            bm_data[m].j_joint = 2 * m + 2;
        }
        member_count = 2;
        tables = &solve_frame_combination();
        tables->member_displacements.resize(6);
        for (int32_t m = 0; m < 2; ++m)
            tables->member_displacements[static_cast<size_t>(3 * m)].header.item = m;
        open_view(1);
        view->display_options.member_draw = 1;
        view->display_options.deflected_kind = 1;
        view->results_combination = 0;
    }
    void TearDown() override
    {
        member_result_stations = saved_stations;
        deflected_view_test::TearDown();
    }
    bool drawn_at(const picture_canvas& c, double x, double y)
    {
        int px, py;
        pixel(x, y, 0, &px, &py);
        return near(c, px, py, clr_deflected);
    }
    picture_canvas& paint(int32_t member)
    {
        canvas = std::make_unique<picture_canvas>(picture_side, picture_side);
        draw_deflected_shape(canvas->dc, member);
        return *canvas;
    }
    frame_combination_tables* tables = nullptr;
    std::unique_ptr<picture_canvas> canvas;
    int32_t saved_stations = 0;
};

// Joint 1 moves up 2; the middle section of member 1 moves 3 along its local y axis: the line
// runs from the displaced joint through the displaced section to joint 2.
TEST_F(DeflectedMembers, TheLineRunsThroughTheResultSections)
{
    tables->deflections[0].values[1] = 2.0;
    tables->member_displacements[1].values[1] = 3.0;
    double ex[3], ey[3], ez[3];
    element_local_axes(0, 1, ex, ey, ez);
    const double mid[3] = {5 + 3 * ey[0], 3 * ey[1], 3 * ey[2]};
    picture_canvas& c = paint(-1);
    EXPECT_TRUE(drawn_at(c, 0, 1));        // joint 1 (0, 2) to section 0 (0, 0)
    EXPECT_TRUE(drawn_at(c, mid[0], mid[1]));
    EXPECT_TRUE(drawn_at(c, 5, 5));        // member 2 is drawn too
    EXPECT_NEAR(ey[1], 1.0, 1e-12);  // z = (0, 0, 1) in the 2D program
    EXPECT_FALSE(drawn_at(c, 5, 0));

    // Released in translation at both ends: from the first to the last section only.
    bm_data[0].end_releases = 0x7 | 0x1C0;
    picture_canvas& r = paint(-1);
    EXPECT_FALSE(drawn_at(r, 0, 1.5));
    EXPECT_TRUE(drawn_at(r, mid[0], mid[1]));

    // One member row, and the shown and active members only.
    picture_canvas& one = paint(1);
    EXPECT_TRUE(drawn_at(one, 5, 5));
    EXPECT_FALSE(drawn_at(one, mid[0], mid[1]));
    bm_data[1].member_flags = 1;
    view->member_selection[0] = 0;
    picture_canvas& none = paint(-1);
    EXPECT_EQ(lit_over(none, -5, -5, 0, 15, 10, 0), 0);
}

// An envelope solution has no deflected shape; a mode shape is drawn joint to joint.
TEST_F(DeflectedMembers, EnvelopesDrawNothingAndModesGoJointToJoint)
{
    envelope_solution_done = 1;
    EXPECT_EQ(lit_over(paint(-1), -5, -5, 0, 15, 10, 0), 0);
    mode_shapes[0].resize(8);
    mode_shape_joint_rows = 4;
    mode_shapes[0][4 + 1].values[1] = 4.0;  // mode 2, joint 2 up 4
    view->display_options.deflected_kind = 2;
    view->mode_number = 2;
    picture_canvas& m = paint(0);
    EXPECT_TRUE(drawn_at(m, 5, 2));
    EXPECT_FALSE(drawn_at(m, 5, 0));
}

}  // namespace
