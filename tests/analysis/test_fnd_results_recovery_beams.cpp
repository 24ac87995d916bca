#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_member_axes.h"
#include "analysis/fnd_results_recovery_beams.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "files/fnd_results_file_store.h"
#include "settings/global_params.h"

namespace {

constexpr double P = 1.0, L = 100.0, EI = 1.0e6;

void test_props(int32_t, fnd_beam_stiffness_props* p)
{
    *p = {};
    p->e = 1000.0;
    p->g = 400.0;
    p->area = 10.0;
    p->iy = 1000.0;
    p->iz = 1000.0;
    p->j = 500.0;
}

class fnd_beam_results_test : public fnd_boundary_test {
protected:
    int32_t dofs[3][6] = {};

    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        clear_fnd_results_store();
        fnd_beam_stiffness_props_of = test_props;
        global_params.fnd_num_sections = 5;
        current_combination = 0;
    }
    void TearDown() override
    {
        fnd_beam_stiffness_props_of = rectangular_beam_props;
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        fnd_recovered_solution.clear();
        clear_fnd_results_store();
        fnd_boundary_test::TearDown();
    }
    // Beam from plan Z = 0 to L through a point at mid-span; every direction has an equation.
    void simple_beam(int32_t flags)
    {
        point(0, 0);
        point(L, 0);
        point(L / 2, 0);
        beam(1, 2);
        fnd_beams[0].member_flags = flags;
        for (int32_t p = 0; p < 3; ++p)
            for (int32_t k = 0; k < 6; ++k)
                dofs[p][k] = 6 * p + k + 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 18;
        fnd_recovered_solution.assign(18, 0.0);
    }
    // Local vertical deflection v and rotation about local z at point `number`.
    void set_bending(int32_t number, double v, double rotation)
    {
        double x[3], y[3], z[3];
        member_local_axes(0, axes_kind_beam, x, y, z);
        for (int32_t c = 0; c < 3; ++c) {
            fnd_recovered_solution[static_cast<size_t>(6 * (number - 1) + c)] = v * y[c];
            fnd_recovered_solution[static_cast<size_t>(6 * (number - 1) + 3 + c)] = rotation * z[c];
        }
    }
    const force_result& force(int32_t s) const { return fnd_results.combinations.at(0).beam_forces.at(s); }
    const force_result& disp(int32_t s) const { return fnd_results.combinations.at(0).beam_displacements.at(s); }
};

TEST_F(fnd_beam_results_test, SimplySupportedBeamUnderMidSpanLoad)
{
    simple_beam(0x13);
    // v(x) = -P x (3L^2 - 4x^2) / (48 EI) for x <= L/2; end slopes -/+ P L^2 / (16 EI)
    set_bending(1, 0.0, -P * L * L / (16 * EI));
    set_bending(2, 0.0, P * L * L / (16 * EI));
    set_bending(3, -P * L * L * L / (48 * EI), 0.0);
    alloc_fnd_result_arrays();
    ASSERT_EQ(error_id, 0);
    EXPECT_NEAR(std::fabs(force(0).values[1]), P / 2, 1e-9);        // end shear P/2
    EXPECT_NEAR(std::fabs(force(4).values[1]), P / 2, 1e-9);
    EXPECT_NEAR(std::fabs(force(0).values[5]), 0.0, 1e-9);          // pinned end
    EXPECT_NEAR(std::fabs(force(1).values[5]), P * L / 8, 1e-9);    // M(L/4) = P L / 8
    EXPECT_NEAR(std::fabs(force(2).values[5]), P * L / 4, 1e-9);    // M(L/2) = P L / 4
    EXPECT_EQ(force(0).header.state, 1);
    const double x = L / 4;
    EXPECT_NEAR(disp(1).values[1], -P * x * (3 * L * L - 4 * x * x) / (48 * EI), 1e-12);
    EXPECT_NEAR(disp(2).values[1], -P * L * L * L / (48 * EI), 1e-12);
    // L / (P L^3 / 48 EI) = 100 / 0.0208333 = 4800
    EXPECT_NEAR(disp(2).values[4], 4800.0, 1e-6);
    EXPECT_DOUBLE_EQ(disp(0).values[4], 10000.0);  // ends do not move
}

TEST_F(fnd_beam_results_test, RigidSettlementHasNoRelativeDeflection)
{
    simple_beam(0x13);
    for (int32_t p = 1; p <= 3; ++p)
        set_bending(p, -0.5, 0.0);
    alloc_fnd_result_arrays();
    for (int32_t s = 0; s < 5; ++s) {
        EXPECT_NEAR(disp(s).values[1], -0.5, 1e-12);
        EXPECT_DOUBLE_EQ(disp(s).values[4], 10000.0);
        EXPECT_NEAR(force(s).values[5], 0.0, 1e-9);
    }
}

TEST_F(fnd_beam_results_test, SuppressedForcesAndBeamsWithoutResults)
{
    simple_beam(0x13 | 0x20);
    set_bending(3, -P * L * L * L / (48 * EI), 0.0);
    beam(1, 1);  // no length
    fnd_beams[1].member_flags = 0x13;
    beam(1, 3);
    fnd_beams[2].member_flags = 0x01;  // not active
    alloc_fnd_result_arrays();
    for (int32_t c = 0; c < 6; ++c)
        EXPECT_DOUBLE_EQ(force(2).values[c], 0.0);
    EXPECT_NEAR(disp(2).values[1], -P * L * L * L / (48 * EI), 1e-12);
    for (int32_t s = 5; s < 15; ++s) {
        EXPECT_EQ(force(s).header.state, 2);
        EXPECT_EQ(force(s).header.item, s / 5);
        EXPECT_DOUBLE_EQ(force(s).values[1], 0.0);
    }
}

}  // namespace
