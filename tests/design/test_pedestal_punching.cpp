// Punching shear of slabs around pedestals: the eccentric-shear stress of the critical section,
// the loads on a pedestal's footprint and the solution's pedestal step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/bar_size_table.h"
#include "design/pedestal_design.h"
#include "design/pedestal_punching.h"
#include "design/punching_perimeters.h"
#include "tests/design/element_design_fixture.h"

namespace {

// 18 x 18 pedestal, d = 8.5 in, f'c 4 ksi.
TEST(pedestal_punching_stress, interior_and_flush_corner_by_hand)
{
    // Interior, P 150 k, M1 40 k-ft, q 2.0 ksf, q_sw 0.18 ksf: Vu = 150 - 26.5^2 x 1.82 / 144 = 141.12;
    // Jc = d b1^3/6 + b1 d^3/6 + d b2 b1^2/2 = 108,167 in4, gamma_v = 1 - 1/(1 + 2/3) = 0.4,
    // vu = 141.12 / 901 = 0.15663, vM = 0.4 x 480 x 13.25 / 108,167 = 0.02352 ksi.
    const double Vu = 150.0 - 26.5 * 26.5 * 1.82 / 144.0;
    EXPECT_NEAR(Vu, 141.12, 0.005);
    punching_section interior{1, 0, 0, 0, 0, 18, 18, 8.5, 901};
    const punching_stress a = pedestal_punching_stress(interior, Vu, 480.0, 0.0);
    EXPECT_NEAR(a.Jc[0], 108167.0, 1.0);
    EXPECT_NEAR(a.gamma_v[0], 0.4, 1e-12);
    EXPECT_NEAR(a.vu, 0.15663, 5e-6);
    EXPECT_NEAR(a.vM[0], 0.02352, 5e-6);
    EXPECT_DOUBLE_EQ(a.vM[1], 0.0);
    EXPECT_NEAR(a.stress, 0.18015, 5e-6);
    // Flush corner, P 60 k, soil in tension: b1 = b2 = 22.25, Ac 378.25, c_AB = b1^2 d / (2 Ac) =
    // 5.5625, e = 22.25 - 5.5625 - 9 = 7.6875, Jc = 20,645 in4; both directions carry
    // 0.4 x 60 x 7.6875 x 5.5625 / 20,645 = 0.04971 and the stress is 0.15863 + 2 x 0.04971.
    punching_section corner{3, 0, 0, 0, 0, 18, 18, 8.5, 378.25};
    const punching_stress c = pedestal_punching_stress(corner, 60.0, 0.0, 0.0);
    EXPECT_NEAR(c.Jc[0], 20645.0, 1.0);
    EXPECT_NEAR(c.Jc[1], 20645.0, 1.0);
    EXPECT_NEAR(c.vu, 0.15863, 5e-6);
    EXPECT_NEAR(c.vM[0], 0.04971, 5e-6);
    EXPECT_NEAR(c.vM[1], 0.04971, 5e-6);
    EXPECT_NEAR(c.stress, 0.25805, 5e-6);
}

TEST(pedestal_punching_stress, edge_kinds_swap_between_directions)
{
    // Kind 2 (open across local z) in direction 1 is kind 4 in direction 2: with a square owner
    // and the edge distances swapped the two directions of kind 2 and kind 4 mirror each other.
    const punching_section two{2, 180, 0, 0, 6, 18, 18, 8.5, 705.5};
    const punching_section four{4, 180, 0, 6, 0, 18, 18, 8.5, 705.5};
    const punching_stress a = pedestal_punching_stress(two, 100.0, 300.0, 200.0);
    const punching_stress b = pedestal_punching_stress(four, 100.0, 200.0, 300.0);
    EXPECT_NEAR(a.Jc[0], b.Jc[1], 1e-9);
    EXPECT_NEAR(a.Jc[1], b.Jc[0], 1e-9);
    EXPECT_NEAR(a.stress, b.stress, 1e-12);
}

TEST(pedestal_dowels, development_lengths_and_modulus_by_code)
{
    // Code 1, fy 60, f'c 4, db 1: max(20 x 60 / sqrt(4000), 0.3 x 60) = 18.97 in.
    EXPECT_NEAR(dowel_compression_length(1, 60, 4, 1.0, 1.0, -1), 1200.0 / std::sqrt(4000.0), 1e-12);
    EXPECT_NEAR(dowel_compression_length(1, 60, 4, 1.0, 1.0, -1), 18.97, 0.005);
    // Code 16 with lambda 0.75: 18.97 / 0.75 = 25.3 in.
    EXPECT_NEAR(dowel_compression_length(16, 60, 4, 1.0, 0.75, -1), 25.3, 0.005);
    // Code 14: max(0.24 x 413.7 x 25.4 / sqrt(27.58), 0.044 x 413.7 x 25.4) / 25.4 = 18.9 in.
    EXPECT_NEAR(dowel_compression_length(14, 60, 4, 1.0, 1.0, -1), 0.24 * 413.688 / std::sqrt(27.5792), 1e-9);
    EXPECT_NEAR(dowel_compression_length(14, 60, 4, 1.0, 1.0, -1), 18.9, 0.05);
    // A code without a rule keeps what it was given.
    EXPECT_DOUBLE_EQ(dowel_compression_length(5, 60, 4, 1.0, 1.0, 12.5), 12.5);
    // Ec fallback at f'c 4 ksi: 145 pcf gives 33 x 145^1.5 x sqrt(4000) = 3,644 ksi; 160 pcf gives
    // 57,000 x sqrt(4000) = 3,605 ksi.
    EXPECT_NEAR(pedestal_modulus_fallback(16, 145, 4, 0), 33.0 * std::pow(145.0, 1.5) * std::sqrt(4000.0) / 1000, 1e-9);
    EXPECT_NEAR(pedestal_modulus_fallback(16, 145, 4, 0), 3644, 0.5);
    EXPECT_NEAR(pedestal_modulus_fallback(16, 160, 4, 0), 3605, 0.5);
    EXPECT_DOUBLE_EQ(pedestal_modulus_fallback(5, 145, 4, 3000), 3000);
}

class pedestal_step : public element_design_test {
protected:
    void SetUp() override
    {
        element_design_test::SetUp();
        rule().rebar_ints[1] = 5;  // #8 slab bottom bars: d = 12 - 3 - 0.5 = 8.5
        rule().rebar_ints[5] = 5;  // #8 pedestal bars
        rule().rebar_ints[6] = 0;  // #3 ties
        rule().rebar_value_c = 1.5;
        slab(0, 0, 400, 400, 12);
    }
};

// A point load "Y" of 150 k at an interior pedestal; dead category factor 1, soil 2.0 ksf and
// the slab's own 150 pcf x 1 ft = 0.15 ksf: Vu = 150 - 26.5^2 (2.0 - 0.15) / 144.
TEST_F(pedestal_step, interior_pedestal_under_a_point_load)
{
    const int32_t at = point(200, 200, " P7 ");
    pedestal(at, "CRECT18X18");
    point_load(at, 0, 'Y', 150.0);
    combination(0, {{0, 1.0}});
    solved(0, 2.0 / 144.0);
    pedestal_punching_check();
    ASSERT_EQ(fnd_pedestal_results.size(), 1u);
    const pedestal_result& r = fnd_pedestal_results[0];
    EXPECT_EQ(r.block.perimeter_kind, 1);
    EXPECT_DOUBLE_EQ(r.block.d, 8.5);
    EXPECT_EQ(r.block.governing, 1);
    const double Vu = 150.0 - 26.5 * 26.5 * (2.0 - 0.15) / 144.0;
    EXPECT_NEAR(r.Vu, Vu, 1e-9);
    EXPECT_NEAR(r.stress, Vu / 901.0, 1e-12);
    EXPECT_NEAR(r.capacity, 0.75 * 4.0 * std::sqrt(4000.0) / 1000.0, 1e-12);
    EXPECT_NEAR(r.gamma_v1, 0.4, 1e-12);
    // Dowels: embedment 12 - 3 - 2 x 1 - 1 = 6 in, l_dc of a #8 = 18.97 in under ACI 318-11.
    EXPECT_NEAR(r.design_values[2], 6.0, 1e-12);
    EXPECT_NEAR(r.design_values[1], 1200.0 / std::sqrt(4000.0), 1e-9);
    EXPECT_EQ(r.designed, 1);
}

// A line load offset along global X only (plan z) reaches MZ alone; with the pedestal turned by
// 90 degrees it becomes -M2... here unturned: M1 = MX = 0 and M2 = MZ.
TEST_F(pedestal_step, load_offset_along_global_x_reaches_mz)
{
    const int32_t at = point(200, 200, "P1");
    pedestal(at, "CRECT18X18");
    // A line of 2 k/in from plan (196, 204) to (204, 204): 16 k at 4 in along plan z (global X).
    fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&l);
    l.category = 1;
    l.start_point = point(196, 204);
    l.end_point = point(204, 204);
    l.start_magnitude = l.end_magnitude = 2.0;
    combination(0, {{1, 1.0}});
    fnd_pedestal_results.assign(1, pedestal_result{});
    int32_t n = 0;
    double xs[16], zs[16];
    pedestal_corners(0, &n, zs, xs, 0);
    double P, MX, MZ, qsw;
    pedestal_footprint_loads(0, 0, xs, zs, n, &P, &MX, &MZ, &qsw, 1);
    EXPECT_DOUBLE_EQ(P, 16.0);
    EXPECT_DOUBLE_EQ(MX, 0.0);
    EXPECT_DOUBLE_EQ(MZ, -64.0);
    // Half of a line from the inside out counts, without moment: 2 k/in over 5 of 10 in.
    l.end_point = point(210, 204);
    l.start_point = point(200, 204);
    l.end_magnitude = -2.0;
    pedestal_footprint_loads(0, 0, xs, zs, n, &P, &MX, &MZ, &qsw, 1);
    // Intensity 2 to -2 over 10 in; the inside part runs to 9 in: integral 2 x 9 - 4 x 81/200.
    EXPECT_NEAR(P, 2.0 * 9.0 - 4.0 * 0.81 * 10.0 / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(MZ, 0.0);
}

TEST_F(pedestal_step, area_load_and_horizontal_force_moments)
{
    const int32_t at = point(200, 200, "P1");
    pedestal(at, "CRECT18X18", 24);
    // An area load of 0.1 ksi over plan x 200..220 (global Z), z 190..210: the overlap with the
    // footprint 191..209 is 9 x 18 in at x 204.5: F = 16.2 k, MX = 4.5 x 16.2.
    area_load(1, 0.1, 200, 190, 220, 210);
    // A horizontal 10 k along global X at the pedestal: lever t/2 + H = 30 in in mode 1, 24 in mode 3.
    point_load(at, 1, 'X', 10.0);
    combination(0, {{1, 1.0}});
    fnd_pedestal_results.assign(1, pedestal_result{});
    int32_t n = 0;
    double xs[16], zs[16];
    pedestal_corners(0, &n, zs, xs, 0);
    double P, MX, MZ, qsw;
    pedestal_footprint_loads(0, 0, xs, zs, n, &P, &MX, &MZ, &qsw, 1);
    EXPECT_NEAR(P, 16.2, 1e-12);
    EXPECT_NEAR(MX, 4.5 * 16.2, 1e-9);
    EXPECT_NEAR(MZ, -300.0, 1e-9);
    pedestal_footprint_loads(0, 0, xs, zs, n, &P, &MX, &MZ, &qsw, 3);
    EXPECT_NEAR(MZ, -240.0, 1e-9);
    pedestal_footprint_loads(0, 0, xs, zs, n, &P, &MX, &MZ, &qsw, 2);
    EXPECT_DOUBLE_EQ(MZ, 0.0);
}

TEST(pedestal_shear_strain, by_hand)
{
    // (|M| / dv + |V| - 0.5 N) / (2 x 29000 As), within 0 ... 0.003.
    struct row {
        double V, M, N, dv, As, expected;
    } rows[] = {
        {20.0, 480.0, 10.0, 15.0, 2.0, (32.0 + 20.0 - 5.0) / 116000.0},
        {-20.0, -480.0, 10.0, 15.0, 2.0, (32.0 + 20.0 - 5.0) / 116000.0},  // magnitudes
        {20.0, 0.0, 100.0, 15.0, 2.0, 0.0},                                // compression closes it
        {200.0, 4800.0, 0.0, 15.0, 0.5, 0.003},                            // the upper limit
        {20.0, 0.0, 0.0, 15.0, 0.0, 0.003},                                // no steel
        {20.0, 0.0, -40.0, 15.0, 1.0, 40.0 / 58000.0},                     // tension opens it
    };
    for (const row& r : rows)
        EXPECT_NEAR(pedestal_shear_strain(r.V, r.M, r.N, r.dv, r.As), r.expected, 1e-15) << r.V << " " << r.N;
    EXPECT_DOUBLE_EQ(pedestal_shear_depth(15.625, 18.0), 0.9 * 15.625);
    EXPECT_DOUBLE_EQ(pedestal_shear_depth(12.0, 18.0), 0.72 * 18.0);
}

// Under CSA A23.3-04 a pedestal keeps the longitudinal strains of its shear: 20 k along global
// X at the top of a 24 in pedestal gives 480 kip-in about e2 at the base, where the axial load
// is 5 k plus the pedestal's weight; d = 18 - (0.375 + 1.5 + 0.5) for #3 ties and #8 bars.
TEST_F(pedestal_step, csa_longitudinal_strains_for_shear)
{
    global_params.fnd_concrete_code = 14;
    set_concrete_code_factors();
    const int32_t at = point(200, 200, "P1");
    pedestal(at, "CRECT18X18", 24);
    point_load(at, 0, 'Y', 5.0);
    point_load(at, 0, 'X', 20.0);
    combination(0, {{0, 1.0}});
    solved(0);
    pedestal_punching_check();
    ASSERT_EQ(fnd_pedestal_results.size(), 1u);
    const pedestal_design_envelope& e = fnd_pedestal_results[0].envelope;
    ASSERT_GT(e.steel_area, 0.0);
    const double As = e.steel_area / 2, weight = 18.0 * 18.0 * 24.0 * 0.15 / 1728.0, dv = 0.9 * 15.625;
    EXPECT_NEAR(e.strain_x, (480.0 / dv + 20.0 - 0.5 * (5.0 + weight)) / (2 * 29000 * As), 1e-12);
    EXPECT_DOUBLE_EQ(e.strain_z, 0.0);
    // ACI codes keep none.
    global_params.fnd_concrete_code = 16;
    set_concrete_code_factors();
    pedestal_punching_check();
    EXPECT_DOUBLE_EQ(fnd_pedestal_results[0].envelope.strain_x, 0.0);
}

// The design values the pedestal report shows are kept on the pedestal's record. An 18 x 18 in
// pedestal 24 in high under 150 k down and 20 k along global X, #8 bars, #3 ties, cover 1.5:
// d = 18 - (1.5 + 0.375 + 0.5) = 15.625 in; ACI Vc = 2 lambda sqrt(f'c) b d, Vs = Av fyt d / s
// (below its 8 sqrt(f'c) b d cap); at the base Pu = 150 + the pedestal's weight and the
// horizontal force bends it by 20 x 24 = 480 kip-in.
TEST_F(pedestal_step, design_values_kept_for_the_report)
{
    const int32_t at = point(200, 200, "P1");
    pedestal(at, "CRECT18X18", 24);
    point_load(at, 0, 'Y', 150.0);
    point_load(at, 0, 'X', 20.0);
    combination(0, {{0, 1.0}});
    solved(0, 2.0 / 144.0);
    pedestal_punching_check();
    ASSERT_EQ(fnd_pedestal_results.size(), 1u);
    const pedestal_design_envelope& e = fnd_pedestal_results[0].envelope;
    const double d = 18.0 - (1.5 + 0.375 + 0.5), b = 18.0, fc_psi = 4000.0;
    const double vc = 2.0 * 1.0 * std::sqrt(fc_psi) * b * d / 1000.0;
    ASSERT_GT(e.tie_spacing, 0.0);
    const double Av = 2.0 * rebar_data[0].area;  // two legs of #3
    const double vs = std::min(Av * 60.0 * d / e.tie_spacing, 8.0 * std::sqrt(fc_psi) * b * d / 1000.0);
    for (int32_t axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(e.vc[axis], vc, 1e-9) << axis;
        EXPECT_NEAR(e.vs[axis], vs, 1e-9) << axis;
        EXPECT_NEAR(e.vn[axis], vc + vs, 1e-9) << axis;
    }
    EXPECT_DOUBLE_EQ(e.vu[0], 20.0);
    EXPECT_DOUBLE_EQ(e.vu[1], 0.0);
    EXPECT_NEAR(e.shear_unity, 20.0 / (0.75 * (vc + vs)), 1e-9);

    EXPECT_EQ(e.section, 1);
    EXPECT_NEAR(e.pu, 150.0 + b * b * 24.0 * 0.150 / 1728.0, 1e-9);
    EXPECT_NEAR(std::hypot(e.mux, e.muz), 480.0, 1e-9);
    EXPECT_NEAR(std::min(std::fabs(e.mux), std::fabs(e.muz)), 0.0, 1e-9);
    EXPECT_GE(e.phi, 0.65);
    EXPECT_LE(e.phi, 0.9);
    EXPECT_GT(e.pn, e.pu);
}

TEST_F(pedestal_step, pedestals_without_a_check_are_reported)
{
    const int32_t on_beam = point(100, 100, "B1");
    pedestal(on_beam, "CRECT18X18");
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    beam.start_point = on_beam;
    beam.end_point = point(100, 300);
    pedestal(point(600, 600, "F1"), "CRECT18X18");  // over no slab: neither designed nor checked
    combination(0, {{0, 1.0}});
    solved(0);
    pedestal_punching_check();
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "Pedestal at B1 no punching shear check for pedestals on beams",
                              "Pedestal at F1 could not find a punching shear perimeter; no punching shear check done"}));
    EXPECT_EQ(fnd_pedestal_results[1].designed, 0);
    EXPECT_EQ(fnd_pedestal_results[1].block.governing, -1);
    EXPECT_DOUBLE_EQ(fnd_pedestal_results[1].stress, 0.0);
}

// Two combinations: 150 k and 40 kip-in about global X at factor 1 over 2 ksf of soil, then at
// factor 1.5 over a pressure below 0, which counts as none: Vu = 225 k, the larger stress, so the
// second governs with its own values. Turned by 90 degrees the pedestal takes M1 = MZ and M2 = -MX.
TEST_F(pedestal_step, the_governing_combination_and_a_turned_pedestal)
{
    const int32_t at = point(200, 200, "P1");
    fnd_pedestal& ped = pedestal(at, "CRECT18X18");
    point_load(at, 0, 'Y', 150.0);
    point_load(at, 0, 'x', 40.0);
    combination(0, {{0, 1.0}});
    combination(0, {{0, 1.5}});
    solved(0, 2.0 / 144.0);
    solved(1, -1.0 / 144.0);
    const struct {
        double angle, M1, M2;
    } cases[] = {{0.0, 60.0, 0.0}, {90.0, 0.0, -60.0}};
    for (const auto& c : cases) {
        ped.angle = c.angle;
        pedestal_punching_check();
        const pedestal_result& r = fnd_pedestal_results[0];
        EXPECT_EQ(r.block.governing, 2) << c.angle;
        EXPECT_NEAR(r.Vu, 225.0, 1e-9) << c.angle;
        EXPECT_NEAR(r.M1, c.M1, 1e-9) << c.angle;
        EXPECT_NEAR(r.M2, c.M2, 1e-9) << c.angle;
    }
}

}  // namespace
