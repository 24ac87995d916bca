// Design-code names and the small numeric and plane-geometry helpers, checked against values
// worked by hand.
#include "app/design_code_names.h"
#include "app/eccentric_masses.h"
#include "model/small_geometry.h"
#include "floor/floor_slab_polygons.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double pi = 3.14159265358979323846;

TEST(DesignCodeNames, KnownPairsHaveNamesOthersAreEmpty)
{
    struct {
        int family;
        int code;
        const char* name; // nullptr: no name
    } cases[] = {
        {1, 304, "AISC 13th(360-05): ASD"},
        {1, 403, "AISC 14th(360-10): LRFD"},
        {2, 24, "CSA S136-07: LSD"},
        {3, 3, "AF&PA NDS-05/08: ASD"},
        {4, 9, "ACI 530-08: Strength"},
        {5, 13, "BS EN 1992-1-1: 2004"},
        {6, 0, "None"},
        {-2, 9, "ASCE 7-10"},
        {-1, 5, "IS 875: 1987"},
        {5, 11, nullptr},
        {1, 1, nullptr},
        {7, 0, nullptr},
        {-3, 0, nullptr},
    };
    for (const auto& c : cases) {
        char name[code_name_size];
        std::memset(name, 'x', sizeof name);
        const int found = get_code_name(c.family, c.code, name);
        EXPECT_EQ(found, c.name ? 1 : 0) << c.family << "/" << c.code;
        EXPECT_STREQ(name, c.name ? c.name : "") << c.family << "/" << c.code;
    }
}

TEST(DesignCodeNames, SpecialCodeValues)
{
    for (int value : {91, 100, 120, 900, 910})
        EXPECT_EQ(is_special_code_char(value), 1) << value;
    for (int value : {0, 90, 121, 899, 901, 909, 911, -91})
        EXPECT_EQ(is_special_code_char(value), 0) << value;
}

TEST(RelativeDifference, SmallDifferencesAndZeroDenominators)
{
    EXPECT_EQ(relative_difference(10.0, 10.004), 0.0);
    // |(5 - 0) / 5| = 1
    EXPECT_DOUBLE_EQ(relative_difference(0.0, 5.0), 1.0);
    // b nearly zero, a not: |(0 - 4) / 4| = 1
    EXPECT_DOUBLE_EQ(relative_difference(4.0, 0.0), 1.0);
    // |(12 - 10) / 12| = 1/6
    EXPECT_DOUBLE_EQ(relative_difference(10.0, 12.0), 1.0 / 6.0);
}

TEST(SortWithIndex, DescendingWithIndexFollowingAndEqualLargestInOrder)
{
    double values[] = {3.0, 7.0, 1.0, 7.0, 5.0};
    int32_t index[] = {10, 11, 12, 13, 14};
    max_sort_with_index(5, values, index);
    const double sorted[] = {7.0, 7.0, 5.0, 3.0, 1.0};
    const int32_t expected_index[] = {11, 13, 14, 10, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(values[i], sorted[i]) << i;
        EXPECT_EQ(index[i], expected_index[i]) << i;
    }

    double first[] = {2.0, 9.0, 4.0, 9.0};
    double second[] = {20.0, 90.0, 40.0, 91.0};
    int32_t numbers[4] = {};
    sort_with_index(4, first, second, numbers);
    const double first_sorted[] = {9.0, 9.0, 4.0, 2.0};
    const double second_sorted[] = {90.0, 91.0, 40.0, 20.0};
    const int32_t numbers_sorted[] = {2, 4, 3, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i], first_sorted[i]) << i;
        EXPECT_EQ(second[i], second_sorted[i]) << i;
        EXPECT_EQ(numbers[i], numbers_sorted[i]) << i;
    }
    sort_with_index(0, first, second, numbers); // nothing to do, nothing touched
    EXPECT_EQ(numbers[0], 2);
}

class PointLineDistance : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_unit_factors();
        set_builtin_global_params();
    }
};

TEST_F(PointLineDistance, FootOnSegmentBehindStartAndBeyondEnd)
{
    // Line along the 3-4-0 direction from the origin, 10 long; u = (0.6, 0.8, 0).
    const double a[3] = {0.0, 0.0, 0.0};
    const double b[3] = {6.0, 8.0, 0.0};
    struct {
        double p[3];
        double distance; // |(A - P) x u|
        double foot[3];
        int on_segment;
    } cases[] = {
        // P = 5u + 2n with n = (-0.8, 0.6, 0): distance 2, t = 5, foot 5u.
        {{3.0 - 1.6, 4.0 + 1.2, 0.0}, 2.0, {3.0, 4.0, 0.0}, 1},
        // Out of plane: P = 2u + 3k, distance 3, foot 2u.
        {{1.2, 1.6, 3.0}, 3.0, {1.2, 1.6, 0.0}, 1},
        // Behind A: P = -4u + 1n, distance 1, t = 4, foot A - 4u, result 0.
        {{-2.4 - 0.8, -3.2 + 0.6, 0.0}, 1.0, {-2.4, -3.2, 0.0}, 0},
        // Beyond B: P = 15u + 1n, t = 15 > 10, foot on the extension 15u, result 0.
        {{9.0 - 0.8, 12.0 + 0.6, 0.0}, 1.0, {9.0, 12.0, 0.0}, 0},
        // At B exactly: t = 10, on the segment.
        {{6.0, 8.0, 0.0}, 0.0, {6.0, 8.0, 0.0}, 1},
    };
    for (const auto& c : cases) {
        double distance = -1.0;
        double foot[3] = {};
        EXPECT_EQ(point_line_distance(a, b, c.p, &distance, foot), c.on_segment)
            << c.p[0] << "," << c.p[1] << "," << c.p[2];
        EXPECT_NEAR(distance, c.distance, 1e-9);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(foot[i], c.foot[i], 1e-9) << i;
    }
}

TEST(PlanRotations, QuarterTurnsAndOffsets)
{
    double x = 2.0, y = 1.0;
    rotate_vector_2d(&x, &y, pi / 2.0); // (2, 1) -> (-1, 2)
    EXPECT_NEAR(x, -1.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);

    // (3, 1) about (1, 1) by a half turn: (1 - 2, 1) = (-1, 1)
    x = 3.0;
    y = 1.0;
    rotate_point_about(&x, &y, 1.0, 1.0, pi);
    EXPECT_NEAR(x, -1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);

    // 30 degrees: (1, 0) -> (cos 30, sin 30) = (sqrt(3)/2, 1/2)
    x = 1.0;
    y = 0.0;
    rotate_vector_2d(&x, &y, pi / 6.0);
    EXPECT_NEAR(x, std::sqrt(3.0) / 2.0, 1e-12);
    EXPECT_NEAR(y, 0.5, 1e-12);

    add_offset(&x, &y, 1.5, -2.0);
    EXPECT_NEAR(x, std::sqrt(3.0) / 2.0 + 1.5, 1e-12);
    EXPECT_NEAR(y, -1.5, 1e-12);
}

TEST(ScaleRgb, BytesScaledClampedAndTruncated)
{
    // red 100, green 200, blue 10 (0x00BBGGRR)
    const uint32_t colour = 100u | (200u << 8) | (10u << 16);
    // x1.5: 150, 300 -> 255, 15
    EXPECT_EQ(scale_rgb(colour, 1.5), 150u | (255u << 8) | (15u << 16));
    // x0.33: 33, 66, 3.3 -> 3 (truncated)
    EXPECT_EQ(scale_rgb(colour, 0.33), 33u | (66u << 8) | (3u << 16));
    // negative factor clamps to black; the top byte is dropped
    EXPECT_EQ(scale_rgb(colour | 0xFF000000u, -1.0), 0u);
}

TEST(ClampToMagnitude, EnvelopeModes)
{
    struct {
        int32_t mode;
        double value;
        double x;
        double result;
    } cases[] = {
        {0, 3.0, 4.0, 4.0},  {0, 3.0, -4.0, 3.0}, {1, 3.0, -4.0, -4.0}, {1, 3.0, 4.0, 3.0},
        {2, 3.0, -4.0, 4.0}, {2, -3.0, 2.0, -3.0}, {3, 3.0, 9.0, 3.0},  {-1, 3.0, 9.0, 3.0},
    };
    for (const auto& c : cases) {
        double value = c.value;
        clamp_to_magnitude(c.mode, &value, c.x);
        EXPECT_EQ(value, c.result) << c.mode << " " << c.value << " " << c.x;
    }
}

TEST(EccentricMasses, NegativeEccentricitiesArePercentagesOfTheDimension)
{
    reset_floor_slab_polygons();
    floor_mass_row& floor = floor_slab_polygons[2];
    floor.dimension_x = 100.0;
    floor.dimension_z = 40.0;
    const double given[4] = {-5.0, 3.5, -10.0, 0.0};
    for (int i = 0; i < 4; ++i)
        floor.eccentricities[i] = given[i];
    resolve_percent_offsets(2);
    // 5 % of 100 = 5; 3.5 as given; 10 % of 40 = 4; 0 as given.
    const double resolved[4] = {5.0, 3.5, 4.0, 0.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(floor.eccentric_distances[i], resolved[i]) << i;
    resolve_percent_offsets(-1); // outside the table: nothing happens
    resolve_percent_offsets(floor_table_capacity);
    reset_floor_slab_polygons();
}

} // namespace
