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
    // Points 0-1-2 joined by springs 0.1 and 0.3 with nothing to the ground (a rigid-body mode),
    // and point 3 on a ground spring of 0.7 to show the rest still solves.
    std::vector<test_element> elements;
    for (int32_t e = 0; e < 4; ++e)
        elements.push_back({{e}, {0.0}});
    elements.push_back(spring(0, 1, 0.1));
    elements.push_back(spring(1, 2, 0.3));
    elements.push_back(spring(-1, 3, 0.7));
    spx_context* context = assembled_context(4, elements);
    std::vector<int32_t> pinned;
    ASSERT_EQ(sparse_factor_pinning(context, pinned), 0);
    ASSERT_EQ(pinned.size(), 1u);
    int32_t held = pinned[0];
    EXPECT_TRUE(held >= 0 && held <= 2) << held;
    EXPECT_EQ(error_id, 0);

    // With one point of the chain held, a load P on another point of the chain stretches the
    // springs between them (x = P / k in series) and point 3 moves by F / 0.7.
    const double P = 0.6, F = 1.4;
    int32_t loaded = held == 0 ? 2 : 0;
    std::vector<double> f(4, 0.0);
    f[loaded] = P;
    f[3] = F;
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> x(4);
    for (int32_t i = 0; i < 4; ++i)
        x[old_to_new[i]] = f[i];
    ASSERT_EQ(spx_solve(context, x.data(), 1, 1, 0, nullptr), 0);
    // Flexibility between the held and the loaded point: 1/0.1 + 1/0.3 across the whole chain,
    // or only the spring between them when the middle point is held.
    double flexibility = held == 1 ? (loaded == 0 ? 1 / 0.1 : 1 / 0.3) : 1 / 0.1 + 1 / 0.3;
    EXPECT_NEAR(x[held], 0.0, 1e-12);
    EXPECT_NEAR(x[loaded], P * flexibility, 1e-9);
    EXPECT_NEAR(x[3], F / 0.7, 1e-12);
    for (double value : x)
        EXPECT_TRUE(std::isfinite(value));
    spx_free(context);
}
