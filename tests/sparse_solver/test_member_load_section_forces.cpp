// Section forces from member loads checked by statics of the free body between the segment's
// start and the section (N += sum qx, Vy += sum qy, My += moment of qz, Mz -= moment of qy).
#include "tests/support/program/model_state.h"

#include "core/error_state.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "sparse_solver/member_section_forces.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// A column: local x along global Y, local y along -X, local z along Z.
const double column[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};

TEST(LinearLoadSectionForces, FreeBodyStatics)
{
    struct row {
        double s0, s1, w0, w1, x;
        double total, centroid;  // resultant of the part before x and its position
    };
    const row rows[] = {
        {0, 100, 2, 2, 40, 80, 20},                   // uniform, section inside
        {10, 40, 0, 3, 70, 45, 30},                   // triangle rising, section beyond: centroid 2/3
        {10, 40, 3, 0, 70, 45, 20},                   // falling: 1/3
        {0, 60, 1, 4, 30, 30 * 1 + 1.5 * 30 / 2.0, 0}, // trapezoid cut at 30: w(30) = 2.5
        {50, 80, 5, 5, 40, 0, 0},                      // starts beyond the section
    };
    for (const row& r : rows) {
        double f[6] = {0, 0, 0, 0, 0, 0};
        const double q0[4] = {0, r.w0, 0, 0}, q1[4] = {0, r.w1, 0, 0};
        add_linear_load_section_forces(r.s0, r.s1, q0, q1, r.x, f);
        double centroid = r.centroid;
        if (r.s0 == 0 && r.s1 == 60)  // rectangle 1 x 30 at 15, triangle 1.5 x 30 / 2 at 20
            centroid = (30 * 15 + 22.5 * 20) / 52.5;
        EXPECT_NEAR(f[1], r.total, 1e-9) << r.s0 << " " << r.x;
        EXPECT_NEAR(f[5], -r.total * (r.x - centroid), 1e-8) << r.s0 << " " << r.x;
        EXPECT_EQ(f[0] + f[2] + f[3] + f[4], 0);
    }
    // A load along z and a torque: My takes the moment of qz with a positive sign.
    double f[6] = {0, 0, 0, 0, 0, 0};
    const double q[4] = {1, 0, 2, 0.5};
    add_linear_load_section_forces(0, 10, q, q, 10, f);
    EXPECT_NEAR(f[0], 10, 1e-12);
    EXPECT_NEAR(f[2], 20, 1e-12);
    EXPECT_NEAR(f[3], 5, 1e-12);
    EXPECT_NEAR(f[4], 100, 1e-10);
    EXPECT_EQ(f[5], 0);
}

class SectionForces : public ::testing::Test {
protected:
    member_section_span span{};
    double factors[1001] = {};

    void SetUp() override
    {
        restore_model_startup_state();
        reset_unit_factors();
        error_id = 0;
        std::memcpy(span.label, "M3", 3);
        std::memcpy(span.axes, identity, sizeof identity);
        span.clear_length = 100;
        span.i_offset = 10;
        span.j_offset = 10;
        span.segment_start = 0;
        span.segment_end = 100;
    }
    void TearDown() override
    {
        gravity_factors[0] = gravity_factors[1] = gravity_factors[2] = 0;
        error_id = 0;
        restore_model_startup_state();
    }
    direct_dist_load_record& direct_load(int32_t row, int32_t member, int32_t code, double w1,
                                         double w2, double a, double b)
    {
        direct_dist_load_record& l = all_direct_dist_loads[row];
        l = direct_dist_load_record{};
        l.member = member;
        l.direction = code;
        l.start_magnitude = w1;
        l.end_magnitude = w2;
        l.start_location = a;
        l.end_location = b;
        l.int_two = 2;
        l.link = -1;
        return l;
    }
};

TEST_F(SectionForces, DistributedLoadsOfFactoredCasesWithPercentPositions)
{
    // Case 1 (factor 0) loads member 3; case 2 (factor 1.5) loads member 5 and member 3 with
    // 2 along -Y from 25 % to 75 % of the full length 120: 30 to 90, less the I offset 10: 20
    // to 80 of the clear span. At x = 50: 30 of it, 2 x 1.5 x 30 = 90 down, centroid at 35.
    blc_load_counts[blc_direct_dist_loads][1] = 1;
    blc_load_counts[blc_direct_dist_loads][2] = 2;
    direct_load(0, 3, 'Y', -7, -7, 0, 50);
    direct_load(1, 5, 'Y', -7, -7, 0, 50);
    direct_load(2, 3, 'Y', -2, -2, -25, -75);
    factors[2] = 1.5;
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_distributed_load_section_forces(span, 3, factors, 1, nullptr, 0, 50, f);
    ASSERT_EQ(error_id, 0);
    EXPECT_NEAR(f[1], -90, 1e-9);
    EXPECT_NEAR(f[5], 90 * 15, 1e-8);
    // Past the load's end only the whole of it counts: 180 at 50 from the I end of the span.
    double g[6] = {0, 0, 0, 0, 0, 0};
    member_distributed_load_section_forces(span, 3, factors, 1, nullptr, 0, 100, g);
    EXPECT_NEAR(g[1], -180, 1e-9);
    EXPECT_NEAR(g[5], 180 * 50, 1e-8);
}

TEST_F(SectionForces, PatternLoadsAndTheSecondSegment)
{
    // Pattern 1: 1 along local z at positions 10 to 100, less the I offset: 0 to 90 of the
    // span. The second segment runs 60 to 100, so the load covers 0 to 30 from its start; at
    // 40, 30 x 2 (the row's multiplier) acts 25 from the section.
    member_load_pattern pattern{'z', 1, 1, 10, 100};
    blc_load_counts[blc_dist_loads][1] = 1;
    all_dist_loads[0] = dist_load_record{3, 1, 2.0};
    factors[1] = 1;
    span.segment_start = 60;
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_distributed_load_section_forces(span, 3, factors, 0, &pattern, 1, 40, f);
    ASSERT_EQ(error_id, 0);
    EXPECT_NEAR(f[2], 60, 1e-9);
    EXPECT_NEAR(f[4], 60 * 25, 1e-8);
}

TEST_F(SectionForces, LoadEndingAtItsStartIsAnError)
{
    blc_load_counts[blc_direct_dist_loads][1] = 1;
    direct_load(0, 3, 'Y', -1, -1, 40, 40);
    factors[1] = 1;
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_distributed_load_section_forces(span, 3, factors, 1, nullptr, 0, 50, f);
    EXPECT_EQ(error_id, member_load_position_error);
    EXPECT_STREQ(error_args.first, "M3");
}

TEST_F(SectionForces, UniformListOnAColumn)
{
    // Global X 0.5 on a column (local y along -X): qy = -0.5 over the segment; 'T' is skipped.
    std::memcpy(span.axes, column, sizeof column);
    const int32_t codes[] = {'X', 'T', 'x'};
    const double w[] = {0.5, 9.0, 0.25};
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_uniform_load_section_forces(span, 3, codes, w, 20, f);
    EXPECT_NEAR(f[0], 5, 1e-12);
    EXPECT_NEAR(f[1], -10, 1e-12);
    EXPECT_NEAR(f[5], 0.5 * 20 * 20 / 2, 1e-10);
}

TEST_F(SectionForces, PointLoadsOfCasesAndOfTheMovingStep)
{
    // Case 1: 4 along Y at 30 (40 less the offset), and 9 at 80 beyond the section at 50.
    // Moving step: 2 along 'V' (vertical Y) at 20 (30 less the offset).
    blc_load_counts[blc_point_loads][1] = 2;
    all_point_loads[0] = point_load_record{3, 'Y', 0, 4.0, 40.0, 0, 2, -1};
    all_point_loads[1] = point_load_record{3, 'Y', 0, 9.0, 90.0, 0, 2, -1};
    factors[0] = 1;
    factors[1] = 2;
    const moving_step_point_load step[] = {{3, 'V', 30.0, 2.0}, {4, 'V', 30.0, 50.0}, {3, 'Y', -1, 7}};
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_point_load_section_forces(span, 3, factors, step, 3, 2, 50, f);
    EXPECT_NEAR(f[1], 8 + 2, 1e-12);
    EXPECT_NEAR(f[5], -(8 * 20 + 2 * 30), 1e-10);
}

TEST_F(SectionForces, SelfWeightOfPrismaticAndTaperedMembers)
{
    gravity_factors[1] = -1;
    // Column: the weight runs along -x (compression grows with x), no bending.
    double f[6] = {0, 0, 0, 0, 0, 0};
    member_self_weight_section_forces(column, 0.1, 2, 30, f);
    EXPECT_NEAR(f[0], -6, 1e-12);
    EXPECT_NEAR(f[1], 0, 1e-12);
    // Beam: qy = -0.2: V = -0.2 x, Mz = +0.2 x^2/2.
    double g[6] = {0, 0, 0, 0, 0, 0};
    member_self_weight_section_forces(identity, 0.1, 2, 30, g);
    EXPECT_NEAR(g[1], -6, 1e-12);
    EXPECT_NEAR(g[5], 0.2 * 900 / 2, 1e-10);

    // Tapered web: depth 20 to 40 over 100, flanges 10 x 1, web 0.5: area 10 + 10 + 0.5 (d - 2)
    // is linear, 29 at I and 39 at J. With unit weight 0.01: q(s) = -(0.29 + 0.001 s).
    // At x = 60: V = -(0.29 x + 0.001 x^2/2), Mz = +(0.29 x^2/2 + 0.001 x^3/6).
    const double i_plates[6] = {20, 10, 10, 1, 1, 0.5}, j_plates[6] = {40, 10, 10, 1, 1, 0.5};
    double t[6] = {0, 0, 0, 0, 0, 0};
    tapered_member_self_weight_section_forces(identity, 100, i_plates, j_plates, 0.01, 1, 3, 60, t);
    EXPECT_NEAR(t[1], -(0.29 * 60 + 0.001 * 3600 / 2), 1e-10);
    EXPECT_NEAR(t[5], 0.29 * 3600 / 2 + 0.001 * 216000 / 6, 1e-8);
    // Equal ends match the prismatic routine: area 29 x 0.01.
    double p[6] = {0, 0, 0, 0, 0, 0};
    tapered_member_self_weight_section_forces(identity, 100, i_plates, i_plates, 0.01, 1, 2, 60, p);
    double q[6] = {0, 0, 0, 0, 0, 0};
    member_self_weight_section_forces(identity, 0.29, 1, 60, q);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(p[k], q[k], 1e-10) << k;
}

}  // namespace
