// Going from a row of a spreadsheet that shows only the items of one kind to the table row it
// shows, and back. Rows, items and n count from 0; -1 means there is no such row.
#pragma once

#include <cstdint>

struct floor_plan;

// Column of the floor that is the n-th whose material family equals `family`; with a negative
// family, the n-th whose family is anything but -family.
int32_t nth_element_index(const floor_plan& floor, int32_t family, int32_t n);
// The inverse: the column's position among those columns; -1 when it is not one of them.
int32_t floor_item_row_position(const floor_plan& floor, int32_t family, int32_t column);

// Beam of the floor that is the n-th whose material family equals `family`.
int32_t nth_index_of(const floor_plan& floor, int32_t family, int32_t n);
// The inverse: the beam's position among those beams; -1 when it is not one of them.
int32_t floor_item_index(const floor_plan& floor, int32_t family, int32_t beam);

// Member (row of bm_data) that is the n-th of the material family whose member type, when
// type_mask is not 0, has its bit set (bit 0 type 0 "None" ... bit 4 type 4).
int32_t nth_member_of_kind(int32_t family, int32_t n, int32_t type_mask);
// The inverse: the member's position among those members; -1 when it is not one of them.
int32_t member_row_position(int32_t family, int32_t member, int32_t type_mask);

// Running position, over every segment of every column stack in list order, of the n-th
// segment whose key is `value`.
int32_t lookup_list_node(int32_t value, int32_t n);
