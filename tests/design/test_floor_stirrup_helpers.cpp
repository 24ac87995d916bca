// The shear station helpers on the floor program's members: the design range between the floor
// member's faces, and the effective depth and tension steel from its own span terms, station
// moments and rule. The floor being designed is current_floor.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/bar_development_length.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "design/stirrup_regions.h"
#include "floor/current_floor.h"
#include "floor/floor_design_members.h"
#include "model/design_rules.h"
#include "model/member_span_fields.h"
#include "units/unit_factors.h"

namespace {

// Rows of the ASTM A615 set.
constexpr int32_t bar4 = 1, bar5 = 2, bar6 = 3, bar7 = 4, bar8 = 5, bar9 = 6;

// Floor 1, member 1: a 240 in concrete beam of two 120 in spans, 21 stations (dx = 12 in), design
// rule 2 (#4 ties, #8 largest bar), covers 2.0 top and 1.5 bottom. Floor 0's member 1 holds other
// faces and no span terms, so reading the wrong floor shows.
class floor_station_helpers : public fnd_state_test {
protected:
    cur_tenstl_term spans[2]{};
    double saved_length_factor_ = 1.0;
    design_rule_record saved_rule_{};

    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 0;
        saved_length_factor_ = length_unit_factor;
        saved_rule_ = redesign_data[2];
        length_unit_factor = 1.0;
        member_result_stations = 21;
        conc_rebar_set = 0;
        init_rebar_data();
        redesign_data[2].shear_bar = bar4;
        redesign_data[2].max_flexural_bar = bar8;
        beam_top_cover = 2.0;
        beam_bottom_cover = 1.5;

        for (int32_t f = 0; f < 2; ++f)
            floor_design_members[f].resize(2);
        floor_design_member& other = floor_design_members[0][1];
        other.span_count = 2;
        other.i_facelist = {30.0, 30.0};
        other.j_facelist = {30.0, 30.0};

        floor_design_member& m = member();
        m.material_type = material_concrete;
        m.design_rule = 2;
        m.span_count = 2;
        m.i_facelist = {24.0, 9.0};
        m.j_facelist = {12.0, 6.0};
        m.pmoment_max.assign(21, 0.0);
        m.pmoment_min.assign(21, 0.0);
        for (int32_t k = 0; k < 2; ++k) {
            for (auto& b : spans[k].bars)
                b[0] = 0, b[1] = -1;
            spans[k].span = k + 1;
            spans[k].span_start = 120.0 * k;
        }
        spans[0].next = &spans[1];
        current_floor = 1;
    }
    void TearDown() override
    {
        for (int32_t f = 0; f < 2; ++f)
            floor_design_members[f].clear();
        redesign_data[2] = saved_rule_;
        length_unit_factor = saved_length_factor_;
        current_floor = -1;
        fnd_state_test::TearDown();
    }
    static floor_design_member& member() { return floor_design_members[1][1]; }
    void attach() { member().tenstl_head = &spans[0]; }
};

TEST_F(floor_station_helpers, range_runs_between_the_floor_faces_without_d)
{
    struct range_case {
        int32_t span;
        double span_end;
        int32_t s0, s1;
        double start, end;
    };
    const range_case cases[] = {
        // Span 0: 24 / 12 = 2 -> 2; (120 - 12) / 12 = 9 -> 9.
        {0, 120.0, 2, 9, 24.0, 12.0},
        // Span 1 starts at 120: (120 + 9) / 12 = 10.75 -> 11; (240 - 6) / 12 = 19.5 -> 19 (a half
        // station stays below).
        {1, 240.0, 11, 19, 9.0, 6.0},
    };
    for (const range_case& c : cases) {
        int32_t s0 = -1, s1 = -1;
        double start = -1.0, end = -1.0;
        // d = 21.5 in is passed and must not be added.
        design_station_range(1, c.span, 240.0, 21.5, 120.0, c.span_end, 1, &s0, &s1, &start, &end);
        EXPECT_EQ(s0, c.s0) << c.span;
        EXPECT_EQ(s1, c.s1) << c.span;
        EXPECT_DOUBLE_EQ(start, c.start) << c.span;
        EXPECT_DOUBLE_EQ(end, c.end) << c.span;
    }
    // Faces in millimetres: 24 mm x 0.03937 = 0.945 in -> station 0 ... 12 mm near the end.
    section_dimension_factor = 1.0 / 25.4;
    int32_t s0 = -1, s1 = -1;
    double start = 0.0, end = 0.0;
    design_station_range(1, 0, 240.0, 21.5, 120.0, 120.0, 1, &s0, &s1, &start, &end);
    EXPECT_DOUBLE_EQ(start, 24.0 / 25.4);
    EXPECT_EQ(s0, 0);
    EXPECT_EQ(s1, 10);  // (120 - 0.472) / 12 = 9.96 -> 10
}

TEST_F(floor_station_helpers, effective_depth_from_the_floor_span_terms)
{
    // No span terms yet: 24 - (1.0 / 2 + 0.5 + 1.5) with the rule's #8 and the bottom cover.
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 2, 0), 21.5);

    attach();
    spans[0].bars[group_i_top][1] = bar9;  // span 0 only: must not be read for span 1
    spans[1].bars[group_i_top][1] = bar6;
    spans[1].bars[group_mid_bottom][1] = bar7;
    spans[1].bars[group_mid_top][1] = bar5;
    std::vector<double>& mmax = member().pmoment_max;
    std::vector<double>& mmin = member().pmoment_min;
    mmax[2] = 50.0, mmin[2] = -10.0;   // top in tension, I-end group
    mmax[10] = 0.0, mmin[10] = -80.0;  // bottom, midspan group
    mmax[18] = 60.0, mmin[18] = -5.0;  // top, no J-end bar: midspan group
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 2, 0), 24.0 - (0.375 + 0.5 + 2.0));
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 10, 0), 24.0 - (0.4375 + 0.5 + 1.5));
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 18, 0), 24.0 - (0.3125 + 0.5 + 2.0));

    // Envelopes shorter than the station grid: stations past them count as bottom in tension.
    mmax.resize(5);
    mmin.resize(5);
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 18, 0), 24.0 - (0.4375 + 0.5 + 1.5));

    // Without a rule of its own the member takes the concrete default rule's bars (#5 ties).
    const design_rule_record saved = default_rules[material_concrete];
    default_rules[material_concrete].shear_bar = bar5;
    member().design_rule = -1;
    EXPECT_DOUBLE_EQ(shear_effective_depth(1, 24.0, 1, 10, 0), 24.0 - (0.4375 + 0.625 + 1.5));
    default_rules[material_concrete] = saved;
}

TEST_F(floor_station_helpers, tension_steel_from_the_floor_span_terms)
{
    attach();
    // Span 0, top face only: 1.2 / 0.6 / 1.0 with bounds 48 and 144 in from the face station of
    // the span (24 in: the I face of 24 in on the 12 in grid). Bottom: no steel.
    cur_tenstl_term& t = spans[0];
    t.blocks[region_top_left].area_provided = 1.2;
    t.blocks[region_top_middle].area_provided = 0.6;
    t.blocks[region_top_right].area_provided = 1.0;
    t.top_left_end = 48.0, t.top_right_start = 144.0;
    t.bot_left_end = t.bot_right_start = 60.0;
    spans[1].blocks[region_bot_middle].area_provided = 2.4;
    struct steel_case {
        int32_t span, station;
        double as;
    };
    const steel_case cases[] = {
        {0, -1, 0.6},  // the smallest of the span
        {0, 5, 1.2},   // 60 - 24 = 36 < 48: left
        {0, 7, 0.6},   // 84 - 24 = 60: middle
        {0, 16, 1.0},  // 192 - 24 = 168 > 144: right
        {1, -1, 2.4},  // the second term
    };
    for (const steel_case& c : cases)
        EXPECT_DOUBLE_EQ(tension_steel_at_station(1, 12.0, c.span, c.station, 0), c.as)
            << c.span << " " << c.station;
}

TEST_F(floor_station_helpers, members_outside_the_current_floor_have_nothing)
{
    attach();
    spans[0].blocks[region_top_middle].area_provided = 0.6;
    current_floor = 0;  // floor 0's member 1 has no span terms
    EXPECT_DOUBLE_EQ(tension_steel_at_station(1, 12.0, 0, -1, 0), 0.0);
    int32_t s0 = -1, s1 = -1;
    double start = 0.0, end = 0.0;
    design_station_range(1, 0, 240.0, 21.5, 120.0, 120.0, 1, &s0, &s1, &start, &end);
    EXPECT_DOUBLE_EQ(start, 30.0);  // floor 0's own faces
    current_floor = 1;
    EXPECT_DOUBLE_EQ(tension_steel_at_station(5, 12.0, 0, -1, 0), 0.0);  // no such member
    design_station_range(5, 0, 240.0, 21.5, 120.0, 120.0, 5, &s0, &s1, &start, &end);
    EXPECT_EQ(s0, 0);
    EXPECT_DOUBLE_EQ(start, 0.0);
}

}  // namespace
