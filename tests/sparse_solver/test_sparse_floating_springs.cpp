// A structure floating on springs whose stiffnesses do not cancel exactly: the last pivot is a
// rounding residue, not a zero, and must still be pinned and listed.
#include "sparse_test_matrices.h"

#include "core/error_state.h"
#include "core/message_pump.h"
#include "sparse_solver/sparse_factor.h"
#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SparseFloatingSprings, ARoundingResiduePivotIsPinnedAndTheHeldPartSolves)
{
    error_id = 0;
    cancel_requested = 0;
    spx_context* context = assembled_context(4, floating_chain());
    std::vector<int32_t> pinned;
    ASSERT_EQ(sparse_factor_pinning(context, pinned), 0);
    ASSERT_EQ(pinned.size(), 1u);
    int32_t held = pinned[0];
    EXPECT_TRUE(held >= 0 && held <= 2) << held;
    EXPECT_EQ(error_id, 0);

    const std::vector<double> f = floating_chain_loads(held);
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> x(4);
    for (int32_t i = 0; i < 4; ++i)
        x[old_to_new[i]] = f[i];
    ASSERT_EQ(spx_solve(context, x.data(), 1, 1, 0, nullptr), 0);
    check_floating_chain_solution(held, x);
    spx_free(context);
}
