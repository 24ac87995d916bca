// The soil region tool: Draw Soil Regions and Modify Soil Regions through their dialogs.
#include <cstring>

#include "model/fnd_tables.h"
#include "tests/tools/fnd_tool_fixture.h"
#include "tools/fnd_soil_region_tool.h"

namespace {

constexpr int subgrade_id = 17017, bearing_id = 17021, gross_id = 17024, net_id = 17025;
constexpr int use_subgrade_id = 17020, use_bearing_id = 17023, use_gross_id = 17026;

class SoilRegionTool : public fnd_tool_test {
protected:
    void add_regions(int32_t count)
    {
        for (int32_t r = 0; r < count; ++r) {
            fnd_soil_region& region = fnd_soil_regions[fnd_soil_region_count++];
            init_soil_region(&region);
            region.point_count = 4;
            for (int32_t i = 0; i < 4; ++i)
                region.points[i] = i + 1;
        }
    }
};

TEST_F(SoilRegionTool, DrawApplyAcceptsASubgradeModulusOfZeroAndEntersRegionDrawing)
{
    open_plan();
    HWND dialog = command(4302);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, net_id), static_cast<UINT>(BST_CHECKED));
    set_text(dialog, subgrade_id, "0");
    set_text(dialog, bearing_id, "4.5");
    CheckRadioButton(dialog, gross_id, net_id, gross_id);
    apply(dialog);
    EXPECT_EQ(soil_region_template.subgrade_modulus, 0.0);
    EXPECT_EQ(soil_region_template.allowable_bearing, 4.5);
    EXPECT_EQ(soil_region_template.is_gross, 1);
    EXPECT_EQ(soil_gross_choice, 1);
    EXPECT_EQ(v->soil_region_draw_on, 1);
    EXPECT_EQ(v->polygon_draw_on, 1);
    EXPECT_EQ(v->polygon_kind, 5);
    EXPECT_EQ(tool_dialog, nullptr);
}

// Each check stops the Apply where it fails; what was read before it is kept.
TEST_F(SoilRegionTool, RefusedEntriesStopTheApplyWhereTheyFail)
{
    open_plan();
    const double start_subgrade = soil_region_template.subgrade_modulus;
    struct {
        int tab_command;
        const char* bearing;
        const char* subgrade;
        const char* message;
        double bearing_after;
    } cases[] = {
        {4302, "0", "100", "Allowable Bearing Must Be Greater Than Zero!", soil_region_template.allowable_bearing},
        {4302, "5", "-1", "Subgrade Modulus Mustn't be Less Than Zero!", 5.0},
        {30113, "-2", "100", "Allowable Soil Bearing Must Be Greater Than Zero!", 5.0},
        {30113, "6", "-1", "Subgrade Modulus Mustn't be Less Than Zero!", 6.0},
    };
    add_regions(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        HWND dialog = command(c.tab_command);
        ASSERT_NE(dialog, nullptr);
        if (c.tab_command == 30113)
            check(dialog, use_bearing_id, true);
        set_text(dialog, bearing_id, c.bearing);
        set_text(dialog, subgrade_id, c.subgrade);
        plat_answer_message_box({IDOK, plat_box_key::none, c.message, "Error"});
        apply(dialog);
        EXPECT_EQ(soil_region_template.allowable_bearing, c.bearing_after);
        EXPECT_EQ(soil_region_template.subgrade_modulus, start_subgrade);
        EXPECT_EQ(v->polygon_draw_on, 0);
        EXPECT_EQ(tool_dialog, dialog);
        close(dialog);
    }
}

// The Modify tab's radio starts from the template's gross flag, the Draw tab's from the last
// Draw choice; a Modify Apply can make them differ.
TEST_F(SoilRegionTool, EachTabsGrossNetRadioStartsFromItsOwnSource)
{
    add_regions(2);
    open_plan();
    v->display_options.show_soil_regions = 1;
    v->soilregion_select[1] = 0;
    HWND modify = command(30113);
    ASSERT_NE(modify, nullptr);
    check(modify, use_gross_id, true);
    check(modify, use_subgrade_id, true);
    CheckRadioButton(modify, gross_id, net_id, gross_id);
    set_text(modify, subgrade_id, "0");
    CheckRadioButton(modify, 4191, 4192, 4191);
    apply(modify);
    EXPECT_EQ(fnd_soil_regions[0].is_gross, 1);
    EXPECT_EQ(fnd_soil_regions[0].subgrade_modulus, 0.0);  // zero is accepted here too
    EXPECT_EQ(fnd_soil_regions[1].is_gross, 0);
    EXPECT_EQ(soil_gross_choice, 0);

    HWND draw = command(4302);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(draw, net_id), static_cast<UINT>(BST_CHECKED));
    close(draw);
    HWND again = command(30113);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(again, gross_id), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(again, use_gross_id), static_cast<UINT>(BST_CHECKED));
}

TEST_F(SoilRegionTool, ModifyAllSelectedChangesNothingWhileRegionsAreHidden)
{
    add_regions(1);
    open_plan();
    v->display_options.show_soil_regions = 2;  // bit 0 clear: not shown
    const fnd_soil_region before = fnd_soil_regions[0];
    HWND dialog = command(30113);
    ASSERT_NE(dialog, nullptr);
    check(dialog, use_bearing_id, true);
    set_text(dialog, bearing_id, "9");
    CheckRadioButton(dialog, 4191, 4192, 4191);
    apply(dialog);
    EXPECT_EQ(std::memcmp(&before, &fnd_soil_regions[0], sizeof before), 0);
    EXPECT_EQ(soil_region_template.allowable_bearing, 9.0);
}

TEST_F(SoilRegionTool, ModifyByClickingChangesTheClickedRegion)
{
    add_regions(1);
    open_plan();
    HWND dialog = command(30113);
    ASSERT_NE(dialog, nullptr);
    check(dialog, use_bearing_id, true);
    set_text(dialog, bearing_id, "7");
    CheckRadioButton(dialog, 4191, 4192, 4192);
    apply(dialog);
    EXPECT_EQ(v->click_mode, 171);
    click_plan(30, 20);  // outside the region
    EXPECT_NE(fnd_soil_regions[0].allowable_bearing, 7.0);
    click_plan(10, 20);
    EXPECT_EQ(fnd_soil_regions[0].allowable_bearing, 7.0);
}

}  // namespace
