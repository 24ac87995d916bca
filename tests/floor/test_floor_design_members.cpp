// The floor program's design members: records made from a floor's beams, span ends, the design
// combination rows and the station envelopes over the listed combinations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "tests/support/program/model_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "floor/floor_design_members.h"

namespace {

class FloorDesignMembers : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        floor_program_.emplace(0);
        saved_stations_ = member_result_stations;
        plan_ = create_floor_plan(nullptr);
        for (int32_t k = 0; k < 3; ++k)
            plan_->points[k].x = 10.0 * k;
        plan_->point_count = 3;
        add_beam(0, 2, 5, 4);  // concrete
        add_beam(1, 2, 1, 7);  // hot-rolled
        floor_plan_table[floor_count++] = plan_;
    }
    void TearDown() override
    {
        free_floor_design_members(0);
        member_result_stations = saved_stations_;
        kz_LC_count = 0;
        floor_program_.reset();
        model_state_test::TearDown();
    }
    void add_beam(int32_t i, int32_t j, int32_t material, int32_t index)
    {
        floor_beam& b = plan_->beams[plan_->beam_count++];
        init_floor_beam(&b);
        b.i_point = i;
        b.j_point = j;
        b.material_type = material;
        b.material_index = index;
    }
    floor_plan* plan_ = nullptr;
    int32_t saved_stations_ = 0;
    // After the start-up state, which is the foundation program's.
    std::optional<product_variant_guard> floor_program_;
};

TEST_F(FloorDesignMembers, OneSingleSpanRecordPerBeamAndEarlierResultsReplaced)
{
    build_floor_design_members(0);
    ASSERT_EQ(floor_member_count(0), 2);
    const floor_design_member& m = *floor_member(0, 0);
    EXPECT_EQ(m.material_type, 5);
    EXPECT_EQ(m.material_index, 4);
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.design_rule, -1);
    EXPECT_EQ(m.end_points[0], 0);
    EXPECT_EQ(m.end_points[1], 2);
    EXPECT_EQ(m.span_count, 1);
    EXPECT_EQ(m.span_points, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(m.i_facelist, std::vector<double>{0.0});
    EXPECT_EQ(m.j_facelist, std::vector<double>{0.0});
    EXPECT_EQ(m.tenstl_head, nullptr);
    EXPECT_EQ(m.uc, nullptr);
    EXPECT_EQ(floor_member(0, 1)->material_type, 1);
    EXPECT_EQ(floor_member(0, 1)->end_points[0], 1);
    EXPECT_EQ(floor_member(0, 2), nullptr);

    // A rebuild after a design frees its chain and unity record and starts from the beams again.
    floor_design_member& designed = *floor_member(0, 0);
    init_tenstl_results(&designed.tenstl_head, 2, 1);
    designed.uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
    designed.span_count = 2;
    plan_->beam_count = 1;
    build_floor_design_members(0);
    ASSERT_EQ(floor_member_count(0), 1);
    EXPECT_EQ(floor_member(0, 0)->span_count, 1);
    EXPECT_EQ(floor_member(0, 0)->tenstl_head, nullptr);
    EXPECT_EQ(floor_member(0, 0)->uc, nullptr);

    free_floor_design_members(0);
    EXPECT_EQ(floor_member_count(0), 0);
    // A floor that does not exist has no members.
    build_floor_design_members(1);
    EXPECT_EQ(floor_member_count(1), 0);
    build_floor_design_members(-1);
    EXPECT_EQ(floor_member_count(-1), 0);
}

TEST_F(FloorDesignMembers, SpanEndsOfSingleAndMultiSpanMembers)
{
    build_floor_design_members(0);
    floor_design_member& two = *floor_member(0, 0);
    two.span_count = 2;
    two.span_points = {0, 1, 2};
    struct row {
        int32_t member, span, start, end;
    } rows[] = {
        {0, 0, 0, 1}, {0, 1, 1, 2},   // two spans over the interior point 1
        {1, 0, 1, 2},                 // single span: the end points
        {0, 2, -1, -1}, {0, -1, -1, -1}, {1, 1, -1, -1}, {5, 0, -1, -1},
    };
    for (const row& r : rows) {
        int32_t a = 99, b = 99;
        floor_member_span_ends(0, r.member, r.span, &a, &b);
        EXPECT_EQ(a, r.start) << r.member << "/" << r.span;
        EXPECT_EQ(b, r.end) << r.member << "/" << r.span;
    }
    // A span count the span points do not cover gives no points rather than reading past them.
    two.span_count = 3;
    int32_t a = 99, b = 99;
    floor_member_span_ends(0, 0, 2, &a, &b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST_F(FloorDesignMembers, CombinationRowsCarryTheirIndexAndSlotFactors)
{
    // Category sets by result slot: DLPre {1,2,3,6}, DL {1,2,6,7}, LL {8,9}.
    kz_LC_count = 2;
    init_kz_load_combination(&kz_LC_data[0]);
    kz_LC_data[0].ints[0] = 4;  // 1.2 DL + 1.6 LL
    kz_LC_data[0].entry_factors[0] = 1.2;
    kz_LC_data[0].ints[1] = 5;
    kz_LC_data[0].entry_factors[1] = 1.6;
    init_kz_load_combination(&kz_LC_data[1]);
    kz_LC_data[1].ints[0] = 1;  // 1.4 DLPre + 0.9 DL, with an empty entry between
    kz_LC_data[1].entry_factors[0] = 1.4;
    kz_LC_data[1].ints[2] = 4;
    kz_LC_data[1].entry_factors[2] = 0.9;
    kz_LC_data[1].entry_factors[1] = 50.0;  // category 0: no entry
    std::vector<double> rows(static_cast<size_t>(kz_LC_count + 19) * combination_factor_values, 7.0);
    EXPECT_EQ(design_combination_factors(rows.data(), 5, -1), 2);
    const double expected[2][10] = {
        // index, slots 1..9
        {0, 1.2, 1.2, 0, 0, 0, 1.2, 1.2, 1.6, 1.6},
        {1, 2.3, 2.3, 1.4, 0, 0, 2.3, 0.9, 0, 0},
    };
    for (int32_t r = 0; r < 2; ++r) {
        const double* row = &rows[static_cast<size_t>(r) * combination_factor_values];
        for (int32_t k = 0; k < 10; ++k)
            EXPECT_NEAR(row[k], expected[r][k], 1e-12) << "row " << r << " entry " << k;
        for (int32_t k = 10; k < combination_factor_values; ++k)
            EXPECT_EQ(row[k], 0.0) << "row " << r << " entry " << k;
    }
    EXPECT_EQ(rows[2 * combination_factor_values], -1.0);

    kz_LC_count = 0;
    EXPECT_EQ(design_combination_factors(rows.data(), 5, -1), 0);
    EXPECT_EQ(rows[0], -1.0);
}

TEST_F(FloorDesignMembers, EnvelopesOverTheListedCombinationsOnly)
{
    member_result_stations = 5;
    kz_LC_count = 2;
    build_floor_design_members(0);
    floor_design_member& m = *floor_member(0, 0);
    m.station_moment = {{5, -3, 2, 0, 1}, {-4, 6, -1, 0, 2}};
    m.station_shear = {{1, 1, 1, 1, 1}, {-2, -2}};  // the second covers two stations only
    m.pmoment_max.assign(9, 99.0);                   // an earlier envelope is replaced

    std::vector<double> only_second(static_cast<size_t>(kz_LC_count + 19) * combination_factor_values,
                                    0.0);
    only_second[0] = 1;
    only_second[combination_factor_values] = -1;
    alloc_member_envelopes(0, 0, only_second.data());
    EXPECT_EQ(m.pmoment_max, (std::vector<double>{0, 6, 0, 0, 2}));
    EXPECT_EQ(m.pmoment_min, (std::vector<double>{-4, 0, -1, 0, 0}));
    EXPECT_EQ(m.pshear_max, (std::vector<double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(m.pshear_min, (std::vector<double>{-2, -2, 0, 0, 0}));

    std::vector<double> all(only_second.size(), 0.0);
    design_combination_factors(all.data(), 5, -1);
    alloc_member_envelopes(0, 0, all.data());
    EXPECT_EQ(m.pmoment_max, (std::vector<double>{5, 6, 2, 0, 2}));
    EXPECT_EQ(m.pmoment_min, (std::vector<double>{-4, -3, -1, 0, 0}));
    EXPECT_EQ(m.pshear_max, (std::vector<double>{1, 1, 1, 1, 1}));

    // A combination row the member has no results for adds nothing.
    m.station_moment.resize(1);
    alloc_member_envelopes(0, 0, only_second.data());
    EXPECT_EQ(m.pmoment_max, (std::vector<double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(m.pmoment_min, (std::vector<double>{0, 0, 0, 0, 0}));
}

}  // namespace
