// Pedestal longitudinal bars against hand calculations. Kip-inch units throughout (every unit
// factor 1): forces in kips, moments in kip-in, f'c and fy in ksi. ACI 318-11, f'c 4 ksi,
// fy 60 ksi, cover 1.5 in, #3 ties (db 0.375), #8 bars (db 1.0, area pi/4).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/product_variant.h"
#include "design/concrete_code_factors.h"
#include "design/footing_design.h"
#include "design/footing_work_record.h"
#include "design/pedestal_bars.h"
#include "design/pedestal_reinforcement.h"
#include "design/section_capacity.h"
#include "model/result_records.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double area_8 = pi / 4.0;
constexpr int32_t code = 16;

class pedestal_design_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < 10; ++i) saved_rebar_[i] = rebar_data[i];
        saved_count_ = rebar_data_count;
        saved_code_ = global_params.fnd_concrete_code;
        saved_kind_ = stress_block_kind;
        saved_height_ = pedestal_height;
        rebar_data_count = 10;
        rebar_data[3] = {"#3", 0.375, pi * 0.375 * 0.375 / 4.0};
        rebar_data[8] = {"#8", 1.0, area_8};
        reset_unit_factors();
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
        stress_block_kind = 250;
        group_fixed_reinforcement = 0;
        pedestal_contour_beta = 0.65;
        record_ = std::make_unique<footing_solution>();
        init_footing_result(record_.get());
        free_footing_work_lists();
    }
    void TearDown() override
    {
        free_footing_work_lists();
        for (int32_t i = 0; i < 10; ++i) rebar_data[i] = saved_rebar_[i];
        rebar_data_count = saved_count_;
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        stress_block_kind = saved_kind_;
        pedestal_height = saved_height_;
        group_fixed_reinforcement = 0;
        pedestal_design_input = {};
    }
    // A square pedestal of side `side`, height `height` (in), the same loads top and base.
    static void square(double side, double height, double p, double m1, double m2)
    {
        pedestal_height = height;
        pedestal_design_input = {p, m1, m2, p, m1, m2, side, side, height, 1.5, 4.0, 3605.0, 60.0, 8, 3};
    }
    const pedestal_governing& governing() const { return *footing_work_lists.governing[0]; }
    const pedestal_design& design() const { return *footing_work_lists.design[0]; }

    std::unique_ptr<footing_solution> record_;
    product_variant_guard variant_{3};

private:
    rebar_size saved_rebar_[10] = {};
    int32_t saved_count_ = 0, saved_code_ = 0, saved_kind_ = 0;
    double saved_height_ = 0.0;
};

// Independent strain-compatibility solution of a rectangular section with a rectangular stress
// block (ACI 318-11: eps_cu 0.003, beta1 0.85 at 4 ksi, Es 29000 ksi). Layers are (depth from
// the compression face, steel area); bars inside the block displace their concrete. Gives the
// axial force and the moment about the centre at neutral-axis depth c.
struct section_point {
    double n;
    double m;
};

section_point section_at_depth(double c, double b, double h, const std::vector<std::pair<double, double>>& layers)
{
    const double fc = 4.0, fy = 60.0, es = 29000.0, beta1 = 0.85;
    const double a = std::min(beta1 * c, h);
    section_point s{0.85 * fc * a * b, 0.0};
    s.m = s.n * (h / 2.0 - a / 2.0);
    for (const auto& [y, as] : layers) {
        double f = std::clamp(es * 0.003 * (c - y) / c, -fy, fy);
        if (y < a) f -= 0.85 * fc;
        s.n += f * as;
        s.m += f * as * (h / 2.0 - y);
    }
    return s;
}

// Pure bending: equilibrium n = 0, found by bisection on c.
double pure_bending_mn(double b, double h, const std::vector<std::pair<double, double>>& layers)
{
    double lo = 0.01, hi = h;
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2.0;
        (section_at_depth(c, b, h, layers).n > 0.0 ? hi : lo) = c;
    }
    return section_at_depth((lo + hi) / 2.0, b, h, layers).m;
}

// The capacity point at eccentricity e = m / n, with c.
section_point eccentric_capacity(double e, double b, double h, const std::vector<std::pair<double, double>>& layers,
                                 double* c_out)
{
    double lo = 0.5, hi = 3.0 * h;
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2.0;
        const section_point s = section_at_depth(c, b, h, layers);
        (s.m - e * s.n > 0.0 ? lo : hi) = c;
    }
    *c_out = (lo + hi) / 2.0;
    return section_at_depth(*c_out, b, h, layers);
}

TEST_F(pedestal_design_test, no_pedestal_leaves_records_blank)
{
    square(18.0, 0.0, 200.0, 0.0, 0.0);
    pedestal_reinforcement(record_.get(), 0, code);
    ASSERT_NE(footing_work_lists.design[0], nullptr);
    EXPECT_EQ(design().bar_count, -1);
    EXPECT_EQ(design().bar_size, -1);
    EXPECT_EQ(governing().unity, 0.0);
}

// 30 x 30 in, 120 in high, P = 500 k > 0.1 f'c Ag = 360 k: As,min = 1% Ag = 9.0 in2. Four #8
// carry the load (phi Pn,max = 0.65 x 0.8 x (0.85 x 4 x (900 - 3.14) + 60 x 3.14) = 1683 k) but
// the minimum needs 12 bars (9.42 in2; 8 bars give 6.28). With 12 bars
// phi Pn,max = 0.52 x (0.85 x 4 x (900 - 9.425) + 60 x 9.425) = 1868.7 k, unity 500 / 1868.7.
TEST_F(pedestal_design_test, minimum_steel_governs_a_lightly_loaded_pedestal)
{
    square(30.0, 120.0, 500.0, 0.0, 0.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_NEAR(record_->pedestal_min_steel, 9.0, 1e-9);
    EXPECT_EQ(design().bar_count, 12);
    const double as = 12 * area_8;
    const double phi_pmax = 0.65 * 0.8 * (0.85 * 4.0 * (900.0 - as) + 60.0 * as);
    EXPECT_NEAR(governing().unity, 500.0 / phi_pmax, 1e-6);
    EXPECT_EQ(governing().combination, 1);

    // Below 0.1 f'c Ag (and short: 60 in < 3 x 30) the minimum is 0.5%: 4.5 in2, 8 bars.
    square(30.0, 60.0, 300.0, 0.0, 0.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_NEAR(record_->pedestal_min_steel, 4.5, 1e-9);
    EXPECT_EQ(design().bar_count, 8);
}

// 18 x 18 in under a pure moment of 2000 k-in about one axis, no axial load. Bars sit 1.5 + 0.375 +
// 0.5 = 2.375 in from the faces. Four bars: 2 + 2 at 2.375 and 15.625, Mn about 1400 k-in, too
// weak; eight bars: 3 / 2 / 3 at 2.375, 9.0, 15.625. The designed count must be 8 and its Mn
// must match the strain-compatibility solution.
TEST_F(pedestal_design_test, bars_grow_until_the_section_passes)
{
    square(18.0, 48.0, 0.0, 0.0, 2000.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_EQ(design().bar_count, 8);
    EXPECT_EQ(governing().flags & pedestal_flag_vector_ratio, 0u);

    const double mn_4 = pure_bending_mn(18.0, 18.0, {{2.375, 2 * area_8}, {15.625, 2 * area_8}});
    const double mn_8 = pure_bending_mn(18.0, 18.0, {{2.375, 3 * area_8}, {9.0, 2 * area_8}, {15.625, 3 * area_8}});
    EXPECT_GT(2000.0, 0.9 * mn_4);  // four bars cannot pass at any phi
    EXPECT_NEAR(governing().mnz, mn_8, 0.01 * mn_8);
    EXPECT_LE(governing().unity, 1.0);
    EXPECT_NEAR(governing().unity, 2000.0 / (governing().phi * mn_8), 0.01);
}

// A moment with axial load below 1% of f'c Ag (0.01 x 4 x 324 = 12.96 k) is pure bending; a
// fixed bar count is kept even when the section fails.
TEST_F(pedestal_design_test, small_axial_load_and_fixed_count)
{
    square(18.0, 48.0, 10.0, 0.0, 2000.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_EQ(governing().pu, 0.0);
    EXPECT_EQ(design().bar_count, 8);

    group_fixed_reinforcement = 1;
    group_pedestal_bar_count = 4;
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_EQ(design().bar_count, 4);
    EXPECT_GT(governing().unity, 1.0);
}

// 18 x 18 in, 48 in high (below 3 x 18, so As,min = 0.5% Ag = 1.62 in2, met by four #8),
// Pu = 200 k with 2700 k-in (e = 13.5 in). Four bars: c = 4.48 in, Pn = 197.6 k, Mn = 2668 k-in,
// eps_t 0.0075 so phi 0.9: ratio sqrt(200^2 + 2700^2) / (0.9 sqrt(197.6^2 + 2668^2)) = 1.125
// fails. Eight bars (3 / 2 / 3 layers): c = 6.76 in, Pn = 290.4 k, Mn = 3920 k-in,
// eps_t = 0.003 (15.625 - 6.76) / 6.76 = 0.00393, phi = 0.65 + 0.00193 x 250/3 = 0.811,
// ratio 0.849. The closed forms are solved below by bisection on c.
TEST_F(pedestal_design_test, axial_load_and_moment_grow_the_bars)
{
    square(18.0, 48.0, 200.0, 0.0, 2700.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_NEAR(record_->pedestal_min_steel, 1.62, 1e-9);
    EXPECT_EQ(design().bar_count, 8);

    double c = 0.0;
    const std::vector<std::pair<double, double>> four = {{2.375, 2 * area_8}, {15.625, 2 * area_8}};
    const section_point p4 = eccentric_capacity(13.5, 18.0, 18.0, four, &c);
    const double phi_4 = std::clamp(0.65 + (0.003 * (15.625 - c) / c - 0.002) * 250.0 / 3.0, 0.65, 0.9);
    EXPECT_GT(std::hypot(200.0, 2700.0) / (phi_4 * std::hypot(p4.n, p4.m)), 1.0);

    const std::vector<std::pair<double, double>> eight = {{2.375, 3 * area_8}, {9.0, 2 * area_8}, {15.625, 3 * area_8}};
    const section_point p8 = eccentric_capacity(13.5, 18.0, 18.0, eight, &c);
    const double phi_8 = std::clamp(0.65 + (0.003 * (15.625 - c) / c - 0.002) * 250.0 / 3.0, 0.65, 0.9);
    EXPECT_NEAR(governing().phi, phi_8, 0.01);
    EXPECT_NEAR(governing().axial_limit, p8.n, 0.01 * p8.n);
    EXPECT_NEAR(governing().unity, std::hypot(200.0, 2700.0) / (phi_8 * std::hypot(p8.n, p8.m)), 0.01);
    EXPECT_LE(governing().unity, 1.0);
}

// Biaxial bending with axial load, ACI 318-99 (phi 0.7 for Pu = 200 k > 0.1 f'c Ag = 129.6 k),
// eight #8 fixed: the load contour 2 (1000 / 0.7 / Mn)^alpha, alpha = log 0.5 / log 0.65, with
// Mn of either axis at Pn = 200 / 0.7 = 285.7 k from the closed-form section.
TEST_F(pedestal_design_test, load_contour_for_biaxial_bending)
{
    global_params.fnd_concrete_code = 1;
    set_concrete_code_factors();
    group_fixed_reinforcement = 1;
    group_pedestal_bar_count = 8;
    square(18.0, 48.0, 200.0, 1000.0, 1000.0);
    pedestal_reinforcement(record_.get(), 0, 1);

    const std::vector<std::pair<double, double>> eight = {{2.375, 3 * area_8}, {9.0, 2 * area_8}, {15.625, 3 * area_8}};
    double lo = 0.5, hi = 18.0;
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2.0;
        (section_at_depth(c, 18.0, 18.0, eight).n > 200.0 / 0.7 ? hi : lo) = c;
    }
    const double mn = section_at_depth((lo + hi) / 2.0, 18.0, 18.0, eight).m;
    const double alpha = std::log(0.5) / std::log(0.65);
    EXPECT_DOUBLE_EQ(governing().phi, 0.7);
    EXPECT_NEAR(governing().mnx, mn, 0.01 * mn);
    EXPECT_NEAR(governing().mnz, mn, 0.01 * mn);
    EXPECT_NEAR(governing().unity, 2.0 * std::pow(1000.0 / 0.7 / mn, alpha), 0.02);
}

// A circular pedestal takes the resultant of its two moments: 3000 and 4000 k-in act as 5000.
TEST_F(pedestal_design_test, circular_pedestal_uses_the_resultant_moment)
{
    stress_block_kind = circular_pedestal_kind;
    square(30.0, 48.0, 400.0, 3000.0, 4000.0);
    pedestal_reinforcement(record_.get(), 0, code);
    const pedestal_governing both = governing();
    const int32_t count = design().bar_count;
    square(30.0, 48.0, 400.0, 0.0, 5000.0);
    pedestal_reinforcement(record_.get(), 0, code);
    EXPECT_EQ(design().bar_count, count);
    EXPECT_NEAR(both.unity, governing().unity, 1e-9);
    EXPECT_NEAR(both.muz, 5000.0, 1e-9);
    EXPECT_EQ(both.mux, 0.0);
}

}  // namespace
