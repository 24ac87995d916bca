// A foundation drawn and modified through the tool dialogs and clicks in the plan view, saved and
// read back: the tables that come back are the ones drawn.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/fnd_model_open.h"
#include "commands/fnd_model_save.h"
#include "files/model_file_lock.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "tests/tools/fnd_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

struct model_tables {
    std::vector<fnd_point> points;
    std::vector<fnd_beam> beams;
    std::vector<fnd_slab> slabs;
    std::vector<fnd_soil_region> regions;
};

model_tables current_tables()
{
    return {{fnd_points, fnd_points + fnd_point_count},
            {fnd_beams, fnd_beams + fnd_beam_count},
            {fnd_slabs, fnd_slabs + fnd_slab_count},
            {fnd_soil_regions, fnd_soil_regions + fnd_soil_region_count}};
}

class DrawingEndToEnd : public fnd_tool_test {
protected:
    void SetUp() override
    {
        fnd_tool_test::SetUp();
        folder = fs::path(testing::TempDir()) / ("fnd_drawing_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Drawn beams take the first design rule.
        init_design_rule_groups(&redesign_data[0]);
        set_padded_text(redesign_data[0].label, "Standard", 32);
        member_design_rule_count = 1;
    }
    void TearDown() override
    {
        release_model_file_lock();
        fs::remove_all(folder);
        fnd_tool_test::TearDown();
    }

    // The tool's draw tab with its fields set, applied.
    void arm(int32_t id, std::initializer_list<std::pair<int, const char*>> fields)
    {
        HWND dialog = command(id);
        ASSERT_NE(dialog, nullptr);
        for (const auto& [field, text] : fields)
            set_text(dialog, field, text);
        apply(dialog);
        ASSERT_EQ(tool_dialog, nullptr);
    }

    // The tool's Modify tab with one Use box, a field and the clicking choice, applied.
    void arm_modify(int32_t id, int use_box, int field, const char* text, bool all_selected)
    {
        HWND dialog = command(id);
        ASSERT_NE(dialog, nullptr);
        check(dialog, use_box, true);
        set_text(dialog, field, text);
        CheckRadioButton(dialog, 4191, 4192, all_selected ? 4191 : 4192);
        apply(dialog);
    }

    fs::path folder;
};

TEST_F(DrawingEndToEnd, DrawnAndModifiedItemsComeBackFromTheSavedFile)
{
    open_plan();

    // Grade beams from point 1 to 2, then on to a new point halfway up the right edge.
    arm(4303, {{17013, "18"}});
    click_plan(0, 0);
    click_plan(20, 0);
    click_plan(20, 20);
    ASSERT_EQ(fnd_beam_count, 2);
    ASSERT_EQ(fnd_point_count, 5);
    EXPECT_EQ(fnd_beams[0].start_point, 1);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
    EXPECT_EQ(fnd_beams[1].start_point, 2);
    EXPECT_EQ(fnd_beams[1].end_point, 5);
    EXPECT_EQ(trimmed(fnd_beams[1].shape), "CRECT18X12");
    EXPECT_EQ(trimmed(fnd_beams[1].label), "B2");
    EXPECT_DOUBLE_EQ(fnd_points[4].x, 20.0);
    EXPECT_NEAR(fnd_points[4].z, 20.0, 0.2);  // within a pixel of the click
    fnd_points[4].z = 20.0;

    // A slab over the whole rectangle, finished on its first corner.
    arm(4301, {{17004, "10"}});
    EXPECT_EQ(v->beam_draw_on, 0);
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 40.0}, {0.0, 40.0}, {0.0, 0.0}})
        click_plan(x, z);
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].point_count, 4);
    EXPECT_EQ(fnd_slabs[0].points[2], 3);
    EXPECT_EQ(fnd_slabs[0].thickness, 10.0);
    EXPECT_EQ(v->poly_draw_count, 0);

    // A soil region (net bearing) over the left half: two new points.
    arm(4302, {{17021, "4"}, {17017, "150"}});
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 40.0}, {0.0, 40.0}, {0.0, 0.0}})
        click_plan(x, z);
    ASSERT_EQ(fnd_soil_region_count, 1);
    ASSERT_EQ(fnd_point_count, 7);
    EXPECT_EQ(fnd_soil_regions[0].allowable_bearing, 4.0);
    EXPECT_EQ(fnd_soil_regions[0].subgrade_modulus, 150.0);
    fnd_points[5].x = fnd_points[6].x = 10.0;
    fnd_points[5].z = 0.0;
    fnd_points[6].z = 40.0;

    // Modify: the slab by clicking, both beams as selected, the region by clicking.
    arm_modify(30111, 17003, 17004, "14", false);
    click_plan(15, 30);
    EXPECT_EQ(fnd_slabs[0].thickness, 14.0);
    arm_modify(30112, 3851, 17014, "16", true);
    EXPECT_EQ(trimmed(fnd_beams[0].shape), "CRECT18X16");
    EXPECT_EQ(trimmed(fnd_beams[1].shape), "CRECT18X16");
    arm_modify(30113, 17020, 17017, "0", false);
    click_plan(5, 20);
    EXPECT_EQ(fnd_soil_regions[0].subgrade_modulus, 0.0);
    EXPECT_EQ(fnd_slabs[0].thickness, 14.0);

    const model_tables drawn = current_tables();
    const std::string path = (folder / "drawn.fnd").string();
    ASSERT_EQ(write_fnd_model_file(path.c_str(), 0, nullptr, nullptr, nullptr), 1);
    restore_fnd_startup_state();
    ASSERT_EQ(fnd_beam_count, 0);
    ASSERT_EQ(open_fnd_model_file(path.c_str(), 0), 1);
    const model_tables back = current_tables();

    ASSERT_EQ(back.points.size(), drawn.points.size());
    for (size_t i = 0; i < drawn.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(back.points[i].x, drawn.points[i].x) << i;
        EXPECT_DOUBLE_EQ(back.points[i].z, drawn.points[i].z) << i;
        EXPECT_STREQ(back.points[i].label, drawn.points[i].label) << i;
    }
    ASSERT_EQ(back.beams.size(), drawn.beams.size());
    for (size_t i = 0; i < drawn.beams.size(); ++i) {
        EXPECT_EQ(back.beams[i].start_point, drawn.beams[i].start_point);
        EXPECT_EQ(back.beams[i].end_point, drawn.beams[i].end_point);
        EXPECT_EQ(back.beams[i].material, drawn.beams[i].material);
        EXPECT_STREQ(back.beams[i].shape, drawn.beams[i].shape);
        EXPECT_STREQ(back.beams[i].label, drawn.beams[i].label);
    }
    ASSERT_EQ(back.slabs.size(), 1u);
    EXPECT_EQ(back.slabs[0].thickness, 14.0);
    EXPECT_EQ(back.slabs[0].point_count, 4);
    EXPECT_EQ(std::vector<int32_t>(back.slabs[0].points, back.slabs[0].points + 4),
              std::vector<int32_t>(drawn.slabs[0].points, drawn.slabs[0].points + 4));
    EXPECT_STREQ(back.slabs[0].label, drawn.slabs[0].label);
    ASSERT_EQ(back.regions.size(), 1u);
    EXPECT_EQ(back.regions[0].is_gross, 0);
    EXPECT_EQ(back.regions[0].allowable_bearing, 4.0);
    EXPECT_EQ(back.regions[0].subgrade_modulus, 0.0);
    EXPECT_EQ(std::vector<int32_t>(back.regions[0].points, back.regions[0].points + 4),
              std::vector<int32_t>(drawn.regions[0].points, drawn.regions[0].points + 4));
}

}  // namespace
