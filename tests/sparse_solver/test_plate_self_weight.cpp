// Plate self weight as corner forces on small foundation meshes (kip-inch units, Y vertical).
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_point_loads.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr double density = 0.0000868;  // kip per cubic inch (150 pcf)
constexpr double thickness = 8.0;

class PlateSelfWeight : public fnd_state_test {
protected:
    int32_t dofs[16][6] = {};
    std::vector<double> loads;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
        init_fnd_load_combination(&fnd_LC_data[0]);
        mat_conc_data[0].weight_density = density;
        mat_conc_count = 1;
    }
    void TearDown() override
    {
        gravity_factors[0] = gravity_factors[1] = gravity_factors[2] = 0.0;
        seismic_weight_gathering = 0;
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        load_vector = nullptr;
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    // Plan point at global X = x, Z = z.
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        return ++fnd_point_count;
    }
    // Corners A, B, C, D (D = 0 for a triangle); returns the row.
    int32_t plate(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        plate_record& p = fnd_plate_data[fnd_plate_count];
        init_plate(&p);
        p.plate_flags = 0x03;
        p.corners[0] = a;
        p.corners[1] = b;
        p.corners[2] = c;
        p.corners[3] = d;
        p.material_type = material_concrete;
        p.material = 0;
        p.thickness = thickness;
        std::snprintf(p.label, sizeof p.label, "P%-31d", fnd_plate_count + 1);
        return fnd_plate_count++;
    }
    void set_gravity(double fx, double fy, double fz)
    {
        gravity_factors[0] = fx;
        gravity_factors[1] = fy;
        gravity_factors[2] = fz;
    }
    // Every freedom free, equation 6 (n - 1) + d + 1; loads all plates.
    void run()
    {
        for (int32_t n = 0; n < fnd_point_count; ++n)
            for (int32_t d = 0; d < 6; ++d)
                dofs[n][d] = 6 * n + d + 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 6 * fnd_point_count;
        loads.assign((size_t)fnd_num_equations + 100, 0.0);
        load_vector = loads.data();
        plate_self_weight_loads(-1, -1, nullptr);
        load_vector = nullptr;
    }
    double at(int32_t point, int32_t direction) const { return loads[6 * (point - 1) + direction]; }
    double sum(int32_t direction) const
    {
        double s = 0;
        for (int32_t n = 1; n <= fnd_point_count; ++n)
            s += at(n, direction);
        return s;
    }
};

// Square of side a: each corner carries a^2 t gamma / 4, along -Y with fy = -1.
TEST_F(PlateSelfWeight, square_plate_puts_a_quarter_of_its_weight_on_each_corner)
{
    const double a = 36.0;
    const int32_t A = point(0, 0), B = point(a, 0), C = point(a, a), D = point(0, a);
    plate(A, B, C, D);
    set_gravity(0, -1, 0);
    run();
    const double quarter = a * a * thickness * density / 4;
    for (int32_t corner : {A, B, C, D}) {
        EXPECT_NEAR(at(corner, 1), -quarter, 1e-12) << corner;
        for (int32_t k : {0, 2, 3, 4, 5})
            EXPECT_EQ(at(corner, k), 0.0) << corner << " " << k;
    }
    EXPECT_EQ(error_id, 0);
}

// Trapezoid (0,0) (4,0) (3,2) (1,2) in (X, Z), area 6. Centre point of the corners (2, 1); each
// corner takes half of the triangles its two edges make with it: edge triangles 2, 1.5, 1, 1.5,
// so the shares are 1.75, 1.75, 1.25, 1.25 (sum 6). Every gravity factor scales its own axis.
TEST_F(PlateSelfWeight, trapezoid_shares_follow_the_edge_midpoint_regions)
{
    const double s = 12.0;  // scale to inches: area 6 s^2
    const int32_t A = point(0, 0), B = point(4 * s, 0), C = point(3 * s, 2 * s), D = point(s, 2 * s);
    plate(A, B, C, D);
    set_gravity(0.3, -1.0, 0.5);
    run();
    const double w = thickness * density * s * s;
    const double share[4] = {1.75, 1.75, 1.25, 1.25};
    const int32_t corners[4] = {A, B, C, D};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(at(corners[i], 0), 0.3 * share[i] * w, 1e-12) << i;
        EXPECT_NEAR(at(corners[i], 1), -share[i] * w, 1e-12) << i;
        EXPECT_NEAR(at(corners[i], 2), 0.5 * share[i] * w, 1e-12) << i;
    }
    EXPECT_NEAR(sum(1), -6.0 * w, 1e-12);
}

// A triangle (D = 0) gives each of its corners a third; an inactive plate adds nothing; factors
// of zero, or the story-weight mode, leave the load vector untouched.
TEST_F(PlateSelfWeight, triangle_thirds_and_what_adds_nothing)
{
    const int32_t A = point(0, 0), B = point(30, 0), C = point(10, 24);
    plate(A, B, C, 0);
    const int32_t E = point(100, 0), F = point(110, 0), G = point(110, 10), H = point(100, 10);
    fnd_plate_data[plate(E, F, G, H)].plate_flags = 0x01;
    set_gravity(0, -1, 0);
    run();
    const double third = 0.5 * 30 * 24 * thickness * density / 3;
    for (int32_t corner : {A, B, C})
        EXPECT_NEAR(at(corner, 1), -third, 1e-12) << corner;
    for (int32_t corner : {E, F, G, H})
        EXPECT_EQ(at(corner, 1), 0.0) << corner;

    set_gravity(0, 0, 0);
    run();
    EXPECT_EQ(sum(1), 0.0);
    set_gravity(0, -1, 0);
    seismic_weight_gathering = 1;
    run();
    EXPECT_EQ(sum(1), 0.0);
}

// Single-plate mode subtracts the corner forces from the 24-double vector in element node order
// B, A, D, C (triangle A, A, C, B with nothing on the first node) and touches nothing else.
TEST_F(PlateSelfWeight, single_plate_mode_subtracts_from_the_element_vector)
{
    const double a = 24.0;
    const int32_t A = point(0, 0), B = point(2 * a, 0), C = point(2 * a, a), D = point(0, a);
    const int32_t rect = plate(A, B, C, D);
    const int32_t tri = plate(A, B, C, 0);
    set_gravity(0, -1, 0);
    double forces[24] = {};
    forces[4] = 7.0;  // a moment already there stays
    plate_self_weight_loads(rect, -1, forces);
    const double quarter = 2 * a * a * thickness * density / 4;
    for (int32_t node = 0; node < 4; ++node) {
        EXPECT_NEAR(forces[6 * node + 1], quarter, 1e-12) << node;
        EXPECT_EQ(forces[6 * node + 0], 0.0);
        EXPECT_EQ(forces[6 * node + 2], 0.0);
    }
    EXPECT_EQ(forces[4], 7.0);

    double tri_forces[24] = {};
    plate_self_weight_loads(tri, -1, tri_forces);
    EXPECT_EQ(tri_forces[1], 0.0);
    for (int32_t node = 1; node < 4; ++node)
        EXPECT_NEAR(tri_forces[6 * node + 1], a * a * thickness * density / 3, 1e-12) << node;
    EXPECT_EQ(error_id, 0);
}

// Coinciding corners (1200) and a plate with no area (2192 in the foundation program) stop the
// routine with the plate's label; plates after the faulty one are not loaded.
TEST_F(PlateSelfWeight, faulty_plates_report_their_label)
{
    struct row {
        double cx, cz;      // third corner
        int32_t dup;        // 1: corner C repeats A
        int32_t expected;
    };
    const row cases[] = {{10, 10, 1, 1200}, {20, 0, 0, 2192}};
    for (const row& r : cases) {
        restore_fnd_startup_state();
        mat_conc_data[0].weight_density = density;
        mat_conc_count = 1;
        const int32_t A = point(0, 0), B = point(10, 0), C = point(r.cx, r.cz);
        plate(A, B, r.dup ? A : C, 0);
        const int32_t E = point(50, 0), F = point(60, 0), G = point(60, 10);
        plate(E, F, G, 0);
        set_gravity(0, -1, 0);
        run();
        EXPECT_EQ(error_id, r.expected);
        EXPECT_STREQ(error_args.first, "P1");
        EXPECT_EQ(sum(1), 0.0);
    }
}

// Frame programs: a vertical plate of plate_data (10 x 10 in the X-Y plane) hands a quarter of
// its weight to each corner's Y equation of dof_table; a corner 0.2 off the plane (more than the
// 0.1 allowed) is error 2068 and nothing is loaded.
TEST_F(PlateSelfWeight, frame_plate_loads_its_corners_through_the_joint_equations)
{
    product_variant_guard frame(2);
    for (double off : {0.0, 0.2}) {
        const double xyz[4][3] = {{0, 10, 0}, {10, 10, 0}, {10, 0, off}, {0, 0, 0}};
        for (int32_t i = 0; i < 4; ++i) {
            joint_data[i] = joint_record{};
            joint_data[i].x = xyz[i][0];
            joint_data[i].y = xyz[i][1];
            joint_data[i].z = xyz[i][2];
            for (int32_t d = 0; d < 6; ++d)
                dofs[i][d] = 6 * i + d + 1;
        }
        joint_count = 4;
        plate_record& p = plate_data[0];
        init_plate(&p);
        std::snprintf(p.label, sizeof p.label, "%-32s", "W1");
        const int32_t corners[4] = {1, 2, 3, 4};
        std::copy(corners, corners + 4, p.corners);
        p.plate_flags = 0x03;
        p.material_type = material_concrete;
        p.thickness = thickness;
        plate_count = 1;
        int32_t(*saved_table)[6] = dof_table;
        const int32_t saved_count = equation_count;
        dof_table = dofs;
        equation_count = 24;
        loads.assign(124, 0.0);
        load_vector = loads.data();
        error_id = 0;
        set_gravity(0, -1, 0);
        plate_self_weight_loads(-1, -1, nullptr);
        load_vector = nullptr;
        dof_table = saved_table;
        equation_count = saved_count;
        const double quarter = off == 0.0 ? 100 * thickness * density / 4 : 0.0;
        for (int32_t j = 1; j <= 4; ++j)
            EXPECT_NEAR(at(j, 1), -quarter, 1e-12) << off << " joint " << j;
        EXPECT_EQ(error_id, off == 0.0 ? 0 : 2068);
    }
}

}  // namespace
