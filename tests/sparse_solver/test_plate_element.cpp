// The flat shell element on small foundation meshes, checked against closed-form results.
#include "tests/support/program/fnd_state.h"

#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/plate_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t N = plate_matrix_size;
constexpr double E = 3000.0;

// Eigenvalues of a symmetric matrix by cyclic Jacobi rotations.
std::vector<double> symmetric_eigenvalues(std::vector<double> a, int32_t n)
{
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                off += a[i * n + j] * a[i * n + j];
        if (off < 1e-22)
            break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                if (std::fabs(apq) < 1e-300)
                    continue;
                const double theta = (a[q * n + q] - a[p * n + p]) / (2 * apq);
                const double t = (theta >= 0 ? 1 : -1) /
                                 (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = a[k * n + p], akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = a[p * n + k], aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = a[i * n + i];
    std::sort(values.begin(), values.end());
    return values;
}

// Solves A x = b (dense, partial pivoting); A is n x n row-major.
std::vector<double> solve_dense(std::vector<double> a, std::vector<double> b)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i * n + k]) > std::fabs(a[pivot * n + k]))
                pivot = i;
        for (size_t j = 0; j < n; ++j)
            std::swap(a[k * n + j], a[pivot * n + j]);
        std::swap(b[k], b[pivot]);
        for (size_t i = k + 1; i < n; ++i) {
            const double f = a[i * n + k] / a[k * n + k];
            for (size_t j = k; j < n; ++j)
                a[i * n + j] -= f * a[k * n + j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (size_t k = n; k-- > 0;) {
        double sum = b[k];
        for (size_t j = k + 1; j < n; ++j)
            sum -= a[k * n + j] * x[j];
        x[k] = sum / a[k * n + k];
    }
    return x;
}

class PlateElement : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        material(0.2, E / (2 * 1.2));
    }
    void material(double nu, double g)
    {
        concrete_material& m = mat_conc_data[0];
        init_concrete_material(&m);
        m.elastic_modulus = E;
        m.poisson = nu;
        m.shear_modulus = g;
        mat_conc_count = 1;
    }
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        p.x = x;
        p.z = z;
        set_padded_text(p.label, "P", label_size - 1);
        return ++fnd_point_count;
    }
    // Corners A, B, C, D: A and B on the far side in Z, D to C along X (see the node order).
    int32_t plate(int32_t a, int32_t b, int32_t c, int32_t d, double t = 1.0)
    {
        plate_record& p = fnd_plate_data[fnd_plate_count];
        init_plate(&p);
        set_padded_text(p.label, "S7", label_size - 1);
        p.corners[0] = a;
        p.corners[1] = b;
        p.corners[2] = c;
        p.corners[3] = d;
        p.material_type = material_concrete;
        p.material = 0;
        p.thickness = t;
        return fnd_plate_count++;
    }
    // Square a x a from (x0, z0), corners A (x0, z0+a), B (x0+a, z0+a), C (x0+a, z0), D (x0, z0).
    int32_t square(double a, double t = 1.0)
    {
        const int32_t d = point(0, 0), c = point(a, 0), b = point(a, a), A = point(0, a);
        return plate(A, b, c, d, t);
    }
    std::vector<double> stiffness(int32_t row, int32_t n = N)
    {
        std::vector<double> k(N * N), work(N * N);
        plate_stiffness(row, -1, 2, k.data(), work.data(), nullptr, nullptr, nullptr);
        k.resize(n * n);
        return k;
    }
    // Joints of the element's nodes, in the order of its matrix rows.
    static std::vector<int32_t> element_joints(const plate_record& p)
    {
        if (p.corners[3] == 0 || p.corners[3] == p.corners[2])
            return {p.corners[0], p.corners[2], p.corners[1]};
        return {p.corners[1], p.corners[0], p.corners[3], p.corners[2]};
    }
    // Assembles the listed plates over all points: six global freedoms per point.
    std::vector<double> assemble(const std::vector<int32_t>& plates)
    {
        const int32_t total = 6 * fnd_point_count;
        std::vector<double> big(total * total, 0.0);
        for (int32_t row : plates) {
            const std::vector<int32_t> joints = element_joints(fnd_plate_data[row]);
            const int32_t n = 6 * static_cast<int32_t>(joints.size());
            const std::vector<double> k = stiffness(row, n);
            for (int32_t a = 0; a < n; ++a)
                for (int32_t b = 0; b < n; ++b)
                    big[(6 * (joints[a / 6] - 1) + a % 6) * total + 6 * (joints[b / 6] - 1) +
                        b % 6] += k[a * n + b];
        }
        return big;
    }
};

void expect_symmetric(const std::vector<double>& k, int32_t n)
{
    double largest = 0;
    for (double v : k)
        largest = std::max(largest, std::fabs(v));
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < i; ++j)
            ASSERT_NEAR(k[i * n + j], k[j * n + i], 1e-12 * largest) << i << "," << j;
}

// A free flat shell has exactly the six rigid-body modes: six eigenvalues vanish (relative to the
// largest) and every other one is positive.
void expect_rigid_body_null_space(const std::vector<double>& k, int32_t n)
{
    const std::vector<double> values = symmetric_eigenvalues(k, n);
    const double largest = values.back();
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_NEAR(values[i], 0.0, 1e-9 * largest) << "mode " << i;
    EXPECT_GT(values[6], 1e-7 * largest);
}

TEST_F(PlateElement, QuadrilateralsAreSymmetricWithSixRigidBodyModes)
{
    const int32_t square_row = square(24.0, 8.0);
    const int32_t a = point(30, 2), b = point(61, 5), c = point(55, -20), d = point(28, -25);
    const int32_t distorted = plate(a, b, c, d, 6.0);
    for (int32_t row : {square_row, distorted}) {
        const std::vector<double> k = stiffness(row);
        ASSERT_EQ(error_id, 0);
        expect_symmetric(k, N);
        expect_rigid_body_null_space(k, N);
    }
}

TEST_F(PlateElement, TrianglesAreEighteenSquareWithSixRigidBodyModes)
{
    const int32_t a = point(0, 10), b = point(12, 9), c = point(3, -4);
    for (int32_t d : {0, c, a}) {
        const int32_t row = plate(a, b, c, d, 6.0);
        std::vector<double> full = stiffness(row);
        ASSERT_EQ(error_id, 0);
        for (int32_t i = 18 * 18; i < N * N; ++i)
            ASSERT_EQ(full[i], 0.0);
        full.resize(18 * 18);
        expect_symmetric(full, 18);
        expect_rigid_body_null_space(full, 18);
    }
}

// Square of side a, thickness t, nu = 0.2: the membrane diagonal of a 2 x 2 integrated bilinear
// element is E' t / (1 - nu^2) * (1/3 + (1 - nu)/2 / 3) with E' = 0.985 E (unit square terms
// of Ni,x^2 and Ni,y^2 integrate to 1/3); the bending rotation block carries D_b = E' t^3 /
// (12 (1 - nu^2)) the same way plus the shear term; drilling is 1/1000 of the smallest diagonal.
TEST_F(PlateElement, SquareMembraneAndDrillingDiagonals)
{
    const double a = 10.0, t = 2.0, nu = 0.2, ep = 0.985 * E;
    const int32_t row = square(a, t);
    const std::vector<double> k = stiffness(row);
    ASSERT_EQ(error_id, 0);
    const double membrane = ep * t / (1 - nu * nu) * (1.0 / 3 + (1 - nu) / 2 / 3);
    // Local x = global X, local y = global Z: global X and Z freedoms are the membrane ones.
    EXPECT_NEAR(k[0 * N + 0], membrane, 1e-9 * membrane);
    EXPECT_NEAR(k[2 * N + 2], membrane, 1e-9 * membrane);
    double smallest = 1e300;
    for (int32_t i = 0; i < N; ++i)
        if (i % 6 != 4 && k[i * N + i] > 0)
            smallest = std::min(smallest, k[i * N + i]);
    for (int32_t node = 0; node < 4; ++node)  // drilling about the vertical global Y
        EXPECT_NEAR(k[(6 * node + 4) * N + 6 * node + 4], smallest / 1000, 1e-12 * smallest);
}

// Uniform stretch u = eps X, v = 0 of a square a x a: sigma_x = E' eps / (1 - nu^2), so the X
// forces on the two nodes at X = a add up to E' t a eps / (1 - nu^2), E' = 0.985 E.
TEST_F(PlateElement, MembraneStiffnessUnderUniformStretch)
{
    const double a = 12.0, t = 1.5, nu = 0.2, eps = 1e-3;
    const int32_t row = square(a, t);
    const std::vector<double> k = stiffness(row);
    const std::vector<int32_t> joints = element_joints(fnd_plate_data[row]);
    std::vector<double> d(N, 0.0);
    for (int32_t node = 0; node < 4; ++node)
        d[6 * node] = eps * fnd_points[joints[node] - 1].x;
    double edge_force = 0;
    for (int32_t node = 0; node < 4; ++node) {
        if (fnd_points[joints[node] - 1].x < a / 2)
            continue;
        for (int32_t j = 0; j < N; ++j)
            edge_force += k[(6 * node) * N + j] * d[j];
    }
    const double expected = 0.985 * E * t * a * eps / (1 - nu * nu);
    EXPECT_NEAR(edge_force, expected, 1e-9 * expected);
}

// Patch of four distorted elements over [0, 2] x [0, 2] with a free interior point. Fields of
// constant curvature (w = (a X^2 + b Z^2 + c X Z) / 2 with Kirchhoff rotations theta_Z = w,X,
// theta_X = -w,Z) and of constant membrane strain must leave the interior point in equilibrium:
// the residual K d at its six freedoms is zero.
TEST_F(PlateElement, PatchTestOnDistortedMesh)
{
    const double xs[3][3][2] = {{{0, 0}, {1.0, 0}, {2, 0}},
                                {{0, 1.1}, {1.15, 0.9}, {2, 1.2}},
                                {{0, 2}, {0.85, 2}, {2, 2}}};
    int32_t id[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            id[i][j] = point(xs[i][j][0], xs[i][j][1]);
    std::vector<int32_t> plates;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            plates.push_back(plate(id[i + 1][j], id[i + 1][j + 1], id[i][j + 1], id[i][j], 0.2));
    const std::vector<double> big = assemble(plates);
    ASSERT_EQ(error_id, 0);
    const int32_t total = 6 * fnd_point_count;
    const int32_t centre = id[1][1] - 1;

    struct field { double a, b, c, ex, ey, gxy; };
    for (const field& f : {field{1e-3, 0, 0, 0, 0, 0}, field{0, 2e-3, 0, 0, 0, 0},
                           field{0, 0, 1e-3, 0, 0, 0}, field{0, 0, 0, 1e-3, 0, 0},
                           field{0, 0, 0, 0, 1e-3, 0}, field{0, 0, 0, 0, 0, 1e-3}}) {
        std::vector<double> d(total, 0.0);
        double scale = 0;
        for (int32_t p = 0; p < fnd_point_count; ++p) {
            const double X = fnd_points[p].x, Z = fnd_points[p].z;
            d[6 * p + 0] = f.ex * X + f.gxy * Z;
            d[6 * p + 2] = f.ey * Z;
            d[6 * p + 1] = (f.a * X * X + f.b * Z * Z + f.c * X * Z) / 2;
            d[6 * p + 5] = f.a * X + f.c * Z / 2;     // theta_Z = w,X
            d[6 * p + 3] = -(f.b * Z + f.c * X / 2);  // theta_X = -w,Z
        }
        for (int32_t i = 0; i < total; ++i)
            for (int32_t j = 0; j < total; ++j)
                scale = std::max(scale, std::fabs(big[i * total + j] * d[j]));
        for (int32_t k = 0; k < 6; ++k) {
            double r = 0;
            for (int32_t j = 0; j < total; ++j)
                r += big[(6 * centre + k) * total + j] * d[j];
            EXPECT_NEAR(r, 0.0, 1e-9 * scale) << "freedom " << k;
        }
    }
}

// Cantilever strip L x b x t (nu = 0), clamped at X = 0, tip load P in Y: Timoshenko beam
// delta = P L^3 / (3 E' I) + P L / (0.8 G' b t), I = b t^3 / 12, E' = 0.985 E, G' = E' / 2.
// Ten bilinear elements along the span carry the linear moment within 1 %.
TEST_F(PlateElement, CantileverStripTipDeflection)
{
    material(0.0, E / 2);
    const double L = 100.0, b = 10.0, t = 1.0, P = 0.01;
    const int32_t segments = 10;
    std::vector<int32_t> near_edge, far_edge, plates;
    for (int32_t i = 0; i <= segments; ++i) {
        near_edge.push_back(point(L * i / segments, 0));
        far_edge.push_back(point(L * i / segments, b));
    }
    for (int32_t i = 0; i < segments; ++i)
        plates.push_back(
            plate(far_edge[i], far_edge[i + 1], near_edge[i + 1], near_edge[i], t));
    const std::vector<double> big = assemble(plates);
    ASSERT_EQ(error_id, 0);
    const int32_t total = 6 * fnd_point_count;
    std::vector<int32_t> free;
    for (int32_t i = 0; i < total; ++i) {
        const int32_t p = i / 6;
        if (p != near_edge[0] - 1 && p != far_edge[0] - 1)
            free.push_back(i);
    }
    const size_t m = free.size();
    std::vector<double> a(m * m), f(m, 0.0);
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < m; ++j)
            a[i * m + j] = big[free[i] * total + free[j]];
    for (size_t i = 0; i < m; ++i)
        if (free[i] == 6 * (near_edge.back() - 1) + 1 || free[i] == 6 * (far_edge.back() - 1) + 1)
            f[i] = P / 2;
    const std::vector<double> x = solve_dense(a, f);
    double tip = 0;
    for (size_t i = 0; i < m; ++i)
        if (free[i] == 6 * (near_edge.back() - 1) + 1)
            tip = x[i];
    const double ep = 0.985 * E, inertia = b * t * t * t / 12;
    const double expected = P * L * L * L / (3 * ep * inertia) + P * L / (0.8 * ep / 2 * b * t);
    EXPECT_NEAR(std::fabs(tip), expected, 0.01 * expected);
}

TEST_F(PlateElement, CornerErrors)
{
    const int32_t a = point(0, 10), b = point(10, 10), c = point(10, 0), d = point(0, 0);
    struct corners { int32_t a, b, c, d; };
    for (const corners& k : {corners{a, a, c, d}, corners{a, d, c, d}, corners{a, c, c, d},
                             corners{a, b, a, d}}) {
        error_id = 0;
        stiffness(plate(k.a, k.b, k.c, k.d));
        EXPECT_EQ(error_id, 1200);
        EXPECT_STREQ(error_args.first, "S7");
    }
    // A crossed (bow-tie) quadrilateral folds over: det J < 0 at integration points.
    error_id = 0;
    stiffness(plate(a, c, b, d));
    EXPECT_EQ(error_id, 2192);
}

// Frame programs: a fourth corner 0.2 length units off the plane of the other three (more than
// the 0.1 allowed) fails before anything is integrated.
TEST_F(PlateElement, NonCoplanarFramePlateIsRefused)
{
    product_variant_guard frame(2);
    const double xyz[4][3] = {{0, 10, 0}, {10, 10, 0}, {10, 0, 0.2}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        joint_data[i] = joint_record{};
        joint_data[i].x = xyz[i][0];
        joint_data[i].y = xyz[i][1];
        joint_data[i].z = xyz[i][2];
    }
    joint_count = 4;
    plate_record& p = plate_data[0];
    init_plate(&p);
    set_padded_text(p.label, "W3", label_size - 1);
    const int32_t corners[4] = {1, 2, 3, 4};
    std::copy(corners, corners + 4, p.corners);
    p.material_type = material_concrete;
    p.thickness = 1.0;
    plate_count = 1;
    stiffness(0);
    EXPECT_EQ(error_id, 2068);
    EXPECT_STREQ(error_args.first, "W3");
}

TEST_F(PlateElement, PoissonAboveHalfIsRefused)
{
    material(0.6, E / 3.2);
    stiffness(square(10.0));
    EXPECT_EQ(error_id, 1012);
}

// G within 0.01 of E / (2 (1 + nu)) keeps the isotropic element (G' from E'); further off, the
// given G stands unscaled in the in-plane shear term D_m[2][2] = G, seen on a pure shear field.
TEST_F(PlateElement, IndependentShearModulusSwitch)
{
    const double nu = 0.2, a = 10.0, g_iso = E / (2 * (1 + nu));
    auto shear_stiffness = [&](double g) {
        fnd_point_count = fnd_plate_count = 0;
        material(nu, g);
        const int32_t row = square(a);
        const std::vector<double> k = stiffness(row);
        const std::vector<int32_t> joints = element_joints(fnd_plate_data[row]);
        // u = gamma Z: strain energy 2U = G t a^2 gamma^2, gamma = 1.
        std::vector<double> d(N, 0.0);
        for (int32_t n = 0; n < 4; ++n)
            d[6 * n] = fnd_points[joints[n] - 1].z;
        double energy = 0;
        for (int32_t i = 0; i < N; ++i)
            for (int32_t j = 0; j < N; ++j)
                energy += d[i] * k[i * N + j] * d[j];
        return energy / (a * a);
    };
    EXPECT_NEAR(shear_stiffness(g_iso + 0.005), 0.985 * g_iso, 1e-9 * g_iso);
    EXPECT_NEAR(shear_stiffness(g_iso + 0.02), g_iso + 0.02, 1e-9 * g_iso);
}

// Releasing theta_X and theta_Z (local thx, thy) at corner A leaves zero rows and columns there,
// and the kept block equals the Schur complement K_kk - K_kr K_rr^-1 K_rk of the full matrix.
TEST_F(PlateElement, ReleasedFreedomsAreCondensed)
{
    const int32_t row = square(10.0, 1.0);
    const std::vector<double> full = stiffness(row);
    fnd_plate_data[row].corner_releases[0] = 8 | 16;
    const std::vector<double> k = stiffness(row);
    ASSERT_EQ(error_id, 0);
    // Corner A is element node 2; local thx, thy map onto global theta_X and theta_Z.
    const std::vector<int32_t> released = {6 + 3, 6 + 5};
    for (int32_t r : released)
        for (int32_t j = 0; j < N; ++j) {
            EXPECT_EQ(k[r * N + j], 0.0);
            EXPECT_EQ(k[j * N + r], 0.0);
        }
    const double k00 = full[9 * N + 9], k01 = full[9 * N + 11], k11 = full[11 * N + 11];
    const double det = k00 * k11 - k01 * k01;
    const double inv[2][2] = {{k11 / det, -k01 / det}, {-k01 / det, k00 / det}};
    for (int32_t i = 0; i < N; ++i) {
        if (i == 9 || i == 11)
            continue;
        for (int32_t j = 0; j < N; ++j) {
            if (j == 9 || j == 11)
                continue;
            const double ki[2] = {full[i * N + 9], full[i * N + 11]};
            const double kj[2] = {full[9 * N + j], full[11 * N + j]};
            double schur = full[i * N + j];
            for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q)
                    schur -= ki[p] * inv[p][q] * kj[q];
            EXPECT_NEAR(k[i * N + j], schur, 1e-9 * (std::fabs(full[i * N + i]) + 1));
        }
    }
}

// A local load vector is condensed the same way: f_k - K_kr K_rr^-1 f_r (local axes), the released
// entries keep their input values and released_loads receives the eliminated released terms.
// The square's local axes are x = X, y = Z, z = -Y, so K_local = T K_global T^T per 3 x 3 block.
TEST_F(PlateElement, ReleasedLoadsAreCondensed)
{
    const int32_t row = square(10.0, 1.0);
    const std::vector<double> global = stiffness(row);
    const double t[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    std::vector<double> local(N * N, 0.0);
    for (int32_t a = 0; a < N; ++a)
        for (int32_t b = 0; b < N; ++b)
            for (int p = 0; p < 3; ++p)
                for (int q = 0; q < 3; ++q)
                    local[a * N + b] += t[a % 3][p] *
                                        global[(a - a % 3 + p) * N + b - b % 3 + q] * t[b % 3][q];
    fnd_plate_data[row].corner_releases[0] = 8 | 16;  // corner A = element node 2: freedoms 9, 10
    std::vector<double> k(N * N), work(N * N), rows(2 * N), loads(N, 0.0), eliminated(2, 0.0);
    loads[9] = 1.0;
    loads[10] = -0.4;
    loads[2] = 0.5;
    const std::vector<double> given = loads;
    plate_stiffness(row, -1, 2, k.data(), work.data(), rows.data(), loads.data(),
                    eliminated.data());
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(loads[9], 1.0);
    EXPECT_EQ(loads[10], -0.4);
    const double k00 = local[9 * N + 9], k01 = local[9 * N + 10], k11 = local[10 * N + 10];
    const double det = k00 * k11 - k01 * k01;
    const double y0 = (k11 * given[9] - k01 * given[10]) / det;  // K_rr^-1 f_r
    const double y1 = (k00 * given[10] - k01 * given[9]) / det;
    for (int32_t i = 0; i < N; ++i) {
        if (i == 9 || i == 10)
            continue;
        const double expected = given[i] - local[i * N + 9] * y0 - local[i * N + 10] * y1;
        EXPECT_NEAR(loads[i], expected, 1e-12) << i;
    }
    // The last released freedom is eliminated first and keeps its load; the earlier one
    // carries f_9 - K_9,10 / K_10,10 f_10.
    EXPECT_NEAR(eliminated[1], -0.4, 1e-15);
    EXPECT_NEAR(eliminated[0], 1.0 - k01 / k11 * -0.4, 1e-12);
}

// Strain energy d^T K d of the distorted patch above under constant bending fields w = (a X^2 +
// b Z^2 + c X Z) / 2 with Kirchhoff rotations: the transverse shear vanishes at the tying points,
// so 2U = D A (kx^2 + ky^2 + 2 nu kx ky + (1 - nu) / 2 kxy^2) with kx = a, ky = b and the
// engineering twist kxy = 2 w,XZ = c, D = E' t^3 / (12 (1 - nu^2)), A = 4. The pure twist case
// pins the size of the twisting term D (1 - nu) / 2, not only its balance.
TEST_F(PlateElement, ConstantCurvatureAndTwistEnergies)
{
    const double nu = 0.2, t = 0.2, d = 0.985 * E * t * t * t / (12 * (1 - nu * nu));
    const double xs[3][3][2] = {{{0, 0}, {1.0, 0}, {2, 0}},
                                {{0, 1.1}, {1.15, 0.9}, {2, 1.2}},
                                {{0, 2}, {0.85, 2}, {2, 2}}};
    int32_t id[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            id[i][j] = point(xs[i][j][0], xs[i][j][1]);
    std::vector<int32_t> plates;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            plates.push_back(plate(id[i + 1][j], id[i + 1][j + 1], id[i][j + 1], id[i][j], t));
    const std::vector<double> big = assemble(plates);
    ASSERT_EQ(error_id, 0);
    const int32_t total = 6 * fnd_point_count;
    struct field { double a, b, c; };
    for (const field& f : {field{1e-3, 0, 0}, field{0, 1e-3, 0}, field{0, 0, 1e-3},
                           field{1e-3, -2e-3, 3e-3}}) {
        std::vector<double> u(total, 0.0);
        for (int32_t p = 0; p < fnd_point_count; ++p) {
            const double X = fnd_points[p].x, Z = fnd_points[p].z;
            u[6 * p + 1] = (f.a * X * X + f.b * Z * Z + f.c * X * Z) / 2;
            u[6 * p + 5] = f.a * X + f.c * Z / 2;
            u[6 * p + 3] = -(f.b * Z + f.c * X / 2);
        }
        double energy = 0;
        for (int32_t i = 0; i < total; ++i)
            for (int32_t j = 0; j < total; ++j)
                energy += u[i] * big[i * total + j] * u[j];
        const double expected =
            d * 4 * (f.a * f.a + f.b * f.b + 2 * nu * f.a * f.b + (1 - nu) / 2 * f.c * f.c);
        EXPECT_NEAR(energy, expected, 1e-9 * expected) << f.a << " " << f.b << " " << f.c;
    }
}

class PlateBending : public PlateElement {
protected:
    // Quarter of a simply supported square a x a (thickness t, nu = 0.3) in m x m elements over
    // [0, a/2]^2. X = 0 and Z = 0 are supported edges (w and the rotation about the edge's
    // normal fixed); X = a/2 and Z = a/2 are lines of symmetry (the slope across them fixed).
    // Returns the centre deflection under a centre load p or a uniform pressure q (lumped).
    double quarter_plate_centre(double a, double t, int32_t m, double p, double q)
    {
        material(0.3, E / 2.6);
        const double h = a / 2 / m;
        std::vector<int32_t> id((m + 1) * (m + 1));
        for (int32_t i = 0; i <= m; ++i)
            for (int32_t j = 0; j <= m; ++j)
                id[i * (m + 1) + j] = point(h * j, h * i);
        std::vector<int32_t> plates;
        for (int32_t i = 0; i < m; ++i)
            for (int32_t j = 0; j < m; ++j)
                plates.push_back(plate(id[(i + 1) * (m + 1) + j], id[(i + 1) * (m + 1) + j + 1],
                                       id[i * (m + 1) + j + 1], id[i * (m + 1) + j], t));
        const std::vector<double> big = assemble(plates);
        EXPECT_EQ(error_id, 0);
        const int32_t total = 6 * fnd_point_count;
        std::vector<int32_t> free;  // only w (Y), theta_X and theta_Z: membrane and drilling
        std::vector<double> f;      // freedoms carry nothing in a flat plate
        size_t centre = 0;
        for (int32_t node = 0; node < fnd_point_count; ++node) {
            const double X = fnd_points[node].x, Z = fnd_points[node].z;
            const bool x0 = X < h / 2, z0 = Z < h / 2;
            const bool xm = X > a / 2 - h / 2, zm = Z > a / 2 - h / 2;
            if (!x0 && !z0) {
                if (xm && zm)
                    centre = free.size();
                free.push_back(6 * node + 1);
                const double share = (xm ? 0.5 : 1.0) * (zm ? 0.5 : 1.0);
                f.push_back(-q * h * h * share - (xm && zm ? p / 4 : 0.0));
            }
            // theta_X = -w,Z vanishes along X = 0 and across Z = a/2; theta_Z = w,X along
            // Z = 0 and across X = a/2.
            if (!x0 && !zm) {
                free.push_back(6 * node + 3);
                f.push_back(0.0);
            }
            if (!z0 && !xm) {
                free.push_back(6 * node + 5);
                f.push_back(0.0);
            }
        }
        const size_t n = free.size();
        std::vector<double> k(n * n);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                k[i * n + j] = big[free[i] * total + free[j]];
        return -solve_dense(k, f)[centre];
    }
};

// Simply supported square plate (Timoshenko, nu = 0.3): centre load w = 0.01160 P a^2 / D,
// uniform load w = 0.00406 q a^4 / D, D = E' t^3 / (12 (1 - nu^2)). The plate is thin (a / t =
// 100) so transverse shear adds nothing measurable; the error must shrink as the mesh is refined
// and be within 0.5 % at 16 x 16 elements over the whole plate.
TEST_F(PlateBending, SimplySupportedSquareConvergesToThinPlateCoefficients)
{
    const double a = 100, t = 1, nu = 0.3, d = 0.985 * E * t * t * t / (12 * (1 - nu * nu));
    struct load_case { double p, q, coefficient; };
    for (const load_case& c : {load_case{1.0, 0.0, 0.01160}, load_case{0.0, 1e-3, 0.00406}}) {
        const double scale = c.p > 0 ? c.p * a * a / d : c.q * a * a * a * a / d;
        const double expected = c.coefficient * scale;
        double error[2];
        for (int32_t pass = 0; pass < 2; ++pass) {
            fnd_point_count = fnd_plate_count = 0;
            const double w = quarter_plate_centre(a, t, pass == 0 ? 2 : 8, c.p, c.q);
            error[pass] = std::fabs(w - expected) / expected;
        }
        EXPECT_LT(error[1], error[0]) << c.coefficient;
        EXPECT_LT(error[1], 0.005) << c.coefficient;
    }
}

}  // namespace
