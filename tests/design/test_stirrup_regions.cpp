// Stirrup regions and shear station helpers: the design range of a span, the effective depth and
// tension steel at a station, spacing lists turned into regions, and user shear layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/conc_design_records.h"
#include "design/stirrup_regions.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"

namespace {

constexpr double pi = 3.14159265358979323846;
// Rows of the ASTM A615 set.
constexpr int32_t bar3 = 0, bar4 = 1, bar5 = 2, bar6 = 3, bar7 = 4, bar8 = 5;

class StirrupTest : public fnd_state_test {
protected:
    int32_t saved_region_count = 0;
    double saved_increment = 0.0, saved_fnd_increment = 0.0, saved_length_factor = 1.0;
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_region_count = shear_region_count;
        saved_increment = shear_spacing_increment;
        saved_fnd_increment = global_params.fnd_region_spacing_increment;
        saved_length_factor = length_unit_factor;
        member_result_stations = 21;
        conc_rebar_set = 0;
        global_params.fnd_rebar_set = 0;
        init_rebar_data();
    }
    void TearDown() override
    {
        shear_region_count = saved_region_count;
        shear_spacing_increment = saved_increment;
        global_params.fnd_region_spacing_increment = saved_fnd_increment;
        length_unit_factor = saved_length_factor;
        member_result_stations = 21;
        fnd_state_test::TearDown();
    }
};

std::vector<int32_t> regions(std::vector<int32_t> s, int32_t setting, int32_t* flag, int32_t* uniform)
{
    shear_region_count = setting;
    const int32_t last = static_cast<int32_t>(s.size()) - 1;
    *flag = fill_stirrup_gaps(s.data(), 0, last);
    *uniform = shear_regions(s.data(), flag, 12.0, 0, last);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Spacing lists

TEST_F(StirrupTest, RunsOfASpacingList)
{
    const std::vector<int32_t> s = {8, 8, 6, 6, 6, 10, 10};
    int32_t n = 0, f[8], l[8], v[8];
    spacing_runs(s.data(), 0, 6, &n, f, l, v);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(f[0], 0); EXPECT_EQ(l[0], 1); EXPECT_EQ(v[0], 8);
    EXPECT_EQ(f[1], 2); EXPECT_EQ(l[1], 4); EXPECT_EQ(v[1], 6);
    EXPECT_EQ(f[2], 5); EXPECT_EQ(l[2], 6); EXPECT_EQ(v[2], 10);
    // Only first .. last is read; first > last is one run at first.
    spacing_runs(s.data(), 3, 5, &n, f, l, v);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(f[0], 3); EXPECT_EQ(l[0], 4); EXPECT_EQ(f[1], 5); EXPECT_EQ(l[1], 5);
    spacing_runs(s.data(), 5, 2, &n, f, l, v);
    EXPECT_EQ(n, 1); EXPECT_EQ(f[0], 5); EXPECT_EQ(v[0], 10);
}

TEST_F(StirrupTest, ShortestRunTakesTighterNeighbourWithTieBreaks)
{
    struct Case { std::vector<int32_t> in, out; };
    const Case cases[] = {
        // Two equal-length targets (10 and 8): the smaller spacing takes its neighbour's first.
        {{6, 6, 6, 10, 10, 4, 4, 4, 8, 8}, {6, 6, 6, 10, 10, 4, 4, 4, 4, 4}},
        // One target (9) with two tighter neighbours: the larger of them (5) is taken.
        {{5, 5, 5, 9, 9, 4, 4, 4}, {5, 5, 5, 5, 5, 4, 4, 4}},
        // The shorter target wins over a tighter one.
        {{4, 4, 12, 12, 12, 6, 20}, {4, 4, 12, 12, 12, 6, 6}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> s = c.in;
        int32_t n = 0, f[16], l[16], v[16];
        spacing_runs(s.data(), 0, static_cast<int32_t>(s.size()) - 1, &n, f, l, v);
        merge_shortest_run(s.data(), 0, n - 1, f, l, v);
        EXPECT_EQ(s, c.out);
    }
}

TEST_F(StirrupTest, FillsGapsWithoutStirrups)
{
    struct Case { std::vector<int32_t> in, out; int32_t flag; };
    const Case cases[] = {
        {{6, 0, 8, 8}, {6, 8, 8, 8}, 0},              // inside: the larger neighbour
        {{0, 6, 8}, {6, 6, 8}, 0},                    // at the start: the station after
        {{6, 8, 0}, {6, 8, 8}, 0},                    // at the end: the station before
        {{6, 0, 0, 0, 8}, {6, 0, 0, 0, 8}, 1},        // one long gap stays
        {{0, 0, 6, 0, 8, 0}, {0, 0, 6, 8, 8, 8}, 1},  // short gaps filled first, the long one stays
        {{0, 0, 6, 0, 0, 0, 8}, {6, 6, 6, 0, 0, 0, 8}, 1},
        {{6, 6, 6}, {6, 6, 6}, 0},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> s = c.in;
        EXPECT_EQ(fill_stirrup_gaps(s.data(), 0, static_cast<int32_t>(s.size()) - 1), c.flag);
        EXPECT_EQ(s, c.out);
    }
    // A one-station range without stirrups has nothing to take from and ends.
    int32_t one[3] = {5, 0, 7};
    EXPECT_EQ(fill_stirrup_gaps(one, 1, 1), 0);
    EXPECT_EQ(one[1], 0);
}

TEST_F(StirrupTest, RoundsDownOntoTheGridFromTheSmallestSpacing)
{
    product_variant = 2;
    shear_spacing_increment = 4.0;
    global_params.fnd_region_spacing_increment = 3.0;
    std::vector<int32_t> s = {12, 9, 6, 0, 20};
    round_spacings(s.data(), 5.7, 0, 3);  // station 4 lies outside the range
    EXPECT_EQ(s, (std::vector<int32_t>{9, 9, 5, 0, 20}));

    // The foundation program steps by its own increment: 12 -> 5 + 3 x int(7 / 3) = 11.
    product_variant = 3;
    s = {12, 6};
    round_spacings(s.data(), 5.7, 0, 1);
    EXPECT_EQ(s, (std::vector<int32_t>{11, 5}));

    // An increment a hair below 4 still steps by 4; below 1 steps by 1.
    product_variant = 2;
    shear_spacing_increment = 3.9999;
    s = {12};
    round_spacings(s.data(), 5.0, 0, 0);
    EXPECT_EQ(s[0], 9);
    shear_spacing_increment = 0.5;
    s = {12};
    round_spacings(s.data(), 5.0, 0, 0);
    EXPECT_EQ(s[0], 12);
}

TEST_F(StirrupTest, RegionsOfASpanWithStirrupsThroughout)
{
    product_variant = 2;
    int32_t flag = -1, uniform = -1;
    const std::vector<int32_t> s = {8, 8, 6, 6, 6, 10, 10};
    EXPECT_EQ(regions(s, 4, &flag, &uniform), s);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(uniform, 0);
    // Two regions: the block of 6 reaches the nearer end, the right one at equal distance.
    EXPECT_EQ(regions(s, 2, &flag, &uniform), (std::vector<int32_t>{8, 8, 6, 6, 6, 6, 6}));
    EXPECT_EQ(uniform, 0);
    // Five runs with four regions allowed: the shortest looser run takes its tighter neighbour.
    EXPECT_EQ(regions({4, 4, 6, 8, 8, 10, 10, 10, 5, 5}, 4, &flag, &uniform),
              (std::vector<int32_t>{4, 4, 4, 8, 8, 10, 10, 10, 5, 5}));
    // Regions from the ends meet in one spacing.
    EXPECT_EQ(regions({6, 0, 6, 6}, 4, &flag, &uniform), (std::vector<int32_t>{6, 6, 6, 6}));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(uniform, 1);
}

TEST_F(StirrupTest, RegionsAroundAMiddleWithoutStirrups)
{
    product_variant = 2;
    const std::vector<int32_t> s = {4, 6, 8, 10, 0, 0, 0, 0, 12, 6, 5};
    int32_t flag = -1, uniform = -1;
    EXPECT_EQ(regions(s, 4, &flag, &uniform), (std::vector<int32_t>{4, 4, 4, 10, 0, 0, 0, 0, 12, 5, 5}));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(uniform, 0);
    EXPECT_EQ(regions(s, 2, &flag, &uniform), (std::vector<int32_t>{4, 4, 4, 4, 0, 0, 0, 0, 5, 5, 5}));
    EXPECT_EQ(flag, 1);
}

// ---------------------------------------------------------------------------------------------
// Frame beam stations: a 240 in span on a grid of 21 stations (dx = 12 in), 12 in faces, d 21.5.

class StationRangeTest : public StirrupTest {
protected:
    int32_t beam = 0;
    int32_t saved_axis = 3;
    void SetUp() override
    {
        StirrupTest::SetUp();
        product_variant = 2;
        saved_axis = global_params.vertical_axis;
        global_params.vertical_axis = 3;
        alloc_member_spans();
        const int32_t a = add_joint(0, 0, 0), b = add_joint(240, 0, 0);
        beam = add_member(a, b, 1);
        set_faces(beam, 12.0, 12.0);
    }
    void TearDown() override
    {
        for (int32_t m = 0; m < member_count; ++m)
            init_member_span_record(&member_spans[m]);
        free_env_conc_results();
        global_params.vertical_axis = saved_axis;
        StirrupTest::TearDown();
    }
    int32_t add_joint(double x, double y, double z)
    {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        joint_data[joint_count].y = y;
        joint_data[joint_count].z = z;
        return ++joint_count;
    }
    int32_t add_member(int32_t i, int32_t j, int32_t type)
    {
        init_bm_data(&bm_data[member_count]);
        init_aisc_parms(&aisc_parms[member_count]);
        bm_data[member_count].i_joint = i;
        bm_data[member_count].j_joint = j;
        bm_data[member_count].material_type = material_concrete;
        aisc_parms[member_count].int_first = type;
        init_member_span_record(&member_spans[member_count]);
        return member_count++;
    }
    void set_faces(int32_t m, double a, double b)
    {
        alloc_beam_face_lists(m);
        bm_terms[m].i_facelist[0] = a;
        bm_terms[m].j_facelist[0] = b;
    }
    void range(int32_t m, double d, int32_t* s0, int32_t* s1, double* start, double* end)
    {
        design_station_range(m, 0, 240.0, d, 240.0, 240.0, -1, s0, s1, start, end);
    }
};

TEST_F(StationRangeTest, BeamRangeStartsAtDFromTheFaces)
{
    // start: (12 + 21.5) / 12 = 2.79 -> 3; end: (240 - 33.5) / 12 = 17.21 -> 17.
    int32_t s0 = -1, s1 = -1;
    double start = 0, end = 0;
    range(beam, 21.5, &s0, &s1, &start, &end);
    EXPECT_EQ(s0, 3);
    EXPECT_EQ(s1, 17);
    EXPECT_DOUBLE_EQ(start, 33.5);
    EXPECT_DOUBLE_EQ(end, 33.5);

    // A span shorter than its faces plus 2d: (12 + 115) / 12 = 10.58 -> 11, (240 - 127) / 12 = 9.42 -> 9.
    range(beam, 115.0, &s0, &s1, &start, &end);
    EXPECT_EQ(s0, 11);
    EXPECT_EQ(s1, 9);
}

TEST_F(StationRangeTest, FaceOfSupportWhenTheJointHangsOrALoadIsNear)
{
    // A column above the start joint only: it hangs. The end joint has a column below: it does not.
    add_member(1, add_joint(0, 0, 120), 2);
    add_member(add_joint(240, 0, -120), 2, 2);
    int32_t s0 = -1, s1 = -1;
    double start = 0, end = 0;
    range(beam, 21.5, &s0, &s1, &start, &end);
    EXPECT_EQ(s0, 1);  // 12 / 12
    EXPECT_DOUBLE_EQ(start, 12.0);
    EXPECT_EQ(s1, 17);
    EXPECT_DOUBLE_EQ(end, 33.5);

    // A point load near the end face keeps that end at the face as well: 228 / 12 = 19.
    bm_terms[beam].j_ypntloads[0] = 1;
    range(beam, 21.5, &s0, &s1, &start, &end);
    EXPECT_EQ(s1, 19);
    EXPECT_DOUBLE_EQ(end, 12.0);
}

TEST_F(StationRangeTest, ColumnRangeRunsBetweenTheFaces)
{
    aisc_parms[beam].int_first = 2;
    int32_t s0 = -1, s1 = -1;
    double start = 0, end = 0;
    range(beam, 21.5, &s0, &s1, &start, &end);
    EXPECT_EQ(s0, 1);
    EXPECT_EQ(s1, 19);
    EXPECT_DOUBLE_EQ(start, 12.0);
}

TEST_F(StationRangeTest, TensionSteelIsMeasuredFromTheBendingDesignRange)
{
    // The bending design measures its region bounds from its first station: nearest(12 / 12) = 1,
    // 12 in along the member. Top: 1.2 before 48 in, 0.6 from 48 to 180, 1.0 beyond.
    clear_env_conc_results();
    set_faces(beam, 12.0, 12.0);
    cur_tenstl_term term{};
    term.span = 1;
    term.span_start = 0.0;
    term.blocks[region_top_left].area_provided = 1.2;
    term.blocks[region_top_middle].area_provided = 0.6;
    term.blocks[region_top_right].area_provided = 1.0;
    term.top_left_end = 48.0, term.top_right_start = 180.0;
    env_conc_bm_tenstl_results[beam].head = &term;
    EXPECT_DOUBLE_EQ(tension_steel_at_station(beam, 12.0, 0, 4, 0), 1.2);  // 48 - 12 = 36
    EXPECT_DOUBLE_EQ(tension_steel_at_station(beam, 12.0, 0, 5, 0), 0.6);  // 60 - 12 = 48

    // Behind an I-end offset the bending design takes no start face: its first station is 0.
    bm_data[beam].i_offset = 6.0;
    EXPECT_DOUBLE_EQ(tension_steel_at_station(beam, 12.0, 0, 3, 0), 1.2);  // 36
    EXPECT_DOUBLE_EQ(tension_steel_at_station(beam, 12.0, 0, 4, 0), 0.6);  // 48
    bm_data[beam].i_offset = 0.0;
    env_conc_bm_tenstl_results[beam].head = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Foundation beam station quantities: a 24 in deep beam, #4 stirrups, #8 largest flexural bar,
// covers 2.0 top and 1.5 bottom.

class StationSteelTest : public StirrupTest {
protected:
    cur_tenstl_term term{};
    conc_result_row row{};
    double mmax[23] = {}, mmin[23] = {};
    void SetUp() override
    {
        StirrupTest::SetUp();
        product_variant = 3;
        fnd_beam_count = 1;
        fnd_beams[0].design_rule = 0;
        redesign_data[0].shear_bar = bar4;
        redesign_data[0].max_flexural_bar = bar8;
        beam_top_cover = 2.0;
        beam_bottom_cover = 1.5;
        alloc_conc_term_tables();
        for (auto& b : term.bars) {
            b[0] = 0;
            b[1] = -1;
        }
        term.span = 1;
        row.head = &term;
    }
    void TearDown() override
    {
        fnd_bm_terms[0].tenstl = nullptr;
        fnd_bm_terms[0].pmoment_zz_max = fnd_bm_terms[0].pmoment_zz_min = nullptr;
        StirrupTest::TearDown();
    }
    void attach()
    {
        fnd_bm_terms[0].tenstl = &row;
        fnd_bm_terms[0].pmoment_zz_max = mmax;
        fnd_bm_terms[0].pmoment_zz_min = mmin;
    }
};

TEST_F(StationSteelTest, EffectiveDepthFromTheTensionFaceBar)
{
    // No bending results: 24 - (1.0 / 2 + 0.5 + 1.5).
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 2, 0), 21.5);

    attach();
    term.bars[0][1] = bar6;  // top left
    term.bars[2][1] = bar5;  // top middle
    term.bars[3][1] = bar7;  // bottom middle
    mmax[2] = 50.0, mmin[2] = -10.0;   // top in tension, I-end group
    mmax[10] = 0.0, mmin[10] = -80.0;  // bottom, midspan group
    mmax[18] = 60.0, mmin[18] = -5.0;  // top, J-end group empty: midspan group next
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 2, 0), 24.0 - (0.375 + 0.5 + 2.0));
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 10, 0), 24.0 - (0.4375 + 0.5 + 1.5));
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 18, 0), 24.0 - (0.3125 + 0.5 + 2.0));
    // Bottom face at station 2: no I-end bar, the midspan bar; with none at all the rule's #8.
    mmax[2] = 10.0, mmin[2] = -50.0;
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 2, 0), 24.0 - (0.4375 + 0.5 + 1.5));
    term.bars[3][1] = -1;
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 24.0, 0, 2, 0), 21.5);
    // Never below 0.
    EXPECT_DOUBLE_EQ(shear_effective_depth(0, 1.0, 0, 2, 0), 0.0);
}

TEST_F(StationSteelTest, TensionSteelOfTheRegionHoldingTheStation)
{
    attach();
    // Top: 1.2 / 0.6 / 1.0 with bounds at 48 and 192 in; bottom: only the middle, 2.4, bounds at 120.
    term.blocks[region_top_left].area_provided = 1.2;
    term.blocks[region_top_middle].area_provided = 0.6;
    term.blocks[region_top_right].area_provided = 1.0;
    term.blocks[region_bot_middle].area_provided = 2.4;
    term.top_left_end = 48.0, term.top_right_start = 192.0;
    term.bot_left_end = term.bot_right_start = 120.0;
    struct Case { int32_t station; double as; };
    const Case cases[] = {
        {-1, 0.6},  // the smallest of the span
        {2, 1.2},   // 24 in: top left; bottom before the bound falls through to the middle
        {10, 0.6},  // 120 in: top middle; bottom at the bound
        {18, 1.0},  // 216 in: top right; bottom after the bound falls through to the middle
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(tension_steel_at_station(0, 12.0, 0, c.station, 0), c.as) << c.station;

    for (auto& b : term.blocks)
        b.area_provided = 0.0;
    EXPECT_DOUBLE_EQ(tension_steel_at_station(0, 12.0, 0, 5, 0), 0.0);
    EXPECT_DOUBLE_EQ(tension_steel_at_station(0, 12.0, 0, -1, 0), 10000.0);
    // A span past the chain has no steel.
    EXPECT_DOUBLE_EQ(tension_steel_at_station(0, 12.0, 1, 5, 0), 0.0);
}

// ---------------------------------------------------------------------------------------------
// User shear layouts, on a 20 ft (240 in) member with lengths in feet.

TEST_F(StirrupTest, ShearLayoutBarsAtALocation)
{
    const std::vector<shear_layout> saved_layouts = db_shear_layouts;
    const std::vector<shear_region> saved_regions = db_shear_regions;
    dynamic_rebar_set = 0;
    init_dynamic_rebar_data();
    length_unit_factor = 12.0;

    shear_layout layout{};
    layout.legs = 2;
    layout.first_region = layout.last_region = -1;
    const int32_t row = append_shear_layout(layout);
    append_shear_region(row, shear_region{bar4, 6.0, 0.0, 5.0, -1});      // 0 to 60 in
    append_shear_region(row, shear_region{bar3, 10.0, -10.0, -90.0, -1});  // 10 % to 90 %: 24 to 216 in
    const shear_layout* l = &db_shear_layouts[row];

    struct Case { double x; int32_t count, bar; double area, spacing; };
    const Case cases[] = {
        {12.0, 1, bar4, pi * 0.25 / 4.0, 6.0},
        {36.0, 2, bar3, pi * 0.375 * 0.375 / 4.0, 10.0},  // both hold x: the larger spacing
        {216.0, 1, bar3, pi * 0.375 * 0.375 / 4.0, 10.0},
        {230.0, 0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        double area = -1, spacing = -1;
        int32_t bar = -1, count = -1;
        shear_layout_bars(l, c.x, 240.0, &area, &spacing, &bar, &count);
        EXPECT_EQ(count, c.count) << c.x;
        EXPECT_EQ(bar, c.bar) << c.x;
        EXPECT_NEAR(area, c.area, 1e-9) << c.x;
        EXPECT_DOUBLE_EQ(spacing, c.spacing) << c.x;
    }
    int32_t count = -1;
    double area = 0, spacing = 0;
    int32_t bar = 0;
    shear_layout_bars(nullptr, 12.0, 240.0, &area, &spacing, &bar, &count);
    EXPECT_EQ(count, 0);

    db_shear_layouts = saved_layouts;
    db_shear_regions = saved_regions;
}

}  // namespace
