// Mats loaded by area loads and their own weight, solved end to end through the program's own
// Solve and checked against hand calculations. Kip-inch units (every unit factor 1).
//
// A free mat whose whole area carries a uniform pressure q on uniform Winkler soil k is in
// equilibrium flat: every point settles w = q / k and the plates do not bend, whatever their
// stiffness. The same holds for the slab's own weight, q = unit weight x thickness.
#include "fnd_solve_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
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

namespace {

class LoadedMat : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        first_combination();
    }
    void combination_entry(int32_t entry, int32_t category, double factor)
    {
        fnd_LC_data[0].categories[entry] = category;
        fnd_LC_data[0].factors[entry] = factor;
    }
    // A concrete slab [0,z1] x [0,x1], thickness t, unit weight gamma, on soil k reaching past it.
    void mat_on_soil(double z1, double x1, double t, double gamma, double k)
    {
        concrete(3000, 0.15).weight_density = gamma;
        slab_on_soil(z1, x1, t, k);
    }
    // An area load of pressure q (down) in category 2 over the given corner points.
    void area_load(const int32_t* corners, int32_t n, double q)
    {
        fnd_area_load& l = fnd_area_loads[fnd_area_load_count++];
        init_fnd_area_load(&l);
        std::snprintf(l.label, sizeof l.label, "A%-31d", fnd_area_load_count);
        l.category = 2;
        l.magnitude = q;
        l.point_count = n;
        for (int32_t i = 0; i < n; ++i)
            l.points[i] = corners[i];
    }
    int32_t solve()
    {
        solver_kind = 0;
        return run_solve();
    }
    double deflection(int32_t number) const { return lc().deflections.at((size_t)number - 1).values[1]; }
    double sum_of_reactions() const
    {
        double sum = 0;
        for (const reaction_result& r : lc().reactions)
            if (r.item != reaction_total_number && r.item >= 1)
                sum += r.values[1];
        return sum;
    }
    // Every point of the slab [0,z1] x [0,x1] settles by w; the soil region's corners lie off it.
    // The sign of the stored deflection is left aside (the soil-pressure step turns it to
    // downward positive); that the slab went down shows in every spring pressing.
    void expect_uniform_settlement(double w, double z1, double x1)
    {
        int32_t on_slab = 0;
        for (int32_t p = 1; p <= fnd_point_count; ++p) {
            const fnd_point& at = fnd_points[p - 1];
            if (at.z < 0 || at.z > z1 || at.x < 0 || at.x > x1)
                continue;
            ++on_slab;
            EXPECT_NEAR(std::fabs(deflection(p)), w, 1e-6 * w) << "point " << p;
        }
        EXPECT_GT(on_slab, 4);
        for (const reaction_result& r : lc().reactions) {
            if (r.item == reaction_total_number || r.item < 1)
                continue;
            const fnd_point& at = fnd_points[r.item - 1];
            if (at.z >= 0 && at.z <= z1 && at.x >= 0 && at.x <= x1) {
                EXPECT_GT(r.values[1], 0.0) << "point " << r.item;
            }
        }
    }
};

// q = 0.01 ksi over the whole 96 x 72 mat, k = 0.1 kci: w = 0.1 in; reactions q A = 69.12 kips.
TEST_F(LoadedMat, pressure_over_the_whole_mat_settles_every_point_q_over_k)
{
    const double q = 0.01, k = 0.1, side_z = 96, side_x = 72;
    global_params.fnd_mesh_size = 12.0;
    mat_on_soil(side_z, side_x, 12, 0.0, k);
    combination_entry(0, 2, 1.0);
    area_load(fnd_slabs[0].points, 4, q);
    ASSERT_EQ(solve(), 1) << warnings();
    expect_uniform_settlement(q / k, side_z, side_x);
    EXPECT_NEAR(total_reaction(), q * side_z * side_x, 1e-6 * q * side_z * side_x);
    EXPECT_EQ(lc_not_converged, 0);
}

// Own weight only: 150 pcf = 0.15 / 1728 kci, t = 18 in: q = 0.0015625 ksi, k = 0.05 kci,
// w = q / k = 0.03125 in; reactions q A over 96 x 72.
TEST_F(LoadedMat, own_weight_alone_settles_every_point_unit_weight_times_thickness_over_k)
{
    const double gamma = 0.15 / 1728, t = 18, k = 0.05, side_z = 96, side_x = 72;
    global_params.fnd_mesh_size = 12.0;
    mat_on_soil(side_z, side_x, t, gamma, k);
    combination_entry(0, 0, 1.0);
    ASSERT_EQ(solve(), 1) << warnings();
    expect_uniform_settlement(gamma * t / k, side_z, side_x);
    EXPECT_NEAR(total_reaction(), gamma * t * side_z * side_x, 1e-6 * gamma * t * side_z * side_x);
}

// Equilibrium with everything at once, factored: self weight x 1.2 over 96 x 72 at t 12,
// an area load q = 0.005 over [24,72] x [12,48] (48 x 36) and a load hanging off the slab
// [72,120] x [12,48] counting only up to z = 96 (24 x 36), both x 1.6:
//   R = 1.2 gamma t 96 72 + 1.6 q (48 + 24) 36.
TEST_F(LoadedMat, reactions_balance_the_applied_loads_and_the_self_weight)
{
    const double gamma = 0.15 / 1728, t = 12, k = 0.1, q = 0.005;
    global_params.fnd_mesh_size = 12.0;
    mat_on_soil(96, 72, t, gamma, k);
    combination_entry(0, 0, 1.2);
    combination_entry(1, 2, 1.6);
    int32_t inner[4], hanging[4];
    inner[0] = point(24, 12);
    inner[1] = point(72, 12);
    inner[2] = point(72, 48);
    inner[3] = point(24, 48);
    area_load(inner, 4, q);
    hanging[0] = inner[1];
    hanging[1] = point(120, 12);
    hanging[2] = point(120, 48);
    hanging[3] = inner[2];
    area_load(hanging, 4, q);
    ASSERT_EQ(solve(), 1) << warnings();
    const double expected = 1.2 * gamma * t * 96 * 72 + 1.6 * q * (48 + 24) * 36;
    EXPECT_NEAR(total_reaction(), expected, 1e-6 * expected);
    EXPECT_NEAR(sum_of_reactions(), expected, 1e-6 * expected);
}

}  // namespace
