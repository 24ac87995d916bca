// Clicks of the drawing modes that add nothing leave the model as it was: no item, and no point
// made for it.
#include "model/fnd_tables.h"
#include "tests/tools/fnd_tool_fixture.h"

namespace {

class DrawingClicks : public fnd_tool_test {
protected:
    void arm(int32_t id)
    {
        HWND dialog = command(id);
        ASSERT_NE(dialog, nullptr);
        apply(dialog);
        ASSERT_EQ(tool_dialog, nullptr);
    }
};

// A slab whose boundary crosses itself is refused; the new corner it would have needed is not
// kept.
TEST_F(DrawingClicks, ARefusedSlabLeavesNoNewPoint)
{
    open_plan();
    arm(4301);
    plat_answer_message_box({IDOK, plat_box_key::none, "intersecting boundary", ""});
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, {20.0, 40.0}, {20.0, 0.0}, {10.0, 50.0}, {0.0, 40.0}, {0.0, 0.0}})
        click_plan(x, z);
    EXPECT_EQ(fnd_slab_count, 0);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(v->poly_draw_count, 0);
    EXPECT_EQ(v->polygon_draw_on, 1);  // the next polygon can be drawn
}

// A beam where one already joins the two points is refused; the chain goes on from the second.
TEST_F(DrawingClicks, ABeamOverAnExistingBeamIsRefusedAndTheChainGoesOn)
{
    add_beam(1, 2);
    open_plan();
    arm(4303);
    click_plan(0, 0);
    click_plan(20, 0);
    EXPECT_EQ(fnd_beam_count, 1);
    click_plan(20, 40);
    ASSERT_EQ(fnd_beam_count, 2);
    EXPECT_EQ(fnd_beams[1].start_point, 2);
    EXPECT_EQ(fnd_beams[1].end_point, 3);
    EXPECT_EQ(fnd_point_count, 4);
}

}  // namespace
