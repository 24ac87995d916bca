// Element designs reached through the program's own Solve, checked by hand. Kip-inch units.
#include "tests/analysis/fnd_solve_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/fnd_beam_element_design.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "units/unit_selection.h"
#include "design/conc_design_records.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "results/strip_design_cuts.h"
#include "design/design_strip_cuts.h"
#include "model/table_basics.h"
#include "results/results_clearing.h"

namespace {

class ElementDesignSolve : public fnd_solve_test {
protected:
    int32_t saved_code = 0;
    int32_t saved_variant = 0;
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        saved_variant = product_variant;
        saved_code = global_params.fnd_concrete_code;
        global_params.fnd_concrete_code = 16;  // ACI 318-11
        pile_cap_results.clear();
        fnd_pedestal_results.clear();
    }
    void TearDown() override
    {
        clear_results();
        clear_conc_results();  // the grade beam's steel chains
        fnd_retwall_results.clear();
        retwall_LC_forces.clear();
        fnd_strip_cuts[0].clear();
        global_params.fnd_concrete_code = saved_code;
        product_variant = saved_variant;
        fnd_solve_test::TearDown();
    }
};

// The categories the combinations name: dead, live, wind and hydrostatic.
constexpr int32_t DL = 0, LL = 1, WL = 3, HL = 9;

// One service and one strength combination over D, L, W and H with the given factors.
void service_and_strength(const double (&strength)[4])
{
    const int32_t categories[4] = {DL, LL, WL, HL};
    fnd_LC_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        fnd_load_combination& lc = fnd_LC_data[k];
        init_fnd_load_combination(&lc);
        std::memcpy(lc.label, k == 0 ? "S1" : "U1", 2);
        lc.solve = 1;
        lc.service = k == 0 ? 1 : 0;
        for (int32_t i = 0; i < 4; ++i) {
            lc.categories[i] = categories[i];
            lc.factors[i] = k == 0 ? 1.0 : strength[i];
        }
    }
}

// The four-pile cap (piles at local x, z = +-18 in, 66 x 66 x 30 in, 18 x 18 in pedestal) at the
// origin carries a 24 x 24 in cantilever beam along global X alone, loaded with 50 k at X = 60.
// The cap's point takes V = 50 + 3 + 26.01875 (beam and cap weights) and 50 x 60 + 3 x 30 = 3090
// kip-in about global Z. Rigid-cap pile forces: V/4 +- 3090 x 18 / (4 x 18^2), the larger on +X.
// So the load bends the cap at its x faces (Mu-zz, layer B): at the +x face 2 x 62.67 x (18 - 9)
// less the cap and overburden beyond it, w (33 - 9)^2 / 2 x 66 with w = 30 x 0.15/1728 + 0.5/144;
// the z faces each see one pile of each side. The pedestal punching moment is about local z.
TEST_F(ElementDesignSolve, ACapLoadedAlongGlobalXBendsAtItsXFaces)
{
    const double g = 0.15 / 1728, p = 50, length = 60;
    global_params.subgrade_modulus = 0.0;
    concrete_material& c = concrete(3605, 0.2);
    c.weight_density = g;
    c.fc = 4;
    c.fy_flexure = 60;
    c.fy_shear = 60;
    // The 50 k reach U1 = 1.0D + 1.6L + 0.5W + 1.6H as 20 + 1.6 x 10 + 0.5 x 12 + 1.6 x 5; the
    // weights are dead at 1.0. S1 (each at 1.0, 47 k) is a service combination.
    const int32_t far = point(0, length);  // plan (z, x): the beam runs along global X
    cap_with_cantilever(far, 20);
    load(far, 10, LL);
    load(far, 12, WL);
    load(far, 5, HL);
    service_and_strength({1.0, 1.6, 0.5, 1.6});

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(pile_cap_results.size(), 1u);
    const pile_cap_record& r = pile_cap_results[0];

    const double V = p + 576 * g * length + (4356 * 30 * g + 7776 * g + 4032 * 0.5 / 144);
    const double M = p * length + 576 * g * length * length / 2;
    const double pile_plus = V / 4 + M * 18 / (4 * 18 * 18), pile_minus = V / 4 - M * 18 / (4 * 18 * 18);
    const double relief = (30 * g + 0.5 / 144) * (33 - 9) * (33 - 9) / 2 * 66;
    const double tol = 1e-3 * M;
    EXPECT_NEAR(r.face_moment[1], 2 * pile_plus * 9 - relief, tol);   // bottom Mu-zz, +x face
    EXPECT_NEAR(r.face_moment[3], 2 * pile_minus * 9 - relief, tol);  // top Mu-zz, -x face
    EXPECT_NEAR(r.face_moment[0], (pile_plus + pile_minus) * 9 - relief, tol);  // bottom Mu-xx
    EXPECT_DOUBLE_EQ(r.face_moment[2], 0.0);
    EXPECT_EQ(r.face_moment_comb[1], 2);  // U1
    EXPECT_NEAR(std::fabs(r.ped_M2), M, tol);
    EXPECT_NEAR(r.ped_M1, 0.0, tol);
}

// An 18 x 18 in pedestal at the middle of a 240 in square mat on soil carries 100 k, and a line
// load of 2 k/in over 8 in along global Z offset 4 in along global X alone: 16 k whose moment,
// 64 kip-in, is about global Z and reaches the pedestal's punching check as M2 (about local z)
// only. The punching shear is the load less the net soil pressure inside the critical section.
TEST_F(ElementDesignSolve, APedestalLoadedOffAlongGlobalXTransfersMomentAboutZ)
{
    mat_on_soil(240, 240, 12, 3605, 0.2, 0.2);
    concrete_material& c = mat_conc_data[0];
    c.weight_density = 0.15 / 1728;
    c.fc = 4;
    c.fy_flexure = 60;
    const int32_t at = point(120, 120);
    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    init_fnd_pedestal(&ped);
    ped.point = at;
    std::snprintf(ped.shape, sizeof ped.shape, "%s", "CRECT18X18");
    ped.height = 24;
    ped.material = 0;
    fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&l);
    l.category = 0;
    l.start_point = point(116, 124);  // plan (z, x): along Z at X = 124
    l.end_point = point(124, 124);
    l.start_magnitude = l.end_magnitude = 2.0;
    // The column's 100 k reach U1 = 1.0D + 1.6L + 0.5W + 1.6H as 40 + 1.6 x 20 + 0.5 x 24 +
    // 1.6 x 10; the line load and the weights are dead at 1.0. S1 takes each at 1.0.
    load(at, 40, DL);
    load(at, 20, LL);
    load(at, 24, WL);
    load(at, 10, HL);
    service_and_strength({1.0, 1.6, 0.5, 1.6});

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(fnd_pedestal_results.size(), 1u);
    const pedestal_result& r = fnd_pedestal_results[0];
    EXPECT_EQ(r.block.perimeter_kind, 1);
    EXPECT_EQ(r.block.governing, 2);  // U1; S1 is a service combination
    EXPECT_NEAR(std::fabs(r.M2), 64.0, 1e-9);
    EXPECT_NEAR(r.M1, 0.0, 1e-9);
    // The net soil pressure under the pedestal is the solution's at its point less the mat's own.
    const double q = fnd_results.combinations.at(1).node_stresses.at(static_cast<size_t>(at) - 1).values[fnd_ns_soil_pressure];
    EXPECT_NEAR(r.Vu, 116.0 - (q - 12 * 0.15 / 1728) * r.block.b1 * r.block.b2, 1e-6);
}

// A 1120 in grade beam ("CRECT18X12": 18 deep, 12 wide, E 3000 ksi) on soil of k 0.1 kci,
// loaded at mid-length by column loads D 10, L 6, W 3 and H 2 k, with a uniform dead line load
// that settles it without bending and keeps every spring pressing. The beam on an elastic
// foundation (Hetenyi) gives, for the combination's load P,
//   beta = (k b / (4 E I))^(1/4), I = b h^3 / 12, w0 = P beta / (2 k b), M0 = P / (4 beta),
// plus the uniform settlement fD (q + gc b h) / (k b) of the dead line load and the beam's own
// weight; statics gives the total reaction P + fD (q + gc b h) L.
// S1 takes every category at 1.0 (P = 21 k), U1 1.2D + 1.6L + 0.5W + 1.6H (P = 26.3 k). Only U1
// reaches the beam's design, whose bottom bars take M0 of U1 at the middle section.
TEST_F(ElementDesignSolve, AGradeBeamOnSoilIsDesignedForTheStrengthCombinationOfDLWH)
{
    product_variant = 3;
    units_selection.consistent_units = 0;
    global_params.fnd_rebar_set = 0;
    init_rebar_data();
    global_params.fnd_mesh_size = 20.0;
    global_params.fnd_num_sections = 21;  // section 10 lies under the load

    const double e = 3000, b = 12, h = 18, k = 0.1, half = 560, spacing = 5, length = 2 * half;
    concrete_material& c = concrete(e, 0.2);
    const double gc = 0.15 / 1728;
    c.weight_density = gc;
    c.fc = 4;
    c.fy_flexure = 60;
    c.fy_shear = 60;
    c.lambda = 1;
    design_rule_record& rule = redesign_data[0];
    init_design_rule_groups(&rule);
    rule.min_flexural_bar = 3;
    rule.max_flexural_bar = 7;
    rule.shear_bar = 0;
    rule.legs_per_stirrup = 2;
    rule.cover_top = rule.cover_bottom = rule.cover_side = 2.0;
    rule.max_shear_check = 1.0;

    const int32_t segments = static_cast<int32_t>(length / spacing + 0.5);
    const int32_t first = points_along_z(length, spacing);
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    beam.member_flags = 0x13;
    beam.start_point = first;
    beam.end_point = first + segments;
    beam.material_type = material_concrete;
    beam.material = 0;
    beam.design_rule = 0;
    set_padded_text(beam.shape, "CRECT18X12", label_size - 1);
    set_padded_text(beam.label, "GB1", label_size - 1);
    set_padded_text(beam.flexural_layout, "Optimize", label_size - 1);
    soil_under_beam(length, k);

    const double column[4] = {10, 6, 3, 2};  // D, L, W, H
    const double strength[4] = {1.2, 1.6, 0.5, 1.6};
    service_and_strength(strength);
    const double inertia = b * h * h * h / 12;
    const double beta = std::pow(k * b / (4 * e * inertia), 0.25);
    double p_of[2] = {0, 0};
    for (int32_t i = 0; i < 4; ++i) {
        p_of[0] += column[i];
        p_of[1] += strength[i] * column[i];
    }
    // The dead line load q and the beam's own weight gc b h settle it by (q + gc b h) / (k b).
    const double q = 0.1 * p_of[1] * beta / 2, settle = (q + gc * b * h) / (k * b);
    for (int32_t i = 0; i <= segments; ++i)
        load(first + i, q * spacing * (i == 0 || i == segments ? 0.5 : 1.0), DL);
    const int32_t loaded = first + segments / 2;
    const int32_t categories[4] = {DL, LL, WL, HL};
    for (int32_t i = 0; i < 4; ++i)
        load(loaded, column[i], categories[i]);

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(fnd_results.combinations.size(), 2u);
    const size_t sections = static_cast<size_t>(fnd_results.num_sections);
    ASSERT_EQ(sections, 21u);
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n == 0 ? "S1" : "U1");
        const fnd_combination_results& r = fnd_results.combinations[n];
        const double p = p_of[n], f_dead = n == 0 ? 1.0 : strength[0];
        double total = 0;
        for (const reaction_result& x : r.reactions)
            if (x.item == reaction_total_number)
                total = x.values[1];
        EXPECT_NEAR(total, p + f_dead * (q + gc * b * h) * length, 1e-6 * p);
        const double w0 = p * beta / (2 * k * b), m0 = p / (4 * beta);
        const double w = r.deflections.at(static_cast<size_t>(loaded) - 1).values[1];
        EXPECT_NEAR(w, w0 + f_dead * settle, 0.01 * w0);
        EXPECT_NEAR(std::fabs(r.beam_forces.at(sections / 2).values[5]), m0, 0.01 * m0);
    }

    const fnd_bm_term& t = fnd_bm_terms[0];
    ASSERT_NE(t.unity->uc, nullptr);
    const uc_term& uc = *t.unity->uc;
    const double m0_strength = p_of[1] / (4 * beta);
    EXPECT_NEAR(uc.bottom_moment, m0_strength, 0.01 * m0_strength);
    EXPECT_EQ(uc.bottom.station, static_cast<int32_t>(sections / 2) + 1);
    EXPECT_GT(uc.bottom.ratio, 0.0);
}

// A cantilever wall 100 in long along global Z, 144 in high, retaining 144 in of dry level soil
// (K 0.4, 0.1 kcf: q0 = 0.4 x 0.1 x 12 = 0.48 ksf at the base) under H; its own weight (18 in
// stem, 0.15 kcf) under D; a 20 k vertical load on the wall under L; a 10 k load towards the toe
// (global -X) under W. Per inch of wall at the stem base, by statics of the cantilever:
//   V = fH q0 H / 2 + fW 10 / L,  M = -(fH q0 H^2 / 6 + fW 10 H / L) (interior face in tension),
//   N = fD gc t H + fL 20 / L.
// The stem is designed for U1 = 1.2D + 1.6L + 0.5W + 1.6H only; S1 takes each at 1.0. A wall
// alone leaves its end points free vertically and a support there overlaps it, so the wall's
// footing sits on a grade beam on soil that holds them.
TEST_F(ElementDesignSolve, ACantileverWallCarriesItsDLWHCombinationsByStatics)
{
    const double H = 144, L = 100, q0 = 0.48 / 144, gc = 0.15 / 1728, PL = 20, PW = 10;
    concrete_material& c = concrete(3605, 0.2);
    c.weight_density = gc;
    c.fc = 4;
    c.fy_flexure = 60;
    c.fy_shear = 60;
    fnd_retainwall_def_count = 1;
    retaining_wall_def& d = fnd_retainwall_defs[0];
    init_retaining_wall(&d);
    d.wall_height = d.soil_height = H;
    d.water_height = 0.0;
    d.heel_surcharge = 0.0;
    d.toe_depth = 0.0;
    d.k_lat_heel = 0.4;
    d.gamma_heel = 0.1 / 1728.0;
    fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
    init_fnd_retaining_wall(&w);
    std::snprintf(w.label, label_size, "RW1");
    w.start_point = point(0, 0);
    w.end_point = point(L, 0);
    w.definition = 0;
    w.material = 0;
    const int32_t mid = point(L / 2, 0);
    // The wall's footing sits on a grade beam on soil, which holds its ends.
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    beam.start_point = w.start_point;
    beam.end_point = w.end_point;
    beam.material_type = material_concrete;
    beam.material = 0;
    set_padded_text(beam.shape, "CRECT18X12", label_size - 1);
    set_padded_text(beam.label, "GB1", label_size - 1);
    soil_under_beam(L, 0.1);
    add_fnd_point_load(LL, mid, 'Y', PL);
    add_fnd_point_load(WL, mid, 'X', -PW);
    const double strength[4] = {1.2, 1.6, 0.5, 1.6};
    service_and_strength(strength);

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    ASSERT_EQ(fnd_retwall_results.size(), 1u);
    ASSERT_EQ(retwall_LC_forces.size(), 2u);
    const double t = d.wall_thick;
    auto base_moment = [&](const double* f) { return -(f[3] * q0 * H * H / 6 + f[2] * PW * H / L); };
    const double service[4] = {1, 1, 1, 1};
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n == 0 ? "S1" : "U1");
        const double* f = n == 0 ? service : strength;
        const double* base = retwall_LC_forces[n][0].values;
        EXPECT_NEAR(base[1], f[0] * gc * t * H + f[1] * PL / L, 1e-9);
        EXPECT_NEAR(base[2], f[3] * q0 * H / 2 + f[2] * PW / L, 1e-9);
        EXPECT_NEAR(base[3], base_moment(f), 1e-9);
    }
    const retwall_results& r = fnd_retwall_results[0];
    EXPECT_EQ(r.interior_comb, 2);
    EXPECT_DOUBLE_EQ(r.interior_location, 0.0);
    EXPECT_NEAR(r.interior.Mu, base_moment(strength), 1e-9);
    EXPECT_EQ(r.stem_shear_comb, 2);
}

// A 240 in square, 24 in mat, so stiff against its soil (E 3.6e6 ksi, k 0.01 kci) that it settles
// as a rigid block, carries column loads D 100, L 60, W 30 and H 20 k at its centre. The soil
// pressure is then uniform, P / 240^2, and a design strip over the whole mat cut across its
// middle sees, from the free body of one half, the soil's P / 2 at 60 in from the cut:
//   M = P / 2 x 60 = 30 P over the 240 in width,
// the mat's own weight and its uniform pressure cancelling. The strip is designed from the
// strength combination U1: P = 1.2 x 100 + 1.6 x 60 + 0.5 x 30 + 1.6 x 20 = 263 k.
TEST_F(ElementDesignSolve, AMatStripCutAcrossItsMiddleTakesHalfTheSoilPressureByStatics)
{
    global_params.fnd_mesh_size = 20.0;
    mat_on_soil(240, 240, 24, 3.6e6, 0.2, 0.01);
    concrete_material& c = mat_conc_data[0];
    c.weight_density = 0.15 / 1728;
    c.fc = 4;
    c.fy_flexure = 60;
    c.fy_shear = 60;
    c.lambda = 1;
    // Slab bars #5 (row 2 of the bar table), 3 in covers, spacings 6 to 18 in by 0.5 in.
    global_params.fnd_rebar_set = 0;
    init_rebar_data();
    design_rule_record& rule = redesign_data[0];
    init_fnd_design_rules(&rule);
    rule.cover_top = rule.cover_bottom = 3.0;
    rule.rebar_ints[0] = rule.rebar_ints[1] = 2;
    rule.spacings[0] = rule.spacings[2] = 18.0;
    rule.spacings[1] = rule.spacings[3] = 6.0;
    rule.rebar_value_a = 0.5;
    rule.rebar_value_b = 3.0;
    if (member_design_rule_count < 1)
        member_design_rule_count = 1;
    fnd_strip& strip = *init_design_strip(&fnd_strips[0]);
    std::snprintf(strip.label, sizeof strip.label, "%s", "DS1");
    strip.cut_count = 3;
    strip.design_rule = 0;
    const double corners[4][2] = {{0, 0}, {240, 0}, {240, 240}, {0, 240}};
    for (int32_t i = 0; i < 4; ++i) {
        strip.vertex_x[i] = corners[i][0];
        strip.vertex_z[i] = corners[i][1];
        strip.points[i] = fnd_slabs[0].points[i];
    }
    strip.point_count = 4;
    fnd_strip_count = 1;
    build_design_cuts(0);  // as the strip sheet does when the strip is entered

    const int32_t centre = point(120, 120);
    const double column[4] = {100, 60, 30, 20};
    const int32_t categories[4] = {DL, LL, WL, HL};
    for (int32_t i = 0; i < 4; ++i)
        load(centre, column[i], categories[i]);
    const double strength[4] = {1.2, 1.6, 0.5, 1.6};
    service_and_strength(strength);

    ASSERT_EQ(run_solve(), 1) << "error " << error_id << "\n" << warnings();
    const std::vector<design_cut>& cuts = fnd_strip_cuts[0];
    ASSERT_EQ(cuts.size(), 3u);
    // Sagging (bottom in tension) is negative. The springs are lumped at the 20 in mesh
    // points, so the end cuts, 1 in inside the edges, see the edge row's share of the soil,
    // P / 240^2 x 240 x 10, 1 in away.
    const double P = 263, tol = 1e-4 * 30 * P;
    EXPECT_NEAR(cuts[1].force_envelope[4][1], -30 * P, tol);
    EXPECT_NEAR(cuts[1].force_envelope[4][0], 0.0, tol);
    for (const size_t end : {size_t{0}, size_t{2}})
        EXPECT_NEAR(cuts[end].force_envelope[4][1], -P / (240.0 * 240.0) * 240 * 10 * 1, tol);
    // The middle cut is designed for its sagging moment, pounds and inches:
    //   d = 24 - 3 - 0.625 / 2; phi As fy (d - As fy / (1.7 f'c b)) = Mu gives As; the design
    //   takes max(As, min(200 / fy b d, 4/3 As)); #5 bars over the clear width 240 - 6 - 0.625 at
    //   Ab x clear / As, rounded down to 0.5 in, then closed up to the slab minimum; phi Mn = 0.9 As fy (d - As fy / (1.7 f'c b)).
    const double fy = 60000, fc = 4000, b = 240, d = 24 - 3 - 0.625 / 2, ab = M_PI * 0.625 * 0.625 / 4;
    const double k = fy / (1.7 * fc * b), mu = 30 * P * 1000 / 0.9;
    const double as_req = (d - std::sqrt(d * d - 4 * k * mu / fy)) / (2 * k);
    const double as_design = std::max(as_req, std::min(200 / fy * b * d, 4.0 / 3.0 * as_req));
    const double clear = b - 6 - 0.625;
    double spacing = std::floor(ab * clear / as_design / 0.5) * 0.5;
    auto bars_at = [&](double st) { return static_cast<int32_t>(std::floor(clear / st)) + 1; };
    // Temperature and shrinkage, 0.0018 b h: 7.5 in gives 32 bars, 9.82 in2 < 10.37 in2, so the
    // spacing closes by 0.5 in steps (7 in: 34 bars, 10.43 in2).
    while (bars_at(spacing) * ab < 0.0018 * b * 24)
        spacing -= 0.5;
    EXPECT_DOUBLE_EQ(spacing, 7.0);
    const int32_t bars = bars_at(spacing);
    const double as = bars * ab, mn = as * 60 * (d - as * fy / (1.7 * fc * b));
    const design_cut& mid = cuts[1];
    EXPECT_EQ(mid.designed, 1);
    EXPECT_DOUBLE_EQ(mid.top.as, -2.0);
    EXPECT_NEAR(mid.bottom.as_required, as_req, 1e-3 * as_req);
    EXPECT_DOUBLE_EQ(fnd_strip_designs[0].bottom.spacing, spacing);
    EXPECT_EQ(mid.bottom.bar_count, bars);
    EXPECT_NEAR(mid.bottom.mn, mn, 1e-3 * mn);
    EXPECT_NEAR(mid.bottom.ratio, 30 * P / (0.9 * mn), 1e-3);
    EXPECT_LE(mid.bottom.ratio, 1.0);
}

}  // namespace
