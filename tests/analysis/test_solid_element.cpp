// The eight-node solid: patch tests (rigid-body modes, a uniform strain field), extrapolation to
// the corners, principal stresses by hand, self weight, refusals, and a cantilever of solids
// against beam theory.
#include "tests/support/program/model_state.h"

#include "analysis/fnd_point_loads.h"
#include "analysis/frame_solution_state.h"
#include "analysis/solid_element.h"
#include "core/error_state.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

extern "C" void dspevd_(const char* jobz, const char* uplo, const int* n, double* ap, double* w, double* z,
                        const int* ldz, double* work, const int* lwork, int* iwork, const int* liwork, int* info);

namespace {

class SolidElement : public model_state_test {
protected:
    std::vector<int32_t> equations;  // six per joint
    std::vector<double> solved;

    void SetUp() override
    {
        model_state_test::SetUp();
        error_id = 0;
        material(1000.0, 0.0);
    }
    void TearDown() override
    {
        dof_table = nullptr;
        load_vector = nullptr;
        gravity_factors[0] = gravity_factors[1] = gravity_factors[2] = 0.0;
        error_id = 0;
        model_state_test::TearDown();
    }
    void material(double e, double nu, double density = 0.0)
    {
        mat_gen_data[0].elastic_modulus = e;
        mat_gen_data[0].poisson = nu;
        mat_gen_data[0].shear_modulus = e / (2 * (1 + nu));
        mat_gen_data[0].weight_density = density;
        mat_gen_count = 1;
    }
    int32_t joint(double x, double y, double z)
    {
        joint_record& j = joint_data[joint_count];
        j = joint_record{};
        j.x = x, j.y = y, j.z = z;
        return ++joint_count;
    }
    // A hexahedron over the box [x0, x1] x [y0, y1] x [z0, z1] in the element's node order
    // (node 1 at +r +s +t with r along x, s along y, t along z); returns its row.
    int32_t box(double x0, double x1, double y0, double y1, double z0, double z1)
    {
        const double xs[2] = {x1, x0}, ys[2] = {y1, y0}, zs[2] = {z1, z0};
        const int32_t pattern[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        int32_t corners[8];
        for (int32_t i = 0; i < 8; ++i)
            corners[i] = joint(xs[pattern[i][0]], ys[pattern[i][1]], zs[pattern[i][2]]);
        return solid(corners);
    }
    int32_t solid(const int32_t corners[8])
    {
        solid_record& s = solid_data[solid_count];
        init_solid(&s);
        s.solid_flags = 3;
        for (int32_t i = 0; i < 8; ++i)
            s.corners[i] = corners[i];
        s.material_type = material_general;
        s.material = 0;
        std::snprintf(s.label, sizeof s.label, "S%d", solid_count + 1);
        return solid_count++;
    }
    // Every joint gets three translation equations; the solved vector holds u(x, y, z).
    template <typename F>
    void displace(F field)
    {
        equations.assign(size_t(joint_count) * 6, 0);
        solved.assign(size_t(joint_count) * 3, 0.0);
        for (int32_t j = 0; j < joint_count; ++j) {
            double u[3];
            field(joint_data[j].x, joint_data[j].y, joint_data[j].z, u);
            for (int32_t k = 0; k < 3; ++k) {
                equations[size_t(j) * 6 + k] = 3 * j + k + 1;
                solved[size_t(3 * j + k)] = u[k];
            }
        }
        dof_table = reinterpret_cast<int32_t(*)[6]>(equations.data());
        load_vector = solved.data();
    }
};

std::vector<double> symmetric_eigenvalues(const std::vector<double>& k, int n)
{
    std::vector<double> packed, w(static_cast<size_t>(n)), work(static_cast<size_t>(2 * n + 1));
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i)
            packed.push_back(k[size_t(i) * n + j]);
    int ldz = 1, lwork = 2 * n, liwork = 1, info = 0, iwork = 0;
    double z = 0;
    dspevd_("N", "L", &n, packed.data(), w.data(), &z, &ldz, work.data(), &lwork, &iwork, &liwork, &info);
    EXPECT_EQ(info, 0);
    return w;
}

}  // namespace

TEST_F(SolidElement, StiffnessIsSymmetricWithSixRigidBodyModes)
{
    material(3000.0, 0.3);
    // A distorted brick, so that the checks do not lean on a regular shape.
    int32_t corners[8] = {joint(2.2, 1.1, 1.3), joint(0, 1, 1),  joint(0.1, -0.1, 1.2), joint(2, 0, 1),
                          joint(2.1, 1, -0.2),  joint(-0.2, 1.2, 0), joint(0, 0, 0),   joint(1.9, 0.1, 0.1)};
    int32_t s = solid(corners);
    std::vector<double> k(576);
    solid_stiffness(s, k.data());
    ASSERT_EQ(error_id, 0);
    double largest = 0;
    for (int32_t i = 0; i < 24; ++i) {
        double row = 0;
        for (int32_t j = 0; j < 24; ++j) {
            EXPECT_NEAR(k[size_t(i) * 24 + j], k[size_t(j) * 24 + i], 1e-9 * std::fabs(k[size_t(i) * 24 + i]));
            largest = std::max(largest, std::fabs(k[size_t(i) * 24 + j]));
        }
        // Rows of each direction sum to zero: a translation stores no energy.
        for (int32_t d = 0; d < 3; ++d) {
            row = 0;
            for (int32_t n = 0; n < 8; ++n)
                row += k[size_t(i) * 24 + size_t(3 * n + d)];
            EXPECT_NEAR(row, 0.0, 1e-9 * largest) << i << " " << d;
        }
    }
    std::vector<double> lambda = symmetric_eigenvalues(k, 24);
    int32_t zero = 0;
    for (double l : lambda) {
        EXPECT_GT(l, -1e-9 * largest);
        zero += std::fabs(l) < 1e-9 * largest ? 1 : 0;
    }
    EXPECT_EQ(zero, 6);
}

TEST_F(SolidElement, UniformExtensionGivesExactStressesEverywhere)
{
    // Unit cube, E 1000, nu 0, eps_x 0.001: sigma_x = 1 at every Gauss point and corner.
    int32_t s = box(0, 1, 0, 1, 0, 1);
    displace([](double x, double, double, double* u) { u[0] = 0.001 * x, u[1] = 0, u[2] = 0; });
    force_result centre{};
    std::vector<solid_node_stress> nodes(size_t(joint_count), solid_node_stress{});
    solid_element_stresses(s, 1, &centre, nodes.data());
    ASSERT_EQ(error_id, 0);
    const double expected[6] = {1, 0, 0, 0, 0, 0};
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_NEAR(centre.values[k], expected[k], 1e-12) << k;
    for (const solid_node_stress& n : nodes) {
        EXPECT_EQ(n.count, 1);
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_NEAR(n.values[k], expected[k], 1e-12) << k;
        EXPECT_NEAR(n.values[6], 1.0, 1e-12);  // principal 1, 0, 0
        EXPECT_NEAR(n.values[9], 1.0, 1e-12);  // von Mises
    }

    // With Poisson's ratio and a general linear field (uniform strain), D eps everywhere.
    material(2000.0, 0.25);
    displace([](double x, double y, double z, double* u) {
        u[0] = 0.001 * x + 0.0004 * y, u[1] = -0.0002 * y + 0.0006 * z, u[2] = 0.0003 * z + 0.0001 * x;
    });
    solid_element_stresses(s, 1, &centre, nodes.data());
    const double scale = 2000.0 / (1.25 * 0.5);
    const double ex = 0.001, ey = -0.0002, ez = 0.0003, gxy = 0.0004, gyz = 0.0006, gzx = 0.0001;
    const double want[6] = {scale * (0.75 * ex + 0.25 * (ey + ez)), scale * (0.75 * ey + 0.25 * (ex + ez)),
                            scale * (0.75 * ez + 0.25 * (ex + ey)), 800.0 * gxy, 800.0 * gyz, 800.0 * gzx};
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_NEAR(centre.values[k], want[k], 1e-11) << k;
}

TEST_F(SolidElement, ExtrapolationReproducesTrilinearFields)
{
    // Rows of the extrapolation sum to 1, and a trilinear field sampled at the Gauss points comes
    // back exactly at the corners; the centroid of a linear field is its mean.
    const double g = 0.5773502691896;
    const int32_t sign[8][3] = {{1, 1, 1},  {-1, 1, 1},  {-1, -1, 1},  {1, -1, 1},
                                {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
    auto field = [](double r, double s, double t, int32_t c) { return 3 + c + 2 * r - s + 0.5 * t + r * s * t; };
    double gauss[48], corners[48];
    for (int32_t p = 0; p < 8; ++p)
        for (int32_t c = 0; c < 6; ++c)
            gauss[p * 6 + c] = field(sign[p][0] * g, sign[p][1] * g, sign[p][2] * g, c);
    solid_gauss_to_nodes(corners, gauss);
    for (int32_t i = 0; i < 8; ++i)
        for (int32_t c = 0; c < 6; ++c)
            EXPECT_NEAR(corners[i * 6 + c], field(sign[i][0], sign[i][1], sign[i][2], c), 1e-9);
    double centre[6];
    solid_point_stress(0, 0, 0, gauss, centre);
    for (int32_t c = 0; c < 6; ++c)
        EXPECT_NEAR(centre[c], 3 + c, 1e-12);
    solid_point_stress(g, -g, g, gauss, centre);  // on a Gauss point: that point's values
    EXPECT_EQ(centre[0], gauss[3 * 6 + 0]);
}

TEST_F(SolidElement, PrincipalStressesAndVonMises)
{
    const double deg = M_PI / 180.0;
    struct principal_case {
        double stress[6];
        double principal[3];
        double von_mises;
        double dir1[3];  // angles of the first axis with X, Y, Z
    };
    const double theta = std::atan(80.0 / 60.0) / 2.0;  // 26.57 degrees
    const principal_case cases[] = {
        {{100, 0, 0, 0, 0, 0}, {100, 0, 0}, 100.0, {0, 90 * deg, 90 * deg}},
        {{0, 0, 0, 50, 0, 0}, {50, 0, -50}, std::sqrt(3.0) * 50.0, {45 * deg, 45 * deg, 90 * deg}},
        {{50, -10, 0, 40, 0, 0}, {70, 0, -30}, std::sqrt((60.0 * 60 + 50 * 50 + 10 * 10 + 6 * 1600) / 2), {theta, 90 * deg - theta, 90 * deg}},
        {{-5, 20, 7, 0, 0, 0}, {20, 7, -5}, std::sqrt((25.0 * 25 + 12 * 12 + 13 * 13) / 2), {90 * deg, 0, 90 * deg}},
    };
    for (const principal_case& c : cases) {
        double s[10] = {};
        std::copy(c.stress, c.stress + 6, s);
        double d1[3], d2[3], d3[3];
        principal_stresses(s, d1, d2, d3);
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(s[6 + k], c.principal[k], 1e-9) << k;
            EXPECT_NEAR(d1[k], c.dir1[k], 1e-9) << k;
        }
        EXPECT_NEAR(von_mises_stress(s), c.von_mises, 1e-9);
    }
    EXPECT_NEAR(theta / deg, 26.57, 0.005);

    // A general state: the three values are roots of the characteristic cubic, their sum is the
    // trace and each axis is an eigenvector.
    double s[10] = {10, 20, 30, 5, 6, 7};
    double dirs[3][3];
    principal_stresses(s, dirs[0], dirs[1], dirs[2]);
    EXPECT_NEAR(s[6] + s[7] + s[8], 60.0, 1e-6);
    EXPECT_GT(s[6], s[7]);
    EXPECT_GT(s[7], s[8]);
    const double t[3][3] = {{10, 5, 7}, {5, 20, 6}, {7, 6, 30}};
    for (int32_t k = 0; k < 3; ++k) {
        double v[3] = {std::cos(dirs[k][0]), std::cos(dirs[k][1]), std::cos(dirs[k][2])};
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(t[i][0] * v[0] + t[i][1] * v[1] + t[i][2] * v[2], s[6 + k] * v[i], 1e-5) << k;
    }
}

TEST_F(SolidElement, RefusedMaterialAndCornerOrder)
{
    std::vector<double> k(576);
    material(1000.0, 0.5);
    int32_t s = box(0, 1, 0, 1, 0, 1);
    solid_stiffness(s, k.data());
    EXPECT_EQ(error_id, 1012);

    error_id = 0;
    material(1000.0, 0.2);
    // Corners listed bottom face first: the Jacobian turns negative.
    solid_record& rec = solid_data[s];
    for (int32_t i = 0; i < 4; ++i)
        std::swap(rec.corners[i], rec.corners[i + 4]);
    solid_stiffness(s, k.data());
    EXPECT_EQ(error_id, 2186);
    EXPECT_STREQ(error_args.first, "S1");
}

TEST_F(SolidElement, SelfWeightSharesTheWeightEquallyOnABox)
{
    material(1000.0, 0.2, 0.5);
    box(0, 2, 0, 3, 0, 1);  // volume 6, weight 3
    displace([](double, double, double, double* u) { u[0] = u[1] = u[2] = 0; });
    gravity_factors[1] = -1.0;
    solid_self_weight_loads();
    ASSERT_EQ(error_id, 0);
    for (int32_t j = 0; j < 8; ++j) {
        EXPECT_NEAR(solved[size_t(3 * j)], 0.0, 1e-12);
        EXPECT_NEAR(solved[size_t(3 * j + 1)], -3.0 / 8.0, 1e-12);
    }
}

TEST_F(SolidElement, CantileverOfSolidsAgainstBeamTheory)
{
    // L 8, depth h 1 (y), width b 1 (z), nu 0, E 1000, tip load P = 0.1 down in y, shared by the
    // four tip joints. Slender elements (0.125 x 1 x 1) keep the parasitic shear of the
    // fully integrated brick small. Timoshenko: d = P L^3 / (3 E I) + P L / (k G A), k = 5/6.
    const double length = 8, e = 1000, p = 0.1;
    const int32_t nx = 64;
    material(e, 0.0);
    // Joint (i, j, l) at x = i L / nx, y = j, z = l.
    for (int32_t i = 0; i <= nx; ++i)
        for (int32_t j = 0; j <= 1; ++j)
            for (int32_t l = 0; l <= 1; ++l)
                joint(length * i / nx, j, l);
    auto id = [](int32_t i, int32_t j, int32_t l) { return i * 4 + j * 2 + l + 1; };
    for (int32_t i = 0; i < nx; ++i) {
        int32_t corners[8] = {id(i + 1, 1, 1), id(i, 1, 1), id(i, 0, 1), id(i + 1, 0, 1),
                              id(i + 1, 1, 0), id(i, 1, 0), id(i, 0, 0), id(i + 1, 0, 0)};
        solid(corners);
    }
    // Equations for every joint but the four at x = 0.
    const int32_t n = 3 * (joint_count - 4);
    std::vector<double> k(size_t(n) * n, 0.0), f(size_t(n), 0.0);
    auto equation = [](int32_t joint, int32_t d) { return joint <= 4 ? -1 : 3 * (joint - 5) + d; };
    for (int32_t s = 0; s < solid_count; ++s) {
        std::vector<double> ke(576);
        solid_stiffness(s, ke.data());
        ASSERT_EQ(error_id, 0);
        for (int32_t a = 0; a < 24; ++a)
            for (int32_t b = 0; b < 24; ++b) {
                int32_t ea = equation(solid_data[s].corners[a / 3], a % 3);
                int32_t eb = equation(solid_data[s].corners[b / 3], b % 3);
                if (ea >= 0 && eb >= 0)
                    k[size_t(ea) * n + eb] += ke[size_t(a) * 24 + b];
            }
    }
    for (int32_t j = 0; j <= 1; ++j)
        for (int32_t l = 0; l <= 1; ++l)
            f[size_t(equation(id(nx, j, l), 1))] = -p / 4;
    // Cholesky of the banded system.
    const int32_t band = 3 * 8;
    for (int32_t c = 0; c < n; ++c) {
        for (int32_t r = std::max(0, c - band); r < c; ++r)
            k[size_t(c) * n + c] -= k[size_t(r) * n + c] * k[size_t(r) * n + c];
        ASSERT_GT(k[size_t(c) * n + c], 0.0);
        k[size_t(c) * n + c] = std::sqrt(k[size_t(c) * n + c]);
        for (int32_t j = c + 1; j < std::min(n, c + band + 1); ++j) {
            double sum = k[size_t(c) * n + j];
            for (int32_t r = std::max(0, j - band); r < c; ++r)
                sum -= k[size_t(r) * n + c] * k[size_t(r) * n + j];
            k[size_t(c) * n + j] = sum / k[size_t(c) * n + c];
        }
    }
    for (int32_t c = 0; c < n; ++c) {
        for (int32_t r = std::max(0, c - band); r < c; ++r)
            f[size_t(c)] -= k[size_t(r) * n + c] * f[size_t(r)];
        f[size_t(c)] /= k[size_t(c) * n + c];
    }
    for (int32_t c = n - 1; c >= 0; --c) {
        for (int32_t j = c + 1; j < std::min(n, c + band + 1); ++j)
            f[size_t(c)] -= k[size_t(c) * n + j] * f[size_t(j)];
        f[size_t(c)] /= k[size_t(c) * n + c];
    }
    double tip = 0;
    for (int32_t j = 0; j <= 1; ++j)
        for (int32_t l = 0; l <= 1; ++l)
            tip += f[size_t(equation(id(nx, j, l), 1))] / 4;
    const double inertia = 1.0 / 12.0, area = 1.0, g = e / 2;
    const double beam = p * length * length * length / (3 * e * inertia) + p * length / (5.0 / 6.0 * g * area);
    EXPECT_NEAR(-tip / beam, 1.0, 0.03) << -tip << " against " << beam;
}

TEST_F(SolidElement, CombinationResultsAverageAtSharedJointsInStressUnits)
{
    // Two bricks in a row share four joints; under eps_x = 0.001 (E 1000) every corner carries
    // sigma_x = 1 ksi, shown in the current stress unit (here ksf, 1/144 ksi).
    for (int32_t i = 0; i <= 2; ++i)
        for (int32_t j = 0; j <= 1; ++j)
            for (int32_t l = 0; l <= 1; ++l)
                joint(i, j, l);
    auto id = [](int32_t i, int32_t j, int32_t l) { return i * 4 + j * 2 + l + 1; };
    for (int32_t i = 0; i < 2; ++i) {
        int32_t corners[8] = {id(i + 1, 1, 1), id(i, 1, 1), id(i, 0, 1), id(i + 1, 0, 1),
                              id(i + 1, 1, 0), id(i, 1, 0), id(i, 0, 0), id(i + 1, 0, 0)};
        solid(corners);
    }
    solid_data[1].solid_flags = 7;  // active, excluded from the results
    displace([](double x, double, double, double* u) { u[0] = 0.001 * x, u[1] = 0, u[2] = 0; });
    units_factors[factor_slot_stresses] = 1.0 / 144.0;
    current_combination = 0;
    solid_results();
    ASSERT_EQ(error_id, 0);
    const std::vector<force_result>& elements = solid_element_results[0];
    ASSERT_EQ(elements.size(), size_t(solid_count) + 5);
    EXPECT_EQ(elements[0].header.state, 1);
    EXPECT_EQ(elements[1].header.state, 2);
    EXPECT_NEAR(elements[0].values[0], 144.0, 1e-9);
    EXPECT_NEAR(solid_principal_results[0][1].values[0], 144.0, 1e-9);
    EXPECT_NEAR(solid_principal_results[0][1].values[3], 144.0, 1e-9);  // von Mises
    const std::vector<solid_node_stress>& nodes = solid_node_stresses[0];
    EXPECT_EQ(nodes[size_t(id(1, 0, 0) - 1)].count, 2);
    EXPECT_NEAR(nodes[size_t(id(1, 0, 0) - 1)].values[0], 144.0, 1e-9);
    EXPECT_EQ(nodes[size_t(id(0, 0, 0) - 1)].count, 1);
    EXPECT_NEAR(nodes[size_t(id(2, 1, 1) - 1)].values[0], 144.0, 1e-9);
    current_combination = 0;
    solid_element_results.clear();
    solid_principal_results.clear();
    solid_node_stresses.clear();
}
