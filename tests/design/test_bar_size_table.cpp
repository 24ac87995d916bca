// Bar size tables against the published nominal diameters, areas worked as pi d^2 / 4 by hand,
// and the bar callouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "files/fnd_model_values.h"
#include "model/design_rules.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class bar_size_table : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_units_ = units_selection;
        saved_conc_set_ = conc_rebar_set;
        saved_fnd_set_ = global_params.fnd_rebar_set;
        saved_dynamic_set_ = dynamic_rebar_set;
        saved_params_ = global_params;
        saved_rule_ = redesign_data[0];
        saved_default_rule_ = default_rules[5];
    }
    void TearDown() override
    {
        units_selection = saved_units_;
        refresh_unit_labels();
        conc_rebar_set = saved_conc_set_;
        global_params.fnd_rebar_set = saved_fnd_set_;
        dynamic_rebar_set = saved_dynamic_set_;
        global_params = saved_params_;
        redesign_data[0] = saved_rule_;
        default_rules[5] = saved_default_rule_;
        init_rebar_data();
        fnd_state_test::TearDown();
    }
    // Builds rebar_data for set in the frame program.
    static void use_frame_set(int32_t set)
    {
        product_variant_guard frame{2};
        conc_rebar_set = set;
        init_rebar_data();
    }
    static void use_dimension_unit(int32_t choice)  // 0 in, 1 cm, 2 mm
    {
        units_selection.consistent_units = 0;
        units_selection.dimensions = choice;
        refresh_unit_labels();
    }

private:
    unit_selection saved_units_{};
    int32_t saved_conc_set_ = 0, saved_fnd_set_ = 0, saved_dynamic_set_ = 0;
    global_params_record saved_params_{};
    design_rule_record saved_rule_{}, saved_default_rule_{};
};

std::string trimmed(const char* name)
{
    std::string s(name);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST_F(bar_size_table, every_set_holds_the_published_bars)
{
    struct row {
        int32_t set, rows, index;
        const char* name;
        double diameter, area;  // in, in^2
    };
    const row rows[] = {
        {0, 11, 0, "#3", 0.375, 0.1104466},
        {0, 11, 2, "#5", 0.625, 0.3067962},
        {0, 11, 5, "#8", 1.0, 0.7853982},
        {0, 11, 10, "#18", 2.257, 4.0008567},
        {1, 10, 0, "#8M", 8 / 25.4, 50.26548 / 645.16},
        {1, 10, 9, "#36M", 36 / 25.4, 1017.8760 / 645.16},
        {2, 10, 0, "#6", 6 / 25.4, 28.27433 / 645.16},
        {2, 10, 9, "#50", 50 / 25.4, 1963.4954 / 645.16},
        {3, 11, 4, "#14", 14 / 25.4, 153.93804 / 645.16},
        {3, 11, 10, "#40", 40 / 25.4, 1256.6371 / 645.16},
        // CSA bars are sized by area: 100 mm^2 to 2500 mm^2.
        {4, 8, 0, "#10", 11.284 / 25.4, 100 / 645.16},
        {4, 8, 4, "#30", 29.854 / 25.4, 700 / 645.16},
        {4, 8, 7, "#55", 56.419 / 25.4, 2500 / 645.16},
        {5, 12, 5, "#18", 18 / 25.4, 254.46900 / 645.16},
        {5, 12, 11, "#40", 40 / 25.4, 1256.6371 / 645.16},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << " row " << r.index);
        use_frame_set(r.set);
        EXPECT_EQ(rebar_count, r.rows);
        EXPECT_EQ(rebar_data_count, r.rows);
        const rebar_size& bar = rebar_data[r.index];
        EXPECT_EQ(trimmed(bar.name), r.name);
        EXPECT_NEAR(bar.diameter, r.diameter, 2e-5);
        EXPECT_NEAR(bar.area, r.area, 1e-5);
    }
}

TEST_F(bar_size_table, names_are_padded_to_nine_characters)
{
    use_frame_set(0);
    EXPECT_STREQ(rebar_data[0].name, "#3       ");
    EXPECT_STREQ(rebar_data[10].name, "#18      ");
    use_frame_set(1);
    EXPECT_STREQ(rebar_data[9].name, "#36M     ");
    // Rows past the set are empty, not left from a longer set.
    EXPECT_STREQ(rebar_data[10].name, "");
    EXPECT_EQ(rebar_data[10].area, 0.0);
}

TEST_F(bar_size_table, area_of_a_number_of_bars)
{
    use_frame_set(0);
    struct row {
        int32_t index, count;
        double area;
    };
    const row rows[] = {
        {5, 3, 3 * pi / 4},  // three #8
        {0, 1, 0.1104466},
        {-1, 3, 0.0},
        {5, 0, 0.0},
        {5, -2, 0.0},
        {11, 1, 0.0},  // past the 11 rows of the set
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.index << " x " << r.count);
        EXPECT_NEAR(bar_area_times(r.index, r.count), r.area, 1e-7);
    }
}

TEST_F(bar_size_table, callouts_with_and_without_spacing)
{
    use_frame_set(0);
    struct row {
        int32_t count, index, spacing, flag, unit;
        const char* text;
    };
    const row rows[] = {
        {4, 2, 12, 1, 0, "4 #5 @12in"},
        {4, 2, 12, 0, 0, "4 #5"},
        {12, 10, 6, 1, 0, "12 #18 @6in"},
        {4, 2, 30, 1, 1, "4 #5 @30cm"},
        {4, 2, 300, 1, 2, "4 #5 @300mm"},
        {0, 2, 12, 1, 0, ""},
        {-1, 2, 12, 0, 0, ""},
        {4, -1, 12, 1, 0, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        use_dimension_unit(r.unit);
        EXPECT_STREQ(format_rebar_text(r.count, r.index, r.spacing, r.flag), r.text);
    }
    // One buffer: the next callout overwrites the last.
    const char* first = format_rebar_text(2, 0, 0, 0);
    EXPECT_EQ(first, format_rebar_text(3, 1, 0, 0));
    EXPECT_STREQ(first, "3 #4");
}

TEST_F(bar_size_table, the_dynamic_table_follows_its_own_set)
{
    use_frame_set(4);  // CSA, 8 rows
    dynamic_rebar_set = 5;  // IS 1786, 12 rows
    init_dynamic_rebar_data();
    EXPECT_EQ(rebar_count, 12);
    EXPECT_EQ(dynamic_rebar_data_count, 12);
    EXPECT_EQ(rebar_data_count, 8);
    use_dimension_unit(2);
    EXPECT_STREQ(format_rebar_text_alt(6, 11, 150, 1), "6 #40 @150mm");
    EXPECT_STREQ(format_rebar_text(6, 1, 150, 1), "6 #15 @150mm");
    // Row 11 exists only in the dynamic table; rebar_data stops at its own 8 rows.
    EXPECT_STREQ(format_rebar_text(6, 11, 150, 1), "");
    EXPECT_EQ(bar_area_times(11, 1), 0.0);
    EXPECT_EQ(trimmed(rebar_data[7].name), "#55");
}

TEST_F(bar_size_table, a_shorter_set_limits_stored_bar_indices)
{
    use_frame_set(0);
    design_rule_record& rule = redesign_data[0];
    rule.min_flexural_bar = 2;
    rule.max_flexural_bar = 10;
    rule.shear_bar = 9;
    const int32_t rule_bars[7] = {10, 3, 1, 10, 8, 9, -1};  // [2] is the slab option, not a bar
    std::memcpy(rule.rebar_ints, rule_bars, sizeof rule_bars);
    default_rules[5].max_flexural_bar = 10;
    global_params.fnd_footing_top_bar = 10;
    global_params.fnd_footing_bottom_bar = 7;
    global_params.fnd_pedestal_bar = 8;
    global_params.fnd_pedestal_tie = 1;

    product_variant_guard frame{2};
    conc_rebar_set = 4;
    EXPECT_EQ(init_rebar_data(), 7);
    EXPECT_EQ(rule.max_flexural_bar, 7);
    EXPECT_EQ(trimmed(rebar_data[rule.max_flexural_bar].name), "#55");
    EXPECT_EQ(rule.min_flexural_bar, 2);  // the index stays, the bar becomes #20
    EXPECT_EQ(trimmed(rebar_data[rule.min_flexural_bar].name), "#20");
    EXPECT_EQ(rule.shear_bar, 7);
    const int32_t clamped[7] = {7, 3, 1, 7, 7, 7, -1};
    for (int32_t k = 0; k < 7; ++k)
        EXPECT_EQ(rule.rebar_ints[k], clamped[k]) << k;
    EXPECT_EQ(default_rules[5].max_flexural_bar, 7);
    EXPECT_EQ(global_params.fnd_footing_top_bar, 7);
    EXPECT_EQ(global_params.fnd_footing_bottom_bar, 7);
    EXPECT_EQ(global_params.fnd_pedestal_bar, 7);
    EXPECT_EQ(global_params.fnd_pedestal_tie, 1);

    // A set no dialog offers leaves the table and the indices as they were.
    conc_rebar_set = 9;
    EXPECT_EQ(init_rebar_data(), 7);
    EXPECT_EQ(rebar_data_count, 8);
    EXPECT_EQ(trimmed(rebar_data[7].name), "#55");
    EXPECT_EQ(rule.max_flexural_bar, 7);
}

TEST_F(bar_size_table, each_program_takes_its_own_set)
{
    conc_rebar_set = 4;
    global_params.fnd_rebar_set = 1;
    {
        product_variant_guard foundation{3};
        EXPECT_EQ(init_rebar_data(), 9);
        EXPECT_EQ(trimmed(rebar_data[0].name), "#8M");
    }
    for (int32_t variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        product_variant_guard frame{variant};
        EXPECT_EQ(init_rebar_data(), 7);
        EXPECT_EQ(trimmed(rebar_data[0].name), "#10");
    }
}

}  // namespace
