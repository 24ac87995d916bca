// Effective depth of a slab at a point and the punching shear strength of a critical section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "design/punching_capacity.h"
#include "tests/design/slab_design_fixture.h"
#include "settings/global_params.h"

namespace {

class punching_capacity : public slab_design_test {
protected:
    void SetUp() override
    {
        slab_design_test::SetUp();
        global_params.fnd_concrete_code = aci_318_11;
        set_concrete_code_factors();
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < 2; ++i)
            redesign_data[1 + i] = saved_[i];
        slab_design_test::TearDown();
    }
    int32_t point(double x, double z)
    {
        init_fnd_point(&fnd_points[fnd_point_count]);
        fnd_points[fnd_point_count].x = x;
        fnd_points[fnd_point_count].z = z;
        return ++fnd_point_count;
    }
    design_rule_record saved_[2] = {redesign_data[1], redesign_data[2]};
};

TEST_F(punching_capacity, capacity_stress_by_perimeter_and_shape)
{
    // f'c 4 ksi, d 8.5: 0.75 x factor x sqrt(4000) / 1000 ksi.
    struct row {
        double D, W;
        int32_t kind;
        double b0, factor;
    };
    const row rows[] = {
        {18, 18, 1, 2 * (18 + 8.5) + 2 * (18 + 8.5), 4.0},            // b0 106
        {18, 18, 3, (18 + 4.25) + (18 + 4.25), 4.0},                  // b0 44.5: 20 d / b0 + 2 = 5.8
        {12, 36, 1, 2 * (36 + 8.5) + 2 * (12 + 8.5), 4.0 / 3 + 2.0},  // beta 3
        {12, 24, 2, 24 + 8.5 + 2 * (12 + 4.25), std::min(30 * 8.5 / 64.5 + 2, 4.0)},  // beta 2
    };
    for (const row& r : rows) {
        const double expected = 0.75 * r.factor * std::sqrt(4000.0) / 1000.0;
        EXPECT_NEAR(punching_capacity_stress(4.0, 1.0, 8.5, r.D, r.W, 250, r.kind), expected, 1e-12)
            << r.D << "x" << r.W << " kind " << r.kind << " b0 " << r.b0;
    }
    EXPECT_NEAR(punching_capacity_stress(4.0, 1.0, 8.5, 18, 18, 250, 1), 0.18974, 1e-5);
    EXPECT_NEAR(punching_capacity_stress(4.0, 1.0, 8.5, 12, 36, 250, 1), 0.15811, 1e-5);
    // A circle of diameter 16 is the square of side 4 pi: beta 1, b0 = 4 (4 pi + d).
    EXPECT_NEAR(punching_capacity_stress(4.0, 1.0, 8.5, 16, 0, punching_shape_circular, 1),
                0.75 * 4 * std::sqrt(4000.0) / 1000, 1e-12);
    // f'c 12 ksi: sqrt(12000) = 109.5 is limited to 100 psi.
    EXPECT_NEAR(punching_capacity_stress(12.0, 1.0, 8.5, 18, 18, 250, 1), 0.75 * 4 * 100 / 1000.0, 1e-12);
}

TEST_F(punching_capacity, slab_depth_under_a_point)
{
    // A 12 in slab 0..100 x 0..100 with the pedestal point in its middle; bar #8 (1 in) at the bottom.
    const int32_t corners[4] = {point(0, 0), point(100, 0), point(100, 100), point(0, 100)};
    const int32_t p = point(50, 50);
    fnd_slab& slab = fnd_slabs[0];
    init_fnd_slab_item(&slab);
    std::memcpy(slab.points, corners, sizeof corners);
    slab.point_count = 4;
    slab.thickness = 12.0;
    fnd_slab_count = 1;
    rule().rebar_ints[1] = 5;  // #8 bottom
    int32_t slab_out = 0, rule_out = 0;
    // No strip: the first rule, d = 12 - 3 - 0.5 = 8.5.
    EXPECT_DOUBLE_EQ(slab_punching_depth(p, &slab_out, &rule_out, 1), 8.5);
    EXPECT_EQ(slab_out, 1);
    EXPECT_EQ(rule_out, -1);
    // Bottom cover 6: 0.4 x 12 = 4.8 is used with one warning; d = 12 - 4.8 - 0.5 = 6.7.
    rule().cover_bottom = 6.0;
    EXPECT_DOUBLE_EQ(slab_punching_depth(p, &slab_out, &rule_out, 1), 6.7);
    EXPECT_DOUBLE_EQ(slab_punching_depth(p, &slab_out, &rule_out, 1), 6.7);
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              "Cover value too large in punching shear check. 40% of thickness used instead."});
    // Mid-depth bars: h / 2 whatever the covers.
    rule().rebar_ints[2] = slab_rebar_mid_depth;
    EXPECT_DOUBLE_EQ(slab_punching_depth(p, &slab_out, &rule_out, 1), 6.0);
    rule().rebar_ints[2] = 0;
    rule().cover_bottom = 3.0;
    // Two strips over the point with rules 1 (cover 2: d 9.5) and 2 (cover 4: d 7.5): 7.5 wins.
    for (int32_t k = 0; k < 2; ++k) {
        redesign_data[1 + k] = rule();
        redesign_data[1 + k].cover_bottom = k == 0 ? 2.0 : 4.0;
        fnd_strip& s = *init_design_strip(&fnd_strips[k]);
        s.design_rule = 1 + k;
        const double v[4][2] = {{40, 40}, {60, 40}, {60, 60}, {40, 60}};
        for (int32_t i = 0; i < 4; ++i) {
            s.vertex_x[i] = v[i][0];
            s.vertex_z[i] = v[i][1];
        }
        s.point_count = 4;
    }
    fnd_strip_count = 2;
    member_design_rule_count = 3;
    EXPECT_DOUBLE_EQ(slab_punching_depth(p, &slab_out, &rule_out, 1), 7.5);
    EXPECT_EQ(rule_out, 2);
    // A point on no slab.
    const int32_t outside = point(500, 500);
    EXPECT_EQ(slab_punching_depth(outside, &slab_out, &rule_out, 1), 0.0);
    EXPECT_EQ(slab_out, 1);
    EXPECT_EQ(rule_out, -1);
}

}  // namespace
