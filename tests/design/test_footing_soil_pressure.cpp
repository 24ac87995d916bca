// Footing soil pressure and section forces against hand calculations. Units are any consistent
// set (feet and kips here); a is the dimension along x, b along z.
#include <gtest/gtest.h>

#include <cmath>

#include "design/footing_soil_pressure.h"

namespace {

struct pressure_case {
    const char* name;
    double a, b, p, e1, e2;
    int32_t contact;
    double q[4];  // corners 1 ... 4
};

// Hand values:
//  full contact:  q = P/(ab) (1 +- 6 e1/a +- 6 e2/b)
//  triangle:      q = 6P / (16uw + 4ab - 8(wa + ub))
//  one-way beyond the kern: q = 2P / (3 B (L/2 - e))
const pressure_case pressure_cases[] = {
    {"concentric", 10, 10, 100, 0, 0, contact_uniform, {1.0, 1.0, 1.0, 1.0}},
    {"one_way_inside_kern", 10, 10, 100, 1, 0, contact_full, {1.6, 1.6, 0.4, 0.4}},
    {"biaxial_inside_kern", 10, 8, 100, 1.0, 0.5, contact_full, {2.46875, 1.53125, 0.03125, 0.96875}},
    {"corner_triangle_square", 10, 10, 100, 3, 3, contact_triangle, {600.0 / 64.0, 0, 0, 0}},
    {"corner_triangle", 10, 8, 100, 3.0, 2.5, contact_triangle, {12.5, 0, 0, 0}},
    {"corner_triangle_mirrored", 10, 8, 100, -3.0, -2.5, contact_triangle, {0, 0, 12.5, 0}},
    {"one_way_along_a", 10, 8, 100, 3, 0, contact_trapezoid, {200.0 / 48.0, 200.0 / 48.0, 0, 0}},
    {"one_way_along_a_negative", 10, 8, 100, -3, 0, contact_trapezoid, {0, 0, 200.0 / 48.0, 200.0 / 48.0}},
    // 2P / (3 a (b/2 - e2)) = 200 / 30 on the side z = +b/2 (corners 1 and 4).
    {"one_way_along_b", 10, 8, 100, 0, 3, contact_trapezoid, {200.0 / 30.0, 0, 0, 200.0 / 30.0}},
};

TEST(biaxial_soil_pressure, corner_pressures_match_hand_values)
{
    for (const auto& c : pressure_cases) {
        SCOPED_TRACE(c.name);
        double q[4] = {-9, -9, -9, -9};
        int32_t contact = -9, failure = -9;
        biaxial_soil_pressure(c.a, c.b, c.p, c.e1, c.e2, &q[0], &q[1], &q[2], &q[3], &contact, &failure);
        EXPECT_EQ(contact, c.contact);
        EXPECT_EQ(failure, pressure_failure_none);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(q[i], c.q[i], 1e-9) << "corner " << i + 1;
    }
}

TEST(biaxial_soil_pressure, resultant_off_the_footing_fails)
{
    const double ecc[][2] = {{5.0, 0.0}, {-5.0, 0.0}, {0.0, 4.0}, {6.0, 3.9}};
    for (const auto& e : ecc) {
        double q[4] = {-9, -9, -9, -9};
        int32_t contact = -9, failure = -9;
        biaxial_soil_pressure(10, 8, 100, e[0], e[1], &q[0], &q[1], &q[2], &q[3], &contact, &failure);
        EXPECT_EQ(contact, contact_outside);
        EXPECT_EQ(failure, pressure_failure_resultant_outside);
        for (double v : q) EXPECT_EQ(v, 0.0);
    }
}

// Every distribution must carry P with its resultant at (e1, e2) and agree with its own plane at the
// corners: checked by integrating the pressure plane over the whole footing.
TEST(biaxial_soil_pressure, pressure_carries_the_load_at_its_eccentricity)
{
    struct statics_case {
        const char* name;
        double a, b, e1, e2;
        int32_t contact;
    };
    const statics_case cases[] = {
        {"full", 10, 8, -1.0, 0.5, contact_full},
        {"triangle", 10, 8, -2.8, 2.2, contact_triangle},
        {"trapezoid_along_a_biaxial", 10, 8, 3.0, -0.6, contact_trapezoid},
        {"trapezoid_along_b_biaxial", 10, 8, 0.8, -2.4, contact_trapezoid},
        {"pentagon_equal_ratios", 10, 8, 2.0, 1.6, contact_pentagon},
        {"pentagon_trapezoid_too_long", 10, 10, -2.0, 1.5, contact_pentagon},
        {"pentagon_along_b", 8, 10, 1.5, -2.0, contact_pentagon},
    };
    const double p = 100.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double q[4];
        int32_t contact = -9, failure = -9;
        biaxial_soil_pressure(c.a, c.b, p, c.e1, c.e2, &q[0], &q[1], &q[2], &q[3], &contact, &failure);
        ASSERT_EQ(failure, pressure_failure_none);
        EXPECT_EQ(contact, c.contact);
        pressure_plane_coefficients();
        const double ha = c.a / 2, hb = c.b / 2;
        const double cx[4] = {ha, ha, -ha, -ha}, cz[4] = {hb, -hb, -hb, hb};
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(q[i], 0.0);
            EXPECT_NEAR(std::max(plane_pressure(cx[i], cz[i]), 0.0), q[i], 1e-6) << "corner " << i + 1;
        }
        EXPECT_NEAR(integrate_pressure(0, -ha, -hb, ha, -hb, ha, hb, -ha, hb), p, 1e-3);
        // First moments about the sides x = -a/2 and z = -b/2 give the resultant's position.
        EXPECT_NEAR(integrate_pressure(1, -ha, -hb, ha, -hb, ha, hb, -ha, hb) / p, ha + c.e1, 1e-3);
        EXPECT_NEAR(integrate_pressure(1, -ha, -hb, -ha, hb, ha, hb, ha, -hb) / p, hb + c.e2, 1e-3);
    }
}

struct section_outputs {
    double q[4] = {};
    double zero_x = 0, zero_z = 0, punching = 0;
    double m_xp = 0, m_xn = 0, m_zp = 0, m_zn = 0;
    double v_xp = 0, v_xn = 0, v_zp = 0, v_zn = 0;
    int32_t contact = -9, failure = -9;
};

struct section_layout {
    double punch[4];  // x1, x2, z1, z2
    double shear[4];  // x pos, x neg, z pos, z neg
    double flex[4];
};

section_outputs section_forces(double a, double b, double p, double e1, double e2, const section_layout& s)
{
    section_outputs o;
    footing_section_forces(a, b, p, e1, e2, s.punch[0], s.punch[1], s.punch[2], s.punch[3], s.shear[0],
                           s.shear[1], s.shear[2], s.shear[3], s.flex[0], s.flex[1], s.flex[2], s.flex[3],
                           &o.q[0], &o.q[1], &o.q[2], &o.q[3], &o.zero_x, &o.zero_z, &o.punching, &o.m_xp,
                           &o.m_xn, &o.m_zp, &o.m_zn, &o.v_xp, &o.v_xn, &o.v_zp, &o.v_zn, &o.contact,
                           &o.failure);
    return o;
}

// 2 x 2 pedestal at the centre of a 10 x 8 footing: flexure at its faces, shear 1 further out,
// punching on a 3 x 2 rectangle.
const section_layout centred_layout = {{-1.5, 1.5, -1.0, 1.0}, {2.0, -2.0, 2.0, -2.0}, {1.0, -1.0, 1.0, -1.0}};

TEST(footing_section_forces, uniform_pressure_gives_cantilever_forces)
{
    const section_outputs o = section_forces(10, 8, 100, 0, 0, centred_layout);
    ASSERT_EQ(o.failure, pressure_failure_none);
    EXPECT_EQ(o.contact, contact_uniform);
    const double q = 100.0 / 80.0;
    // Moments q B c^2 / 2: along x, c = 4 over B = 8; along z, c = 3 over B = 10.
    EXPECT_NEAR(o.m_xp, q * 8 * 16 / 2, 1e-9);
    EXPECT_NEAR(o.m_xn, q * 8 * 16 / 2, 1e-9);
    EXPECT_NEAR(o.m_zp, q * 10 * 9 / 2, 1e-9);
    EXPECT_NEAR(o.m_zn, q * 10 * 9 / 2, 1e-9);
    // Shears q B c: c = 3 along x, 2 along z.
    EXPECT_NEAR(o.v_xp, q * 8 * 3, 1e-9);
    EXPECT_NEAR(o.v_xn, q * 8 * 3, 1e-9);
    EXPECT_NEAR(o.v_zp, q * 10 * 2, 1e-9);
    EXPECT_NEAR(o.v_zn, q * 10 * 2, 1e-9);
    // Punching: P - q (3 x 2).
    EXPECT_NEAR(o.punching, 100 - q * 6, 1e-9);
    EXPECT_EQ(o.zero_x, -1.0);
    EXPECT_EQ(o.zero_z, -1.0);
}

TEST(footing_section_forces, linear_pressure_inside_the_kern)
{
    // 10 x 10, P = 100 at e1 = 1: q(x) = 1 + 0.12 x.
    // Beyond x = 1: V = 10 * int_1^5 q dx = 54.4; M = 10 * int_1^5 q (x - 1) dx = 115.2.
    const section_layout layout = {{-1, 1, -1, 1}, {1, -1, 1, -1}, {1, -1, 1, -1}};
    const section_outputs o = section_forces(10, 10, 100, 1, 0, layout);
    ASSERT_EQ(o.failure, pressure_failure_none);
    EXPECT_NEAR(o.v_xp, 54.4, 1e-9);
    EXPECT_NEAR(o.m_xp, 115.2, 1e-9);
    // Mirror side: q(-x) = 1 - 0.12 x, so V = 10 (4 - 1.44) and M = 10 (8 - 3.52).
    EXPECT_NEAR(o.v_xn, 25.6, 1e-9);
    EXPECT_NEAR(o.m_xn, 44.8, 1e-9);
    // Along z the pressure is uniform in the mean: the strip beyond z = 1 carries 4 x 10 x 1.
    EXPECT_NEAR(o.v_zp, 40.0, 1e-9);
    // Punching over the central 2 x 2: the mean pressure there is 1.
    EXPECT_NEAR(o.punching, 96.0, 1e-9);
    // The plane reaches zero outside the footing, at x = -1/0.12: 5 + 8.333 from the loaded side.
    EXPECT_NEAR(o.zero_x, 5.0 + 1.0 / 0.12, 1e-9);
    EXPECT_EQ(o.zero_z, -1.0);
}

TEST(footing_section_forces, partial_contact_integrates_only_the_compressed_part)
{
    // 10 x 8, P = 100 at e1 = 3: pressure 25/6 at x = 5 falling to 0 at x = -1 (slope 25/36).
    // Beyond x = 1: section pressure 25/18, edge 25/6 over 4: M = 8 * 16 (q_s/6 + q_e/3) = 2800/13.5.
    // Beyond x = 0 toward -a/2: only the triangle from x = -1 to 0, value 25/36 at the section:
    // M = 8 * (1/2 * 25/36) * 1/3 = 25/27; V = 8 * 25/72.
    const section_layout layout = {{-1, 1, -1, 1}, {1, -3, 1, -1}, {1, 0, 1, -1}};
    const section_outputs o = section_forces(10, 8, 100, 3, 0, layout);
    ASSERT_EQ(o.failure, pressure_failure_none);
    EXPECT_EQ(o.contact, contact_trapezoid);
    EXPECT_NEAR(o.m_xp, 8 * 16 * (25.0 / 108 + 25.0 / 18), 1e-9);
    EXPECT_NEAR(o.m_xn, 25.0 / 27.0, 1e-9);
    EXPECT_NEAR(o.v_xn, 0.0, 1e-12);  // beyond x = -3 the footing has lifted off
    EXPECT_NEAR(o.zero_x, 6.0, 1e-9);
    EXPECT_EQ(o.zero_z, -1.0);
}

TEST(footing_section_forces, zero_line_from_the_loaded_corner)
{
    // Corner triangles: legs 4 (a/2 - u) = 8 along a and 4 (b/2 - w) = 6 along b, whichever corner.
    // One-way along b: contact 3 (b/2 - e2) = 3 from the loaded side.
    struct zero_line_case {
        double e1, e2, q_loaded, zero_x, zero_z;
        int32_t loaded_corner;
    };
    const zero_line_case cases[] = {
        {3.0, 2.5, 12.5, 8.0, 6.0, 1},
        {-3.0, 2.5, 12.5, 8.0, 6.0, 4},
        {-3.0, -2.5, 12.5, 8.0, 6.0, 3},
        {3.0, -2.5, 12.5, 8.0, 6.0, 2},
        {0.0, 3.0, 200.0 / 30.0, -1.0, 3.0, 1},
        {0.0, -3.0, 200.0 / 30.0, -1.0, 3.0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.e1 << ", " << c.e2);
        const section_outputs o = section_forces(10, 8, 100, c.e1, c.e2, centred_layout);
        ASSERT_EQ(o.failure, pressure_failure_none);
        EXPECT_NEAR(o.q[c.loaded_corner - 1], c.q_loaded, 1e-9);
        EXPECT_NEAR(o.zero_x, c.zero_x, 1e-9);
        EXPECT_NEAR(o.zero_z, c.zero_z, 1e-9);
    }
}

TEST(footing_section_forces, punching_in_partial_contact)
{
    const section_outputs o = section_forces(10, 8, 100, 3.0, 2.5, centred_layout);
    ASSERT_EQ(o.failure, pressure_failure_none);
    // The plane 12.5 (1 - (5 - x)/8 - (4 - z)/6) is positive only near the corner (1.5, 1) of
    // [-1.5, 1.5] x [-1, 1], where it is 0.78125 and reaches 0 after 0.5 along x and 0.375 along
    // z: a pyramid of volume 0.78125 x 0.5 x 0.375 / 6.
    EXPECT_NEAR(o.punching, 100 - 0.78125 * 0.5 * 0.375 / 6.0, 1e-9);
}

TEST(footing_section_forces, zero_width_punching_section_takes_the_whole_load)
{
    section_layout layout = centred_layout;
    layout.punch[1] = layout.punch[0];
    EXPECT_NEAR(section_forces(10, 8, 100, 1, 0.5, layout).punching, 100.0, 1e-12);
}

TEST(footing_section_forces, sections_outside_the_footing_fail)
{
    section_layout wide_punch = centred_layout;
    wide_punch.punch[1] = 5.5;
    section_layout flex_at_edge = centred_layout;
    flex_at_edge.flex[3] = -4.0;
    section_layout shear_past_edge = centred_layout;
    shear_past_edge.shear[0] = 6.0;
    for (const section_layout* layout : {&wide_punch, &flex_at_edge, &shear_past_edge}) {
        const section_outputs o = section_forces(10, 8, 100, 0, 0, *layout);
        EXPECT_EQ(o.failure, pressure_failure_section_outside);
        EXPECT_NEAR(o.q[0], 1.25, 1e-12);  // the pressures are still reported
        EXPECT_EQ(o.v_xp, 0.0);
        EXPECT_EQ(o.v_zn, 0.0);
    }
    const section_outputs punch = section_forces(10, 8, 100, 0, 0, wide_punch);
    EXPECT_EQ(punch.punching, 0.0);
    EXPECT_EQ(punch.m_xp, 0.0);
}

TEST(footing_section_forces, overturning_stops_before_any_section)
{
    const section_outputs o = section_forces(10, 8, 100, 5.0, 0, centred_layout);
    EXPECT_EQ(o.contact, contact_outside);
    EXPECT_EQ(o.failure, pressure_failure_resultant_outside);
    EXPECT_EQ(o.punching, 0.0);
    EXPECT_EQ(o.m_xp, 0.0);
}

}  // namespace
