#include "sections/shapes/shape_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "sections/shapes/edit_shape_fields.h"

namespace {

std::string name_of(int32_t code)
{
    char name[shape_type_name_size] = "x";
    shape_type_name(code, name);
    return name;
}

TEST(shape_types, names_families_and_pictures_by_code)
{
    for (int32_t code : {8, 250, 454, 455, 456})
        EXPECT_EQ(name_of(code), "Rectangular") << code;
    EXPECT_EQ(name_of(99), "Arbitary");
    EXPECT_EQ(name_of(91), "Tap WF");
    EXPECT_EQ(name_of(88), "Rectangular Single");
    EXPECT_EQ(name_of(10), "");
    EXPECT_EQ(name_of(-1), "");
    shape_type_name(1, nullptr);  // nothing to write to

    const struct {
        int32_t code, family;
    } families[] = {{1, 1}, {91, 1}, {88, 3}, {99, 0}, {207, 2}, {253, 5}, {305, 7}, {461, 6}};
    for (const auto& c : families) {
        int32_t family = -7;
        shape_type_family(c.code, &family);
        EXPECT_EQ(family, c.family) << c.code;
    }
    // The wood products types have no family: a record keeps the one stored in it.
    for (int32_t code : {400, 410, 411, 420, 12345}) {
        int32_t family = 8;
        shape_type_family(code, &family);
        EXPECT_EQ(family, 8) << code;
    }
    EXPECT_STREQ(shape_type_picture(201), "SHP201");
    EXPECT_STREQ(shape_type_picture(457), "SHPALUM7");
    EXPECT_STREQ(shape_type_picture(250), "SHP99");
    EXPECT_STREQ(shape_type_picture(7777), "SHP99");
}

TEST(shape_types, slot_rows_follow_the_type)
{
    const auto wf = shape_slot_rows(1);
    ASSERT_EQ(wf.left.size(), 8u);
    ASSERT_EQ(wf.right.size(), 8u);
    EXPECT_STREQ(wf.left[0].label, "Depth");
    EXPECT_EQ(wf.left[0].slot, 1);
    EXPECT_EQ(wf.right[6].slot, 16);  // kdes
    // Slot 5 means rT, Space, R or rZ by type; slot 14 is rZ of the aluminum angle.
    EXPECT_STREQ(shape_slot_rows(6).left[4].label, "Space");
    EXPECT_EQ(shape_slot_rows(6).left[4].slot, 5);
    EXPECT_STREQ(shape_slot_rows(7).right[0].label, "rZ");
    EXPECT_EQ(shape_slot_rows(7).right[0].slot, 5);
    EXPECT_EQ(shape_slot_rows(457).right[0].slot, 14);
    EXPECT_TRUE(shape_slot_rows(460).right.empty());
    for (int32_t code : {88, 89, 250, 251, 252, 253, 300, 305, 400, 420})
        EXPECT_TRUE(shape_slot_rows(code).left.empty() && shape_slot_rows(code).right.empty()) << code;
    EXPECT_EQ(shape_slot_rows(3).left.size(), 6u);
}

// Every row of the printed page is a slot that the field reading fills for that type, with the
// same kind.
TEST(shape_types, every_printed_row_is_a_field_that_is_read)
{
    for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 200, 201, 202, 203, 204, 205, 206, 207, 450, 451, 452, 453,
                         454, 455, 456, 457, 458, 459, 460, 461}) {
        std::set<std::pair<int32_t, shape_slot_kind>> read;
        for (const auto& field : edit_shape_fields(code))
            read.insert({field.slot, field.kind});
        const auto rows = shape_slot_rows(code);
        for (const auto& column : {rows.left, rows.right})
            for (const auto& row : column)
                EXPECT_TRUE(read.count({row.slot, row.kind})) << code << " " << row.label;
    }
}

TEST(shape_types, units_of_the_slot_kinds)
{
    const double f = 1 / 2.54;  // cm
    const struct {
        shape_slot_kind kind;
        double divisor;
        const char* unit;
    } cases[] = {{shape_slot_kind::length, f, "cm"},
                 {shape_slot_kind::area, f * f, "cm^2"},
                 {shape_slot_kind::modulus, f * f * f, "cm^3"},
                 {shape_slot_kind::inertia, f * f * f * f, "cm^4"},
                 {shape_slot_kind::warping, f * f * f * f * f * f, "cm^6"},
                 {shape_slot_kind::angle, std::numbers::pi / 180, "deg"},
                 {shape_slot_kind::factor, 1, "(factor)"}};
    for (const auto& c : cases) {
        EXPECT_NEAR(shape_slot_divisor(c.kind, f), c.divisor, 1e-12 * c.divisor);
        char unit[16];
        shape_slot_unit(c.kind, "cm", unit, sizeof unit);
        EXPECT_STREQ(unit, c.unit);
    }
}

} // namespace
