// Threshold torsion by hand: T_th = phi lambda sqrt(f'c) Acp^2 / pcp (pound-inches), times
// sqrt(1 + Nu / (4 Acp sqrt(f'c))) under axial compression. Kip-inch units, f'c 4000 psi,
// phi 0.75; the 24 x 12 in rectangle has Acp = 288 in^2 and pcp = 72 in, so
// T_th = 0.75 (63.2456) (288^2 / 72) = 54,644 lb-in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "app/frame_dialogs.h"
#include "design/concrete_code.h"
#include "design/section_capacity.h"
#include "design/torsion_threshold.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "results/combination_expansion.h"
#include "units/unit_factors.h"

namespace {

constexpr double fc = 4000.0;
constexpr double phi = 0.75;
const double root_fc = std::sqrt(fc);

double threshold_of(double acp, double pcp, double lambda = 1.0)  // pound-inches
{
    return phi * lambda * root_fc * acp * acp / pcp;
}

// Axial force in kips that makes 1 + Nu / (4 Acp sqrt(f'c)) equal F.
double axial_for(double F, double acp) { return (F - 1.0) * 4.0 * acp * root_fc / 1000.0; }

member_span_record flanges(double t_left, double w_left, double t_right, double w_right)
{
    member_span_record r{};
    init_member_span_record(&r);
    r.flanged = 1;
    r.left_slab_thickness = t_left;
    r.right_slab_thickness = t_right;
    r.overhangs_1[0] = w_left;
    r.overhangs_1[1] = w_right;
    return r;
}

class TorsionThreshold : public fnd_state_test {
protected:
    std::vector<member_station_forces> forces[2];

    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
        concrete_code = 16;
        solution_kind = solution_batch;
        stress_block_kind = 250;
        for (int32_t lc = 0; lc < 2; ++lc) {
            init_load_combination(&LC_data[lc]);
            LC_data[lc].solve = 1;
            LC_data[lc].design_concrete = 1;
        }
        LC_count = 1;
        member_result_stations = 11;
    }
    void TearDown() override
    {
        lc_member_section_forces[0] = lc_member_section_forces[1] = nullptr;
        member_result_stations = 21;
        solution_kind = solution_single;
        stress_block_kind = 250;
        concrete_code = 0;
        fnd_state_test::TearDown();
    }

    // Combination lc of member 1: the torque (kip-in) and axial force (kips) at every station
    // from `from` to the last, nothing before.
    void load(int32_t lc, double torque, double axial, int32_t from = 0)
    {
        forces[lc].assign(static_cast<size_t>(member_result_stations), member_station_forces{});
        for (int32_t s = 0; s < member_result_stations; ++s) {
            forces[lc][s].member = 1;
            if (s >= from) {
                forces[lc][s].torque = torque;
                forces[lc][s].axial = axial;
            }
        }
        lc_member_section_forces[lc] = forces[lc].data();
    }
};

TEST_F(TorsionThreshold, SectionPropertiesByHand)
{
    struct section_case {
        const char* name;
        int32_t kind;
        double b, h;
        member_span_record parms;
        double acp, pcp;
    } cases[] = {
        {"rectangle", 250, 24.0, 12.0, flanges(0, 0, 0, 0), 288.0, 72.0},
        // pi D^2 / 4 and pi D with the routine's constants.
        {"12 in round", 251, 12.0, 12.0, flanges(5, 30, 5, 30), 113.09724, 37.69908},
        // 5 in flanges 30 in wide on a 12 in deep web: h - hf = 7 governs over 4 hf = 20.
        {"shallow web limits the overhang", 250, 24.0, 12.0, flanges(5, 30, 5, 30), 288.0 + 2 * 7 * 5,
         72.0 + 2 * 14},
        // 36 in deep: 4 hf = 20 governs (a fixed 14 in cap would under-count it).
        {"deep web takes four flange thicknesses", 250, 12.0, 36.0, flanges(5, 30, 5, 30), 432.0 + 2 * 20 * 5,
         96.0 + 2 * 40},
        // Each side by its own thickness on a 24 in web: left min(20, 19, 30) = 19 in of 5 in,
        // right min(4 x 2, 22, 6) = 6 in of 2 in.
        {"each side its own flange", 250, 12.0, 24.0, flanges(5, 30, 2, 6), 288.0 + 95 + 12,
         72.0 + 2 * 25},
        // 290^2 / 80 = 1051 < 288^2 / 72 = 1152: the web governs.
        {"thin flange keeps the web", 250, 24.0, 12.0, flanges(0.5, 2, 0.5, 2), 288.0, 72.0},
    };
    for (const section_case& k : cases) {
        SCOPED_TRACE(k.name);
        stress_block_kind = k.kind;
        double acp = 0.0, pcp = 0.0;
        torsion_section(k.b, k.h, &k.parms, &acp, &pcp);
        EXPECT_NEAR(acp, k.acp, 1e-9);
        EXPECT_NEAR(pcp, k.pcp, 1e-9);
    }
}

// Torque at every station 1% either side of the hand threshold of each case.
TEST_F(TorsionThreshold, TorqueAgainstTheHandThreshold)
{
    const member_span_record plain = flanges(0, 0, 0, 0);
    const member_span_record wide = flanges(5, 30, 5, 30);
    const double rect = threshold_of(288.0, 72.0);
    struct threshold_case {
        const char* name;
        int32_t code;
        int32_t kind;
        double b;
        const member_span_record* parms;
        double lambda;
        double axial;      // kips
        double threshold;  // pound-inches
    } cases[] = {
        {"rectangle, ACI 318-11", 16, 250, 24.0, &plain, 1.0, 0.0, rect},
        {"round 12 in", 16, 251, 12.0, &plain, 1.0, 0.0, threshold_of(113.09724, 37.69908)},
        {"flanges of h - hf = 7 in", 16, 250, 24.0, &wide, 1.0, 0.0, threshold_of(358.0, 100.0)},
        {"lambda under ACI 318-08", 12, 250, 24.0, &plain, 0.75, 0.0, 0.75 * rect},
        {"lambda ignored under ACI 318-05", 3, 250, 24.0, &plain, 0.75, 0.0, rect},
        {"compression with F = 4 doubles it", 16, 250, 24.0, &plain, 1.0, axial_for(4.0, 288.0), 2.0 * rect},
        {"no axial term under ACI 318-99", 1, 250, 24.0, &plain, 1.0, axial_for(4.0, 288.0), rect},
        {"tension with F = -1 falls back to the base", 16, 250, 24.0, &plain, 1.0, axial_for(-1.0, 288.0), rect},
        // F = 0.25 keeps the root: half the base.
        {"tension with F = 0.25 halves it", 16, 250, 24.0, &plain, 1.0, axial_for(0.25, 288.0), 0.5 * rect},
    };
    for (const threshold_case& k : cases) {
        SCOPED_TRACE(k.name);
        concrete_code = k.code;
        stress_block_kind = k.kind;
        for (double ratio : {0.99, 1.01}) {
            load(0, ratio * k.threshold / 1000.0, k.axial);
            EXPECT_EQ(torsion_exceeds_threshold(0, 0, fc, k.b, 12.0, 1, phi, k.lambda, k.parms), ratio > 1.0)
                << ratio;
            EXPECT_EQ(torsion_check_needed(0, fc, k.b, 12.0, 1, phi, k.lambda, k.parms), ratio > 1.0) << ratio;
        }
    }
}

TEST_F(TorsionThreshold, FirstStationIsNotTested)
{
    const double torque = 10.0 * threshold_of(288.0, 72.0) / 1000.0;
    forces[0].assign(static_cast<size_t>(member_result_stations), member_station_forces{});
    for (auto& f : forces[0])
        f.member = 1;
    forces[0][0].torque = torque;
    lc_member_section_forces[0] = forces[0].data();
    EXPECT_EQ(torsion_check_needed(0, fc, 24.0, 12.0, 1, phi, 1.0, nullptr), 0);

    forces[0][1].torque = torque;
    EXPECT_EQ(torsion_check_needed(0, fc, 24.0, 12.0, 1, phi, 1.0, nullptr), 1);

    member_result_stations = 1;
    EXPECT_EQ(torsion_check_needed(0, fc, 24.0, 12.0, 1, phi, 1.0, nullptr), 0);
}

// The torque is in the second combination only; whether it counts follows its flags.
TEST_F(TorsionThreshold, CombinationsThatCount)
{
    struct combination_case {
        const char* name;
        int32_t kind;
        int32_t concrete, solve, solved, moving;
        int32_t expected;
    } cases[] = {
        {"batch, batch flag", solution_batch, 1, 1, 0, 0, 1},
        {"envelope, batch flag", solution_envelope, 1, 1, 0, 0, 1},
        {"batch without the batch flag", solution_batch, 1, 0, 1, 0, 0},
        {"no concrete design flag", solution_batch, 0, 1, 1, 0, 0},
        {"moving load in the combination", solution_batch, 1, 1, 1, 1, 0},
        {"single solution, solved", solution_single, 1, 0, 1, 0, 1},
        {"single solution, not solved", solution_single, 1, 1, 0, 0, 0},
    };
    LC_count = 2;
    load(0, 0.0, 0.0);
    load(1, 2.0 * threshold_of(288.0, 72.0) / 1000.0, 0.0);
    for (const combination_case& k : cases) {
        SCOPED_TRACE(k.name);
        solution_kind = k.kind;
        LC_data[0].solved = 1;
        LC_data[1].design_concrete = k.concrete;
        LC_data[1].solve = k.solve;
        LC_data[1].solved = k.solved;
        lc_has_moving_loads = k.moving;
        EXPECT_EQ(torsion_check_needed(0, fc, 24.0, 12.0, 1, phi, 1.0, nullptr), k.expected);
    }
}

}  // namespace
