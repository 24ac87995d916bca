#include "sparse_test_matrices.h"

#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct factor_outcome {
    int32_t status;
    std::vector<int32_t> pinned;  // old numbering
};

factor_outcome factor_pinning(spx_context* context, int32_t flags)
{
    EXPECT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    std::vector<int32_t> list(context->equation_count);
    int32_t count = -7;
    factor_outcome outcome;
    outcome.status = spx_factorize(context, 0.0, nullptr, flags, count, list.data(), 0, nullptr);
    const int* new_to_old = IV_entries(context->new_to_old);
    for (int32_t i = 0; flags & 1 && i < count; ++i)
        outcome.pinned.push_back(new_to_old[list[i]]);
    return outcome;
}

std::vector<double> solve(spx_context* context, const std::vector<double>& rhs)
{
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> x(rhs.size());
    for (size_t i = 0; i < rhs.size(); ++i)
        x[old_to_new[i]] = rhs[i];
    EXPECT_EQ(spx_solve(context, x.data(), 1, 1, 0, nullptr), 0);
    return x;
}

}  // namespace

// A spring with no support: K = k [1 -1; -1 1] is singular. Without pinning the factorization
// fails; with pinning one end is held, the other moves by P/k under the self-equilibrated load.
TEST(SparseSingular, FreeFloatingSpringIsPinnedAndListed)
{
    const double k = 250.0, load = 10.0;
    std::vector<test_element> elements = {spring(0, 1, k)};
    spx_context* unpinned = assembled_context(2, elements);
    EXPECT_EQ(factor_pinning(unpinned, 0).status, -1);
    spx_free(unpinned);

    spx_context* context = assembled_context(2, elements);
    factor_outcome outcome = factor_pinning(context, 1);
    ASSERT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.pinned.size(), 1u);
    int32_t held = outcome.pinned[0], free_end = 1 - held;
    std::vector<double> x = solve(context, held == 0 ? std::vector<double>{-load, load} : std::vector<double>{load, -load});
    EXPECT_NEAR(x[held], 0.0, 1e-15);
    EXPECT_NEAR(x[free_end], load / k, 1e-14);
    spx_free(context);
}

// An equation no element stiffens keeps its diagonal from its own singleton call, is pinned and
// listed, and its neighbours solve as if it were absent.
TEST(SparseSingular, ZeroRowIsPinned)
{
    std::vector<test_element> elements = {{{0}, {0.0}}, {{1}, {0.0}}, {{2}, {0.0}},
                                          spring(-1, 0, 4.0), spring(-1, 2, 8.0)};
    spx_context* context = assembled_context(3, elements);
    EXPECT_EQ(context->entry_count, 3);
    factor_outcome outcome = factor_pinning(context, 1);
    ASSERT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.pinned, std::vector<int32_t>{1});
    std::vector<double> x = solve(context, {2.0, 5.0, 4.0});
    EXPECT_NEAR(x[0], 0.5, 1e-15);
    EXPECT_NEAR(x[1], 0.0, 1e-15);
    EXPECT_NEAR(x[2], 0.5, 1e-15);
    spx_free(context);
}

// A negative pivot is not a singularity: it is kept, counted by the inertia and solved through.
TEST(SparseSingular, NegativePivotIsKeptAndCounted)
{
    // [-2 1; 1 3]: det = -7, one negative eigenvalue; (x, y) = (1, 2) gives f = (0, 7).
    std::vector<test_element> elements = {{{0, 1}, {-2.0, 1.0, 3.0}}};
    spx_context* context = assembled_context(2, elements);
    factor_outcome outcome = factor_pinning(context, 1);
    ASSERT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.pinned.empty());
    int32_t negative = -1;
    EXPECT_EQ(spx_negative_number(context, negative), 0);
    EXPECT_EQ(negative, 1);
    std::vector<double> x = solve(context, {0.0, 7.0});
    EXPECT_NEAR(x[0], 1.0, 1e-14);
    EXPECT_NEAR(x[1], 2.0, 1e-14);
    spx_free(context);
}

// The pinned list comes back in the new numbering: an untouched equation in the middle of a
// grid, and a second free-floating spring, are found whatever the ordering did to them.
TEST(SparseSingular, PinnedEquationsMapBackThroughTheOrdering)
{
    const int32_t hole = 12;
    auto eq = [](int32_t i) { return i < hole ? i : i + 1; };
    std::vector<test_element> elements;
    for (test_element element : laplacian_grid(5, 5)) {
        for (int32_t& e : element.equations)
            e = eq(e);
        elements.push_back(element);
    }
    elements.push_back({{hole}, {0.0}});
    elements.push_back(spring(26, 27, 3.0));
    spx_context* context = assembled_context(28, elements);
    factor_outcome outcome = factor_pinning(context, 1);
    ASSERT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.pinned.size(), 2u);
    std::sort(outcome.pinned.begin(), outcome.pinned.end());
    EXPECT_EQ(outcome.pinned[0], hole);
    EXPECT_TRUE(outcome.pinned[1] == 26 || outcome.pinned[1] == 27);
    spx_free(context);
}

// A positive message level without a stream stays silent; with a stream, a singular matrix
// without pinning is reported there.
TEST(SparseSingular, MessagesGoOnlyToAGivenStream)
{
    std::vector<test_element> elements = {spring(0, 1, 1.0)};
    spx_context* context = assembled_context(2, elements);
    ASSERT_EQ(spx_analyze(context, nullptr, 0, 3, nullptr), 0);
    int32_t count = 0;
    EXPECT_EQ(spx_factorize(context, 0.0, nullptr, 0, count, nullptr, 3, nullptr), -1);
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(spx_factorize(context, 0.0, nullptr, 0, count, nullptr, 1, stream), -1);
    std::rewind(stream);
    char text[4096] = {};
    size_t length = std::fread(text, 1, sizeof text - 1, stream);
    std::fclose(stream);
    std::string written(text, length);
    EXPECT_TRUE(written.find("matrix found to be singular") != std::string::npos ||
                written.find("error encountered at front") != std::string::npos);
    spx_free(context);
}
