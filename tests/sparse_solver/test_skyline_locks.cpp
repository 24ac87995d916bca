// Unstable pivots of the running-sum decomposition: locked and reported for the foundation
// program, or stopping the solution; and the decomposition's cancel cadence.
#include "test_skyline_profiles.h"
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "sparse_solver/skyline_neighbours.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "units/unit_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Springs 0.1 and 0.3 joining three points with nothing holding them: the last pivot is a
// rounding residue of about 1e-17, not an exact zero.
const dense_matrix floating_springs = {{0.1, -0.1, 0.0}, {-0.1, 0.4, -0.3}, {0.0, -0.3, 0.3}};

class SkylineLocks : public fnd_state_test {
protected:
    int32_t dofs[3][6] = {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0}};
    int32_t (*saved_dofs)[6] = fnd_nodedof;
    int32_t saved_combination = current_combination;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_all_warning_logs();
        for (int32_t i = 0; i < 3; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].z = 10.0 * (i + 1);
            fnd_points[i].x = 2.5;
        }
        fnd_point_count = 3;
        init_fnd_load_combination(&fnd_LC_data[0]);
        std::snprintf(fnd_LC_data[0].label, sizeof fnd_LC_data[0].label, "%s", "DL+LL   ");
        fnd_LC_count = 1;
        current_combination = 0;
        fnd_nodedof = dofs;
        category_solution_mode = 0;
        stop_on_instability = 0;
        allow_negative_pivots = 0;
        cancel_requested = 0;
    }
    void TearDown() override
    {
        fnd_nodedof = saved_dofs;
        current_combination = saved_combination;
        stop_on_instability = 0;
        allow_negative_pivots = 0;
        category_solution_mode = 0;
        cancel_requested = 0;
        clear_all_warning_logs();
        fnd_state_test::TearDown();
    }
    static std::string warning(int32_t i)
    {
        std::string text = current_warning_log().entries[i];
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

double diagonal(const running_sum_profile& p, int32_t j)
{
    return p.values[p.sums[j - 1] - 1];
}

}  // namespace

TEST_F(SkylineLocks, FloatingSpringsAreLockedAndReportedAtThePointThatOwnsTheEquation)
{
    running_sum_profile p = to_running_sum(floating_springs);
    skyline_decompose(nullptr, 0, 3, p.sums.data(), p.values.data());
    EXPECT_EQ(error_id, 2216);
    EXPECT_STREQ(error_args.first, "DL+LL");
    EXPECT_EQ(diagonal(p, 3), 1.0e20 * stiffness_unit_factor);
    ASSERT_EQ(current_warning_log().count, 1);
    std::string unit = units_labels[label_slot_lengths];
    EXPECT_EQ(warning(0), "DL+LL: Instabilities detected at or around (Z= 30 " + unit + ", X= 2.5 " + unit +
                              "). There could be net uplift or no boundary conditions in the model.");
}

TEST_F(SkylineLocks, StopOnInstabilityEndsWith2010AndLocksNothing)
{
    stop_on_instability = 1;
    running_sum_profile p = to_running_sum(floating_springs);
    skyline_decompose(nullptr, 0, 3, p.sums.data(), p.values.data());
    EXPECT_EQ(error_id, 2010);
    EXPECT_LT(std::fabs(diagonal(p, 3)), 1e-8);
    EXPECT_EQ(current_warning_log().count, 0);
}

TEST_F(SkylineLocks, CategorySolutionsLockSilentlyAndGoOn)
{
    category_solution_mode = 1;
    // Two unstable columns: both are locked, neither stops the decomposition.
    dense_matrix k = {{1.0, 1.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 0.0, 0.0}};
    running_sum_profile p = to_running_sum(k);
    skyline_decompose(nullptr, 0, 3, p.sums.data(), p.values.data());
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(diagonal(p, 2), 1.0e20);
    EXPECT_EQ(diagonal(p, 3), 1.0e20);
    EXPECT_EQ(current_warning_log().count, 0);
}

TEST_F(SkylineLocks, PivotTestsOfTheDecompositionAndTheBackSubstitution)
{
    category_solution_mode = 1;  // lock without stopping, so the pivot itself can be read
    struct pivot_case {
        const char* name;
        dense_matrix k;
        int32_t allow_negative;
        double pivot;            // of the last column after the decomposition
        int32_t substitute_error;
    };
    const pivot_case cases[] = {
        {"1e-9 is locked", {{1.0, 1.0}, {1.0, 1.0 + 1.0e-9}}, 0, 1.0e20, 0},
        {"1e-7 stands", {{1.0, 1.0}, {1.0, 1.0 + 1.0e-7}}, 0, 1.0e-7, 0},
        {"negative is locked", {{1.0, 2.0}, {2.0, 1.0}}, 0, 1.0e20, 0},
        {"negative allowed, then refused", {{1.0, 2.0}, {2.0, 1.0}}, 1, -3.0, 2010},
    };
    for (const pivot_case& c : cases) {
        error_id = 0;
        allow_negative_pivots = c.allow_negative;
        running_sum_profile p = to_running_sum(c.k);
        skyline_decompose(nullptr, 0, 2, p.sums.data(), p.values.data());
        EXPECT_EQ(error_id, 0) << c.name;
        EXPECT_NEAR(diagonal(p, 2), c.pivot, std::fabs(c.pivot) * 1e-6) << c.name;
        std::vector<double> f = {1.0, 1.0};
        back_substitute(2, p.sums.data(), p.values.data(), f.data());
        EXPECT_EQ(error_id, c.substitute_error) << c.name;
    }
}

TEST_F(SkylineLocks, AZeroFirstPivotIsLockedNotDividedBy)
{
    dense_matrix k = {{0.0, 1.0}, {1.0, 3.0}};
    running_sum_profile p = to_running_sum(k);
    skyline_decompose(nullptr, 0, 2, p.sums.data(), p.values.data());
    EXPECT_EQ(error_id, 2216);
    EXPECT_EQ(diagonal(p, 1), 1.0e20);
    ASSERT_EQ(current_warning_log().count, 1);
    std::string unit = units_labels[label_slot_lengths];
    EXPECT_NE(warning(0).find("(Z= 10 " + unit + ", X= 2.5 " + unit + ")"), std::string::npos);
    EXPECT_TRUE(std::isfinite(p.values[1]));

    // One equation: nothing to decompose, the back substitution divides by the pivot.
    error_id = 0;
    std::vector<int32_t> sums = {1};
    std::vector<double> single = {4.0}, f = {8.0};
    skyline_decompose(nullptr, 0, 1, sums.data(), single.data());
    back_substitute(1, sums.data(), single.data(), f.data());
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(f[0], 2.0);
}

TEST_F(SkylineLocks, DecompositionPollsEveryEighthColumn)
{
    cancel_requested = 1;
    for (int32_t n : {7, 8}) {
        error_id = 0;
        dense_matrix k(n, std::vector<double>(n, 0.0));
        for (int32_t i = 0; i < n; ++i)
            k[i][i] = 2.0;
        running_sum_profile p = to_running_sum(k);
        skyline_decompose(nullptr, 0, n, p.sums.data(), p.values.data());
        EXPECT_EQ(error_id, n == 8 ? 2062 : 0) << n;
    }
    // Back substitution polls every third column, the first time at column 3.
    error_id = 0;
    std::vector<int32_t> sums = {1, 2, 3};
    std::vector<double> values = {2.0, 2.0, 2.0}, f = {2.0, 2.0, 2.0};
    back_substitute(3, sums.data(), values.data(), f.data());
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(f[2], 2.0);
}

TEST_F(SkylineLocks, DecomposeStiffnessUsesTheFoundationEquationCount)
{
    // Springs 100 to the ground, 50 and 25 in series: P at the tip moves P (1/100 + 1/50 + 1/25).
    running_sum_profile p = to_running_sum({{150.0, -50.0, 0.0}, {-50.0, 75.0, -25.0}, {0.0, -25.0, 25.0}});
    int32_t saved_count = fnd_num_equations;
    int32_t* saved_sums = skyline_column_pointers;
    double* saved_matrix = skyline_matrix;
    fnd_num_equations = 3;
    skyline_column_pointers = p.sums.data();
    skyline_matrix = p.values.data();
    decompose_stiffness();
    fnd_num_equations = saved_count;
    skyline_column_pointers = saved_sums;
    skyline_matrix = saved_matrix;
    EXPECT_EQ(error_id, 0);
    std::vector<double> f = {0.0, 0.0, 10.0};
    back_substitute(3, p.sums.data(), p.values.data(), f.data());
    EXPECT_NEAR(f[2], 0.7, 1e-14);
}
