// Critical punching sections: which sides of an owner the slab continues on, the edge distances
// and the section dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "design/punching_perimeters.h"
#include "model/polygon_engine.h"
#include "tests/design/element_design_fixture.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// A rectangular slab [x0, x1] x [z0, z1] as a punching surface, in inches.
struct rect {
    double x0, z0, x1, z1;
    punching_surface surface() const
    {
        return {[r = *this](double x, double z) { return x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1; },
                [r = *this](double x, double z, double px, double pz) {
                    const double xs[4] = {r.x0, r.x1, r.x1, r.x0}, zs[4] = {r.z0, r.z0, r.z1, r.z1};
                    return polygon_edge_distance(x, z, px, pz, xs, zs, 4);
                }};
    }
};

punching_block classify(const rect& r, double x, double z, double theta = 0.0)
{
    punching_block b;
    b.d = 8.5;
    classify_punching_owner({x, z, 18.0, 18.0, theta, 8.5}, r.surface(), 1.0, b);
    punching_section_dimensions(18.0, 18.0, b);
    return b;
}

// 18 x 18 owner, d = 8.5: interior b1 = b2 = 26.5, Ac = 2 (26.5 + 26.5) 8.5 = 901; an edge 6 in
// from the +z face b1 = 18 + 4.25 + 6 = 28.25, Ac = (2 x 28.25 + 26.5) 8.5 = 705.5; a flush
// corner b1 = b2 = 22.25, Ac = 44.5 x 8.5 = 378.25.
TEST(punching_perimeters, kinds_angles_edges_and_dimensions)
{
    struct row {
        const char* what;
        rect slab;
        double x, z, theta;
        int32_t kind, flags;
        double angle1, angle2, e_x, e_z, b1, b2, Ac;
    };
    const row rows[] = {
        {"interior", {0, 0, 200, 200}, 100, 100, 0, 1, 0, 0, 0, 0, 0, 26.5, 26.5, 901},
        {"edge on +z, 6 in", {0, 0, 200, 200}, 100, 185, 0, 2, 0, 180, 0, 0, 6, 28.25, 26.5, 705.5},
        {"edge on -z", {0, 0, 200, 200}, 100, 15, 0, 2, 0, 0, 0, 0, 6, 28.25, 26.5, 705.5},
        {"edge on +x", {0, 0, 200, 200}, 185, 100, 0, 4, 0, 0, 0, 6, 0, 26.5, 28.25, 705.5},
        {"corner flush, +x and -z open", {0, 0, 200, 200}, 191, 9, 0, 3, 0, 0, 0, 0, 0, 22.25, 22.25, 378.25},
        {"corner, -x and +z open", {0, 0, 200, 200}, 12, 190, 0, 3, 0, 180, 180, 3, 1, 23.25, 25.25, 412.25},
        {"strip narrower than the far probes", {0, 0, 40, 400}, 20, 200, 0, 1, 0, 0, 0, 0, 0, 26.5, 26.5, 901},
        {"strip narrower than the section", {0, 0, 24, 400}, 12, 200, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
        // Turned 90 degrees, local +z looks along plan +x: the +x edge is the A side.
        {"turned, edge on plan +x", {0, 0, 200, 200}, 185, 100, 90, 2, 0, 180, 0, 0, 6, 28.25, 26.5, 705.5},
        {"off the slab", {0, 0, 200, 200}, 300, 100, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const punching_block b = classify(r.slab, r.x, r.z, r.theta);
        EXPECT_EQ(b.perimeter_kind, r.kind);
        EXPECT_EQ(b.flags, r.flags);
        EXPECT_DOUBLE_EQ(b.angle1, r.angle1);
        EXPECT_DOUBLE_EQ(b.angle2, r.angle2);
        EXPECT_NEAR(b.e_x, r.e_x, 1e-9);
        EXPECT_NEAR(b.e_z, r.e_z, 1e-9);
        EXPECT_NEAR(b.b1, r.b1, 1e-9);
        EXPECT_NEAR(b.b2, r.b2, 1e-9);
        EXPECT_NEAR(b.Ac, r.Ac, 1e-9);
    }
}

TEST(punching_perimeters, edge_distance_takes_the_farthest_crossing)
{
    const double xs[4] = {0, 10, 10, 0}, zs[4] = {0, 0, 10, 10};
    // From (5, 5) to (5, 25): the edge z = 10 is crossed 5 away.
    EXPECT_DOUBLE_EQ(polygon_edge_distance(5, 5, 5, 25, xs, zs, 4), 5.0);
    // From outside through the square: the far edge counts.
    EXPECT_DOUBLE_EQ(polygon_edge_distance(5, -5, 5, 25, xs, zs, 4), 15.0);
    // Inside only: nothing is crossed.
    EXPECT_DOUBLE_EQ(polygon_edge_distance(5, 5, 5, 8, xs, zs, 4), no_edge_distance);
    EXPECT_DOUBLE_EQ(polygon_edge_distance(5, 5, 5, 25, xs, zs, 0), no_edge_distance);
}

class punching_perimeter_model : public element_design_test {};

TEST_F(punching_perimeter_model, pedestals_in_the_tables)
{
    slab(0, 0, 200, 200, 12);
    const int32_t interior = point(100, 100, "P1");
    const int32_t on_beam = point(50, 50, "P2");
    const int32_t round = point(150, 150, "P3");
    pedestal(interior, "CRECT18X18");
    pedestal(on_beam, "CRECT18X18");
    pedestal(round, "CRND16");
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    beam.start_point = point(50, 20);
    beam.end_point = point(50, 80);
    fnd_pedestal_results.assign(3, pedestal_result{});
    for (pedestal_result& r : fnd_pedestal_results)
        r.block.d = 8.5;
    punching_perimeters(punching_owner_pedestal);
    perimeter_dimensions(punching_owner_pedestal);
    const punching_block& a = fnd_pedestal_results[0].block;
    EXPECT_EQ(a.perimeter_kind, 1);
    EXPECT_DOUBLE_EQ(a.b1, 26.5);
    EXPECT_DOUBLE_EQ(a.Ac, 901.0);
    const punching_block& b = fnd_pedestal_results[1].block;
    EXPECT_EQ(b.perimeter_kind, 0);
    EXPECT_EQ(b.flags, punching_flag_on_beam);
    EXPECT_DOUBLE_EQ(b.b1, 0.0);
    // A round pedestal of 16 in acts as a square of 4 pi.
    const punching_block& c = fnd_pedestal_results[2].block;
    EXPECT_EQ(c.perimeter_kind, 1);
    EXPECT_NEAR(c.b1, 4 * pi + 8.5, 1e-9);
    int32_t n = 0;
    double xs[16], zs[16];
    pedestal_corners(2, &n, zs, xs, 1);
    EXPECT_EQ(n, 16);
    EXPECT_NEAR(xs[0], 8.0, 1e-12);
    EXPECT_NEAR(zs[4], -8.0, 1e-12);  // toward -z
}

TEST_F(punching_perimeter_model, rectangle_outline_turns_with_the_pedestal)
{
    pedestal(point(10, 20), "CRECT12X24", 24, 90);  // D 12 along local z, W 24 along local x
    int32_t n = 0;
    double xs[16], zs[16];
    pedestal_corners(0, &n, zs, xs, 0);
    ASSERT_EQ(n, 4);
    // First corner (+W/2, +D/2) = (12, 6) local, turned by -90 degrees: (6, -12) from the point.
    EXPECT_NEAR(xs[0], 16.0, 1e-9);
    EXPECT_NEAR(zs[0], 8.0, 1e-9);
    polygon_record* p = make_polygon(xs, zs, n);
    EXPECT_EQ(polygon_vertex_count(p), 4);
    EXPECT_NEAR(p->min_x, 4.0, 1e-9);
    EXPECT_NEAR(p->max_z, 32.0, 1e-9);
    free_polygon(p);
}

}  // namespace
