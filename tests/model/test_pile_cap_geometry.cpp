// Pile positions, outline and sizes of placed pile caps, against the definitions by hand.
#include "tests/support/program/fnd_state.h"

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double tol = 1e-9;

struct placed_cap {
    int32_t corners = -1, piles = -1;
    double lz = -1, lx = -1, tip = -1, back = -1;
    double cz[45] = {}, cx[45] = {}, pz[45] = {}, px[45] = {};
};

class PileCapGeometry : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
    }
    void TearDown() override
    {
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    // Pile 0 of `diameter`; cap 0 of `pattern` with spacing factor `factor` and edge distance e.
    void define(int32_t pattern, double diameter, double factor, double e)
    {
        define_pile_cap(pattern, diameter, factor, e);
    }
    // Point at plan (X, Z) carrying support row 0 at `angle` degrees; returns the point number.
    int32_t place(double x, double z, double angle)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        ++fnd_point_count;
        fnd_point_support_count = 1;
        init_point_support(&fnd_point_supports[0]);
        fnd_point_supports[0].point = fnd_point_count;
        fnd_point_supports[0].angle = angle;
        return fnd_point_count;
    }
    static placed_cap geometry(int32_t point, int32_t rounding = 0)
    {
        placed_cap c;
        pile_cap_geometry(0, point, 0, c.cz, c.cx, &c.lz, &c.lx, &c.tip, &c.back, &c.corners, c.pz,
                          c.px, &c.piles, rounding);
        return c;
    }
};

// (X, Z) pairs in order.
void expect_points(const double* xs, const double* zs, int32_t count,
                   const std::vector<std::pair<double, double>>& want, double within)
{
    ASSERT_EQ((size_t)count, want.size());
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_NEAR(xs[i], want[i].first, within) << "X of " << i;
        EXPECT_NEAR(zs[i], want[i].second, within) << "Z of " << i;
    }
}

// Four piles of 12 in at factor 3: s = 36 in, edge 15 in, so the cap is 36 + 2 x 15 = 66 in
// square. At angle 0 local x runs along +X and local z along -Z; the point is (X 50, Z 100).
TEST_F(PileCapGeometry, FourPileCapAroundItsPoint)
{
    define(2, 12, 3, 15);
    const placed_cap c = geometry(place(50, 100, 0));
    EXPECT_EQ(c.piles, 4);
    EXPECT_EQ(c.corners, 4);
    EXPECT_NEAR(c.lz, 66, tol);
    EXPECT_NEAR(c.lx, 66, tol);
    EXPECT_EQ(c.tip, 0);
    EXPECT_EQ(c.back, 0);
    // Local (u, w) = (+-18, +-18) by decreasing u, then w: X = 50 + u, Z = 100 - w.
    expect_points(c.px, c.pz, c.piles, {{68, 82}, {68, 118}, {32, 82}, {32, 118}}, tol);
    // Corners (+33, -33), (-33, -33), (-33, +33), (+33, +33) in (u, w).
    expect_points(c.cx, c.cz, c.corners, {{83, 133}, {17, 133}, {17, 67}, {83, 67}}, tol);

    // Plan lengths in feet: the same cap at (X 5 ft, Z 10 ft), its sizes still in inches.
    length_unit_factor = 12;
    const placed_cap f = geometry(1);
    EXPECT_NEAR(f.lz, 66, tol);
    EXPECT_NEAR(f.lx, 66, tol);
    fnd_points[0].x = 5, fnd_points[0].z = 10;
    const placed_cap g = geometry(1);
    expect_points(g.px, g.pz, g.piles, {{6.5, 8.5}, {6.5, 11.5}, {3.5, 8.5}, {3.5, 11.5}}, tol);
    expect_points(g.cx, g.cz, g.corners, {{7.75, 12.75}, {2.25, 12.75}, {2.25, 7.25}, {7.75, 7.25}},
                  tol);
}

TEST_F(PileCapGeometry, TwoAndThreePileCapsByHand)
{
    // s = 10, e = 1 at the origin, angle 0.
    const int32_t p = place(0, 0, 0);
    define(0, 10, 1, 1);
    placed_cap c = geometry(p);
    expect_points(c.px, c.pz, c.piles, {{0, -5}, {0, 5}}, tol);
    expect_points(c.cx, c.cz, c.corners, {{1, 6}, {-1, 6}, {-1, -6}, {1, -6}}, tol);
    EXPECT_NEAR(c.lz, 12, tol);
    EXPECT_NEAR(c.lx, 2, tol);

    // Tip pile s / sqrt 3 ahead, back piles s / (2 sqrt 3) behind; sides e outside the pile
    // lines, corners cut square to them: tip cut 2e / sqrt 3, back cuts e (3 - sqrt 3).
    define(1, 10, 1, 1);
    c = geometry(p);
    EXPECT_EQ(c.corners, 6);
    expect_points(c.px, c.pz, c.piles, {{5.773503, 0}, {-2.886751, -5}, {-2.886751, 5}}, 1e-6);
    expect_points(c.cx, c.cz, c.corners,
                  {{-3.886751, 6}, {-3.886751, -6}, {-2.618802, -6}, {6.773503, -0.577350},
                   {6.773503, 0.577350}, {-2.618802, 6}},
                  1e-6);
    EXPECT_NEAR(c.tip, 1.154701, 1e-6);
    EXPECT_NEAR(c.back, 1.267949, 1e-6);
    EXPECT_NEAR(c.lx, 10 * std::sqrt(3.0) / 2 + 2, tol);
    EXPECT_NEAR(c.lz, 12, tol);
}

// Every pattern: index + 2 piles centred on the point, neighbours exactly s apart, by decreasing
// local x then local z, and sizes as the pattern's extent plus 2e (s = 10, e = 2, h = sqrt3 / 2).
TEST_F(PileCapGeometry, EveryPatternHasItsPilesAndSizes)
{
    const double s = 10, e = 2, h = std::sqrt(3.0) / 2;
    const double extents[13][2] = {  // Lx, Lz in spacings
        {0, 1}, {h, 1}, {1, 1}, {std::sqrt(2.0), std::sqrt(2.0)}, {1, 2}, {2 * h, 2}, {2 * h, 2},
        {2, 2}, {2 * h, 3}, {2 * h, 3}, {2, 3}, {2, 4 * h}, {1 + 2 * h, 3}};
    const int32_t p = place(0, 0, 0);
    for (int32_t pattern = 0; pattern < 13; ++pattern) {
        SCOPED_TRACE(pattern);
        define(pattern, s, 1, e);
        const placed_cap c = geometry(p);
        ASSERT_EQ(c.piles, pattern + 2);
        EXPECT_EQ(c.corners, pattern == 1 ? 6 : 4);
        EXPECT_NEAR(c.lx, extents[pattern][0] * s + 2 * e, 1e-9);
        EXPECT_NEAR(c.lz, extents[pattern][1] * s + 2 * e, 1e-9);
        double sum_x = 0, sum_z = 0, nearest = 1e9;
        for (int32_t i = 0; i < c.piles; ++i) {
            sum_x += c.px[i], sum_z += c.pz[i];
            for (int32_t j = i + 1; j < c.piles; ++j)
                nearest = std::fmin(nearest, std::hypot(c.px[i] - c.px[j], c.pz[i] - c.pz[j]));
            if (i > 0) {  // u = X, w = -Z at angle 0
                const bool falls = c.px[i] < c.px[i - 1] - 1e-9;
                const bool same_u_falls_w = std::fabs(c.px[i] - c.px[i - 1]) < 1e-9 &&
                                            c.pz[i] > c.pz[i - 1];
                EXPECT_TRUE(falls || same_u_falls_w) << "pile " << i;
            }
        }
        EXPECT_NEAR(sum_x / c.piles, 0, 1e-9);
        EXPECT_NEAR(sum_z / c.piles, 0, 1e-9);
        EXPECT_NEAR(nearest, s, 1e-9);
    }
}

TEST_F(PileCapGeometry, LayoutTurnsRigidlyWithTheSupportAngle)
{
    // 4 piles, s = 10, e = 1; first pile at local (5, 5), first corner at (6, -6).
    define(2, 10, 1, 1);
    const int32_t p = place(0, 0, 0);
    double ax[3], ay[3], az[3];
    struct {
        double angle;
        double pile_x, pile_z, corner_x, corner_z;  // X = u cos a + w sin a, Z = u sin a - w cos a
    } cases[] = {
        {0.005, 5, -5, 6, 6},  // within 0.01 degree: the exact unturned frame
        {90, 5, 5, -6, 6},
        {30, 5 * (std::sqrt(3.0) / 2 + 0.5), 5 * (0.5 - std::sqrt(3.0) / 2),
         6 * (std::sqrt(3.0) / 2 - 0.5), 6 * (0.5 + std::sqrt(3.0) / 2)},
        {-60, 5 * (0.5 - std::sqrt(3.0) / 2), -5 * (std::sqrt(3.0) / 2 + 0.5),
         6 * (0.5 + std::sqrt(3.0) / 2), 6 * (0.5 - std::sqrt(3.0) / 2)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.angle);
        fnd_point_supports[0].angle = k.angle;
        const placed_cap c = geometry(p);
        EXPECT_NEAR(c.px[0], k.pile_x, 1e-9);
        EXPECT_NEAR(c.pz[0], k.pile_z, 1e-9);
        EXPECT_NEAR(c.cx[0], k.corner_x, 1e-9);
        EXPECT_NEAR(c.cz[0], k.corner_z, 1e-9);
        EXPECT_NEAR(c.lx, 12, 1e-9);
        EXPECT_NEAR(c.lz, 12, 1e-9);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_NEAR(std::hypot(c.px[i], c.pz[i]), 5 * std::sqrt(2.0), 1e-9);
    }
    fnd_point_supports[0].angle = 0.005;
    support_local_axes(0, ax, ay, az);
    EXPECT_EQ(ax[0], 1.0);
    EXPECT_EQ(ax[2], 0.0);
    EXPECT_EQ(az[0], 0.0);
    EXPECT_EQ(az[2], -1.0);
    EXPECT_EQ(ay[1], -1.0);
    fnd_point_supports[0].angle = 0.02;
    support_local_axes(0, ax, ay, az);
    EXPECT_NE(ax[2], 0.0);
    EXPECT_NEAR(ax[2], std::sin(0.02 * M_PI / 180), 1e-15);
    EXPECT_NEAR(az[0], ax[2], 1e-15);
}

TEST_F(PileCapGeometry, SizesRoundToWholeInchesOnlyWhenAsked)
{
    // Two piles at factor 1 and no edge: Lz = s. A fraction up to 0.1 drops, a larger one rounds up.
    const double cases[][2] = {{60.05, 60}, {60.12, 61}, {59.8, 60}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k[0]);
        define(0, k[0], 1, 0);
        EXPECT_NEAR(geometry(1, 0).lz, k[0], 1e-9);
        EXPECT_EQ(geometry(1, 1).lz, k[1]);
    }
}

TEST_F(PileCapGeometry, CountsAndSizesWithoutArraysAndOddDefinitions)
{
    define(1, 10, 1, 1);
    int32_t corners = -1, piles = -1;
    double lz = -1, lx = -1, tip = -1, back = -1;
    // Sizes only, as the sheets ask: no point, no support, no arrays.
    pile_cap_geometry(0, 1, 0, nullptr, nullptr, &lz, &lx, &tip, &back, &corners, nullptr,
                      nullptr, &piles, 0);
    EXPECT_EQ(corners, 6);
    EXPECT_EQ(piles, 3);
    EXPECT_NEAR(lz, 12, 1e-9);
    EXPECT_NEAR(tip, 2 / std::sqrt(3.0), 1e-9);

    // A pile without a diameter puts every pile on the point; the cap is 2e square round it.
    define(2, 0, 3, 4);
    const placed_cap z = geometry(place(7, 9, 0));
    for (int32_t i = 0; i < z.piles; ++i) {
        EXPECT_EQ(z.px[i], 7);
        EXPECT_EQ(z.pz[i], 9);
    }
    EXPECT_NEAR(z.lx, 8, 1e-9);
    expect_points(z.cx, z.cz, z.corners, {{11, 13}, {3, 13}, {3, 5}, {11, 5}}, 1e-9);

    // A stored pattern beyond the thirteen has no layout.
    define(13, 10, 1, 1);
    const placed_cap bad = geometry(1);
    EXPECT_EQ(bad.piles, 0);
    EXPECT_EQ(bad.corners, 0);
    EXPECT_EQ(bad.lz, 0);
}

}  // namespace

namespace {

// Rigid cap: a pile at local (u, w) takes -(P/n + u M2/Su - w M1/Sw).
TEST_F(PileCapGeometry, PileReactionsShareForceAndMomentByTheRigidCapRule)
{
    // Two piles 10 apart along Z at angle 0: local z runs along -Z, so w = -dZ and Sw = 50; the
    // moment about X (M1 = 50) moves 50 x w / 50 onto each pile.
    define(0, 10, 1, 1);
    const placed_cap two = geometry(place(0, 0, 0));
    double force[2] = {};
    pile_cap_pile_reactions(1, 0, 100, 50, 0, two.pz, two.px, two.piles, force);
    ASSERT_EQ(two.pz[0], -5);
    EXPECT_NEAR(force[0], -45, tol);
    EXPECT_NEAR(force[1], -55, tol);
    // Su = 0: a moment about Z changes nothing.
    pile_cap_pile_reactions(1, 0, 100, 0, 80, two.pz, two.px, two.piles, force);
    EXPECT_NEAR(force[0], -50, tol);
    EXPECT_NEAR(force[1], -50, tol);

    // Four piles of a 10 square turned 90 degrees at (3, 4): local x along +Z, local z along +X,
    // so M1 = Mz, M2 = Mx, u = dZ, w = dX; Su = Sw = 4 x 25 = 100.
    define(2, 10, 1, 1);
    fnd_point_count = 0;
    const placed_cap four = geometry(place(3, 4, 90));
    const double p = 200, mx = 30, mz = -70;
    double f[4] = {};
    pile_cap_pile_reactions(1, 0, p, mx, mz, four.pz, four.px, four.piles, f);
    double total = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const double u = four.pz[i] - 4, w = four.px[i] - 3;
        EXPECT_NEAR(f[i], -(p / 4 + u * mx / 100 - w * mz / 100), 1e-9) << i;
        total += f[i];
    }
    EXPECT_NEAR(total, -p, 1e-9);

    // All piles on the point: -P/n each whatever the moments.
    define(7, 0, 3, 2);
    fnd_point_count = 0;
    const placed_cap nine = geometry(place(1, 1, 30));
    double g[9] = {};
    pile_cap_pile_reactions(1, 0, 90, 40, 40, nine.pz, nine.px, nine.piles, g);
    for (double v : g)
        EXPECT_NEAR(v, -10, tol);
}

}  // namespace
