// Section capacity by stress-block integration, checked against hand calculations: the
// rectangular block 0.85 f'c over a = beta1 c, strain compatibility with eps_cu = 0.003 and
// elastic-perfectly plastic bars (Es = 29,000,000 psi). Pounds and inches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/product_variant.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "design/section_integrators.h"
#include "settings/global_params.h"

namespace {

constexpr double fc = 4000.0;
constexpr double fy = 60000.0;
constexpr double Es = 29000000.0;
constexpr double beta1 = 0.85;
constexpr double fcc = 0.85 * fc;
constexpr double eps_y = fy / Es;
constexpr double Ec = 3605000.0;

// A caller-owned bar list on the stack of the test.
struct bar_list {
    std::vector<bar_layout> nodes;
    explicit bar_list(std::vector<bar_layout> bars) : nodes(std::move(bars))
    {
        for (size_t i = 0; i + 1 < nodes.size(); ++i)
            nodes[i].next = &nodes[i + 1];
        if (!nodes.empty())
            nodes.back().next = nullptr;
    }
    bar_layout* head() { return nodes.empty() ? nullptr : &nodes[0]; }
};

bar_layout bar(double x, double y, double area) { return {x, y, area, 1.0, 0.0, nullptr}; }

conc_section_data section(double b, double h, bar_layout* bars, double P = 0.0, double Mx = 1e6)
{
    conc_section_data s{};
    s.width = b;
    s.depth = h;
    s.fc = fc;
    s.Ec = Ec;
    s.beta1 = beta1;
    s.fy = fy;
    s.Es = Es;
    s.P = P;
    s.Mx = Mx;
    s.bars = bars;
    return s;
}

class section_capacity : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_code_ = global_params.fnd_concrete_code;
        saved_kind_ = stress_block_kind;
        saved_block_ = global_params.fnd_stress_block;
        global_params.fnd_concrete_code = 1;  // ACI 318-99
        stress_block_kind = 250;
        global_params.fnd_stress_block = 1;
    }
    void TearDown() override
    {
        global_params.fnd_concrete_code = saved_code_;
        stress_block_kind = saved_kind_;
        global_params.fnd_stress_block = saved_block_;
    }
    product_variant_guard variant_{3};
    int32_t saved_code_ = 0;
    int32_t saved_kind_ = 0;
    int32_t saved_block_ = 0;
};

// Singly reinforced 12 x 24, As = 3.0 at d = 21.5:
// a = As fy / (0.85 f'c b) = 4.4118, Mn = As fy (d - a/2) = 3,472,941 lb-in,
// c = a / beta1, eps_t = 0.003 (d - c) / c (tension-controlled, returned negative).
TEST_F(section_capacity, singly_reinforced_pure_bending_by_code_and_face)
{
    const double As = 3.0, d = 21.5, b = 12.0, h = 24.0;
    const double a = As * fy / (fcc * b);
    const double Mn = As * fy * (d - a / 2.0);
    const double c = a / beta1;
    const double eps_t = -0.003 * (d - c) / c;
    ASSERT_GT(-eps_t, 0.005);

    struct row {
        int32_t code;
        int32_t sense;
        double bar_y;
        double moment;
    } rows[] = {
        {1, 1, h - d, Mn},    // ACI: rectangular layers
        {16, -1, d, Mn},      // bars at the top, bottom face compressed
        {4, 1, h - d, Mn},    // BS 8110 goes to the general integrator
        {11, 1, h - d, 0.0},  // no code: zeros
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        global_params.fnd_concrete_code = r.code;
        bar_list bars({bar(6.0, r.bar_y, As)});
        double M = -1.0, strain = 1.0;
        int32_t status = -1;
        conc_section_capacity(fy, fc, b, h, 0.0, 0.0, Ec, beta1, bars.head(), r.sense, &M, &status,
                              &strain);
        EXPECT_NEAR(M, r.moment, 1.0);
        if (r.code != 11) {
            EXPECT_EQ(status, 0);
            EXPECT_NEAR(strain, eps_t, 1e-7);
        }
    }

    // Bending over the width: width 24 acts as the depth, the bars' x as their depth coordinate.
    global_params.fnd_concrete_code = 1;
    bar_list bars({bar(h - d, 6.0, As)});
    conc_section_data s = section(h, b, bars.head(), 0.0, 0.5);
    s.My = 20000.0;
    conc_capacity_result result{-1, 0.0, 0.0, 0.0, 0.0};
    double strain = 0.0;
    stress_block_integrate(s, &result, &strain, 0);
    EXPECT_EQ(result.status, 0);
    EXPECT_NEAR(result.M, Mn, 1.0);
}

// Doubly reinforced 12 x 24: As = 4.0 at d = 21.5, A's = 0.88 at d' = 2.5 inside the block and
// not yielded. Equilibrium 0.85 f'c b beta1 c + A's (Es 0.003 (c - d')/c - 0.85 f'c) = As fy gives
// 0.85 f'c b beta1 c^2 + (87000 A's - 0.85 f'c A's - As fy) c - 87000 A's d' = 0;
// Mn = Cc (d - a/2) + Cs (d - d').
TEST_F(section_capacity, doubly_reinforced_with_elastic_compression_steel)
{
    const double b = 12.0, h = 24.0, d = 21.5, dp = 2.5, As = 4.0, Asp = 0.88;
    const double k = Es * 0.003;
    const double A = fcc * b * beta1;
    const double B = k * Asp - fcc * Asp - As * fy;
    const double C = -k * Asp * dp;
    const double c = (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
    const double a = beta1 * c;
    const double fsp = k * (c - dp) / c;
    ASSERT_LT(fsp, fy);
    ASSERT_GT(0.003 * (d - c) / c, eps_y);
    ASSERT_GT(a, dp);
    const double Mn = fcc * b * a * (d - a / 2.0) + Asp * (fsp - fcc) * (d - dp);

    bar_list bars({bar(6.0, h - d, As), bar(6.0, h - dp, Asp)});
    double M = 0.0, strain = 0.0;
    int32_t status = -1;
    conc_section_capacity(fy, fc, b, h, 0.0, 0.0, Ec, beta1, bars.head(), 1, &M, &status, &strain);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(M, Mn, 1.0);
    EXPECT_NEAR(strain, -0.003 * (d - c) / c, 1e-7);
}

// Symmetric column 16 x 20, 3.0 in^2 at 2.5 and at 17.5, d = 17.5, d' = 2.5. At a neutral axis
// depth c with both layers yielded: P = 0.85 f'c b a + A's (fy - 0.85 f'c) - As fy,
// M (about mid-depth) = Cc (h/2 - a/2) + Cs (h/2 - d') + As fy (d - h/2).
struct column_fixture {
    static constexpr double b = 16.0, h = 20.0, d = 17.5, dp = 2.5, As = 3.0;
    static double P(double c) { return fcc * b * beta1 * c + As * (fy - fcc) - As * fy; }
    static double M(double c)
    {
        const double a = beta1 * c;
        return fcc * b * a * (h / 2 - a / 2) + As * (fy - fcc) * (h / 2 - dp) + As * fy * (d - h / 2);
    }
    bar_list bars{{bar(8.0, h - d, As), bar(8.0, h - dp, As)}};
};

// Balanced point: c_b = d eps_cu / (eps_cu + eps_y), with the compression layer yielded.
TEST_F(section_capacity, balanced_point_of_symmetric_column)
{
    column_fixture col;
    const double cb = col.d * 0.003 / (0.003 + eps_y);
    ASSERT_GT(0.003 * (cb - col.dp) / cb, eps_y);
    double P = 0.0, M = 0.0, na = 0.0;
    section_balanced_point(section(col.b, col.h, col.bars.head()), &P, &M, &na);
    EXPECT_NEAR(na, col.h - cb, 1e-9);
    EXPECT_NEAR(P, col.P(cb), 1e-6);
    EXPECT_NEAR(M, col.M(cb), 1e-6);
}

// Moment at an axial load: at c = 9 (between pure bending and balanced, both layers yielded,
// eps_t = 0.003 (d - c)/c), at the balanced load itself, and at the pure tension load -As,tot fy
// where the straight line to (-T, 0) gives M = 0.
TEST_F(section_capacity, moment_at_axial_load)
{
    column_fixture col;
    const double cb = col.d * 0.003 / (0.003 + eps_y);
    const double T = 2.0 * col.As * fy;
    ASSERT_GT(0.003 * (9.0 - col.dp) / 9.0, eps_y);
    struct row {
        double P, M, strain;
    } rows[] = {
        {col.P(9.0), col.M(9.0), -0.003 * (col.d - 9.0) / 9.0},
        {col.P(cb), col.M(cb), -eps_y},
        {-T, 0.0, 1.0},  // strain not checked
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.P);
        double M = -1.0, strain = 0.0;
        section_moment_at_axial_load(section(col.b, col.h, col.bars.head(), r.P), &M, &strain);
        EXPECT_NEAR(M, r.M, 1e-6 * std::fabs(r.M) + 1e-3);
        if (r.strain < 0.5) {
            EXPECT_NEAR(strain, r.strain, 1e-9);
        }
    }
}

// A target tension beyond the descent: the descent starts where the top layer yields,
// z0 = (d' 0.003 / (eps_y + 0.003) - d) (eps_y + 0.003) / (d' eps_y) = -15.7, and steps z (the
// lowest bar's strain in units of eps_y) down by 1 until P <= -0.9 T. With both layers yielded in
// tension P = Cc - T, Cc = 0.85 f'c b beta1 c, c = d 0.003 / (0.003 - z eps_y): z = -30.7 gives
// c = 0.790, P = -0.8986 T, so the descent ends at z = -31.7, c = 0.7655, P = -0.9017 T. The
// answer lies on the line from there to (-T, 0): M = (T + P') (h/2 - beta1 c / 2) (the bar
// couples cancel on the symmetric section), with the strain of that last state,
// 0.003 (c - d) / c = -0.06559. A limit of 0.89 T or 0.91 T ends at z = -28.7 or -35.7.
TEST_F(section_capacity, descent_towards_tension_ends_at_nine_tenths_of_the_bar_tension)
{
    column_fixture col;
    const double T = 2.0 * col.As * fy;
    const double c = col.d * 0.003 / (0.003 + 31.7 * eps_y);
    ASSERT_NEAR(c, 0.7655, 1e-4);
    ASSERT_LT(0.003 * (c - col.dp) / c, -eps_y);  // the top layer yields in tension too
    ASSERT_LT(fcc * col.b * beta1 * c - T, -0.9 * T);
    const double c_before = col.d * 0.003 / (0.003 + 30.7 * eps_y);
    ASSERT_GT(fcc * col.b * beta1 * c_before - T, -0.9 * T);
    for (double share : {0.95, 0.99}) {
        SCOPED_TRACE(share);
        const double P = -share * T;
        double M = -1.0, strain = 0.0;
        section_moment_at_axial_load(section(col.b, col.h, col.bars.head(), P), &M, &strain);
        EXPECT_NEAR(M, (T + P) * (col.h / 2 - beta1 * c / 2), 1e-6 * (T + P));
        EXPECT_NEAR(strain, 0.003 * (c - col.d) / c, 1e-9);
    }
}

// A column load on the eccentricity ray: with P = P(9) and Mx = M(9) the integrators of both code
// families return the state at c = 9 (e = M/P to 0.0001 in); a negative moment mirrors the section,
// which is symmetric, so the same state comes back.
TEST_F(section_capacity, integrators_follow_the_load_eccentricity)
{
    column_fixture col;
    for (int32_t code : {1, 4}) {
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE(code * sign);
            global_params.fnd_concrete_code = code;
            conc_capacity_result result{-1, 0.0, 0.0, 0.0, 0.0};
            double strain = 0.0;
            stress_block_integrate(section(col.b, col.h, col.bars.head(), col.P(9.0), sign * col.M(9.0)),
                                   &result, &strain, 0);
            EXPECT_EQ(result.status, 0);
            EXPECT_NEAR(result.P, col.P(9.0), 1e-4 * col.P(9.0));
            EXPECT_NEAR(result.M, col.M(9.0), 1e-4 * col.M(9.0));
            EXPECT_NEAR(result.neutral_axis, col.h - 9.0, 1e-3);
            EXPECT_EQ(result.second_intercept, 1e10);
        }
    }
}

// Plain concrete (no bars) under P: the block carries it all, a = P / (0.85 f'c b),
// M = P (h/2 - a/2).
TEST_F(section_capacity, plain_section_moment_at_axial_load)
{
    const double b = 16.0, h = 20.0, P = 400000.0;
    const double a = P / (fcc * b);
    double M = 0.0, strain = 1.0;
    section_moment_at_axial_load(section(b, h, nullptr, P), &M, &strain);
    EXPECT_NEAR(M, P * (h / 2 - a / 2), 1e-3);
    EXPECT_EQ(strain, 0.0);
}

// Round section, D = 20, eight 0.79 in^2 bars on a 7.5 in radius: the pure-bending state found by
// hand with 20,000 horizontal strips of width 2 sqrt(r^2 - y^2) in the block y > r - beta1 c, the
// bars by strain compatibility (concrete inside the block deducted), c by bisection on sum F = 0.
TEST_F(section_capacity, circular_section_matches_strip_integration)
{
    const double r = 10.0, rb = 7.5, Ab = 0.79;
    std::vector<bar_layout> nodes;
    for (int k = 0; k < 8; ++k)
        nodes.push_back(bar(rb * std::cos(k * M_PI / 4), rb * std::sin(k * M_PI / 4), Ab));
    bar_list bars(nodes);

    auto state = [&](double c, double& M) {
        const double a = beta1 * c;
        double P = 0.0;
        M = 0.0;
        const int n = 20000;
        const double y0 = std::max(r - a, -r);
        const double dy = (r - y0) / n;
        for (int i = 0; i < n; ++i) {
            const double y = y0 + (i + 0.5) * dy;
            const double f = fcc * 2.0 * std::sqrt(r * r - y * y) * dy;
            P += f;
            M += f * y;
        }
        for (const bar_layout& bb : bars.nodes) {
            const double diff = bb.y - (r - c);
            double f = Ab * std::clamp(Es * 0.003 * diff / c, -fy, fy);
            if (diff > 0 && bb.y >= r - a)
                f -= fcc * Ab;
            P += f;
            M += f * bb.y;
        }
        return P;
    };
    double lo = 0.1, hi = 20.0, M = 0.0;
    for (int i = 0; i < 60; ++i) {
        const double c = (lo + hi) / 2;
        (state(c, M) > 0 ? hi : lo) = c;
    }
    state((lo + hi) / 2, M);

    stress_block_kind = 251;
    double Mn = 0.0, strain = 0.0;
    int32_t status = -1;
    conc_section_capacity(fy, fc, 0.0, 2 * r, 0.0, 0.0, Ec, beta1, bars.head(), 1, &Mn, &status,
                          &strain);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(Mn, M, 1e-4 * M);
    EXPECT_NEAR(bars.nodes[6].stress, -fy * Ab, 1e-6);  // the bottom bar's force is written back

    // An eccentric load: the state at c = 12 by strips, given as P and Mx, comes back.
    const double P12 = state(12.0, M);
    conc_capacity_result result{-1, 0.0, 0.0, 0.0, 0.0};
    stress_block_integrate(section(0.0, 2 * r, bars.head(), P12, M), &result, &strain, 0);
    EXPECT_EQ(result.status, 0);
    EXPECT_NEAR(result.P, P12, 1e-4 * P12);
    EXPECT_NEAR(result.M, M, 1e-4 * M);
}

// T-section, flange at the top, As at d = 21.5.
// Block in the flange (a <= hf): Mn = As fy (d - a/2) with a = As fy / (0.85 f'c bf), the same as a
// rectangle of the flange width. Block in the web: Cf = 0.85 f'c (bf - bw) hf,
// a = (As fy - Cf) / (0.85 f'c bw), Mn = Cf (d - hf/2) + 0.85 f'c bw a (d - a/2).
TEST_F(section_capacity, t_section_by_flange_and_web_block)
{
    const double h = 24.0, d = 21.5, bw = 12.0;
    struct row {
        double bf, hf, As;
    } rows[] = {{48.0, 4.0, 3.0}, {30.0, 3.0, 8.0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.As);
        double a = r.As * fy / (fcc * r.bf);
        double Mn = r.As * fy * (d - a / 2);
        const bool in_flange = a <= r.hf;
        if (!in_flange) {
            const double Cf = fcc * (r.bf - bw) * r.hf;
            a = (r.As * fy - Cf) / (fcc * bw);
            Mn = Cf * (d - r.hf / 2) + fcc * bw * a * (d - a / 2);
            ASSERT_GT(a, r.hf);
        }
        bar_list bars({bar(6.0, h - d, r.As)});
        double M = 0.0, strain = 0.0;
        int32_t status = -1;
        stress_block_kind = 253;
        conc_section_capacity(fy, fc, bw, h, r.bf, r.hf, Ec, beta1, bars.head(), 1, &M, &status,
                              &strain);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(M, Mn, 1e-6 * Mn);
        if (in_flange) {
            stress_block_kind = 250;
            double Mrect = 0.0;
            conc_section_capacity(fy, fc, r.bf, h, 0.0, 0.0, Ec, beta1, bars.head(), 1, &Mrect,
                                  &status, &strain);
            EXPECT_NEAR(M, Mrect, 1e-6 * Mn);
        }
    }
}

// The residual's derivative with respect to the neutral axis against a central difference, for
// both blocks of the rectangle and both residual kinds of the circle; mode 22043 leaves P and M.
TEST_F(section_capacity, residual_derivative_matches_finite_difference)
{
    column_fixture col;
    const double load_e = 14.0;
    struct row {
        int32_t kind;       // 250 rectangle, 251 circle
        int32_t block;      // global_params.fnd_stress_block
        int32_t residual;   // circle's residual kind
        double na;
    } rows[] = {
        {250, 1, 5, 12.0}, {250, 1, 5, 4.0},  {250, 2, 5, 12.0}, {250, 2, 5, 4.0},
        {250, 2, 5, -1.3}, {250, 2, 5, -30.0}, {251, 1, 5, 3.0},  {251, 1, 3, -4.0},
    };
    std::vector<bar_layout> round;
    for (int k = 0; k < 8; ++k)
        round.push_back(bar(7.5 * std::cos(k * M_PI / 4 + 0.1), 7.5 * std::sin(k * M_PI / 4 + 0.1), 0.79));
    bar_list circle(round);
    for (const row& r : rows) {
        SCOPED_TRACE(r.na);
        global_params.fnd_stress_block = r.block;
        conc_section_data s = r.kind == 250 ? section(col.b, col.h, col.bars.head())
                                            : section(0.0, 20.0, circle.head());
        bar_state_row bars[bar_state_capacity];
        const int32_t count = load_bar_state_rows(s, bars);
        for (int32_t i = 0; i < count; ++i)
            bars[i].values[7] = bars[i].values[1] - load_e;
        auto residual = [&](double na, double* derivative) {
            double P = 123.0, M = 456.0, res = 0.0, strain = 0.0;
            if (r.kind == 250)
                rect_section_forces(s, load_e, na, capacity_mode_newton, count, bars, &P, &M, &res,
                                    derivative, &strain);
            else
                circ_section_forces(s, load_e, na, capacity_mode_newton, r.residual, count, bars,
                                    &P, &M, &res, derivative, &strain);
            EXPECT_EQ(P, 123.0);
            EXPECT_EQ(M, 456.0);
            return res;
        };
        double derivative = 0.0, unused = 0.0;
        residual(r.na, &derivative);
        const double step = 1e-5;
        const double fd = (residual(r.na + step, &unused) - residual(r.na - step, &unused)) / (2 * step);
        EXPECT_NEAR(derivative, fd, 1e-6 * std::fabs(fd) + 1e-3);
    }
}

// Concrete alone (no bars), 16 x 20, eps0 = 1.7 f'c / Ec, q = c eps0 / 0.003:
// parabolic, na >= 0: F = 0.85 f'c b (c - q/3), parabola centroid 5q/8 above the axis, the rest
// between q and c; whole section beyond eps0: F = 0.85 f'c b h, M = 0; the partly inside case is
// continuous with both; rectangular block below the bottom face: capped, F = 0.85 f'c b h.
TEST_F(section_capacity, concrete_block_forces)
{
    const double b = 16.0, h = 20.0;
    const conc_section_data s = section(b, h, nullptr);
    const double eps0 = 1.7 * fc / Ec;
    auto state = [&](double na, double& M) {
        double P = 0.0, res = 0.0, der = 0.0, strain = 0.0;
        rect_section_forces(s, 0.0, na, capacity_mode_state, 0, nullptr, &P, &M, &res, &der, &strain);
        return P;
    };
    double M = 0.0;
    global_params.fnd_stress_block = 2;
    {
        const double na = 6.0, c = h - na, q = c * eps0 / 0.003;
        const double Fp = fcc * b * 2 * q / 3, Fc = fcc * b * (c - q);
        EXPECT_NEAR(state(na, M), fcc * b * (c - q / 3), 1e-6);
        EXPECT_NEAR(M, Fp * (na + 5 * q / 8 - h / 2) + Fc * (na + (q + c) / 2 - h / 2), 1e-4);
    }
    double M_below = 0.0, M_above = 0.0;
    EXPECT_NEAR(state(-1e-9, M_below), state(1e-9, M_above), 1e-3);
    EXPECT_NEAR(M_below, M_above, 1e-2);
    // Partly inside: less than the full force, centroid above mid-depth.
    const double P_part = state(-2.0, M);
    EXPECT_LT(P_part, fcc * b * h);
    EXPECT_GT(M, 0.0);
    // Whole section beyond eps0: na + q < 0 with q = (h - na) eps0 / 0.003.
    const double na_full = -h * eps0 / (0.003 - eps0) - 1.0;
    EXPECT_NEAR(state(na_full, M), fcc * b * h, 1e-6);
    EXPECT_NEAR(M, 0.0, 1e-6);
    global_params.fnd_stress_block = 1;
    EXPECT_NEAR(state(-5.0, M), fcc * b * h, 1e-6);  // a = 0.85 x 25 > h
    EXPECT_NEAR(M, 0.0, 1e-6);
}

// A bar on the neutral axis has no force and gives strain 0; a compressed bar below the
// rectangular block keeps fy A; the whole circle in compression gives pi r^2 0.85 f'c at the centre.
TEST_F(section_capacity, bar_states_and_whole_circle)
{
    bar_list bars({bar(8.0, 10.0, 1.0), bar(8.0, 11.0, 1.0)});
    const conc_section_data s = section(16.0, 20.0, bars.head());
    bar_state_row rows[bar_state_capacity];
    const int32_t count = load_bar_state_rows(s, rows);
    double P = 0, M = 0, res = 0, der = 0, strain = 1.0;
    // na = 10: c = 10, a = 8.5, J = eps_y c / 0.003 = 6.9 > 1: the second bar is elastic.
    rect_section_forces(s, 0.0, 10.0, capacity_mode_state, count, rows, &P, &M, &res, &der, &strain);
    EXPECT_EQ(rows[0].values[4], 0.0);
    EXPECT_EQ(strain, 0.0);
    EXPECT_NEAR(rows[1].values[4], Es * 0.003 * 1.0 / 10.0, 1e-6);  // below the block: no deduction
    // na = -40: everything yielded in compression, block capped, bars inside it.
    rect_section_forces(s, 0.0, -40.0, capacity_mode_state, count, rows, &P, &M, &res, &der, &strain);
    EXPECT_NEAR(rows[1].values[4], fy - fcc, 1e-9);

    const conc_section_data round = section(0.0, 20.0, nullptr);
    circ_section_forces(round, 0.0, -30.0, capacity_mode_state, 5, 0, rows, &P, &M, &res, &der, &strain);
    EXPECT_NEAR(P, M_PI * 100.0 * fcc, 1e-6);
    EXPECT_NEAR(M, 0.0, 1e-6);
}

// More than 800 bars: the integrators report status 9, the column front ends write nothing.
TEST_F(section_capacity, more_than_800_bars)
{
    std::vector<bar_layout> many(801, bar(6.0, 2.5, 0.01));
    bar_list bars(many);
    for (int32_t kind : {250, 251, 253}) {
        SCOPED_TRACE(kind);
        stress_block_kind = kind;
        conc_section_data s = section(12.0, 24.0, bars.head());
        s.flange_width = 24.0;
        s.flange_thickness = 4.0;
        conc_capacity_result result{};
        double strain = 0.0;
        stress_block_integrate(s, &result, &strain, 0);
        EXPECT_EQ(result.status, 9);
        double P = 7.0, M = 7.0, na = 7.0;
        section_balanced_point(s, &P, &M, &na);
        section_moment_at_axial_load(s, &M, &strain);
        EXPECT_EQ(P, 7.0);
        EXPECT_EQ(M, 7.0);
        EXPECT_EQ(na, 7.0);
    }
    bars.nodes.pop_back();
    bars.nodes.back().next = nullptr;
    stress_block_kind = 250;
    conc_capacity_result result{};
    double strain = 0.0;
    stress_block_integrate(section(12.0, 24.0, bars.head()), &result, &strain, 0);
    EXPECT_EQ(result.status, 0);
}

}  // namespace
