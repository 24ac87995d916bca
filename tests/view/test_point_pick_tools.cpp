// The distance and pick-point tools of the view: the readout against hand-computed lengths and
// angles, and the picks driven by mouse presses on points placed through the projection.
#include <cmath>
#include <string>

#include "app/main_frame.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "floor/roof_starting_plane.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "tests/view/view_window_fixture.h"
#include "tools/copy_rotate_picks.h"
#include "units/unit_labels.h"
#include "view/point_pick_tools.h"
#include "view/view_projection.h"

namespace {

// Angles print with up to two decimals; values below the rounding unit print as "0".
class DistanceReadout : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = browsedecimal;
        browsedecimal = 2;
    }
    void TearDown() override { browsedecimal = saved; }
    int32_t saved = 0;
};

TEST_F(DistanceReadout, LengthAndPlaneAnglesMatchHandValues)
{
    // (0,0,0) to (3,4,12): L = sqrt(9 + 16 + 144) = 13; the angle to the plane normal to an axis
    // is 90 - acos(|d| / L): asin(3/13) = 13.34, asin(4/13) = 17.92, asin(12/13) = 67.38 degrees.
    const distance_texts t = distance_readout(3, 4, 12, "ft", false);
    EXPECT_EQ(t.length, "Distance: 13 (ft)");
    EXPECT_EQ(t.components, "Dx: 3   Dy: 4  Dz: 12 (ft),        Ryz: 13.34   Rzx: 17.92  Rxy: 67.38 (deg.)");

    // Along global X the line is normal to the YZ plane.
    const distance_texts x = distance_readout(5, 0, 0, "m", false);
    EXPECT_EQ(x.components, "Dx: 5   Dy: 0  Dz: 0 (m),        Ryz: 90   Rzx: 0  Rxy: 0 (deg.)");

    // A point to itself has no direction.
    const distance_texts zero = distance_readout(0, 0, 0, "ft", false);
    EXPECT_EQ(zero.length, "Distance: 0 (ft)");
    EXPECT_EQ(zero.components, "Dx: 0   Dy: 0  Dz: 0 (ft),        Ryz: N/D   Rzx: N/D  Rxy: N/D (deg.)");
    EXPECT_EQ(distance_readout(0, 0, 0, "ft", true).components,
              "Dv: 0   De: 0  Dh: 0 (ft),        Reh: N/D   Rhv: N/D  Rve: N/D (deg.)");
    EXPECT_EQ(distance_readout(0, 2, 0, "ft", true).components,
              "Dv: 0   De: 2  Dh: 0 (ft),        Reh: 0   Rhv: 90  Rve: 0 (deg.)");
}

class PickTools : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(30, 0);
        add_point(30, 40);
        status_bar = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr,
                                    GetModuleHandle(nullptr), nullptr);
        int parts[] = {400, -1};
        SendMessage(status_bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
        view = open_view(0, 0, 600, 400);
        v = record_of(view);
    }
    void TearDown() override
    {
        status_bar = nullptr;
        view_window_test::TearDown();
    }
    POINT pixel_of(double x, double z) const
    {
        double px, py;
        world_to_client(x, 0.0, z, &px, &py);
        return {static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    }
    void click_at(POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client_of(view), p.x, p.y);
        plat_run_pending();
    }
    static std::string status(int32_t part)
    {
        char text[400] = "";
        SendMessage(status_bar, SB_GETTEXT, part, reinterpret_cast<LPARAM>(text));
        return text;
    }

    HWND view = nullptr;
    view_record* v = nullptr;
};

// F5 arms the tool; a miss keeps waiting; two points give the readout; the next click clears the
// length and is an ordinary click again.
TEST_F(PickTools, DistanceMeasuresOncePerArming)
{
    SetFocus(view);
    plat_press_key(VK_F5);
    plat_run_pending();
    ASSERT_EQ(v->distance_state, 3);
    EXPECT_EQ(status(0), "Pick First Point ...");

    click_at({5, 5});  // no point there
    EXPECT_EQ(v->distance_state, 3);
    click_at(pixel_of(0, 0));
    EXPECT_EQ(v->distance_state, 2);
    EXPECT_EQ(status(0), "Pick Second Point ...");
    plat_mouse_move(client_of(view), 300, 200);
    click_at(pixel_of(30, 40));
    EXPECT_EQ(v->distance_state, 1);
    EXPECT_EQ(status(1), "Distance: 50 (" + std::string(units_labels[label_slot_lengths]) + ")");
    EXPECT_EQ(status(0).rfind("Dx: 30   Dy: 0  Dz: 40", 0), 0u) << status(0);

    const uint8_t before = v->joint_selection[1];
    click_at(pixel_of(30, 0));
    EXPECT_EQ(v->distance_state, 0);
    EXPECT_EQ(status(1), "");
    EXPECT_NE(v->joint_selection[1], before);  // handled as a plain click: the point toggled
    EXPECT_EQ(current_view, v);
}

TEST_F(PickTools, PickPointSetsTheReferencePointOnThePlan)
{
    v->pick_point_mode = 1;
    click_at({5, 5});
    EXPECT_EQ(v->pick_point_mode, 1);
    click_at(pixel_of(30, 40));
    EXPECT_EQ(v->pick_point_mode, 0);
    EXPECT_DOUBLE_EQ(reference_point[0], 30.0);
    EXPECT_DOUBLE_EQ(reference_point[1], 0.0);
    EXPECT_DOUBLE_EQ(reference_point[2], 40.0);
}

TEST_F(PickTools, CopyPicksPromptOnEveryMove)
{
    const struct {
        int32_t* state;
        int32_t value;
        const char* prompt;
    } cases[] = {
        {&copy_distance_state, 3, "Pick the First Point to define the Copy Distance"},
        {&copy_distance_state, 2, "Pick the Second Point to define the Copy Distance"},
        {&beam_offset_state, 3, "Select Beam to Offset"},
        {&beam_offset_state, 2, "Select side of beam to offset"},
    };
    for (const auto& c : cases) {
        SendMessage(status_bar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>("Distance: 5 (ft)"));
        *c.state = c.value;
        plat_mouse_move(client_of(view), 200, 150);
        plat_run_pending();
        EXPECT_EQ(status(0), c.prompt);
        EXPECT_EQ(status(1), "");
        *c.state = 0;
    }
}

// The copy distance: a miss keeps waiting, the first point prompts for the second, and the second
// hands the copy the distance between the two points (here 30 along x and 40 along z).
TEST_F(PickTools, CopyDistanceHandsTheDistanceBetweenThePoints)
{
    last_picked_copy = {};
    copy_distance_state = 3;
    click_at({5, 5});
    EXPECT_EQ(copy_distance_state, 3);
    click_at(pixel_of(0, 0));
    EXPECT_EQ(copy_distance_state, 2);
    EXPECT_EQ(status(0), "Pick the Second Point to define the Copy Distance");
    click_at(pixel_of(30, 40));
    copy_distance_state = copy_distance_state == 1 ? 0 : copy_distance_state;
    EXPECT_EQ(last_picked_copy.kind, picked_copy_kind::linear_copy);
    EXPECT_DOUBLE_EQ(last_picked_copy.x, 30.0);
    EXPECT_DOUBLE_EQ(last_picked_copy.y, 0.0);
    EXPECT_DOUBLE_EQ(last_picked_copy.z, 40.0);
    EXPECT_EQ(status(0), "");
    EXPECT_EQ(status(1), "");
}

// The axis point of Copy Rotate is taken at the release, from the point under the cursor; the
// press itself was an ordinary click. Rotate Selected released over nothing just ends.
TEST_F(PickTools, AxisPointIsTakenAtTheRelease)
{
    last_picked_copy = {};
    copy_rotate_pick = 1;
    const uint8_t before = v->joint_selection[1];
    click_at(pixel_of(30, 0));
    EXPECT_EQ(copy_rotate_pick, 0);
    EXPECT_NE(v->joint_selection[1], before);
    EXPECT_EQ(last_picked_copy.kind, picked_copy_kind::copy_rotate);
    EXPECT_DOUBLE_EQ(last_picked_copy.x, 30.0);
    EXPECT_DOUBLE_EQ(last_picked_copy.z, 0.0);

    last_picked_copy = {};
    rotate_pick = 1;
    click_at({5, 5});
    EXPECT_EQ(rotate_pick, 0);
    EXPECT_EQ(last_picked_copy.kind, picked_copy_kind::none);
}

// The floor program's roof starting plane: two points give the line the roof starts from; a
// second press on no point ends the tool without building a plane.
TEST_F(PickTools, RoofStartingPlaneTakesTwoPoints)
{
    product_variant_guard floor_program(0);
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    v->floor_index = 0;
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 40.0}}) {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        joint_data[joint_count++].z = z;
    }
    roof_starting_plane = {};

    v->roof_plane_state = 1;
    click_at({5, 5});
    EXPECT_EQ(v->roof_plane_state, 1);
    click_at(pixel_of(0, 0));
    EXPECT_EQ(v->roof_plane_state, 2);
    EXPECT_EQ(status(0), "Pick the Second Point for Roof Starting Plane...");
    plat_mouse_move(client_of(view), 300, 200);
    click_at(pixel_of(30, 40));
    EXPECT_EQ(v->roof_plane_state, 0);
    EXPECT_EQ(roof_starting_plane.floor, 0);
    EXPECT_DOUBLE_EQ(roof_starting_plane.x1, 0.0);
    EXPECT_DOUBLE_EQ(roof_starting_plane.z1, 0.0);
    EXPECT_DOUBLE_EQ(roof_starting_plane.x2, 30.0);
    EXPECT_DOUBLE_EQ(roof_starting_plane.z2, 40.0);

    roof_starting_plane = {};
    v->roof_plane_state = 1;
    click_at(pixel_of(30, 0));
    click_at({5, 5});
    EXPECT_EQ(v->roof_plane_state, 0);
    EXPECT_EQ(roof_starting_plane.floor, -1);
    EXPECT_EQ(status(0), "No point was picked: the Roof Starting Plane was not made.");

    joint_count = 0;
    free_floor_plan(floor_plan_table[0]);
    floor_plan_table[0] = nullptr;
    floor_count = 0;
}

}  // namespace
