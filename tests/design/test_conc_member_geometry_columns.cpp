// Effective depths for column shear from the cover, the tie and the column's longitudinal bar.
#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "sections/shape_props.h"

namespace {

// ASTM A615 rows: 0 #3 (0.375 in), 1 #4 (0.5), 3 #6 (0.75), 5 #8 (1.0), 6 #9 (1.128), 7 #10 (1.27).
class ColumnShearDepths : public fnd_state_test {
protected:
    design_rule_record saved_default{}, saved_rule{};
    double saved_cover = 0.0;
    int32_t saved_set = 0, saved_variant = 0;
    int32_t column = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        saved_set = conc_rebar_set;
        saved_cover = col_shear_cover;
        saved_default = default_rules[material_concrete];
        saved_rule = redesign_data[0];
        product_variant = 2;
        conc_rebar_set = 0;
        init_rebar_data();
        default_rules[material_concrete].shear_bar = 1;        // #4 ties
        default_rules[material_concrete].max_flexural_bar = 7; // #10 default bar
        col_shear_cover = 1.5;
        init_bm_data(&bm_data[member_count]);
        bm_data[member_count].material_type = material_concrete;
        column = member_count++;
        clear_conc_results();
    }
    void TearDown() override
    {
        free_env_conc_results();
        default_rules[material_concrete] = saved_default;
        redesign_data[0] = saved_rule;
        col_shear_cover = saved_cover;
        conc_rebar_set = saved_set;
        product_variant = saved_variant;
        init_rebar_data();
        fnd_state_test::TearDown();
    }
    // Gives the column one tension-steel term per entry, spans 1, 2, ..., with these bar sizes.
    void chain(std::initializer_list<int32_t> bars)
    {
        auto** head = reinterpret_cast<col_tenstl_term**>(&env_conc_col_tenstl_results[column].head);
        init_col_tenstl_results(head, static_cast<int32_t>(bars.size()));
        col_tenstl_term* t = *head;
        for (int32_t bar : bars) {
            t->bar_size = bar;
            t = t->next_span;
        }
    }
};

TEST_F(ColumnShearDepths, RectangularDepthsFromCoverTieAndBar)
{
    struct row {
        const char* what;
        std::initializer_list<int32_t> bars;
        int32_t span;
        double db;
    };
    const row rows[] = {
        {"no chain: the rule's default bar", {}, 0, 1.27},
        {"the span's own term", {5}, 0, 1.0},
        {"a term without a bar: default", {-1}, 0, 1.27},
        {"second span of two", {3, 6}, 1, 1.128},
        {"first span of two", {3, 6}, 0, 0.75},
        {"span past the chain: last term", {3, 6}, 4, 1.128},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        free_env_conc_results();
        clear_conc_results();
        if (r.bars.size() > 0)
            chain(r.bars);
        double dy = 0, dz = 0, db = 0;
        col_shear_depths(column, 24.0, 16.0, r.span, &dy, &dz, &db, shape_concrete_rectangle, 0);
        // d = h - (tie + cover + db / 2) with a #4 tie and 1.5 in cover.
        EXPECT_DOUBLE_EQ(db, r.db);
        EXPECT_NEAR(dy, 24.0 - (0.5 + 1.5 + r.db / 2), 1e-12);
        EXPECT_NEAR(dz, 16.0 - (0.5 + 1.5 + r.db / 2), 1e-12);
    }
}

TEST_F(ColumnShearDepths, MemberRuleGivesTieAndDefaultBar)
{
    redesign_data[0] = default_rules[material_concrete];
    redesign_data[0].shear_bar = 0;        // #3 ties
    redesign_data[0].max_flexural_bar = 5; // #8
    bm_data[column].design_rule = 0;
    col_shear_cover = 2.0;
    double dy = 0, dz = 0, db = 0;
    col_shear_depths(column, 20.0, 12.0, 0, &dy, &dz, &db, shape_concrete_rectangle, 0);
    EXPECT_DOUBLE_EQ(db, 1.0);
    EXPECT_NEAR(dy, 20.0 - (0.375 + 2.0 + 0.5), 1e-12);  // 17.125
    EXPECT_NEAR(dz, 12.0 - (0.375 + 2.0 + 0.5), 1e-12);  // 9.125
}

TEST_F(ColumnShearDepths, RoundColumnKeepsAtLeastEightTenthsOfItsDiameter)
{
    double dy = 0, dz = 0, db = 0;
    // 20 in round, #8 bars: 20 - (0.5 + 1.5 + 0.5) = 17.5 is above 0.8 D = 16.
    chain({5});
    col_shear_depths(column, 20.0, 20.0, 0, &dy, &dz, &db, shape_concrete_round, 1);
    EXPECT_NEAR(dy, 17.5, 1e-12);
    EXPECT_NEAR(dz, 17.5, 1e-12);

    // 12 in round, 3 in cover, #10 bars: 12 - (0.5 + 3 + 0.635) = 7.865 becomes 0.8 x 12 = 9.6.
    col_shear_cover = 3.0;
    chain({7});
    col_shear_depths(column, 12.0, 12.0, 0, &dy, &dz, &db, shape_concrete_round, 1);
    EXPECT_NEAR(dy, 9.6, 1e-12);
    EXPECT_NEAR(dz, 9.6, 1e-12);

    // Without the round flag the section is treated as the rectangle it is drawn in.
    col_shear_depths(column, 12.0, 12.0, 0, &dy, &dz, &db, shape_concrete_round, 0);
    EXPECT_NEAR(dy, 7.865, 1e-12);
}

}  // namespace
