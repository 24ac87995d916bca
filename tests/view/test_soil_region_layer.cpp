// Soil regions in a plan view: where the spring symbols stand along each edge (a vertical spring
// seen from above is drawn on its point), the thick edge lines, the labels and the two passes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/number_format.h"
#include "model/fnd_tables.h"
#include "platform/testing_record.h"
#include "tests/view/fnd_layer_fixture.h"
#include "units/unit_labels.h"
#include "view/soil_region_layer.h"
#include "view/view_orientation.h"

namespace {

// Count and step of the springs of an edge of length L at spacing 10: floor(L / 10), one more
// when the rest exceeds 0.499, and at least one spring with the whole length as its step.
TEST(SoilSpringLayout, CountAndStep)
{
    struct row {
        double length;
        int32_t count;
        double step;
    } rows[] = {{40.0, 4, 10.0}, {25.0, 3, 25.0 / 3}, {24.9, 2, 12.45}, {4.0, 1, 4.0}, {0.0, 1, 0.0}, {14.98, 1, 14.98}, {15.0, 2, 7.5},
                {4.999, 1, 4.999}};
    for (const row& r : rows) {
        int32_t n = 0;
        double step = 0.0;
        soil_spring_layout(r.length, 10.0, &n, &step);
        EXPECT_EQ(n, r.count) << r.length;
        EXPECT_DOUBLE_EQ(step, r.step) << r.length;
    }
}

class SoilRegionLayer : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        reset_view_plan(view);
        view->scale = 1.0;  // springs every 10 length units
        place(0, 0, 0, 100, 100);
        view->display_options.show_soil_regions = 1;
        // A 25 x 4 region: plan (X, Z) corners (0, 0), (25, 0), (25, 4), (0, 4).
        const double at[4][2] = {{0, 0}, {25, 0}, {25, 4}, {0, 4}};
        for (int32_t i = 0; i < 4; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 4;
        init_soil_region(&fnd_soil_regions[0]);
        fnd_soil_regions[0].point_count = 4;
        for (int32_t i = 0; i < 4; ++i)
            fnd_soil_regions[0].points[i] = i + 1;
        fnd_soil_regions[0].subgrade_modulus = 0.25;
        std::strcpy(fnd_soil_regions[0].label, "50% clay %s");
        fnd_soil_region_count = 1;
        select = 1;
        view->soilregion_select = &select;
    }
    void TearDown() override
    {
        view->soilregion_select = nullptr;
        fnd_layer_test::TearDown();
    }
    static std::shared_ptr<const plat_dc_record> drawn(int32_t pass, plat_recording_dc& rec)
    {
        rec = plat_create_recording_dc(300, 300);
        draw_soil_regions(rec.dc, pass);
        return rec.record;
    }
    // Where the springs stand: every spring seen end-on draws six segments of no length.
    static std::vector<std::pair<int, int>> springs(const plat_dc_record& r)
    {
        std::vector<std::pair<int, int>> out;
        int n = 0;
        for (const plat_line_run& l : r.lines)
            if (l.x1 == l.x2 && l.y1 == l.y2 && n++ % 6 == 0)
                out.emplace_back(l.x1, l.y1);
        return out;
    }
    uint8_t select = 0;
};

// The 25-unit edges take three springs at 25/3 and one at the end; the 4-unit edges, shorter than
// half the spacing, a spring at each end.
TEST_F(SoilRegionLayer, SpringsStandAlongEveryEdgeAndAtItsEnd)
{
    plat_recording_dc rec;
    auto record = drawn(1, rec);
    const double third = 25.0 / 3;
    const std::vector<std::pair<int, int>> expected = {
        pixel(0, 0, 0),     pixel(third, 0, 0), pixel(2 * third, 0, 0), pixel(25, 0, 0),  // first edge
        pixel(25, 0, 0),    pixel(25, 0, 4),                                               // short edge
        pixel(25, 0, 4),    pixel(2 * third, 0, 4), pixel(third, 0, 4), pixel(0, 0, 4),
        pixel(0, 0, 4),     pixel(0, 0, 0)};
    EXPECT_EQ(springs(*record), expected);
    // The edges themselves: three pixels wide in the soil region colour.
    std::vector<plat_line_run> edges;
    for (const plat_line_run& l : record->lines)
        if (l.x1 != l.x2 || l.y1 != l.y2)
            edges.push_back(l);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(std::make_pair(edges[0].x1, edges[0].y1), pixel(0, 0, 0));
    EXPECT_EQ(std::make_pair(edges[0].x2, edges[0].y2), pixel(25, 0, 0));
    EXPECT_EQ(edges[0].colour, RGB(204, 102, 0));
    const auto [mx, my] = pixel(12.5, 0, 0);
    EXPECT_EQ(GetPixel(rec.dc, mx, my + (my > 100 ? -1 : 1)), RGB(204, 102, 0));
    plat_delete_recording_dc(rec);
}

// Labels, in the second pass only, sit on the end of the first edge; the text is written as it
// stands, "%" and all.
TEST_F(SoilRegionLayer, LabelsOfTheSelectedRegions)
{
    const std::string modulus = std::string(format_spread_number(0.25)) + units_labels[label_slot_weight_densities];
    const std::pair<int32_t, std::string> choices[] = {{1, "50% clay %s"}, {2, "1"}, {3, modulus}};
    for (const auto& [choice, text] : choices) {
        view->display_options.soil_region_labels = choice;
        plat_recording_dc rec;
        auto record = drawn(1, rec);
        ASSERT_EQ(record->texts.size(), 1u) << choice;
        EXPECT_EQ(record->texts[0].text, text);
        EXPECT_EQ(record->texts[0].x, pixel(25, 0, 0).first);
        EXPECT_LT(record->texts[0].y, pixel(25, 0, 0).second);  // one text height above the point
        EXPECT_EQ(record->texts[0].colour, RGB(204, 102, 0));
        plat_delete_recording_dc(rec);
    }
    view->display_options.soil_region_labels = 0;
    plat_recording_dc rec;
    EXPECT_TRUE(drawn(1, rec)->texts.empty());
    plat_delete_recording_dc(rec);
}

// Unselected regions come in the first pass, grey and unlabelled; selected ones in the second;
// regions locked out of the view in neither; nothing at all with the option off.
TEST_F(SoilRegionLayer, ThePassesTakeTheirRegions)
{
    view->display_options.soil_region_labels = 1;
    auto lines_of = [&](int32_t pass) {
        plat_recording_dc rec;
        auto record = drawn(pass, rec);
        std::vector<plat_line_run> lines = record->lines;
        const size_t texts = record->texts.size();
        plat_delete_recording_dc(rec);
        EXPECT_EQ(texts, 0u);
        return lines;
    };
    select = 0;
    const auto unselected = lines_of(0);
    ASSERT_FALSE(unselected.empty());
    EXPECT_EQ(unselected.back().colour, clr_unselected);
    EXPECT_TRUE(lines_of(1).empty());
    select = 1;
    EXPECT_TRUE(lines_of(0).empty());
    for (uint8_t locked : {uint8_t(2), uint8_t(3)}) {
        select = locked;
        EXPECT_TRUE(lines_of(0).empty());
        view->display_options.soil_region_labels = 0;
        EXPECT_TRUE(lines_of(1).empty());
        view->display_options.soil_region_labels = 1;
    }
    select = 1;
    view->display_options.show_soil_regions = 0;
    view->display_options.soil_region_labels = 0;
    EXPECT_TRUE(lines_of(1).empty());
}

}  // namespace
