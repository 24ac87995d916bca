// The storage and factor-and-solve steps of a foundation cycle, in both solvers, on a small
// system assembled by hand.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_kept_system.h"
#include "analysis/fnd_storage_and_solve.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Points 1, 2, 3 at x = 0, 10, 20 joined by beams 1-2 (axial stiffness 100) and 2-3 (50), a
// soil spring of 10 under each, one vertical equation per point:
//       | 110 -100    0 |
//   K = |-100  160  -50 |,   K (1, 2, 3) = (-90, 70, 80).
//       |   0  -50   60 |
class FndStorageAndSolve : public fnd_state_test {
protected:
    int32_t dofs[3][6] = {{0, 1, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}};
    double spring = 10.0;
    const double beam_stiffness[2] = {100.0, 50.0};
    int32_t saved_kind = solver_kind;
    bool reordered = false;  // the sparse ordering moved equations, so the permutation counts

    void SetUp() override
    {
        fnd_state_test::SetUp();
        for (int32_t i = 0; i < 3; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = 10.0 * i;
        }
        fnd_point_count = 3;
        for (int32_t b = 0; b < 2; ++b) {
            fnd_beams[b].member_flags = 0x03;
            fnd_beams[b].start_point = b + 1;
            fnd_beams[b].end_point = b + 2;
        }
        fnd_beam_count = 2;
        fnd_nodedof = dofs;
        fnd_num_equations = 3;
        cancel_requested = 0;
    }
    void TearDown() override
    {
        free_solver_storage();
        std::free(skyline_column_pointers);
        skyline_column_pointers = nullptr;
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        solver_kind = saved_kind;
        fnd_state_test::TearDown();
    }

    void assemble_skyline()
    {
        std::free(skyline_matrix);
        skyline_matrix = static_cast<double*>(std::calloc(size_t(skyline_terms), sizeof(double)));
        auto at = [](int32_t i, int32_t j) -> double& {  // 1-based row i <= column j
            return skyline_matrix[skyline_column_pointers[j - 1] - 1 - (j - i)];
        };
        for (int32_t j = 1; j <= 3; ++j)
            at(j, j) += spring;
        for (int32_t b = 0; b < 2; ++b) {
            at(b + 1, b + 1) += beam_stiffness[b];
            at(b + 2, b + 2) += beam_stiffness[b];
            at(b + 1, b + 2) -= beam_stiffness[b];
        }
    }
    void assemble_sparse()
    {
        int32_t state = 0;
        for (int32_t e = 0; e < 3; ++e) {
            int32_t one = 1;
            ASSERT_EQ(spx_add_values(sparse_matrix, one, &e, &spring, state), 0);
        }
        for (int32_t b = 0; b < 2; ++b) {
            const int32_t eqs[2] = {b, b + 1};
            const double k = beam_stiffness[b];
            const double upper[3] = {k, -k, k};
            int32_t two = 2;
            ASSERT_EQ(spx_add_values(sparse_matrix, two, eqs, upper, state), 0);
        }
        ASSERT_EQ(state, 0);
    }
    std::vector<double> solve(int32_t kind)
    {
        solver_kind = kind;
        prepare_fnd_storage();
        EXPECT_EQ(error_id, 0);
        if (kind == 0)
            assemble_skyline();
        else
            assemble_sparse();
        std::vector<double> loads = {-90.0, 70.0, 80.0, 0.0};
        EXPECT_EQ(factor_and_solve_fnd(loads.data()), 0);
        EXPECT_EQ(error_id, 0);
        if (kind == 1 && sparse_matrix && sparse_matrix->old_to_new) {
            const int* old_to_new = IV_entries(sparse_matrix->old_to_new);
            reordered = old_to_new[0] != 0 || old_to_new[1] != 1;
        }
        loads.resize(3);
        return loads;
    }
};

}  // namespace

TEST_F(FndStorageAndSolve, BothSolversGiveTheHandSolution)
{
    product_variant_guard variant(3);
    // Skyline; sparse factored in place (its ordering renumbers the equations, the solve hands
    // them back); sparse through the kept factor.
    struct {
        int32_t kind;
        bool keep;
    } cases[] = {{0, true}, {1, false}, {1, true}};
    for (const auto& c : cases) {
        fnd_keep_between_cycles = c.keep;
        const std::vector<double> x = solve(c.kind);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(x[i], i + 1.0, 1e-9) << "solver kind " << c.kind << " keep " << c.keep << " equation " << i + 1;
        free_solver_storage();
        release_kept_fnd_ordering();
    }
    fnd_keep_between_cycles = true;
    EXPECT_TRUE(reordered);
}

TEST_F(FndStorageAndSolve, TheSkylineStorageTakesTheBeamsProfile)
{
    solver_kind = 0;
    prepare_fnd_storage();
    ASSERT_EQ(error_id, 0);
    // Heights 1, 2, 2: running sums 1, 3, 5.
    EXPECT_EQ(std::vector<int32_t>(skyline_column_pointers, skyline_column_pointers + 3),
              (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(skyline_terms, 5);
}

TEST_F(FndStorageAndSolve, AFloatingSystemStopsWithTheInstabilityInEitherSolver)
{
    product_variant_guard variant(3);
    fnd_LC_count = 0;
    for (int32_t kind : {0, 1}) {
        error_id = 0;
        solver_kind = kind;
        prepare_fnd_storage();
        ASSERT_EQ(error_id, 0);
        // No soil springs: the beams alone leave the rigid-body drop unrestrained.
        spring = 0.0;
        if (kind == 0)
            assemble_skyline();
        else
            assemble_sparse();
        std::vector<double> loads = {-90.0, 70.0, 80.0, 0.0};
        factor_and_solve_fnd(loads.data());
        EXPECT_EQ(error_id, 2216) << "solver kind " << kind;
        free_solver_storage();
    }
}
