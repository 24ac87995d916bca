// Soil springs under slab meshes and beams: subgrade modulus times tributary contact area.
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_boundary_records.h"
#include "analysis/fnd_soil_springs.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "settings/global_params.h"

#include <gtest/gtest.h>

namespace {

double twelve_inch_width(int32_t) { return 12.0; }

class FndSoilSprings : public fnd_boundary_test {
protected:
    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        fnd_beam_contact_width = twelve_inch_width;
    }
    void TearDown() override
    {
        fnd_beam_contact_width = beam_section_width;
        fnd_boundary_test::TearDown();
    }
    // A 3 x 3 grid of points at spacing a from (0, 0) meshed into four square plates;
    // grid[i][j] is the point at z = i a, x = j a.
    void mesh(double a)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                grid[i][j] = point(i * a, j * a);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                plate(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
    }
    double y_spring(int32_t number)
    {
        const boundary_record* r = record(number);
        EXPECT_NE(r, nullptr) << number;
        if (!r)
            return -1.0;
        EXPECT_EQ(r->codes[1], boundary_compression_spring) << number;
        return r->springs[1];
    }
    int32_t grid[3][3] = {};
};

TEST_F(FndSoilSprings, UniformMeshTributaryAreas)
{
    // Spring = k x tributary area: interior k a^2, edge k a^2 / 2, corner k a^2 / 4.
    const double k = 0.5, a = 10.0;
    soil_region(k, -5, -5, 25, 25);
    mesh(a);
    assign_soil_springs();
    EXPECT_DOUBLE_EQ(y_spring(grid[1][1]), k * a * a);
    for (int32_t edge : {grid[0][1], grid[1][0], grid[2][1], grid[1][2]})
        EXPECT_DOUBLE_EQ(y_spring(edge), k * a * a / 2);
    for (int32_t corner : {grid[0][0], grid[0][2], grid[2][0], grid[2][2]})
        EXPECT_DOUBLE_EQ(y_spring(corner), k * a * a / 4);
}

TEST_F(FndSoilSprings, PlanInFeet)
{
    // Plan in feet: a = 2 ft = 24 in, so the interior spring is k (24 in)^2.
    length_unit_factor = 12.0;
    const double k = 0.01;
    soil_region(k, -1, -1, 5, 5);
    mesh(2.0);
    assign_soil_springs();
    EXPECT_NEAR(y_spring(grid[1][1]), k * 24 * 24, 1e-12);
    EXPECT_NEAR(y_spring(grid[0][0]), k * 24 * 24 / 4, 1e-12);
}

TEST_F(FndSoilSprings, RegionEdgeThroughCornerQuadrantsTakesTheInsideHalf)
{
    // One 10 x 10 plate; the region ends at z = 2.5, halving the 5 x 5 corner quadrants of the
    // corners at z = 0: each gets k x 12.5. Corners at z = 10 lie in no region and the global
    // modulus is 0: spring 0, still compression-only.
    global_params.subgrade_modulus = 0.0;
    const double k = 2.0;
    soil_region(k, -5, -5, 2.5, 15);
    const int32_t a = point(0, 0), b = point(10, 0), c = point(10, 10), d = point(0, 10);
    plate(a, b, c, d);
    assign_soil_springs();
    EXPECT_NEAR(y_spring(a), k * 12.5, 1e-9);
    EXPECT_NEAR(y_spring(d), k * 12.5, 1e-9);
    EXPECT_DOUBLE_EQ(y_spring(b), 0.0);
    EXPECT_DOUBLE_EQ(y_spring(c), 0.0);
}

TEST_F(FndSoilSprings, TriangleCornersTakeAThirdEach)
{
    // Triangle (L of 0 stands for K) of area 50: lines from the edge midpoints to the centroid
    // cut it into three equal parts.
    const double k = 3.0;
    soil_region(k, -5, -5, 15, 15);
    const int32_t a = point(0, 0), b = point(10, 0), c = point(0, 10);
    plate(a, b, c, 0);
    assign_soil_springs();
    for (int32_t corner : {a, b, c})
        EXPECT_NEAR(y_spring(corner), k * 50.0 / 3, 1e-9);
}

TEST_F(FndSoilSprings, BeamSpringsAreModulusTimesWidthTimesTributaryLength)
{
    // Beam of three 10-long segments, width b = 12: ends k b 5, inner points k b 10.
    const double k = 0.25, b = 12.0;
    soil_region(k, -5, -5, 35, 5);
    const int32_t p0 = point(0, 0), p1 = point(10, 0), p2 = point(20, 0), p3 = point(30, 0);
    beam(p0, p3);
    assign_soil_springs();
    EXPECT_DOUBLE_EQ(y_spring(p0), k * b * 5);
    EXPECT_DOUBLE_EQ(y_spring(p1), k * b * 10);
    EXPECT_DOUBLE_EQ(y_spring(p2), k * b * 10);
    EXPECT_DOUBLE_EQ(y_spring(p3), k * b * 5);
}

TEST_F(FndSoilSprings, BeamSegmentLeavingARegion)
{
    // Segment of L = 40, h = b / 2 = 6, inside end at z = 0. Crossing at d from the inside end:
    // d <= L/2 gives the inside end h d; beyond, it still gets h d (capped by its total h L).
    struct row {
        double edge;
        double inside_area;
    } const rows[] = {{10.0, 6.0 * 10}, {30.0, 6.0 * 30}};
    for (const row& r : rows) {
        restore_fnd_startup_state();
        global_params.subgrade_modulus = 0.0;
        const double k = 1.0;
        soil_region(k, -5, -5, r.edge, 5);
        const int32_t in = point(0, 0), out = point(40, 0);
        beam(in, out);
        assign_soil_springs();
        EXPECT_NEAR(y_spring(in), k * r.inside_area, 1e-9) << r.edge;
        EXPECT_DOUBLE_EQ(y_spring(out), 0.0) << r.edge;  // no region, global modulus 0
    }
}

TEST_F(FndSoilSprings, ExistingVerticalConditionsAreKept)
{
    soil_region(1.0, -5, -5, 25, 25);
    mesh(10.0);
    pile_def& pile = fnd_pile_defs[fnd_pile_def_count++];
    init_pile(&pile);
    pile.comp_stiffness = 500.0;
    support(grid[1][1], 0);                            // a pile
    support(grid[0][0], -1).support_type = boundary_fixed;
    point_support_springs();
    assign_soil_springs();
    const boundary_record* pile_point = record(grid[1][1]);
    ASSERT_NE(pile_point, nullptr);
    EXPECT_EQ(pile_point->codes[1], boundary_compression_spring);
    EXPECT_DOUBLE_EQ(pile_point->springs[1], 500.0);
    const boundary_record* fixed = record(grid[0][0]);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->codes[1], boundary_fixed);
    EXPECT_DOUBLE_EQ(fixed->springs[1], 0.0);
    EXPECT_DOUBLE_EQ(y_spring(grid[0][1]), 50.0);
    // A second call leaves the written springs as they are.
    const int32_t count = fnd_boundary_record_count;
    assign_soil_springs();
    EXPECT_EQ(fnd_boundary_record_count, count);
    EXPECT_DOUBLE_EQ(y_spring(grid[0][1]), 50.0);
}

TEST_F(FndSoilSprings, BeamStopsAddingOnceASegmentRunsOverASlab)
{
    // Segment p0-p1 lies outside the slab; p1-p2 has its midpoint on the slab (z 15..25) and
    // one end in a region ending at z = 12, so it and every later segment add nothing.
    const double k = 1.0;
    global_params.subgrade_modulus = 0.0;  // nothing outside the region
    soil_region(k, -5, -5, 12, 5);
    slab(15, -5, 25, 5);
    const int32_t p0 = point(0, 0), p1 = point(10, 0), p2 = point(30, 0);
    beam(p0, p2);
    assign_soil_springs();
    EXPECT_DOUBLE_EQ(y_spring(p0), k * 6.0 * 10);  // h L of the first segment
    EXPECT_DOUBLE_EQ(y_spring(p1), k * 6.0 * 10);  // only the first segment's half
}

TEST_F(FndSoilSprings, CancelStopsBeforeAnySpringIsWritten)
{
    soil_region(1.0, -5, -5, 25, 25);
    mesh(10.0);
    cancel_requested = 1;
    assign_soil_springs();
    cancel_requested = 0;
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(record(grid[1][1]), nullptr);
}

TEST_F(FndSoilSprings, QuadratureSplitsAreaToCorners)
{
    // A 4 x 2 rectangle wholly inside: mode 1 gives its area 8; mode 0 gives a quarter to each
    // corner. Cut by x = 1 through its middle: mode 1 gives half.
    soil_region(1.0, -10, -10, 10, 10);
    soil_outline outline;
    build_soil_outline(0, &outline);
    const double z[4] = {4, 0, 0, 4}, x[4] = {2, 2, 0, 0};
    double out[4];
    quad_area_inside_polygon(z, x, outline, 1, out);
    EXPECT_NEAR(out[0], 8.0, 1e-9);
    quad_area_inside_polygon(z, x, outline, 0, out);
    for (double share : out)
        EXPECT_NEAR(share, 2.0, 1e-9);
    outline.x[2] = outline.x[3] = 1.0;  // region now ends at x = 1
    quad_area_inside_polygon(z, x, outline, 1, out);
    EXPECT_NEAR(out[0], 4.0, 1e-9);
}

}  // namespace
