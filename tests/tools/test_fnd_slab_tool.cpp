// The slab tool: Draw Slabs and Modify Slabs through their dialogs, and the mesh plates that
// follow a slab's edited material or thickness.
#include <cstring>

#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/settings_values.h"
#include "tests/tools/fnd_tool_fixture.h"
#include "tools/fnd_slab_tool.h"

namespace {

constexpr int thickness_id = 17004, use_material_id = 17006, use_thickness_id = 17003;

class SlabTool : public fnd_tool_test {
protected:
    // Slabs 1 to 4 over the rectangle, 12 thick, of material 0.
    void add_slabs(int32_t count)
    {
        for (int32_t s = 0; s < count; ++s) {
            fnd_slab& slab = fnd_slabs[fnd_slab_count++];
            init_fnd_slab_item(&slab);
            slab.point_count = 4;
            for (int32_t i = 0; i < 4; ++i)
                slab.points[i] = i + 1;
        }
    }
};

TEST_F(SlabTool, DrawApplyRefusesAThicknessOfZeroOrLess)
{
    open_plan();
    HWND dialog = command(4301);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_of(dialog, thickness_id), "12");
    EXPECT_EQ(text_of(dialog, 17005), "in");
    for (const char* entry : {"0", "-3", "abc"}) {
        SCOPED_TRACE(entry);
        set_text(dialog, thickness_id, entry);
        plat_answer_message_box({IDOK, plat_box_key::none, "Slab Thickness Must Be Greater Than Zero!", "Error"});
        apply(dialog);
        EXPECT_EQ(plat_message_box_log().back().owner, dialog);
        EXPECT_EQ(slab_template.thickness, 12.0);
        EXPECT_EQ(v->polygon_draw_on, 0);
        EXPECT_EQ(tool_dialog, dialog);
    }
}

TEST_F(SlabTool, DrawApplyPutsTheViewIntoSlabPolygonDrawing)
{
    open_plan();
    v->click_mode = 170;
    HWND dialog = command(4301);
    ASSERT_NE(dialog, nullptr);
    choose(dialog, 17000, 1);
    set_text(dialog, thickness_id, "10");
    set_text(dialog, 17001, "MAT");
    apply(dialog);
    EXPECT_EQ(slab_template.material, 1);
    EXPECT_EQ(slab_template.thickness, 10.0);
    EXPECT_STREQ(program_settings.fnd_slabprefix, "MAT");
    EXPECT_EQ(v->click_mode, 0);
    EXPECT_EQ(v->slab_draw_on, 1);
    EXPECT_EQ(v->polygon_draw_on, 1);
    EXPECT_EQ(v->polygon_kind, 4);
    EXPECT_STREQ(v->point_prefix, "N");
    // Cancel of a reopened Draw Slabs ends the drawing and keeps the template.
    HWND again = command(4301);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(v->polygon_draw_on, 0);  // opening a tool resets the view's drawing modes
    apply(again);
    ASSERT_EQ(v->polygon_draw_on, 1);
    HWND third = command(4301);
    close(third);
    EXPECT_EQ(v->slab_draw_on, 0);
    EXPECT_EQ(v->polygon_kind, 0);
    EXPECT_EQ(slab_template.thickness, 10.0);
}

// Thickness 10 to all selected slabs: the selected, not excluded ones take it; with slabs not
// shown nothing changes.
TEST_F(SlabTool, ModifyAllSelectedTakesSelectedUnhiddenSlabsOnlyWhileSlabsAreShown)
{
    add_slabs(3);
    open_plan();
    v->slab_select[0] = item_selected;
    v->slab_select[1] = item_selected | item_hidden;
    v->slab_select[2] = 0;
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        v->display_options.plate_draw = shown;
        HWND dialog = command(30111);
        ASSERT_NE(dialog, nullptr);
        check(dialog, use_thickness_id, true);
        set_text(dialog, thickness_id, "10");
        CheckRadioButton(dialog, 4191, 4192, 4191);
        apply(dialog);
        EXPECT_EQ(fnd_slabs[0].thickness, shown ? 10.0 : 12.0);
        EXPECT_EQ(fnd_slabs[1].thickness, 12.0);
        EXPECT_EQ(fnd_slabs[2].thickness, 12.0);
        EXPECT_EQ(slab_tool_memory.apply_to_selected, 1);
    }
}

// Only the thickness box checked: the material shown still becomes the template's, for the next
// slab drawn, but no slab takes it.
TEST_F(SlabTool, ModifyStoresTheListedMaterialInTheTemplateEvenWithoutItsUseBox)
{
    add_slabs(1);
    open_plan();
    HWND dialog = command(30111);
    ASSERT_NE(dialog, nullptr);
    check(dialog, use_thickness_id, true);
    choose(dialog, 17000, 1);
    set_text(dialog, thickness_id, "9");
    CheckRadioButton(dialog, 4191, 4192, 4192);
    apply(dialog);
    EXPECT_EQ(slab_template.material, 1);
    EXPECT_EQ(slab_template.thickness, 9.0);
    EXPECT_EQ(v->click_mode, 170);
    click_plan(10, 20);
    EXPECT_EQ(fnd_slabs[0].thickness, 9.0);
    EXPECT_EQ(fnd_slabs[0].material, 0);
}

TEST_F(SlabTool, ModifyWithNeitherUseBoxOnlyWarns)
{
    add_slabs(1);
    open_plan();
    HWND dialog = command(30111);
    ASSERT_NE(dialog, nullptr);
    set_text(dialog, thickness_id, "5");
    plat_answer_message_box({IDOK, plat_box_key::none, "No \"Use?\" boxes", ""});
    apply(dialog);
    EXPECT_EQ(slab_template.thickness, 12.0);
    EXPECT_EQ(fnd_slabs[0].thickness, 12.0);
}

TEST_F(SlabTool, ModifyOfAModelWithoutSlabsSaysSo)
{
    open_plan();
    plat_answer_message_box({IDOK, plat_box_key::none, "No slab defined, can't modify slab properties!", ""});
    EXPECT_EQ(command(30111), nullptr);
}

// A slab's new thickness or material reaches every plate meshed from it and no other plate.
TEST_F(SlabTool, UpdateSlabPlatesChangesThePlatesOfThatSlabOnly)
{
    add_slabs(4);
    ASSERT_NE(fnd_plate_data, nullptr);
    const int32_t owner[] = {3, 1, 3, 2};
    for (int32_t p = 0; p < 4; ++p) {
        init_plate(&fnd_plate_data[p]);
        fnd_plate_data[p].thickness = 12.0;
        fnd_plate_data[p].material = 0;
        fnd_plate_data[p].ints_after_plane_stress[1] = owner[p];
    }
    fnd_plate_count = 4;
    fnd_slabs[2].thickness = 15.0;
    fnd_slabs[2].material = 1;
    update_slab_plates(2, 2);  // neither material nor thickness
    EXPECT_EQ(fnd_plate_data[0].thickness, 12.0);
    update_slab_plates(2, 0);
    update_slab_plates(2, 1);
    const double thickness[] = {15.0, 12.0, 15.0, 12.0};
    const int32_t material[] = {1, 0, 1, 0};
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(fnd_plate_data[p].thickness, thickness[p]) << p;
        EXPECT_EQ(fnd_plate_data[p].material, material[p]) << p;
    }
}

}  // namespace
