// The frame programs' sparse structure and skyline profile, which must see the same elements.
#include "tests/support/program/model_state.h"

#include "analysis/frame_lock_log.h"
#include "core/error_state.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_allocation_frame.h"
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/sparse_factor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Joints 1..4 own equation p in Y; joint 5 only a rotation (equation 5). An active member 1-2,
// an excluded member 3-5 and an inactive member 4-5; an active triangle 2-3-4 (no fourth corner);
// an active solid whose corners are all joint 5, which has no translation.
class SparseAllocationFrame : public model_state_test {
protected:
    int32_t dofs[5][6] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 0, 0, 0, 5, 0}};

    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        error_id = 0;
        for (int32_t j = 0; j < 5; ++j)
            init_node(&joint_data[j]);
        joint_count = 5;
        member(1, 2, 0x03);
        member(3, 5, 0x23);
        member(4, 5, 0x01);
        plate_record& plate = plate_data[plate_count++];
        init_plate(&plate);
        plate.plate_flags = 0x03;
        plate.corners[0] = 2;
        plate.corners[1] = 3;
        plate.corners[2] = 4;
        plate.corners[3] = 0;
        solid_record& solid = solid_data[solid_count++];
        init_solid(&solid);
        solid.solid_flags = 0x03;
        for (int32_t& corner : solid.corners)
            corner = 5;
        dof_table = dofs;
        equation_count = 5;
    }
    void TearDown() override
    {
        free_solver_storage();
        std::free(skyline_column_pointers);
        skyline_column_pointers = nullptr;
        dof_table = nullptr;
        equation_count = 0;
        error_id = 0;
        model_state_test::TearDown();
    }
    void member(int32_t i, int32_t j, int32_t flags)
    {
        member_record& m = bm_data[member_count++];
        init_bm_data(&m);
        m.member_flags = flags;
        m.i_joint = i;
        m.j_joint = j;
    }
};

}  // namespace

TEST_F(SparseAllocationFrame, TheStructureHoldsActiveMembersPlatesAndSolidTranslationsOnly)
{
    allocate_sparse_stiffness(0);
    ASSERT_NE(sparse_matrix, nullptr);
    // Five equations alone, the member and the triangle; the solid has no equation to give.
    EXPECT_EQ(sparse_matrix->element_count, 7);
    allocate_sparse_stiffness(2);
    ASSERT_EQ(error_id, 0);
    const std::vector<std::vector<int32_t>> rows = {{0, 1}, {1, 2, 3}, {2, 3}, {3}, {4}};
    for (int32_t r = 0; r < 5; ++r)
        EXPECT_EQ(std::vector<int32_t>(sparse_matrix->column_index + sparse_matrix->row_start[r],
                                       sparse_matrix->column_index + sparse_matrix->row_start[r + 1]),
                  rows[r])
            << "row " << r;
}

TEST_F(SparseAllocationFrame, TheSkylineProfileReachesEachElementsSmallestEquation)
{
    skyline_column_heights();
    // Heights 1, 2 (member 1-2), 2 and 3 (triangle 2-3-4), 1: running sums 1, 3, 5, 8, 9.
    EXPECT_EQ(std::vector<int32_t>(skyline_column_pointers, skyline_column_pointers + 5),
              (std::vector<int32_t>{1, 3, 5, 8, 9}));
    EXPECT_EQ(skyline_terms, 9);
    EXPECT_EQ(skyline_max_height, 3);
}

TEST_F(SparseAllocationFrame, APinnedEquationIsLoggedWithItsJointAndDirection)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sparse_lock_log_test";
    std::filesystem::create_directories(folder);
    std::snprintf(model_path, sizeof model_path, "%s", (folder / "frame.r3d").string().c_str());
    lock_log_model_path = model_path;  // as start-up points it
    std::filesystem::remove(folder / "framezerolock.log");
    allocate_sparse_stiffness(0);
    allocate_sparse_stiffness(2);
    // The rotation of joint 5 has no stiffness at all.
    const double diagonal[5] = {10, 10, 10, 10, 0};
    int32_t state = 0;
    for (int32_t e = 0; e < 5; ++e) {
        int32_t one = 1;
        ASSERT_EQ(spx_add_values(sparse_matrix, one, &e, &diagonal[e], state), 0);
    }
    const int32_t member_eqs[2] = {0, 1}, plate_eqs[3] = {1, 2, 3};
    const double zeros[6] = {};
    int32_t two = 2, three = 3;
    ASSERT_EQ(spx_add_values(sparse_matrix, two, member_eqs, zeros, state), 0);
    ASSERT_EQ(spx_add_values(sparse_matrix, three, plate_eqs, zeros, state), 0);
    ASSERT_EQ(state, 0);
    sparse_factor();
    EXPECT_EQ(error_id, 0);
    std::ifstream log(folder / "framezerolock.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str(), " 5 4 \n");
    std::filesystem::remove_all(folder);
    model_path[0] = '\0';
    lock_log_model_path = nullptr;
}
