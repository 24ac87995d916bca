// The foundation model's sparse structure, built from its equation table, beams and plates, and
// the static factorization's report of pinned (unstable) equations.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_allocation.h"
#include "sparse_solver/sparse_factor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Points (x, z):  4 (0,10)   3 (10,10)
//                 1 (0,0)    2 (10,0)   6 (15,0)   5 (20,0)          7 (30,30) alone
// An active quad plate 1-2-3-4, an active beam 2-5 passing through point 6, and an inactive
// plate and an excluded beam that both reach point 7. Point p owns equation p (vertical).
class SparseAllocation : public fnd_state_test {
protected:
    int32_t dofs[7][6] = {};
    int32_t saved_combination = current_combination;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_all_warning_logs();
        const double xz[7][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {15, 0}, {30, 30}};
        for (int32_t i = 0; i < 7; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = xz[i][0];
            fnd_points[i].z = xz[i][1];
            dofs[i][1] = i + 1;
        }
        fnd_point_count = 7;
        plate(1, 2, 3, 4, 0x03);
        plate(1, 7, 4, 0, 0x01);
        beam(2, 5, 0x03);
        beam(4, 7, 0x23);
        fnd_nodedof = dofs;
        fnd_num_equations = 7;
        init_fnd_load_combination(&fnd_LC_data[0]);
        std::snprintf(fnd_LC_data[0].label, sizeof fnd_LC_data[0].label, "%s", "DL+LL   ");
        fnd_LC_count = 1;
        current_combination = 0;
        category_solution_mode = 0;
        cancel_requested = 0;
    }
    void TearDown() override
    {
        free_solver_storage();
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        current_combination = saved_combination;
        category_solution_mode = 0;
        clear_all_warning_logs();
        fnd_state_test::TearDown();
    }
    void plate(int32_t a, int32_t b, int32_t c, int32_t d, int32_t flags)
    {
        plate_record& plate = fnd_plate_data[fnd_plate_count++];
        init_plate(&plate);
        plate.plate_flags = flags;
        plate.corners[0] = a;
        plate.corners[1] = b;
        plate.corners[2] = c;
        plate.corners[3] = d;
    }
    void beam(int32_t a, int32_t b, int32_t flags)
    {
        fnd_beam& beam = fnd_beams[fnd_beam_count++];
        beam.member_flags = flags;
        beam.start_point = a;
        beam.end_point = b;
    }
    std::vector<int32_t> row(int32_t r) const
    {
        return {sparse_matrix->column_index + sparse_matrix->row_start[r],
                sparse_matrix->column_index + sparse_matrix->row_start[r + 1]};
    }
    // Diagonal values only, one call per counted element; the off-diagonal zeros are dropped.
    void add_diagonals(const std::vector<double>& diagonal)
    {
        int32_t state = 0;
        for (int32_t e = 0; e < fnd_num_equations; ++e) {
            int32_t count = 1;
            ASSERT_EQ(spx_add_values(sparse_matrix, count, &e, &diagonal[e], state), 0);
        }
        const double zeros[10] = {};
        const int32_t plate_eqs[4] = {0, 1, 2, 3};
        const int32_t beam_eqs[2][2] = {{1, 5}, {5, 4}};
        int32_t four = 4, two = 2;
        ASSERT_EQ(spx_add_values(sparse_matrix, four, plate_eqs, zeros, state), 0);
        for (const auto& pair : beam_eqs)
            ASSERT_EQ(spx_add_values(sparse_matrix, two, pair, zeros, state), 0);
        ASSERT_EQ(state, 0);  // the pass completed and built the input matrix
    }
};

}  // namespace

TEST_F(SparseAllocation, RowsHoldTheirDiagonalAndTheCouplingOfActiveElementsOnly)
{
    allocate_sparse_stiffness_fnd(0);
    ASSERT_EQ(error_id, 0);
    ASSERT_NE(sparse_matrix, nullptr);
    // 7 equations alone, the plate, and the beam's two segments 2-6 and 6-5.
    EXPECT_EQ(sparse_matrix->element_count, 10);
    allocate_sparse_stiffness_fnd(2);
    ASSERT_EQ(error_id, 0);
    // Upper triangle, 0-based: the plate couples 0..3, the beam 1-5 and 5-4; point 7 is alone.
    const std::vector<std::vector<int32_t>> rows = {{0, 1, 2, 3}, {1, 2, 3, 5}, {2, 3}, {3}, {4, 5}, {5}, {6}};
    for (int32_t r = 0; r < 7; ++r)
        EXPECT_EQ(row(r), rows[r]) << "row " << r;
    EXPECT_EQ(sparse_matrix->entry_count, 15);
}

TEST_F(SparseAllocation, AnEquationOfNoElementIsPinnedAndReportedAtItsPoint)
{
    product_variant_guard variant(3);
    allocate_sparse_stiffness_fnd(0);
    allocate_sparse_stiffness_fnd(2);
    ASSERT_EQ(error_id, 0);
    add_diagonals({10, 10, 10, 10, 10, 10, 0});
    sparse_factor();
    EXPECT_EQ(error_id, 2216);
    EXPECT_STREQ(error_args.first, "DL+LL");
    ASSERT_EQ(current_warning_log().count, 1);
    std::string text = current_warning_log().entries[0];
    EXPECT_EQ(text.find("DL+LL: Instabilities detected at or around (Z= 30 "), 0u) << text;
    EXPECT_NE(text.find("X= 30 "), std::string::npos) << text;
}

TEST_F(SparseAllocation, CategorySolutionsPinWithoutReporting)
{
    product_variant_guard variant(3);
    category_solution_mode = 1;
    allocate_sparse_stiffness_fnd(0);
    allocate_sparse_stiffness_fnd(2);
    add_diagonals({10, 10, 10, 10, 10, 10, 0});
    sparse_factor();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(current_warning_log().count, 0);
}

TEST_F(SparseAllocation, AStableMatrixFactorsWithoutAReport)
{
    product_variant_guard variant(3);
    allocate_sparse_stiffness_fnd(0);
    allocate_sparse_stiffness_fnd(2);
    add_diagonals({10, 10, 10, 10, 10, 10, 10});
    sparse_factor();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(current_warning_log().count, 0);
}
