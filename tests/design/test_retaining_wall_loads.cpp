// Earth pressures and weights of a retaining wall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/retaining_wall_design.h"
#include "design/retaining_wall_loads.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/frame_solution_state.h"
#include "files/fnd_results_file_store.h"
#include "tests/design/element_design_fixture.h"

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

TEST(earth_coefficients, sloped_backfill_by_hand)
{
    // beta 10, phi 30: Ka = cos b (cos b - r)/(cos b + r), r = sqrt(cos^2 b - cos^2 phi).
    double Ka = 0.0, Kp = 0.0;
    ASSERT_TRUE(active_earth_coefficient(10 * deg, 30 * deg, &Ka));
    EXPECT_NEAR(Ka, 0.34952, 5e-6);
    EXPECT_NEAR(Ka * std::cos(10 * deg), 0.34421, 5e-6);
    ASSERT_TRUE(passive_earth_coefficient(10 * deg, 30 * deg, &Kp));
    EXPECT_NEAR(Kp, 2.7748, 5e-5);
    // Level backfill: the Rankine values (1 - sin phi)/(1 + sin phi) and its inverse.
    ASSERT_TRUE(active_earth_coefficient(0, 30 * deg, &Ka));
    EXPECT_NEAR(Ka, 1.0 / 3.0, 1e-12);
    // A backfill steeper than the soil's friction angle has no real value.
    EXPECT_FALSE(passive_earth_coefficient(35 * deg, 30 * deg, &Kp));
    EXPECT_FALSE(active_earth_coefficient(35 * deg, 30 * deg, &Ka));
}

class retaining_wall_loads : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        fnd_retainwall_def_count = 1;
        init_retaining_wall(&fnd_retainwall_defs[0]);
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        std::snprintf(w.label, label_size, "RW1");
        w.start_point = point(0, 0);
        w.end_point = point(100, 0);
        w.definition = 0;
        w.material = 0;
        fnd_retwall_results.resize(1);
    }
    void TearDown() override
    {
        fnd_retwall_results.clear();
        element_design_test::TearDown();
    }
    static retaining_wall_def& def() { return fnd_retainwall_defs[0]; }
};

// Dry, level, no surcharge: p1 = Ka hs gh at the stem base and nothing below the water table;
// the soil resultant about the footing base is z^2 Ka gh / 2 per inch, times 12 per foot.
TEST_F(retaining_wall_loads, dry_level_backfill)
{
    def().water_height = 0.0;
    def().heel_surcharge = 0.0;
    retwall_earth e;
    ASSERT_TRUE(retwall_earth_pressures(0, e, 1));
    const double Ka = 1.0 / 3.0, gh = 0.145 / 1728.0, hs = 144.0, z = hs + 18.0;
    EXPECT_NEAR(fnd_retwall_results[0].K_heel, Ka, 1e-12);
    EXPECT_DOUBLE_EQ(e.ordinates[ro_pq], 0.0);
    EXPECT_NEAR(e.ordinates[ro_p1], Ka * hs * gh, 1e-15);
    EXPECT_DOUBLE_EQ(e.ordinates[ro_p2], 0.0);
    EXPECT_DOUBLE_EQ(e.ordinates[ro_p4], 0.0);
    EXPECT_NEAR(e.resultants[rr_soil][0], z * z * Ka * gh / 2 * 12, 1e-12);
    EXPECT_NEAR(e.resultants[rr_soil][1], z / 3, 1e-12);
    // Stem 18 x 168 in and footing (18 + 36 + 48) x 18 in of 150 pcf concrete, per foot.
    EXPECT_NEAR(e.weights[rw_stem], 18.0 * 168.0 * 0.15 / 1728.0 * 12, 1e-12);
    EXPECT_NEAR(e.weights[rw_footing], 102.0 * 18.0 * 0.15 / 1728.0 * 12, 1e-12);
    // Toe passive with 24 in of soil: e2 = (24 + 18) Kp gt, force (24 + 18) e2 / 2.
    const double Kp = 3.0, gt = 0.14 / 1728.0;
    EXPECT_NEAR(e.toe[0], 42.0 * 42.0 * Kp * gt / 2 * 12, 1e-9);
}

// A toe with a blank coefficient under a backfill as steep as its friction angle is refused.
TEST_F(retaining_wall_loads, steep_backfill_refuses_the_wall)
{
    def().backfill_angle = 25.0;
    def().phi_heel = def().phi_sat_heel = 30.0;
    def().phi_toe = 20.0;
    retwall_earth e;
    EXPECT_FALSE(retwall_earth_pressures(0, e, 1));
    EXPECT_EQ(warnings(), std::vector<std::string>{
                              "Retaining wall RW1: the backfill angle is not below a soil friction angle. No retaining wall design!"});
    EXPECT_TRUE(std::isfinite(e.toe[0]));
    // A given coefficient needs no root.
    def().k_lat_toe = 2.0;
    EXPECT_TRUE(retwall_earth_pressures(0, e, 1));
}

TEST_F(retaining_wall_loads, walls_sharing_a_point)
{
    const int32_t corner = fnd_retainingwall_values[0].end_point;
    fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
    init_fnd_retaining_wall(&w);
    w.start_point = corner;
    w.end_point = point(100, 100);
    EXPECT_EQ(walls_at_point(corner), 2);
    EXPECT_EQ(walls_at_point(point(50, 0)), 1);
    EXPECT_EQ(walls_at_point(point(500, 500)), 1);
}

}  // namespace

namespace {

class retaining_wall_applied : public retaining_wall_loads {
protected:
    void SetUp() override
    {
        retaining_wall_loads::SetUp();
        corner_ = fnd_retainingwall_values[0].end_point;
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        w.definition = 0;
        w.start_point = corner_;
        w.end_point = point(100, 100);
        combination(0, {{0, 1.5}});
    }
    int32_t corner_ = 0;
};

TEST_F(retaining_wall_applied, shared_points_and_overlapping_lines)
{
    // 10 k down at the shared corner: each wall takes half, times 1.5.
    point_load(corner_, 0, 'Y', 10.0);
    // 2 k horizontal along global Z at mid-wall: mode 1 adds 2 x 1.5 x 168 to Mx.
    point_load(point(50, 0), 0, 'Z', 2.0);
    // A line of 0.1 -> 0.3 k/in from plan x -50 to 60 along the wall: 60 in overlap at 0.2 k/in.
    fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&l);
    l.category = 0;
    l.start_point = point(-50, 0);
    l.end_point = point(60, 0);
    l.start_magnitude = 0.1;
    l.end_magnitude = 0.3;
    double Fy, Fx, Fz, Mx, Mz, My;
    retwall_applied_loads(0, 0, &Fy, &Fx, &Fz, &Mx, &Mz, &My, 1);
    EXPECT_NEAR(Fy, 1.5 * (5.0 + 60.0 * 0.2), 1e-12);
    EXPECT_NEAR(Fz, 3.0, 1e-12);
    EXPECT_NEAR(Mx, 3.0 * 168.0, 1e-9);
    retwall_applied_loads(0, 1, &Fy, &Fx, &Fz, &Mx, &Mz, &My, 0);
    EXPECT_NEAR(Fy, 7.5, 1e-12);  // the corner's half; the line only touches nothing of this wall
    EXPECT_DOUBLE_EQ(Mx, 0.0);
}

// The wall stands outside the mesh: its reaction row is its factored load at the footing base
// plus the dead-load factor times its concrete, and the total takes it in.
TEST_F(retaining_wall_applied, a_wall_reports_its_reaction_beside_the_points)
{
    point_load(corner_, 0, 'Y', 10.0);
    retaining_wall_def& d = def();
    d.wall_thick = 12, d.wall_height = 8, d.foot_thick = 18, d.toe_length = 2, d.heel_length = 4;
    d.key_width = 12, d.key_depth = 6;
    std::vector<int32_t> no_equations(static_cast<size_t>(6 * fnd_point_count), 0);
    fnd_nodedof = reinterpret_cast<int32_t(*)[6]>(no_equations.data());
    fnd_num_equations = 0;
    current_combination = 0;
    clear_fnd_results_store();
    recover_fnd_results(nullptr);
    fnd_nodedof = nullptr;
    const std::vector<reaction_result>& rows = fnd_results.combinations.at(0).reactions;
    ASSERT_EQ(rows.size(), 3u);  // two walls and the total
    EXPECT_EQ(rows[0].item, 1);
    EXPECT_EQ(rows[0].assembled, reaction_kind_wall);
    const double lf = length_unit_factor, df = section_dimension_factor;
    const double gc = mat_conc_data[0].weight_density * density_unit_factor;
    const double area = 12 * df * 8 * lf + 18 * df * (12 * df + 6 * lf) + 12 * df * 6 * df;
    const double W = gc * 100 * lf * area;  // both walls are 100 long
    const double force = units_factors[factor_slot_forces];
    EXPECT_NEAR(rows[0].values[1], (7.5 + 1.5 * W) / force, 1e-9);
    EXPECT_NEAR(rows[1].values[1], (7.5 + 1.5 * W) / force, 1e-9);
    EXPECT_NEAR(rows[2].values[1], rows[0].values[1] + rows[1].values[1], 1e-9);
    clear_fnd_results_store();
}

}  // namespace
