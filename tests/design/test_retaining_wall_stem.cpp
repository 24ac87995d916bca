// The stem of a retaining wall: its forces by hand for a cantilever and a propped stem, the bar
// spacing steps, shear friction, the section strength and the stem design of a whole wall.
#include <gtest/gtest.h>

#include <cmath>

#include "design/retaining_wall_design.h"
#include "design/retaining_wall_stem.h"
#include "design/wall_section_strength.h"
#include "tests/design/element_design_fixture.h"

namespace {

// A triangular pressure q0 at the base falling to 0 at the top of a 12 ft stem (per inch of wall).
constexpr double H = 144.0, q0 = 0.48 / 144.0;

stem_loading triangle(bool propped)
{
    stem_loading s;
    s.height = H;
    s.propped = propped;
    s.loads = {{0.0, q0, H, 0.0}};
    return s;
}

TEST(stem_forces, propped_triangle_by_hand)
{
    // Fixed base, prop at the top: prop q0 L / 10, base shear 0.4 q0 L, base moment q0 L^2 / 15;
    // kip-in per inch reads as kip-ft per foot: 0.576 k/ft, 2.304 k/ft and 4.608 k-ft/ft.
    const stem_loading s = triangle(true);
    EXPECT_NEAR(stem_prop_force(s) * 12, 0.576, 1e-12);
    const stem_section base = stem_forces_at(s, 0.0);
    EXPECT_NEAR(base.shear * 12, 2.304, 1e-12);
    EXPECT_NEAR(base.moment, 4.608, 1e-12);
    // At the prop the moment is 0 and the shear is minus the prop force.
    const stem_section top = stem_forces_at(s, H);
    EXPECT_NEAR(top.moment, 0.0, 1e-12);
    EXPECT_NEAR(top.shear * 12, -0.576, 1e-12);
}

TEST(stem_forces, cantilever_by_statics)
{
    stem_loading s = triangle(false);
    EXPECT_DOUBLE_EQ(stem_prop_force(s), 0.0);
    const stem_section base = stem_forces_at(s, 0.0);
    EXPECT_NEAR(base.shear, q0 * H / 2, 1e-15);
    EXPECT_NEAR(base.moment, q0 * H * H / 6, 1e-12);
    // Mid-height: the triangle above is q0/2 over H/2.
    const stem_section mid = stem_forces_at(s, H / 2);
    EXPECT_NEAR(mid.shear, q0 * H / 8, 1e-15);
    EXPECT_NEAR(mid.moment, q0 * H * H / 48, 1e-12);
    // Loads at the top and the self weight: shear constant, moment P (H - z) + M0, axial grows
    // downward.
    s.loads.clear();
    s.top_force = 0.2, s.top_moment = 3.0, s.top_axial = 0.5, s.self_weight = 0.01;
    const stem_section at_40 = stem_forces_at(s, 40.0);
    EXPECT_NEAR(at_40.shear, 0.2, 1e-15);
    EXPECT_NEAR(at_40.moment, 0.2 * (H - 40.0) + 3.0, 1e-12);
    EXPECT_NEAR(at_40.axial, 0.5 + 0.01 * (H - 40.0), 1e-12);
}

TEST(stem_forces, propped_top_loads)
{
    // A force at the prop goes into the prop; a moment there sends half of itself to the fixed
    // base, opposite in sense, and 3 M / (2 H) into the prop.
    stem_loading s;
    s.height = H;
    s.propped = true;
    s.top_force = 0.3;
    s.top_moment = 6.0;
    EXPECT_NEAR(stem_prop_force(s), 0.3 + 1.5 * 6.0 / H, 1e-15);
    const stem_section base = stem_forces_at(s, 0.0);
    EXPECT_NEAR(base.moment, -3.0, 1e-12);
    EXPECT_NEAR(base.shear, -1.5 * 6.0 / H, 1e-15);
}

TEST(stem_forces, partial_load_below_a_cut)
{
    // A uniform load of 2 from 10 to 30: below a cut at 20, force 20 and moment 20 x 5 about it.
    double f, m;
    stem_load_part({10.0, 2.0, 30.0, 2.0}, 0.0, 20.0, 20.0, &f, &m);
    EXPECT_DOUBLE_EQ(f, 20.0);
    EXPECT_DOUBLE_EQ(m, -100.0);
    // A load changing sign integrates to its net force: (-1 + 3) / 2 over 10.
    stem_load_part({0.0, -1.0, 10.0, 3.0}, 0.0, 10.0, 0.0, &f, &m);
    EXPECT_DOUBLE_EQ(f, 10.0);
    // Outside the part nothing.
    stem_load_part({10.0, 2.0, 30.0, 2.0}, 30.0, 40.0, 0.0, &f, &m);
    EXPECT_DOUBLE_EQ(f, 0.0);
}

class wall_bar_steps : public element_design_test {};

TEST_F(wall_bar_steps, initial_spacing_by_code_limit)
{
    struct row {
        double t, maximum, minimum, increment, expected;
    } rows[] = {
        {18.0, 18.0, 6.0, 1.0, 18.0},  // limit 18
        {5.0, 18.0, 6.0, 1.0, 15.0},   // 3 t = 15: stepped down by the increment
        {5.0, 18.0, 6.0, 4.0, 14.0},   // 18, 14
        {5.0, 18.0, 16.0, 1.0, 16.0},  // not below the minimum
        {5.0, 18.0, 6.0, 0.0, 15.0},   // no increment: the limit directly
        {4.5, 18.0, 6.0, 0.5, 14.0},   // 13.5 rounded up to whole units
    };
    for (const row& r : rows)
        EXPECT_DOUBLE_EQ(initial_wall_bar_spacing(r.t, r.maximum, r.minimum, r.increment), r.expected) << r.t << " " << r.increment;
}

TEST_F(wall_bar_steps, reduction_until_the_count_grows)
{
    // floor(u / s) + 1 bars: 100 in at 12 in gives 9 and at 11 in gives 10.
    EXPECT_EQ(wall_bar_count(100.0, 12.0), 9);
    EXPECT_EQ(wall_bar_count(100.0, 10.0), 11);  // the quotient 10 exactly
    EXPECT_EQ(wall_bar_count(20.0, 0.0), 1);
    int32_t n = wall_bar_count(100.0, 12.0);
    double s = 12.0;
    EXPECT_TRUE(reduce_wall_bar_spacing(100.0, &n, &s, 6.0, 1.0));
    EXPECT_DOUBLE_EQ(s, 11.0);
    EXPECT_EQ(n, 10);
    // Reaching the minimum answers false and leaves the minimum.
    s = 7.0, n = wall_bar_count(100.0, 7.0);
    EXPECT_FALSE(reduce_wall_bar_spacing(100.0, &n, &s, 6.5, 1.0));
    EXPECT_DOUBLE_EQ(s, 6.5);
    EXPECT_EQ(n, wall_bar_count(100.0, 6.5));
    // No increment: straight to the minimum.
    s = 12.0, n = 9;
    EXPECT_FALSE(reduce_wall_bar_spacing(100.0, &n, &s, 6.0, 0.0));
    EXPECT_DOUBLE_EQ(s, 6.0);
}

TEST(stem_shear_friction, by_joint)
{
    // f'c 4000 psi, t 12 in: roughened or monolithic limit min(0.2 f'c, 480 + 0.08 f'c, 1600) t
    // = 800 x 12; smooth min(0.2 f'c, 800) t = 800 x 12. With f'c 3000: 600 x 12 for all; with
    // f'c 10000: 1280 (rough) and 800 (smooth).
    double mu, limit;
    stem_shear_friction(0, 4000.0, 12.0, 1.0, &mu, &limit);
    EXPECT_DOUBLE_EQ(mu, 1.0);
    EXPECT_DOUBLE_EQ(limit, 800.0 * 12);
    stem_shear_friction(1, 10000.0, 12.0, 0.75, &mu, &limit);
    EXPECT_DOUBLE_EQ(mu, 1.4 * 0.75);
    EXPECT_DOUBLE_EQ(limit, 1280.0 * 12);
    stem_shear_friction(2, 10000.0, 12.0, 1.0, &mu, &limit);
    EXPECT_DOUBLE_EQ(mu, 0.6);
    EXPECT_DOUBLE_EQ(limit, 800.0 * 12);
    stem_shear_friction(0, 3000.0, 12.0, 1.0, &mu, &limit);
    EXPECT_DOUBLE_EQ(limit, 600.0 * 12);
}

TEST(wall_section_strength, pure_bending_and_axial_ends)
{
    // 100 x 12 in, f'c 4000, fy 60000; 1 in2 at 3 in from the interior face, 2 in2 at 9 in.
    const std::vector<wall_bar> bars = {{1.0, 3.0}, {2.0, 9.0}};
    double pn, mn, strain;
    // Exterior face in tension: the 2 in2 layer at depth 9 yields in tension, and so does the
    // 1 in2 layer at 3, the block being shallow: 0.85 f'c b a = 3 fy.
    wall_pm_capacity(0.0, 1.0, 60000.0, 4000.0, 100.0, 12.0, 0.85, bars, &pn, &mn, &strain);
    const double a = 3.0 * 60000 / (0.85 * 4000 * 100), c = a / 0.85;
    ASSERT_LT(87000.0 * (c - 3.0) / c, -60000.0);  // the 3 in layer yields
    const double hand = 0.85 * 4000 * 100 * a * (6.0 - a / 2) - 60000 * (6.0 - 3.0) + 2.0 * 60000 * (9.0 - 6.0);
    EXPECT_NEAR(mn, hand, 1e-6 * hand);
    EXPECT_NEAR(strain, 0.003 * (9.0 - c) / c, 1e-9);
    // The other sense: the 1 in2 layer at depth 12 - 3 = 9 from the exterior face in tension.
    wall_pm_capacity(0.0, -1.0, 60000.0, 4000.0, 100.0, 12.0, 0.85, bars, &pn, &mn, &strain);
    EXPECT_GT(mn, 0.0);
    EXPECT_LT(mn, hand);
    // A symmetric section: a tiny eccentricity reaches the fully compressed section, a tiny moment
    // in tension the steel's tension strength.
    const std::vector<wall_bar> even = {{1.5, 3.0}, {1.5, 9.0}};
    wall_pm_capacity(1e6, 1e-3, 60000.0, 4000.0, 100.0, 12.0, 0.85, even, &pn, &mn, &strain);
    EXPECT_NEAR(pn, 0.85 * 4000 * 1200.0 + 3.0 * (60000 - 3400), 1.0);
    wall_pm_capacity(-1e5, 1e-3, 60000.0, 4000.0, 100.0, 12.0, 0.85, even, &pn, &mn, &strain);
    EXPECT_NEAR(pn, -3.0 * 60000, 5.0);
    // On the ray of a compression with eccentricity e: Pn e = Mn at that point, between the ends.
    wall_pm_capacity(1e5, 1e6, 60000.0, 4000.0, 100.0, 12.0, 0.85, even, &pn, &mn, &strain);
    EXPECT_GT(pn, 0.0);
    EXPECT_LT(pn, 0.85 * 4000 * 1200.0);
}

TEST(wall_section_strength, phi_by_code)
{
    const int32_t saved = global_params.fnd_concrete_code;
    global_params.fnd_concrete_code = 16;
    set_concrete_code_factors();
    EXPECT_DOUBLE_EQ(concrete_section_phi(16, 100.0, 0.006), 0.9);
    EXPECT_DOUBLE_EQ(concrete_section_phi(16, 100.0, 0.001), 0.65);
    EXPECT_NEAR(concrete_section_phi(16, 100.0, 0.0035), 0.65 + 0.25 * 1.5 / 3.0, 1e-9);
    global_params.fnd_concrete_code = 1;
    set_concrete_code_factors();
    EXPECT_DOUBLE_EQ(concrete_section_phi(1, 100.0, 0.006), 0.7);
    EXPECT_DOUBLE_EQ(concrete_section_phi(1, -100.0, 0.0), 0.9);
    global_params.fnd_concrete_code = saved;
    set_concrete_code_factors();
}

TEST(wall_section_strength, negligible_forces)
{
    double P = 100.0, M = 1e5;
    drop_negligible_wall_forces(&P, &M, 4000.0, 1200.0, 12.0);  // 100 < 1% of 4.8e6
    EXPECT_DOUBLE_EQ(P, 0.0);
    EXPECT_DOUBLE_EQ(M, 1e5);
    P = 1e6, M = 5.0;
    drop_negligible_wall_forces(&P, &M, 4000.0, 1200.0, 12.0);
    EXPECT_DOUBLE_EQ(M, 0.0);
    P = 1e6, M = 1e5;  // e = 0.1 < 0.12
    drop_negligible_wall_forces(&P, &M, 4000.0, 1200.0, 12.0);
    EXPECT_DOUBLE_EQ(M, 0.0);
    EXPECT_DOUBLE_EQ(P, 1e6);
}

// A wall 100 in long, 12 ft high, retaining 12 ft of dry level soil with K 0.4 and 0.1 kcf:
// 0.48 ksf at the base, as the hand cases above.
class retaining_wall_stem_pass : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        fnd_retainwall_def_count = 1;
        retaining_wall_def& d = def();
        init_retaining_wall(&d);
        d.wall_height = d.soil_height = H;
        d.water_height = 0.0;
        d.heel_surcharge = 0.0;
        d.toe_depth = 0.0;
        d.k_lat_heel = 0.4;
        d.gamma_heel = 0.1 / 1728.0;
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
        fnd_retwall_results.clear();
        retwall_LC_forces.clear();
        element_design_test::TearDown();
    }
    static retaining_wall_def& def() { return fnd_retainwall_defs[0]; }
    // A service and a strength combination, both solved.
    static void combinations(double dl, double hl)
    {
        combination(1, {{0, 1.0}, {9, 1.0}});
        combination(0, {{0, dl}, {9, hl}});
        solved(0);
        solved(1);
    }
    static const double* station(int32_t c, int32_t j) { return retwall_LC_forces[static_cast<size_t>(c)][static_cast<size_t>(j)].values; }
};

TEST_F(retaining_wall_stem_pass, propped_wall_stations)
{
    def().propped = 1;
    combinations(0.0, 1.0);
    retaining_wall_design();
    // The propped case by hand: base shear 2.304 k/ft, base moment 4.608 k-ft/ft with the interior
    // face in tension (negative); the prop at the top; no self weight, no axial force.
    EXPECT_NEAR(station(1, 0)[2] * 12, 2.304, 1e-9);
    EXPECT_NEAR(station(1, 0)[3], -4.608, 1e-9);
    EXPECT_NEAR(station(1, 20)[2] * 12, -0.576, 1e-9);
    EXPECT_NEAR(station(1, 20)[3], 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(station(1, 0)[1], 0.0);
    // The stored pressure at the stem base is the factored p1.
    EXPECT_NEAR((*fnd_retwall_results[0].lc[1])[12], q0, 1e-12);
}

TEST_F(retaining_wall_stem_pass, cantilever_without_earth_pressure_factor)
{
    // HL 0: no lateral force; the self weight alone, DL gc t per unit height.
    combinations(1.2, 0.0);
    retaining_wall_design();
    const double gc = 0.15 / 1728.0, t = 18.0;
    EXPECT_NEAR(station(1, 0)[1], 1.2 * gc * t * H, 1e-12);
    EXPECT_NEAR(station(1, 10)[1], 1.2 * gc * t * H / 2, 1e-12);
    EXPECT_DOUBLE_EQ(station(1, 0)[2], 0.0);
    EXPECT_DOUBLE_EQ(station(1, 0)[3], 0.0);
    EXPECT_DOUBLE_EQ((*fnd_retwall_results[0].lc[1])[12], 0.0);
}

TEST_F(retaining_wall_stem_pass, cantilever_design_by_hand)
{
    def().int_bar = 2;  // #5 interior bars: 18 in is not enough, the design closes them up
    combinations(1.2, 1.6);
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    // Base forces by statics.
    const double gc = 0.15 / 1728.0, t = 18.0, L = 100.0;
    EXPECT_NEAR(station(1, 0)[2], 1.6 * q0 * H / 2, 1e-12);
    EXPECT_NEAR(station(1, 0)[3], -1.6 * q0 * H * H / 6, 1e-9);
    // The interior face governs at the base and holds after the design.
    EXPECT_EQ(r.interior_comb, 2);
    EXPECT_DOUBLE_EQ(r.interior_location, 0.0);
    EXPECT_NEAR(r.interior.Mu, -1.6 * q0 * H * H / 6, 1e-9);
    // An axial stress below 1 % of f'c beside a moment is dropped from the section check.
    EXPECT_DOUBLE_EQ(r.interior.Pu, 0.0);
    EXPECT_LE(r.interior_uc, 1.0);
    EXPECT_GT(r.interior_uc, 0.5);
    EXPECT_LT(r.int_spacing, 18.0);
    // No station bends the exterior face: its check is the axial one at the largest compression.
    const double Ae = 1.0 * 1.0 * pi / 4, Ae_total = (std::floor((L - 2 * (1.0 + 0.5) - 1.0) / r.ext_spacing) + 1) * Ae;
    const double Ai = 0.625 * 0.625 * pi / 4, Ai_total = (std::floor((L - 2 * (1.0 + 0.3125) - 0.625) / r.int_spacing) + 1) * Ai;
    const double As = Ae_total + Ai_total, Po = 0.85 * 4000 * (L * t - As) + As * 60000;
    EXPECT_EQ(r.exterior_comb, 2);
    EXPECT_NEAR(r.exterior_uc, 1.2 * gc * t * H * L * 1000 / (0.65 * 0.8 * Po), 1e-9);
    EXPECT_DOUBLE_EQ(r.exterior.Mu, 0.0);
    EXPECT_NEAR(r.int_vert_steel, Ai_total, 1e-12);
    EXPECT_NEAR(r.ext_vert_ratio, Ae_total / (t * L), 1e-12);
    EXPECT_DOUBLE_EQ(r.vert_ratio_min, 0.0015);  // #8 exterior bars
    // Dowels: both faces (default), roughened joint, base shear over phi Vn.
    const double Avf = Ai / r.int_spacing + Ae / r.ext_spacing;
    const double Vn = std::min(800.0 * t, 60000 * Avf * 1.0) / 1000;
    EXPECT_DOUBLE_EQ(r.shear_friction, 1.0);
    EXPECT_NEAR(r.dowel_area, Avf, 1e-12);
    EXPECT_NEAR(r.dowel_uc, 1.6 * q0 * H / 2 / (0.75 * Vn), 1e-9);
    // Stem shear strength 2 sqrt(f'c) d with d = 18 - (3 + 0.3125).
    EXPECT_NEAR(r.stem_Vc, 2 * std::sqrt(4000.0) * (18 - 3.3125) / 1000, 1e-12);
    EXPECT_EQ(r.stem_shear_comb, 2);
    // Horizontal #4 at 18 in on both faces: floor((144 - 2 x 1.25 - 0.5) / 18) + 1 = 8 a face.
    EXPECT_NEAR(r.hor_steel, 16 * 0.5 * 0.5 * pi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(r.hor_ratio_min, 0.0020);
}

TEST_F(retaining_wall_stem_pass, single_layer_has_no_exterior_bars)
{
    def().wall_bar_layers = 1;
    combinations(1.2, 1.6);
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    EXPECT_DOUBLE_EQ(r.ext_spacing, 0.0);
    EXPECT_DOUBLE_EQ(r.ext_vert_steel, 0.0);
    EXPECT_DOUBLE_EQ(r.ext_vert_ratio, 0.0);
    EXPECT_GT(r.int_vert_steel, 0.0);
    // Horizontal bars on one face only.
    EXPECT_NEAR(r.hor_steel, 8 * 0.5 * 0.5 * pi / 4, 1e-12);
}

TEST_F(retaining_wall_stem_pass, point_loads_on_the_wall)
{
    // The wall runs along global Z with its toe towards global -X. A 10 k load towards -X at
    // mid-length pushes the top towards the toe: 0.1 k/in of shear down the cantilever and
    // 0.1 x 144 at the base, interior face in tension. A 5 k load along the wall only enters
    // the in-plane envelope.
    combination(1, {{0, 1.0}, {9, 1.0}});
    combination(0, {{2, 1.0}});
    solved(0);
    solved(1);
    const int32_t mid = point(50, 0);
    point_load(mid, 2, 'X', -10.0);
    point_load(mid, 2, 'Z', 5.0);
    point_load(mid, 2, 'Y', 20.0);
    retaining_wall_design();
    EXPECT_NEAR(station(1, 0)[2], 0.1, 1e-12);
    EXPECT_NEAR(station(1, 0)[3], -0.1 * H, 1e-12);
    EXPECT_NEAR(station(1, 20)[2], 0.1, 1e-12);
    EXPECT_NEAR(station(1, 20)[3], 0.0, 1e-12);
    EXPECT_NEAR(station(1, 10)[1], 0.2, 1e-12);  // 20 k down over 100 in
    const retwall_results& r = fnd_retwall_results[0];
    // Stored per unit length, the normal force positive towards the heel.
    EXPECT_NEAR((*r.lc[1])[20], 0.2, 1e-12);
    EXPECT_NEAR((*r.lc[1])[21], -0.1, 1e-12);
    EXPECT_DOUBLE_EQ(r.in_plane_shear, 5.0);
    EXPECT_EQ(r.envelope_combs[1], 2);
}

TEST_F(retaining_wall_stem_pass, uplift_is_carried_by_the_bars)
{
    // 500 k pulling the top of a 100 in wall up, no moment: 0.9 As fy must reach 500 k. The
    // bars at 18 in give 8.3 in2 (449 k), so the design closes them up.
    combination(1, {{0, 1.0}, {9, 1.0}});
    combination(0, {{2, 1.0}});
    solved(0);
    solved(1);
    point_load(point(50, 0), 2, 'Y', -500.0);
    retaining_wall_design();
    const retwall_results& r = fnd_retwall_results[0];
    EXPECT_NEAR(station(1, 0)[1], -5.0, 1e-12);
    const double As = r.int_vert_steel + r.ext_vert_steel;
    EXPECT_GE(0.9 * As * 60.0, 500.0);
    EXPECT_LT(r.ext_spacing, 18.0);
    EXPECT_NEAR(r.exterior_uc, 500.0 / (0.9 * As * 60.0), 1e-9);
    EXPECT_NEAR(r.interior_uc, r.exterior_uc, 1e-12);
}

}  // namespace
