// Spans and stations of continuous beams and the bar continuity over interior supports.
// Bars: rebar set 0, #3 (row 0) d 0.375 in, #4 (row 1) 0.5, #5 (row 2) 0.625, #6 (row 3) 0.75,
// #8 (row 5) 1.0; area pi d^2 / 4, so 4 #4 and 1 #8 are both pi/4 exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "app/frame_dialogs.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_spans.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t bar3 = 0, bar4 = 1, bar5 = 2, bar6 = 3, bar8 = 5;
constexpr int32_t j_top = 4, i_top = 0, j_bot = 5, i_bot = 1;

TEST(BeamSpanStations, RangeBetweenFacesRoundingClippingAndShortSpans)
{
    struct row {
        double start, end, face_i, face_j, dx;
        int32_t stations, evaluated, s1, s2;
    } rows[] = {
        // 10-ft span, 6-in faces, 10-in grid: 6/10 -> 1, 114/10 = 11.4 -> 11
        {0, 120, 6, 6, 10, 25, 1, 1, 11},
        // next span: 126/10 = 12.6 -> 13, 234/10 = 23.4 -> 23
        {120, 240, 6, 6, 10, 25, 1, 13, 23},
        // half-way goes down at both ends: 5/10 = 0.5 -> 0, 115/10 = 11.5 -> 11
        {0, 120, 5, 5, 10, 25, 1, 0, 11},
        // 300/10 = 30 clipped to the last station 24
        {0, 300, 0, 0, 10, 25, 1, 0, 24},
        // clear span exactly 12 in is not evaluated; a hair more is
        {0, 24, 6, 6, 1, 25, 0, -7, -7},
        {0, 24.001, 6, 6, 1, 25, 1, 6, 18},
    };
    for (const row& r : rows) {
        int32_t s1 = -7, s2 = -7;
        EXPECT_EQ(beam_span_station_range(r.start, r.end, r.face_i, r.face_j, r.dx, r.stations, &s1,
                                          &s2),
                  r.evaluated)
            << r.start << ".." << r.end;
        EXPECT_EQ(s1, r.s1) << r.start << ".." << r.end;
        EXPECT_EQ(s2, r.s2) << r.start << ".." << r.end;
    }
    EXPECT_EQ(nearest_station(2.5), 2);
    EXPECT_EQ(nearest_station(2.5000001), 3);
}

class BeamSupportBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_set_ = conc_rebar_set;
        conc_rebar_set = 0;
        init_rebar_data();
    }
    void TearDown() override
    {
        conc_rebar_set = saved_set_;
        init_rebar_data();
    }
    // A chain of `n` zeroed span terms.
    std::vector<cur_tenstl_term> chain(int32_t n)
    {
        std::vector<cur_tenstl_term> t(static_cast<size_t>(n));
        std::memset(t.data(), 0, sizeof(cur_tenstl_term) * t.size());
        for (int32_t k = 0; k < n; ++k) {
            t[k].span = k + 1;
            for (auto& b : t[k].bars)
                b[0] = 0, b[1] = -1;
            t[k].next = k + 1 < n ? &t[k + 1] : nullptr;
        }
        return t;
    }
    static void set_group(cur_tenstl_term& t, int32_t slot, int32_t region, int32_t count,
                          int32_t size, double capacity)
    {
        t.bars[slot][0] = count;
        t.bars[slot][1] = size;
        t.blocks[region].capacity = capacity;
        t.blocks[region].steel_ratio = capacity / 1000.0;
        t.blocks[region].max_steel_ratio = 0.02;
        t.blocks[region].min_steel_ratio = 0.003;
        t.blocks[region].area_provided = capacity / 100.0;
        t.blocks[region].station = static_cast<int32_t>(capacity);
    }
    int32_t saved_set_ = 0;
    product_variant_guard frame_{1};
};

TEST_F(BeamSupportBars, TopGroupsAtOneSupportByArea)
{
    struct row {
        int32_t left_count, left_size, right_count, right_size;
        int32_t changed, count, size;      // both groups afterwards when changed
        double capacity;                   // the capacity they then share
    } rows[] = {
        {4, bar4, 1, bar8, 1, 4, bar4, 10},   // equal area: the left span's bars win
        {2, bar5, 3, bar6, 1, 3, bar6, 20},   // right larger: the left span takes them
        {3, bar6, 2, bar5, 1, 3, bar6, 10},   // left larger: the right span takes them
        {2, bar3, 1, bar4, 1, 2, bar3, 10},   // the smallest size is a real bar: 0.221 > 0.196
        {2, -1, 2, bar5, 0, 0, 0, 0},         // no size on one side
        {0, bar6, 2, bar5, 0, 0, 0, 0},       // no count on one side
        {2, bar5, 2, bar5, 0, 0, 0, 0},       // already the same
    };
    for (const row& r : rows) {
        std::vector<cur_tenstl_term> t = chain(2);
        set_group(t[0], j_top, region_top_right, r.left_count, r.left_size, 10);
        set_group(t[1], i_top, region_top_left, r.right_count, r.right_size, 20);
        const int32_t changed = match_support_bars(t.data());
        SCOPED_TRACE(testing::Message() << r.left_count << "/" << r.left_size << " vs "
                                        << r.right_count << "/" << r.right_size);
        EXPECT_EQ(changed, r.changed);
        if (!r.changed) {
            EXPECT_EQ(t[0].bars[j_top][0], r.left_count);
            EXPECT_EQ(t[1].bars[i_top][1], r.right_size);
            EXPECT_EQ(t[1].blocks[region_top_left].capacity, 20.0);
            continue;
        }
        for (const cur_tenstl_term* s : {&t[0], &t[1]}) {
            const int32_t slot = s == &t[0] ? j_top : i_top;
            const int32_t region = s == &t[0] ? region_top_right : region_top_left;
            EXPECT_EQ(s->bars[slot][0], r.count);
            EXPECT_EQ(s->bars[slot][1], r.size);
            EXPECT_EQ(s->blocks[region].capacity, r.capacity);
            EXPECT_EQ(s->blocks[region].steel_ratio, r.capacity / 1000.0);
            EXPECT_EQ(s->blocks[region].area_provided, r.capacity / 100.0);
        }
        // design stations stay with their own spans
        EXPECT_EQ(t[0].blocks[region_top_right].station, 10);
        EXPECT_EQ(t[1].blocks[region_top_left].station, 20);
    }
}

TEST_F(BeamSupportBars, BottomSideMarkedApartAndEverySupportOfTheChainVisited)
{
    std::vector<cur_tenstl_term> t = chain(3);
    // support 1: tops agree, bottoms differ; support 2: tops differ
    set_group(t[0], j_top, region_top_right, 2, bar5, 1);
    set_group(t[1], i_top, region_top_left, 2, bar5, 2);
    set_group(t[0], j_bot, region_bot_right, 2, bar4, 3);
    set_group(t[1], i_bot, region_bot_left, 3, bar5, 4);
    set_group(t[1], j_top, region_top_right, 4, bar6, 5);
    set_group(t[2], i_top, region_top_left, 2, bar8, 6);
    EXPECT_EQ(match_support_bars(t.data()), 3);
    EXPECT_EQ(t[0].bars[j_bot][0], 3);
    EXPECT_EQ(t[0].bars[j_bot][1], bar5);
    EXPECT_EQ(t[0].blocks[region_bot_right].capacity, 4.0);
    // 4 #6 = 1.767 in2 against 2 #8 = 1.571 in2: span 3 takes 4 #6
    EXPECT_EQ(t[2].bars[i_top][0], 4);
    EXPECT_EQ(t[2].bars[i_top][1], bar6);
    EXPECT_EQ(t[2].blocks[region_top_left].capacity, 5.0);

    std::vector<cur_tenstl_term> single = chain(1);
    set_group(single[0], j_top, region_top_right, 2, bar5, 1);
    EXPECT_EQ(match_support_bars(single.data()), 0);
    EXPECT_EQ(match_support_bars(nullptr), 0);
}

// Two 10-ft spans with 6-in faces on a 10-in grid of 25 stations: stations 1..11 and 13..23.
class BeamFlexureRecheck : public BeamSupportBars {
protected:
    static void stations(cur_tenstl_term& t, int32_t i_end, int32_t mid_top, int32_t mid_bot,
                         int32_t j_end)
    {
        t.blocks[region_top_left].station = i_end;
        t.blocks[region_top_middle].station = mid_top;
        t.blocks[region_bot_middle].station = mid_bot;
        t.blocks[region_top_right].station = j_end;
    }
    static void capacities(cur_tenstl_term& t, const double (&c)[6])
    {
        for (int32_t k = 0; k < 6; ++k)
            t.blocks[k].capacity = c[k];
    }
    uc_term stale()
    {
        uc_term uc{};
        uc.top = {5.0, 9, 1.0};
        uc.bottom = {6.0, 8, 2.0};
        uc.top_moment = uc.bottom_moment = 77.0;
        uc.shear = {0.4, 3, 11.0};
        return uc;
    }
    std::vector<double> mx = std::vector<double>(30, 0.0), mn = std::vector<double>(30, 0.0);
};

TEST_F(BeamFlexureRecheck, RatiosAtDesignStationsOfEachSpan)
{
    std::vector<cur_tenstl_term> t = chain(2);
    stations(t[0], 1, 6, 5, 11);
    capacities(t[0], {100, 80, 120, 90, 60, 70});  // top I, mid, J; bottom I, mid, J
    stations(t[1], 13, 18, 17, 23);
    capacities(t[1], {200, 50, 0, 40, 0, 100});
    const beam_span_geometry spans[2] = {{0, 120, 6, 6}, {120, 240, 6, 6}};
    mx[1] = 45;      // 45 / (0.9 x 100) = 0.5
    mx[6] = 36;      // 36 / (0.9 x 80) = 0.5
    mx[11] = 54;     // 54 / (0.9 x 120) = 0.5
    mx[5] = 1000;    // midspan-bottom station: no positive check
    mx[3] = 1000;    // not a design station
    mx[18] = 27;     // 27 / (0.9 x 50) = 0.6, governs
    mx[23] = 500;    // J-end top has no capacity
    mn[1] = -40.5;   // 40.5 / (0.9 x 90) = 0.5
    mn[6] = -1000;   // midspan-top station: no negative check
    mn[13] = -28.8;  // 28.8 / (0.9 x 40) = 0.8, governs
    mn[17] = -500;   // midspan bottom has no capacity
    mn[23] = -72;    // 72 / (0.9 x 100) = 0.8, equal: the first stays
    uc_term uc = stale();
    recheck_beam_flexure_unity(spans, 2, 10.0, 25, t.data(), mx.data(), mn.data(), 0.9, &uc);
    EXPECT_NEAR(uc.top.ratio, 0.6, 1e-12);
    EXPECT_EQ(uc.top.station, 19);
    EXPECT_EQ(uc.top.capacity, 50.0);
    EXPECT_EQ(uc.top_moment, 27.0);
    EXPECT_NEAR(uc.bottom.ratio, 0.8, 1e-12);
    EXPECT_EQ(uc.bottom.station, 14);
    EXPECT_EQ(uc.bottom.capacity, 40.0);
    EXPECT_EQ(uc.bottom_moment, -28.8);
    EXPECT_EQ(uc.shear.ratio, 0.4);  // shear results are not this step's
}

TEST_F(BeamFlexureRecheck, SharedStationLaterMatchWinsAndNoNegativeThere)
{
    std::vector<cur_tenstl_term> t = chain(1);
    stations(t[0], 1, 1, 5, 11);
    capacities(t[0], {100, 50, 120, 90, 60, 70});
    const beam_span_geometry span = {0, 120, 6, 6};
    mx[1] = 45;      // against the midspan top 50: 45 / 45 = 1.0
    mn[1] = -40.5;   // the midspan-top station takes no negative ratio
    uc_term uc = stale();
    recheck_beam_flexure_unity(&span, 1, 10.0, 25, t.data(), mx.data(), mn.data(), 0.9, &uc);
    EXPECT_NEAR(uc.top.ratio, 1.0, 1e-12);
    EXPECT_EQ(uc.top.capacity, 50.0);
    EXPECT_EQ(uc.bottom.ratio, 0.0);
    EXPECT_EQ(uc.bottom.station, 1);
    EXPECT_EQ(uc.bottom.capacity, 0.0);
    EXPECT_EQ(uc.bottom_moment, 0.0);
}

TEST_F(BeamFlexureRecheck, ShortSpanPassesOverItsTerm)
{
    // middle span clear exactly 12 in; third span 144..264 -> stations 15..26 on 27 stations
    std::vector<cur_tenstl_term> t = chain(3);
    stations(t[0], 1, 6, 5, 11);
    stations(t[1], 15, 15, 15, 15);
    capacities(t[1], {1000, 1000, 1000, 1000, 1000, 1000});
    stations(t[2], 15, 20, 21, 26);
    capacities(t[2], {10, 10, 10, 10, 10, 10});
    const beam_span_geometry spans[3] = {{0, 120, 6, 6}, {120, 144, 6, 6}, {144, 264, 6, 6}};
    mx[15] = 9;  // 9 / (0.9 x 10) = 1.0 against the third span's own term
    uc_term uc = stale();
    recheck_beam_flexure_unity(spans, 3, 10.0, 27, t.data(), mx.data(), mn.data(), 0.9, &uc);
    EXPECT_NEAR(uc.top.ratio, 1.0, 1e-12);
    EXPECT_EQ(uc.top.station, 16);
    EXPECT_EQ(uc.bottom.ratio, 0.0);  // no negative moments anywhere
    EXPECT_EQ(uc.bottom.station, 1);
}

// A two-span frame beam through the whole step: joints at x = 0, 126 and 246 in with a 6-in
// I-end offset, 6-in faces everywhere, 25 stations over the 240-in clear length (dx = 10 in).
// Span 1 runs 0..120 with its I face dropped for the offset: stations 0..11; span 2 120..240:
// stations 13..23.
class SmoothFrameBeam : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_ = {length_unit_factor, section_dimension_factor, phi_factors[3]};
        saved_ints_ = {product_variant, concrete_code, member_result_stations, env_results_in_use,
                       solution_kind, conc_rebar_set};
        product_variant = 2;
        concrete_code = 16;
        conc_rebar_set = 0;
        init_rebar_data();
        length_unit_factor = 1.0;
        section_dimension_factor = 1.0;
        phi_factors[3] = 0.9;
        member_result_stations = 25;
        alloc_member_spans();
        const int32_t a = add_joint(0), mid = add_joint(126), b = add_joint(246);
        init_bm_data(&bm_data[0]);
        init_aisc_parms(&aisc_parms[0]);
        bm_data[0].i_joint = a;
        bm_data[0].j_joint = b;
        bm_data[0].material_type = material_concrete;
        bm_data[0].member_flags |= 0x12;
        bm_data[0].i_offset = 6.0;
        aisc_parms[0].int_first = 1;  // beam
        init_member_span_record(&member_spans[0]);
        member_spans[0].span_count = 2;
        member_spans[0].interior_count = 1;
        member_spans[0].interior_joints[0] = mid;
        member_count = 1;
        clear_conc_results();
        for (int32_t j = 0; j < 2; ++j)
            bm_terms[0].i_facelist[j] = bm_terms[0].j_facelist[j] = 6.0;
        init_tenstl_results(reinterpret_cast<cur_tenstl_term**>(&env_conc_bm_tenstl_results[0].head),
                            2, 1);
        uc_ = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
        uc_->top = {5.0, 9, 1.0};
        uc_->bottom = {6.0, 8, 2.0};
        env_conc_bm_unity_results[0].uc = uc_;
        env_conc_ready = 1;
        env_results_in_use = 1;
        solution_kind = solution_envelope;
        env_.assign(static_cast<size_t>(member_result_stations) + 5, env_force_record{});
        env_force_results = env_.data();
    }
    void TearDown() override
    {
        env_force_results = nullptr;
        free_env_conc_results();
        init_member_span_record(&member_spans[0]);
        length_unit_factor = saved_[0];
        section_dimension_factor = saved_[1];
        phi_factors[3] = saved_[2];
        product_variant = saved_ints_[0];
        concrete_code = saved_ints_[1];
        member_result_stations = saved_ints_[2];
        env_results_in_use = saved_ints_[3];
        solution_kind = saved_ints_[4];
        conc_rebar_set = saved_ints_[5];
        init_rebar_data();
        fnd_state_test::TearDown();
    }
    int32_t add_joint(double x)
    {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        return ++joint_count;
    }
    cur_tenstl_term* term(int32_t span)
    {
        auto* t = static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[0].head);
        for (int32_t k = 0; k < span; ++k)
            t = t->next;
        return t;
    }
    void design(int32_t span, int32_t i_end, int32_t j_end, int32_t i_count, int32_t i_size,
                double i_cap, int32_t j_count, int32_t j_size, double j_cap)
    {
        cur_tenstl_term* t = term(span);
        t->blocks[region_top_left].station = i_end;
        t->blocks[region_top_middle].station = (i_end + j_end) / 2;
        t->blocks[region_bot_middle].station = (i_end + j_end) / 2;
        t->blocks[region_top_right].station = j_end;
        t->bars[i_top][0] = i_count;
        t->bars[i_top][1] = i_size;
        t->blocks[region_top_left].capacity = i_cap;
        t->bars[j_top][0] = j_count;
        t->bars[j_top][1] = j_size;
        t->blocks[region_top_right].capacity = j_cap;
    }
    void positive_moment(int32_t station, double m) { env_[station].max[env_moment_zz] = m; }
    std::vector<double> saved_;
    std::vector<int32_t> saved_ints_;
    std::vector<env_force_record> env_;
    uc_term* uc_ = nullptr;
};

TEST_F(SmoothFrameBeam, ChangedBarsRewriteTheRatiosFromTheOffsetEnd)
{
    design(0, 0, 11, 2, bar5, 100, 3, bar6, 120);
    design(1, 13, 23, 2, bar5, 30, 2, bar5, 30);
    positive_moment(0, 45);    // 45 / (0.9 x 100) = 0.5 at the end of the offset
    positive_moment(13, 97.2); // against the copied 3 #6: 97.2 / (0.9 x 120) = 0.9
    smooth_conc_bending_steel(-1);
    EXPECT_EQ(term(1)->bars[i_top][0], 3);
    EXPECT_EQ(term(1)->bars[i_top][1], bar6);
    EXPECT_NEAR(uc_->top.ratio, 0.9, 1e-12);
    EXPECT_EQ(uc_->top.station, 14);
    EXPECT_EQ(uc_->top.capacity, 120.0);
    EXPECT_EQ(uc_->bottom.ratio, 0.0);
    EXPECT_EQ(uc_->bottom.station, 1);
    EXPECT_EQ(bm_terms[0].pmoment_zz_max, nullptr);  // station arrays freed again

    // Only the offset end loaded: station 0 belongs to the first span.
    positive_moment(13, 0);
    term(1)->bars[i_top][0] = 2;
    term(1)->bars[i_top][1] = bar5;
    smooth_conc_bending_steel(-1);
    EXPECT_NEAR(uc_->top.ratio, 0.5, 1e-12);
    EXPECT_EQ(uc_->top.station, 1);
}

TEST_F(SmoothFrameBeam, MatchingBarsOrNoCodeLeaveTheRatiosAlone)
{
    design(0, 0, 11, 2, bar5, 100, 3, bar6, 120);
    design(1, 13, 23, 3, bar6, 120, 2, bar5, 30);
    positive_moment(13, 97.2);
    smooth_conc_bending_steel(-1);
    EXPECT_EQ(uc_->top.ratio, 5.0);
    EXPECT_EQ(uc_->top.station, 9);

    term(1)->bars[i_top][0] = 2;
    concrete_code = 0;
    smooth_conc_bending_steel(-1);
    EXPECT_EQ(term(1)->bars[i_top][0], 2);
    EXPECT_EQ(uc_->top.ratio, 5.0);
}

}  // namespace
