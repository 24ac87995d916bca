#include "sparse_test_matrices.h"

#include "sparse_solver/spooles_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::vector<int32_t> row_columns(const spx_context* context, int32_t row)
{
    return std::vector<int32_t>(context->column_index + context->row_start[row],
                                context->column_index + context->row_start[row + 1]);
}

}  // namespace

// Rows come out as ascending upper-triangle columns with the diagonal first, whether the row was
// stored as a band (element estimate reaches the band) or as a list (a long, thin coupling).
TEST(SparseStructure, BandedAndListRowsPackTheSamePattern)
{
    // Row 0 couples to 1 and to 9 only: band 10, estimate 2 -> a list. Rows 1..3 form a dense
    // block (banded). Equation 5 appears twice in one element.
    std::vector<test_element> elements = {
        {{9, 0}, {1, 0.5, 1}},         {{0, 1}, {1, 0.25, 1}},
        {{3, 1, 2}, {1, 1, 1, 1, 1, 1}}, {{5, 5, 4}, {1, 1, 1, 1, 1, 1}},
    };
    for (int32_t e = 0; e < 10; ++e)
        elements.push_back({{e}, {2.0}});
    spx_context* context = assembled_context(10, elements);
    EXPECT_EQ(row_columns(context, 0), (std::vector<int32_t>{0, 1, 9}));
    EXPECT_EQ(row_columns(context, 1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(row_columns(context, 2), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(row_columns(context, 4), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(row_columns(context, 5), (std::vector<int32_t>{5}));
    EXPECT_EQ(row_columns(context, 9), (std::vector<int32_t>{9}));
    EXPECT_EQ(context->entry_count, 16);
    // (5,5) appears three times in the packed triangle of {5, 5, 4}: 1 + 1 + 1, plus its 2.0.
    EXPECT_DOUBLE_EQ(spx_diagonal(context, 5), 5.0);
    EXPECT_DOUBLE_EQ(spx_diagonal(context, 0), 4.0);
    EXPECT_NE(context->input_matrix, nullptr);
    spx_free(context);
}

// Couplings that sum to exactly zero are dropped after assembly; the diagonal always stays.
TEST(SparseStructure, ExactZerosAreDroppedButDiagonalsStay)
{
    std::vector<test_element> elements = {{{0, 1}, {0.0, 3.0, 1.0}}, {{0, 1}, {0.0, -3.0, 1.0}}, {{2, 0}, {5, 1, 0}}};
    spx_context* context = assembled_context(3, elements);
    EXPECT_EQ(row_columns(context, 0), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(row_columns(context, 1), (std::vector<int32_t>{1}));
    EXPECT_EQ(row_columns(context, 2), (std::vector<int32_t>{2}));
    EXPECT_EQ(context->entry_count, 4);
    EXPECT_DOUBLE_EQ(spx_diagonal(context, 0), 0.0);
    spx_free(context);
}

// A value pass with a different number of calls than the structure passes never completes and
// never reaches the library.
TEST(SparseStructure, ShortValuePassNeverCompletes)
{
    spx_context* context = spx_create(spx_sparse_kind, 2, 0);
    std::vector<test_element> elements = {spring(0, 1, 1.0), spring(-1, 0, 1.0)};
    int32_t state = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (test_element& element : elements) {
            int32_t count = int32_t(element.equations.size());
            ASSERT_EQ(spx_set_structure(context, count, element.equations.data(), state), 0);
        }
        if (state == 1) {
            context->element_count = 2;
            state = 2;
        }
    }
    EXPECT_EQ(state, 0);
    int32_t count = 2;
    ASSERT_EQ(spx_add_values(context, count, elements[0].equations.data(), elements[0].upper.data(), state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(context->input_matrix, nullptr);
    EXPECT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), -1);
    spx_free(context);
}

TEST(SparseStructure, RejectedCalls)
{
    EXPECT_EQ(spx_create(spx_sparse_kind, -1, 0), nullptr);
    EXPECT_EQ(spx_create(spx_sparse_kind, 3, -1), nullptr);
    EXPECT_EQ(spx_free(nullptr), 0);
    int32_t equations[2] = {0, 3};  // 3 is outside a 3-equation matrix
    int32_t count = 2, state = 0, negative = -1;
    spx_context* profile = spx_create(spx_profile_kind, 3, 0);
    EXPECT_EQ(spx_set_structure(nullptr, count, equations, state), -1);
    EXPECT_EQ(spx_set_structure(profile, count, equations, state), -1);
    spx_context* context = spx_create(spx_sparse_kind, 3, 0);
    EXPECT_EQ(spx_set_structure(context, count, equations, negative), -1);
    EXPECT_EQ(spx_set_structure(context, count, equations, state), -1);
    spx_free(context);
    spx_free(profile);
}

TEST(SparseStructure, SortIntsMatchesStandardSort)
{
    std::mt19937 random(5);
    for (int32_t size : {0, 1, 2, 7, 10, 11, 50, 1000}) {
        for (int32_t spread : {3, 1000000}) {
            std::vector<int32_t> values(size);
            for (int32_t& v : values)
                v = int32_t(random() % spread) - spread / 2;
            std::vector<int32_t> expected = values;
            std::sort(expected.begin(), expected.end());
            spx_sort_ints(size, values.data());
            EXPECT_EQ(values, expected) << size << " " << spread;
        }
    }
}
