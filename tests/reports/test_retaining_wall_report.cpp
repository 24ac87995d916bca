// The retaining wall detail report's driver: its refusals, the header and the messages of walls
// that cannot be designed.
#include <gtest/gtest.h>

#include "app/drawing_resources.h"
#include "design/retaining_wall_design.h"
#include "reports/report_blocks.h"
#include "reports/retaining_wall_detail_report.h"
#include "tests/reports/pile_cap_report_fixture.h"

namespace {

class retaining_wall_report : public pile_cap_report_test {
protected:
    void SetUp() override
    {
        pile_cap_report_test::SetUp();
        fnd_retaining_wall_count = 1;
        init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
        std::snprintf(fnd_retainingwall_values[0].label, label_size, "%-32s", " RW1");
        fnd_retainingwall_values[0].definition = 0;
        combination(1, {{0, 1.0}});
        solved(1);  // row 0 (strength) is solved by the fixture
        fnd_retwall_results.clear();
        fnd_retwall_results.resize(1);
        request_.kind = detail_kind_retaining_wall;
        request_.index = 0;
    }
    void TearDown() override
    {
        fnd_retwall_results.clear();
        pile_cap_report_test::TearDown();
    }
    int32_t draw(int32_t* height)
    {
        int32_t h = -1;
        collect([&] { retaining_wall_detail_report(dc_, &h, 0, 0, 650); });
        *height = h;
        return h;
    }
};

TEST_F(retaining_wall_report, refusals_show_one_message_at_height_500)
{
    const char* code_message = "Currently selected concrete design code is not supported for retaining wall design.";
    const char* solved_message = "The model is not solved for service and strength combinations. No design";
    struct case_ {
        int32_t code;
        int32_t service_solved, strength_solved, status;
        const char* message;
    };
    const case_ cases[] = {
        {4, 1, 1, 0, code_message},
        {10, 1, 1, 0, code_message},
        {16, 0, 1, 0, solved_message},
        {12, 1, 0, 0, solved_message},
        {3, 1, 1, 1, "Intersecting walls. No design"},
        {3, 1, 1, 7, "Intersecting walls. No design"},
    };
    for (const case_& c : cases) {
        global_params.fnd_concrete_code = c.code;
        fnd_LC_data[1].solved = c.service_solved;
        fnd_LC_data[0].solved = c.strength_solved;
        fnd_retwall_results[0].flags = c.status;
        int32_t height = 0;
        draw(&height);
        EXPECT_EQ(height, 500) << c.code;
        ASSERT_EQ(texts_.size(), 1u) << c.code;
        EXPECT_EQ(texts_[0].text, c.message);
        EXPECT_EQ(texts_[0].x, 10);
        EXPECT_EQ(texts_[0].y, 15);
        EXPECT_EQ(texts_[0].colour, report_dark_red);
    }
}

TEST_F(retaining_wall_report, walls_that_cannot_be_designed_and_the_title_block_alone)
{
    const int32_t L = font_line_height(dc_, report_heading_font);
    int32_t rule_y = 15;
    detail_title_block(dc_, "", 1, 0, 650, &rule_y);
    int32_t header_end = 15;
    report_header_block(dc_, "", 1, 0, 650, &header_end);
    EXPECT_EQ(rule_y, header_end - font_line_height(dc_, report_value_font));

    // Both the bearing-failure and the unstable bits: the bearing message only.
    fnd_retwall_results[0].flags = 6;
    int32_t height = 0;
    draw(&height);
    EXPECT_NE(find("Retaining Wall : RW1"), nullptr);
    EXPECT_NE(find("Soil bearing failure. No design"), nullptr);
    EXPECT_EQ(find("The footing is unstable. No design"), nullptr);
    EXPECT_EQ(height, rule_y + L + 2 * L);

    fnd_retwall_results[0].flags = 2;
    draw(&height);
    EXPECT_NE(find("The footing is unstable. No design"), nullptr);
    EXPECT_EQ(height, rule_y + L + 4 * L);

    // Every option off: the title block's end plus three line heights.
    fnd_retwall_results[0].flags = 0;
    request_.fnd_report_options.retwall_report_options = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    draw(&height);
    EXPECT_EQ(height, rule_y + 3 * L);

    // A wall without a definition draws nothing.
    fnd_retainingwall_values[0].definition = -1;
    height = 0;
    draw(&height);
    EXPECT_EQ(height, -1);
    EXPECT_TRUE(texts_.empty());
}

}  // namespace
