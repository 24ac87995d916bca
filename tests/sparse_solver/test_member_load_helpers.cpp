// End-condition codes and fixed-end actions against textbook beam formulas.
#include "sparse_solver/member_load_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EndConditionCode, EveryFlagCombination)
{
    struct row { int a, b, c, d, code; };
    const row rows[] = {
        {0, 0, 0, 0, 1},  {0, 0, 1, 0, 3},   {0, 0, 0, 1, 2},   {0, 0, 1, 1, 5},
        {1, 0, 0, 0, -3}, {1, 0, 0, 1, -7},  {0, 1, 0, 0, -2},  {0, 1, 1, 0, 7},
        {0, 1, 0, 1, 6},  {1, 1, 0, 0, -5},  {1, 1, 1, 1, -99}, {1, 0, 1, 0, -99},
        {0, 1, 1, 1, -99}, {1, 1, 0, 1, -99}, {2, 0, 0, 0, -99}, {0, 0, 0, -1, -99},
    };
    for (const row& r : rows) {
        int32_t code = 0;
        end_condition_code(r.a, r.b, r.c, r.d, &code);
        EXPECT_EQ(code, r.code) << r.a << r.b << r.c << r.d;
    }
}

TEST(EndConditionCode, ReleaseBitsSplitIntoPlanes)
{
    int32_t y = 0, z = 0;
    split_release_codes(1 << 11, &y, &z);  // J moment z
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 1);
    split_release_codes((1 << 4) | (1 << 10), &y, &z);  // both moments y: pinned-pinned in x-z
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 6);
    split_release_codes((1 << 1) | (1 << 5), &y, &z);  // I end free in x-y
    EXPECT_EQ(y, -5);
    EXPECT_EQ(z, 1);
    split_release_codes(0xFFF, &y, &z);
    EXPECT_EQ(y, -99);
    EXPECT_EQ(z, -99);
    split_release_codes(1 | (1 << 3) | (1 << 6) | (1 << 9), &y, &z);  // axial and torsion only
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 1);
}

TEST(PointLoadFixedEndActions, MidSpanFixedFixed)
{
    const double P = 10, L = 120;
    double v1, v2, m1, m2;
    point_load_fixed_end_actions(1, P, L / 2, L, &v1, &v2, &m1, &m2);
    EXPECT_NEAR(v1, P / 2, 1e-12);
    EXPECT_NEAR(v2, P / 2, 1e-12);
    EXPECT_NEAR(m1, P * L / 8, 1e-10);
    EXPECT_NEAR(m2, -P * L / 8, 1e-10);
}

TEST(PointLoadFixedEndActions, TextbookCasesOffCentre)
{
    // Load at a from the I end, b = L - a from the J end (x = b as the callers pass it).
    const double P = 7, L = 100, a = 30, b = 70;
    double v1, v2, m1, m2;
    point_load_fixed_end_actions(1, P, b, L, &v1, &v2, &m1, &m2);
    EXPECT_NEAR(m1, P * a * b * b / (L * L), 1e-10);
    EXPECT_NEAR(m2, -P * a * a * b / (L * L), 1e-10);
    EXPECT_NEAR(v1, P * b * b * (3 * a + b) / (L * L * L), 1e-12);
    EXPECT_NEAR(v2, P * a * a * (a + 3 * b) / (L * L * L), 1e-12);
    // Propped cantilever, fixed at I: M_I = P b (L^2 - b^2) / (2 L^2).
    point_load_fixed_end_actions(2, P, b, L, &v1, &v2, &m1, &m2);
    EXPECT_NEAR(m1, P * b * (L * L - b * b) / (2 * L * L), 1e-10);
    EXPECT_NEAR(v2, P * a * a * (3 * L - a) / (2 * L * L * L), 1e-12);
    EXPECT_EQ(m2, 0);
    // Cantilever fixed at I.
    point_load_fixed_end_actions(5, P, b, L, &v1, &v2, &m1, &m2);
    EXPECT_DOUBLE_EQ(v1, P);
    EXPECT_NEAR(m1, P * a, 1e-12);
    EXPECT_EQ(v2, 0);
    // Unsupported codes carry nothing.
    point_load_fixed_end_actions(-99, P, b, L, &v1, &v2, &m1, &m2);
    EXPECT_EQ(v1 + v2 + m1 + m2, 0);
}

TEST(PointLoadFixedEndActions, EveryCodeIsInEquilibrium)
{
    // Upward end forces balance P, and counter-clockwise end moments plus V2 L balance P a.
    const double P = 3, L = 50;
    for (int32_t code : {1, 2, 3, 4, 5, 6, 7})
        for (double x : {0.0, 5.0, 25.0, 41.0, 50.0}) {
            double v1, v2, m1, m2;
            point_load_fixed_end_actions(code, P, x, L, &v1, &v2, &m1, &m2);
            EXPECT_NEAR(v1 + v2, P, 1e-12) << code << " " << x;
            EXPECT_NEAR(m1 + m2 + v2 * L, P * (L - x), 1e-10) << code << " " << x;
        }
}

struct uniform_case {
    int32_t code;
    double v1, v2, m1, m2;  // multiples of wL and wL^2
};

TEST(TrapezoidFixedEndActions, UniformLoadOverTheSpan)
{
    const double w = 0.2, L = 144;
    const uniform_case cases[] = {
        {1, 0.5, 0.5, 1.0 / 12, -1.0 / 12},
        {2, 5.0 / 8, 3.0 / 8, 1.0 / 8, 0},
        {3, 1, 0, 1.0 / 3, 1.0 / 6},
        {5, 1, 0, 0.5, 0},
        {4, 1, 0, 0.5, 0},
        {6, 0.5, 0.5, 0, 0},
        {7, 1, 0, 0, 0.5},
    };
    for (const uniform_case& c : cases) {
        double a[4] = {0, 0, 0, 0};
        trapezoid_fixed_end_actions(c.code, L, w, w, 0, L, a);
        EXPECT_NEAR(a[0], c.v1 * w * L, 1e-9) << c.code;
        EXPECT_NEAR(a[1], c.v2 * w * L, 1e-9) << c.code;
        EXPECT_NEAR(a[2], c.m1 * w * L * L, 1e-7) << c.code;
        EXPECT_NEAR(a[3], c.m2 * w * L * L, 1e-7) << c.code;
    }
}

TEST(TrapezoidFixedEndActions, PartialAndTriangularLoadsFixedFixed)
{
    const double w = 1.5, L = 96;
    // Triangle rising from 0 at I to w at J: M_I = wL^2/30, M_J = -wL^2/20, V_I = 3wL/20.
    double a[4] = {0, 0, 0, 0};
    trapezoid_fixed_end_actions(1, L, 0, w, 0, L, a);
    EXPECT_NEAR(a[0], 3 * w * L / 20, 1e-9);
    EXPECT_NEAR(a[1], 7 * w * L / 20, 1e-9);
    EXPECT_NEAR(a[2], w * L * L / 30, 1e-8);
    EXPECT_NEAR(a[3], -w * L * L / 20, 1e-8);
    // Uniform over the I half: M_I = 11wL^2/192, M_J = -5wL^2/192, V_I = 13wL/32.
    double h[4] = {0, 0, 0, 0};
    trapezoid_fixed_end_actions(1, L, w, w, 0, L / 2, h);
    EXPECT_NEAR(h[0], 13 * w * L / 32, 1e-9);
    EXPECT_NEAR(h[1], 3 * w * L / 32, 1e-9);
    EXPECT_NEAR(h[2], 11 * w * L * L / 192, 1e-8);
    EXPECT_NEAR(h[3], -5 * w * L * L / 192, 1e-8);
    // The J half is its mirror: shears exchanged, moments exchanged and negated.
    double j[4] = {0, 0, 0, 0};
    trapezoid_fixed_end_actions(1, L, w, w, L / 2, L, j);
    EXPECT_NEAR(j[0], h[1], 1e-9);
    EXPECT_NEAR(j[2], -h[3], 1e-8);
    EXPECT_NEAR(j[3], -h[2], 1e-8);
}

TEST(TrapezoidFixedEndActions, LoadChangingSignEqualsItsTwoHalves)
{
    // +w at L/4 to -w at 3L/4 takes the split path; its two same-sign triangles give the same
    // actions, and by antisymmetry V1 = -V2 and M1 = M2.
    const double w = 2, L = 80;
    for (int32_t code : {1, 2, 6}) {
        double whole[4] = {0, 0, 0, 0}, halves[4] = {0, 0, 0, 0};
        trapezoid_fixed_end_actions(code, L, w, -w, L / 4, 3 * L / 4, whole);
        trapezoid_fixed_end_actions(code, L, w, 0, L / 4, L / 2, halves);
        trapezoid_fixed_end_actions(code, L, 0, -w, L / 2, 3 * L / 4, halves);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(whole[k], halves[k], 1e-8) << code << " " << k;
        if (code == 1) {
            EXPECT_NEAR(whole[0], -whole[1], 1e-9);
            EXPECT_NEAR(whole[2], whole[3], 1e-8);
        }
    }
}

TEST(TrapezoidFixedEndActions, AddsAndSkipsDegenerateInput)
{
    double a[4] = {1, 2, 3, 4};
    trapezoid_fixed_end_actions(1, 1e-8, 1, 1, 0, 1e-8, a);   // no span
    trapezoid_fixed_end_actions(1, 100, 1, 5, 40, 40, a);     // no extent
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(a[3], 4);
    trapezoid_fixed_end_actions(6, 100, 1, 1, 0, 100, a);      // adds 50 to each shear
    EXPECT_NEAR(a[0], 51, 1e-9);
    EXPECT_NEAR(a[1], 52, 1e-9);
}

}  // namespace
