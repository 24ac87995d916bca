// Stability and footing design of a retaining wall against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/retaining_wall_design.h"
#include "design/retaining_wall_footing.h"
#include "tests/design/element_design_fixture.h"

namespace {

TEST(heel_load, triangle_acts_at_its_centroid)
{
    // 1.44 ksf at the stem rising to 1.80 ksf at the end of a 6 ft heel: the triangle sits
    // 2 Lh / 3 from the stem face, 30.24 k-ft/ft; taken the other way round, 28.08.
    EXPECT_NEAR(heel_load_moment(1.44, 1.80, 6.0), 30.24, 1e-12);
    EXPECT_NEAR(heel_load_moment(1.80, 1.44, 6.0), 28.08, 1e-12);
    EXPECT_NEAR(heel_load_moment(1.0, 1.0, 6.0), 18.0, 1e-12);
}

// Simpson's rule, exact for the quadratics integrated here.
double integral(const std::function<double(double)>& f, double a, double b)
{
    return (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
}

// A 10 ft cantilever wall on a 9 ft footing (3 ft toe, 1 ft stem, 5 ft heel, 12 in thick),
// retaining 10 ft of dry level soil at 0.12 kcf with K 1/3; no toe soil, no surcharge.
class retaining_wall_footing : public element_design_test {
protected:
    static constexpr double Hw = 120, T = 36, t = 12, Lh = 60, B = 108, tf = 12;
    static constexpr double gc = 0.15 / 1728, gh = 0.12 / 1728, K = 1.0 / 3.0;
    void SetUp() override
    {
        element_design_test::SetUp();
        saved_allowable_ = global_params.allowable_bearing;
        saved_friction_ = global_params.friction_coefficient;
        global_params.allowable_bearing = 0.02;
        global_params.friction_coefficient = 0.5;
        fnd_retainwall_def_count = 1;
        retaining_wall_def& d = def();
        init_retaining_wall(&d);
        d.wall_height = d.soil_height = Hw;
        d.water_height = d.heel_surcharge = d.toe_depth = 0.0;
        d.wall_thick = t, d.foot_thick = tf, d.toe_length = T, d.heel_length = Lh;
        d.k_lat_heel = K;
        d.gamma_heel = gh;
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        std::snprintf(w.label, label_size, "RW1");
        w.start_point = point(0, 0);
        w.end_point = point(100, 0);
        w.definition = 0;
        w.material = 0;
    }
    void TearDown() override
    {
        global_params.allowable_bearing = saved_allowable_;
        global_params.friction_coefficient = saved_friction_;
        fnd_retwall_results.clear();
        retwall_LC_forces.clear();
        element_design_test::TearDown();
    }
    static retaining_wall_def& def() { return fnd_retainwall_defs[0]; }
    // Service D + H (required safety factor 1.5), strength 1.2 D + 1.6 H.
    static void combinations(double strength_hl = 1.6)
    {
        combination(1, {{0, 1.0}, {9, 1.0}}).sf = 1.5;
        combination(0, {{0, 1.2}, {9, strength_hl}});
        solved(0);
        solved(1);
    }
    static const std::array<double, retwall_lc_value_count>& lc(int32_t c) { return *fnd_retwall_results[0].lc[static_cast<size_t>(c)]; }
    // Per foot: weights, the soil thrust on the footing's full height and its moment.
    static constexpr double stem = t * Hw * gc * 12, footing = B * tf * gc * 12, heel = Lh * Hw * gh * 12;
    static double thrust() { return K * gh * (Hw + tf) * (Hw + tf) / 2 * 12; }
    static double thrust_moment() { return thrust() * (Hw + tf) / 3; }
    // About the footing centre, positive towards the heel.
    static double weight_moment() { return stem * (T + t / 2 - B / 2) + heel * (B / 2 - Lh / 2); }

private:
    double saved_allowable_ = 0.0, saved_friction_ = 0.0;
};

TEST_F(retaining_wall_footing, service_stability_by_hand)
{
    combinations();
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    const double N = stem + footing + heel, e = (weight_moment() - thrust_moment()) / N;
    const double q_heel = N / (12 * B) * (1 + 6 * e / B), q_toe = N / (12 * B) * (1 - 6 * e / B);
    EXPECT_NEAR(lc(0)[10], q_heel, 1e-12);
    EXPECT_NEAR(lc(0)[9], q_toe, 1e-12);
    EXPECT_NEAR(lc(0)[4], q_heel, 1e-12);
    EXPECT_NEAR(lc(0)[5], 0.02, 1e-15);
    EXPECT_NEAR(r.bearing_uc, q_heel / 0.02, 1e-9);
    EXPECT_EQ(r.bearing_comb, 1);
    // Overturning about the toe.
    const double resisting = stem * (T + t / 2) + footing * B / 2 + heel * (T + t + Lh / 2);
    EXPECT_NEAR(lc(0)[1] * 12, resisting, 1e-9);
    EXPECT_NEAR(lc(0)[0] * 12, thrust_moment(), 1e-9);
    EXPECT_NEAR(r.overturning_uc, 1.5 / (resisting / thrust_moment()), 1e-9);
    EXPECT_EQ(r.overturning_comb, 1);
    // Sliding: friction 0.5 N against the thrust.
    EXPECT_NEAR(lc(0)[3] * 12, 0.5 * N, 1e-12);
    EXPECT_NEAR(lc(0)[2] * 12, thrust(), 1e-12);
    EXPECT_NEAR(r.sliding_uc, 1.5 / (0.5 * N / thrust()), 1e-9);
    EXPECT_NEAR(r.sliding_force * 12, thrust(), 1e-12);
    EXPECT_EQ(r.flags, 0);
}

TEST_F(retaining_wall_footing, toe_and_heel_by_hand)
{
    combinations();
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    // Strength base pressure, linear across the footing (x from the centre, towards the heel).
    const double N = 1.2 * (stem + footing + heel), Mb = 1.2 * weight_moment() - 1.6 * thrust_moment();
    auto q = [&](double x) { return N / (12 * B) + Mb * x / (B * B * B); };
    // Heel: soil load 1.2 hs gh over the heel and its slab, against the soil pressure beyond the
    // stem face x = -6.
    const double a = 1.2 * Hw * gh, slab = 1.2 * Lh * tf * gc * 12;
    const double soil_moment = 12 * integral([&](double x) { return q(x) * (x + 6); }, -6, 54);
    const double soil_shear = 12 * integral(q, -6, 54);
    const double heel_moment = 12 * a * Lh * Lh / 2 + slab * Lh / 2 - soil_moment;
    EXPECT_EQ(lc(1)[6], a);
    EXPECT_NEAR(r.heel_moment * 12, heel_moment, 1e-9);
    EXPECT_NEAR(r.heel_shear * 12, std::fabs(soil_shear - (slab + 12 * Lh * a)), 1e-9);
    EXPECT_EQ(r.heel_flexure_comb, 2);
    // Toe: the soil pressure beyond the toe face x = -18 against the toe slab; shear at d.
    const double d_bot = tf - (3 + 0.375);
    const double toe_moment = 12 * integral([&](double x) { return q(x) * (-18 - x); }, -54, -18) -
                              1.2 * T * tf * gc * T / 2 * 12;
    const double toe_shear = 12 * integral(q, -54, -18 - d_bot) - 1.2 * (T - d_bot) * tf * gc * 12;
    EXPECT_NEAR(r.toe_moment * 12, toe_moment, 1e-9);
    EXPECT_NEAR(r.toe_shear * 12, toe_shear, 1e-9);
    // Toe capacity per foot with the chosen #6 bottom bars: As fy (d - rho d fy / (1.7 f'c)).
    const double As = 12 * 0.75 * 0.75 * pi / 4 / r.bot_spacing, rho = As / (12 * d_bot);
    const double Mn = As * 60000 * (d_bot - rho * d_bot * 60000 / (1.7 * 4000));
    EXPECT_NEAR(r.toe_Mn * 12000, Mn, 1e-6);
    EXPECT_DOUBLE_EQ(r.toe_phi, 0.9);
    EXPECT_NEAR(r.toe_flexure_uc, toe_moment * 1000 / (0.9 * Mn), 1e-9);
    EXPECT_LE(r.toe_flexure_uc, 1.0);
    EXPECT_GE(r.toe_steel_provided, r.toe_steel_required);
    // One-way shear 2 sqrt(f'c) b d per foot.
    EXPECT_NEAR(r.toe_Vc * 12, 2 * std::sqrt(4000.0) * 12 * d_bot / 1000, 1e-9);
    EXPECT_NEAR(r.toe_shear_uc, toe_shear / (0.75 * r.toe_Vc * 12), 1e-9);
    // Both faces together carry the transverse temperature steel 0.0018 tf x 12 per foot.
    EXPECT_NEAR(r.trans_ts_min * 12, 0.0018 * tf * 12, 1e-12);
    const double top = 12 * 0.75 * 0.75 * pi / 4 / r.top_spacing, bottom = As;
    EXPECT_GE(top + bottom, 0.0018 * tf * 12 - 1e-12);
    EXPECT_EQ(r.flags, 0);
}

TEST_F(retaining_wall_footing, bearing_failure_leaves_the_footing_undesigned)
{
    global_params.allowable_bearing = 0.001;
    combinations();
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    EXPECT_TRUE(r.flags & retwall_flag_bearing);
    EXPECT_GT(r.bearing_uc, 1.0);
    EXPECT_EQ(r.bearing_comb, 1);
    EXPECT_DOUBLE_EQ(r.allowable_bearing, 0.001);
    EXPECT_DOUBLE_EQ(r.bot_spacing, 0.0);
    EXPECT_EQ(r.toe_flexure_comb, -1);
}

TEST_F(retaining_wall_footing, resultant_outside_the_base_is_unstable)
{
    combinations(20.0);
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    EXPECT_TRUE(r.flags & retwall_flag_unstable);
    EXPECT_FALSE(r.flags & retwall_flag_bearing);
    EXPECT_DOUBLE_EQ(r.bot_spacing, 0.0);
    // The service results before it are kept.
    EXPECT_EQ(r.bearing_comb, 1);
}

TEST_F(retaining_wall_footing, propped_and_fixed_walls_skip_their_checks)
{
    def().propped = 1;
    combinations();
    retaining_wall_design();
    EXPECT_EQ(fnd_retwall_results[0].overturning_comb, -1);
    EXPECT_EQ(fnd_retwall_results[0].sliding_comb, -1);
    def().propped = 0;
    def().foot_restrained = 1;
    retaining_wall_design();
    EXPECT_EQ(fnd_retwall_results[0].overturning_comb, 1);
    EXPECT_EQ(fnd_retwall_results[0].sliding_comb, -1);
    EXPECT_DOUBLE_EQ(lc(0)[2], 0.0);
}

TEST_F(retaining_wall_footing, large_cover_is_a_quarter_of_the_thickness)
{
    def().foot_thick = 16.0;
    def().top_cover = 10.0;
    combinations();
    retaining_wall_design();
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              "RW1: Retaining wall footing top cover value too large.  25% of footing thickness used instead."});
    // The heel's depth is 16 - (4 + 0.375).
    const double d_top = 16 - 4.375;
    EXPECT_NEAR(fnd_retwall_results[0].heel_Vc * 12, 2 * std::sqrt(4000.0) * 12 * d_top / 1000, 1e-9);
}

}  // namespace

namespace {

// A soil region under the footing gives the allowable pressure in place of the global one; the
// smallest over the four corners governs.
TEST_F(retaining_wall_footing, allowable_from_the_soil_region_under_the_corners)
{
    fnd_soil_region& region = fnd_soil_regions[fnd_soil_region_count++];
    init_soil_region(&region);
    const int32_t corners[4] = {point(-50, -100), point(150, -100), point(150, 100), point(-50, 100)};
    std::memcpy(region.points, corners, sizeof corners);
    region.point_count = 4;
    region.allowable_bearing = 0.015;
    combinations();
    retaining_wall_design();
    EXPECT_DOUBLE_EQ(fnd_retwall_results[0].allowable_bearing, 0.015);
    // A region above the global value under two corners only: the global value governs.
    region.allowable_bearing = 0.03;
    fnd_points[corners[0] - 1].x = fnd_points[corners[1] - 1].x = 0.0;  // the region ends at the wall's line
    retaining_wall_design();
    EXPECT_DOUBLE_EQ(fnd_retwall_results[0].allowable_bearing, 0.02);
}

}  // namespace

namespace {

// Loads on the wall count category by category: 20 k down (category 1) resists about the toe at
// the stem's centre, 5 k up (category 2) overturns there, and 3 k towards the toe at the top of
// the wall (category 2) overturns over the wall's height plus the footing's; per foot of a
// 100 in wall.
TEST_F(retaining_wall_footing, wall_loads_split_between_resisting_and_overturning)
{
    combination(1, {{0, 1.0}, {9, 1.0}, {1, 1.0}, {2, 1.0}}).sf = 1.5;
    combination(0, {{0, 1.2}, {9, 1.6}});
    solved(0);
    solved(1);
    const int32_t mid = point(50, 0);
    point_load(mid, 1, 'Y', 20.0);
    point_load(mid, 2, 'Y', -5.0);
    point_load(mid, 2, 'X', -3.0);  // the toe lies towards global -X
    retaining_wall_design();
    const double resisting = stem * (T + t / 2) + footing * B / 2 + heel * (T + t + Lh / 2) + 20.0 / 100 * 12 * (T + t / 2);
    const double overturning = thrust_moment() + 5.0 / 100 * 12 * (T + t / 2) + 3.0 / 100 * 12 * (Hw + tf);
    EXPECT_NEAR(lc(0)[1] * 12, resisting, 1e-9);
    EXPECT_NEAR(lc(0)[0] * 12, overturning, 1e-9);
    EXPECT_NEAR(lc(0)[20], 0.15, 1e-12);  // net vertical load per inch of wall
}

}  // namespace

namespace {

// #8 bottom bars held at 4 in put 2.36 in2/ft on d = 8.5 in: the net tensile strain stays below
// 0.004, which ACI 318-11 reports and ACI 318-99 does not check.
TEST_F(retaining_wall_footing, low_tensile_strain_by_code)
{
    def().bot_bar = 5;
    def().max_bot_spacing = def().min_bot_spacing = 4.0;
    combinations();
    retaining_wall_design();
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              "RW1: The tensile strain in steel of footing bottom bar is less than 0.004(ACI 318 10.3.5)"});
    EXPECT_DOUBLE_EQ(fnd_retwall_results[0].toe_phi, 0.9);
    clear_all_warning_logs();
    global_params.fnd_concrete_code = 1;
    set_concrete_code_factors();
    retaining_wall_design();
    EXPECT_TRUE(warnings().empty());
    EXPECT_DOUBLE_EQ(fnd_retwall_results[0].toe_phi, 0.9);
}

}  // namespace
