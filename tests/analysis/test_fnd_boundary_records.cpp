// Boundary records of point supports and the stabilising springs of slabs, beams and walls.
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_boundary_records.h"
#include "model/member_geometry.h"

#include <gtest/gtest.h>

namespace {

class FndBoundary : public fnd_boundary_test {};

TEST_F(FndBoundary, RectangularFootingTakesItsOwnSecondMomentAboutEachAxis)
{
    // k = 2 under the footing; length L = mean(5, 7) = 6 along Z, width B = mean(3, 5) = 4.
    soil_region(2.0, -10, -10, 10, 10);
    footing_def& f = fnd_footing_defs[fnd_footing_def_count++];
    init_footing(&f);
    f.min_length = 5, f.max_length = 7, f.min_width = 3, f.max_width = 5;
    const int32_t p = point(0, 0);
    fnd_point_support& s = support(p, 0);
    s.support_type = boundary_fixed;  // the footing replaces the user's condition
    s.support_value = 99.0;
    point_support_springs();

    const boundary_record* r = record(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->footing, 0);
    EXPECT_EQ(r->codes[0], boundary_reaction);
    EXPECT_EQ(r->codes[2], boundary_reaction);
    EXPECT_EQ(r->codes[4], boundary_reaction);
    EXPECT_EQ(r->codes[1], boundary_spring);
    EXPECT_DOUBLE_EQ(r->springs[1], 2.0 * 4 * 6);                // k B L
    EXPECT_EQ(r->codes[3], boundary_spring);
    EXPECT_DOUBLE_EQ(r->springs[3], 2.0 * 4 * 6 * 6 * 6 / 12);   // about X: k B L^3 / 12
    EXPECT_EQ(r->codes[5], boundary_spring);
    EXPECT_DOUBLE_EQ(r->springs[5], 2.0 * 6 * 4 * 4 * 4 / 12);   // about Z: k L B^3 / 12
}

TEST_F(FndBoundary, SquareFootingInFeetScalesByUnits)
{
    // Lengths in feet, modulus per cubic inch: a = 2 ft = 24 in, k = 0.1.
    length_unit_factor = 12.0;
    soil_region(0.1, -10, -10, 10, 10);
    footing_def& f = fnd_footing_defs[fnd_footing_def_count++];
    init_footing(&f);
    f.min_length = f.max_length = f.min_width = f.max_width = 2.0;
    support(point(0, 0), 0);
    point_support_springs();
    const boundary_record* r = record(fnd_point_count);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->springs[1], 0.1 * 24 * 24, 1e-9);
    EXPECT_NEAR(r->springs[3], 0.1 * 24 * 24 * 24 * 24 / 12, 1e-6);  // k a^4 / 12
    EXPECT_NEAR(r->springs[5], 0.1 * 24 * 24 * 24 * 24 / 12, 1e-6);
}

TEST_F(FndBoundary, PileAndPileCapSprings)
{
    // Definitions: no footings, pile 0, cap 0 of arrangement 2 (four piles of pile 0).
    pile_def& pile = fnd_pile_defs[fnd_pile_def_count++];
    init_pile(&pile);
    pile.comp_stiffness = 300.0;
    pile.shear_stiffness = 20.0;
    pile_cap_def& cap = *init_pile_cap(&fnd_pilecap_defs[fnd_pilecap_def_count++]);
    cap.pile_def = 0;
    cap.pile_count = 2;
    const int32_t a = point(0, 0), b = point(50, 0);
    support(a, 0);
    support(b, 1);
    point_support_springs();

    EXPECT_EQ(fnd_placed_pile_count, 1);
    EXPECT_EQ(fnd_placed_pilecap_count, 1);
    const boundary_record* p = record(a);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->codes[1], boundary_compression_spring);
    EXPECT_DOUBLE_EQ(p->springs[1], 300.0);
    EXPECT_EQ(p->codes[0], boundary_spring);
    EXPECT_DOUBLE_EQ(p->springs[0], 20.0);
    EXPECT_DOUBLE_EQ(p->springs[2], 20.0);
    EXPECT_EQ(p->codes[4], boundary_spring);
    EXPECT_DOUBLE_EQ(p->springs[4], 0.0);
    EXPECT_DOUBLE_EQ(p->springs[3], 1e-7);

    const boundary_record* c = record(b);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->footing, 1);
    EXPECT_EQ(c->codes[1], boundary_compression_spring);
    EXPECT_DOUBLE_EQ(c->springs[1], 4 * 300.0);
    EXPECT_DOUBLE_EQ(c->springs[0], 4 * 20.0);
    EXPECT_EQ(c->codes[4], boundary_reaction);
    // The pile has no diameter, so all piles stand on the point: no lever arm, the floor 1e-7.
    EXPECT_DOUBLE_EQ(c->springs[3], 1e-7);
    EXPECT_DOUBLE_EQ(c->springs[5], 1e-7);
}

// k_rot = sum k d^2 over the piles, d the pile's distance from the point across the axis: about
// X the Z offsets count, about Z the X offsets. k = 300, s = 12 x 3 = 36 in.
//   4 piles (+-s/2, +-s/2): both 4 k (s/2)^2 = k s^2.
//   6 piles, 2 along local x by 3 along local z: at 0 degrees Z offsets 0, +-s (twice each) and
//   X offsets +-s/2 (three each): about X 4 k s^2, about Z 6 k s^2 / 4; at 90 degrees swapped.
// In feet the point and piles are in ft and the lever arms go back to inches.
TEST_F(FndBoundary, PileCapRotationalSpringsComeFromThePilePositions)
{
    const double k = 300, s = 36;
    struct {
        int32_t pattern;
        double angle, length_factor, about_x, about_z;
    } cases[] = {
        {2, 0, 1, k * s * s, k * s * s},
        {2, 30, 12, k * s * s, k * s * s},
        {4, 0, 1, 4 * k * s * s, 1.5 * k * s * s},
        {4, 90, 12, 1.5 * k * s * s, 4 * k * s * s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern * 1000 + c.angle);
        restore_fnd_startup_state();
        reset_unit_factors();
        length_unit_factor = c.length_factor;
        init_pile(&fnd_pile_defs[0]);
        pile_def& pile = fnd_pile_defs[0];
        fnd_pile_def_count = 1;
        pile.diameter = 12;
        pile.comp_stiffness = k;
        pile_cap_def& cap = *init_pile_cap(&fnd_pilecap_defs[0]);
        fnd_pilecap_def_count = 1;
        cap.pile_def = 0;
        cap.pile_count = c.pattern;
        cap.pile_spacing_factor = 3;
        cap.edge_distance = 15;
        const int32_t p = point(7, -3);
        support(p, fnd_footing_def_count + 1).angle = c.angle;
        point_support_springs();
        const boundary_record* r = record(p);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->codes[3], boundary_spring);
        EXPECT_EQ(r->codes[5], boundary_spring);
        EXPECT_NEAR(r->springs[3], c.about_x, 1e-9 * c.about_x);
        EXPECT_NEAR(r->springs[5], c.about_z, 1e-9 * c.about_z);
        EXPECT_DOUBLE_EQ(r->springs[1], (c.pattern + 2) * k);
    }
}

TEST_F(FndBoundary, SupportWithoutDefinitionKeepsOnlyTheUserCondition)
{
    fnd_point_support& s = support(point(0, 0), -1);
    s.support_type = boundary_spring;
    s.support_value = 7.5;
    point_support_springs();
    const boundary_record* r = record(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->codes[1], boundary_spring);
    EXPECT_DOUBLE_EQ(r->springs[1], 7.5);
    for (int axis : {0, 2, 3, 4, 5})
        EXPECT_EQ(r->codes[axis], boundary_free) << axis;
}

TEST_F(FndBoundary, SlabOutlineGetsInPlaneSpringsAndKeepsUserCodes)
{
    fnd_slab& s = slab(0, 0, 10, 10);
    fnd_point_support& user = support(s.points[0], -1);
    user.support_type = boundary_fixed;
    point_support_springs();
    EXPECT_EQ(fnd_boundary_record_count, 4);
    for (int32_t i = 0; i < 4; ++i) {
        const boundary_record* r = record(s.points[i]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->codes[0], boundary_spring);
        EXPECT_EQ(r->codes[2], boundary_spring);
        EXPECT_DOUBLE_EQ(r->springs[0], 0.0001);
        EXPECT_DOUBLE_EQ(r->springs[2], 0.0001);
        EXPECT_EQ(r->codes[3], boundary_free);
        EXPECT_EQ(r->codes[1], i == 0 ? boundary_fixed : boundary_free);
    }
}

TEST_F(FndBoundary, FreeBeamEndsAreStabilisedButBeamsTouchingASlabAreNot)
{
    fnd_slab& s = slab(0, 0, 10, 10);
    const int32_t a = point(20, 0), b = point(30, 0), c = point(40, 0);
    beam(a, b);             // touches no slab
    beam(s.points[1], c);   // one end on the slab
    point_support_springs();
    for (int32_t end : {a, b}) {
        const boundary_record* r = record(end);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->codes[1], boundary_free);
        EXPECT_EQ(r->codes[4], boundary_free);
        for (int axis : {0, 2})
            EXPECT_DOUBLE_EQ(r->springs[axis], 0.0001);
        for (int axis : {3, 5})
            EXPECT_DOUBLE_EQ(r->springs[axis], 1e-7);
    }
    EXPECT_EQ(record(c), nullptr);
}

TEST_F(FndBoundary, RetainingWallEndsAndRebuildFromNothing)
{
    const int32_t a = point(0, 0), b = point(10, 0);
    fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
    w.start_point = a;
    w.end_point = b;
    // A record left from an earlier solution is dropped.
    boundary_record& old = fnd_boundary_codes[fnd_boundary_record_count++];
    init_boundary_record(&old);
    old.joint = a;
    old.codes[1] = boundary_compression_spring;
    point_support_springs();
    EXPECT_EQ(fnd_boundary_record_count, 2);
    const boundary_record* r = record(a);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->codes[1], boundary_free);
    EXPECT_EQ(r->codes[0], boundary_spring);
    EXPECT_EQ(r->codes[3], boundary_spring);
    EXPECT_EQ(r->codes[4], boundary_free);
    ASSERT_NE(record(b), nullptr);
}

}  // namespace

namespace {

// Records looked up through the index inside a lookup scope: appended records are found, a point
// without one has none, and a record moved to another point outside a scope is still found.
TEST_F(FndBoundary, LookupScopeFindsAppendedRecordsAndTrustsItsMisses)
{
    for (int32_t i = 0; i < 5; ++i)
        point(i, 0);
    auto row_of = [](int32_t number) {
        int32_t position = -2;
        find_joint_boundary(number - 1, &position, 1);
        return position;
    };
    {
        fnd_boundary_lookup_scope scope;
        EXPECT_EQ(row_of(3), -1);
        ASSERT_NE(fnd_boundary_for_point(3), nullptr);
        ASSERT_NE(fnd_boundary_for_point(5), nullptr);
        EXPECT_EQ(row_of(3), 0);
        EXPECT_EQ(row_of(5), 1);
        EXPECT_EQ(row_of(4), -1);
        EXPECT_EQ(fnd_boundary_for_point(3), &fnd_boundary_codes[0]);  // found, not appended again
        EXPECT_EQ(fnd_boundary_record_count, 2);
    }
    fnd_boundary_codes[1].joint = 4;  // moved in place, outside any scope
    EXPECT_EQ(row_of(4), 1);
    EXPECT_EQ(row_of(5), -1);
    // A new scope starts from the table as it stands.
    fnd_boundary_lookup_scope scope;
    EXPECT_EQ(row_of(4), 1);
    EXPECT_EQ(row_of(5), -1);
}

}  // namespace
