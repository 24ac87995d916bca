// Column bars placed from an arrangement and from a named column layout. Inches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/column_bar_layouts.h"
#include "design/conc_member_geometry.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t bar_3 = 0;
constexpr int32_t bar_8 = 5;

struct point {
    double x, y;
};

std::vector<point> points(const bar_layout* bars)
{
    std::vector<point> out;
    for (; bars != nullptr; bars = bars->next) out.push_back({bars->x, bars->y});
    return out;
}

class column_bar_layouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_variant_ = product_variant;
        saved_kind_ = stress_block_kind;
        product_variant = 2;
        conc_rebar_set = 0;
        init_rebar_data();
        dynamic_rebar_set = 0;
        init_dynamic_rebar_data();
        reset_unit_factors();
        db_col_flex_layers.clear();
        db_col_single_bars.clear();
        clear_warning_log(current_warning_log());
        rule_ = design_rule_record{};
        rule_.shear_bar = bar_3;
        layout_ = col_flex_layout{};
        layout_.first_layer = layout_.last_layer = -1;
        layout_.first_bar = layout_.last_bar = -1;
        col_outside_bars_warning_armed = 1;
    }
    void TearDown() override
    {
        free_bar_layout_list(bars_);
        db_col_flex_layers.clear();
        db_col_single_bars.clear();
        clear_warning_log(current_warning_log());
        reset_unit_factors();
        product_variant = saved_variant_;
        stress_block_kind = saved_kind_;
    }
    void add_layer(int32_t face, int32_t count, double y1, double z1, double z2, double start = 0.0,
                   double end = -100.0)
    {
        col_flex_layer l{};
        l.bar_size = bar_8;
        l.bar_count = count;
        l.face = face;
        l.dimensions[0] = y1;
        l.dimensions[1] = z1;
        l.dimensions[2] = z2;
        l.start = start;
        l.end = end;
        l.next = -1;
        db_col_flex_layers.push_back(l);
        chain(layout_.first_layer, layout_.last_layer, static_cast<int32_t>(db_col_flex_layers.size()) - 1, true);
    }
    void add_single(double y, double z)
    {
        col_single_bar b{};
        b.bar_size = bar_8;
        b.dimensions[0] = y;
        b.dimensions[1] = z;
        b.start = 0.0;
        b.end = -100.0;
        b.next = -1;
        db_col_single_bars.push_back(b);
        chain(layout_.first_bar, layout_.last_bar, static_cast<int32_t>(db_col_single_bars.size()) - 1, false);
    }
    double fill(double position, double width, double depth, double length = 144.0)
    {
        free_bar_layout_list(bars_);
        bars_ = nullptr;
        double area = -1.0;
        int32_t size = -1;
        fill_col_rebar_list_user_defined(position, layout_, width, depth, length, "C3  ", &area, &bars_, &size, &size,
                                         nullptr);
        return area;
    }
    int32_t warnings() const { return current_warning_log().count; }

    design_rule_record rule_{};
    col_flex_layout layout_{};
    bar_layout* bars_ = nullptr;

private:
    static void chain(int32_t& first, int32_t& last, int32_t row, bool layer)
    {
        if (first < 0)
            first = row;
        else if (layer)
            db_col_flex_layers[last].next = row;
        else
            db_col_single_bars[last].next = row;
        last = row;
    }
    int32_t saved_variant_ = 0;
    int32_t saved_kind_ = 0;
};

TEST_F(column_bar_layouts, arrangement_on_a_rectangle_lies_on_the_grid_perimeter)
{
    stress_block_kind = 250;
    col_shear_cover = 1.5;
    get_max_capacity_bars_col(bar_8, 8, 16.0, 16.0, rule_, &bars_);
    const double g = 0.375 + 1.5 + 0.5;
    const double mid = g + (16.0 - 2.0 * g) / 2.0;
    const std::vector<point> expect = {{g, g},     {mid, g},        {16 - g, g},     {g, mid},
                                       {16 - g, mid}, {g, 16 - g}, {mid, 16 - g}, {16 - g, 16 - g}};
    const std::vector<point> got = points(bars_);
    ASSERT_EQ(got.size(), expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expect[i].x, 1e-12) << i;
        EXPECT_NEAR(got[i].y, expect[i].y, 1e-12) << i;
    }
    EXPECT_NEAR(bars_->area, rebar_data[bar_8].area, 1e-15);
}

TEST_F(column_bar_layouts, arrangement_on_a_circle)
{
    stress_block_kind = 251;
    // g = 0.375 + 1.625 + 0.5 = 2.5 in: R = 3.5 in on a 12 in circle.
    col_shear_cover = 1.625;
    get_max_capacity_bars_col(bar_8, 6, 12.0, 12.0, rule_, &bars_);
    const std::vector<point> six = points(bars_);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_DOUBLE_EQ(six[0].x, 3.5);
    EXPECT_DOUBLE_EQ(six[0].y, 0.0);
    EXPECT_NEAR(six[1].x, 3.5 * 0.5, 1e-12);
    EXPECT_NEAR(six[1].y, 3.5 * std::sqrt(3.0) / 2.0, 1e-12);
    free_bar_layout_list(bars_);
    bars_ = nullptr;
    get_max_capacity_bars_col(bar_8, 4, 12.0, 12.0, rule_, &bars_);
    const std::vector<point> four = points(bars_);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1].x, 0.0);  // 2e-16 stored as 0
    EXPECT_DOUBLE_EQ(four[1].y, 3.5);
}

TEST_F(column_bar_layouts, layer_locations_along_the_member)
{
    add_layer(2, 3, 2.5, 2.5, 2.5, 0.0, -100.0);
    EXPECT_EQ(points((fill(144.0, 12.0, 12.0), bars_)).size(), 3u);
    EXPECT_EQ(fill(144.1, 12.0, 12.0), 0.0);
    // End 12 in feet is 144 in.
    length_unit_factor = 12.0;
    db_col_flex_layers[0].end = 12.0;
    EXPECT_EQ(points((fill(144.0, 12.0, 12.0), bars_)).size(), 3u);
    EXPECT_EQ(fill(145.0, 12.0, 12.0), 0.0);
    // A later start leaves nothing at the base.
    db_col_flex_layers[0].start = -50.0;
    EXPECT_EQ(fill(10.0, 12.0, 12.0), 0.0);
}

TEST_F(column_bar_layouts, rows_and_side_bars_of_a_rectangular_layout)
{
    add_layer(1, 3, 2.0, 2.0, 2.0);  // top row
    add_layer(2, 1, 3.0, 4.0, 0.0);  // one-bar bottom row: at z1
    add_layer(4, 2, 2.0, 0.0, 0.0);  // left side bars between the rows
    const double area = fill(10.0, 12.0, 16.0);
    const std::vector<point> got = points(bars_);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_DOUBLE_EQ(got[0].x, 2.0);
    EXPECT_DOUBLE_EQ(got[0].y, 14.0);
    EXPECT_DOUBLE_EQ(got[1].x, 6.0);   // (12 - 4) / 2 spacing
    EXPECT_DOUBLE_EQ(got[3].x, 4.0);
    EXPECT_DOUBLE_EQ(got[3].y, 3.0);
    const double spacing = (16.0 - (3.0 + 2.0)) / 3.0;
    EXPECT_DOUBLE_EQ(got[4].y, 3.0 + spacing);
    EXPECT_DOUBLE_EQ(got[5].y, 3.0 + 2.0 * spacing);
    EXPECT_DOUBLE_EQ(got[5].x, 2.0);
    EXPECT_NEAR(area, 6.0 * dynamic_rebar_data[bar_8].area, 1e-12);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(column_bar_layouts, bars_outside_the_section_are_dropped_with_one_warning)
{
    add_layer(1, 3, 0.4, 2.0, 2.0);  // top row closer to the face than half a #8
    add_layer(8, 1, 2.0, 0.0, 0.0);  // side bar: no valid top row, spreads up to the top face
    fill(10.0, 12.0, 12.0);
    const std::vector<point> got = points(bars_);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].x, 10.0);
    EXPECT_DOUBLE_EQ(got[0].y, 6.0);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(std::strncmp(current_warning_log().entries[0],
                           "Member C3: Rebar(s) falls outside the cross section. They are ignored in Capacity "
                           "Calculation",
                           90),
              0);
    // Single bars from the centre: 1 in from the face is inside, 0.4 in is not; warned once only.
    db_col_flex_layers.clear();
    layout_.first_layer = layout_.last_layer = -1;
    add_single(5.0, 0.0);
    EXPECT_NEAR(fill(10.0, 12.0, 12.0), dynamic_rebar_data[bar_8].area, 1e-12);
    db_col_single_bars[0].dimensions[0] = 5.6;
    EXPECT_EQ(fill(10.0, 12.0, 12.0), 0.0);
    EXPECT_EQ(warnings(), 1);
}

}  // namespace
