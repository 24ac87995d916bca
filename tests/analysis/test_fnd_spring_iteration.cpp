// The spring-state cycles of compression-only soil on real mats solved through the program's own
// Solve, and a second Solve of the same model in one session. Kip-inch units (factors 1).
#include "fnd_solve_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Per cycle: the vertical deflection (up positive) of every point that carries a soil spring
// with an equation, and the iteration state recovery left.
struct cycle_record {
    std::vector<double> up;
    int32_t state_after = 0;
    int32_t combination = 0;
};
std::vector<cycle_record> cycles;
std::vector<int32_t> spring_points;  // 0-based points of the soil springs, fixed per combination

void recording_recovery(const double* solution)
{
    recover_fnd_results(solution);
    if (error_id)
        return;
    const fnd_combination_results& lc = fnd_results.combinations.at((size_t)current_combination);
    if (spring_points.empty())
        for (int32_t r = 0; r < fnd_boundary_record_count; ++r) {
            const boundary_record& b = fnd_boundary_codes[r];
            if (b.joint >= 1 && b.codes[1] == boundary_compression_spring && b.springs[1] > 0 &&
                fnd_nodedof[b.joint - 1][1] > 0)
                spring_points.push_back(b.joint - 1);
        }
    cycle_record c;
    for (int32_t p : spring_points)
        c.up.push_back(lc.deflections.at((size_t)p).values[1]);
    c.state_after = spring_iteration_state;
    c.combination = current_combination;
    cycles.push_back(c);
}

class SpringIteration : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        fnd_cycle.recover_results = recording_recovery;
        cycles.clear();
        spring_points.clear();
    }
    void TearDown() override
    {
        fnd_cycle = default_fnd_cycle_steps();
        fnd_solve_test::TearDown();
    }

    // A point load of p kips (negative = upward) at (z, x) in category `category`.
    void point_load(double z, double x, double p, int32_t category = 2) { load(point(z, x), p, category); }
    void combination(const char* label, int32_t c1, double f1, int32_t c2 = 0, double f2 = 0)
    {
        fnd_load_combination& lc = fnd_LC_data[fnd_LC_count++];
        init_fnd_load_combination(&lc);
        std::memset(lc.label, ' ', sizeof lc.label - 1);
        std::memcpy(lc.label, label, std::strlen(label));
        lc.solve = 1;
        lc.categories[0] = c1;
        lc.factors[0] = f1;
        lc.categories[1] = c2;
        lc.factors[1] = f2;
    }
    int32_t solve()
    {
        solver_kind = 1;
        cycles.clear();
        spring_points.clear();
        return run_solve();
    }
    // The springs that changed side between consecutive cycles, and those that returned to the
    // side they had two cycles before (a flip-flop).
    std::string history() const
    {
        std::string text;
        for (size_t c = 0; c < cycles.size(); ++c) {
            int32_t lifted = 0, flips = 0, back = 0;
            const bool one = c >= 1 && cycles[c - 1].combination == cycles[c].combination;
            const bool two = c >= 2 && cycles[c - 2].combination == cycles[c].combination;
            for (size_t i = 0; i < cycles[c].up.size(); ++i) {
                const bool up = cycles[c].up[i] > 0;
                lifted += up;
                if (one && up != (cycles[c - 1].up[i] > 0))
                    ++flips;
                if (two && up != (cycles[c - 1].up[i] > 0) && up == (cycles[c - 2].up[i] > 0))
                    ++back;
            }
            char line[160];
            std::snprintf(line, sizeof line, "LC %d cycle %zu: springs %zu lifted %d changed %d flip-flopped %d state %d\n",
                          cycles[c].combination + 1, c + 1, cycles[c].up.size(), lifted, flips, back, cycles[c].state_after);
            text += line;
        }
        return text;
    }
    // The node at (z, x), 1-based; 0 when there is none.
    int32_t node_at(double z, double x) const
    {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (std::fabs(fnd_points[i].z - z) < 1e-6 && std::fabs(fnd_points[i].x - x) < 1e-6 &&
                fnd_nodedof && fnd_nodedof[i][1] > 0)
                return i + 1;
        return 0;
    }
    // Stored vertical deflection of combination 1 (downward positive once Solve is done).
    double settlement(int32_t number) const
    {
        return fnd_results.combinations.at(0).deflections.at((size_t)number - 1).values[1];
    }
    double reaction(int32_t number) const
    {
        for (const reaction_result& r : fnd_results.combinations.at(0).reactions)
            if (r.item == number)
                return r.values[1];
        return 0.0;
    }
};

// A strip 120 in long, 60 in wide and 60 in thick (rigid against the soil), meshed 30 in square:
// its soil springs (0.01 kci x tributary area) stand in five rows z = 0, 30, 60, 90, 120 of
// 9, 18, 18, 18, 9 k/in. P = 4 k along row z = 30 (1, 2, 1 k, in the springs' proportions).
// Rigid body on the rows i in contact: w(z) = P / K + P (a - c)(z - c) / I, downward positive,
// K = sum K_i, c = sum K_i z_i / K, I = sum K_i (z_i - c)^2, a = 30.
// Cycle 1, all rows: K 72, c 60, I 97,200: w(120) = 4 (1/72 - 1800/97200) = -0.0185 in, the far
// row lifts; w(90) = +0.0185 in. Cycle 2 without row 120: K 63, c 51.43, I 60,171:
// w(90) = +0.0085 in still presses and w(120) = -0.0342 in stays up, so nothing changes side
// and the combination converges in exactly two cycles, with row reactions K_i w_i.
class LiftingStrip : public SpringIteration {
protected:
    static constexpr double rows[5] = {0, 30, 60, 90, 120};
    static constexpr double row_springs[5] = {9, 18, 18, 18, 9};
    static constexpr double load = 4, load_row = 30;

    void build()
    {
        global_params.fnd_mesh_size = 30.0;
        mat_on_soil(120, 60, 60, 3000, 0.15, 0.01);
        point_load(load_row, 0, load / 4);
        point_load(load_row, 30, load / 2);
        point_load(load_row, 60, load / 4);
        combination("LIFT", 2, 1.0);
    }
    // The rigid-body settlement at z with rows 0 .. count-1 in contact.
    static double rigid_settlement(double z, int32_t count)
    {
        double k = 0, first = 0, second = 0;
        for (int32_t i = 0; i < count; ++i) {
            k += row_springs[i];
            first += row_springs[i] * rows[i];
        }
        const double c = first / k;
        for (int32_t i = 0; i < count; ++i)
            second += row_springs[i] * (rows[i] - c) * (rows[i] - c);
        return load / k + load * (load_row - c) * (z - c) / second;
    }
};

TEST_F(LiftingStrip, FarRowLiftsInTheFirstCycleAndTheSecondConverges)
{
    ASSERT_LT(rigid_settlement(120, 5), 0.0);  // the hand reasoning above, step by step
    ASSERT_GT(rigid_settlement(90, 4), 0.0);
    ASSERT_LT(rigid_settlement(120, 4), 0.0);
    build();
    ASSERT_EQ(solve(), 1) << warnings();
    ASSERT_EQ(cycles.size(), 2u) << history();
    EXPECT_EQ(cycles[0].state_after, 2);
    EXPECT_EQ(cycles[1].state_after, 0);
    EXPECT_EQ(lc_not_converged, 0);
    const double tolerance = 1e-4 * rigid_settlement(0, 4);
    for (int32_t i = 0; i < 5; ++i)
        for (double x : {0.0, 30.0, 60.0}) {
            const int32_t n = node_at(rows[i], x);
            ASSERT_GT(n, 0) << rows[i] << ", " << x;
            const double w = rigid_settlement(rows[i], 4);
            const double share = (x == 30.0 ? 0.5 : 0.25) * row_springs[i];
            EXPECT_NEAR(settlement(n), w, tolerance) << "z " << rows[i];
            EXPECT_NEAR(reaction(n), i < 4 ? share * w : 0.0, 1e-4 * load) << "z " << rows[i] << " x " << x;
        }
}

// Solving twice without touching the model meshes it afresh and must give the same answer: the
// results clearing at the start of Solve removes the first mesh (had it stayed, every plate would
// be counted twice and every deflection halved).
TEST_F(LiftingStrip, SecondSolveRepeatsTheFirst)
{
    build();
    ASSERT_EQ(solve(), 1) << warnings();
    const int32_t plates = fnd_plate_count, points = fnd_point_count;
    const fnd_combination_results first = fnd_results.combinations.at(0);
    const size_t first_cycles = cycles.size();
    ASSERT_EQ(solve(), 1) << warnings();
    EXPECT_EQ(fnd_plate_count, plates);
    EXPECT_EQ(fnd_point_count, points);
    EXPECT_EQ(cycles.size(), first_cycles);
    const fnd_combination_results& second = fnd_results.combinations.at(0);
    ASSERT_EQ(second.deflections.size(), first.deflections.size());
    for (size_t i = 0; i < first.deflections.size(); ++i)
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_EQ(second.deflections[i].values[k], first.deflections[i].values[k]) << "point " << i + 1;
    ASSERT_EQ(second.reactions.size(), first.reactions.size());
    for (size_t i = 0; i < first.reactions.size(); ++i)
        EXPECT_EQ(second.reactions[i].values[1], first.reactions[i].values[1]) << "row " << i;
}

// A 100 ft mat, 12 in thick, weightless, on 0.1 kci soil under 36 downward column loads of
// 150 k, 171 in apart. A Winkler plate's point-load basin turns upward beyond about 3.9
// (D/k)^(1/4) = 180 in, so the free edges and corners between the outer columns lift already in
// the first cycle; each later cycle releases the springs next to the lifted zone, which then lose
// their support and lift too. The cycles spread the lifted zone outward until it stops: no
// released spring presses again, and the combination converges within the limit.
TEST_F(SpringIteration, DownwardLoadsOnlyWidenTheLiftedZoneUntilItSettles)
{
    global_params.fnd_mesh_size = 48.0;
    mat_on_soil(1200, 1200, 12, 3000, 0.15, 0.1);
    const double step = 1200.0 / 7;
    for (int32_t i = 1; i <= 6; ++i)
        for (int32_t j = 1; j <= 6; ++j)
            point_load(i * step, j * step, 150.0, 1);
    combination("DL", 1, 1.0);
    ASSERT_EQ(solve(), 1) << warnings();
    EXPECT_EQ(lc_not_converged, 0) << history();
    ASSERT_GE(cycles.size(), 2u);
    for (size_t c = 1; c < cycles.size(); ++c)
        for (size_t i = 0; i < cycles[c].up.size(); ++i)
            if (cycles[c - 1].up[i] > 0) {
                EXPECT_GT(cycles[c].up[i], 0.0) << "spring " << i << " pressed again in cycle " << c + 1 << "\n"
                                                 << history();
            }
}

}  // namespace
