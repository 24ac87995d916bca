// Plate force recovery on small foundation meshes driven by imposed displacement fields, checked
// against plate and membrane theory.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_member_axes.h"
#include "analysis/frame_solution_state.h"
#include "analysis/plate_element_forces.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/plate_results.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr double E = 3000.0, NU = 0.2, T = 8.0;
constexpr double E_EFF = 0.985 * E;  // the element's modulus
constexpr double C = E_EFF / (1 - NU * NU);

// Local displacements (u, v, w, thx, thy) at local plan point (x, y).
using local_field = std::function<void(double x, double y, double d[5])>;

class PlateResults : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
        concrete_material& m = mat_conc_data[0];
        init_concrete_material(&m);
        m.elastic_modulus = E;
        m.poisson = NU;
        m.shear_modulus = E / (2 * (1 + NU));
        mat_conc_count = 1;
        current_combination = 0;
        fnd_results.combinations.clear();
    }
    void TearDown() override
    {
        fnd_results.combinations.clear();
        fnd_state_test::TearDown();
    }
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        p.x = x;
        p.z = z;
        set_padded_text(p.label, "P", label_size - 1);
        return ++fnd_point_count;
    }
    // An n x n mesh of h x h plates from the origin; points numbered row by row along X.
    void mesh(int32_t n, double h)
    {
        for (int32_t j = 0; j <= n; ++j)
            for (int32_t i = 0; i <= n; ++i)
                point(i * h, j * h);
        auto at = [n](int32_t i, int32_t j) { return j * (n + 1) + i + 1; };
        for (int32_t j = 0; j < n; ++j)
            for (int32_t i = 0; i < n; ++i) {
                plate_record& p = fnd_plate_data[fnd_plate_count++];
                init_plate(&p);
                set_padded_text(p.label, "S", label_size - 1);
                // A and B on the far side in Z, D to C along X.
                p.corners[0] = at(i, j + 1);
                p.corners[1] = at(i + 1, j + 1);
                p.corners[2] = at(i + 1, j);
                p.corners[3] = at(i, j);
                p.material_type = material_concrete;
                p.material = 0;
                p.thickness = T;
            }
    }
    void axes(double ex[3], double ey[3], double ez[3]) const
    {
        member_local_axes_by_type(0, axes_kind_quad_plate, ex, ey, ez);
    }
    // Deflection rows of combination 0 from a field given in the plates' local axes.
    void impose(const local_field& field)
    {
        double ex[3], ey[3], ez[3];
        axes(ex, ey, ez);
        fnd_combination_results& lc = fnd_results_for_combination(0);
        for (int32_t i = 0; i < fnd_point_count; ++i) {
            const double g[3] = {fnd_points[i].x, 0.0, fnd_points[i].z};
            const double x = g[0] * ex[0] + g[2] * ex[2], y = g[0] * ey[0] + g[2] * ey[2];
            double d[5];
            field(x, y, d);
            double* v = lc.deflections[(size_t)i].values;
            for (int32_t k = 0; k < 3; ++k) {
                v[k] = d[0] * ex[k] + d[1] * ey[k] + d[2] * ez[k];
                v[3 + k] = d[3] * ex[k] + d[4] * ey[k];
            }
        }
    }
    const fnd_combination_results& lc() const { return fnd_results.combinations.at(0); }
};

// Constant curvatures kx, ky: thy = kx x, thx = -ky y, w = -(kx x^2 + ky y^2) / 2 (no transverse
// shear). Plate theory: Mx = D (kx + nu ky), My = D (ky + nu kx), Mxy = 0, Q = 0,
// D = E' t^3 / (12 (1 - nu^2)). Every node's sum over its corners is averaged: the centre point
// of a 2 x 2 mesh (four corners) and a mesh corner (one) show the same moments.
TEST_F(PlateResults, ConstantCurvatureGivesPlateTheoryMomentsAtCentreAndNodes)
{
    const double kx = 2e-4, ky = -5e-5;
    mesh(2, 12.0);
    impose([&](double x, double y, double d[5]) {
        d[0] = d[1] = 0;
        d[2] = -(kx * x * x + ky * y * y) / 2;
        d[3] = -ky * y;
        d[4] = kx * x;
    });
    plate_results();
    ASSERT_EQ(error_id, 0);
    const double D = E_EFF * T * T * T / (12 * (1 - NU * NU));
    const double mx = D * (kx + NU * ky), my = D * (ky + NU * kx);
    for (const plate_element_result& r : lc().elements) {
        EXPECT_EQ(r.header.state, 1);
        EXPECT_NEAR(r.values[pc_mx], mx, 1e-9 * std::fabs(mx));
        EXPECT_NEAR(r.values[pc_my], my, 1e-9 * std::fabs(mx));
        EXPECT_NEAR(r.values[pc_mxy], 0.0, 1e-9 * std::fabs(mx));
        EXPECT_NEAR(r.values[pc_qx], 0.0, 1e-9 * std::fabs(mx));
        EXPECT_NEAR(r.values[pc_qy], 0.0, 1e-9 * std::fabs(mx));
        EXPECT_EQ(r.values[pc_fx], 0.0);
    }
    double ex[3], ey[3], ez[3];
    axes(ex, ey, ez);
    const double sign = ez[1] < 0 ? -1.0 : 1.0;  // plates facing down add with the opposite sign
    const double mxx = sign * (ex[0] * ex[0] * mx + ey[0] * ey[0] * my);
    const double mzz = sign * (ex[2] * ex[2] * mx + ey[2] * ey[2] * my);
    const struct { int32_t point; int32_t count; } nodes[] = {{5, 4}, {1, 1}, {2, 2}};
    for (const auto& n : nodes) {
        const node_stress_result& s = lc().node_stresses[(size_t)n.point - 1];
        EXPECT_EQ(s.first, n.count) << "point " << n.point;
        EXPECT_NEAR(s.values[fnd_ns_mxx], mxx, 1e-9 * std::fabs(mx)) << "point " << n.point;
        EXPECT_NEAR(s.values[fnd_ns_mzz], mzz, 1e-9 * std::fabs(mx)) << "point " << n.point;
        EXPECT_NEAR(s.values[fnd_ns_mxz], 0.0, 1e-9 * std::fabs(mx)) << "point " << n.point;
    }
}

// Membrane strains ex, ey and shear g (u = ex x + g y, v = ey y): Fx = C t (ex + nu ey),
// Fy = C t (ey + nu ex), Fxy = G' t g with C = E' / (1 - nu^2), G' = E' / (2 (1 + nu)); no
// bending. In feet the same plate reports kip/ft, 12 times the kip/in value.
TEST_F(PlateResults, MembraneStrainGivesPlaneStressForcesInCurrentUnits)
{
    const double sx = 1e-4, sy = 3e-5, g = -4e-5;
    for (double length : {1.0, 12.0}) {
        SetUp();
        units_factors[factor_slot_lengths] = length;
        mesh(1, 24.0 / length);
        impose([&](double x, double y, double d[5]) {
            d[0] = sx * x + g * y;
            d[1] = sy * y;
            d[2] = d[3] = d[4] = 0;
        });
        plate_results();
        ASSERT_EQ(error_id, 0);
        const plate_element_result& r = lc().elements[0];
        const double fx = C * T * (sx + NU * sy) * length, fy = C * T * (sy + NU * sx) * length;
        const double fxy = E_EFF / (2 * (1 + NU)) * T * g * length;
        EXPECT_NEAR(r.values[pc_fx], fx, 1e-9 * fx) << length;
        EXPECT_NEAR(r.values[pc_fy], fy, 1e-9 * fx) << length;
        EXPECT_NEAR(r.values[pc_fxy], fxy, 1e-9 * fx) << length;
        EXPECT_EQ(r.values[pc_mx], 0.0);
        EXPECT_EQ(r.values[pc_qx], 0.0);
        TearDown();
    }
}

// A triangle (fourth corner 0) under uniform stretch u = e x: its collapsed mapping still holds
// the constant stress exactly, its record repeats corner C as D, and its three corners each count
// once in the node records.
TEST_F(PlateResults, TriangleRepeatsItsThirdCornerAndCountsThreeNodes)
{
    const double a = 24.0, e = 1e-4;
    const int32_t A = point(0, a), B = point(a, a), Cn = point(a, 0);
    plate_record& p = fnd_plate_data[fnd_plate_count++];
    init_plate(&p);
    p.corners[0] = A;
    p.corners[1] = B;
    p.corners[2] = Cn;
    p.corners[3] = 0;
    p.material_type = material_concrete;
    p.thickness = T;
    double ex[3], ey[3], ez[3];
    member_local_axes_by_type(0, axes_kind_triangle_plate, ex, ey, ez);
    fnd_combination_results& rows = fnd_results_for_combination(0);
    for (int32_t i = 0; i < 3; ++i)
        rows.deflections[(size_t)i].values[0] = e * fnd_points[i].x;
    plate_results();
    ASSERT_EQ(error_id, 0);
    // Stress along global X in local axes: sx' = C (cx^2 + nu cy^2) e etc.; the membrane force
    // along X, rotated back, is C t e and across it C nu t e.
    const double* f = lc().elements[0].values;
    const double cx = ex[0], cy = ey[0];
    const double nx = f[pc_fx] * cx * cx + f[pc_fy] * cy * cy + 2 * f[pc_fxy] * cx * cy;
    EXPECT_NEAR(nx, C * T * e, 1e-9 * C * T * e);
    const double* corners = lc().corner_forces[0].values;
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(corners[18 + k], corners[12 + k]) << k;
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(lc().node_stresses[(size_t)n].first, 1) << n;
}

// A plate whose corners cross (A and C swapped into a bow tie) fails with the foundation's shape
// error, and the plate after it is still computed.
TEST_F(PlateResults, ABadlyShapedPlateDoesNotStopThePlatesAfterIt)
{
    mesh(1, 24.0);
    plate_record& bad = fnd_plate_data[fnd_plate_count++];
    bad = fnd_plate_data[0];
    std::swap(bad.corners[1], bad.corners[2]);
    std::swap(fnd_plate_data[0], fnd_plate_data[1]);
    impose([](double x, double, double d[5]) {
        d[0] = 1e-4 * x;
        d[1] = d[2] = d[3] = d[4] = 0;
    });
    plate_results();
    EXPECT_EQ(error_id, 2192);
    EXPECT_EQ(lc().elements[1].header.state, 1);
    EXPECT_GT(lc().elements[1].values[pc_fx], 0.0);
    EXPECT_EQ(lc().corner_forces[1].header.state, 1);
}

// Cancel at the first progress step: error 2062, the rows stay allocated with their initial
// records.
TEST_F(PlateResults, CancelStopsWithTheRowsInTheirInitialState)
{
    mesh(2, 12.0);
    impose([](double x, double, double d[5]) {
        d[0] = 1e-4 * x;
        d[1] = d[2] = d[3] = d[4] = 0;
    });
    cancel_requested = 1;
    plate_results();
    cancel_requested = 0;
    EXPECT_EQ(error_id, 2062);
    ASSERT_EQ(lc().elements.size(), 4u);
    for (const plate_element_result& r : lc().elements)
        EXPECT_EQ(r.header.state, 2);
    for (const node_stress_result& r : lc().node_stresses)
        EXPECT_EQ(r.first, 0);
}

// Uniaxial stretch u = e x on an a x a plate (corners A (0, a), B (a, a), C (a, 0), D (0, 0)):
// the uniform stresses sx = C e, sz = C nu e are held by corner forces of s t a / 2, pulling
// outward: +X at B and C, -X at A and D, +Z at A and B, -Z at C and D.
TEST_F(PlateResults, StretchedPlateCornerForcesPullOutwardAtTheRightCorners)
{
    const double a = 24.0, e = 1e-4;
    mesh(1, a);
    double ex[3], ey[3], ez[3];
    axes(ex, ey, ez);
    ASSERT_NEAR(ex[0], 1.0, 1e-12);  // local x along global X
    impose([&](double x, double, double d[5]) {
        d[0] = e * x;
        d[1] = d[2] = d[3] = d[4] = 0;
    });
    plate_results();
    const corner_forces_result& r = lc().corner_forces[0];
    EXPECT_EQ(r.header.item, 0);
    EXPECT_EQ(r.header.state, 1);
    const double fx = C * e * T * a / 2, fz = C * NU * e * T * a / 2;
    const double expected[4][2] = {{-fx, fz}, {fx, fz}, {fx, -fz}, {-fx, -fz}};  // A, B, C, D
    for (int32_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(r.values[6 * c], expected[c][0], 1e-9 * fx) << "corner " << c;
        EXPECT_NEAR(r.values[6 * c + 1], 0.0, 1e-9 * fx) << "corner " << c;
        EXPECT_NEAR(r.values[6 * c + 2], expected[c][1], 1e-9 * fx) << "corner " << c;
    }
}

// Any displacement gives corner forces in equilibrium: their sum and their moment about the
// origin (r x F plus the corner moments) vanish. The drilling rotations (about vertical Y) stay 0:
// their small diagonal spring is not in equilibrium with the in-plane forces.
TEST_F(PlateResults, CornerForcesOfAnArbitraryDisplacementBalance)
{
    const int32_t a = point(30, 2), b = point(61, 5), c = point(55, -20), d = point(28, -25);
    plate_record& p = fnd_plate_data[fnd_plate_count++];
    init_plate(&p);
    p.corners[0] = a;
    p.corners[1] = b;
    p.corners[2] = c;
    p.corners[3] = d;
    p.material_type = material_concrete;
    p.thickness = 6.0;
    fnd_combination_results& lcr = fnd_results_for_combination(0);
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t k = 0; k < 6; ++k)
            lcr.deflections[(size_t)i].values[k] = k == 4 ? 0.0 : 0.01 * std::sin(1.0 + 7 * i + 3 * k);
    plate_results();
    ASSERT_EQ(error_id, 0);
    const double* f = lc().corner_forces[0].values;
    double sum[6] = {}, largest = 0;
    for (int32_t corner = 0; corner < 4; ++corner) {
        const fnd_point& q = fnd_points[p.corners[corner] - 1];
        const double r[3] = {q.x, 0.0, q.z};
        const double* v = f + 6 * corner;
        for (int32_t k = 0; k < 3; ++k) {
            sum[k] += v[k];
            sum[3 + k] += v[3 + k];
            largest = std::fmax(largest, std::fabs(v[k]));
        }
        sum[3] += r[1] * v[2] - r[2] * v[1];
        sum[4] += r[2] * v[0] - r[0] * v[2];
        sum[5] += r[0] * v[1] - r[1] * v[0];
    }
    ASSERT_GT(largest, 1.0);
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_NEAR(sum[k], 0.0, 1e-9 * largest) << k;
    for (int32_t k = 3; k < 6; ++k)
        EXPECT_NEAR(sum[k], 0.0, 1e-9 * largest * 100) << k;
}

// Values that vary bilinearly over the element are carried exactly from the Gauss points to the
// corners and to any point; a point on a Gauss point takes that point's values alone.
TEST(PlateGaussValues, BilinearValuesExtrapolateExactlyAndGaussPointsInterpolateExactly)
{
    auto f = [](int32_t q, double r, double s) { return 1.0 + q + (2 - q) * r + 0.5 * s + q * r * s; };
    const double gp[4][2] = {{plate_gauss, plate_gauss}, {-plate_gauss, plate_gauss},
                             {-plate_gauss, -plate_gauss}, {plate_gauss, -plate_gauss}};
    const double corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    double values[32];
    for (int32_t p = 0; p < 4; ++p)
        for (int32_t q = 0; q < 8; ++q)
            values[8 * p + q] = f(q, gp[p][0], gp[p][1]);
    double out[64] = {};
    extrapolate_gauss_to_corners(out, values);
    for (int32_t j = 0; j < 4; ++j)
        for (int32_t q = 0; q < 8; ++q)
            EXPECT_NEAR(out[q + 16 * j], f(q, corners[j][0], corners[j][1]), 1e-12) << j << "," << q;
    double at[8];
    interpolate_gauss_values(2, -plate_gauss, -plate_gauss + 1e-6, values, at);
    for (int32_t q = 0; q < 8; ++q)
        EXPECT_EQ(at[q], values[16 + q]);
    // At the centre the four points are equally distant: their mean, which for a bilinear field
    // is its centre value.
    interpolate_gauss_values(2, 0, 0, values, at);
    for (int32_t q = 0; q < 8; ++q)
        EXPECT_NEAR(at[q], f(q, 0, 0), 1e-12);
}

}  // namespace
