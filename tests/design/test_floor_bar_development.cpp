// Development lengths of the floor program's concrete beams: which members of a floor are
// detailed, and where their section, material, rule and bars come from. Lengths are checked
// against ACI 318-11 by hand:
//   ld  = alpha db fy psi_t lambda / sqrt(fc), at least 12 in
//   ldh = 1200 db / sqrt(fc) x (fy / 60000) x psi_h x lambda, at least 6 in and 8 db
// with lambda = 1 / (material lambda) = 1 here.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/bar_development_length.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "floor/floor_design_members.h"
#include "floor/floor_plans.h"
#include "model/design_rules.h"
#include "model/material_tables.h"

namespace {

// Rows of the ASTM A615 set.
constexpr int32_t bar3 = 0, bar4 = 1, bar8 = 5, bar11 = 8;
constexpr int32_t aci_318_11 = 16;
constexpr int32_t straight = bar_group_count;  // straight lengths follow the six hooked ones
constexpr double untouched = -7.0;

// Floor 0 holds six beams between points 0 and 1 (240 apart) unless stated:
//   0  qualifies: material 0 (4 ksi, 60 ksi bars), default rule (covers 1.5, #4 ties), 24 x 12
//   1  qualifies: material 1 (10 ksi, 40 ksi bars), rule 0 (covers 2, 2, 3, #3 ties), 15 x 12,
//      two spans, kind 3
//   2  kind 1; 3  kind 2; 4  steel; 5  both ends on point 0 (no length)
// Floor 1 holds one qualifying beam like beam 0.
class floor_detailing : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_code_ = concrete_code;
        saved_set_ = conc_rebar_set;
        saved_default_ = default_rules[material_concrete];
        saved_rule_ = redesign_data[0];
        product_variant_guard floor{0};
        conc_rebar_set = 0;
        init_rebar_data();

        set_material(0, 4.0, 60.0);
        set_material(1, 10.0, 40.0);
        mat_conc_count = 2;
        design_rule_record& d = default_rules[material_concrete];
        d.cover_top = d.cover_bottom = d.cover_side = 1.5;
        d.shear_bar = bar4;
        design_rule_record& r = redesign_data[0];
        r.cover_top = r.cover_bottom = 2.0;
        r.cover_side = 3.0;
        r.shear_bar = bar3;

        for (int32_t f = 0; f < 2; ++f) {
            floor_plan_table[f] = create_floor_plan(nullptr);
            floor_plan& plan = *floor_plan_table[f];
            plan.point_count = 2;
            plan.points[0].x = 0.0;
            plan.points[1].x = 240.0;
        }
        floor_count = 2;

        add_beam(0, "CRECT24X12", 0, -1, 0, 1);
        add_beam(0, "CRECT15X12", 1, 0, 3, 2);
        add_beam(0, "CRECT24X12", 0, -1, 1, 1);
        add_beam(0, "CRECT24X12", 0, -1, 2, 1);
        add_beam(0, "CRECT24X12", 0, -1, 0, 1).material_type = material_hot_rolled;
        add_beam(0, "CRECT24X12", 0, -1, 0, 1).end_points[1] = 0;
        add_beam(1, "CRECT24X12", 0, -1, 0, 1);

        // Beam 0: #8 top and bottom at the I end, 2 #3 at the bottom of midspan.
        set_bars(0, 0, group_i_top, 3, bar8);
        set_bars(0, 0, group_i_bottom, 3, bar8);
        set_bars(0, 0, group_mid_bottom, 2, bar3);
        // Beam 1: 2 #11 at the top of the J end and 2 #3 at midspan of span 1, 2 #3 in span 2.
        set_bars(0, 1, group_j_top, 2, bar11);
        set_bars(0, 1, group_mid_bottom, 2, bar3);
        term(0, 1, 1).bars[group_mid_bottom][0] = 2;
        term(0, 1, 1).bars[group_mid_bottom][1] = bar3;
        // The skipped beams and the other floor's beam carry the same #8 bottom bars.
        for (int32_t m = 2; m < 6; ++m)
            set_bars(0, m, group_i_bottom, 3, bar8);
        set_bars(1, 0, group_i_bottom, 3, bar8);
        concrete_code = aci_318_11;
    }
    void TearDown() override
    {
        for (int32_t f = 0; f < 2; ++f) {
            for (floor_design_member& m : floor_design_members[f])
                free_conc_result_list_a(m.tenstl_head);
            floor_design_members[f].clear();
        }
        concrete_code = saved_code_;
        conc_rebar_set = saved_set_;
        default_rules[material_concrete] = saved_default_;
        redesign_data[0] = saved_rule_;
        set_concrete_code_factors();
        fnd_state_test::TearDown();
    }

    static void set_material(int32_t index, double fc_ksi, double fy_ksi)
    {
        concrete_material& c = mat_conc_data[index];
        c.fc = fc_ksi;
        c.fy_flexure = fy_ksi;
        c.weight_density = 0.150 / 1728.0;
        c.lambda = 1.0;
    }
    static floor_design_member& add_beam(int32_t floor, const char* shape, int32_t material, int32_t rule,
                                         int32_t kind, int32_t spans)
    {
        floor_plan& plan = *floor_plan_table[floor];
        std::snprintf(plan.beams[plan.beam_count].shape, sizeof plan.beams[0].shape, "%-32s", shape);
        ++plan.beam_count;
        floor_design_member m;
        m.material_type = material_concrete;
        m.kind = kind;
        m.material_index = material;
        m.design_rule = rule;
        m.end_points[0] = 0;
        m.end_points[1] = 1;
        m.span_count = spans;
        init_tenstl_results(&m.tenstl_head, spans, 1);
        for (cur_tenstl_term* t = m.tenstl_head; t != nullptr; t = t->next) {
            for (auto& group : t->bars)
                group[0] = 0, group[1] = -1;
            for (double& v : t->development)
                v = untouched;
        }
        floor_design_members[floor].push_back(m);
        return floor_design_members[floor].back();
    }
    static cur_tenstl_term& term(int32_t floor, int32_t member, int32_t span)
    {
        cur_tenstl_term* t = floor_design_members[floor][member].tenstl_head;
        for (int32_t k = 0; k < span; ++k)
            t = t->next;
        return *t;
    }
    static void set_bars(int32_t floor, int32_t member, int32_t group, int32_t count, int32_t size)
    {
        term(floor, member, 0).bars[group][0] = count;
        term(floor, member, 0).bars[group][1] = size;
    }
    static void detail(int32_t floor)
    {
        product_variant_guard variant{0};
        conc_beam_detailing(floor);
    }

    int32_t saved_code_ = 0, saved_set_ = 0;
    design_rule_record saved_default_{}, saved_rule_{};
};

TEST_F(floor_detailing, lengths_of_each_bar_group_by_hand)
{
    detail(0);
    struct expected {
        int32_t member, span, group;
        double ldh, ld;
    };
    const expected cases[] = {
        // Beam 0, sqrt(4000) = 63.2456, side cover 1.5 < 2.5: psi_h 1.
        // #8 top, alpha 0.05 (db 1.0 over the #6, within the 1.5 cover); top depth
        // 24 - 1.5 - 0.5 - 0.5 = 21.5 > 12: psi_t 1.3. ld = 0.05 x 60000 x 1.3 / 63.2456
        {0, 0, group_i_top, 18.974, 61.664},
        // #8 bottom: ld = 0.05 x 60000 / 63.2456; ldh = 1200 / 63.2456
        {0, 0, group_i_bottom, 18.974, 47.434},
        // #3 bottom, alpha 0.04: ld = 0.04 x 0.375 x 60000 / 63.2456; ldh = 1200 x 0.375 / 63.2456
        {0, 0, group_mid_bottom, 7.115, 14.230},
        // Beam 1 (its own material, rule and 15 in section): sqrt(10000) = 100, ky = 40/60,
        // side cover 3 >= 2.5 so psi_h 0.7 for bars up to #11.
        // #11 top: depth 15 - 2 - 0.375 - 0.705 = 11.92 <= 12, psi_t 1.0;
        // ld = 0.05 x 1.41 x 40000 / 100 = 28.2; ldh = 1200 x 1.41 / 100 x 0.6667 x 0.7 = 7.896,
        // raised to 8 db = 11.28
        {1, 0, group_j_top, 11.28, 28.2},
        // #3 bottom: ld = 0.04 x 0.375 x 40000 / 100 = 6 -> 12; ldh = 2.1 -> 6; both spans.
        {1, 0, group_mid_bottom, 6.0, 12.0},
        {1, 1, group_mid_bottom, 6.0, 12.0},
    };
    for (const expected& e : cases) {
        SCOPED_TRACE(testing::Message() << "member " << e.member << " span " << e.span << " group " << e.group);
        const cur_tenstl_term& t = term(0, e.member, e.span);
        EXPECT_NEAR(t.development[e.group], e.ldh, 0.005);
        EXPECT_NEAR(t.development[straight + e.group], e.ld, 0.005);
    }
    // Groups without bars keep what they had.
    EXPECT_EQ(term(0, 0, 0).development[group_j_top], untouched);
    EXPECT_EQ(term(0, 1, 1).development[straight + group_j_top], untouched);
    // The shared covers are the last detailed beam's (beam 1): 2, 2 and 3 in.
    EXPECT_DOUBLE_EQ(beam_top_cover, 2.0);
    EXPECT_DOUBLE_EQ(beam_bottom_cover, 2.0);
    EXPECT_DOUBLE_EQ(beam_side_cover, 3.0);
}

TEST_F(floor_detailing, passes_over_non_beams_other_materials_and_zero_length)
{
    detail(0);
    for (int32_t m = 2; m < 6; ++m)
        for (double v : term(0, m, 0).development)
            EXPECT_EQ(v, untouched) << "member " << m;
    // Only the floor asked for: floor 1's beam is left alone.
    for (double v : term(1, 0, 0).development)
        EXPECT_EQ(v, untouched);
}

TEST_F(floor_detailing, nothing_without_a_code_or_a_floor)
{
    concrete_code = 0;
    detail(0);
    EXPECT_EQ(term(0, 0, 0).development[group_i_bottom], untouched);
    concrete_code = aci_318_11;
    detail(-1);
    detail(floor_table_capacity);
    EXPECT_EQ(term(0, 0, 0).development[group_i_bottom], untouched);
    // The other floor's beam by its own index.
    detail(1);
    EXPECT_NEAR(term(1, 0, 0).development[straight + group_i_bottom], 47.434, 0.005);
    EXPECT_EQ(term(0, 0, 0).development[group_i_bottom], untouched);
}

}  // namespace
