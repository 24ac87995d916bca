// The page frame of the detail report: the early notices, the dispatch by product variant and
// element kind and the height handed back.
#include "tests/reports/detail_page_fixture.h"

#include "floor/floor_plans.h"

namespace {

using detail_report_frame = detail_page_test;

TEST_F(detail_report_frame, OnlyServiceCombinationsSolvedRefusesEveryPageButPileCapsAndWalls)
{
    fnd_LC_data[1].service = 1;
    for (int32_t kind : {detail_kind_fnd_beam, detail_kind_fnd_beam_alt, detail_kind_strip, detail_kind_pedestal,
                         detail_kind_free_cut, detail_kind_strip_cut, 7}) {
        request_->kind = kind;
        const plat_dc_record& record = draw(0, 0, 0);
        ASSERT_EQ(record.texts.size(), 1u) << kind;
        const plat_text_run& notice = record.texts[0];
        EXPECT_EQ(notice.text, "No report! The model is not solved for strength combination");
        EXPECT_EQ(notice.x, 10);
        EXPECT_EQ(notice.y, 10);
        EXPECT_EQ(notice.colour, report_dark_red);
        EXPECT_EQ(notice.weight, FW_NORMAL);  // the label font
        EXPECT_EQ(notice.bk_mode, TRANSPARENT);
        EXPECT_EQ(height_, 500);
    }
    for (int32_t kind : {detail_kind_pile_cap, detail_kind_retaining_wall}) {
        request_->kind = kind;
        draw();
        EXPECT_FALSE(drawn("No report! The model is not solved for strength combination")) << kind;
    }
}

TEST_F(detail_report_frame, AVariantOutsideTheProductsDrawsNothingAndReportsTheNoticeHeight)
{
    for (int32_t variant : {-1, 4, 99}) {
        product_variant_guard other(variant);
        request_->kind = detail_kind_fnd_beam;
        const plat_dc_record& record = draw();
        EXPECT_TRUE(record.texts.empty()) << variant;
        EXPECT_EQ(height_, 500) << variant;
    }
}

TEST_F(detail_report_frame, DiagramGridIsClearedAtEveryStart)
{
    for (int32_t& x : request_->diagram_x)
        x = 7;
    for (int32_t& y : request_->diagram_y)
        y = 7;
    request_->kind = detail_kind_free_cut;
    draw();
    for (int32_t x : request_->diagram_x)
        EXPECT_EQ(x, 0);
    for (int32_t y : request_->diagram_y)
        EXPECT_EQ(y, 0);
}

TEST_F(detail_report_frame, FloorColumnOfZeroLengthShowsItsNoticeAndAMissingColumnOnlyTheHeight)
{
    product_variant_guard floor_program(0);
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan_table[0]->column_count = 1;  // no column stacks yet: the column has no length
    request_->kind = 1;
    request_->floor = 0;
    request_->index = 0;
    const plat_dc_record& record = draw();
    ASSERT_EQ(record.texts.size(), 1u);
    EXPECT_EQ(record.texts[0].text, "Zero Length Member");
    EXPECT_EQ(record.texts[0].colour, report_dark_red);
    EXPECT_EQ(height_, 500);

    request_->index = 1;  // no such column
    EXPECT_TRUE(draw().texts.empty());
    EXPECT_EQ(height_, 500);
    clear_floor_plans();
}

}  // namespace
