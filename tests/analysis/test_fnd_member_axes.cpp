#include "analysis/fnd_member_axes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/program/fnd_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

namespace {

class FndMemberAxes : public fnd_state_test {
protected:
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        return fnd_point_count;
    }
    int32_t beam(int32_t start, int32_t end, uint8_t rotated = 0)
    {
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = start;
        b.end_point = end;
        b.result_state = rotated;
        return fnd_beam_count - 1;
    }
};

void expect_vector(const double v[3], double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v[0], x, 1e-12) << what;
    EXPECT_NEAR(v[1], y, 1e-12) << what;
    EXPECT_NEAR(v[2], z, 1e-12) << what;
}

struct triad {
    double x[3], y[3], z[3];
};

// Beams in plan with the hand-worked triad: x = (dX, 0, dZ)/L, z = (-x.Z, 0, x.X), y = z x x.
TEST_F(FndMemberAxes, BeamAxesFollowThePlanDirection)
{
    struct {
        const char* name;
        double x1, z1, x2, z2;
        double ex[3], ey[3], ez[3];
    } const cases[] = {
        {"along X", 0, 0, 10, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"along Z", 0, 0, 0, 10, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        // 3-4-5 triangle: x = (0.6, 0, 0.8), z = (-0.8, 0, 0.6),
        // y = z x x = (0*0.8 - 0.6*0, 0.6*0.6 - (-0.8)*0.8, 0) = (0, 1, 0).
        {"skewed 3-4-5", 1, 2, 4, 6, {0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6}},
        {"backwards along X", 10, 0, 0, 0, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        const int32_t b = beam(point(c.x1, c.z1), point(c.x2, c.z2));
        triad t;
        member_local_axes(b, 1, t.x, t.y, t.z);
        expect_vector(t.x, c.ex[0], c.ex[1], c.ex[2], c.name);
        expect_vector(t.y, c.ey[0], c.ey[1], c.ey[2], c.name);
        expect_vector(t.z, c.ez[0], c.ez[1], c.ez[2], c.name);
    }
}

// Turning z = (0, 0, 1) by +90 degrees about x = (1, 0, 0): z' = x x z = (0, -1, 0); y = z' x x =
// (0, 0, 1).
TEST_F(FndMemberAxes, RotatedBeamTurnsZAboutX)
{
    const int32_t b = beam(point(0, 0), point(10, 0), 1);
    triad t;
    member_local_axes(b, 1, t.x, t.y, t.z);
    expect_vector(t.x, 1, 0, 0, "x");
    expect_vector(t.z, 0, -1, 0, "z");
    expect_vector(t.y, 0, 0, 1, "y");
}

TEST_F(FndMemberAxes, DegenerateInputGivesZeroTriad)
{
    const int32_t p = point(3, 4);
    const int32_t b = beam(p, p);
    triad t;
    member_local_axes(b, 1, t.x, t.y, t.z);
    for (const double* v : {t.x, t.y, t.z})
        expect_vector(v, 0, 0, 0, "coincident ends");
    member_local_axes(b, 2, t.x, t.y, t.z);
    expect_vector(t.x, 0, 0, 0, "other type");
    member_local_axes(99, 1, t.x, t.y, t.z);
    expect_vector(t.y, 0, 0, 0, "no such beam");
    member_local_axes_by_type(p, 7, t.x, t.y, t.z);
    expect_vector(t.z, 0, 0, 0, "unknown type");
}

// Without a third point z = (x.Y, -x.X, 0): for x = (1, 0, 0), z = (0, -1, 0), y = (0, 0, 1); for
// x along Z, z = (x.Z, 0, 0) = (1, 0, 0) and y = z x x = (0, -1, 0).
TEST_F(FndMemberAxes, ByTypeBeamUsesTheDefaultNormal)
{
    triad t;
    member_local_axes_by_type(beam(point(0, 0), point(10, 0)), 1, t.x, t.y, t.z);
    expect_vector(t.z, 0, -1, 0, "along X z");
    expect_vector(t.y, 0, 0, 1, "along X y");
    member_local_axes_by_type(beam(point(0, 0), point(0, 10)), 1, t.x, t.y, t.z);
    expect_vector(t.z, 1, 0, 0, "along Z z");
    expect_vector(t.y, 0, -1, 0, "along Z y");
}

class FndPlateAxes : public FndMemberAxes {
protected:
    plate_record plates[2]{};
    void SetUp() override
    {
        FndMemberAxes::SetUp();
        fnd_plate_data = plates;
        fnd_plate_count = 2;
    }
    void TearDown() override
    {
        fnd_plate_data = nullptr;
        fnd_plate_count = 0;
        FndMemberAxes::TearDown();
    }
};

// Quadrilateral A(0,0) B(10,0) C(10,10) D(0,10) in (X, Z): x from D to C = (1, 0, 0), v from D
// to A = (0, 0, -1), z = x x v = (0*(-1) - 0*0, 0*0 - 1*(-1), 0) = (0, 1, 0), y = z x x =
// (0, 0, -1).
TEST_F(FndPlateAxes, PlateNormalComesFromTheThirdCorner)
{
    const int32_t a = point(0, 0), b = point(10, 0), c = point(10, 10), d = point(0, 10);
    plates[0].corners[0] = a;
    plates[0].corners[1] = b;
    plates[0].corners[2] = c;
    plates[0].corners[3] = d;
    triad t;
    member_local_axes_by_type(0, 2, t.x, t.y, t.z);
    expect_vector(t.x, 1, 0, 0, "quad x");
    expect_vector(t.z, 0, 1, 0, "quad z");
    expect_vector(t.y, 0, 0, -1, "quad y");

    // Triangle A B C: x from C to B = (0, 0, -1), v from C to A = (-1, 0, -1)/sqrt2,
    // z = x x v = (0*(-1) - (-1)*0, (-1)*(-1) - 0*(-1), 0)/sqrt2 = (0, 1, 0) after normalising.
    plates[1].corners[0] = a;
    plates[1].corners[1] = b;
    plates[1].corners[2] = c;
    plates[1].corners[3] = 0;
    member_local_axes_by_type(1, 3, t.x, t.y, t.z);
    expect_vector(t.x, 0, 0, -1, "triangle x");
    expect_vector(t.z, 0, 1, 0, "triangle z");
    expect_vector(t.y, -1, 0, 0, "triangle y");
}

TEST_F(FndPlateAxes, CollinearThirdCornerFallsBackToTheDefaultNormal)
{
    // A on the line of D-C: v = -x, so z = (x.Y, -x.X, 0) = (0, -1, 0).
    plates[0].corners[0] = point(20, 10);
    plates[0].corners[1] = point(30, 0);
    plates[0].corners[2] = point(10, 10);
    plates[0].corners[3] = point(0, 10);
    triad t;
    member_local_axes_by_type(0, 2, t.x, t.y, t.z);
    expect_vector(t.x, 1, 0, 0, "x");
    expect_vector(t.z, 0, -1, 0, "z");
    expect_vector(t.y, 0, 0, 1, "y");
}

// Kind 4 with x = (0.6, 0, 0.8): 'Z' (or 'Z' + 3) gives z = (-0.8, 0, 0.6); 'Y' gives (0, 0.8, 0)
// normalised to (0, 1, 0), y = z x x = (0.8, 0, -0.6).
TEST_F(FndMemberAxes, EngineMemberDirectionCodeChoosesZ)
{
    axes_member_start = point(1, 2);
    axes_member_end = point(4, 6);
    triad t;
    axes_member_direction = 'Z' + 3;
    member_local_axes_by_type(0, 4, t.x, t.y, t.z);
    expect_vector(t.z, -0.8, 0, 0.6, "Z");
    axes_member_direction = 'Y';
    member_local_axes_by_type(0, 4, t.x, t.y, t.z);
    expect_vector(t.z, 0, 1, 0, "Y");
    expect_vector(t.y, 0.8, 0, -0.6, "Y");
    axes_member_direction = 'Z';
}

// From point 2 to point 1 rising at 3-4-5: x = (0.6, 0.8, 0); z = (-x.Z, 0, x.X) = (0, 0, 1);
// y = z x x = (0*0 - 1*0.8, 1*0.6 - 0*0, 0) = (-0.8, 0.6, 0). A vertical line: z = (0, 0, 1),
// y = (-1, 0, 0).
TEST_F(FndMemberAxes, AxesFromTwoPoints)
{
    triad t;
    local_axes_from_points(3, 4, 0, 0, 0, 0, t.x, t.y, t.z);
    expect_vector(t.x, 0.6, 0.8, 0, "inclined x");
    expect_vector(t.z, 0, 0, 1, "inclined z");
    expect_vector(t.y, -0.8, 0.6, 0, "inclined y");
    local_axes_from_points(0, 5, 0, 0, 0, 0, t.x, t.y, t.z);
    expect_vector(t.z, 0, 0, 1, "vertical z");
    expect_vector(t.y, -1, 0, 0, "vertical y");
    local_axes_from_points(1, 1, 1, 1, 1, 1, t.x, t.y, t.z);
    expect_vector(t.y, 0, 0, 0, "same point");
}

}  // namespace
