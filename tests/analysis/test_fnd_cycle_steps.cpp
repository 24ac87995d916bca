// The cycle steps around the assembly and the solve: beams pinned in category solutions, zero
// rotational diagonals locked before the factor, the matrix released and the rows of a redone
// cycle discarded.
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_boundary_records.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_cycle_steps.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_storage_and_solve.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_zero_diagonals.h"
#include "core/message_pump.h"
#include "files/fnd_results_file_store.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"

#include <cstdlib>
#include <vector>

namespace {

class BeamEndKind : public fnd_boundary_test {
protected:
    // A beam from point 1 to point 3 through point 2, every point with a record but no support.
    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        for (int32_t i = 0; i < 3; ++i)
            point(0, 10.0 * i);
        beam(1, 3);
    }
    boundary_record* with_record(int32_t number, int32_t footing = -1)
    {
        boundary_record* r = fnd_boundary_for_point(number);
        r->codes[1] = boundary_compression_spring;
        r->footing = footing;
        return r;
    }
};

TEST_F(BeamEndKind, PinsTheEndsOnlyOfBeamsRestingOnNoSupport)
{
    struct {
        const char* name;
        bool records[3];
        int32_t footing_at;      // point given a support index 0, or 0 for none
        int32_t expected[3];     // vertical code of points 1..3 after the step (-1: no record)
    } cases[] = {
        {"no support anywhere", {true, true, true}, 0, {4, 5, 4}},
        {"footing inside the beam", {true, true, true}, 2, {5, 5, 5}},
        {"footing at the far end", {true, true, true}, 3, {5, 5, 5}},
        {"last point without a record", {true, true, false}, 0, {5, 5, -1}},
        {"start point without a record", {false, true, true}, 0, {-1, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fnd_boundary_record_count = 0;
        for (int32_t p = 1; p <= 3; ++p)
            if (c.records[p - 1])
                with_record(p, p == c.footing_at ? 0 : -1);
        set_beam_end_boundary_kind();
        for (int32_t p = 1; p <= 3; ++p) {
            const boundary_record* r = record(p);
            EXPECT_EQ(r ? r->codes[1] : -1, c.expected[p - 1]) << "point " << p;
        }
    }
}

// The solution runs the step only for the footing dialogs' category solutions.
TEST_F(BeamEndKind, OnlyCategorySolutionsPinTheBeam)
{
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        fnd_boundary_record_count = 0;
        for (int32_t p = 1; p <= 3; ++p)
            with_record(p);
        fnd_cycle = default_fnd_cycle_steps();
        fnd_cycle.assign_soil_springs = [] {};
        fnd_cycle.reset_iteration_flags = [] { spring_iteration_state = 0; };
        fnd_cycle.order_and_number = [] {};
        fnd_cycle.equation_count = [] { return (int32_t)1; };
        fnd_cycle.prepare_storage = [] {};
        fnd_cycle.assemble = [] {};
        fnd_cycle.calc_loads = [](double*) {};
        fnd_cycle.stabilize_zero_diagonals = [] {};
        fnd_cycle.factor_and_solve = [](double*) { return (int32_t)0; };
        fnd_cycle.recover_results = [](const double*) {};
        fnd_cycle.beam_results = [] {};
        fnd_cycle.plate_results = [] {};
        fnd_cycle.calc_soil_pressure = [] {};
        category_solution_mode = mode;
        current_combination = mode ? category_solution_row : 0;
        solve_fnd_combination();
        category_solution_mode = 0;
        fnd_cycle = default_fnd_cycle_steps();
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(record(1)->codes[1], mode ? 4 : 5);
        EXPECT_EQ(record(3)->codes[1], mode ? 4 : 5);
    }
}

// Points 1 and 2, vertical translation and rotation about X each: equations 1, 2 (point 1) and
// 3, 4 (point 2). Two springs of 10 and a bar of 100 between the translations; the rotations get
// nothing, so their diagonals stay 0 and the factor would fail without the lock.
class ZeroDiagonals : public fnd_state_test {
protected:
    int32_t dofs[2][6] = {{0, 1, 0, 2, 0, 0}, {0, 3, 0, 4, 0, 0}};
    int32_t saved_kind = solver_kind;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        for (int32_t i = 0; i < 2; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = 10.0 * i;
        }
        fnd_point_count = 2;
        fnd_beams[0].member_flags = 0x03;  // the storage holds the bar as a beam element
        fnd_beams[0].start_point = 1;
        fnd_beams[0].end_point = 2;
        fnd_beam_count = 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 4;
        cancel_requested = 0;
        reset_unit_factors();
    }
    void TearDown() override
    {
        free_solver_storage();
        std::free(skyline_column_pointers);
        skyline_column_pointers = nullptr;
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        solver_kind = saved_kind;
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    // Adds the bar and springs; `rotation_one` puts `value` on the first rotation's diagonal.
    void assemble(double rotation_one)
    {
        const double bar[4] = {110, -100, -100, 110};
        if (solver_kind == 0) {
            skyline_matrix = static_cast<double*>(std::calloc(size_t(skyline_terms), sizeof(double)));
            auto at = [](int32_t i, int32_t j) -> double& {
                return skyline_matrix[skyline_column_pointers[j - 1] - 1 - (j - i)];
            };
            at(1, 1) = bar[0], at(1, 3) = bar[1], at(3, 3) = bar[3];
            at(2, 2) = rotation_one;
            return;
        }
        int32_t state = 0;
        const double zero = 0.0;
        for (int32_t e = 0; e < 4; ++e) {
            int32_t one = 1;
            ASSERT_EQ(spx_add_values(sparse_matrix, one, &e, &zero, state), 0);
        }
        // The beam element over equations 1..4, upper triangle by rows.
        const int32_t eqs[4] = {0, 1, 2, 3};
        const double upper[10] = {bar[0], 0, bar[1], 0, rotation_one, 0, 0, bar[3], 0, 0};
        int32_t four = 4;
        ASSERT_EQ(spx_add_values(sparse_matrix, four, eqs, upper, state), 0);
        ASSERT_EQ(state, 0);
    }
    double diagonal(int32_t e) const
    {
        return solver_kind == 0 ? skyline_matrix[skyline_column_pointers[e - 1] - 1]
                                : spx_diagonal(sparse_matrix, e - 1);
    }
};

// 110 w1 - 100 w3 = 10, -100 w1 + 110 w3 = 0: w1 = 110/210 * 10 / 10 = 0.5238, w3 = 0.4762.
TEST_F(ZeroDiagonals, RotationsBelowTheThresholdAreLockedAndTheSolveSucceeds)
{
    const double lock = 1e20;
    for (int32_t kind : {0, 1}) {
        for (double first : {0.0, -5.0, 0.999e-8, 1e-8}) {
            SCOPED_TRACE(testing::Message() << "solver " << kind << ", first rotation " << first);
            solver_kind = kind;
            error_id = 0;
            free_solver_storage();
            prepare_fnd_storage();
            ASSERT_EQ(error_id, 0);
            assemble(first);
            stabilize_zero_diagonals();
            ASSERT_EQ(error_id, 0);
            EXPECT_EQ(diagonal(2), first < 1e-8 ? lock : first);
            EXPECT_EQ(diagonal(4), lock);
            EXPECT_EQ(diagonal(1), 110.0);  // translations are left to the factor
            if (first < 1e-8) {
                std::vector<double> loads = {10.0, 1.0, 0.0, 0.0, 0.0};
                ASSERT_EQ(factor_and_solve_fnd(loads.data()), 0);
                ASSERT_EQ(error_id, 0);
                EXPECT_NEAR(loads[0], 10.0 * 110 / (110.0 * 110 - 100.0 * 100), 1e-12);
                EXPECT_NEAR(loads[2], 10.0 * 100 / (110.0 * 110 - 100.0 * 100), 1e-12);
                EXPECT_NEAR(loads[1], 1.0 / lock, 1e-30);
            }
        }
    }
}

TEST_F(ZeroDiagonals, LockFollowsTheTranslationalSpringUnit)
{
    units_factors[factor_slot_trans_springs] = 0.0833;
    solver_kind = 0;
    prepare_fnd_storage();
    assemble(0.0);
    stabilize_zero_diagonals();
    EXPECT_DOUBLE_EQ(diagonal(2), 0.0833e20);
}

TEST_F(ZeroDiagonals, ReleaseFreesTheStorageOfEitherSolver)
{
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        solver_kind = kind;
        prepare_fnd_storage();
        assemble(1.0);
        ASSERT_TRUE(kind == 0 ? skyline_matrix != nullptr : sparse_matrix != nullptr);
        release_fnd_matrix();
        EXPECT_EQ(skyline_matrix, nullptr);
        EXPECT_EQ(sparse_matrix, nullptr);
    }
}

TEST(FndCycleResults, ARedoneCycleStartsFromNoRowsOfTheCombination)
{
    clear_fnd_results_store();
    fnd_results.combinations.resize(2);
    for (fnd_combination_results& lc : fnd_results.combinations) {
        lc.deflections.resize(3);
        lc.reactions.resize(2);
        lc.beam_forces.resize(4);
        lc.beam_displacements.resize(4);
        lc.elements.resize(1);
    }
    const int32_t saved = current_combination;
    current_combination = 1;
    free_fnd_cycle_results();
    const fnd_combination_results& freed = fnd_results.combinations[1];
    EXPECT_TRUE(freed.deflections.empty() && freed.reactions.empty());
    EXPECT_TRUE(freed.beam_forces.empty() && freed.beam_displacements.empty());
    EXPECT_EQ(freed.elements.size(), 1u);  // the plate results are formed after the last cycle
    EXPECT_EQ(fnd_results.combinations[0].deflections.size(), 3u);  // other combinations stay
    current_combination = 4999;  // a row never solved: nothing to free
    free_fnd_cycle_results();
    current_combination = saved;
    clear_fnd_results_store();
}

}  // namespace
