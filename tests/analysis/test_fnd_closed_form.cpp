// Mats on soil solved end to end through the program's own Solve (checks, meshing, springs,
// numbering, assembly, loads, solve, recovery) and checked against closed-form solutions.
// Kip-inch units throughout (every unit factor 1). The plate element stiffens with E' = 0.985 E,
// so every formula below uses E' = 0.985 E.
#include "fnd_solve_fixture.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/fnd_solution_dialog_chain.h"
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

constexpr double plate_modulus_factor = 0.985;

class ClosedForm : public fnd_solve_test {
protected:
    // A downward point load of p kips at (z, x), in a combination of factor 1.
    int32_t point_load(double z, double x, double p)
    {
        const int32_t at = point(z, x);
        load(at, p);
        if (fnd_LC_count == 0)
            live_combination();
        return at;
    }
    // Solve with the equation solver of the Global Parameters (0 skyline, 1 sparse).
    int32_t solve(int32_t kind = 0)
    {
        solver_kind = kind;
        return run_solve();
    }
    // Vertical deflection (up positive) of point `number`; the stored results keep it downward
    // positive once the soil pressures are computed.
    double deflection(int32_t number) const { return -lc().deflections.at((size_t)number - 1).values[1]; }
};

// A strip one slab wide is a beam on an elastic foundation (Hetenyi). Under a point load P at
// mid-length of a free-ended beam of length L:
//   w0 = P beta / (2 k b) * (cosh bL + cos bL + 2) / (sinh bL + sin bL),  bL = beta L,
//   beta = (k b / (4 E' I))^(1/4),  I = b t^3 / 12,
// which tends to the long-beam P beta / (2 k b) as bL grows. The soil springs act in compression
// only, and a long weightless beam lifts off beyond 3 pi / (4 beta) from the load, so the strip is
// kept shorter than pi / beta, where its ends still press on the soil (end deflection
// ~ cos(bL / 2) > 0) and the linear formula holds. With nu = 0 the strip bends as the beam.
// The plates carry transverse shear, which the formula ignores; it adds about
// beta^2 E' I / (kappa G' A) = 0.16 % here, so the strip is thin and the soil soft.
// E 3000 ksi, t 6 in, b 12 in, k 0.01 kci: beta = 0.01472 /in; L = 190 in, bL = 2.80.
TEST_F(ClosedForm, StripUnderMidLengthLoadDeflectsAsBeamOnElasticFoundation)
{
    const double e = 3000, t = 6, b = 12, k = 0.01, p = 10, length = 190;
    global_params.fnd_mesh_size = 3.0;
    mat_on_soil(length, b, t, e, 0.0, k);
    // The load is shared by the five mesh nodes across the width (3 in apart) as a line load would
    // be, P/8, P/4, P/4, P/4, P/8, so that the strip bends as a beam: a single node load on a plate
    // with transverse shear adds a local dent that beam theory does not have.
    const double shares[5] = {0.125, 0.25, 0.25, 0.25, 0.125};
    int32_t loaded = 0;
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t at = point_load(length / 2, 3.0 * i, p * shares[i]);
        if (i == 2)
            loaded = at;
    }
    ASSERT_EQ(solve(), 1) << warnings();
    const double inertia = b * t * t * t / 12;
    const double beta = std::pow(k * b / (4 * plate_modulus_factor * e * inertia), 0.25);
    const double bl = beta * length;
    const double expected =
        p * beta / (2 * k * b) * (std::cosh(bl) + std::cos(bl) + 2) / (std::sinh(bl) + std::sin(bl));
    const double w = -deflection(loaded);
    EXPECT_NEAR(w, expected, 0.005 * expected) << "error " << 100 * (w - expected) / expected << " %";
    EXPECT_NEAR(total_reaction(), p, 1e-6 * p);
    EXPECT_EQ(lc_not_converged, 0);
}

// Westergaard, interior load on a large thin plate on a Winkler foundation:
//   w0 = P / (8 sqrt(k D)),  D = E' t^3 / (12 (1 - nu^2)),  l = (D / k)^(1/4).
// E 3000 ksi, nu 0.15, t 4 in, k 0.01 kci: D = 16,120 k-in, l = 35.6 in; a 440 in square is
// 12.4 l across (at 8.4 l its free edges still add about 1.3 %), the 10 in plates are 0.28 l.
// The formula assumes springs that pull as well as push; under a point load alone a weightless
// plate lifts beyond about 2.6 l once the compression-only soil lets go, and deflects some 6 %
// more. A uniform pressure q, given as node loads in the same shares as the springs' tributary
// areas, settles the free plate by exactly q/k without bending it; at q/k = w0/10 every spring
// stays in compression, so the point load's share of the centre deflection is w - q/k.
// Transverse shear, absent from the thin-plate formula, adds about 1 % under the node load, and
// the 10 in mesh is still slightly stiff in bending; the two nearly cancel (+0.3 % in all).
TEST_F(ClosedForm, LargePlateUnderInteriorLoadDeflectsAsWestergaard)
{
    const double e = 3000, nu = 0.15, t = 4, k = 0.01, p = 10, side = 440, h = 10;
    global_params.fnd_mesh_size = h;
    mat_on_soil(side, side, t, e, nu, k);
    const double d = plate_modulus_factor * e * t * t * t / (12 * (1 - nu * nu));
    const double expected = p / (8 * std::sqrt(k * d));
    const double q = 0.1 * expected * k;
    const int32_t cells = static_cast<int32_t>(side / h + 0.5);
    for (int32_t i = 0; i <= cells; ++i)
        for (int32_t j = 0; j <= cells; ++j) {
            const double share =
                (i == 0 || i == cells ? 0.5 : 1.0) * (j == 0 || j == cells ? 0.5 : 1.0);
            point_load(i * h, j * h, q * h * h * share);
        }
    point_load(side / 2, side / 2, p);
    ASSERT_EQ(solve(), 1) << warnings();
    // The load points fall on mesh nodes and merge with them: find the centre node again.
    int32_t loaded = 0;
    for (int32_t i = 0; i < fnd_point_count && loaded == 0; ++i)
        if (std::fabs(fnd_points[i].z - side / 2) < 1e-6 &&
            std::fabs(fnd_points[i].x - side / 2) < 1e-6)
            loaded = i + 1;
    ASSERT_GT(loaded, 0);
    EXPECT_EQ(lc_not_converged, 0);
    // Every spring under the slab still presses (lifted ones would carry exactly nothing).
    for (const reaction_result& r : lc().reactions) {
        if (r.item == reaction_total_number || r.item < 1)
            continue;
        const fnd_point& at = fnd_points[r.item - 1];
        if (at.z >= 0 && at.z <= side && at.x >= 0 && at.x <= side) {
            EXPECT_GT(r.values[1], 0.0) << "point " << r.item << " lifted";
        }
    }
    const double w = -deflection(loaded) - q / k;
    EXPECT_NEAR(w, expected, 0.02 * expected) << "error " << 100 * (w - expected) / expected << " %";
    EXPECT_NEAR(total_reaction(), p + q * side * side, 1e-6 * p);
}

// A stiff mat loaded near one edge, well outside the kern (e = 50 in > L / 6 = 20 in): the far
// side lifts, its compression-only springs are released cycle by cycle until no spring changes,
// the lifted points carry no reaction and the soil under the rest carries the whole load.
TEST_F(ClosedForm, LoadNearAnEdgeLiftsTheFarSideWhichCarriesNothing)
{
    const double e = 3000, nu = 0.15, t = 24, k = 0.1, p = 100, side = 120;
    global_params.fnd_mesh_size = 6.0;
    mat_on_soil(side, side, t, e, nu, k);
    point_load(10, side / 2, p);
    ASSERT_EQ(solve(), 1) << warnings();
    EXPECT_EQ(lc_not_converged, 0);
    EXPECT_EQ(error_log_strings.foundation.count, 0) << warnings();
    int32_t lifted = 0, bearing = 0;
    double sum = 0;
    for (const reaction_result& r : lc().reactions) {
        if (r.item == reaction_total_number || r.item < 1)
            continue;
        sum += r.values[1];
        if (deflection(r.item) > 0) {
            ++lifted;
            EXPECT_EQ(r.values[1], 0.0) << "point " << r.item;
        } else {
            ++bearing;
            EXPECT_GE(r.values[1], 0.0) << "point " << r.item;
        }
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(bearing, 0);
    // Equilibrium: sum of the reactions = the applied load, and the recorded total agrees.
    EXPECT_NEAR(sum, p, 1e-6 * p);
    EXPECT_NEAR(total_reaction(), p, 1e-6 * p);
    // The far edge (z = 120) is up, the loaded edge (z = 0) down.
    EXPECT_GT(deflection(fnd_slabs[0].points[1]), 0.0);
    EXPECT_LT(deflection(fnd_slabs[0].points[0]), 0.0);
}

// The default sparse solver must solve a plain mat that the skyline solver solves.
TEST_F(ClosedForm, SparseSolverSolvesAPlainMat)
{
    const double e = 3000, t = 12, b = 12, k = 0.1, p = 10, length = 180;
    global_params.fnd_mesh_size = 3.0;
    mat_on_soil(length, b, t, e, 0.0, k);
    point_load(length / 2, b / 2, p);
    ASSERT_EQ(solve(1), 1) << warnings();
    EXPECT_NEAR(total_reaction(), p, 1e-6 * p);
}

}  // namespace
