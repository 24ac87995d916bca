// A four-pile cap carrying an eccentric load through a grade beam, solved end to end through the
// program's own Solve and checked by hand. Kip-inch units (every unit factor 1).
#include "fnd_solve_fixture.h"

#include "analysis/fnd_boundary_records.h"
#include "model/table_basics.h"
#include "settings/global_params.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PileCapSolve : public fnd_solve_test {};

// Cap: 12 in piles at factor 3 (s = 36 in), 15 in edges: 66 x 66 in, A = 4356 in^2, 30 in
// thick, an 18 x 18 x 24 pedestal, 0.5 ksf overburden, 150 pcf (g = 0.15 / 1728 kci):
//   W_cap = 4356 x 30 g + 7776 g + (4356 - 324) x 0.5 / 144 = 11.34375 + 0.675 + 14 = 26.01875.
// A 24 x 24 beam, L = 60 in along Z from the cap, weighs 576 g L = 3 kips; P = 50 kips at its
// far end. The cap's point takes the vertical P + W and the moment P L + 576 g L^2 / 2 = 3090
// kip-in about X. Piles of k = 500 at (+-18, +-18): vertical 4 k, about X and Z sum k d^2 =
// 4 x 500 x 18^2 = 648000 kip-in/rad.
TEST_F(PileCapSolve, FourPileCapUnderEccentricLoadCarriesLoadAndWeightOnItsPiles)
{
    const double g = 0.15 / 1728, p = 50, length = 60, k = 500, s = 36;
    global_params.subgrade_modulus = 0.0;  // no soil under the beam: the piles carry it all
    concrete(3000, 0.2).weight_density = g;
    const int32_t a = cap_with_cantilever(point(length, 0), p);

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    EXPECT_EQ(lc_not_converged, 0);

    const double w_cap = 4356 * 30 * g + 7776 * g + 4032 * 0.5 / 144;
    const double w_beam = 576 * g * length;
    const double moment = p * length + 576 * g * length * length / 2;
    const double k_rot = 4 * k * (s / 2) * (s / 2);
    ASSERT_NEAR(w_cap, 26.01875, 1e-9);
    ASSERT_NEAR(moment, 3090, 1e-9);

    const boundary_record* r = nullptr;
    for (int32_t i = 0; i < fnd_boundary_record_count; ++i)
        if (fnd_boundary_codes[i].joint == a)
            r = &fnd_boundary_codes[i];
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->springs[3], k_rot, 1e-9 * k_rot);
    EXPECT_NEAR(r->springs[5], k_rot, 1e-9 * k_rot);

    // The piles carry the load and all the weight; the cap settles and turns on them.
    EXPECT_NEAR(total_reaction(), p + w_beam + w_cap, 1e-6 * p);
    const force_result& at_cap = lc().deflections.at((size_t)a - 1);
    EXPECT_NEAR(at_cap.values[1], (p + w_beam + w_cap) / (4 * k), 1e-6);
    EXPECT_NEAR(std::fabs(at_cap.values[3]), moment / k_rot, 1e-4 * moment / k_rot);
    EXPECT_NEAR(at_cap.values[5], 0.0, 1e-9);
    for (const reaction_result& row : lc().reactions)
        if (row.item == a) {
            EXPECT_NEAR(row.values[1], p + w_beam + w_cap, 1e-6 * p);
            EXPECT_NEAR(std::fabs(row.values[3]), moment, 1e-4 * moment);
        }
}

}  // namespace
