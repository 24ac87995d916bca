// Sheet rows to table rows and back over floors, members and column stacks.
#include "app/row_lookup.h"
#include "floor/column_stacks.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "tests/support/program/model_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RowLookup : public model_state_test {};

// Families of the rows in order, and what each sheet shows.
constexpr int32_t families[] = {1, 5, 1, 3, 5, 1};

TEST_F(RowLookup, FloorColumnsAndBeamsByFamilyBothWays)
{
    auto floor = std::make_unique<floor_plan>();
    floor->column_count = 6;
    floor->beam_count = 6;
    for (int32_t i = 0; i < 6; ++i) {
        init_floor_column(&floor->columns[i]);
        init_floor_beam(&floor->beams[i]);
        floor->columns[i].material_type = families[i];
        floor->beams[i].material_type = families[i];
    }
    struct {
        int32_t family;
        int32_t rows[6]; // table rows shown, in sheet order; -1 past the end
    } cases[] = {
        {1, {0, 2, 5, -1, -1, -1}},
        {5, {1, 4, -1, -1, -1, -1}},
        {6, {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        for (int32_t n = 0; n < 6; ++n) {
            EXPECT_EQ(nth_element_index(*floor, c.family, n), c.rows[n]) << c.family << " " << n;
            EXPECT_EQ(nth_index_of(*floor, c.family, n), c.rows[n]) << c.family << " " << n;
            if (c.rows[n] >= 0) {
                EXPECT_EQ(floor_item_row_position(*floor, c.family, c.rows[n]), n);
                EXPECT_EQ(floor_item_index(*floor, c.family, c.rows[n]), n);
            }
        }
    }
    // Columns: a negative family shows every other family.
    EXPECT_EQ(nth_element_index(*floor, -5, 0), 0);
    EXPECT_EQ(nth_element_index(*floor, -5, 2), 3);
    EXPECT_EQ(nth_element_index(*floor, -5, 4), -1);
    EXPECT_EQ(floor_item_row_position(*floor, -5, 3), 2);
    // A row of another family, or outside the table, has no position.
    EXPECT_EQ(floor_item_row_position(*floor, 1, 1), -1);
    EXPECT_EQ(floor_item_index(*floor, 3, 6), -1);
    EXPECT_EQ(floor_item_index(*floor, 3, -1), -1);
    EXPECT_EQ(nth_index_of(*floor, 1, -1), -1);
}

TEST_F(RowLookup, MembersByFamilyAndTypeMask)
{
    // family / member type (0 None, 1 Beam, 2 Column, 3 HBrace, 4 VBrace)
    const int32_t rows[][2] = {{1, 1}, {1, 2}, {2, 1}, {1, 4}, {1, 1}};
    member_count = 5;
    for (int32_t i = 0; i < member_count; ++i) {
        init_bm_data(&bm_data[i]);
        bm_data[i].material_type = rows[i][0];
        bm_data[i].tom = rows[i][1];
    }
    struct {
        int32_t family;
        int32_t mask;
        int32_t members[4];
    } cases[] = {
        {1, 0, {0, 1, 3, 4}},
        {1, 0x02, {0, 4, -1, -1}},      // beams only
        {1, 0x04 | 0x10, {1, 3, -1, -1}}, // columns and vertical braces
        {2, 0, {2, -1, -1, -1}},
        {3, 0, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        for (int32_t n = 0; n < 4; ++n) {
            EXPECT_EQ(nth_member_of_kind(c.family, n, c.mask), c.members[n]) << c.family << "/" << c.mask << " " << n;
            if (c.members[n] >= 0) {
                EXPECT_EQ(member_row_position(c.family, c.members[n], c.mask), n);
            }
        }
    }
    EXPECT_EQ(member_row_position(1, 2, 0), -1);
    EXPECT_EQ(member_row_position(1, 1, 0x02), -1);
    EXPECT_EQ(member_row_position(1, 5, 0), -1) << "past the last member";
}

TEST_F(RowLookup, ColumnStackSegmentsCountAcrossStacks)
{
    column_stacks = {
        column_stack{{{7, 0, 0}, {8, 1, 0}}},
        column_stack{},
        column_stack{{{7, 0, 1}, {9, 1, 1}, {7, 2, 1}}},
    };
    EXPECT_EQ(lookup_list_node(7, 0), 0);
    EXPECT_EQ(lookup_list_node(7, 1), 2);
    EXPECT_EQ(lookup_list_node(7, 2), 4);
    EXPECT_EQ(lookup_list_node(7, 3), -1);
    EXPECT_EQ(lookup_list_node(9, 0), 3);
    EXPECT_EQ(lookup_list_node(5, 0), -1);
    free_column_stacks();
}

} // namespace
