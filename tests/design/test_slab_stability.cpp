// Mats as rigid blocks against overturning about their bounding-rectangle edges and sliding.
#include <gtest/gtest.h>

#include "design/slab_stability.h"
#include "settings/global_params.h"
#include "tests/design/element_design_fixture.h"

namespace {

// A 120 x 240 in mat, 12 in thick, 150 pcf: W = 28,800 x 12 x 0.15 / 1728 = 30 k at (60, 120).
class slab_stability : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        global_params.friction_coefficient = 0.3;
        slab(0, 0, 120, 240, 12);
        centre_ = point(60, 120, "M");
        combination(1, {{0, 1.0}});
    }
    const slab_stability_results& run()
    {
        overturning_sliding_check();
        return fnd_slab_stability[0];
    }
    int32_t centre_ = 0;
};

TEST_F(slab_stability, self_weight_only)
{
    combination(0, {{0, 1.0}});  // strength: not checked
    const slab_stability_results& r = run();
    EXPECT_DOUBLE_EQ(r.Mo_xx[0], 0.0);
    EXPECT_NEAR(r.Ms_xx[0], 30.0 * 60.0, 1e-9);   // edge A governs
    EXPECT_NEAR(r.Ms_zz[0], 30.0 * 120.0, 1e-9);  // edge C governs
    EXPECT_DOUBLE_EQ(r.Va_xx[0], 0.0);
    EXPECT_NEAR(r.Vr_xx[0], 9.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Ms_xx[1], 0.0);
    EXPECT_EQ(r.Mo_xx.size(), 12u);
}

// A 5 k push along plan x (global Z) at mid-thickness tips the mat about its x-max edge B:
// Mo = 5 x 6, Ms = 30 x 60; on a 24 in pedestal the lever is 12 + 24.
TEST_F(slab_stability, horizontal_push_on_the_slab_and_on_a_pedestal)
{
    point_load(centre_, 0, 'Z', 5.0);
    const slab_stability_results& a = run();
    EXPECT_NEAR(a.Mo_xx[0], 30.0, 1e-9);
    EXPECT_NEAR(a.Ms_xx[0], 1800.0, 1e-9);
    EXPECT_NEAR(a.Va_zz[0], 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.Va_xx[0], 0.0);
    EXPECT_DOUBLE_EQ(a.Mo_zz[0], 0.0);
    pedestal(centre_, "CRECT18X18", 24);
    const slab_stability_results& b = run();
    EXPECT_NEAR(b.Mo_xx[0], 5.0 * 36.0, 1e-9);
    const double pedestal = 18.0 * 18.0 * 24.0 * 0.15 / 1728.0;
    EXPECT_NEAR(b.Ms_xx[0], (30.0 + pedestal) * 60.0, 1e-9);
}

TEST_F(slab_stability, line_loads_count_inside_pieces_and_uplift_removes_friction)
{
    // 0.1 k/in from x 60 to 200 at z 120: 6 k over x 60..120 at x 90; a line outside adds nothing.
    for (double x0 : {60.0, 300.0}) {
        fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
        init_fnd_line_load(&l);
        l.category = 0;
        l.start_point = point(x0, 120);
        l.end_point = point(x0 + 140, 120);
        l.start_magnitude = l.end_magnitude = 0.1;
    }
    const slab_stability_results& a = run();
    EXPECT_NEAR(a.Vr_zz[0], 0.3 * 36.0, 1e-9);
    EXPECT_NEAR(a.Ms_xx[0], 30.0 * 60.0 + 6.0 * 90.0, 1e-9);
    point_load(centre_, 0, 'Y', -100.0);
    const slab_stability_results& b = run();
    EXPECT_DOUBLE_EQ(b.Vr_zz[0], 0.0);
    EXPECT_NEAR(b.Mo_xx[0], 100.0 * 60.0, 1e-9);
}

// An uplift offset from the centroid along global X alone (plan z) reaches the ZZ pair: about
// edge D (z = 0) it overturns 100 x 200 against 30 x 120 and governs over edge C (100 x 40). The
// XX pair sees it at the centroid's x: 100 x 60 against 30 x 60 about edge A.
TEST_F(slab_stability, an_uplift_offset_along_global_x_overturns_about_edge_d)
{
    point_load(point(60, 200), 0, 'Y', -100.0);
    const slab_stability_results& r = run();
    EXPECT_NEAR(r.Mo_zz[0], 100.0 * 200.0, 1e-9);
    EXPECT_NEAR(r.Ms_zz[0], 30.0 * 120.0, 1e-9);
    EXPECT_NEAR(r.Mo_xx[0], 100.0 * 60.0, 1e-9);
    EXPECT_NEAR(r.Ms_xx[0], 30.0 * 60.0, 1e-9);
}

// An area load over plan x 100..140, z 0..40 lies half on the mat: 20 x 40 in2 x 0.01 ksi = 8 k at
// (110, 20). About edge A it resists with 30 x 60 + 8 x 110; friction takes 0.3 x 38.
TEST_F(slab_stability, an_area_load_partly_over_the_mat_counts_its_overlap)
{
    area_load(0, 0.01, 100, 0, 140, 40);
    const slab_stability_results& r = run();
    EXPECT_NEAR(r.Ms_xx[0], 30.0 * 60.0 + 8.0 * 110.0, 1e-9);
    EXPECT_NEAR(r.Ms_zz[0], 30.0 * 120.0 + 8.0 * (240.0 - 20.0), 1e-9);
    EXPECT_NEAR(r.Vr_xx[0], 0.3 * 38.0, 1e-9);
}

}  // namespace
