#include "analysis/fnd_point_merge.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/support/program/fnd_state.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/tolerance_compare.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

namespace {

class FndPointMerge : public fnd_state_test {
protected:
    // The merge tolerance in the length unit the coordinates are kept in.
    double tol() const { return global_params.fnd_merge_tolerance / units_factors[0]; }

    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        return fnd_point_count;
    }
    void beam(int32_t a, int32_t b)
    {
        fnd_beam& r = fnd_beams[fnd_beam_count++];
        init_fnd_member(&r);
        r.start_point = a;
        r.end_point = b;
    }
    void slab(std::initializer_list<int32_t> corners)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        s.point_count = 0;
        for (int32_t c : corners)
            s.points[s.point_count++] = c;
    }
    void support(int32_t p)
    {
        fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
        init_point_support(&s);
        s.point = p;
    }
    void point_load(int32_t p)
    {
        fnd_point_load& l = fnd_point_loads[fnd_point_load_count++];
        init_fnd_point_load(&l);
        l.point = p;
    }
    void line_load(int32_t a, int32_t b)
    {
        fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
        init_fnd_line_load(&l);
        l.start_point = a;
        l.end_point = b;
    }
};

// A square slab 1-2-3-4 of side 10, a point 5 within the tolerance of corner 2, a beam 5-6, a
// support and a point load at 5 and a line load 6-5. After the merge point 5 is gone, every one
// of its references names point 2, and point 6 has become point 5.
TEST_F(FndPointMerge, MergedPointHandsEveryReferenceToTheKeptPoint)
{
    const double d = 0.5 * tol();
    point(0, 0);
    point(10, 0);
    point(10, 10);
    point(0, 10);
    point(10 + d, d);
    point(20, 0);
    slab({1, 2, 3, 4});
    beam(5, 6);
    support(5);
    point_load(5);
    line_load(6, 5);
    model_saved = 1;

    merge_coincident_points();

    EXPECT_EQ(merged_point_count, 1);
    EXPECT_EQ(model_saved, 0);
    ASSERT_EQ(fnd_point_count, 5);
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 10.0);
    EXPECT_DOUBLE_EQ(fnd_points[4].x, 20.0);
    EXPECT_EQ(fnd_beams[0].start_point, 2);
    EXPECT_EQ(fnd_beams[0].end_point, 5);
    EXPECT_EQ(fnd_point_supports[0].point, 2);
    EXPECT_EQ(fnd_point_loads[0].point, 2);
    EXPECT_EQ(fnd_line_loads[0].start_point, 5);
    EXPECT_EQ(fnd_line_loads[0].end_point, 2);
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].point_count, 4);
    EXPECT_EQ(fnd_slabs[0].points[1], 2);
}

TEST_F(FndPointMerge, SolutionMergesThroughItsStepTable)
{
    point(0, 0);
    point(0.5 * tol(), 0);
    default_fnd_solution_steps().merge_coincident_points();
    EXPECT_EQ(merged_point_count, 1);
    EXPECT_EQ(fnd_point_count, 1);
}

TEST_F(FndPointMerge, CloseAndFarPointsAgainstTheTolerance)
{
    struct {
        const char* name;
        double dx, dz;
        int32_t merged;
    } const cases[] = {
        {"both coordinates inside", 0.9, -0.9, 1},
        {"exactly at the tolerance", 1.0, 0.0, 1},
        {"one coordinate beyond", 0.5, 1.1, 0},
        {"far away", 50.0, 50.0, 0},
    };
    for (const auto& c : cases) {
        restore_fnd_startup_state();
        point(100, 200);
        point(100 + c.dx * tol(), 200 + c.dz * tol());
        merge_coincident_points();
        EXPECT_EQ(merged_point_count, c.merged) << c.name;
        EXPECT_EQ(fnd_point_count, 2 - c.merged) << c.name;
    }
}

// The beam between two coincident points would lose its length: the merge is refused and both
// points and the beam stay.
TEST_F(FndPointMerge, BeamBetweenTheTwoPointsRefusesTheMerge)
{
    point(0, 0);
    point(0.5 * tol(), 0);
    beam(1, 2);
    merge_coincident_points();
    EXPECT_EQ(merged_point_count, 0);
    EXPECT_EQ(fnd_point_count, 2);
    EXPECT_EQ(fnd_beam_count, 1);
}

TEST_F(FndPointMerge, SlabLosesARepeatedNeighbourButATriangleRefuses)
{
    const double d = 0.5 * tol();
    point(0, 0);
    point(10, 0);
    point(10 + d, d);
    point(10, 10);
    point(0, 10);
    slab({1, 2, 3, 5});   // second and third corners coincide
    merge_coincident_points();
    EXPECT_EQ(merged_point_count, 1);
    ASSERT_EQ(fnd_slab_count, 1);
    ASSERT_EQ(fnd_slabs[0].point_count, 3);
    EXPECT_EQ(fnd_slabs[0].points[0], 1);
    EXPECT_EQ(fnd_slabs[0].points[1], 2);
    EXPECT_EQ(fnd_slabs[0].points[2], 4);   // old point 5 renumbered

    restore_fnd_startup_state();
    point(0, 0);
    point(10, 0);
    point(10 + d, 0);
    slab({1, 2, 3});
    int32_t slab_changed = 0;
    EXPECT_EQ(merge_point_refs(2, 1, &slab_changed), 0);
    EXPECT_EQ(slab_changed, 0);
    merge_coincident_points();
    EXPECT_EQ(merged_point_count, 0);
    EXPECT_EQ(fnd_point_count, 3);
    EXPECT_EQ(fnd_slabs[0].point_count, 3);
}

// A refusal leaves every reference where it was, even those the earlier rules would move.
TEST_F(FndPointMerge, RefusedMergeChangesNothing)
{
    point(0, 0);
    point(0.5 * tol(), 0);
    point(10, 0);
    support(2);
    beam(2, 3);
    line_load(1, 2);   // would collapse
    int32_t slab_changed = 0;
    EXPECT_EQ(merge_point_refs(1, 0, &slab_changed), 0);
    EXPECT_EQ(fnd_point_supports[0].point, 2);
    EXPECT_EQ(fnd_beams[0].start_point, 2);
    EXPECT_EQ(fnd_line_loads[0].end_point, 2);
}

// Only the given point is examined in single-point mode; a point merged from below moves it.
TEST_F(FndPointMerge, SinglePointModeLeavesOtherPairsAlone)
{
    const double d = 0.5 * tol();
    point(50, 50);
    point(50 + d, 50);       // coincides with 1, but 1 is not the given point
    point(0, 0);
    point(d, d);
    merge_coincident_points(1, 4);
    EXPECT_EQ(merged_point_count, 1);
    ASSERT_EQ(fnd_point_count, 3);
    EXPECT_DOUBLE_EQ(fnd_points[2].x, d);   // point 4 kept, point 3 merged into it
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 50 + d);
}

// A point at distance h from the edge z = 0 of a slab moves to its foot (x, 0) when h is within
// the tolerance; on the edge, beyond the tolerance, or near a corner it stays (a beam to the
// corner keeps it from merging there).
TEST_F(FndPointMerge, PointsNearASlabEdgeSnapOntoIt)
{
    struct {
        const char* name;
        double x, z;
        double ex, ez;
        bool beam_to_corner;
    } const cases[] = {
        {"outside within tolerance", 4.0, -0.4, 4.0, 0.0, false},
        {"inside within tolerance", 6.0, 0.8, 6.0, 0.0, false},
        {"on the edge", 5.0, 0.0, 5.0, 0.0, false},
        {"beyond the tolerance", 5.0, -1.5, 5.0, -1.5, false},
        {"near a corner", 0.5, -0.3, 0.5, -0.3, true},
    };
    for (const auto& c : cases) {
        restore_fnd_startup_state();
        point(0, 0);
        point(10, 0);
        point(10, 10);
        point(0, 10);
        slab({1, 2, 3, 4});
        point(c.x * tol(), c.z * tol());
        // The slab is 10 tolerances wide so that the cases sit well inside one edge.
        for (int32_t k = 1; k < 4; ++k) {
            fnd_points[k].x *= tol();
            fnd_points[k].z *= tol();
        }
        if (c.beam_to_corner)
            beam(1, 5);
        merge_coincident_points();
        ASSERT_EQ(fnd_point_count, 5) << c.name;
        EXPECT_NEAR(fnd_points[4].x, c.ex * tol(), 1e-12) << c.name;
        EXPECT_NEAR(fnd_points[4].z, c.ez * tol(), 1e-12) << c.name;
    }
}

TEST_F(FndPointMerge, DegenerateItemsAreRemoved)
{
    point(0, 0);
    point(10, 0);
    point(10, 10);
    point(0, 10);
    beam(1, 1);
    beam(1, 2);
    line_load(3, 3);
    slab({1, 2, 2, 3, 4, 1});
    slab({1, 2, 2, 1});
    remove_degenerate_items();
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
    EXPECT_EQ(fnd_line_load_count, 0);
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].point_count, 4);
    EXPECT_EQ(fnd_slabs[0].points[2], 3);
}

}  // namespace
