// Element designs reached through the program's own Solve, checked by hand. Kip-inch units.
#include "tests/analysis/fnd_solve_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/plate_element_forces.h"
#include "design/conc_design_records.h"
#include "design/punching_records.h"
#include "model/table_basics.h"
#include "results/results_clearing.h"

namespace {

class ElementDesignSolve : public fnd_solve_test {
protected:
    int32_t saved_code = 0;
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        saved_code = global_params.fnd_concrete_code;
        global_params.fnd_concrete_code = 16;  // ACI 318-11
        pile_cap_results.clear();
        fnd_pedestal_results.clear();
    }
    void TearDown() override
    {
        clear_results();
        clear_conc_results();  // the grade beam's steel chains
        global_params.fnd_concrete_code = saved_code;
        fnd_solve_test::TearDown();
    }
};

// The four-pile cap (piles at local x, z = +-18 in, 66 x 66 x 30 in, 18 x 18 in pedestal) at the
// origin carries a 24 x 24 in cantilever beam along global X alone, loaded with 50 k at X = 60.
// The cap's point takes V = 50 + 3 + 26.01875 (beam and cap weights) and 50 x 60 + 3 x 30 = 3090
// kip-in about global Z. Rigid-cap pile forces: V/4 +- 3090 x 18 / (4 x 18^2), the larger on +X.
// So the load bends the cap at its x faces (Mu-zz, layer B): at the +x face 2 x 62.67 x (18 - 9)
// less the cap and overburden beyond it, w (33 - 9)^2 / 2 x 66 with w = 30 x 0.15/1728 + 0.5/144;
// the z faces each see one pile of each side. The pedestal punching moment is about local z.
TEST_F(ElementDesignSolve, ACapLoadedAlongGlobalXBendsAtItsXFaces)
{
    const double g = 0.15 / 1728, p = 50, length = 60;
    global_params.subgrade_modulus = 0.0;
    concrete_material& c = concrete(3605, 0.2);
    c.weight_density = g;
    c.fc = 4;
    c.fy_flexure = 60;
    c.fy_shear = 60;
    cap_with_cantilever(point(0, length), p);  // plan (z, x): the beam runs along global X
    fnd_LC_data[0].service = 0;

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(pile_cap_results.size(), 1u);
    const pile_cap_record& r = pile_cap_results[0];

    const double V = p + 576 * g * length + (4356 * 30 * g + 7776 * g + 4032 * 0.5 / 144);
    const double M = p * length + 576 * g * length * length / 2;
    const double pile_plus = V / 4 + M * 18 / (4 * 18 * 18), pile_minus = V / 4 - M * 18 / (4 * 18 * 18);
    const double relief = (30 * g + 0.5 / 144) * (33 - 9) * (33 - 9) / 2 * 66;
    const double tol = 1e-3 * M;
    EXPECT_NEAR(r.face_moment[1], 2 * pile_plus * 9 - relief, tol);   // bottom Mu-zz, +x face
    EXPECT_NEAR(r.face_moment[3], 2 * pile_minus * 9 - relief, tol);  // top Mu-zz, -x face
    EXPECT_NEAR(r.face_moment[0], (pile_plus + pile_minus) * 9 - relief, tol);  // bottom Mu-xx
    EXPECT_DOUBLE_EQ(r.face_moment[2], 0.0);
    EXPECT_EQ(r.face_moment_comb[1], 1);
    EXPECT_NEAR(std::fabs(r.ped_M2), M, tol);
    EXPECT_NEAR(r.ped_M1, 0.0, tol);
}

// An 18 x 18 in pedestal at the middle of a 240 in square mat on soil carries 100 k, and a line
// load of 2 k/in over 8 in along global Z offset 4 in along global X alone: 16 k whose moment,
// 64 kip-in, is about global Z and reaches the pedestal's punching check as M2 (about local z)
// only. The punching shear is the load less the net soil pressure inside the critical section.
TEST_F(ElementDesignSolve, APedestalLoadedOffAlongGlobalXTransfersMomentAboutZ)
{
    mat_on_soil(240, 240, 12, 3605, 0.2, 0.2);
    concrete_material& c = mat_conc_data[0];
    c.weight_density = 0.15 / 1728;
    c.fc = 4;
    c.fy_flexure = 60;
    const int32_t at = point(120, 120);
    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    init_fnd_pedestal(&ped);
    ped.point = at;
    std::snprintf(ped.shape, sizeof ped.shape, "%s", "CRECT18X18");
    ped.height = 24;
    ped.material = 0;
    fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&l);
    l.category = 0;
    l.start_point = point(116, 124);  // plan (z, x): along Z at X = 124
    l.end_point = point(124, 124);
    l.start_magnitude = l.end_magnitude = 2.0;
    fnd_load_combination& lc0 = first_combination();
    lc0.categories[0] = 0;
    lc0.factors[0] = 1.0;
    lc0.service = 0;
    load(at, 100, 0);

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(fnd_pedestal_results.size(), 1u);
    const pedestal_result& r = fnd_pedestal_results[0];
    EXPECT_EQ(r.block.perimeter_kind, 1);
    EXPECT_EQ(r.block.governing, 1);
    EXPECT_NEAR(std::fabs(r.M2), 64.0, 1e-9);
    EXPECT_NEAR(r.M1, 0.0, 1e-9);
    // The net soil pressure under the pedestal is the solution's at its point less the mat's own.
    const double q = lc().node_stresses.at(static_cast<size_t>(at) - 1).values[fnd_ns_soil_pressure];
    EXPECT_NEAR(r.Vu, 116.0 - (q - 12 * 0.15 / 1728) * r.block.b1 * r.block.b2, 1e-6);
}

}  // namespace
