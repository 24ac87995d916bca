#include "sparse_test_matrices.h"

#include "core/error_state.h"
#include "core/message_pump.h"
#include "sparse_solver/sparse_factor.h"
#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

namespace {

struct clean_error_state {
    clean_error_state()
    {
        error_id = 0;
        cancel_requested = 0;
    }
    ~clean_error_state()
    {
        error_id = 0;
        cancel_requested = 0;
    }
};

// Springs to the ground on 0 and 3, a spring between 1 and 2 with nothing holding it, and 4
// touched by nothing but its own diagonal call.
std::vector<test_element> partly_unsupported()
{
    std::vector<test_element> elements;
    for (int32_t e = 0; e < 5; ++e)
        elements.push_back({{e}, {0.0}});
    elements.push_back(spring(-1, 0, 2.0));
    elements.push_back(spring(1, 2, 5.0));
    elements.push_back(spring(-1, 3, 4.0));
    return elements;
}

}  // namespace

TEST(SparseFactor, InstabilitiesArePinnedAndListedInTheCallersNumbering)
{
    clean_error_state clean;
    spx_context* context = assembled_context(5, partly_unsupported());
    std::vector<int32_t> pinned;
    ASSERT_EQ(sparse_factor_pinning(context, pinned), 0);
    ASSERT_EQ(pinned.size(), 2u);
    EXPECT_TRUE(pinned[0] == 4 || pinned[1] == 4);
    int32_t floating = pinned[0] == 4 ? pinned[1] : pinned[0];
    EXPECT_TRUE(floating == 1 || floating == 2);
    EXPECT_EQ(error_id, 0);

    // The held structure still solves: 0 and 3 on their springs, the free end of 1-2 by P/k.
    std::vector<double> f = {6.0, 0.0, 0.0, 2.0, 0.0};
    f[3 - floating] = 10.0;
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> x(5);
    for (int32_t i = 0; i < 5; ++i)
        x[old_to_new[i]] = f[i];
    ASSERT_EQ(spx_solve(context, x.data(), 1, 1, 0, nullptr), 0);
    EXPECT_NEAR(x[0], 3.0, 1e-14);
    EXPECT_NEAR(x[3], 0.5, 1e-14);
    EXPECT_NEAR(x[floating], 0.0, 1e-15);
    EXPECT_NEAR(x[3 - floating], 2.0, 1e-14);
    EXPECT_NEAR(x[4], 0.0, 1e-15);
    spx_free(context);
}

// A cancel gives -1 and keeps the cancel error; a failure without a cancel is error 2202.
TEST(SparseFactor, CancelKeepsTheCancelErrorOtherFailuresAre2202)
{
    clean_error_state clean;
    spx_context* context = assembled_context(5, partly_unsupported());
    cancel_requested = 1;
    std::vector<int32_t> pinned;
    int32_t status = sparse_factor_pinning(context, pinned);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(error_id, 2062);
    report_sparse_failure(status);
    EXPECT_EQ(error_id, 2062);
    spx_free(context);

    cancel_requested = 0;
    error_id = 0;
    report_sparse_failure(-1);
    EXPECT_EQ(error_id, 2202);
    error_id = 0;
    report_sparse_failure(0);
    EXPECT_EQ(error_id, 0);
}
