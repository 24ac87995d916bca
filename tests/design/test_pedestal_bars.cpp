// Pedestal bars and ties checked against hand calculations. Units: psi, inches, pounds.
// The standard pedestal: 16 x 16 in, cover 1.5 in, #3 ties (db 0.375 in, 0.11 in2), #8 bars
// (db 1.0 in, 0.79 in2), f'c 4000 psi, fy 60000 psi.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/product_variant.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_ties.h"
#include "design/section_capacity.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t tie_size = 3;
constexpr int32_t bar_size = 8;

class pedestal : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_code_ = global_params.fnd_concrete_code;
        saved_kind_ = stress_block_kind;
        for (int32_t i = 0; i < 10; ++i) saved_rebar_[i] = rebar_data[i];
        saved_count_ = rebar_data_count;
        rebar_data_count = 10;
        rebar_data[3] = {"#3", 0.375, 0.11};
        rebar_data[4] = {"#4", 0.5, 0.2};
        rebar_data[8] = {"#8", 1.0, 0.79};
        reset_unit_factors();
        pedestal_shear_input = {};
        pedestal_shear_input.tie_bar_size = tie_size;
        pedestal_bar_size = bar_size;
        pedestal_cover_used = 1.5;
        group_fixed_reinforcement = 0;
        stress_block_kind = 250;
        use_code(3);
    }
    void TearDown() override
    {
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        stress_block_kind = saved_kind_;
        for (int32_t i = 0; i < 10; ++i) rebar_data[i] = saved_rebar_[i];
        rebar_data_count = saved_count_;
        group_fixed_reinforcement = 0;
        pedestal_mid_strain_x = pedestal_mid_strain_z = 0.0;
    }
    void use_code(int32_t code)
    {
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
    }
    static std::vector<std::pair<double, double>> coordinates(const bar_layer* bars)
    {
        std::vector<std::pair<double, double>> out;
        for (; bars; bars = bars->next) out.emplace_back(bars->layer, bars->distance);
        return out;
    }

    product_variant_guard variant_{3};

private:
    int32_t saved_code_ = 0, saved_kind_ = 0, saved_count_ = 0;
    rebar_size saved_rebar_[10] = {};
};

// ACI tied column: Po = 0.85 f'c (Ag - Ast) + fy Ast, phi Pn,max = 0.80 phi Po; tension -Ast fy.
TEST_F(pedestal, axial_strength_by_code)
{
    const double ag = 256.0, ast = 8 * 0.79, ac = ag - ast;
    double p0 = 0, pmax = 0, as = 0;
    pedestal_axial_strength(1.0, 4000.0, ag, 8, bar_size, 60000.0, &p0, &pmax, &as);
    EXPECT_DOUBLE_EQ(as, 6.32);
    EXPECT_NEAR(p0, 0.85 * 4000.0 * ac + 60000.0 * ast, 1e-6);
    EXPECT_NEAR(p0, 1228112.0, 1e-6);
    EXPECT_NEAR(phi_factors[1] * pmax, 0.80 * 0.65 * 1228112.0, 1e-6);

    pedestal_axial_strength(-1.0, 4000.0, ag, 8, bar_size, 60000.0, &p0, &pmax, &as);
    EXPECT_NEAR(p0, -379200.0, 1e-6);
    EXPECT_EQ(pmax, 0.0);

    // BS 8110: the material factors divide, 0.67 f'c/gc for the squash load.
    use_code(4);
    const double gs = steel_material_factor, gc = concrete_material_factor;
    ASSERT_GT(gc, 1.0);
    pedestal_axial_strength(1.0, 4000.0, ag, 8, bar_size, 60000.0, &p0, &pmax, &as);
    EXPECT_NEAR(p0, ast * 60000.0 / gs + 0.67 * 4000.0 * ac / gc, 1e-6);
    EXPECT_NEAR(pmax, 0.9 * 60000.0 * ast / gs + 0.6 * 4000.0 * ac / gc, 1e-6);
    pedestal_axial_strength(-1.0, 4000.0, ag, 8, bar_size, 60000.0, &p0, &pmax, &as);
    EXPECT_NEAR(p0, -379200.0 / gs, 1e-6);

    // No rule for code 11: the outputs stay as they were.
    use_code(11);
    p0 = pmax = 7.0;
    pedestal_axial_strength(1.0, 4000.0, ag, 8, bar_size, 60000.0, &p0, &pmax, &as);
    EXPECT_EQ(p0, 7.0);
    EXPECT_EQ(pmax, 7.0);
}

// d = h - (tie + cover + db/2) = 16 - (0.375 + 1.5 + 0.5) = 13.625.
TEST_F(pedestal, bar_positions_and_layouts)
{
    double d1 = 0, d2 = 0;
    pedestal_bar_position(16.0, 20.0, &d1, &d2, 1);
    EXPECT_DOUBLE_EQ(d1, 13.625);
    EXPECT_DOUBLE_EQ(d2, 17.625);

    // 8 bars: k = 2, corners and mid-sides of a grid from 2.375 to 13.625, in row order.
    bar_layer* bars = nullptr;
    pedestal_bar_layout(bar_size, 8, 16.0, 16.0, &bars);
    const std::vector<std::pair<double, double>> expected = {
        {2.375, 2.375}, {2.375, 8.0}, {2.375, 13.625}, {8.0, 2.375},
        {8.0, 13.625},  {13.625, 2.375}, {13.625, 8.0}, {13.625, 13.625}};
    const auto got = coordinates(bars);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].first, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(got[i].second, expected[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(bars->bar_area, 0.79);
    EXPECT_DOUBLE_EQ(bars->bar_diameter, 1.0);
    free_rebar_layer_list(bars);

    // Circular, 20 in diameter: r = 10 - 2.375 = 7.625, bars every 60 degrees, tiny values zeroed.
    stress_block_kind = circular_pedestal_kind;
    pedestal_bar_layout(bar_size, 6, 20.0, 20.0, &bars);
    const auto ring = coordinates(bars);
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_DOUBLE_EQ(ring[0].first, 7.625);
    EXPECT_EQ(ring[0].second, 0.0);
    EXPECT_NEAR(ring[1].first, 7.625 * 0.5, 1e-12);
    EXPECT_NEAR(ring[1].second, 7.625 * std::sqrt(3.0) / 2.0, 1e-12);
    EXPECT_EQ(ring[3].second, 0.0);
    free_rebar_layer_list(bars);

    // Mode 1 keeps a circular depth at 0.8 of the dimension: 10 - 2.375 = 7.625 < 8.
    pedestal_bar_position(10.0, 20.0, &d1, &d2, 1);
    EXPECT_DOUBLE_EQ(d1, 8.0);
    EXPECT_DOUBLE_EQ(d2, 17.625);
    pedestal_bar_position(10.0, 20.0, &d1, &d2, 0);
    EXPECT_DOUBLE_EQ(d1, 7.625);
}

// 16 x 16 with #8: clear spacing (16 - 2(0.375 + 1.5) - 1) / (n/4) - 1 must stay >= 2 in:
// 8 bars 4.625, 12 bars 2.75, 16 bars 1.8125 (too close).
TEST_F(pedestal, next_bar_count_steps_to_the_spacing_limit)
{
    const double target = 5.0;  // 6.33 bars -> 7 -> 8
    int32_t count = 4, size = bar_size, stop = -1;
    pedestal_next_bar_count(16.0, 16.0, 256.0, target, &count, &size, &stop);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(stop, 0);
    pedestal_next_bar_count(16.0, 16.0, 256.0, target, &count, &size, &stop);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(stop, 0);
    pedestal_next_bar_count(16.0, 16.0, 256.0, target, &count, &size, &stop);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(stop, 1);

    // Steel above 8 % of ag (0.08 x 64 = 5.12 in2) ends the search: 8 #8 = 6.32 is too much.
    count = 4;
    pedestal_next_bar_count(16.0, 16.0, 64.0, target, &count, &size, &stop);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(stop, 1);

    group_fixed_reinforcement = 1;
    group_pedestal_bar_count = 20;
    count = 4;
    pedestal_next_bar_count(16.0, 16.0, 256.0, target, &count, &size, &stop);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(stop, 1);
}

TEST_F(pedestal, circular_start_counts)
{
    stress_block_kind = circular_pedestal_kind;
    struct row {
        double bars_wanted;
        int32_t first;
    } rows[] = {{7.0, 8}, {3.0, 6}, {5.5, 6}};
    for (const row& r : rows) {
        int32_t count = 0, size = bar_size, stop = -1;
        pedestal_next_bar_count(30.0, 30.0, 706.86, r.bars_wanted * 0.79, &count, &size, &stop);
        EXPECT_EQ(count, r.first) << r.bars_wanted;
        EXPECT_EQ(stop, 0) << r.bars_wanted;
    }
}

// Ties by ACI 318-05 (phi 0.75): Vc = 2 sqrt(f'c) b d, s = Av fyt d / (Vu/phi - Vc),
// s0 = min(b, h, 16 db, 48 dt), caps d/2 <= 24 or d/4 <= 12, Vs <= 8 sqrt(f'c) b d.
struct tie_out {
    double s1 = -1, vs1 = -1, vc1 = -1, vn1 = -1, req1 = -1, s2 = -1, vs2 = -1, vc2 = -1, vn2 = -1, req2 = -1,
           given = -1;
};

tie_out ties(double vu_1, double vu_2, double av, double d_tie, int32_t no_concrete)
{
    tie_out o;
    pedestal_shear_by_code(vu_1, vu_2, 1.0, av, 60000.0, 1.0, d_tie, 13.625, 13.625, 16.0, 4000.0, 16.0,
                           no_concrete, 6.32, &o.s1, &o.vs1, &o.vc1, &o.vn1, &o.req1, &o.s2, &o.vs2, &o.vc2,
                           &o.vn2, &o.req2, &o.given);
    return o;
}

TEST_F(pedestal, aci_tie_spacing_and_strengths)
{
    const double root = std::sqrt(4000.0), bd = 16.0 * 13.625;
    const double vc = 2.0 * root * bd;  // 27575.1 lb
    const double av = 0.22, avfd = av * 60000.0 * 13.625;

    // Vu <= 0.5 phi Vc: s = s0 = min(16, 16 x 1.0, 48 x 0.375) = 16, no d/2 cap.
    tie_out o = ties(5000.0, 1000.0, av, 0.375, 0);
    EXPECT_NEAR(o.vc1, vc, 1e-6);
    EXPECT_DOUBLE_EQ(o.s1, 16.0);
    EXPECT_DOUBLE_EQ(o.s2, 16.0);
    EXPECT_NEAR(o.vs1, avfd / 16.0, 1e-6);
    EXPECT_NEAR(o.vn1, avfd / 16.0 + vc, 1e-6);
    EXPECT_EQ(o.req1, 0.0);
    EXPECT_DOUBLE_EQ(o.given, av / 16.0);

    // Above 0.5 phi Vc but Vu/phi < Vc: the d/2 cap, 6.8125 truncated to 6.
    o = ties(20000.0, 1000.0, av, 0.375, 0);
    EXPECT_DOUBLE_EQ(o.s1, 6.0);
    EXPECT_DOUBLE_EQ(o.s2, 6.0);
    EXPECT_NEAR(o.vs1, avfd / 6.0, 1e-6);

    // Vu = 40000: Vu/phi - Vc = 25758.3 < 4 sqrt(f'c) b d; strength s = Av fyt d / 25758.3 = 6.98,
    // d/2 = 6.81 governs -> 6; Av/s required = (Vu - phi Vc) / (phi fyt d).
    o = ties(40000.0, 1000.0, av, 0.375, 0);
    EXPECT_DOUBLE_EQ(o.s1, 6.0);
    EXPECT_NEAR(o.req1, (40000.0 - 0.75 * vc) / (0.75 * 60000.0 * 13.625), 1e-12);
    EXPECT_EQ(o.req2, 0.0);

    // Vu/phi - Vc = 239091.6 above 4 sqrt(f'c) b d: strength s = 179850 / 239091.6 = 0.75,
    // truncated to 0 and raised to 2 in.
    o = ties(200000.0, 1000.0, av, 0.375, 0);
    EXPECT_DOUBLE_EQ(o.s1, 2.0);
    EXPECT_NEAR(o.vs1, avfd / 2.0, 1e-6);

    // #8 ties (Av 1.58): strength s = 5.40, d/4 = 3.41 -> 3; Vs = 430550 is held to
    // 8 sqrt(f'c) b d = 110300.
    o = ties(200000.0, 1000.0, 2 * 0.79, 1.0, 0);
    EXPECT_DOUBLE_EQ(o.s1, 3.0);
    EXPECT_NEAR(o.vs1, 8.0 * root * bd, 1e-6);
    EXPECT_NEAR(o.vs2, 8.0 * root * bd, 1e-6);

    // Axial tension: no concrete shear in either direction; the spacing follows Vu/phi.
    o = ties(5000.0, 1000.0, av, 0.375, 1);
    EXPECT_EQ(o.vc1, 0.0);
    EXPECT_EQ(o.vc2, 0.0);
    EXPECT_DOUBLE_EQ(o.s1, 6.0);  // s0 16 -> Av fyt/(50 b) 16.5, d/2 6.81 -> 6
}

TEST_F(pedestal, tension_keeps_concrete_shear_under_ntc)
{
    use_code(10);
    const tie_out with = ties(5000.0, 1000.0, 0.22, 0.375, 0);
    const tie_out tension = ties(5000.0, 1000.0, 0.22, 0.375, 1);
    EXPECT_GT(with.vc1, 0.0);
    EXPECT_DOUBLE_EQ(tension.vc1, with.vc1);
    // p = 6.32 / 218 = 0.029 >= 0.015: vc = 0.16 sqrt(0.8 f'c MPa) in MPa, times 145.04 to psi.
    EXPECT_NEAR(with.vc1, 0.16 * std::sqrt(0.8 * 4000.0 * 0.006894) * 145.04 * 16.0 * 13.625, 1e-6);
}

TEST_F(pedestal, codes_without_tie_design_leave_outputs)
{
    for (int32_t code : {4, 5, 8, 9, 11, 13}) {
        use_code(code);
        const tie_out o = ties(50000.0, 50000.0, 0.22, 0.375, 0);
        EXPECT_EQ(o.s1, -1.0) << code;
        EXPECT_EQ(o.vn2, -1.0) << code;
        EXPECT_EQ(o.given, -1.0) << code;
    }
}

// 12 x 12 pedestal, cover 4 -> 3 (a quarter of 12); d = 12 - (0.375 + 3 + 0.5) = 8.125.
// Direction 1, Vu = 5 k: Vc = 2 sqrt(4000) 12 x 8.125 = 12332.4 lb, above 0.5 phi Vc = 4624.6,
// Vu/phi = 6666.7 < Vc, so the d/2 cap 4.06 -> 4 in; Vs = 0.22 x 60000 x 8.125 / 4 = 26812.5 lb.
TEST_F(pedestal, shear_design_writes_tie_results)
{
    auto r = std::make_unique<footing_solution>();
    r->pedestal_bar_count = 4;
    pedestal_shear_input = {5.0, 10.0, 1.0, 10.0, 12.0, 12.0, 24.0, 4.0, 4.0, 60.0, 1.0, tie_size};
    pedestal_shear_design(r.get());
    EXPECT_DOUBLE_EQ(pedestal_cover_used, 3.0);
    const double vc = 2.0 * std::sqrt(4000.0) * 12.0 * 8.125, vs = 0.22 * 60000.0 * 8.125 / 4.0;
    EXPECT_EQ(r->tie_bar_size, tie_size);
    EXPECT_DOUBLE_EQ(r->tie_spacing, 4.0);
    EXPECT_EQ(r->tie_spacing_whole, 4);
    EXPECT_EQ(r->tie_count, 6);
    EXPECT_NEAR(r->pedestal_vc_x, vc / 1000.0, 1e-9);
    EXPECT_NEAR(r->pedestal_vs_x, vs / 1000.0, 1e-9);
    EXPECT_NEAR(r->pedestal_vn_z, (vc + vs) / 1000.0, 1e-9);
    EXPECT_NEAR(r->pedestal_shear_uc, 5000.0 / (0.75 * (vc + vs)), 1e-12);
    EXPECT_EQ(r->pedestal_shear_direction, pedestal_shear_x_governs);
    EXPECT_DOUBLE_EQ(r->pedestal_vu_x, 5.0);
    EXPECT_DOUBLE_EQ(r->tie_av_provided, 0.22 / 4.0);

    // The larger shear in direction 2 governs; axial tension there drops Vc in both directions.
    pedestal_shear_input.vu_1 = 1.0;
    pedestal_shear_input.vu_2 = 5.0;
    pedestal_shear_input.pu_2 = -3.0;
    pedestal_shear_design(r.get());
    EXPECT_EQ(r->pedestal_shear_direction, pedestal_shear_z_governs);
    EXPECT_EQ(r->pedestal_vc_x, 0.0);
    EXPECT_EQ(r->pedestal_vc_z, 0.0);

    // No height: the reset markers stay.
    pedestal_shear_input.height = 0.0;
    pedestal_shear_design(r.get());
    EXPECT_EQ(r->tie_bar_size, -1);
    EXPECT_EQ(r->tie_count, -1);
    EXPECT_EQ(r->tie_spacing, -1.0);
    EXPECT_EQ(r->pedestal_shear_uc, 0.0);
}

// 16 x 16, #8, ACI 318-05: phi Pn,max = 0.65 x 0.8 (0.85 f'c (Ag - Ast) + fy Ast).
// 4 bars: 545613 lb; 8 bars: 638618 lb; 12 bars: 731623 lb.
TEST_F(pedestal, axial_bars_grow_until_the_unity_is_met)
{
    auto r = std::make_unique<footing_solution>();
    const double saved_height = pedestal_height;
    pedestal_height = 60.0;  // not short: 1 % minimum steel under load
    struct row {
        double p;
        int32_t count;
        double unity;
        double min_steel;
    } rows[] = {{500000.0, 4, 500000.0 / (0.65 * 0.8 * (0.85 * 4000.0 * 252.84 + 60000.0 * 3.16)), 2.56},
                {700000.0, 12, 700000.0 / (0.65 * 0.8 * (0.85 * 4000.0 * 246.52 + 60000.0 * 9.48)), 2.56},
                {0.0, 4, 0.0, 1.28}};
    for (const row& w : rows) {
        int32_t count = 0, size = bar_size;
        double unity = -1.0;
        pedestal_axial_bars(r.get(), w.p, 16.0, 16.0, 256.0, 60000.0, 4000.0, &count, &size, &unity);
        EXPECT_EQ(count, w.count) << w.p;
        EXPECT_NEAR(unity, w.unity, 1e-9) << w.p;
        EXPECT_NEAR(r->pedestal_min_steel, w.min_steel, 1e-12) << w.p;
    }
    pedestal_height = saved_height;
}

TEST_F(pedestal, merge_keeps_the_heavier_design_and_adds_flags)
{
    auto r = std::make_unique<footing_solution>();
    auto slot = [](int32_t index, int32_t count, double unity, uint32_t flags) {
        auto* g = static_cast<pedestal_governing*>(std::calloc(1, sizeof(pedestal_governing)));
        auto* d = static_cast<pedestal_design*>(std::calloc(1, sizeof(pedestal_design)));
        g->flags = flags;
        g->pn = 1000.0 * count;
        d->bar_count = count;
        d->bar_size = bar_size;
        d->unity = unity;
        footing_work_lists.governing[index] = g;
        footing_work_lists.design[index] = d;
    };
    r->pedestal_bar_count = 8;
    r->pedestal_tension_bar_size = bar_size;
    r->pedestal_unity = 0.5;
    r->pedestal_flags = 0x1;
    slot(0, 4, 0.9, 0x4);   // less steel: only its flags are added
    slot(1, 8, 0.7, 0x8);   // equal steel, larger unity: taken
    slot(2, 12, 0.1, 0x0);  // more steel: taken
    slot(3, 4, 0.2, 0x2);   // taken under the copy mode

    merge_grouped_pedestal(r.get(), 0);
    EXPECT_EQ(r->pedestal_bar_count, 8);
    EXPECT_EQ(r->pedestal_flags, 0x5);
    merge_grouped_pedestal(r.get(), 1);
    EXPECT_DOUBLE_EQ(r->pedestal_unity, 0.7);
    EXPECT_EQ(r->pedestal_flags, 0xD);  // the flags gather over the group
    merge_grouped_pedestal(r.get(), 2);
    EXPECT_EQ(r->pedestal_bar_count, 12);
    EXPECT_DOUBLE_EQ(r->pedestal_pn, 12000.0);
    EXPECT_EQ(r->pedestal_flags, 0xD);

    // The copy mode takes the slot whole, its flags included, however little steel it has.
    pedestal_copy_mode = 1;
    merge_grouped_pedestal(r.get(), 3);
    pedestal_copy_mode = 0;
    EXPECT_EQ(r->pedestal_bar_count, 4);
    EXPECT_EQ(r->pedestal_flags, 0x2);
    free_footing_work_lists();
}

// Stress-block checks of a 16 x 16 pedestal with 4 #8 corner bars (1.58 in2 at 2.375 in from
// each face), f'c 4000 psi (beta1 0.85), fy 60000 psi, Es 29e6 psi, eps_cu 0.003.
class pedestal_section : public pedestal {
protected:
    void SetUp() override
    {
        pedestal::SetUp();
        pedestal_bar_layout(bar_size, 4, 16.0, 16.0, &bars_);
    }
    void TearDown() override
    {
        free_rebar_layer_list(bars_);
        pedestal::TearDown();
    }
    pedestal_section_values values_{4000.0, 60000.0, 57000.0 * std::sqrt(4000.0), 16.0, 16.0};
    bar_layer* bars_ = nullptr;
};

// Pure bending: 0.85 f'c b beta1 c + As' Es eps_cu (c - d')/c = As fy gives
// 46240 c^2 + 42660 c - 326467.5 = 0, c = 2.2356 in (the top bars are in slight tension);
// Mn about mid-depth = Cc (8 - a/2) + Cs' (8 - 2.375) + T (13.625 - 8).
TEST_F(pedestal_section, pure_bending_moment_by_hand)
{
    const double qa = 0.85 * 4000.0 * 16.0 * 0.85, qb = 1.58 * 87000.0 - 1.58 * 60000.0,
                 qc = -1.58 * 87000.0 * 2.375;
    const double c = (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    ASSERT_NEAR(c, 2.2356, 1e-4);
    const double a = 0.85 * c;
    const double cc = 0.85 * 4000.0 * 16.0 * a, cs = 1.58 * 87000.0 * (c - 2.375) / c, t = 1.58 * 60000.0;
    const double mn = cc * (8.0 - a / 2.0) + cs * 5.625 + t * 5.625;

    double mn_1 = 0, mn_2 = 0, running = 1e30;
    int32_t status = -1;
    pedestal_uniaxial_moments(-1e6, 1e6, 0.0, 1.0, 1.0, values_, bars_, &mn_1, &mn_2, &status, &running);
    EXPECT_NEAR(mn_2, mn, 0.002 * mn);
    EXPECT_NEAR(mn_1, mn, 0.002 * mn);  // square: the same over either dimension
    EXPECT_DOUBLE_EQ(running, std::min(mn_1, mn_2));
}

// Neutral axis at mid-depth (c = 8): a = 6.8, Cc = 0.85 f'c b a = 369920 lb; both bar layers
// strain 0.003 x 5.625 / 8 = 0.00211 > fy/Es and yield; the compressed bars displace concrete:
// Cs = 1.58 (60000 - 3400) = 89428, T = 94800. P = 364548 lb,
// M = Cc (8 - 3.4) + (Cs + T) 5.625 = 2737914.5 lb-in. Loading at that eccentricity finds it.
TEST_F(pedestal_section, eccentric_strength_by_hand)
{
    const double p = 369920.0 + 89428.0 - 94800.0, m = 369920.0 * 4.6 + (89428.0 + 94800.0) * 5.625;
    double i1 = 0, i2 = 0, pn = 0, mn = 0;
    int32_t status = -1;
    pedestal_section_strength(p, 0.0, m, values_, bars_, &i1, &i2, &pn, &mn, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(pn, p, 0.002 * p);
    EXPECT_NEAR(mn, m, 0.002 * m);
    EXPECT_EQ(i1, -999.0);
    EXPECT_NEAR(i2, 0.0, 0.02);  // the axis at mid-depth, measured from the middle


    // Outside the axial strength the moment strength is Pn at the load's eccentricity times it.
    double mn_1 = 0, mn_2 = 0, running = 1e30;
    pedestal_uniaxial_moments(-1e6, 100.0, p, 0.0, m, values_, bars_, &mn_1, &mn_2, &status, &running);
    EXPECT_NEAR(mn_2, m, 0.002 * m);
    EXPECT_EQ(mn_1, 0.0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(running, 1e30);
}

// phi = phi_f - (phi_f - phi_c) phi_c Pu / reference, within phi_c ... phi_f (0.65 ... 0.9).
// fy 60000 with (16 - 2 x 2.375) / 16 = 0.70: reference 0.1 f'c Ag = 102400 lb.
// fy 75000: reference min(0.1 f'c Ag, phi_c Pb); balanced c = 13.625 x 0.003 / (0.003 + 75/29000),
// top bars elastic, Pb = 0.85 f'c b beta1 c + As' (fs' - 0.85 f'c) - As fy.
TEST_F(pedestal_section, phi_by_reference_load)
{
    const double simple = 0.9 - 0.25 * 0.65 * 50000.0 / 102400.0;
    EXPECT_NEAR(pedestal_phi(50000.0, 4000.0, 60000.0, 16.0, 16.0, 1000.0, 0.0, 1, bar_size, 256.0, bars_),
                simple, 1e-12);
    EXPECT_DOUBLE_EQ(pedestal_phi(0.0, 4000.0, 60000.0, 16.0, 16.0, 1000.0, 0.0, 1, bar_size, 256.0, bars_), 0.9);
    EXPECT_DOUBLE_EQ(pedestal_phi(1e6, 4000.0, 60000.0, 16.0, 16.0, 1000.0, 0.0, 1, bar_size, 256.0, bars_), 0.65);

    const double c = 13.625 * 0.003 / (0.003 + 75000.0 / 29e6);
    const double fs = 29e6 * 0.003 * (c - 2.375) / c;
    const double pb = 0.85 * 4000.0 * 16.0 * 0.85 * c + 1.58 * (fs - 3400.0) - 1.58 * 75000.0;
    ASSERT_LT(fs, 75000.0);
    // A large Ag makes 0.1 f'c Ag exceed phi_c Pb.
    EXPECT_NEAR(pedestal_phi(50000.0, 4000.0, 75000.0, 16.0, 16.0, 1000.0, 0.0, 1, bar_size, 4000.0, bars_),
                0.9 - 0.25 * 50000.0 / pb, 0.002);
}

}  // namespace
